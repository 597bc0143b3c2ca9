/*
 * Adds texts to the ordered map that the class exposes, refusing a key that is present, and looks
 * them up.
 */
#include "core/message/MessageEventArgs.h"

#include <stdexcept>

namespace vuror {

void MessageEventArgs::AddMessage(const std::string& key, std::string value) {
    if (!messages.Add(key, std::move(value))) throw std::invalid_argument("the key is already present: " + key);
}

std::optional<std::string> MessageEventArgs::GetMessage(std::string_view key) const {
    const std::string* value = messages.Find(key);
    // The text is copied, so the result stays valid when the map changes later.
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace vuror
