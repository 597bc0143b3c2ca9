/*
 * Turns JSON text into a tree of values and back, with nlohmann's event parser doing the reading.
 * Its events drive a stack of open containers: a scalar goes into the innermost one, and a
 * container moves into its parent only once it closes, so the outermost value ends up as the
 * result. Writing walks the tree recursively. Failures in both directions are thrown as JsonError,
 * which TryParseJson turns into an empty result.
 */
#include "platform/base/Json.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace vuror::platform {
namespace {

constexpr size_t kDeepestNesting = 200;

/// Builds values straight from the parser's events.
class ValueBuilder final : public nlohmann::json::json_sax_t {
public:
    Value result;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    // The parser reports integers without a minus sign here, so 5 still becomes an integer. From
    // 9223372036854775808 up the value no longer fits int64_t and is kept as a double, which may
    // round it.
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(true); }
    // The name waits in its own container, because a nested value is stored only after its inner
    // containers have opened and closed, with names of their own.
    bool key(std::string& name) override {
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view reason = error.what();
        // Drops the library's leading tag up to the first bracket. Without a bracket, find gives
        // npos, adding 1 wraps it to 0 and the whole message is kept.
        throw JsonError(std::string(Trim(reason.substr(reason.find(']') + 1))));
    }

private:
    struct Container {
        bool isMap;
        ValueList list;
        ValueMap map;
        std::string key;
    };

    bool Open(bool isMap) {
        // 200 open containers are accepted and the next one throws, which also bounds how deep
        // Write recurses over a parsed tree.
        if (open_.size() == kDeepestNesting) throw JsonError("nested too deeply");
        open_.push_back({isMap});
        return true;
    }
    bool Close() {
        // The container must leave the stack before Put runs, since Put stores into whatever is on
        // top: the parent, or result when none is left.
        Container closed = std::move(open_.back());
        open_.pop_back();
        return closed.isMap ? Put(std::move(closed.map)) : Put(std::move(closed.list));
    }
    bool Put(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (Container& into = open_.back(); into.isMap) {
            into.map.Set(std::move(into.key), std::move(value));
        } else {
            into.list.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

/// Writes into one text from first to last. A long log needs it: pieces joined at every level would copy each of its
/// records many times over.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void Write(const Value& value) {
        switch (value.kind()) {
            case Value::Kind::Nil: out_ += "null"; return;
            case Value::Kind::Boolean: out_ += value.boolean() ? "true" : "false"; return;
            case Value::Kind::Integer: out_ += value.ToText(); return;
            case Value::Kind::Number: return WriteDecimal(value);
            case Value::Kind::Text: return WriteText(value.text());
            case Value::Kind::Vector2: return WriteVector(value.vector2());
            case Value::Kind::Vector3: return WriteVector(value.vector3());
            case Value::Kind::Vector4: return WriteVector(value.vector4());
            case Value::Kind::Rotation:
                return WriteList({value.rotation().x, value.rotation().y, value.rotation().z, value.rotation().w});
            case Value::Kind::Color:
                return WriteList({value.color().r, value.color().g, value.color().b, value.color().a});
            case Value::Kind::List: return WriteList(value.list());
            case Value::Kind::Map: return WriteMap(value.map());
            default: throw JsonError("JSON has no " + value.KindName());
        }
    }

private:
    // Bytes of 0x80 and above fail whether char is signed or not: they are either negative or not
    // below 0x7F.
    static bool IsPlain(char c) { return c >= ' ' && c < 0x7F && c != '"' && c != '\\'; }

    void WriteText(const std::string& text) {
        if (!std::ranges::all_of(text, IsPlain)) {
            // The library adds the quotes and escapes. UTF-8 stays as it is, and invalid bytes
            // become the replacement character instead of throwing.
            out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
        out_ += '"';
        out_ += text;
        out_ += '"';
    }

    void WriteDecimal(const Value& value) {
        if (!std::isfinite(value.number())) throw JsonError("JSON has no " + value.ToText());
        const std::string text = value.ToText();
        out_ += text;
        // A text such as 3 would be parsed as an integer, so it becomes 3.0.
        if (text.find_first_of(".E") == std::string::npos) out_ += ".0";
    }

    void WriteList(const ValueList& list) {
        out_ += '[';
        for (const Value& element : list) {
            if (&element != list.data()) out_ += ',';
            Write(element);
        }
        out_ += ']';
    }

    void WriteMap(const ValueMap& map) {
        out_ += '{';
        bool isFirst = true;
        for (const auto& [key, member] : map) {
            if (!std::exchange(isFirst, false)) out_ += ',';
            WriteText(key);
            out_ += ':';
            Write(member);
        }
        out_ += '}';
    }

    template <class Vector>
    void WriteVector(Vector vector) {
        ValueList parts;
        for (int i = 0; i < Vector::length(); ++i) parts.emplace_back(vector[i]);
        WriteList(parts);
    }

    std::string& out_;
};

}  // namespace

Value ParseJson(std::string_view text) {
    ValueBuilder builder;
    // The returned flag is not needed: syntax errors and excess depth throw from the handlers.
    nlohmann::json::sax_parse(text, &builder);
    return builder.result;
}

// Excess nesting also gives nothing. Other exceptions, such as a failed allocation, pass through.
std::optional<Value> TryParseJson(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string WriteJson(const Value& value) {
    std::string json;
    AppendJson(json, value);
    return json;
}

void AppendJson(std::string& json, const Value& value) {
    JsonWriter(json).Write(value);
}

}  // namespace vuror::platform
