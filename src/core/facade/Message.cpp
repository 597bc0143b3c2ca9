/*
 * Fills a message and renders it as labelled lines of text; one with neither body nor type ends in
 * Body:null and Type:null.
 */
#include "core/facade/Message.h"

namespace vuror {

Message::Message(std::string name, Value body, std::optional<std::string> type)
    : name_(std::move(name)), type_(std::move(type)), body_(std::move(body)) {}

std::string Message::ToString() const {
    const std::string body = body_.isNull() ? "null" : body_.ToText();
    return "Notification Name: " + name_ + "\nBody:" + body + "\nType:" + type_.value_or("null");
}

}  // namespace vuror
