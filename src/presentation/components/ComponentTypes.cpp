/*
 * Describes the effect components to the type registry: each class with its base, and its fields,
 * properties and methods under string names. The one function with outside linkage runs three
 * local groups in turn, and they share nothing but the registry passed in. The names are literals
 * apart from the member pointers, so renaming a C++ member leaves its registered name as it was.
 * The platform headers supply full definitions of types that a component header may only declare,
 * as EffectDelayActive.h does with Animator and ParticleSystem.
 */
#include "platform/animation/Animator.h"
#include "platform/base/TypeRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/Widget.h"
#include "presentation/PresentationTypes.h"
#include "presentation/components/EffectDelayActive.h"
#include "presentation/components/EffectQualityAdapter.h"
#include "presentation/components/EffectScaler.h"
#include "presentation/components/GhostShadow.h"
#include "presentation/components/ParticleAdapter.h"
#include "presentation/components/RenderQueueModifier.h"
#include "presentation/components/SmallEffects.h"
#include "presentation/components/TextureScrollers.h"
#include "presentation/components/UVAnimCtrl.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// Registers the components that decide whether, when and in what order effects show. A component
// added to this group needs its header included above, since a pointer to a member can be formed
// only from a complete class.
void RegisterDecidingComponents(TypeRegistry& types) {
    // `IsHighQuality` is an optional bool and so has three states: unset and true both let the
    // effect run, and only false shuts it off. `ReactiveCall` and `isAfterAwake` are written while
    // running; SetReactiveAction sets both on the adapter of the node it is given.
    types.Class<EffectQualityAdapter, Behaviour>("EffectQualityAdapter")
        .Field("IsHighQuality", &EffectQualityAdapter::IsHighQuality)
        .Property("ReactiveCall", &EffectQualityAdapter::ReactiveCall)
        .Property("isAfterAwake", &EffectQualityAdapter::isAfterAwake)
        .StaticMethod("SetReactiveAction", &EffectQualityAdapter::SetReactiveAction)
        .StaticMethod("IsEffectShutOff", &EffectQualityAdapter::IsEffectShutOff)
        .Method("IsEffectShutOff_Internal", &EffectQualityAdapter::IsEffectShutOff_Internal)
        .Method("SetActiveForEffect", &EffectQualityAdapter::SetActiveForEffect)
        .Method("GetFlag", &EffectQualityAdapter::GetFlag);
    // Lists that are filled before creation are kept, because OnCreation searches the tree only
    // for a list that is empty. With one system listed out of three, Play starts just that one
    // until CollectObjects replaces both lists.
    types.Class<EffectPlayTool, Behaviour>("EffectPlayTool")
        .Field("particle", &EffectPlayTool::particle)
        .Field("animator", &EffectPlayTool::animator)
        .Method("CollectObjects", &EffectPlayTool::CollectObjects)
        .Method("Play", &EffectPlayTool::Play)
        .Method("Stop", &EffectPlayTool::Stop)
        .StaticMethod("ShowEffect", &EffectPlayTool::ShowEffect);
    // A property can name a data member, as `playTool` does, or a getter, as `activeInHierarchy`
    // does. The getter asks the object on each read and has no setter beside it. The running wait,
    // `activeTask`, and its manager are not registered.
    types.Class<EffectDelayActive, Behaviour>("EffectDelayActive")
        .Property("playTool", &EffectDelayActive::playTool)
        .Property("activeInHierarchy", &EffectDelayActive::activeInHierarchy)
        .Method("SetActive", &EffectDelayActive::SetActive);
    // `AdaptDown` goes in through a lambda that calls it without arguments. A plain function
    // pointer would not carry default arguments, so keep the wrapper if its parameters change.
    types.Class<ParticleAdapter, Behaviour>("ParticleAdapter")
        .Field("important", &ParticleAdapter::important)
        .Field("countStep", &ParticleAdapter::countStep)
        .Field("rateStep", &ParticleAdapter::rateStep)
        .Field("ps", &ParticleAdapter::ps)
        .Field("rd", &ParticleAdapter::rd)
        .Field("countVault", &ParticleAdapter::countVault)
        .Field("rateVault", &ParticleAdapter::rateVault)
        .Field("adaptRange", &ParticleAdapter::adaptRange)
        .StaticMethod("AdaptDown", [] { return ParticleAdapter::AdaptDown(); })
        .Method("ToDown", &ParticleAdapter::ToDown)
        .Method("ShowRenders", &ParticleAdapter::ShowRenders);
    types.Class<RenderQueue, Behaviour>("RenderQueue")
        .Field("renderQueue", &RenderQueue::renderQueue)
        .Field("mat", &RenderQueue::mat)
        .Field("meshRender", &RenderQueue::meshRender);
    using RenderType = RenderQueueModifier::RenderType;
    // A nested enum is registered under its outer class's name with a dot, where C++ writes two
    // colons. Its values are listed by hand, so a new enumerator needs an entry here too.
    types.Enum<RenderType>("RenderQueueModifier.RenderType",
                           {{"FRONT", RenderType::FRONT}, {"BACK", RenderType::BACK}});
    types.Class<RenderQueueModifier, Behaviour>("RenderQueueModifier")
        .Field("mtarget", &RenderQueueModifier::mtarget)
        .Field("mtype", &RenderQueueModifier::mtype)
        .Method("SetTargetRenderType", &RenderQueueModifier::SetTargetRenderType);
    // Of the classes in these three groups, only this one and EffectScaler are marked visible to
    // scripts.
    types.Class<ControlParticle, Behaviour>("ControlParticle")
        .Field("renders", &ControlParticle::renders)
        .Method("SetWidget", &ControlParticle::SetWidget)
        .Method("CollectObjects", &ControlParticle::CollectObjects)
        .Method("SetRenderQueue", &ControlParticle::SetRenderQueue)
        .VisibleToScripts();
}

