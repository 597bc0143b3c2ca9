/*
 * Drives small battle-screen components from their frame callbacks and from script calls. The
 * battle clock turns frame time into counted seconds and passes them to `ServerTime`, while the
 * sweep countdown works the other way, from the server's current time. The combat power display is
 * a small state machine that moves on by at most one phase a frame. The item views only fill
 * widgets and attach handlers, and skip widget handles that are not set.
 */
#include "ui/hud/BattleWidgets.h"

#include <fmt/format.h>

#include "battle/BattleManager.h"
#include "core/settings/GlobalSettings.h"
#include "core/time/ServerTime.h"
#include "platform/base/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/events/EventListener.h"
#include "platform/ui/layout/ChildLayout.h"
#include "resource/ResourceManager.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr int kSecondsPerFloor = 180;
constexpr int kFullHeight = 200;
constexpr float kHoldSeconds = 0.5f;
constexpr float kShrinkHold = 2;

/// At least two digits, the sign before them: -5 is "-05".
std::string TwoDigits(int value) {
    // The width of the format includes the sign, so without its own branch -5 would come out as
    // "-5".
    return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

void ShowLabel(const Handle<Label>& label, bool shown) {
    if (label) label->object().SetActive(shown);
}

}  // namespace

// ---- UISystemButtonUpdateView

void UISystemButtonUpdateView::SetCombatDuration(int /*seconds*/) {
    maxSeconds = BattleManager::Instance().battleInfo.times;
}

// Sets the clock's own count and the combat time back together, since `Timers` later copies the
// one to the other. Whether the countdown runs is left as it is.
void UISystemButtonUpdateView::ResetStartTime() {
    starttime = 0;
    ServerTime::SetCombatTime(0);
    ShowRemaining(maxSeconds);
    SetGameTimeColor(kWhite);
}

void UISystemButtonUpdateView::OnFrame() {
    if (bStartCountDown) Timers();
}

void UISystemButtonUpdateView::Timers() {
    // Time is gathered until it reaches 1, and the call after that does the counting. With frames
    // of 0.25 s, four calls gather and the fifth counts.
    if (timesss < 1) {
        timesss += Time::delta();
        return;
    }
    ServerTime::SetCombatTime(++starttime);
    int remaining = maxSeconds - starttime;
    SetGameTimeColor(remaining <= GlobalSettings::warningPlayerTime() ? kRed : kWhite);
    // The guide is asked at every counted second, whatever is left.
    const bool isGuiding = Util::LuaBool(FirstResult(Util::CallMethod("GuideManager", "isGuidingInFubenFirstChapter")));
    // While the guide is running, the display stops at zero instead of going below it.
    if (remaining < 0 && isGuiding) remaining = 0;
    ShowRemaining(remaining);
    // What was gathered beyond the second is dropped; time limits are tuned to that.
    timesss = 0;
}

void UISystemButtonUpdateView::ShowRemaining(int seconds) {
    // 125 seconds are shown as "02:05".
    Timer(TwoDigits(seconds / 60), TwoDigits(seconds % 60));
}

void UISystemButtonUpdateView::Timer(const std::string& minutes, const std::string& seconds) {
    SetGameTime(minutes + ":" + seconds);
}

void UISystemButtonUpdateView::SetGameTime(const std::string& text) {
    if (LabelTopTimer) LabelTopTimer->SetText(text);
}

void UISystemButtonUpdateView::SetGameTimeColor(Color color) {
    if (LabelTopTimer) LabelTopTimer->SetColor(color);
}

void UISystemButtonUpdateView::ShowTopTimer(bool shown) {
    if (!LabelTopTimer) return;
    // The label's parent is switched, so whatever else hangs under it appears and vanishes with
    // the text.
    if (const Handle<SceneObject> frame = LabelTopTimer->object().parent()) frame->SetActive(shown);
}

// ---- UIDaoJiShiItem

