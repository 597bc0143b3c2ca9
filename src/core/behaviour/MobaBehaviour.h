// The base of units, hit-testing behaviours and skill objects. It adds the names that units broadcast; a behaviour
// hears one by registering a method of that name.
#pragma once

#include <string_view>

#include "core/behaviour/MsgBehaviour.h"

namespace vuror {

class MobaBehaviour : public MsgBehaviour {
public:
    static constexpr std::string_view MSG_BORN = "onBorn";
    static constexpr std::string_view MSG_KILL = "onKill";
    static constexpr std::string_view MSG_DIE = "onDie";
    static constexpr std::string_view MSG_REBORN = "onReborn";
    static constexpr std::string_view MSG_UPDATE_MOVE_TARGET = "onUpdateMoveTarget";
    static constexpr std::string_view MSG_ENTER_GRASS = "onEnterGrass";
    static constexpr std::string_view MSG_LEAVE_GRASS = "onLeaveGrass";
    static constexpr std::string_view MSG_BECOME_INVISIBLE = "onBecomeInvisible";
    static constexpr std::string_view MSG_BECOME_VISIBLE = "onBecomeVisible";
};

}  // namespace vuror
