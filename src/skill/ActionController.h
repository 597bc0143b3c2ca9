#pragma once
// The unit component that answers the taunt and defend commands by casting the unit's common skills; it hears its
// unit's skill announcements too. The bus skips the handlers of one that is dropped without an exit.

#include <string>

#include "unit/UnitComponent.h"

namespace vuror {

class MobaMessage;

class ActionController : public UnitComponent {
public:
    void OnInit() override { SetListening(true); }
    void OnExit() override { SetListening(false); }

private:
    void SetListening(bool listening);
    void OnGetMsg_Entity_Control_Taunt(const MobaMessage& message);
    void OnGetMsg_Entity_Control_Defense(const MobaMessage& message);
    void OnGetMsg_Entity_Skill_PreStart(const MobaMessage& message);
    /// Whether the message is about this unit, which is in the battle.
    bool IsForMe(const MobaMessage& message) const;
    /// Whether the command is for this unit, which is in the battle and has that skill off cooldown.
    bool CanObey(const MobaMessage& message, const std::string& skillId) const;

    bool isListening_ = false;
};

}  // namespace vuror
