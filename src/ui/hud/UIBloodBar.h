#pragma once
// The head-up bars. `UIBloodBar` follows a unit on screen: its front sprite's width is the unit's health and a
// trailing sprite falls behind it after a hit. The scripts make one for each unit ("CharacterViewCtrl.CreateHudBar")
// and the unit's render component keeps it; bar and unit may each go first, so they know each other only weakly.
// `UIHealthbar` is a sprite whose fill glides to a new health ratio.

#include <optional>
#include <vector>

#include "core/UnitHandle.h"
#include "core/task/CoroutineManager.h"
#include "platform/packages/ValueTween.h"
#include "platform/scene/Behaviour.h"
#include "ui/hud/HeadUp.h"

namespace vuror::platform {
class Sprite;
}

namespace vuror {

class MobaMessage;

class UIBloodBar : public Behaviour {
public:
    static constexpr int kFogTestFrames = 15;
    static constexpr float kRefreshSeconds = 0.5f;

    virtual void InitView() {}
    virtual void UpdateView();
    virtual void UpdateHudBarType(UnitHandle /*unit*/) {}
    virtual void UpdateHeroLevel(int /*level*/) {}

    void SetTargetUnit(UnitHandle unit);
    void SetHealthBarHeight(float height);
    Handle<Sprite> GetBloodSprite() const { return mfrontBloodSprite; }
    void SetBarAlpha(float alpha);
    void SetHealthBarColor(Color front, Color trailing);
    void SetSlideBarColor(Color color);
    void SetDimensionsType(UnitHandle unit);
    void UpdateFrontMagicBar() { mcurMagic = std::min(mcurMagic, mmaxMagic); }
    void UpdateHpValue(float /*to*/, bool /*tween*/) {}
    void UpdateMpValue(float /*to*/, bool /*tween*/) {}
    void SetHPType(int /*type*/) {}

    /// Whether the fog's last test hid the bar. The unit's floating numbers go with it.
    bool IsHiddenByFog() const { return isHiddenByFog_; }

    void RegisterUnitEvent();
    void UnRegisterUnitEvent();
    void CallWhenInjured(UnitHandle unit);
    void CallWhenDeath(UnitHandle unit);

    bool inCombat = false;
    Handle<SceneObject> node;
    Handle<Sprite> mfrontBloodSprite;
    Handle<Sprite> mslideBloodSprite;
    UnitHandle mtargetUnit;
    float mheight = 0;
    Handle<Transform> mtargetUnitTrans;
    Handle<Transform> mhealthBarTrans;
    bool mbIsRegister = false;
    bool mbIsSlidingHealthBar = false;
    float mcurHP = 0;
    float mmaxHP = 0;
    float mcurMagic = 0;
    float mmaxMagic = 0;
    float mtimeInterval = 0;
    float moriginWidth = 128;
    int mnFalloffSpeed = 40;
    CoroutineManager mCoroutineManager;
    Task UpdateSlideHealthBarTask;
    int k = 0;

protected:
    void OnCreation() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnDestruction() override;

private:
    static constexpr float kSlideDelay = 0.3f;

    Routine UpdateSlideHealthBar();
    void UpdateFrontBar();
    /// The width of the trailing sprite that shows that much health, never narrower than the front.
    int SlideWidthFor(int hp) const;
    float HpRatio() const;
    /// Puts the bar over its unit, when it has one and both cameras, and gives the screen point it used.
    std::optional<Vec2> Place();
    /// Shows a bar that stands over its unit for the first time, and tests the fog for it.
    void ShowPlaced(Vec2 screen);
    /// The direct sprites that are drawn go undrawn until the bar is shown, and come back then.
    void HideSprites();
    void RestoreSprites();
    void TestFog(Vec2 screen);
    void ApplyFog(Vec2 screen);
    void ReadHp();
    void ShowHidden();
    void ApplyBattleState();

    void OnGameStart(const MobaMessage& message);
    void OnGameOver(const MobaMessage& message);
    void OnStateChange(const MobaMessage& message);
    void OnShowHp(const MobaMessage& message);

    struct Handler;
    static const Handler kHandlers[];

    HeadUpCameras cameras_;
    bool isShown_ = false;
    std::vector<Handle<Sprite>> hiddenSprites_;
    bool isHiddenByFog_ = false;
};

class UIHealthbar final : public Behaviour {
public:
    void SlowChange(const Value& values);
    void SlowChange(double current, double maximum);
    bool CheckDoing();
    void OnChanging(float value);
    void OnChanged() { m_isDoing = false; }

    float m_animDuration = 0.3f;
    ValueTween::Ease m_easeType = ValueTween::Ease::Linear;
    Handle<Sprite> m_sprite;
    bool m_isDoing = false;
    double m_curHp = 0;
    double m_maxHp = 0;

private:
    void OnCreation() override;
};

}  // namespace vuror
