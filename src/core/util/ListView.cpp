/*
 * Translates between script positions, which count from 1, and the source's indices, which count
 * from 0. Get and Set both go through IndexOf, but a bad position reads as nil and throws on
 * writing. RegisterListView exposes these methods to scripts.
 */
#include "core/util/ListView.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/base/TypeRegistry.h"

namespace vuror {

// The default for sources that take no writes; a writable one overrides it.
void ListView::Source::set(size_t /*index*/, const Value& /*value*/) {
    throw std::logic_error("the list is read-only");
}

std::optional<size_t> ListView::IndexOf(const Value& position) const {
    if (!position.isNumber()) return std::nullopt;
    const double number = position.number();
    // NaN fails the first test, as it differs from itself, and infinity fails the last, so the
    // cast below sees only whole numbers in range.
    if (number != std::floor(number) || number < 1 || number > static_cast<double>(source_->size())) {
        return std::nullopt;
    }
    return static_cast<size_t>(number) - 1;
}

Value ListView::Get(const Value& position) const {
    const std::optional<size_t> index = IndexOf(position);
    return index ? source_->at(*index) : Value();
}

void ListView::Set(const Value& position, const Value& value) {
    const std::optional<size_t> index = IndexOf(position);
    if (!index) throw std::out_of_range(fmt::format("{} is no position in a list of {}", position.ToText(), Count()));
    source_->set(*index, value);
}

ValueList ListView::ToTable() const {
    ValueList elements;
    elements.reserve(source_->size());
    for (size_t i = 0; i < source_->size(); ++i) elements.push_back(source_->at(i));
    return elements;
}

void RegisterListView(TypeRegistry& types) {
    types.Class<ListView>("VurorUdidaz.Utils.ListView")
        .Property("Count", &ListView::Count)
        .Method("__len", &ListView::Count)
        .Method("ToTable", &ListView::ToTable)
        .Indexer(&ListView::Get, &ListView::Set);
}

}  // namespace vuror
