/*
 * Describes the resource classes to the type registry, under the names by which they are looked
 * up. RegisterResourceTypes runs one helper for each class that is opened to scripts with its
 * members, then adds two components by name and base alone. Most entries bind straight to a static
 * function or variable. Lambdas step in where an argument needs adapting: a nil id becomes an
 * empty string, a null loader stops the call, and a property's setter assigns through the
 * reference its getter returns. No state is kept here; everything goes into the registry passed
 * in.
 */
#include "resource/RegisterResourceTypes.h"

#include "platform/base/TypeRegistry.h"
#include "platform/render/Texture.h"
#include "resource/AppConst.h"
#include "resource/GameStats.h"
#include "resource/PoolRoot.h"
#include "resource/QuarnFileUtil.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

/// A resource id from a script, which may be nil where a table's cell is.
using ScriptId = const std::optional<std::string>&;

// LoadLuaBundle takes a LuaBundleRegistry and a list of LuaBundleFile, so both types are
// registered along with the manager. Only the manager is marked VisibleToScripts.
void RegisterResourceManager(TypeRegistry& types) {
    // Just the name is registered; AddScript and isCustomFolder get no entry.
    types.Class<LuaBundleRegistry>("VurorUdidaz.Resource.LuaBundleRegistry");
    types.Class<LuaBundleFile>("VurorUdidaz.Resource.LuaBundleFile")
        .Field("bundleName", &LuaBundleFile::bundleName)
        .Field("bundleFileName", &LuaBundleFile::bundleFileName)
        .Field("files", &LuaBundleFile::files);

    using Self = ResourceManager;
    // Loaders wrapped in a lambda take a ScriptId, so a nil id arrives as an empty optional and
    // goes on as "". A new call whose id may come from a table's cell needs the same wrapper;
    // calls bound by address get their arguments as they are.
    types.Class<ResourceManager, Manager>("VurorUdidaz.Resource.ResourceManager")
        .StaticMethod("GetInstance", &Self::GetInstance)
        .StaticMethod("CreateMainAssetBundle", &Self::CreateMainAssetBundle)
        .StaticMethod("LoadShared", &Self::LoadShared)
        .StaticMethod("LoadPrefab", [](ScriptId id) { return Self::LoadPrefab(id.value_or("")); })
        .StaticMethod("LoadScene", [](ScriptId id) { return Self::LoadScene(id.value_or("")); })
        .StaticMethod("LoadObject", [](ScriptId id) { return Self::LoadObject(id.value_or("")); })
        .StaticMethod("LoadText", [](ScriptId id) { return Self::LoadText(id.value_or("")); })
        .StaticMethod("LoadTexture", [](ScriptId id) { return Self::LoadTexture(id.value_or("")); })
        .StaticMethod("LoadLuaBundleRef", &Self::LoadLuaBundleRef)
        .StaticMethod("LoadLuaBundle",
                      [](LuaBundleRegistry* loader, const std::optional<LuaBundleFiles>& bundleDes) {
                          // The manager takes the registry by reference, so a null pointer must be
                          // stopped before it is dereferenced; the call then does nothing. A
                          // missing list is not stopped here: the empty optional is handed on.
                          if (loader) Self::LoadLuaBundle(*loader, bundleDes);
                      })
        .StaticMethod("AddObject",
                      [](Handle<SceneObject> root, ScriptId id) { return Self::AddObject(root, id.value_or("")); })
        .StaticMethod("UnLoad", [](ScriptId id) { Self::UnLoad(id.value_or("")); })
        .StaticMethod("UnLoadBundle", [](ScriptId id) { Self::UnLoadBundle(id.value_or("")); })
        .StaticMethod("UnLoadAll", &Self::UnLoadAll)
        .VisibleToScripts();
}

void RegisterAppConst(TypeRegistry& types) {
    // The kind of entry decides what a script can do. A Constant hands over a value, while a
    // StaticField hands over the variable's address, so both sides work on the same variable.
    // outputPath and mixDir are functions that return a reference, so each needs a setter that
    // assigns through it; FrameworkRoot has no setter and can only be read. The quoted names are
    // what scripts use, "dataVerison" included: renaming the C++ member leaves scripts alone,
    // changing the string does not.
    types.Class<AppConst>("VurorUdidaz.Utils.AppConst")
        .Constant("LuaByteMode", AppConst::LuaByteMode)
        .Constant("CompressBundle", AppConst::CompressBundle)
        .Constant("TimerInterval", AppConst::TimerInterval)
        .Constant("GameFrameRate", AppConst::GameFrameRate)
        .Constant("AppName", AppConst::AppName)
        .Constant("AppPrefix", AppConst::AppPrefix)
        .Constant("LuaTempDir", AppConst::LuaTempDir)
        .Constant("BundleExtName", AppConst::BundleExtName)
        .Constant("PrefabExtName", AppConst::PrefabExtName)
        .Constant("hotfixFileName", AppConst::hotfixFileName)
        .Constant("bundleFileName", AppConst::bundleFileName)
        .Constant("bundleAllFileName", AppConst::bundleAllFileName)
        .Constant("dataVersionFileName", AppConst::dataVersionFileName)
        .Constant("clientVersionFileName", AppConst::clientVersionFileName)
        .Constant("serverListFileName", AppConst::serverListFileName)
        .Constant("announcementFileName", AppConst::announcementFileName)
        .Constant("forceupdateFileName", AppConst::forceupdateFileName)
        .Constant("gameResFileName", AppConst::gameResFileName)
        .Constant("performFileName", AppConst::performFileName)
        .Constant("heroPerformFile", AppConst::heroPerformFile)
        .Constant("korvoLineFileName", AppConst::korvoLineFileName)
        .Constant("korvoLinePackageFileName", AppConst::korvoLinePackageFileName)
        .Constant("webserver", AppConst::webserver)
        .StaticField("rootUrl", &AppConst::rootUrl)
        .StaticField("privacyUrl", &AppConst::privacyUrl)
        .StaticField("bundleName", &AppConst::bundleName)
        .StaticField("bundleID", &AppConst::bundleID)
        .StaticField("groupBase", &AppConst::groupBase)
        .StaticField("md5FilePath", &AppConst::md5FilePath)
        .StaticField("luaFileName", &AppConst::luaFileName)
        .StaticField("UserId", &AppConst::UserId)
        .StaticField("SocketPort", &AppConst::SocketPort)
        .StaticField("SocketAddress", &AppConst::SocketAddress)
        .StaticField("clientVersion", &AppConst::clientVersion)
        .StaticField("dataVerison", &AppConst::dataVerison)
        .StaticField("targetPlatform", &AppConst::targetPlatform)
        .StaticProperty("outputPath", &AppConst::outputPath,
                        [](std::string text) { AppConst::outputPath() = std::move(text); })
        .StaticProperty("mixDir", &AppConst::mixDir, [](std::string text) { AppConst::mixDir() = std::move(text); })
        .StaticProperty("FrameworkRoot", &AppConst::FrameworkRoot)
        .VisibleToScripts();
}