void UIDaoJiShiItem::OnFrame() {
    // A zero in either field means that no sweep is running.
    if (dayanta_startsweeptime != 0 && AllTime != 0) UpdetaTime(ServerTime::CurrentTime() - dayanta_startsweeptime);
}

void UIDaoJiShiItem::UpdetaTime(int64_t elapsed) {
    const int64_t remaining = AllTime - elapsed;
    // Exactly zero is still shown, as "00:00:00". Below it the sweep ends, and clearing both
    // fields keeps `OnFrame` from coming back here.
    if (remaining < 0) {
        Util::CallMethod("DaYanTaViewCtrl", "EndSaoDang");
        dayanta_startsweeptime = 0;
        AllTime = 0;
        return;
    }
    const int floor = static_cast<int>(elapsed / kSecondsPerFloor);
    if (floor != ceng) {
        // The first change away from 0 is only recorded; later ones are also told to the script.
        // At 400 s the floor is 2, as 400 / 180 is cut down.
        if (ceng != 0) Util::CallMethod("DaYanTaViewCtrl", "UpdataCen");
        ceng = floor;
    }
    const int seconds = static_cast<int>(remaining);
    // 3725 seconds give "01:02:05".
    const int hours = seconds / 3600;
    const std::string text =
        TwoDigits(hours) + ":" + TwoDigits(seconds / 60 - hours * 60) + ":" + TwoDigits(seconds % 60);
    if (TimeLabel) TimeLabel->SetText(text);
}

// ---- UICombatEffectsUpdateView

void UICombatEffectsUpdateView::LoadATKFont(int change) {
    // A change of 0 gets the green font, like a gain.
    const AssetRef<Template> font =
        ResourceManager::LoadObject(change < 0 ? "BattlePowerRedFont" : "BattlePowerGreenFont");
    const Handle<BitmapFont> bitmap = font ? font->root()->GetComponent<BitmapFont>() : nullptr;
    if (Atkadd && bitmap) Atkadd->SetBitmapFont(bitmap);
}

// Phase 1 starts the display. Phase 0 ends it at the next frame, which hides the label and resets
// both holds.
void UICombatEffectsUpdateView::SetEffIndex(int phase) {
    EffIndex = phase;
    isShow = true;
}

void UICombatEffectsUpdateView::OnFrame() {
    if (!isShow) return;
    Step();
    hVector.y = static_cast<float>(h);
    if (zhandouli) zhandouli->transform().SetLocalScale(hVector);
}

// The phases run 1 (grow), 2 and 3 (hold), 4 (shrink) and back to 0, which switches the display
// off. Growing and shrinking go by frames, not by time: with `sp` at 10 the bar needs 20 frames to
// reach 200, and the next one clamps it and moves on. The two holds do count seconds.
void UICombatEffectsUpdateView::Step() {
    switch (EffIndex) {
        case 0:
            efftime = efftime2 = kHoldSeconds;
            isShow = false;
            ShowChange(false);
            return;
        case 1:
            if (h < kFullHeight) {
                h += sp;
                return;
            }
            // Takes back the overshoot when `sp` does not divide the height evenly.
            h = kFullHeight;
            EffIndex = 2;
            ShowChange(true);
            if (eff) eff->Play();
            return;
        case 2:
            if (efftime > 0) {
                efftime -= Time::delta();
                return;
            }
            efftime = 0;
            EffIndex = 3;
            return;
        case 3:
            if (efftime2 > 0) {
                efftime2 -= Time::delta();
                return;
            }
            efftime2 = 0;
            ShowChange(false);
            EffIndex = 4;
            return;
        case 4:
            // Phase 0 sets this back to the usual hold. If phase 1 is set again while the bar
            // still shrinks, phase 0 is not reached and the next hold lasts these 2 s.
            efftime = kShrinkHold;
            if (h > 0) {
                h -= sp;
                return;
            }
            h = 0;
            EffIndex = 0;
            return;
        default: return;
    }
}

