// The paths by which generated animation curves name a transform's channels, and the text of an empty config cell.
#pragma once

namespace vuror {

struct QmConst {
    static constexpr const char* LOCALPOS_X = "localPosition.x";
    static constexpr const char* LOCALPOS_Y = "localPosition.y";
    static constexpr const char* LOCALPOS_Z = "localPosition.z";
    static constexpr const char* LOCALROT_X = "localRotation.x";
    static constexpr const char* LOCALROT_Y = "localRotation.y";
    static constexpr const char* LOCALROT_Z = "localRotation.z";
    static constexpr const char* LOCALROT_W = "localRotation.w";
    static constexpr const char* NULL_FIELD = "[]";
};

}  // namespace vuror
