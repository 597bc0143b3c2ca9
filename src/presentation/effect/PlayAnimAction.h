#pragma once
// Plays one of a perform row's animation variants on the acting unit, and ends it after the row's action time.

#include "skill/action/BaseAction.h"

namespace vuror {

class PlayAnimAction : public BaseAction {
public:
    std::string performId;
    /// Looked up when it plays.
    std::shared_ptr<const PerformData> data;

protected:
    void OnPlay() override;

private:
    Routine Animate();
    void SetPlaying(bool playing, int index) const;
};

}  // namespace vuror
