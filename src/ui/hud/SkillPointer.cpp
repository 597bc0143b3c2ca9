/*
 * Sizes, places and recolours the aiming decals, and fades the pooled ring. `CreateSkillPointer`
 * comes first: it stores the ranges, scales the parts and leaves the object inactive. `Show` then
 * activates it and, for the derived pointers, lets the attack range grow to that scale. During
 * aiming `isInRange` answers the range question and, for the sector and the line, also moves and
 * repaints the decal, so calling it has a visible effect. It measures from `theurgist` and returns
 * false while that is not set.
 */
#include "ui/hud/SkillPointer.h"

#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/tween/Tweens.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

constexpr std::string_view kColorProperty = "_Color";
constexpr std::string_view kTintProperty = "_TintColor";
/// Both dimming and brightening leave the sector's material clear; the assets may rely on it.
constexpr Color kSectorMaterialColor{1, 1, 1, 0};

void SetSprite(const Handle<SpriteRenderer>& renderer, const AssetRef<SpriteImage>& sprite) {
    if (renderer) renderer->SetSprite(sprite);
}

// Replaces the whole colour with white at this alpha, so a tint set elsewhere on the renderer is
// lost.
void SetTint(const Handle<SpriteRenderer>& renderer, float alpha) {
    if (renderer) renderer->SetColor(kWhite.WithAlpha(alpha));
}

}  // namespace

// ---- SkillPointer

void SkillPointer::CreateSkillPointer(const std::string& skillId, float reach, float /*range1*/, float /*range2*/) {
    skillMainId = skillId;
    skillDistance = reach;
    endPosition = transform().position();
    isReady = false;
    // The object stays off until `Show`, so the derived versions can scale and move the parts
    // unseen.
    object().SetActive(false);
}

void SkillPointer::Show() {
    object().SetActive(true);
    isShow = true;
    isReady = false;
}

void SkillPointer::Hide() {
    object().SetActive(false);
    // The attack range has an active flag of its own, which `GrowIn` turns on again at the next
    // `Show`.
    if (mAttackRange) mAttackRange->object().SetActive(false);
    isShow = false;
    isReady = false;
}

void SkillPointer::DestroySelf() {
    Destroy(&object());
}

void SkillPointer::OnDestruction() {
    isReady = false;
    isShow = false;
}

// The effective range's scale is left to the caller, since each shape derives it from different
// values. The circle keeps the position because it sets an offset of its own.
void SkillPointer::PlaceParts(float reach, bool keepEffectivePosition) {
    if (mAttackRange) {
        mAttackRange->SetLocalScale({reach, 1, reach});
        mAttackRange->SetLocalPosition(kZero);
        mAttackRange->SetLocalRotation(kNoRotation);
    }
    if (mEffectiveRange) {
        if (!keepEffectivePosition) mEffectiveRange->SetLocalPosition(kZero);
        mEffectiveRange->SetLocalRotation(kNoRotation);
    }
}

void SkillPointer::GrowIn() {
    // The qualified call matters: a plain `Show()` would dispatch to the derived override, which
    // calls `GrowIn` again without end.
    SkillPointer::Show();
    if (!mAttackRange) return;
    mAttackRange->object().SetActive(true);
    if (!mAttackTweenScale) return;
    mAttackTweenScale->from = kZero;
    // The tween ends at the scale the part has now, so `PlaceParts` must have applied the reach
    // before this.
    mAttackTweenScale->to = mAttackRange->localScale();
    mAttackTweenScale->Begin();
}

float SkillPointer::DistanceTo(Vec3 point) const {
    return glm::distance(theurgist->position(), point);
}

// ---- SectorPointer

void SectorPointer::CreateSkillPointer(const std::string& skillId, float reach, float range1, float range2) {
    SkillPointer::CreateSkillPointer(skillId, reach, range1, range2);
    object().SetName("SectorPointer");
    Radius = range1;
    // For a sector, `range2` carries the kind and not a length: 2.0 becomes 2, the 30 sector. A
    // fraction is dropped.
    sectorType = static_cast<int>(std::trunc(range2));
    ChooseSector();
    PlaceParts(reach);
    if (mEffectiveRange) mEffectiveRange->SetLocalScale(kOne * Radius);
}

void SectorPointer::ChooseSector() {
    struct Choice {
        Handle<SceneObject> object;
        Handle<SpriteRenderer> renderer;
        AssetRef<SpriteImage> green;
        AssetRef<SpriteImage> yellow;
    };
    const std::array<Choice, 4> choices{{
        {mobjSector20, mrendererSector20, mspriteSector20_Green, mspriteSector20_Yellow},
        {mobjSector30, mrendererSector30, mspriteSector30_Green, mspriteSector30_Yellow},
        {mobjSector45, mrendererSector45, mspriteSector45_Green, mspriteSector45_Yellow},
        {mobjSector60, mrendererSector60, mspriteSector60_Green, mspriteSector60_Yellow},
    }};
    // Any other kind keeps the sector it had.
    if (sectorType < 1 || sectorType > static_cast<int>(choices.size())) return;
    // Kinds count from 1 and the table from 0: kind 3 turns on index 2, the 45 sector, and turns
    // the other three off.
    for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
        if (choices[i].object) choices[i].object->SetActive(i == sectorType - 1);
    }
    const Choice& chosen = choices[sectorType - 1];
    mcurSectorObj = chosen.object;
    mcurRenderer = chosen.renderer;
    mspriteGreen = chosen.green;
    mspriteYellow = chosen.yellow;
}