void RegisterTextureAnimation(TypeRegistry& types) {
    // `_isEnable` reaches the stored member directly, while `isEnable` goes through its getter and
    // SetIsEnable. Only a write through the property therefore runs the setter.
    types.Class<UVAnimCtrl, Behaviour>("UVAnimCtrl")
        .Field("loop", &UVAnimCtrl::loop)
        .Field("scrollSpeed", &UVAnimCtrl::scrollSpeed)
        .Field("countX", &UVAnimCtrl::countX)
        .Field("countY", &UVAnimCtrl::countY)
        .Field("offsetX", &UVAnimCtrl::offsetX)
        .Field("offsetY", &UVAnimCtrl::offsetY)
        .Field("isOffset", &UVAnimCtrl::isOffset)
        .Field("ox", &UVAnimCtrl::ox)
        .Field("oy", &UVAnimCtrl::oy)
        .Field("_isEnable", &UVAnimCtrl::_isEnable)
        .Property("isEnable", &UVAnimCtrl::isEnable, &UVAnimCtrl::SetIsEnable)
        .Method("UpdateFrame", &UVAnimCtrl::UpdateFrame);
    types.Class<UVdhC, Behaviour>("UVdhC")
        .Field("scrollSpeed", &UVdhC::scrollSpeed)
        .Field("countX", &UVdhC::countX)
        .Field("countY", &UVdhC::countY);
    types.Class<UVdh, Behaviour>("UVdh")
        .Field("scrollSpeed", &UVdh::scrollSpeed)
        .Field("countX", &UVdh::countX)
        .Field("countY", &UVdh::countY)
        .Field("_isHasDetailTex", &UVdh::_isHasDetailTex);
    types.Class<UVFlow, Behaviour>("UVFlow")
        .Field("xSpeed", &UVFlow::xSpeed)
        .Field("ySpeed", &UVFlow::ySpeed)
        .Field("xCur", &UVFlow::xCur)
        .Field("yCur", &UVFlow::yCur)
        .Field("xScale", &UVFlow::xScale)
        .Field("yScale", &UVFlow::yScale)
        .Field("mat", &UVFlow::mat);
    types.Class<UVSetOffset, Behaviour>("UVSetOffset")
        .Field("offsetX", &UVSetOffset::offsetX)
        .Field("offsetY", &UVSetOffset::offsetY)
        .Field("scaleX", &UVSetOffset::scaleX)
        .Field("scaleY", &UVSetOffset::scaleY);
    types.Class<test_uv, Behaviour>("test_uv").Field("xspeed", &test_uv::xspeed).Field("yspeed", &test_uv::yspeed);
    types.Class<WaveController, Behaviour>("WaveController")
        .Field("rotationY", &WaveController::rotationY)
        .Field("scaleY", &WaveController::scaleY)
        .Field("scaleX", &WaveController::scaleX)
        .Field("positionY", &WaveController::positionY);
    // The colours, duration and rate are the settings; `isPlay`, `mtime` and the renderer are left
    // out. `PlayEffect` is a bool that asks for one image, not a method. Setting it alone is not
    // enough: unless Play(true) has set `isPlay`, the next frame clears the request without making
    // an image.
    types.Class<GhostShadow, Behaviour>("GhostShadow")
        .Field("mstartColor", &GhostShadow::mstartColor)
        .Field("mendColor", &GhostShadow::mendColor)
        .Field("mduration", &GhostShadow::mduration)
        .Field("mautoBakeShadow", &GhostShadow::mautoBakeShadow)
        .Field("mshadowNumPerSecond", &GhostShadow::mshadowNumPerSecond)
        .Field("PlayEffect", &GhostShadow::PlayEffect)
        .Method("Play", &GhostShadow::Play);
}

