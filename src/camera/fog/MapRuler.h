#pragma once
// A battle scene's measure of its map for the fog: the extent of the map, and the explored mask, which remembers per
// map cell the clearest that the fog has ever been there.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Texture;
}

namespace vuror {

class MapRuler final : public Behaviour {
public:
    /// The cell of a world position; it may lie outside the grid. A map of no extent gives cell 0 on that axis.
    void GetCamXY(Vec3 pos, int& x, int& y) const;
    /// Merges the mist texture into the mask round the cell of the position.
    void FlushPixel(Vec3 camPos, const Texture& scr);
    /// The mask only ever falls.
    void SetPoint(int x, int y, float val);
    float ReadMask(int x, int y) const;
    /// The grid cell under texel `texel` of a window of `2 × half` texels centred on cell `centre`, kept inside
    /// `cells`.
    static int WindowCell(int texel, int centre, int half, int cells);

    // Their x give the map's x extent, and their z its z extent.
    Vec3 left{-23, 0, 0};
    Vec3 right{23, 0, 0};
    Vec3 bottom{0, 0, -8};
    Vec3 top{0, 0, -3};
    int width = 144;
    int height = 20;
    float lx = 0, rx = 0, by = 0, ty = 0;
    float mapW = 0, mapH = 0;
    /// [x][y]: the lowest mist alpha seen there, 1 for never seen.
    std::vector<std::vector<float>> mask;

    /// Never cleared; a destroyed one reads as none.
    static inline Handle<MapRuler> map;

private:
    void OnFirstFrame() override;
};

}  // namespace vuror
