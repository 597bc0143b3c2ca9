/*
 * Turns a press on a skill button into a cast, an aim on the ground, a message or a cancel.
 * `Press` picks the button and locks the hero's control, `Hold` tells time on the button from time
 * off it, and `Release` restores the lock and decides whether to cast. They share `selectedItem`,
 * `skillpoint`, `NeedCheck` and `isTouchDown`. `Reset` has to run with a player present first, as
 * the frame step waits for the pointer effect spawned there.
 */
#include "ui/hud/SkillControl.h"

#include "battle/BattleManager.h"
#include "battle/MapManager.h"
#include "camera/CameraRoot.h"
#include "core/message/MessageFacades.h"
#include "core/settings/GlobalSettings.h"
#include "data/DataTools.h"
#include "platform/base/Time.h"
#include "platform/base/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/InputCamera.h"
#include "skill/Skill.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kRayLength = 9999;
constexpr std::string_view kSecondLock = "BG_Lock2";
constexpr std::string_view kPointerResource = "skillpointer";
constexpr std::string_view kColorSwitcher = "SetParticleColors";

bool Passes(const Handle<Skill>& skill) {
    return skill && skill->CheckCondition();
}

void ShowSprite(const Handle<Sprite>& sprite, bool shown) {
    if (sprite) sprite->object().SetActive(shown);
}

}  // namespace

// ---- UISkillUpdateItem

void UISkillUpdateItem::SetSkillName(std::string name, int index) {
    skillName = std::move(name);
    itemIndex = index;
}

// Also hides the second lock, so `SetJJCLock` has to come after this call for its lock to stay
// visible.
void UISkillUpdateItem::SetLock(bool isLocked) {
    locked = isLocked;
    lockedProcessed = false;
    ShowSprite(SpriteLock, locked);
    if (const Handle<Button> button = object().GetComponent<Button>()) button->SetEnabled(!locked);
    ShowSprite(secondLock(), false);
}

void UISkillUpdateItem::SetJJCLock(bool isLocked) {
    ShowSprite(secondLock(), isLocked);
}

Handle<Sprite> UISkillUpdateItem::secondLock() {
    // Looked up on first need and, if the child is absent, again on the next call.
    if (!SpriteLock2) {
        if (const Handle<SceneObject> child = object().Find(kSecondLock)) SpriteLock2 = child->GetComponent<Sprite>();
    }
    return SpriteLock2;
}

// ---- SkillControl

void SkillControl::OnCreation() {
    battleCamera = CameraRoot::GetCamera(CameraType::BATTLE);
    uiCamera = CameraRoot::GetCamera(CameraType::UI);
    BattleMessageManager::AddListener(BattleMessageType::Battle_Finish_Level_Start,
                                      {this, &SkillControl::OnLevelStart});
}

void SkillControl::OnDestruction() {
    BattleMessageManager::RemoveListener(BattleMessageType::Battle_Finish_Level_Start,
                                         {this, &SkillControl::OnLevelStart});
}

void SkillControl::OnFirstFrame() {
    mOwner = MapManager::Instance().GetPlayer();
}

void SkillControl::Reset() {
    groundLayer = Layers::Mask("Ground");
    uiLayer = Layers::Mask("UI");
    mOwner = MapManager::Instance().GetPlayer();
    if (!mOwner) return;
    const std::vector<std::string> slots =
        HeroDataTool::UpdataMainSkill(mOwner->npc_id, static_cast<int>(TeamType::LM));
    if (slots.empty()) return;
    for (size_t slot = 0; slot < slots.size() && slot < skillType.size(); ++slot) {
        skillType[slot] = HeroDataTool::GetEffect_pos_type(slots[slot]) == SkillTrigger::Drag;
    }
    // Spawned once and reused by later resets; it starts hidden and appears with the first ground
    // aim.
    if (!skilleffmove) {
        skilleffmove = MapManager::SpawnEffect(kPointerResource);
        ShowPointer(false);
    }
    selectedItem = nullptr;
    isTouchDown = false;
}

bool SkillControl::IsMouseOverUI() const {
    return static_cast<bool>(InputCamera::ObjectAt(Input::pointerPosition()));
}

void SkillControl::OnFrame() {
    if (!isActive || !mOwner || !skilleffmove || !uiCamera) return;
    const Vec2 pointer = Input::pointerPosition();
    const Ray uiRay = uiCamera->ScreenRay(pointer);
    // The press comes first so that a button accepted in this frame is already held in it, and the
    // release last so that a press and release within one frame still reach the cast.
    if (Input::pointerPressed() && !isTouchDown) Press(uiRay);
    if (Input::pointerHeld() && selectedItem) Hold(uiRay, pointer);
    if (Input::pointerReleased()) Release(uiRay);
}

void SkillControl::Press(const Ray& uiRay) {
    // A zero point means no ground was aimed at; `Release` tests for it.
    skillpoint = kZero;
    selectedItem = nullptr;
    pressedTime = 0;
    showJieshao = false;

    const Handle<SceneObject> hit = HitOnUi(uiRay);
    const Handle<UISkillUpdateItem> item = hit ? hit->GetComponent<UISkillUpdateItem>() : nullptr;
    if (!item || !Passes(mOwner->getSkillById(item->skillName))) return;
    // Saved before the control is locked, so that `Release` can give back the earlier state rather
    // than simply unlock.
    lockedBackup = mOwner->IsLockCharaControl();
    mOwner->SetLockCharaControl(true);
    selectedItem = item;
    isTouchDown = true;
    // A press that ended away from its button must not turn this one into a cancel.
    NeedCheck = false;
    CancelObjName = hit->name();
}

