/*
 * Tells the type registry which classes of the head-up display scripts can use, and under which
 * names. Each chain pairs a string with a member pointer or a small lambda. The compiler checks
 * the pointer but not the string, so a member renamed in C++ keeps its script name until the
 * string is changed too. `RegisterHudTypes` is the single way in and runs the groups one after
 * another. Members that a chain does not list, such as the private `OnFrame` of the clocks, are
 * not registered here.
 */
#include "ui/hud/HudTypes.h"

#include "platform/base/TypeRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/layout/ChildLayout.h"
#include "platform/ui/tween/Tweens.h"
#include "ui/hud/BattleWidgets.h"
#include "ui/hud/GuideObject.h"
#include "ui/hud/HurtPointUpdate.h"
#include "ui/hud/Indicator2Boss.h"
#include "ui/hud/KorvoHud.h"
#include "ui/hud/SkillControl.h"
#include "ui/hud/SkillPointer.h"
#include "ui/hud/UIBloodBar.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

void RegisterSkillButtons(TypeRegistry& types) {
    // The registered name is independent of the C++ one: it carries a prefix that is not the
    // namespace of this code. Other classes below go without a prefix, so the string has to be
    // copied as it stands when a script refers to the type.
    types.Class<UISkillUpdateItem, Behaviour>("VurorUdidaz.Framework.UISkillUpdateItem")
        .Field("locked", &UISkillUpdateItem::locked)
        .Field("lockedProcessed", &UISkillUpdateItem::lockedProcessed)
        .Field("SpriteLock", &UISkillUpdateItem::SpriteLock)
        .Field("SpriteLock2", &UISkillUpdateItem::SpriteLock2)
        .Field("skillName", &UISkillUpdateItem::skillName)
        .Field("itemIndex", &UISkillUpdateItem::itemIndex)
        .Method("SetSkillName", &UISkillUpdateItem::SetSkillName)
        .Method("GetItemIndex", &UISkillUpdateItem::GetItemIndex)
        .Method("SetLock", &UISkillUpdateItem::SetLock)
        .Method("SetJJCLock", &UISkillUpdateItem::SetJJCLock)
        .VisibleToScripts();
    // `IsMouseOverUI` is registered as a property with a getter alone, so scripts read it like a
    // field and are given no setter for it. `Reset` stays an ordinary method.
    types.Class<SkillControl, Behaviour>("VurorUdidaz.Framework.SkillControl")
        .Field("pressedTimeLength", &SkillControl::pressedTimeLength)
        .Field("isActive", &SkillControl::isActive)
        .Property("IsMouseOverUI", &SkillControl::IsMouseOverUI)
        .Method("Reset", &SkillControl::Reset)
        .VisibleToScripts();
}

