/*
 * Publishes this folder's components and helpers to the type registry, so that they can be reached
 * by name. RegisterWidgetTypes is the entry point: it runs the two local functions and then adds
 * the page registry and the effect manager itself. Components are registered with their base
 * class, while the helpers have none and are reached through a constructor, static methods or an
 * Instance property. The strings are what callers depend on, so they must stay even if a C++
 * member is renamed.
 */
#include "ui/widget/WidgetTypes.h"

#include "platform/base/TypeRegistry.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ProgressBar.h"
#include "ui/widget/ClickToDragBtn.h"
#include "ui/widget/NightexplorationBtn.h"
#include "ui/widget/ObjectsHelper.h"
#include "ui/widget/SkeletonSystem.h"
#include "ui/widget/SmallWidgets.h"
#include "ui/widget/UIEffectMgr.h"

namespace vuror {
namespace {

// Private members, such as the drag handler of TextureRotatable or the state of
// NightexplorationBtn, are left out and stay internal to their classes.
void RegisterSmallWidgets(TypeRegistry& types) {
    types.Class<UIPlaySoundExtend, SoundTrigger>("UIPlaySoundExtend")
        .Field("soundName", &UIPlaySoundExtend::soundName)
        .VisibleToScripts();
    types.Class<WidgetsColorFollow, Behaviour>("WidgetsColorFollow")
        .Field("widgetsFollows", &WidgetsColorFollow::widgetsFollows)
        .Method("ChangeColor", &WidgetsColorFollow::ChangeColor);
    types.Class<TextureRotatable, Behaviour>("TextureRotatable").Method("SetData", &TextureRotatable::SetData);
    // Only the two widget references are published; SetSize is reachable from C++ alone.
    types.Class<AdjustBgSize, Behaviour>("AdjustBgSize")
        .Field("targetWidget", &AdjustBgSize::targetWidget)
        .Field("BgWidget", &AdjustBgSize::BgWidget);
    // Has no members to publish: its behaviour lies in the OnDropped override. The entry makes the
    // class known by name and ties it to its base.
    types.Class<DragItem, DragDropItem>("DragItem");
    // Publishing Update lets a script place the object at once, for instance right after SetItem,
    // without waiting for the next frame.
    types.Class<FollowChapterItem, Behaviour>("FollowChapterItem")
        .Field("chapterItem", &FollowChapterItem::chapterItem)
        .Field("offset", &FollowChapterItem::offset)
        .Method("SetItem", &FollowChapterItem::SetItem)
        .Method("Update", &FollowChapterItem::Update)
        .VisibleToScripts();
    // With OnDragEnd published, scripts can end a drag themselves. The call drops the icon handle,
    // resets the hold and leaves the drop to be resolved by the button's own frame step.
    types.Class<NightexplorationBtn, Behaviour>("NightexplorationBtn")
        .Method("OnDragEnd", &NightexplorationBtn::OnDragEnd)
        .VisibleToScripts();

    using Orientation = ClickToDragBtn::Orientation;
    // The enum is nested in C++, so its published name carries the class name and a dot.
    types.Enum<Orientation>("ClickToDragBtn.Orientation",
                            {{"None", Orientation::None}, {"Left", Orientation::Left}, {"Right", Orientation::Right}});
    // The spelling "orientaion" is the name under which templates may have stored the field, so
    // correcting it would cut the link to that data. The similarly named private member
    // orientation, which holds the running move, is not published.
    types.Class<ClickToDragBtn, Behaviour>("ClickToDragBtn")
        .Field("orientaion", &ClickToDragBtn::orientaion)
        .Field("draggablePanel", &ClickToDragBtn::draggablePanel)
        .Field("scrollbar", &ClickToDragBtn::scrollbar)
        .Field("interval", &ClickToDragBtn::interval)
        .Field("vector", &ClickToDragBtn::vector)
        .Field("leftBtn", &ClickToDragBtn::leftBtn)
        .Field("rightBtn", &ClickToDragBtn::rightBtn);
}

/// Scripts pass nil for "no name".
using OptionalText = std::optional<std::string>;

// Scripts create these objects themselves through the empty constructor, and each one holds its
// own skeleton.
void RegisterSkeletonSystem(TypeRegistry& types) {
    types.Class<SkeletonSystem>("SkeletonSystem")
        .Constructor<>()
        .Constant("PATH", SkeletonSystem::PATH)
        .Constant("SUFFIX", SkeletonSystem::SUFFIX)
        .Method("Play",
                [](SkeletonSystem& self, OptionalText name, bool loop, OptionalText animation) {
                    // A nil name becomes empty text, on which Play destroys the held object, logs
                    // an error and returns null. A nil animation also becomes empty text, which
                    // keeps the object's own animation.
                    return self.Play(name.value_or(""), loop, animation.value_or(""));
                })
        .Method("PlayByGo", [](SkeletonSystem& self, Handle<SceneObject> object, bool loop,
                               OptionalText animation) { self.PlayByGo(object, loop, animation.value_or("")); })
        .Method("PlayAction", &SkeletonSystem::PlayAction)
        .Method("SetLoop", &SkeletonSystem::SetLoop)
        .Method("Stop", &SkeletonSystem::Stop)
        .Method("Destory", &SkeletonSystem::Destory)
        .VisibleToScripts();
}

}  // namespace

void RegisterWidgetTypes(TypeRegistry& types) {
    RegisterSmallWidgets(types);
    RegisterSkeletonSystem(types);
    // Only static methods and no constructor: the pages are kept in one process-wide map, so
    // scripts call these on the class itself.
    types.Class<ObjectsHelper>("ObjectsHelper")
        .StaticMethod("SpawnPageID", &ObjectsHelper::SpawnPageID)
        .StaticMethod("SetPageID", &ObjectsHelper::SetPageID)
        .StaticMethod("ClearPageID", &ObjectsHelper::ClearPageID)
        .StaticMethod("GetPageByID", &ObjectsHelper::GetPageByID)
        .StaticMethod("GetChildObjectByPath", &ObjectsHelper::GetChildObjectByPath)
        .StaticMethod("SetUILabel", &ObjectsHelper::SetUILabel)
        .StaticMethod("SetUISprite", &ObjectsHelper::SetUISprite)
        .StaticMethod("SetUITexture", &ObjectsHelper::SetUITexture)
        .StaticMethod("SetUISlider", &ObjectsHelper::SetUISlider)
        .StaticMethod("SetGameObjectActive", &ObjectsHelper::SetGameObjectActive)
        .StaticMethod("RegisterClick", &ObjectsHelper::RegisterClick)
        .StaticMethod("RegisterClickParam", &ObjectsHelper::RegisterClickParam)
        .VisibleToScripts();
    // The names match those that UIEffectMgr uses as template ids, but here they only label the
    // numbers 0 and 1 for scripts.
    types.Enum<eUIEffectType>(
        "eUIEffectType", {{"HeroBase", eUIEffectType::HeroBase}, {"QualityLevelUp", eUIEffectType::QualityLevelUp}});
    // Scripts get the single object through Instance, whose handle is made anew at each read.
    // ClearEffect destroys the playing effects and then empties the lists, whereas
    // SingletonDestroy only empties them and leaves the objects in the scene. PlayEffect returns
    // null for a pair of kind and id that is already playing, so a script that wants to restart an
    // effect has to call StopEffect first.
    types.Class<UIEffectMgr>("UIEffectMgr")
        .StaticProperty("Instance", [] { return Handle<UIEffectMgr>(UIEffectMgr::Instance()); })
        .Method("PlayEffect", &UIEffectMgr::PlayEffect)
        .Method("StopEffect", &UIEffectMgr::StopEffect)
        .Method("CheckEffectInList", &UIEffectMgr::CheckEffectInList)
        .Method("ClearEffect", &UIEffectMgr::ClearEffect)
        .Method("SingletonDestroy", &UIEffectMgr::SingletonDestroy)
        .VisibleToScripts();
}

}  // namespace vuror
