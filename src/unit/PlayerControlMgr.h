#pragma once
// Which own hero the player controls, and which unit the player has selected. The world registry clears both when a
// battle is torn down.

#include "core/Singleton.h"
#include "core/UnitHandle.h"

namespace vuror {

class PlayerControlMgr : public Singleton<PlayerControlMgr> {
public:
    UnitHandle GetPlayer() const { return mPlayer; }
    /// Only stores it.
    void ResetPlayer(UnitHandle unit) { mPlayer = unit; }
    /// Also true when there is no player.
    bool isPlayerDeath() const;
    /// Hands control to a live unit. One that was not spawned as the player fights on by itself, with input locked.
    void ChangePlayer(UnitHandle unit, bool moveCameraImmediately = false);
    void ChangePlayer(int unitId);
    /// To the next own hero that is alive.
    void ChangeNextPlayer();
    void SavePlayer(UnitHandle unit);

    UnitHandle selectedTarget() const { return SelectedTarget; }
    /// Always tells the scripts; only a live target changes the selection.
    void SetSelectedTarget(UnitHandle target, bool isManual = false);
    void CleanSelectTag() { SelectedTarget = nullptr; }

private:
    UnitHandle mPlayer;
    UnitHandle SelectedTarget;
};

}  // namespace vuror