// Both the plain bar classes and the Korvo family are registered here. `KorvoBaseHud` comes before
// `KorvoBloodHud`, which names it as its base.
void RegisterBars(TypeRegistry& types) {
    // These methods are passed as plain member pointers, which works only while each name has a
    // single overload. Adding a second overload to one of them makes the pointer ambiguous, and
    // that entry then needs a lambda like the one for `SlowChange` below.
    types.Class<UIBloodBar, Behaviour>("VurorUdidaz.Framework.UIBloodBar")
        .Field("inCombat", &UIBloodBar::inCombat)
        .Field("node", &UIBloodBar::node)
        .Field("mfrontBloodSprite", &UIBloodBar::mfrontBloodSprite)
        .Field("mslideBloodSprite", &UIBloodBar::mslideBloodSprite)
        .Field("moriginWidth", &UIBloodBar::moriginWidth)
        .Method("GetBloodSprite", &UIBloodBar::GetBloodSprite)
        .Method("InitView", &UIBloodBar::InitView)
        .Method("UpdateHpValue", &UIBloodBar::UpdateHpValue)
        .Method("UpdateMpValue", &UIBloodBar::UpdateMpValue)
        .Method("UpdateView", &UIBloodBar::UpdateView)
        .Method("SetTargetUnit", &UIBloodBar::SetTargetUnit)
        .Method("SetHealthBarHeight", &UIBloodBar::SetHealthBarHeight)
        .Method("UpdateHudBarType", &UIBloodBar::UpdateHudBarType)
        .Method("UpdateHeroLevel", &UIBloodBar::UpdateHeroLevel)
        .Method("SetBarAlpha", &UIBloodBar::SetBarAlpha)
        .Method("SetHealthBarColor", &UIBloodBar::SetHealthBarColor)
        .Method("SetSlideBarColor", &UIBloodBar::SetSlideBarColor)
        .Method("SetDimensionsType", &UIBloodBar::SetDimensionsType)
        .Method("UnRegisterUnitEvent", &UIBloodBar::UnRegisterUnitEvent)
        .Method("CallWhenInjured", &UIBloodBar::CallWhenInjured)
        .VisibleToScripts();
    // `SlowChange` has two forms in C++ but one script name, so the lambda chooses by whether a
    // maximum was given. `SlowChange(30, 100)` goes to the form with two numbers, `SlowChange(30)`
    // to the one that takes the script value itself.
    types.Class<UIHealthbar, Behaviour>("UIHealthbar")
        .Field("m_animDuration", &UIHealthbar::m_animDuration)
        .Method("SlowChange",
                [](UIHealthbar& self, const Value& current, std::optional<double> maximum) {
                    // With a maximum, a current value that is not a number counts as 0. Without
                    // one, the value is handed on unconverted, and its kind is left for the method
                    // to deal with.
                    if (maximum) return self.SlowChange(current.isNumber() ? current.number() : 0, *maximum);
                    self.SlowChange(current);
                })
        .Method("CheckDoing", &UIHealthbar::CheckDoing)
        .Method("OnChanging", &UIHealthbar::OnChanging)
        .Method("OnChanged", &UIHealthbar::OnChanged)
        .VisibleToScripts();

    types.Class<KorvoHudTarget, Behaviour>("KorvoHudTarget")
        .Field("cacheTransform", &KorvoHudTarget::cacheTransform)
        .VisibleToScripts();
    types.Class<KorvoBaseHud, Behaviour>("KorvoBaseHud")
        .Field("target", &KorvoBaseHud::target)
        .Field("cacheTransform", &KorvoBaseHud::cacheTransform)
        .Field("modelCamera", &KorvoBaseHud::modelCamera)
        .Field("uiCamera", &KorvoBaseHud::uiCamera)
        .Field("offset", &KorvoBaseHud::offset)
        .Method("SetHudTarget", &KorvoBaseHud::SetHudTarget)
        .Method("SetParam", &KorvoBaseHud::SetParam)
        .Method("SetOffset", &KorvoBaseHud::SetOffset)
        .VisibleToScripts();
    // Only what this class adds is listed. The target, cameras and offset are registered with the
    // base, which is named as the second template argument.
    types.Class<KorvoBloodHud, KorvoBaseHud>("KorvoBloodHud")
        .Field("spriteBlood", &KorvoBloodHud::spriteBlood)
        .Method("SetHpPercent", &KorvoBloodHud::SetHpPercent)
        .VisibleToScripts();
    // `color` and `alpha` are given a getter and a setter instead of a field, so that a script's
    // assignment runs `SetColor` or `SetAlpha`. Registering the bare values as fields would bypass
    // those calls.
    types.Class<KorvoWidgetsGroup, Behaviour>("KorvoWidgetsGroup")
        .Field("widgets", &KorvoWidgetsGroup::widgets)
        .Property("color", &KorvoWidgetsGroup::color, &KorvoWidgetsGroup::SetColor)
        .Property("alpha", &KorvoWidgetsGroup::alpha, &KorvoWidgetsGroup::SetAlpha)
        .Method("CollectWidgets", &KorvoWidgetsGroup::CollectWidgets)
        .VisibleToScripts();
}

