#pragma once
// Ground decals that show a skill's reach while it is aimed. Each pointer has two parts: the attack range, a disc of
// the skill's reach around the caster, and the effective range, the shape of the skill's effect. A pointer turns from
// green to yellow while the aimed point lies beyond its range. `Circle` is a pooled ring that fades with the distance
// to the player's hero.

#include <array>
#include <string>

#include "core/UnitHandle.h"
#include "platform/base/Asset.h"
#include "platform/packages/Pool.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Material;
class Renderer;
class ScaleTween;
class SpriteImage;
class SpriteRenderer;
}  // namespace vuror::platform

namespace vuror {

class SkillPointer : public Behaviour {
public:
    virtual void CreateSkillPointer(const std::string& skillId, float reach, float range1, float range2);
    virtual void Show();
    virtual void ChangeTra(Vec3 /*point*/) {}
    virtual bool isInRange(Vec3 /*point*/) { return false; }
    virtual void AlphaChangeTrue() {}
    virtual void AlphaChangeFalse() {}
    virtual void DestroySelf();
    virtual void Hide();

    float angel = 0;
    Vec3 pos = kZero;
    bool isShow = false;
    bool isCancel = false;
    bool MoveOutSkillUI = false;
    bool AplhaChange = false;
    Handle<SceneObject> endSelectObj;
    bool isConjuring = false;
    bool mbNeedRangePointer = false;
    float mfMaxRange = 5;
    float mfMinRange = 0;
    bool mbIsChangeSprite = false;
    bool isReady = false;
    UnitHandle theurgist;
    Handle<Transform> target;
    Handle<Transform> mAttackRange;
    Handle<Transform> mEffectiveRange;
    Handle<ScaleTween> mAttackTweenScale;
    Handle<ScaleTween> mEffectTweenScale;
    Vec3 endPosition = kZero;
    std::string skillMainId;
    float skillDistance = 0;

protected:
    void OnFirstFrame() override { isCancel = false; }
    void OnDestruction() override;

    /// The attack range at (reach, 1, reach), and both parts at rest on the caster.
    void PlaceParts(float reach, bool keepEffectivePosition = false);
    /// The base `Show`, then the attack range grows in.
    void GrowIn();
    /// From the caster, who must be there.
    float DistanceTo(Vec3 point) const;
};

class SectorPointer final : public SkillPointer {
public:
    enum class SectorType { Angle_20 = 1, Angle_30 = 2, Angle_45 = 3, Angle_60 = 4 };

    void CreateSkillPointer(const std::string& skillId, float reach, float range1, float range2) override;
    void Show() override { GrowIn(); }
    bool isInRange(Vec3 point) override;
    void AlphaChangeTrue() override { SetAlpha(kDimmed); }
    void AlphaChangeFalse() override { SetAlpha(1); }

    Handle<SceneObject> mobjSector20, mobjSector30, mobjSector45, mobjSector60;
    Handle<SpriteRenderer> mrendererSector20, mrendererSector30, mrendererSector45, mrendererSector60;
    AssetRef<SpriteImage> mspriteSector20_Green, mspriteSector20_Yellow;
    AssetRef<SpriteImage> mspriteSector30_Green, mspriteSector30_Yellow;
    AssetRef<SpriteImage> mspriteSector45_Green, mspriteSector45_Yellow;
    AssetRef<SpriteImage> mspriteSector60_Green, mspriteSector60_Yellow;
    AssetRef<Material> mmatSector;
    Handle<SceneObject> mcurSectorObj;
    Handle<SpriteRenderer> mcurRenderer;
    AssetRef<SpriteImage> mspriteGreen;
    AssetRef<SpriteImage> mspriteYellow;
    float mfCurDistance = 0;
    float Radius = 0;
    int sectorType = 0;

private:
    static constexpr float kDimmed = 60.0f / 255.0f;

    void ChooseSector();
    void SetAlpha(float alpha);
};

class LinePointer final : public SkillPointer {
public:
    static constexpr float kLengthScale = 0.55f;

    void CreateSkillPointer(const std::string& skillId, float reach, float range1, float range2) override;
    void Show() override { GrowIn(); }
    bool isInRange(Vec3 point) override;
    void AlphaChangeTrue() override { SetAlpha(60.0f / 255.0f); }
    void AlphaChangeFalse() override { SetAlpha(1); }

    Handle<Transform> lineBottom, lineTop, mroot;
    Handle<SpriteRenderer> marrowRenderer_top, marrowRenderer_bottom;
    AssetRef<SpriteImage> mspriteRectangleTopGreen, mspriteRectangleTopYellow;
    AssetRef<SpriteImage> mspriteRectangleBottomGreen, mspriteRectangelBottomYellow;
    float mfCurDistance = 0;
    float Length = 0;

private:
    void SetAlpha(float alpha);
    void ShowArrows(bool yellow);
};

class CirclePointer final : public SkillPointer {
public:
    void CreateSkillPointer(const std::string& skillId, float reach, float range1, float range2) override;
    void Show() override { GrowIn(); }
    bool isInRange(Vec3 point) override;

    AssetRef<SpriteImage> mspriteCircleGreen, mspriteCircleYellow;
    /// The reach.
    float Radius = 0;
    float Z_Distance = 0;
};

class Circle final : public Behaviour, public PoolListener {
public:
    static constexpr float kFadeDistance = 10;

    void SetRaduio(float radius);

    UnitHandle curPlayer;
    Handle<Renderer> mainRender;
    Color curColor = kWhite;
    Handle<Transform> curTrans;
    float curRaduio = 3;

private:
    void OnCreation() override;
    void OnSpawned() override { Tint(); }
    void OnPhysicsStep() override { Tint(); }
    void Tint();
};

}  // namespace vuror
