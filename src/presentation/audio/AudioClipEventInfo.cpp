/*
 * Writes a sound event's time, clip, volume and priority as one comma-separated text and reads it
 * back, so both methods must keep the same field order.
 */
#include "presentation/audio/AudioClipEventInfo.h"

#include "platform/base/Log.h"
#include "platform/base/Value.h"

namespace vuror {

std::string AudioClipEventInfo::toStringParam() const {
    return FormatText("{0},{1},{2},{3}", {_time, _clipName, _volume, priority});
}

void AudioClipEventInfo::parseFromString(std::string_view str) {
    constexpr size_t kFields = 4;
    std::vector<std::string> fields = Split(str, ",");
    const bool hasItsFields = fields.size() == kFields;
    // Makes the indexing below valid for a short text and drops surplus fields: "0.5,hit,1,3,x" is
    // logged but still read.
    fields.resize(kFields);

    const std::optional<float> newTime = ParseFloat(fields[0]);
    const std::optional<float> newVolume = ParseFloat(fields[2]);
    const std::optional<int> newPriority = ParseInt(fields[3]);
    const bool isReadable = newTime && newVolume && newPriority;
    if (!hasItsFields || !isReadable) Log::Error("wrong format:{}", str);
    if (!isReadable) return;

    SetTime(*newTime);
    SetClipName(fields[1]);
    SetVolume(*newVolume);
    priority = *newPriority;
}

}  // namespace vuror
