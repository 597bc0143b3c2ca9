-- What the scripts reach of the classes of the global module, VurorUdidaz.Framework and VurorUdidaz.Utils.
return {}
