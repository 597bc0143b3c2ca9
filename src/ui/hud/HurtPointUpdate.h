#pragma once
// The floating numbers of damage, heals and special outcomes. The scripts make one object for each outcome from its
// template and drive it: `HurtPointUpdate` keeps it over the unit's head, and `UIBattleFont`, on the same object,
// styles its two labels and fades them. The object destroys itself when the fade ends.

#include <array>
#include <vector>

#include "core/UnitHandle.h"
#include "platform/base/Asset.h"
#include "platform/scene/Behaviour.h"
#include "ui/hud/HeadUp.h"
#include "unit/UnitEnums.h"

namespace vuror::platform {
class BitmapFont;
class Label;
class Template;
}  // namespace vuror::platform

namespace vuror {

class UIBattleFont final : public Behaviour {
public:
    static constexpr int kFontCount = 5;

    /// The number may be a number or a text; it follows the word directly.
    void SetFont(int kind, const std::string& word, const Value& number);
    /// Gives the fade's length in seconds.
    float FadeOut();

    std::array<AssetRef<Template>, kFontCount> m_fontObject;
    std::vector<Handle<BitmapFont>> m_fontlist;
    Handle<Label> wenzi;
    Handle<Label> shuzi;
    int maxDepth = 100;

private:
    void LoadFonts();
};

class HurtPointUpdate final : public Behaviour {
public:
    void SetHero(UnitHandle unit) {
        hero = unit;
        isHiddenByFog_ = false;
    }
    void SetText(int kind, const std::string& word, const Value& number);
    void FadeOut();

    bool pooled = false;
    Handle<Camera> mbattleCamera;
    Handle<Camera> muiCamera;
    Handle<SceneObject> moveItem;
    Handle<UIBattleFont> fontConfig;
    UnitHandle hero;
    Handle<UIBattleFont> label;

private:
    void OnCreation() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    Routine Fade(float delay);

    HeadUpCameras cameras_;
    /// The fog's verdict on the unit's head bar as last seen; it stands once the bar has gone with the unit's death.
    bool isHiddenByFog_ = false;
};

}  // namespace vuror