void RegisterNumbers(TypeRegistry& types) {
    // Each name is tied to its enumerator and not to a written number, so reordering the C++ enum
    // cannot shift a name to another kind. A new enumerator has no name here until it gets an
    // entry of its own.
    types.Enum<BattleFontType>("BattleFontType", {{"AttackBL", BattleFontType::AttackBL},
                                                  {"AttackLM", BattleFontType::AttackLM},
                                                  {"BaoJi", BattleFontType::BaoJi},
                                                  {"ZhiLiao", BattleFontType::ZhiLiao},
                                                  {"Miss", BattleFontType::Miss},
                                                  {"MianYi", BattleFontType::MianYi},
                                                  {"GeDang", BattleFontType::GeDang},
                                                  {"XiShou", BattleFontType::XiShou},
                                                  {"BaoJiLM", BattleFontType::BaoJiLM},
                                                  {"BaoJiBL", BattleFontType::BaoJiBL}});
    types.Class<UIBattleFont, Behaviour>("UIBattleFont")
        .Field("wenzi", &UIBattleFont::wenzi)
        .Field("shuzi", &UIBattleFont::shuzi)
        .Field("maxDepth", &UIBattleFont::maxDepth)
        .Method("SetFont", &UIBattleFont::SetFont)
        .Method("FadeOut", &UIBattleFont::FadeOut)
        .VisibleToScripts();
    // `SetHero`, `SetText` and `FadeOut` are registered as separate calls, so their order is up to
    // the script.
    types.Class<HurtPointUpdate, Behaviour>("VurorUdidaz.Framework.HurtPointUpdate")
        .Field("pooled", &HurtPointUpdate::pooled)
        .Field("moveItem", &HurtPointUpdate::moveItem)
        .Field("label", &HurtPointUpdate::label)
        .Method("SetHero", &HurtPointUpdate::SetHero)
        .Method("SetText", &HurtPointUpdate::SetText)
        .Method("FadeOut", &HurtPointUpdate::FadeOut)
        .VisibleToScripts();
}

void RegisterClocks(TypeRegistry& types) {
    // The running count and the countdown switch are not fields here; scripts reach them through
    // the methods. `SetCombatDuration` only stores the limit, so it has to come before
    // `ResetStartTime` for the label to show the new limit at once. `StartCountDown` then lets the
    // frames count. A script that calls `Timers` itself adds to the same gathered time as the
    // frames do.
    types.Class<UISystemButtonUpdateView, Behaviour>("VurorUdidaz.Framework.UISystemButtonUpdateView")
        .Field("LabelTopTimer", &UISystemButtonUpdateView::LabelTopTimer)
        .Field("maxSeconds", &UISystemButtonUpdateView::maxSeconds)
        .Method("SetCombatDuration", &UISystemButtonUpdateView::SetCombatDuration)
        .Method("ResetStartTime", &UISystemButtonUpdateView::ResetStartTime)
        .Method("StartCountDown", &UISystemButtonUpdateView::StartCountDown)
        .Method("StopCountDown", &UISystemButtonUpdateView::StopCountDown)
        .Method("Timers", &UISystemButtonUpdateView::Timers)
        .Method("Timer", &UISystemButtonUpdateView::Timer)
        .Method("SetGameTime", &UISystemButtonUpdateView::SetGameTime)
        .Method("SetGameTimeColor", &UISystemButtonUpdateView::SetGameTimeColor)
        .Method("ShowTopTimer", &UISystemButtonUpdateView::ShowTopTimer)
        .VisibleToScripts();
    // The start and the length of a sweep are set through methods, and the countdown runs only
    // once both are nonzero. `UpdetaTime` takes the seconds elapsed, not a clock time: with a
    // start of 1000 and a length of 600, the time 1400 means 400 elapsed and shows "00:03:20".
    types.Class<UIDaoJiShiItem, Behaviour>("VurorUdidaz.Framework.UIDaoJiShiItem")
        .Field("TimeLabel", &UIDaoJiShiItem::TimeLabel)
        .Method("Setdayanta_startsweeptime", &UIDaoJiShiItem::Setdayanta_startsweeptime)
        .Method("SetAllTime", &UIDaoJiShiItem::SetAllTime)
        .Method("UpdetaTime", &UIDaoJiShiItem::UpdetaTime)
        .VisibleToScripts();
    // `sp` is the change of height per frame, so raising it from 10 to 20 halves the frames the
    // bar needs. Of `hVector`, only x and z keep what a script writes, because y is overwritten
    // with the current height on each frame of the display. The phase itself is set through
    // `SetEffIndex`, which also switches the display on.
    types.Class<UICombatEffectsUpdateView, Behaviour>("UICombatEffectsUpdateView")
        .Field("zhandouli", &UICombatEffectsUpdateView::zhandouli)
        .Field("eff", &UICombatEffectsUpdateView::eff)
        .Field("Atkadd", &UICombatEffectsUpdateView::Atkadd)
        .Field("hVector", &UICombatEffectsUpdateView::hVector)
        .Field("sp", &UICombatEffectsUpdateView::sp)
        .Method("LoadATKFont", &UICombatEffectsUpdateView::LoadATKFont)
        .Method("SetEffIndex", &UICombatEffectsUpdateView::SetEffIndex)
        .VisibleToScripts();
}

