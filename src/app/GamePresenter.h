#pragma once
// What the battle asks of the cameras, answered by the scene's battle camera, the grey screen and the fog. The client
// installs it at start-up and takes it away at the end.

#include "battle/BattlePresenter.h"

namespace vuror {

class GamePresenter final : public BattlePresenter {
public:
    void FollowHero(UnitHandle hero, bool immediately) override;
    void InitCamera(const std::string& sceneId) override;
    Handle<Transform> BattleCamera() override;
    void SetTouchUpListening(Delegate<void(Vec3)> handler, bool listening) override;
    void FinishGray() override;
    void InitNightExploration() override;
    float HeadUpScreenScale() override;
    std::optional<bool> IsMaskedByFog(int x, int y) override;
};

}  // namespace vuror