// `mbIsChangeSprite` is true while the yellow sprite is on, so the sprite is swapped only when the
// point crosses the edge. A point exactly at `Radius` counts as inside.
bool SectorPointer::isInRange(Vec3 point) {
    // Without a caster there is nothing to measure from, and the pointer stays as it is.
    if (!theurgist) return false;
    mfCurDistance = DistanceTo(point);
    if (mfCurDistance <= Radius) {
        if (mbIsChangeSprite) {
            if (mcurSectorObj) mcurSectorObj->transform().SetLocalPosition(kZero);
            SetSprite(mcurRenderer, mspriteGreen);
            mbIsChangeSprite = false;
        }
        return true;
    }
    // The offset follows the point on each call, not just at the crossing: with a `Radius` of 5
    // and a point 8 away, the sector moves 3 forward along its local z axis.
    if (mcurSectorObj) mcurSectorObj->transform().SetLocalPosition({0, 0, std::abs(mfCurDistance - Radius)});
    if (!mbIsChangeSprite) {
        SetSprite(mcurRenderer, mspriteYellow);
        mbIsChangeSprite = true;
    }
    return false;
}

void SectorPointer::SetAlpha(float alpha) {
    // The requested alpha reaches the sprite renderer alone; the material below gets the same
    // colour whether dimming or brightening.
    SetTint(mcurRenderer, alpha);
    if (!mcurSectorObj) return;
    if (const Handle<Renderer> renderer = mcurSectorObj->GetComponent<Renderer>()) {
        if (const AssetRef<Material> material = renderer->material())
            material->SetColor(kColorProperty, kSectorMaterialColor);
    }
}

// ---- LinePointer

void LinePointer::CreateSkillPointer(const std::string& skillId, float reach, float range1, float range2) {
    SkillPointer::CreateSkillPointer(skillId, reach, range1, range2);
    Length = range1;
    PlaceParts(reach);
    if (mEffectiveRange) {
        // Only the drawn length is scaled: a `range1` of 10 gives a z scale of 5.5, while
        // `isInRange` compares with the full 10 in `Length`.
        mEffectiveRange->SetLocalScale({1, 1, range1 * kLengthScale});
        mEffectiveRange->object().SetName("LinePointer");
    }
}

// Works like the sector's test, but compares with `Length`, slides the whole effective range and
// repaints two arrow sprites.
bool LinePointer::isInRange(Vec3 point) {
    if (!theurgist) return false;
    mfCurDistance = DistanceTo(point);
    if (mfCurDistance <= Length) {
        if (mbIsChangeSprite) {
            if (mEffectiveRange) mEffectiveRange->SetLocalPosition(kZero);
            ShowArrows(false);
            mbIsChangeSprite = false;
        }
        return true;
    }
    if (mEffectiveRange) mEffectiveRange->SetLocalPosition({0, 0, std::abs(mfCurDistance - Length)});
    if (!mbIsChangeSprite) {
        ShowArrows(true);
        mbIsChangeSprite = true;
    }
    return false;
}

void LinePointer::ShowArrows(bool yellow) {
    SetSprite(marrowRenderer_top, yellow ? mspriteRectangleTopYellow : mspriteRectangleTopGreen);
    SetSprite(marrowRenderer_bottom, yellow ? mspriteRectangelBottomYellow : mspriteRectangleBottomGreen);
}

void LinePointer::SetAlpha(float alpha) {
    SetTint(marrowRenderer_top, alpha);
    SetTint(marrowRenderer_bottom, alpha);
}

// ---- CirclePointer

void CirclePointer::CreateSkillPointer(const std::string& skillId, float reach, float range1, float range2) {
    SkillPointer::CreateSkillPointer(skillId, reach, range1, range2);
    object().SetName("CirclePointer");
    // The circle's limit is the reach itself, whereas the sector and the line take theirs from
    // `range1`.
    Radius = reach;
    Z_Distance = range2;
    PlaceParts(reach, true);
    if (mEffectiveRange) {
        mEffectiveRange->SetLocalPosition({0, 0, Z_Distance});
        mEffectiveRange->SetLocalScale(kOne * Radius);
    }
}

// Measured from the caster, not from the centre of the effective range, which lies `Z_Distance`
// ahead.
bool CirclePointer::isInRange(Vec3 point) {
    if (!theurgist) return false;
    const bool inside = DistanceTo(point) <= Radius;
    mbIsChangeSprite = !inside;
    return inside;
}

// ---- Circle

void Circle::OnCreation() {
    mainRender = object().GetComponentInChildren<Renderer>(Search::IncludeInactive);
    // Keeps the material's own hue but starts at alpha 0; `Tint` then changes nothing but the
    // alpha.
    if (mainRender && mainRender->material()) curColor = mainRender->material()->GetColor(kTintProperty).WithAlpha(0);
    curTrans = transform();
}

// The radius sets the size and also widens the fade in `Tint`, so a larger ring stays visible from
// farther away.
void Circle::SetRaduio(float radius) {
    curRaduio = radius;
    transform().SetLocalScale(kOne * radius);
}

// The player is fetched anew each time, on spawning and on each physics step, and without one the
// ring is fully transparent. `OnCreation` must have set `curTrans` first.
void Circle::Tint() {
    curPlayer = PlayerControlMgr::Instance().GetPlayer();
    float alpha = 0;
    if (curPlayer) {
        const float distance = glm::distance(curTrans->position(), curPlayer->position());
        // With a radius of 3, the ring is opaque up to a distance of 3, half visible at 8 and gone
        // from 13 on.
        alpha = Clamp01((kFadeDistance - distance + curRaduio) / kFadeDistance);
    }
    curColor.a = alpha;
    if (mainRender && mainRender->material()) mainRender->material()->SetColor(kTintProperty, curColor);
}

}  // namespace vuror
