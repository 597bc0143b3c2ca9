#pragma once
// Script functions and tables as compiled code sees them; `platform/script` implements them. Handles are interned
// (one script value gives one handle while it is held, so pointers compare) and harmless after their state has closed.

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/Value.h"

namespace vuror::platform {

/// An error raised by a script, on its way to the compiled caller.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a call gave back. No results at all is a different answer from one nil result.
using ScriptResults = std::optional<ValueList>;

class ScriptFunction {
public:
    virtual ~ScriptFunction() = default;

    /// False once its state has closed; a call then does nothing.
    virtual bool isAlive() const = 0;
    virtual ScriptResults Call(ValueSpan arguments) = 0;

    ScriptResults operator()(std::initializer_list<Value> arguments = {}) {
        return Call({arguments.begin(), arguments.size()});
    }
};

class ScriptTable {
public:
    virtual ~ScriptTable() = default;

    /// False once its state has closed; it then reads as empty and ignores writes.
    virtual bool isAlive() const = 0;
    /// Nil for a missing cell. List elements count from 1.
    virtual Value Get(const Value& key) const = 0;
    virtual void Set(const Value& key, const Value& value) = 0;
    virtual int length() const = 0;
    /// Every key and value, in an order that is the same in every run: number keys rising, then text keys sorted.
    virtual std::vector<std::pair<Value, Value>> Entries() const = 0;
};

}  // namespace vuror::platform