void RegisterItemViews(TypeRegistry& types) {
    // The widget handles are open as fields, and the methods test each before use. A handle that
    // is not set leaves its part of the entry untouched and does not stop the rest.
    types.Class<UIGuaiWuItem, Behaviour>("UIGuaiWuItem")
        .Field("kuan", &UIGuaiWuItem::kuan)
        .Field("Iocm", &UIGuaiWuItem::Iocm)
        .Field("tips", &UIGuaiWuItem::tips)
        .Field("name", &UIGuaiWuItem::name)
        .Field("describe", &UIGuaiWuItem::describe)
        .Field("touch", &UIGuaiWuItem::touch)
        .Method("SetItem", &UIGuaiWuItem::SetItem)
        .Method("ShowTips", &UIGuaiWuItem::ShowTips)
        .Method("SetButtonCloseRankingOnClick", &UIGuaiWuItem::SetButtonCloseRankingOnClick)
        .VisibleToScripts();
    // No field for a touch area, unlike `UIGuaiWuItem`: `SetJiangLiItem` attaches the press
    // handler to the item's own object and replaces the earlier one.
    types.Class<UIJiangLiItem, Behaviour>("UIJiangLiItem")
        .Field("head", &UIJiangLiItem::head)
        .Field("headkuan", &UIJiangLiItem::headkuan)
        .Field("count", &UIJiangLiItem::count)
        .Method("SetJiangLiItem", &UIJiangLiItem::SetJiangLiItem)
        .VisibleToScripts();
    // The lamp names in `deng` are not registered, so scripts choose a lamp by its index from 0 to
    // 2 and not by a sprite name.
    types.Class<UIDaYanTaLightItem, Behaviour>("UIDaYanTaLightItem")
        .Field("SpriteLight", &UIDaYanTaLightItem::SpriteLight)
        .Field("LabelLightFloor", &UIDaYanTaLightItem::LabelLightFloor)
        .Method("SetSpriteLightSpriteName", &UIDaYanTaLightItem::SetSpriteLightSpriteName)
        .Method("SetLabelLightFloorText", &UIDaYanTaLightItem::SetLabelLightFloorText)
        .VisibleToScripts();
    // The lists of buttons and labels are kept from scripts, which address both by the index used
    // in `CreateButtons`. `mRoot` has to be set before that call, because the new buttons are
    // placed under it. `GetButtonCount` gives the default of 5 until then.
    types.Class<UITestModeView, Behaviour>("UITestModeView")
        .Field("mRoot", &UITestModeView::mRoot)
        .Field("mGrid", &UITestModeView::mGrid)
        .Field("autoCreateLabel", &UITestModeView::autoCreateLabel)
        .Method("CreateButtons", &UITestModeView::CreateButtons)
        .Method("SetLabelText", &UITestModeView::SetLabelText)
        .Method("AddButtonCallback", &UITestModeView::AddButtonCallback)
        .Method("RemoveButtonCallback", &UITestModeView::RemoveButtonCallback)
        .Method("GetButtonCount", &UITestModeView::GetButtonCount)
        .Method("SetAutoCreateLabel", &UITestModeView::SetAutoCreateLabel)
        .VisibleToScripts();
}

