#pragma once
// The battle screen's skill buttons. Each button carries a `UISkillUpdateItem` that knows its skill and slot; one
// `SkillControl` on the screen turns the primary pointer's press, hold, drag and release into a cast of the player's
// hero. The scripts build both and call `Reset` once the hero exists.

#include <array>
#include <string>

#include "core/UnitHandle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Layers.h"

namespace vuror::platform {
class Camera;
class Sprite;
}  // namespace vuror::platform

namespace vuror {

class MobaMessage;
class Skill;

class UISkillUpdateItem final : public Behaviour {
public:
    void SetSkillName(std::string name, int index);
    int GetItemIndex() const { return itemIndex; }
    void SetLock(bool isLocked);
    void SetJJCLock(bool isLocked);

    bool locked = false;
    bool lockedProcessed = false;
    Handle<Sprite> SpriteLock;
    Handle<Sprite> SpriteLock2;
    std::string skillName;
    int itemIndex = 0;

private:
    Handle<Sprite> secondLock();
};

class SkillControl final : public Behaviour {
public:
    static constexpr int kSlotCount = 4;
    /// `SetParticleColors.ColorType`.
    enum class ColorKind { normal = 0, red = 1 };

    void Reset();
    bool IsMouseOverUI() const;

    bool lockedBackup = false;
    Handle<UISkillUpdateItem> selectedItem;
    Handle<Camera> battleCamera;
    Handle<Camera> uiCamera;
    LayerMask groundLayer = 0;
    LayerMask uiLayer = 0;
    bool showJieshao = false;
    float pressedTime = 0;
    float pressedTimeLength = 1;
    Vec3 skillpoint = kZero;
    Handle<Transform> skilleffmove;
    /// The pointer effect's colour switcher, whose class belongs to the effect components.
    Handle<Component> skilleff;
    std::array<bool, kSlotCount> skillType{true, true, false, false};
    bool isTouchDown = false;
    UnitHandle mOwner;
    bool isActive = true;
    std::string CancelObjName;
    bool NeedCheck = false;

private:
    void OnCreation() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestruction() override;

    void Press(const Ray& uiRay);
    void Hold(const Ray& uiRay, Vec2 pointer);
    void Release(const Ray& uiRay);
    void AimAtGround(Vec2 pointer);
    Handle<Skill> SelectedSkill() const;
    Handle<SceneObject> HitOnUi(const Ray& uiRay) const;
    void ShowPointer(bool shown);
    void TintPointer(ColorKind kind);
    void OnLevelStart(const MobaMessage& message);
};

}  // namespace vuror
