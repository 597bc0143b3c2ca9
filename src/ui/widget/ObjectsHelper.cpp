/*
 * Maps page ids to root objects and resolves child paths below them, remembering what it found.
 * SetPageID must come before the other calls for an id; without it, lookups return null and the
 * setters do nothing. The widget setters go through FindWidget, which rests on
 * GetChildObjectByPath, so one set of rules for missing children governs them and the click
 * registration alike.
 */
#include "ui/widget/ObjectsHelper.h"

#include <unordered_map>

#include "platform/base/Random.h"
#include "platform/render/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/controls/ProgressBar.h"
#include "resource/ResourceManager.h"
#include "ui/widget/RegisteredCall.h"

namespace vuror {
namespace {

// The handles test as null once their objects are destroyed, so an entry may outlive what it
// points to and has to be tested before use.
struct ObjectChild {
    Handle<SceneObject> root;
    std::unordered_map<std::string, Handle<SceneObject>> childs;
};

// sweepAt is the number of pages at which SetPageID next looks for dead ones.
struct Pages {
    std::unordered_map<std::string, ObjectChild> dic;
    size_t sweepAt = 0;
};

// The pointer stays valid while other pages are added, but not after this page is erased.
ObjectChild* FindPage(const std::string& pageId) {
    auto& pages = Global<Pages>().dic;
    const auto found = pages.find(pageId);
    return found == pages.end() ? nullptr : &found->second;
}

// A missing child and a missing component both give null, so callers need a single test.
template <class T>
Handle<T> FindWidget(const std::string& pageId, const std::string& path) {
    const Handle<SceneObject> child = ObjectsHelper::GetChildObjectByPath(pageId, path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

std::string ObjectsHelper::SpawnPageID() {
    // A GUID's groups have 8, 4, 4, 4 and 12 digits, and the first two are joined:
    // "1b4e28ba-2fa1-..." becomes "1b4e28ba2fa1". Text with no dash is returned whole.
    const std::vector<std::string> groups = Split(Random::NewGuid(), "-");
    return groups.size() < 2 ? groups.front() : groups[0] + groups[1];
}

void ObjectsHelper::SetPageID(const std::string& pageId, Handle<SceneObject> root) {
    if (pageId.empty() || !root) return;
    // Pages are seldom cleared by hand, so those whose roots are gone are dropped whenever the map has doubled.
    Pages& pages = Global<Pages>();
    // The first call sweeps an empty map and sets the mark to 2. The third new page finds two
    // entries and sweeps again; if both are alive the mark becomes 6. Sweeps thus grow rarer as
    // the number of live pages grows.
    if (pages.dic.size() >= pages.sweepAt) {
        std::erase_if(pages.dic, [](const auto& entry) { return !entry.second.root; });
        pages.sweepAt = 2 * (pages.dic.size() + 1);
    }
    // Replaces the whole record, so children remembered under an earlier root of the same id
    // cannot be returned for the new one.
    pages.dic[pageId] = {root, {}};
}

void ObjectsHelper::ClearPageID(const std::string& pageId) {
    Global<Pages>().dic.erase(pageId);
}

Handle<SceneObject> ObjectsHelper::GetPageByID(const std::string& pageId) {
    const ObjectChild* page = FindPage(pageId);
    return page ? page->root : nullptr;
}

Handle<SceneObject> ObjectsHelper::GetChildObjectByPath(const std::string& pageId, const std::string& path) {
    ObjectChild* page = FindPage(pageId);
    if (!page || !page->root) return nullptr;
    const auto cached = page->childs.find(path);
    const bool wasFound = cached != page->childs.end();
    // A remembered child counts only while it is alive; otherwise the path is searched again,
    // which picks up a child that was rebuilt under the same path.
    if (wasFound && cached->second) return cached->second;

    if (const Handle<SceneObject> child = page->root->Find(path)) return page->childs[path] = child;
    // The dead entry is left in the map on purpose of this test: it shows that the path once led
    // to a child, and null then keeps a caller from changing the root instead. A path never found
    // is not remembered, so it is searched anew at each call.
    return wasFound ? nullptr : page->root;
}

void ObjectsHelper::SetUILabel(const std::string& pageId, const std::string& path, std::string text) {
    if (const auto label = FindWidget<Label>(pageId, path)) label->SetText(std::move(text));
}

void ObjectsHelper::SetUISprite(const std::string& pageId, const std::string& path, std::string spriteName) {
    if (const auto sprite = FindWidget<Sprite>(pageId, path)) sprite->SetSpriteName(std::move(spriteName));
}

void ObjectsHelper::SetUITexture(const std::string& pageId, const std::string& path, std::string_view textureId) {
    if (const auto widget = FindWidget<TextureWidget>(pageId, path)) {
        // The texture is loaded only once a widget to show it has been found.
        widget->SetMainTexture(ResourceManager::LoadTexture(textureId));
    }
}

void ObjectsHelper::SetUISlider(const std::string& pageId, const std::string& path, float value) {
    if (const auto slider = FindWidget<Slider>(pageId, path)) slider->SetValue(value);
}

void ObjectsHelper::SetGameObjectActive(const std::string& pageId, const std::string& path, bool active) {
    // A path that was never found gives the root, so this then switches the whole page.
    if (const Handle<SceneObject> child = GetChildObjectByPath(pageId, path)) child->SetActive(active);
}

void ObjectsHelper::RegisterClick(const std::string& pageId, const std::string& path, ScriptFunctionRef function) {
    const Handle<SceneObject> child = GetChildObjectByPath(pageId, path);
    if (child) CallRegistered("LuaHelper", "AddClick", {child, std::move(function)});
}

void ObjectsHelper::RegisterClickParam(const std::string& pageId, const std::string& path, ScriptFunctionRef function,
                                       const Value& parameter) {
    const Handle<SceneObject> child = GetChildObjectByPath(pageId, path);
    // Same method name as in RegisterClick; the third argument makes the registry choose a
    // different overload.
    if (child) CallRegistered("LuaHelper", "AddClick", {child, std::move(function), parameter});
}

}  // namespace vuror
