// Named texts that go with an event.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/OrderedMap.h"

namespace vuror {

class MessageEventArgs {
public:
    /// Throws std::invalid_argument when the key is present.
    void AddMessage(const std::string& key, std::string value);
    void AddMessageReplace(const std::string& key, std::string value) { SetMessage(key, std::move(value)); }
    void SetMessage(const std::string& key, std::string value) { messages.Set(key, std::move(value)); }
    std::optional<std::string> GetMessage(std::string_view key) const;
    bool ContainMessage(std::string_view key) const { return messages.Contains(key); }
    void RemoveMessage(std::string_view key) { messages.Erase(key); }
    void ClearMessage() { messages.clear(); }

    OrderedMap<std::string, std::string> messages;
};

}  // namespace vuror
