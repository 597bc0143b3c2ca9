#pragma once
// The texts of configuration errors, and the hook through which one would be shown to the player.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Platform.h"

namespace vuror {

struct CErrorMessageDefine {
    static constexpr std::string_view Error_LoadEffectRes = "加载特效资源{0}出错,请确认该特效资源是否存在";
    static constexpr std::string_view Error_InvalidHigheffID = "无效的higheff_id：{0},请检查相关配表";
};

struct CErrorMessageHelper {
    /// This client shows nothing; each caller also writes its own error line.
    static void OpenErrorMessageView(std::string_view /*errorMsgDefine*/,
                                     const std::vector<std::string>& /*errorMsgParams*/) {}
};

}  // namespace vuror
