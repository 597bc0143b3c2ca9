/*
 * Converts between Value and the Lua stack, in both directions. Push leaves one script value for
 * each Value: lists and maps are copied into new tables, vectors and the like become tables with a
 * metatable of their own, and the rest goes to the class binder or the handle table. Read chooses
 * by Lua type and tells tables apart by metatable. The two are not mirror images, as a pushed list
 * reads back as a table handle.
 */
#include "platform/script/lua/ValueStack.h"

#include <algorithm>

#include "platform/script/lua/Interpreter.h"

namespace vuror::platform {
namespace {

using Kind = Value::Kind;

/// Enough for a container, a key, and the making of any one value.
constexpr int kSlotsPerLevel = 16;

Value ReadShaped(lua_State* lua, int index, const ValueStack::Shape& shape) {
    // The copy on top lets the loop use fixed relative positions, whether the caller's index
    // counts from the bottom or the top.
    lua_pushvalue(lua, index);
    Vec4 parts;
    for (size_t i = 0; i < shape.fields.size(); ++i) {
        PushText(lua, shape.fields.substr(i, 1));
        lua_rawget(lua, -2);
        // A field that is missing or not numeric reads as 0. The raw read keeps metamethods, and
        // the errors they may raise, out of this.
        parts[static_cast<int>(i)] = static_cast<float>(lua_tonumber(lua, -1));
        lua_pop(lua, 1);
    }
    lua_pop(lua, 1);
    switch (shape.kind) {
        case Kind::Vector2: return Vec2(parts);
        case Kind::Vector3: return Vec3(parts);
        // The constructor takes w first, while the parts are held as x, y, z, w: parts (0, 1, 0,
        // 0) become Quat(0, 0, 1, 0).
        case Kind::Rotation: return Quat(parts.w, parts.x, parts.y, parts.z);
        case Kind::Color: return Color{parts.x, parts.y, parts.z, parts.w};
        default: return parts;
    }
}

Vec4 Parts(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vec4 Parts(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

ValueStack::ValueStack(Interpreter& interpreter) : interpreter_(interpreter) {
    lua_State* lua = interpreter.lua();
    for (Shape& shape : shapes_) {
        lua_newtable(lua);
        // The address alone identifies the shape later. The registry entry keeps the metatable
        // from being collected, after which another table could turn up at the same address.
        shape.address = lua_topointer(lua, -1);
        shape.metatable = Keep(lua);
    }
}

void ValueStack::Push(lua_State* lua, const Value& value) {
    switch (value.kind()) {
        case Kind::Nil: return lua_pushnil(lua);
        case Kind::Boolean: return lua_pushboolean(lua, value.boolean());
        case Kind::Integer:
        case Kind::Number: return lua_pushnumber(lua, value.number());
        case Kind::Text: return PushText(lua, value.text());
        case Kind::Vector2: return PushShaped(lua, value.kind(), Vec4(value.vector2(), 0, 0));
        case Kind::Vector3: return PushShaped(lua, value.kind(), Vec4(value.vector3(), 0));
        case Kind::Vector4: return PushShaped(lua, value.kind(), value.vector4());
        case Kind::Rotation: return PushShaped(lua, value.kind(), Parts(value.rotation()));
        case Kind::Color: return PushShaped(lua, value.kind(), Parts(value.color()));
        case Kind::List:
        case Kind::Map: return PushContainer(lua, value);
        case Kind::Object:
        case Kind::Record: return interpreter_.classes.PushInstance(lua, value);
        case Kind::Function:
        case Kind::Table: return interpreter_.handles.Push(lua, value);
        case Kind::Type: return interpreter_.classes.PushClass(lua, value.typeObject());
    }
}

void ValueStack::PushContainer(lua_State* lua, const Value& container) {
    // Push and PushContainer call each other for nested values, and each level leaves its table,
    // and perhaps a key, on the stack until its members are done. Room is therefore asked for at
    // every level.
    if (!lua_checkstack(lua, kSlotsPerLevel)) throw ScriptError("a value is nested too deeply for the scripts");
    if (container.isList()) {
        lua_createtable(lua, static_cast<int>(container.list().size()), 0);
        int position = 0;
        for (const Value& element : container.list()) {
            Push(lua, element);
            // Lua counts from 1, so the first element goes to 1. A Nil element still uses up its
            // position: the list 5, Nil, 7 fills 1 and 3.
            lua_rawseti(lua, -2, ++position);
        }
        return;
    }
    lua_createtable(lua, 0, static_cast<int>(container.map().size()));
    for (const auto& [key, member] : container.map()) {
        PushText(lua, key);
        Push(lua, member);
        // Storing nil leaves the key out, so a script cannot tell a Nil member from a missing one.
        lua_rawset(lua, -3);
    }
}

void ValueStack::PushShaped(lua_State* lua, Kind kind, Vec4 parts) const {
    // Each kind passed here needs an entry in shapes_, as the result of the search is used
    // unchecked. The fields decide how many parts are written, so the zeros that pad a Vector2 are
    // dropped.
    const Shape& shape = *std::ranges::find(shapes_, kind, &Shape::kind);
    lua_createtable(lua, 0, static_cast<int>(shape.fields.size()));
    for (size_t i = 0; i < shape.fields.size(); ++i) {
        PushText(lua, shape.fields.substr(i, 1));
        lua_pushnumber(lua, parts[static_cast<int>(i)]);
        lua_rawset(lua, -3);
    }
    PushKept(lua, shape.metatable);
    lua_setmetatable(lua, -2);
}

Value ValueStack::Read(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: {
            size_t size = 0;
            const char* text = lua_tolstring(lua, index, &size);
            return std::string_view(text, size);
        }
        case LUA_TTABLE: return ReadTable(lua, index);
        case LUA_TFUNCTION: return interpreter_.handles.Function(lua, index);
        case LUA_TUSERDATA: return ClassBinder::ReadInstance(lua, index);
        // Nil, coroutines, light userdata and positions above the top all become Nil.
        default: return {};
    }
}

Value ValueStack::ReadTable(lua_State* lua, int index) {
    if (lua_getmetatable(lua, index)) {
        const void* metatable = lua_topointer(lua, -1);
        // The metatable must be off the stack before index is used again, since an index counted
        // from the top would otherwise point one slot too high.
        lua_pop(lua, 1);
        const auto shape = std::ranges::find(shapes_, metatable, &Shape::address);
        if (shape != shapes_.end()) return ReadShaped(lua, index, *shape);
        if (const TypeInfo* type = interpreter_.classes.ClassAt(lua, index)) return *type;
    }
    return interpreter_.handles.Table(lua, index);
}

ArgumentList::ArgumentList(ValueStack& values, lua_State* lua, int first) {
    // With first at 2 and four values on the stack the count is 4 - 2 + 1 = 3. When the stack ends
    // before first, the count is held at 0.
    const auto count = static_cast<size_t>(std::max(0, lua_gettop(lua) - first + 1));
    if (count > few_.size()) many_.resize(count);
    // The span points into this object's own storage, inline for a few arguments and many_ beyond
    // that, so it is valid only as long as the object.
    span_ = {many_.empty() ? few_.data() : many_.data(), count};
    for (Value& argument : span_) argument = values.Read(lua, first++);
}

}  // namespace vuror::platform