void RegisterSmallComponents(TypeRegistry& types) {
    // The registered name has a prefix that the C++ namespace does not match. ScaleParticleSystem
    // multiplies the values in place and leaves `last_scale` alone, so its factor adds to the
    // component's own: a start size of 3 scaled by 2 is 6, and a later change of the object's
    // scale from 1 to 0.5 makes it 3.
    types.Class<EffectScaler, Behaviour>("VurorUdidaz.Utils.EffectScaler")
        .Property("last_scale", &EffectScaler::last_scale)
        .Property("current_scale", &EffectScaler::current_scale)
        .StaticMethod("ScaleParticleSystem", &EffectScaler::ScaleParticleSystem)
        .VisibleToScripts();
    types.Class<EffectFollowBehavior, Behaviour>("EffectFollowBehavior")
        .Property("centerObject", &EffectFollowBehavior::centerObject)
        .Property("offset", &EffectFollowBehavior::offset)
        .Property("isActive", &EffectFollowBehavior::isActive)
        .Method("SetFollowObj", &EffectFollowBehavior::SetFollowObj);
    using Axis = EffectRotationHelper::RotationAxis;
    types.Enum<Axis>("EffectRotationHelper.RotationAxis", {{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}});
    types.Class<EffectRotationHelper, Behaviour>("EffectRotationHelper")
        .Field("rotationAxis", &EffectRotationHelper::rotationAxis)
        .Field("boneName", &EffectRotationHelper::boneName)
        .Field("start", &EffectRotationHelper::start);
    types.Class<ReplayEffect, Behaviour>("ReplayEffect").Field("replayTime", &ReplayEffect::replayTime);
    using ColorType = SetParticleColors::ColorType;
    types.Enum<ColorType>("SetParticleColors.ColorType", {{"normal", ColorType::normal}, {"red", ColorType::red}});
    types.Class<SetParticleColors, Behaviour>("SetParticleColors")
        .Field("Renderers", &SetParticleColors::Renderers)
        .Method("SetRenderType", &SetParticleColors::SetRenderType);
    types.Class<ShaderReset, Behaviour>("ShaderReset")
        .Field("thisMaterial", &ShaderReset::thisMaterial)
        .Field("shaders", &ShaderReset::shaders);
    types.Class<SimulateParticle, Behaviour>("SimulateParticle")
        .Field("p", &SimulateParticle::p)
        .Method("SetParticleSystem", &SimulateParticle::SetParticleSystem);
    types.Class<Snap2Feet, Behaviour>("Snap2Feet").Field("host", &Snap2Feet::host);
    types.Class<SpellBehaviour, MobaBehaviour>("SpellBehaviour")
        .Method("getMaxParticleLife", &SpellBehaviour::getMaxParticleLife);
    // Names SpellBehaviour as its base, which is registered just before it, and adds no members of
    // its own to the registry.
    types.Class<DestroySpellTimed, SpellBehaviour>("DestroySpellTimed");
    types.Class<Delay, Behaviour>("Delay").Field("delayTime", &Delay::delayTime).Method("DelayFunc", &Delay::DelayFunc);
    types.Class<Floatate, Behaviour>("Floatate")
        .Field("bobSpeed", &Floatate::bobSpeed)
        .Field("bobHeight", &Floatate::bobHeight)
        .Field("bobOffset", &Floatate::bobOffset)
        .Field("PrimaryRot", &Floatate::PrimaryRot)
        .Field("SecondaryRot", &Floatate::SecondaryRot)
        .Field("TertiaryRot", &Floatate::TertiaryRot);
    types.Class<AddEffect, Behaviour>("AddEffect").Field("mEffect", &AddEffect::mEffect);
}

}  // namespace

// A class registered in none of the three groups is not registered by this call, so a new
// component belongs in one of them.
void RegisterEffectComponentTypes(TypeRegistry& types) {
    RegisterDecidingComponents(types);
    RegisterTextureAnimation(types);
    RegisterSmallComponents(types);
}

}  // namespace vuror
