// What a command is run with: its name, and optionally a body and a type.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Value.h"

namespace vuror {

// Carries a command's input from the sender to the command. The controller picks the command by
// the name, which is why the name has no setter. A command receives the message as const, so it
// can read the body and the type but not replace them.
class IMessage {
public:
    virtual ~IMessage() = default;

    virtual const std::string& Name() const = 0;
    virtual const Value& Body() const = 0;
    virtual void SetBody(Value body) = 0;
    virtual const std::optional<std::string>& Type() const = 0;
    virtual void SetType(std::optional<std::string> type) = 0;
    virtual std::string ToString() const = 0;
};

class Message : public IMessage {
public:
    explicit Message(std::string name, Value body = {}, std::optional<std::string> type = std::nullopt);

    const std::string& Name() const override { return name_; }
    const Value& Body() const override { return body_; }
    void SetBody(Value body) override { body_ = std::move(body); }
    const std::optional<std::string>& Type() const override { return type_; }
    void SetType(std::optional<std::string> type) override { type_ = std::move(type); }
    std::string ToString() const override;

private:
    std::string name_;
    // An absent type differs from an empty one: ToString prints null for the first and nothing for
    // the second.
    std::optional<std::string> type_;
    Value body_;
};

}  // namespace vuror