void UICombatEffectsUpdateView::ShowChange(bool shown) {
    ShowLabel(Atkadd, shown);
}

// ---- Item views

void UIGuaiWuItem::SetItem(AssetRef<Texture> texture, int quality, const std::string& monsterName,
                           const std::string& description) {
    if (Iocm) Iocm->SetMainTexture(std::move(texture));
    if (kuan) kuan->SetSpriteName(fmt::format("public_avatar_frame{}", quality));
    if (name) name->SetText(monsterName);
    if (describe) describe->SetText(description);
}

void UIGuaiWuItem::ShowTips(bool shown) {
    if (tips) tips->SetActive(shown);
}

void UIGuaiWuItem::SetButtonCloseRankingOnClick(ObjectPress handler) {
    if (!touch) return;
    Event<Handle<SceneObject>, bool>& pressed = EventListener::Of(*touch)->pressed;
    // Clearing first leaves one handler, however often the entry is filled again.
    pressed.Clear();
    pressed.Add(std::move(handler));
}

void UIJiangLiItem::SetJiangLiItem(AssetRef<Texture> texture, const std::string& frame, int amount,
                                   ObjectPress handler) {
    if (head) head->SetMainTexture(std::move(texture));
    if (headkuan) headkuan->SetSpriteName(frame);
    if (count) count->SetText(std::to_string(amount));
    Event<Handle<SceneObject>, bool>& pressed = EventListener::Of(object())->pressed;
    pressed.Clear();
    pressed.Add(std::move(handler));
}

void UIDaYanTaLightItem::SetSpriteLightSpriteName(int index) {
    // An index outside 0 to 2 leaves the sprite as it was.
    if (SpriteLight && index >= 0 && index < static_cast<int>(deng.size())) SpriteLight->SetSpriteName(deng[index]);
}

void UIDaYanTaLightItem::SetLabelLightFloorText(const std::string& text) {
    if (LabelLightFloor) LabelLightFloor->SetText(text);
}

void UITestModeView::CreateButtons(int count) {
    mButtionCount = count;
    const AssetRef<Template> source = ResourceManager::LoadObject("TestButton");
    for (int i = 0; i < count && source; ++i) {
        const Handle<SceneObject> button = Instantiate(source, mRoot);
        button->SetName(std::to_string(i));
        mButtons.push_back(button);
        // Pushed even when the button has no label, so that both lists keep the same indices.
        mLabels.push_back(button->GetComponentInChildren<Label>());
    }
    // Once is enough, after all the buttons are in place.
    if (mGrid) mGrid->Reposition();
}

void UITestModeView::SetLabelText(int index, const std::string& text) {
    if (index >= 0 && index < static_cast<int>(mLabels.size()) && mLabels[index]) mLabels[index]->SetText(text);
}

void UITestModeView::AddButtonCallback(int index, ObjectClick handler) {
    if (index < 0 || index >= static_cast<int>(mButtons.size()) || !mButtons[index]) return;
    Event<Handle<SceneObject>>& clicked = EventListener::Of(*mButtons[index])->clicked;
    clicked.Clear();
    clicked.Add(std::move(handler));
}

// The handler given is not looked for: every click handler of the button goes.
void UITestModeView::RemoveButtonCallback(int index, const ObjectClick& /*handler*/) {
    if (index < 0 || index >= static_cast<int>(mButtons.size()) || !mButtons[index]) return;
    EventListener::Of(*mButtons[index])->clicked.Clear();
}

void UITestModeView::SetAutoCreateLabel(const std::string& text) {
    if (autoCreateLabel) autoCreateLabel->SetText(text);
}

void UITestModeView::OnDestruction() {
    for (const Handle<SceneObject>& button : mButtons) Destroy(button);
    mButtons.clear();
    mLabels.clear();
}

}  // namespace vuror
