/*
 * Registers the process-wide values for resetting and puts part of them back when the game
 * restarts.
 */
#include "core/settings/GlobalVariables.h"

namespace vuror {

// Lists all the public variables, including those that `ResetForRestart` leaves alone; a new one
// has to be added by hand. They are inline variables defined earlier in the header, so they
// already hold their initial values when this is constructed.
const ResetWithProcess GlobalVariables::reset_(needCheckUpdate, prefabChapter, prefabLevel, mark, WhenLogin,
                                               Arena_WhenGetCooltime, Shop_WhenGetItems_1, Shop_WhenGetItems_2,
                                               Shop_WhenGetItems_3, Shop_WhenGetItems_4, Shop_WhenGetItems_5,
                                               Shop_WhenGetItems_6, Shop_WhenGetItems_7, PropertySkillTime, fabaoChipId,
                                               bossPosition, whenLogin_Time, isExit, pixelHeight, pixelWidth, useGoogle,
                                               useCommonSDK);

// Repeats the initial values from the header, so a changed default must be changed in both places.
void GlobalVariables::ResetForRestart() {
    needCheckUpdate = true;
    prefabChapter = 1;
    prefabLevel = 1;
    mark = true;
    WhenLogin = 0;
    Arena_WhenGetCooltime = 0;
    Shop_WhenGetItems_1 = 0;
    Shop_WhenGetItems_2 = 0;
    Shop_WhenGetItems_3 = 0;
    Shop_WhenGetItems_4 = 0;
    Shop_WhenGetItems_5 = 0;
    Shop_WhenGetItems_6 = 0;
    Shop_WhenGetItems_7 = 0;
    PropertySkillTime = 0;
}

}  // namespace vuror
