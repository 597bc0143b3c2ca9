#pragma once
// A copy-on-write list of delegates. It keeps duplicates, a removal takes the last equal entry, and a delivery walks
// the list it began with and allocates nothing. A handler may change or destroy the event; a failing one ends the
// delivery.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Delegate.h"

namespace vuror::platform {

template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (!handler) return;
        List& list = Edit();
        // Sweeping only when the list is about to grow keeps adding cheap and dead owners from piling up.
        if (list.size() == list.capacity()) std::erase_if(list, [](const Handler& entry) { return !entry; });
        list.push_back(std::move(handler));
    }

    bool Remove(const Handler& handler) {
        if (!Contains(handler)) return false;
        List& list = Edit();
        list.erase(std::prev(std::find(list.rbegin(), list.rend(), handler).base()));
        return true;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (list_) std::erase_if(Edit(), matches);
    }

    void Clear() { list_.reset(); }

    bool Contains(const Handler& handler) const {
        return list_ && std::find(list_->begin(), list_->end(), handler) != list_->end();
    }
    /// The number of handlers whose owners are still there.
    size_t size() const {
        return list_ ? std::count_if(list_->begin(), list_->end(), [](const Handler& entry) { return !!entry; }) : 0;
    }
    bool empty() const { return size() == 0; }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> list = list_;
        if (!list) return;
        for (const Handler& handler : *list) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    List& Edit() {
        if (!list_) {
            list_ = std::make_shared<List>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<List>(*list_);
        }
        return *list_;
    }

    std::shared_ptr<List> list_;
};

}  // namespace vuror::platform
