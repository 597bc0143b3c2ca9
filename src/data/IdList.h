#pragma once
// A list cell of a row. A cell that holds no list ("[]", or nothing) is a different answer from an empty list.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vuror {

using IdList = std::optional<std::vector<std::string>>;

/// For walking a list that may be absent: `for (const std::string& id : Each(row.damage_ids))`.
template <class T>
std::span<const T> Each(const std::optional<std::vector<T>>& list) {
    return list ? std::span<const T>(*list) : std::span<const T>();
}

}  // namespace vuror
