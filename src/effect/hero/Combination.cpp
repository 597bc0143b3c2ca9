/*
 * Builds a row of pieces on each spawn and cuts it short where one touches a barrier. Each piece
 * holds its wall and its place, and on contact it has the wall remove everything from that place
 * on.
 */
#include "effect/hero/Combination.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"
#include "unit/TagManager.h"

namespace vuror {

void CombinationUnit::Init(Handle<Combination> wall, int place) {
    owner = wall;
    index_ = place;
}

void CombinationUnit::OnTriggerEntered(Collider& other) {
    if (other.object().tag() != TagManager::TAG_DangBan) return;
    if (owner) owner->Stop(index_);
    // This also removes a piece that has no wall to do it.
    Destroy(object());
}

void Combination::OnSpawned() {
    isStop = false;
    for (const Handle<CombinationUnit> piece : CombinationUnitList) {
        if (piece) Destroy(piece->object());
    }
    CombinationUnitList.clear();
    // The flag is read on each round, so a Stop that arrives during the loop ends it.
    for (int i = 0; i < count && !isStop && pieceTemplate; ++i) {
        const Handle<SceneObject> piece = Instantiate(pieceTemplate, kZero, transform().rotation());
        piece->SetName(piece->name() + std::to_string(i));
        piece->SetLayer(Layers::Find("SkillObstacle"));
        piece->transform().SetParent(transform());
        // With a width of 2, pieces 0, 1 and 2 stand at 0, 2 and 4.
        piece->transform().SetLocalPosition({0, 0, static_cast<float>(i) * width});
        CombinationUnitList.push_back(piece->AddComponent<CombinationUnit>());
        CombinationUnitList.back()->Init(this, i);
    }
}

void Combination::Stop(int index) {
    isStop = true;
    // Stop(2) leaves pieces 0 and 1 standing.
    for (const Handle<CombinationUnit> piece : CombinationUnitList) {
        if (piece && piece->index() >= index) Destroy(piece->object());
    }
}

}  // namespace vuror
