/*
 * Dresses battle units in the sample figures and plays the presenter's part for the tests built on
 * this fixture. The constructor installs the fixture as presenter, which the destructor undoes,
 * then adds the art folder and the figure templates that the unit rows refer to by model name.
 */
#include "LooksTest.h"

#include "platform/base/Text.h"

namespace vuror {
namespace {

// $figure and $unit are filled in by AddFigure. The position in "bones" matters: the five nulls
// keep the head at index 5.
constexpr std::string_view kFigureTemplate = R"({
  "components": [
    {"class": "CharacterController", "height": 2, "center": [0, 1, 0]}, {"class": "RigidBody"},
    {"class": "AnimatorDriver"}, {"class": "CharacterEffect"},
    {"class": "$unit", "mSelectCollider": {"object": "Select"}, "mRender": {"object": "Model/Body"},
     "mMaterials": [{"asset": "art/figures/$figure.glb#palette"}],
     "bones": [null, null, null, null, null, {"object": "Model/Bip001/Spine/Chest/Neck/Head"}]}],
  "children": [
    {"name": "Model", "template": {"asset": "art/figures/$figure.glb"},
     "components": [{"class": "Animator", "controller": {"asset": "art/figures/figure.controller"}}]},
    {"name": "Select", "layer": "UnitSelectObj", "components": [{"class": "CapsuleCollider"}]}]
})";

}  // namespace

LooksTest::LooksTest() {
    Install(this);
    content().AddFolder(SAMPLE_ART_DIR);
    AddFigure("knight");
    AddFigure("ogre");
    AddHero("paladin", "model_name = 'knight'");
    AddMonster("ogre", "model_name = 'ogre'");
}

void LooksTest::AddFigure(const std::string& figure) {
    const std::string json = ReplaceAll(kFigureTemplate, "$figure", figure);
    AddTemplate(figure + "_actor", ReplaceAll(json, "$unit", "Hero"));
    AddTemplate(figure + "_monster", ReplaceAll(json, "$unit", "Monster"));
}

void LooksTest::Kill(UnitHandle unit) {
    unit->SetLive(false);
    unit->PreDeath(nullptr);
    unit->RealDeath(nullptr);
}

// Handlers gather in cameraTouchUp, so a test can raise the event itself without a real touch.
void LooksTest::SetTouchUpListening(Delegate<void(Vec3)> handler, bool listening) {
    if (listening) {
        cameraTouchUp.Add(handler);
    } else {
        cameraTouchUp.Remove(handler);
    }
}

}  // namespace vuror
