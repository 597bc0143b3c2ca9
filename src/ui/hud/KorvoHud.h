#pragma once
// A head-up label driven by the scripts: it follows an anchor that another camera sees, such as a model on a showcase.
// `KorvoWidgetsGroup` colours and fades every widget below it at once.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Camera;
class Sprite;
class Widget;
}  // namespace vuror::platform

namespace vuror {

class KorvoHudTarget final : public Behaviour {
public:
    Handle<Transform> cacheTransform;

private:
    void OnCreation() override { cacheTransform = transform(); }
};

class KorvoBaseHud : public Behaviour {
public:
    void SetHudTarget(Handle<KorvoHudTarget> hudTarget) { target = hudTarget; }
    void SetParam(Handle<KorvoHudTarget> hudTarget, Handle<Camera> camera);
    void SetOffset(float x, float y) { offset = {x, y}; }

    Handle<KorvoHudTarget> target;
    Handle<Transform> cacheTransform;
    Handle<Camera> modelCamera;
    Handle<Camera> uiCamera;
    /// World units.
    Vec2 offset{0, 0};

protected:
    void OnCreation() override;
    void OnLateFrame() override;
};

class KorvoBloodHud final : public KorvoBaseHud {
public:
    void SetHpPercent() {}

    Handle<Sprite> spriteBlood;
};

class KorvoWidgetsGroup final : public Behaviour {
public:
    Color color() const { return _color; }
    void SetColor(Color color);
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    void CollectWidgets();

    std::vector<Handle<Widget>> widgets;
    float _alpha = 1;
    Color _color = kWhite;

private:
    void OnCreation() override { CollectWidgets(); }
};

}  // namespace vuror
