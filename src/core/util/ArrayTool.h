// Sizes of lists that may be missing.
#pragma once

#include <optional>
#include <vector>

namespace vuror {

// A missing list counts as one with no elements, so callers can measure, test or add up optional
// lists without checking first whether each is there.
class ArrayTool {
public:
    template <class T>
    static int getSize(const std::optional<std::vector<T>>& array) {
        return array ? static_cast<int>(array->size()) : 0;
    }

    template <class T>
    static bool isNullOrEmpty(const std::optional<std::vector<T>>& array) {
        return getSize(array) == 0;
    }

    template <class T>
    static int getTotalSize(const std::vector<std::optional<std::vector<T>>>& arrays) {
        // Lists of 2 elements, missing and 3 elements add up to 5.
        int total = 0;
        for (const auto& array : arrays) total += getSize(array);
        return total;
    }
};

}  // namespace vuror
