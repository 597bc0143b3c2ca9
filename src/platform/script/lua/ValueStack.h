#pragma once
// Moves values onto and off the stacks of one interpreter. Neither direction runs script code.

#include <array>

#include "platform/base/Value.h"

struct lua_State;

namespace vuror::platform {

class Interpreter;

class ValueStack {
public:
    /// The kinds that are tables in the scripts, known by their metatables.
    struct Shape {
        Value::Kind kind;
        const char* className;
        std::string_view fields;  ///< One letter each.
        int metatable = 0;
        const void* address = nullptr;
    };

    explicit ValueStack(Interpreter& interpreter);

    /// Lists and maps are copied into new tables.
    void Push(lua_State* lua, const Value& value);
    /// What has no kind of its own (a coroutine, a file, `cjson.null`) reads as nil.
    Value Read(lua_State* lua, int index);
    const std::array<Shape, 5>& shapes() const { return shapes_; }

private:
    void PushContainer(lua_State* lua, const Value& container);
    void PushShaped(lua_State* lua, Value::Kind kind, Vec4 parts) const;
    Value ReadTable(lua_State* lua, int index);

    Interpreter& interpreter_;
    std::array<Shape, 5> shapes_{{
        {Value::Kind::Vector3, "Vector3", "xyz"},
        {Value::Kind::Vector2, "Vector2", "xy"},
        {Value::Kind::Vector4, "Vector4", "xyzw"},
        {Value::Kind::Rotation, "Quaternion", "xyzw"},
        {Value::Kind::Color, "Color", "rgba"},
    }};
};

/// The arguments of a running C function from `first` on. A few of them need no allocation.
class ArgumentList {
public:
    ArgumentList(ValueStack& values, lua_State* lua, int first);
    ArgumentList(const ArgumentList&) = delete;

    ValueSpan span() const { return span_; }

private:
    std::array<Value, 4> few_;
    ValueList many_;
    std::span<Value> span_;
};

}  // namespace vuror::platform
