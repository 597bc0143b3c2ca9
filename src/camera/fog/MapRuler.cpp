/*
 * Maps world positions to grid cells and keeps the lowest fog alpha seen in each. The first frame
 * fixes the extents and fills the mask with 1, after which FlushPixel merges a mist texture
 * centred on the camera's cell.
 */
#include "camera/fog/MapRuler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/Global.h"
#include "platform/render/Texture.h"

namespace vuror {
namespace {

const ResetWithProcess kReset{MapRuler::map};

int CellOf(float value, float origin, float extent, int cells) {
    // With origin -23, extent 46 and 144 cells, x 0 falls in cell 72.
    return extent == 0 ? 0 : ToInt((value - origin) / extent * cells);
}

}  // namespace

void MapRuler::OnFirstFrame() {
    map = this;
    lx = left.x;
    rx = right.x;
    by = bottom.z;
    ty = top.z;
    mapW = std::abs(rx - lx);
    mapH = std::abs(ty - by);
    // Negative sizes count as zero and give an empty mask.
    mask.assign(std::max(width, 0), std::vector<float>(std::max(height, 0), 1.0f));
}

void MapRuler::GetCamXY(Vec3 pos, int& x, int& y) const {
    x = CellOf(pos.x, lx, mapW, width);
    y = CellOf(pos.z, by, mapH, height);
}

void MapRuler::FlushPixel(Vec3 camPos, const Texture& scr) {
    int cx = 0, cy = 0;
    GetCamXY(camPos, cx, cy);
    for (int i = 0; i < scr.width(); ++i) {
        for (int j = 0; j < scr.height(); ++j) {
            // Near the map's edge several texels fall on one border cell; SetPoint keeps the
            // lowest.
            SetPoint(WindowCell(i, cx, scr.width() / 2, width), WindowCell(j, cy, scr.height() / 2, height),
                     scr.Pixel(i, j).a);
        }
    }
}

// In 64 bits: the camera's cell is not clamped and may lie at the edge of the integers.
int MapRuler::WindowCell(int texel, int centre, int half, int cells) {
    const int64_t cell = int64_t{texel} + centre - half;
    // With no cells this gives -1, which SetPoint rejects.
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(0, cell), cells - 1));
}

void MapRuler::SetPoint(int x, int y, float val) {
    if (x < 0 || y < 0 || x >= static_cast<int>(mask.size()) || y >= static_cast<int>(mask[x].size())) return;
    mask[x][y] = std::min(mask[x][y], val);
}

float MapRuler::ReadMask(int x, int y) const {
    // Outside the mask counts as never seen.
    if (x < 0 || y < 0 || x >= static_cast<int>(mask.size()) || y >= static_cast<int>(mask[x].size())) return 1;
    return mask[x][y];
}

}  // namespace vuror
