/*
 * Gives tests of screen effects a coloured field to draw, and installs itself as the battle
 * presenter for as long as the fixture lives, so that code asking for the battle camera gets this
 * one. A test calls ShowField first; until then BattleCamera answers null.
 */
#pragma once
// The battle fixture drawn off-screen, with a battle camera that looks at a white ground from behind and above, and a
// red block on it at the origin.

#include "battle/BattlePresenter.h"
#include "battle/support/BattleTest.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/support/PixelTest.h"
#include "platform/scene/Layers.h"

namespace vuror {

// Compares the strongest and weakest channel: white or grey has a spread of 0, the pure red of the
// block a spread of 1.
MATCHER(IsColourful, "") {
    return std::max({arg.r, arg.g, arg.b}) - std::min({arg.r, arg.g, arg.b}) > 0.15f;
}

class ScreenEffectTest : public BattleTest, public PixelTest, protected BattlePresenter {
protected:
    ScreenEffectTest() { Install(this); }
    // Takes the presenter out again, so that no pointer to a destroyed fixture stays installed.
    ~ScreenEffectTest() override { Install(nullptr); }

    void ShowField() {
        battleCamera = MakeCamera({0, 15, -10});
        const Handle<MeshRenderer> ground =
            MeshRenderer::Create("GroundPicture", Shape::Plane, Solid("white", kWhite), nullptr);
        ground->transform().SetLocalScale({80, 1, 80});
        ground->object().SetLayer(Layers::Find("Ground"));
        block = MeshRenderer::Create("Block", Shape::Cube, Solid("red", {1, 0, 0, 1}), nullptr);
        block->transform().SetPosition({0, 0.5f, 0});
    }

    static AssetRef<Material> Solid(std::string name, Color color) {
        AssetRef<Material> material = MakeAsset<Material>(std::move(name), Shader::Find(ShaderNames::kUnlit));
        material->SetColor(color);
        return material;
    }

    static Color At(const Image& picture, Vec3 screen) { return picture.Pixel(ToInt(screen.x), ToInt(screen.y)); }

    Handle<Transform> BattleCamera() override {
        return battleCamera ? Handle<Transform>(&battleCamera->transform()) : nullptr;
    }

    Handle<Camera> battleCamera;
    Handle<MeshRenderer> block;
};

}  // namespace vuror
