// The home of message helpers; it holds none yet.
#pragma once

namespace vuror {

class MsgUtil {};

}  // namespace vuror
