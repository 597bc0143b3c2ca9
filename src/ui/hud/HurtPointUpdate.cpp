#include "ui/hud/HurtPointUpdate.h"

#include "core/settings/GlobalSettings.h"
#include "core/util/CommonUtils.h"
#include "platform/render/Camera.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/Label.h"
#include "platform/ui/tween/Tweens.h"
#include "resource/ResourceManager.h"
#include "scripting/Util.h"
#include "ui/hud/UIBloodBar.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr std::array<std::string_view, UIBattleFont::kFontCount> kFonts{"GongjiFont", "DiaoxueFont", "BaojiFont",
                                                                        "BaojiFontLM", "HuixueFont"};
constexpr int kFontSize = 33;
constexpr int kSpacing = -9;
constexpr int kCritSpacing = -20;

/// The place in the font list of each font kind; any other kind takes the first.
constexpr std::array<int, 10> kFontOfKind{0, 1, 0, 4, 0, 0, 0, 0, 3, 2};

bool IsCritical(int kind) {
    return kind == static_cast<int>(BattleFontType::BaoJiLM) || kind == static_cast<int>(BattleFontType::BaoJiBL);
}

/// The label's fade, started anew; its length.
float FadeLabel(const Handle<Label>& label) {
    const Handle<AlphaTween> tween = label ? label->object().GetComponent<AlphaTween>() : nullptr;
    if (!tween) return 0;
    tween->SetEnabled(true);
    tween->duration = GlobalSettings::fadeOutDuration();
    tween->PlayForward();
    return tween->duration;
}

}  // namespace

// ---- UIBattleFont

void UIBattleFont::LoadFonts() {
    m_fontlist.clear();
    for (size_t i = 0; i < kFonts.size(); ++i) {
        m_fontObject[i] = ResourceManager::LoadObject(kFonts[i]);
        // A missing font leaves the labels with the one they have.
        m_fontlist.push_back(m_fontObject[i] ? m_fontObject[i]->root()->GetComponent<BitmapFont>() : nullptr);
    }
}

void UIBattleFont::SetFont(int kind, const std::string& word, const Value& number) {
    if (m_fontlist.empty()) LoadFonts();
    const bool isCritical = IsCritical(kind);
    const int fontIndex = kind >= 0 && kind < static_cast<int>(kFontOfKind.size()) ? kFontOfKind[kind] : 0;
    for (const Handle<Label>& text : {wenzi, shuzi}) {
        if (!text) continue;
        text->SetFontSize(kFontSize);
        text->SetLetterSpacing(isCritical ? kCritSpacing : kSpacing);
        if (isCritical) text->SetDepth(maxDepth);
        if (m_fontlist[fontIndex]) text->SetBitmapFont(m_fontlist[fontIndex]);
    }
    if (shuzi) shuzi->SetText(word + Util::LuaString(number));
}

float UIBattleFont::FadeOut() {
    FadeLabel(wenzi);
    return FadeLabel(shuzi);
}

// ---- HurtPointUpdate

void HurtPointUpdate::OnCreation() {
    fontConfig = object().GetComponent<UIBattleFont>();
    if (moveItem) moveItem->SetActive(false);
}

void HurtPointUpdate::OnFirstFrame() {
    cameras_.Find();
    mbattleCamera = cameras_.battle;
    muiCamera = cameras_.ui;
}

void HurtPointUpdate::SetText(int kind, const std::string& word, const Value& number) {
    if (label) label->SetFont(kind, word, number);
}

void HurtPointUpdate::FadeOut() {
    StartRoutine(Fade(GlobalSettings::waitBeforeFadeOut()));
}

Routine HurtPointUpdate::Fade(float delay) {
    co_await Seconds{delay};
    const float length = fontConfig ? fontConfig->FadeOut() : 0;
    CommonUtils::DestroyObject(&object(), length);
}

void HurtPointUpdate::OnLateFrame() {
    cameras_.battle = mbattleCamera;
    cameras_.ui = muiCamera;
    if (!hero || !hero->mTransform() || !cameras_.ready()) return;
    PlaceHeadUp(transform(), cameras_, hero->position() + Vec3(0, hero->GetHeight(), 0));
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y + GlobalSettings::OffsetToHeroHeadBlood(), 0});
    if (!moveItem) return;
    // Where the fog hides the unit's head bar, it hides its numbers too: they would tell where it stands. A unit that
    // dies loses its bar, and lies where the bar's last test saw it.
    if (const Handle<UIBloodBar> bar = hero->mHpBar().As<UIBloodBar>()) isHiddenByFog_ = bar->IsHiddenByFog();
    if (isHiddenByFog_) {
        if (moveItem->activeSelf()) moveItem->SetActive(false);
    } else if (!moveItem->activeInHierarchy()) {
        moveItem->SetActive(true);
    }
}

}  // namespace vuror
