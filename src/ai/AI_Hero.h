#pragma once
// The AI of a hero, on its unit's template. Team mates follow the player's hero in formation; all heroes change pace
// with auto battle and combat, and look twice as far while others fight.

#include "ai/AI.h"

namespace vuror {

class AI_Hero : public AI {
public:
    bool CheckAttackTargetWarningRangeReached() const override;
    void UpdateHoster() override;
    /// The player's hero chooses none unless auto battle is on.
    std::optional<std::string> GetActiveSkill() override;
    /// For the player's hero: puts its castable skills in the order of their priorities.
    void SortSkills() override;
    const std::vector<std::string>& orderedSkills() const { return orderedSkills_; }

protected:
    void initFSM() override;
    void RegisterMsgHandler() override;
    void UnRegisterMsgHandler() override;

private:
    struct Handler;
    static const Handler kHandlers[];

    /// Of the player's team, but not the player's hero.
    bool IsTeamMate() const;
    void AdoptHost(UnitHandle host);
    /// It overwrites the speed, buffs included.
    void ApplySpeed();
    void ApplySpeedOnOwnTeam();
    /// The warning range and the radar's reach.
    void SetSight(float range);

    void OnAuto(const MobaMessage& message);
    void OnAutoClose(const MobaMessage& message);
    void OnCombatStart(const MobaMessage& message);
    void OnCombatEnd(const MobaMessage& message);
    void OnCombating(const MobaMessage& message);
    void OnMoveStart(const MobaMessage& message);
    void OnMoveEnd(const MobaMessage& message);
    void OnHostChanged(const MobaMessage& message);

    float autoCombatSpeedRatio = 1;
    float inCombatSpeedRatio = 1;
    float moveSpeedFromConfig = 0;
    float warningRangeFromConfig = 0;
    std::vector<std::string> orderedSkills_;
};

}  // namespace vuror
