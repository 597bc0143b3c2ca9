/*
 * Finds the bytes of a script by name, in one of two modes fixed when the loader is made. In
 * bundle mode LoadLua gets the bundle list and has the bundles registered, which fills the map
 * from script to bundle file that ReadZipFile searches. In loose mode ReadFile tries the base
 * reader first and then the index of bare names, which must have been built beforehand.
 */
#include "scripting/LuaLoader.h"

#include <algorithm>

#include "core/util/FileUtils.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/TextAsset.h"
#include "resource/AppConst.h"
#include "resource/ResourceManager.h"
#include "scripting/LuaBindingManager.h"

namespace vuror {
namespace {

const ResetWithProcess kReset{LuaLoader::useBundle};

}  // namespace

std::string LuaLoader::looseRoot() {
    return AppConst::FrameworkRoot() + "/Lua";
}

std::string_view LuaLoader::GetFileName(std::string_view filePath) {
    const size_t slash = filePath.rfind('/');
    // "a/b.lua" gives "b.lua", while "/b.lua" and "b.lua" come back whole.
    return slash == std::string_view::npos || slash == 0 ? filePath : filePath.substr(slash + 1);
}

LuaLoader::LuaLoader() {
    // beZip is initialised before this body runs, so changing useBundle later does not affect an
    // existing loader.
    if (!beZip) searchFolders.push_back(looseRoot());
}

void LuaLoader::LoadLua(const Callback& finishCallback) {
    if (beZip) {
        bundleDes = ResourceManager::LoadLuaBundleRef();
        ResourceManager::LoadLuaBundle(*this, bundleDes);
    }
    finishCallback();
}

std::optional<Bytes> LuaLoader::ReadFile(std::string_view fileName) {
    if (beZip) return ReadZipFile(fileName);
    if (std::optional<Bytes> text = ScriptReader::ReadFile(fileName)) return text;
    // The index is searched with the text before the first dot: "Foo.lua" looks for "Foo", and a
    // name without a dot is used whole.
    const std::string* indexed = FileUtils::modulePath().Find(fileName.substr(0, fileName.find('.')));
    return indexed ? TryReadWholeFile(*indexed) : std::nullopt;
}

std::optional<Bytes> LuaLoader::ReadZipFile(std::string_view fileName) {
    const std::string* bundleFile = zipMap.Find(fileName);
    const Handle<Bundle> bundle = bundleFile ? ResourceManager::OpenLuaBundle(*bundleFile) : nullptr;
    if (!bundle) return std::nullopt;

    const std::string_view shortName = GetFileName(fileName);
    const std::vector<std::string>& names = bundle->assetNames();
    // Asset names are compared by their last part: "Foo" looks for "foo.bytes" and finds
    // "scripts/foo.bytes". When none matches, the short name itself is tried.
    const auto match = std::ranges::find(names, ToLower(shortName) + ".bytes", GetFileName);
    const AssetRef<TextAsset> asset = bundle->Load<TextAsset>(match == names.end() ? shortName : *match);
    if (!asset) return std::nullopt;
    // Taken out before the asset is destroyed, since the text has to outlive it.
    Bytes text = asset->bytes();
    DestroyImmediate(asset);
    return text;
}

bool LuaLoader::isCustomFolder(const std::string& entry) const {
    return LuaBindingManager::isCustomFolder(entry);
}

void LuaLoader::AddScript(const std::string& entry, const std::string& bundleFileName) {
    zipMap.Set(entry.substr(entry.rfind('/') + 1), bundleFileName);
}

void LuaLoader::AddScript(const std::string& entry, const std::string& bundleKey, const std::string& bundleFileName) {
    // The key keeps equal names apart: "Foo" under "a" and under "b" become "a/Foo" and "b/Foo".
    zipMap.Set(bundleKey + "/" + entry, bundleFileName);
}

}  // namespace vuror