void RegisterGuide(TypeRegistry& types) {
    // The one class here that is registered without a base and with a constructor, so that scripts
    // can make points themselves and hand them to `AddPoint`. `ToXML` is listed but `FromXML` is
    // not.
    types.Class<GuidePoint>("GuidePoint")
        .Constructor<>()
        .Field("guide_id", &GuidePoint::guide_id)
        .Field("guide_object", &GuidePoint::guide_object)
        .Method("ToXML", &GuidePoint::ToXML)
        .VisibleToScripts();
    // `Instance` is read through a lambda, so a script gets the handle as it is at that moment,
    // which is null before the first object is created and after it is destroyed. `AddPoint` joins
    // two overloads under one name: without an argument it lists a new empty point, otherwise the
    // point given. `GuidePointsCount` is a method in C++ but a property for scripts.
    types.Class<GuideObject, Behaviour>("GuideObject")
        .StaticProperty("Instance", [] { return GuideObject::Instance; })
        .Property("GuidePointsCount", &GuideObject::GuidePointsCount)
        .Method("AddPoint", [](GuideObject& self,
                               std::optional<GuidePointRef> point) { point ? self.AddPoint(*point) : self.AddPoint(); })
        .Method("Save", &GuideObject::Save)
        .Method("RemovePoint", &GuideObject::RemovePoint)
        .Method("GetPoint", &GuideObject::GetPoint)
        .Method("ClearPoints", &GuideObject::ClearPoints)
        .VisibleToScripts();
}

