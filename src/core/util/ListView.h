#pragma once
// A list that the scripts see through to where it is kept, in place of a copy taken when they read it: what they read
// shows later changes, and an element that they write changes the list, where the list takes writes. Positions count
// from 1, as in a script table, `#` counts the elements and `ToTable` gives a copy for the table functions.

#include <memory>
#include <stdexcept>

#include "platform/base/Platform.h"
#include "platform/base/Value.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

class ListView {
public:
    /// Where the elements are kept. Indices count from 0.
    class Source {
    public:
        virtual ~Source() = default;
        virtual size_t size() const = 0;
        virtual Value at(size_t index) const = 0;
        /// Throws std::logic_error where the list takes no writes.
        virtual void set(size_t index, const Value& value);
    };

    explicit ListView(std::shared_ptr<Source> source) : source_(std::move(source)) {}

    int Count() const { return static_cast<int>(source_->size()); }
    /// Nil for anything but a position from 1 to `Count`.
    Value Get(const Value& position) const;
    /// Throws std::out_of_range for anything but a position from 1 to `Count`.
    void Set(const Value& position, const Value& value);
    ValueList ToTable() const;

private:
    /// The index of a position, when it is one.
    std::optional<size_t> IndexOf(const Value& position) const;

    std::shared_ptr<Source> source_;
};

/// The scripts' class of views.
void RegisterListView(TypeRegistry& types);

}  // namespace vuror