void RegisterQuarnFileUtil(TypeRegistry& types) {
    using Self = QuarnFileUtil;
    // The folder getters are registered as properties without a setter, so scripts read them like
    // fields but cannot replace them; only BUNDLE_URL_CLIENT_INSIDE can be assigned. Each method
    // is bound by its plain address, which works while the name has a single overload: a second
    // one would make the address ambiguous and need a cast or a lambda. A function pointer also
    // carries no default arguments, so a default added in the class would not reach this binding.
    types.Class<QuarnFileUtil>("VurorUdidaz.Utils.QuarnFileUtil")
        .StaticProperty("BUNDLE_URL_CLIENT_INSIDE", &Self::BUNDLE_URL_CLIENT_INSIDE,
                        [](std::string text) { Self::BUNDLE_URL_CLIENT_INSIDE() = std::move(text); })
        .StaticProperty("DataPath", &Self::DataPath)
        .StaticProperty("BundleDataPathNew", &Self::BundleDataPathNew)
        .StaticProperty("AppContentPath", &Self::AppContentPath)
        .StaticProperty("BundleContentPathNew", &Self::BundleContentPathNew)
        .StaticProperty("StorePath", &Self::StorePath)
        .StaticProperty("WWWContentPath", &Self::WWWContentPath)
        .StaticProperty("WWWBundleContentPathNew", &Self::WWWBundleContentPathNew)
        .StaticProperty("WWWDataPath", &Self::WWWDataPath)
        .StaticProperty("WWWBundleDataPathNew", &Self::WWWBundleDataPathNew)
        .StaticMethod("ReadFileFromStreamingAssetPath", &Self::ReadFileFromStreamingAssetPath)
        .StaticMethod("ReadFileFromPersistantDataPath", &Self::ReadFileFromPersistantDataPath)
        .StaticMethod("ReadBytesFromAssetsPath", &Self::ReadBytesFromAssetsPath)
        .StaticMethod("ReadStringFromAssetsPath", &Self::ReadStringFromAssetsPath)
        .StaticMethod("WriteStringInStreammingAssetsPath", &Self::WriteStringInStreammingAssetsPath)
        .StaticMethod("WriteStringInPersistantDataPath", &Self::WriteStringInPersistantDataPath)
        .StaticMethod("GetFileExistInStreamingAssetsPath", &Self::GetFileExistInStreamingAssetsPath)
        .StaticMethod("GetFileExistInPersistantDataPath", &Self::GetFileExistInPersistantDataPath)
        .StaticMethod("readFile", &Self::readFile)
        .StaticMethod("write2File", &Self::write2File)
        .StaticMethod("copy2File", &Self::copy2File)
        .StaticMethod("copy2Directory", &Self::copy2Directory)
        .StaticMethod("CopyFile", &Self::CopyFile)
        .StaticMethod("DeleteFile", &Self::DeleteFile)
        .StaticMethod("CreateDirectory", &Self::CreateDirectory)
        .StaticMethod("CreateDirectoryForFilePath", &Self::CreateDirectoryForFilePath)
        .StaticMethod("GetFileInfosByExts", &Self::GetFileInfosByExts)
        .StaticMethod("GetFileInfosByName", &Self::GetFileInfosByName)
        .StaticMethod("NormalizePath", &Self::NormalizePath)
        .StaticMethod("GetFileNameFromPath", &Self::GetFileNameFromPath)
        .StaticMethod("GetDirectoryNameFromPath", &Self::GetDirectoryNameFromPath)
        .StaticMethod("GetFileNameWithOutExt", &Self::GetFileNameWithOutExt)
        .StaticMethod("GetPathRelativeAssets", &Self::GetPathRelativeAssets)
        .VisibleToScripts();
}

}  // namespace

void RegisterResourceTypes(TypeRegistry& types) {
    RegisterResourceManager(types);
    RegisterAppConst(types);
    RegisterQuarnFileUtil(types);
    // Both components are registered with their base class but without members and without
    // VisibleToScripts, so PoolRoot's lookups and the GameStats counters get no script entry here.
    types.Class<PoolRoot, Behaviour>("VurorUdidaz.Resource.PoolRoot");
    types.Class<GameStats, Behaviour>("VurorUdidaz.Resource.GameStats");
}

}  // namespace vuror
