/*
 * Projects a world anchor seen by one camera into another camera's view each late frame, and
 * passes colour or alpha on to a collected list of widgets.
 */
#include "ui/hud/KorvoHud.h"

#include "app/view/ViewRoot.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

namespace vuror {

void KorvoBaseHud::OnCreation() {
    cacheTransform = transform();
    if (ViewRoot::Instance) uiCamera = ViewRoot::Instance->uiCamera;
}

void KorvoBaseHud::SetParam(Handle<KorvoHudTarget> hudTarget, Handle<Camera> camera) {
    target = hudTarget;
    modelCamera = camera;
}

void KorvoBaseHud::OnLateFrame() {
    if (!target || !target->cacheTransform || !modelCamera || !uiCamera) return;
    const Vec3 anchor = target->cacheTransform->position() + Vec3(offset, 0);
    const Vec3 screen = modelCamera->WorldToScreen(anchor);
    const Vec3 place = uiCamera->ScreenToWorld(screen);
    // Only x and y come from the projection; the depth is fixed at 0.
    cacheTransform->SetPosition({place.x, place.y, 0});
}

void KorvoWidgetsGroup::CollectWidgets() {
    widgets = object().GetComponentsInChildren<Widget>(Search::IncludeInactive);
}

void KorvoWidgetsGroup::SetColor(Color color) {
    // With no widgets the call is dropped before the colour is stored, so `color()` keeps its old
    // value.
    if (widgets.empty()) return;
    _color = color;
    for (const Handle<Widget>& widget : widgets) {
        if (widget) widget->SetColor(color);
    }
}

void KorvoWidgetsGroup::SetAlpha(float alpha) {
    if (widgets.empty()) return;
    _alpha = alpha;
    for (const Handle<Widget>& widget : widgets) {
        if (widget) widget->SetAlpha(alpha);
    }
}

}  // namespace vuror