void SkillControl::Hold(const Ray& uiRay, Vec2 pointer) {
    const Handle<SceneObject> hit = HitOnUi(uiRay);
    if (hit && hit->name() == selectedItem->object().name()) {
        // Time counts only in frames spent on the button and starts again at zero after leaving
        // it. The message goes out once per press, with the slot counted from 1: index 0 sends 1.
        if (pressedTime > pressedTimeLength && !showJieshao) {
            EntityMessageManager::SendMsg(EntityMessageType::Entity_Skill_JieShao, mOwner->unique_id,
                                          selectedItem->itemIndex + 1);
            showJieshao = true;
        } else {
            pressedTime += Time::delta();
        }
        if (skilleffmove->object().activeSelf()) TintPointer(ColorKind::red);
        return;
    }

    // Having left the button once, the pointer can come back and release there to cancel.
    NeedCheck = true;
    pressedTime = 0;
    const int slot = selectedItem->itemIndex;
    const bool isGroundSkill = slot >= 0 && slot < kSlotCount && skillType[slot];
    if (isGroundSkill && Passes(SelectedSkill())) {
        AimAtGround(pointer);
    } else {
        // Leaving the button with any other skill drops the selection, so the release casts
        // nothing; `isTouchDown` stays set, so that release still restores the lock.
        selectedItem = nullptr;
        ShowPointer(false);
    }
    if (skilleffmove->object().activeSelf()) TintPointer(ColorKind::normal);
}

void SkillControl::AimAtGround(Vec2 pointer) {
    if (!battleCamera) return;
    const std::optional<RayHit> hit = Physics::CastRay(battleCamera->ScreenRay(pointer), kRayLength, groundLayer);
    // A ray that misses the ground keeps the last point, which a release would then use.
    if (!hit) return;
    skillpoint = hit->point;
    ShowPointer(true);
    skilleffmove->SetPosition(skillpoint + Vec3(0, GlobalSettings::sceneGroundHeight(), 0));
    skilleffmove->SetRotation(kNoRotation);
}

void SkillControl::Release(const Ray& uiRay) {
    // Only the release that ends an accepted press gives the hero back its own lock.
    if (isTouchDown) mOwner->SetLockCharaControl(lockedBackup);
    isTouchDown = false;
    pressedTime = 0;

    if (NeedCheck) {
        const Handle<SceneObject> hit = HitOnUi(uiRay);
        if (hit && hit->name() == CancelObjName) {
            CancelObjName.clear();
            NeedCheck = false;
            ShowPointer(false);
            return;
        }
    }
    if (!selectedItem || !SelectedSkill()) return;
    ShowPointer(false);
    // A press held long enough to send the message never casts, and the condition is tested again
    // because it may have changed since the press.
    if (showJieshao || !SelectedSkill()->CheckCondition() || BattleManager::Instance().battleInfo.isOnlyAuto) return;

    // A slot that no button row can hold casts nothing, even where the hero has a skill at that index.
    const int slot = selectedItem->itemIndex;
    if (slot < 0 || slot >= kSlotCount || slot >= static_cast<int>(mOwner->skills.size())) return;
    std::optional<Vec3> point;
    // The squared length is compared. An unaimed press has 0 and passes no point; a ground hit at
    // (3, 0, 4) has 25 and is passed with the ground height added to y.
    if (glm::dot(skillpoint, skillpoint) >= 1e-10f)
        point = skillpoint + Vec3(0, GlobalSettings::sceneGroundHeight(), 0);
    mOwner->Conjure(mOwner->skills[slot], nullptr, point);
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_SkillClick, slot);
    selectedItem = nullptr;
}

Handle<Skill> SkillControl::SelectedSkill() const {
    return selectedItem && mOwner ? mOwner->getSkillById(selectedItem->skillName) : nullptr;
}

Handle<SceneObject> SkillControl::HitOnUi(const Ray& uiRay) const {
    const std::optional<RayHit> hit = Physics::CastRay(uiRay, kRayLength, uiLayer);
    return hit && hit->collider ? Handle<SceneObject>(&hit->collider->object()) : nullptr;
}

void SkillControl::ShowPointer(bool shown) {
    if (skilleffmove) skilleffmove->object().SetActive(shown);
}

void SkillControl::TintPointer(ColorKind kind) {
    // Found by type name on first use and then kept; while the type or component is missing,
    // tinting does nothing and the next call searches again.
    if (!skilleff) {
        const TypeInfo* switcher = TypeRegistry::Instance().Find(kColorSwitcher);
        if (switcher) skilleff = skilleffmove->object().GetComponentInChildren(*switcher);
    }
    if (skilleff) skilleff->object().CallByName("SetRenderType", static_cast<int>(kind));
}

void SkillControl::OnLevelStart(const MobaMessage& /*message*/) {
    ShowPointer(false);
}

}  // namespace vuror
