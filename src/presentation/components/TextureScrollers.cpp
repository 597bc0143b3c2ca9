/*
 * Animates surfaces by changing texture offsets, and in one case by moving the object itself. The
 * two sheet components set the texture scale to one cell on the first frame, then pick a cell
 * number each frame and turn it into a column and a row offset. The scrolling ones add a step to a
 * running offset that is never wrapped. `WaveController` reads a curve at the fraction of the
 * scaled game time.
 */
#include "presentation/components/TextureScrollers.h"

#include <cmath>

#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/Renderer.h"

namespace vuror {
namespace {

constexpr std::string_view kDetailTexture = "_DetailTex";
constexpr int kLowestDraw = 1;
constexpr int kHighestDraw = 99;
constexpr float kPercent = 0.01f;

/// Minus the row of cell n, as a share of the sheet; the divisions are in floating point whatever the counts.
float RowOffset(float n, float countX, float countY) {
    // For n = 5 on a 4 by 4 sheet, 5 - 1 = 4, then 4 / 4 / 4 = 0.25, so the offset is -0.25, one
    // row. The last division is by the columns, so the result is n's row over the row count.
    return -((n - std::fmod(n, countX)) / countY) / countX;
}

// Gives an empty reference for a missing renderer, so callers need only one check.
AssetRef<Material> OwnMaterial(Handle<Renderer> renderer) {
    return renderer ? renderer->material() : nullptr;
}

}  // namespace

void UVdhC::OnFirstFrame() {
    renderer_ = object().GetComponent<Renderer>();
    offsetVector = {0, 0};
    // The counts must not be 0, as they divide here and in `OnFrame`.
    singleTexSize = {1.0f / static_cast<float>(countX), 1.0f / static_cast<float>(countY)};
    const AssetRef<Material> material = OwnMaterial(renderer_);
    if (!material) return;
    material->SetTextureScale(Material::kMainTexture, singleTexSize);
    if (material->HasProperty(kDetailTexture)) {
        // Remembered here, so the property is not looked up again in each frame.
        _isHaveDetailTex = true;
        material->SetTextureScale(kDetailTexture, singleTexSize);
    }
}

void UVdhC::OnFrame() {
    const int drawn = Random::Cosmetic().Range(kLowestDraw, kHighestDraw + 1);
    // At a speed of 5, a draw of 50 gives floor(2.5) = 2. The speed therefore bounds the cells
    // that can come up.
    frame = std::floor(scrollSpeed * static_cast<float>(drawn) * kPercent);
    const auto columns = static_cast<float>(countX);
    offsetVector = {frame / columns, RowOffset(frame, columns, static_cast<float>(countY))};
    const AssetRef<Material> material = OwnMaterial(renderer_);
    if (!material) return;
    material->SetTextureOffset(Material::kMainTexture, offsetVector);
    if (_isHaveDetailTex) material->SetTextureOffset(kDetailTexture, offsetVector);
}

void UVdh::OnFirstFrame() {
    renderer_ = object().GetComponent<Renderer>();
    const Vec2 size{1.0f / static_cast<float>(countX), 1.0f / static_cast<float>(countY)};
    singleTexSize = size;
    const AssetRef<Material> material = OwnMaterial(renderer_);
    if (!material) return;
    material->SetTextureScale(Material::kMainTexture, size);
    if (material->HasProperty(kDetailTexture)) _isHasDetailTex = true;
}

void UVdh::OnFrame() {
    const auto n = static_cast<float>(std::floor(Time::now() * scrollSpeed));
    const auto columns = static_cast<float>(countX);
    offsetX = n / columns;
    offsetY = RowOffset(n, columns, static_cast<float>(countY));
    // Only the fraction is kept: cell 5 of a 4 by 4 sheet has offsets 1.25 and -0.25, which become
    // 0.25 and 0.75. The offset stays small however long the game runs.
    const Vec2 offset{offsetX - std::floor(offsetX), offsetY - std::floor(offsetY)};
    const AssetRef<Material> material = OwnMaterial(renderer_);
    if (!material) return;
    material->SetTextureOffset(Material::kMainTexture, offset);
    if (_isHasDetailTex) material->SetTextureOffset(kDetailTexture, offset);
}

void UVFlow::OnFrame() {
    if (!mat) return;
    xCur += xSpeed;
    yCur += ySpeed;
    mat->SetTextureOffset(Material::kMainTexture, {xCur, yCur});
    mat->SetTextureScale(Material::kMainTexture, {xScale, yScale});
}

void test_uv::OnFrame() {
    v2.x += Time::kPhysicsStep * xspeed;
    v2.y += Time::kPhysicsStep * yspeed;
    if (const AssetRef<Material> material = OwnMaterial(object().GetComponent<Renderer>())) {
        material->SetTextureOffset(Material::kMainTexture, v2);
    }
}

void WaveController::OnFrame() {
    const float u = scaleX * static_cast<float>(Time::now());
    // A scaled time of 2.75 reads the curve at 0.75, so the curve repeats once per unit of `u`.
    const float f = u - std::trunc(u);
    Vec3 position = transform().localPosition();
    position.z = positionY.Evaluate(f) * scaleY;
    transform().SetLocalPosition(position);
    transform().Rotate({0, 0, rotationY * Time::delta()});
}

}  // namespace vuror
