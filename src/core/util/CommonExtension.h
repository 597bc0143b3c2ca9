// Looks up one of a set of loosely typed parameters.
#pragma once

#include <type_traits>

#include "platform/base/ValueConversion.h"

namespace vuror {

class CommonExtension {
public:
    /// `fallback` when the key is absent. A stored value of another kind throws ConversionError: not even integers and
    /// floats stand in for each other. A stored nil reads as the empty text.
    template <class T, class Key>
    static T GetDictValue(const OrderedMap<Key, Value>& dict, const std::type_identity_t<Key>& key, T fallback) {
        const Value* stored = dict.Find(key);
        if (!stored) return fallback;
        if constexpr (std::is_same_v<T, std::string>) {
            if (stored->isNull()) return {};
        }
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            const Value wanted = fallback;
            if (stored->kind() != wanted.kind()) {
                throw ConversionError("cannot read " + stored->KindName() + " as " + ValueTraits<T>::Name());
            }
        }
        return stored->As<T>();
    }
};

}  // namespace vuror
