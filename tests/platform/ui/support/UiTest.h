#pragma once

#include "platform/render/support/PixelTest.h"
#include "platform/ui/UiRoot.h"

namespace vuror::platform {

/// A UI root with its input camera on an 800 × 600 off-screen display. Points are UI units from the middle of the
/// screen, and one unit is one pixel until a test changes the root's scaling.
class UiTest : public PixelTest {
protected:
    void SetUp() override;

    /// Reads an object description. {"asset": name} stands for the entry of `assets`.
    AssetRef<Template> Read(std::string_view json) const;
    /// Puts the described object under the root, without running a frame.
    Handle<SceneObject> Add(std::string_view json);
    /// `Add`, and one frame.
    Handle<SceneObject> Show(std::string_view json);
    /// By its path from the root.
    template <class T>
    Handle<T> Get(std::string_view path) const {
        return root->object().Find(path)->GetComponent<T>();
    }
    Vec3 PositionOf(std::string_view path) const;

    Vec2 ToScreen(Vec2 point) const;
    Color ColorAt(const Image& picture, Vec2 point) const;

    // Each of these runs the frames that deliver it.
    void Hover(Vec2 point);
    void Press(Vec2 point);
    void MoveTo(Vec2 point, int frames = 1);
    void Release();
    void Tap(Vec2 point);
    /// It holds still before letting go, so it leaves no momentum.
    void Drag(Vec2 from, Vec2 to);
    /// It lets go in full flight.
    void Flick(Vec2 from, Vec2 to);

    Handle<UiRoot> root;
    Handle<Camera> uiCamera;
    OrderedMap<std::string, AssetRef<Asset>> assets;

private:
    Vec2 pointer_;
};

}  // namespace vuror::platform
