/*
 * Counts game time against a message's delay; a delay of 0 is over at the first call.
 */
#include "core/message/MobaMessage.h"

#include "platform/base/Time.h"

namespace vuror {

bool MobaMessage::IsDelayExec() {
    delayElapsedTime_ += Time::delta();
    return delayElapsedTime_ < delayTime_;
}

}  // namespace vuror
