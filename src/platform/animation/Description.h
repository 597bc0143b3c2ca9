#pragma once
// Helpers for reading the JSON descriptions of clips and controllers strictly. They throw std::runtime_error.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "platform/base/ValueConversion.h"

namespace vuror::platform::description {

/// A misspelt member would otherwise go unnoticed.
inline void AllowOnly(const Value& object, std::initializer_list<std::string_view> known) {
    for (const auto& [key, member] : object.map()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        throw std::runtime_error(fmt::format("unknown member \"{}\"", key));
    }
}

template <class T>
T Required(const Value& object, std::string_view key) {
    try {
        return object[key].As<T>();
    } catch (const ConversionError& error) {
        throw std::runtime_error(fmt::format("\"{}\": {}", key, error.what()));
    }
}

template <class T>
T Optional(const Value& object, std::string_view key, T fallback = {}) {
    return object[key].isNull() ? fallback : Required<T>(object, key);
}

/// A finite number that is not negative.
inline float Amount(const Value& object, std::string_view key, float fallback = 0) {
    const float amount = Optional(object, key, fallback);
    if (!std::isfinite(amount) || amount < 0) throw std::runtime_error(fmt::format("\"{}\" is out of range", key));
    return amount;
}

}  // namespace vuror::platform::description
