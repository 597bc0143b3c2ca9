/*
 * Turns a press, drag and release of the pointer into one request to the scripts. The press picks
 * the hero and notes its slot, each drag frame moves the hero and searches again under the
 * pointer, and the release chooses the script call from the two slots and the number of heroes
 * last found. All searches refill one shared list, which the release reads through a pointer, so a
 * search made in between changes the count it sees.
 */
#include "camera/scenes/NightExplorationRay.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

constexpr std::string_view kModule = "NightExplorTool";
constexpr float kReach = 999;
constexpr int kNone = -1;

// The scripts must answer with a number; anything else counts as no slot.
int SlotUnder(Vec2 pointer) {
    const Value answer = FirstResult(Util::CallMethod(kModule, "GetTargetPosIndex", {Vec3(pointer, 0)}));
    return answer.isNumber() ? Util::LuaInt(answer) : kNone;
}

void Call(std::string_view function, ScriptArguments args = {}) {
    Util::CallMethod(kModule, function, args);
}

}  // namespace

void NightExplorationRay::OnCreation() {
    camera = object().GetComponent<Camera>();
}

// Overwrites the result of the previous search, so a caller that needs the old heroes must copy
// them first. Without a camera the list comes back empty.
const NightExplorationRay::ObjectList& NightExplorationRay::GetTargetObject(Vec2 pointer) {
    TargetGameObjList.clear();
    if (!camera) return TargetGameObjList;
    for (const RayHit& hit : Physics::CastRayAll(camera->ScreenRay(pointer), kReach)) {
        SceneObject& found = hit.collider->object();
        if (found.tag() == "Hero" && found.name() != "Memory" && found.name() != "ColObj") {
            TargetGameObjList.emplace_back(&found);
        }
    }
    return TargetGameObjList;
}

// The release is judged before the drag step and ends dragging, so in that frame the hero no
// longer moves and the count still comes from an earlier search.
void NightExplorationRay::OnFrame() {
    const Vec2 pointer = Input::pointerPosition();
    if (Input::pointerPressed() && !Press(pointer)) return;
    if (Input::pointerReleased() && !Release(pointer)) return;
    if (isMouseDrag) Drag(pointer);
}

bool NightExplorationRay::Press(Vec2 pointer) {
    const ObjectList& found = GetTargetObject(pointer);
    if (found.empty()) return false;
    downIndex = SlotUnder(pointer);
    if (downIndex == kNone) return false;
    target = found.front();
    if (target && camera) {
        isMouseDrag = true;
        screenPosition = camera->WorldToScreen(target->transform().position());
        // Keeps the gap between the hero and the grabbed point, so the hero doesn't jump to the
        // pointer. With the hero at x 200 and the pointer at 199.5 the offset is 0.5; moving the
        // pointer to 202 puts the hero at 202.5.
        offset = target->transform().position() - camera->ScreenToWorld({pointer, screenPosition.z});
    }
    return true;
}

bool NightExplorationRay::Release(Vec2 pointer) {
    isMouseDrag = false;
    // Without a drag frame so far there is no list to count.
    if (!targetList) return false;
    upIndex = SlotUnder(pointer);
    const size_t heroes = targetList->size();
    const bool down = downIndex != kNone;
    const bool up = upIndex != kNone;
    if (heroes == 1) {
        if (downIndex == upIndex) {
            // Dropped back on its own slot: both indices stay.
            Call("TargetMoveTo", {upIndex, downIndex});
            return false;
        }
        if (down && up) {
            Call("TargetMoveToKey", {downIndex, upIndex});
        } else if (down) {
            // The drop point belongs to no slot, so -1 goes out as the destination along with the
            // slot the hero came from.
            Call("TargetMoveTo", {kNone, downIndex});
        }
    } else if (heroes > 1) {
        if (down && up) {
            Call("TargetMoveToKey", {downIndex, upIndex});
        } else if (down) {
            Call("TargetMoveTo", {kNone, downIndex});
        }
    } else if (down && up) {
        Call("TargetMoveTo", {upIndex, downIndex});
    } else {
        Call("ResetPos");
    }
    downIndex = upIndex = kNone;
    return true;
}

void NightExplorationRay::Drag(Vec2 pointer) {
    if (target && camera) {
        target->transform().SetPosition(camera->ScreenToWorld({pointer, screenPosition.z}) + offset);
    }
    targetList = &GetTargetObject(pointer);
}

}  // namespace vuror
