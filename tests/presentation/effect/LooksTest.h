#pragma once
// The battle fixture with two units that wear the sample's real figures: the hero "paladin" and the monster "ogre".

#include "battle/BattlePresenter.h"
#include "battle/support/BattleTest.h"
#include "platform/render/Renderer.h"
#include "unit/Entity.h"

namespace vuror {

class LooksTest : public BattleTest, protected BattlePresenter {
protected:
    LooksTest();
    ~LooksTest() override { Install(nullptr); }

    /// Gives units of that model name the figure's model.
    void AddFigure(const std::string& figure);
    static void Kill(UnitHandle unit);

    Handle<Transform> BattleCamera() override { return battleCamera; }
    void SetTouchUpListening(Delegate<void(Vec3)> handler, bool listening) override;

    Handle<Transform> battleCamera;
    Event<Vec3> cameraTouchUp;
};

}  // namespace vuror
