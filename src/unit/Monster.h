#pragma once
// The class of monsters and bosses.

#include "unit/CommonEntity.h"

namespace vuror {

class Monster : public MovingEntity {
public:
    void OnCreate() override;

    /// Without an id it keeps the one it has.
    void SetOrigin(bool fromNeutralMonster, std::optional<std::string> creepId = {});
    /// Whether it was revived from a neutral camp.
    bool FromNeutralMonster() const { return fromNeutralMonster_; }
    const std::string& creepId() const { return creepId_; }
    // A monster listens to nothing of its own.
    void RegisterMsgHandler() {}
    void UnRegisterMsgHandler() {}

private:
    bool fromNeutralMonster_ = false;
    std::string creepId_;
};

}  // namespace vuror