void RegisterPointers(TypeRegistry& types) {
    // Registered ahead of the sector, line and circle pointers, which name it as their base and
    // list only their own additions. The strings follow the members' spelling to the letter, as in
    // `angel` and `AplhaChange`. Scripts use these strings, so respelling one here breaks the
    // scripts that rely on it.
    types.Class<SkillPointer, Behaviour>("SkillPointer")
        .Field("angel", &SkillPointer::angel)
        .Field("pos", &SkillPointer::pos)
        .Field("isShow", &SkillPointer::isShow)
        .Field("isCancel", &SkillPointer::isCancel)
        .Field("MoveOutSkillUI", &SkillPointer::MoveOutSkillUI)
        .Field("AplhaChange", &SkillPointer::AplhaChange)
        .Field("endSelectObj", &SkillPointer::endSelectObj)
        .Field("isConjuring", &SkillPointer::isConjuring)
        .Field("mbNeedRangePointer", &SkillPointer::mbNeedRangePointer)
        .Field("mfMaxRange", &SkillPointer::mfMaxRange)
        .Field("mfMinRange", &SkillPointer::mfMinRange)
        .Field("mbIsChangeSprite", &SkillPointer::mbIsChangeSprite)
        .Field("isReady", &SkillPointer::isReady)
        .Field("theurgist", &SkillPointer::theurgist)
        .Field("target", &SkillPointer::target)
        .Field("mAttackRange", &SkillPointer::mAttackRange)
        .Field("mEffectiveRange", &SkillPointer::mEffectiveRange)
        .Field("mAttackTweenScale", &SkillPointer::mAttackTweenScale)
        .Field("mEffectTweenScale", &SkillPointer::mEffectTweenScale)
        .Field("endPosition", &SkillPointer::endPosition)
        .Field("skillMainId", &SkillPointer::skillMainId)
        .Field("skillDistance", &SkillPointer::skillDistance)
        .Method("CreateSkillPointer", &SkillPointer::CreateSkillPointer)
        .Method("Show", &SkillPointer::Show)
        .Method("Hide", &SkillPointer::Hide)
        .Method("ChangeTra", &SkillPointer::ChangeTra)
        .Method("isInRange", &SkillPointer::isInRange)
        .Method("AlphaChangeTrue", &SkillPointer::AlphaChangeTrue)
        .Method("AlphaChangeFalse", &SkillPointer::AlphaChangeFalse)
        .Method("DestroySelf", &SkillPointer::DestroySelf)
        .VisibleToScripts();
    // The numbers 20, 30, 45 and 60 each have four entries: an object, a renderer, and a green and
    // a yellow sprite. A further size would need the same four, next to the shared material.
    types.Class<SectorPointer, SkillPointer>("SectorPointer")
        .Field("mobjSector20", &SectorPointer::mobjSector20)
        .Field("mobjSector30", &SectorPointer::mobjSector30)
        .Field("mobjSector45", &SectorPointer::mobjSector45)
        .Field("mobjSector60", &SectorPointer::mobjSector60)
        .Field("mrendererSector20", &SectorPointer::mrendererSector20)
        .Field("mrendererSector30", &SectorPointer::mrendererSector30)
        .Field("mrendererSector45", &SectorPointer::mrendererSector45)
        .Field("mrendererSector60", &SectorPointer::mrendererSector60)
        .Field("mspriteSector20_Green", &SectorPointer::mspriteSector20_Green)
        .Field("mspriteSector20_Yellow", &SectorPointer::mspriteSector20_Yellow)
        .Field("mspriteSector30_Green", &SectorPointer::mspriteSector30_Green)
        .Field("mspriteSector30_Yellow", &SectorPointer::mspriteSector30_Yellow)
        .Field("mspriteSector45_Green", &SectorPointer::mspriteSector45_Green)
        .Field("mspriteSector45_Yellow", &SectorPointer::mspriteSector45_Yellow)
        .Field("mspriteSector60_Green", &SectorPointer::mspriteSector60_Green)
        .Field("mspriteSector60_Yellow", &SectorPointer::mspriteSector60_Yellow)
        .Field("mmatSector", &SectorPointer::mmatSector)
        .Field("mfCurDistance", &SectorPointer::mfCurDistance)
        .Field("Radius", &SectorPointer::Radius)
        .Field("sectorType", &SectorPointer::sectorType)
        .VisibleToScripts();
    // `mfCurDistance` is registered here and on `SectorPointer`, but not on their base, so a
    // script cannot count on it for every pointer. The extent is called `Length` here, where the
    // sector and the circle have `Radius`.
    types.Class<LinePointer, SkillPointer>("LinePointer")
        .Field("lineBottom", &LinePointer::lineBottom)
        .Field("lineTop", &LinePointer::lineTop)
        .Field("mroot", &LinePointer::mroot)
        .Field("marrowRenderer_top", &LinePointer::marrowRenderer_top)
        .Field("marrowRenderer_bottom", &LinePointer::marrowRenderer_bottom)
        .Field("mspriteRectangleTopGreen", &LinePointer::mspriteRectangleTopGreen)
        .Field("mspriteRectangleTopYellow", &LinePointer::mspriteRectangleTopYellow)
        .Field("mspriteRectangleBottomGreen", &LinePointer::mspriteRectangleBottomGreen)
        .Field("mspriteRectangelBottomYellow", &LinePointer::mspriteRectangelBottomYellow)
        .Field("mfCurDistance", &LinePointer::mfCurDistance)
        .Field("Length", &LinePointer::Length)
        .VisibleToScripts();
    types.Class<CirclePointer, SkillPointer>("CirclePointer")
        .Field("mspriteCircleGreen", &CirclePointer::mspriteCircleGreen)
        .Field("mspriteCircleYellow", &CirclePointer::mspriteCircleYellow)
        .Field("Radius", &CirclePointer::Radius)
        .Field("Z_Distance", &CirclePointer::Z_Distance)
        .VisibleToScripts();
    // In spite of its name it has no tie to `CirclePointer`: its base is `Behaviour`, so `Show`,
    // `Hide` and the other pointer methods are not registered for it.
    types.Class<Circle, Behaviour>("Circle")
        .Field("mainRender", &Circle::mainRender)
        .Field("curColor", &Circle::curColor)
        .Field("curRaduio", &Circle::curRaduio)
        .Method("SetRaduio", &Circle::SetRaduio)
        .VisibleToScripts();
    types.Class<Indicator2Boss, Behaviour>("Indicator2Boss")
        .Field("target", &Indicator2Boss::target)
        .Field("player", &Indicator2Boss::player)
        .Field("zOffset", &Indicator2Boss::zOffset)
        .Method("FindEnemy", &Indicator2Boss::FindEnemy)
        .Method("ShowParticle", &Indicator2Boss::ShowParticle)
        .VisibleToScripts();
}

}  // namespace

// No group names a base class that another group registers, so the order of these calls matters
// less than the order inside `RegisterBars` and `RegisterPointers`. A new group takes effect only
// once it is called from here.
void RegisterHudTypes(TypeRegistry& types) {
    RegisterSkillButtons(types);
    RegisterBars(types);
    RegisterNumbers(types);
    RegisterClocks(types);
    RegisterItemViews(types);
    RegisterGuide(types);
    RegisterPointers(types);
}

}  // namespace vuror
