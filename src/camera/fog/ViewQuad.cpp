/*
 * Places a quad at a given distance before the camera and sizes it once from the field of view and
 * aspect; later changes to either, or to the near plane, do not resize it.
 */
#include "camera/fog/ViewQuad.h"

#include <cmath>

namespace vuror {

Handle<MeshRenderer> CreateViewQuad(std::string name, AssetRef<Material> material, const Camera& camera, int layer,
                                    float beyondNear) {
    const Handle<MeshRenderer> quad =
        MeshRenderer::Create(std::move(name), Shape::Quad, std::move(material), camera.transform());
    quad->object().SetLayer(layer);
    quad->SetCastsShadows(false);
    quad->SetReceivesShadows(false);
    const float distance = camera.nearClip + beyondNear;
    // Half the vertical angle gives half the height: 60 degrees at distance 0.31 gives about 0.18,
    // so the quad is about 0.36 high.
    const float halfHeight = std::tan(camera.fieldOfView * 0.5f * kDegToRad) * distance;
    quad->transform().SetLocalRotation(kNoRotation);
    quad->transform().SetLocalPosition({0, 0, distance});
    quad->transform().SetLocalScale({2 * halfHeight * camera.aspect(), 2 * halfHeight, 1});
    return quad;
}

}  // namespace vuror
