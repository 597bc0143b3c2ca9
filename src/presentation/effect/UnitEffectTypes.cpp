/*
 * Registers the effect components and the perform action under text names, with the fields and
 * methods that can be reached by them. The names are separate strings, so renaming a C++ member
 * does not change them, and a changed string breaks whatever looks up the old one.
 */
#include "presentation/effect/UnitEffectTypes.h"

#include "platform/animation/Animator.h"
#include "platform/base/TypeRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "presentation/effect/CharacterEffect.h"
#include "presentation/effect/EffectPlayer.h"
#include "presentation/effect/EffectSpeedWrapper.h"
#include "presentation/effect/PlayEffectAction.h"

namespace vuror {
namespace {

void RegisterSpeedComponents(TypeRegistry& types) {
    using Kind = EffectSpeedType;
    // The enum comes before the item class, whose `speedType` field uses it.
    types.Enum<Kind>("ZelvoTools.EffectSpeedType", {{"Particle_playbackSpeed", Kind::Particle_playbackSpeed},
                                                    {"Particle_emissionRate", Kind::Particle_emissionRate},
                                                    {"Animator_speed", Kind::Animator_speed}});
    types.Class<EffectSpeedItem, Behaviour>("ZelvoTools.EffectSpeedItem")
        .Field("speedType", &EffectSpeedItem::speedType)
        .Field("item", &EffectSpeedItem::item)
        .Field("animator", &EffectSpeedItem::animator)
        .Method("SetSpeed", &EffectSpeedItem::SetSpeed);
    types.Class<EffectSpeedWrapper, Behaviour>("ZelvoTools.EffectSpeedWrapper")
        .Field("items", &EffectSpeedWrapper::items)
        .Method("SetSpeed", &EffectSpeedWrapper::SetSpeed);
}

}  // namespace

void RegisterUnitEffectTypes(TypeRegistry& types) {
    // Only the outline's values are registered; `isActive` is not among them.
    types.Class<CharacterEffect, Behaviour>("CharacterEffect")
        .Field("moutlineWidth", &CharacterEffect::moutlineWidth)
        .Field("moutlineColor", &CharacterEffect::moutlineColor);
    // The pointers are to virtual methods, so a call through them lands in the derived player.
    // That is why `EffectPlayer` below does not list `Play` and `Stop` again.
    types.Class<BasePlayer, Behaviour>("BasePlayer")
        .Method("Play", &BasePlayer::Play)
        .Method("Stop", &BasePlayer::Stop);
    // Both lists are optional values: one that is already set at creation is kept, and one left
    // unset is gathered from the children.
    types.Class<EffectPlayer, BasePlayer>("EffectPlayer")
        .Field("skillNodeId", &EffectPlayer::skillNodeId)
        .Field("performid", &EffectPlayer::performid)
        .Field("exitTime", &EffectPlayer::exitTime)
        .Field("mparticleSystems", &EffectPlayer::mparticleSystems)
        .Field("mlineRender", &EffectPlayer::mlineRender);
    // `Stop` and `Fade` let the effect linger for its close time, while `Destroy` ends it at once.
    types.Class<PlayEffectAction>("PlayEffectAction")
        .Method("GetEffectTrans", &PlayEffectAction::GetEffectTrans)
        .Method("Fade", &PlayEffectAction::Fade)
        .Method("Stop", &PlayEffectAction::Stop)
        .Method("Destroy", &PlayEffectAction::Destroy);
    RegisterSpeedComponents(types);
}

}  // namespace vuror
