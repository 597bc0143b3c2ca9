#pragma once
// The base of the managers that make a record on first request and keep it until they are emptied. Records are
// shared, so those in use outlive the emptying.

#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/base/OrderedMap.h"

namespace vuror {

template <class Record>
using RecordMap = OrderedMap<std::string, std::shared_ptr<Record>>;

/// The record under that id, made from the id if there is none yet.
template <class Record>
std::shared_ptr<Record> FindOrMake(RecordMap<Record>& records, std::string_view id) {
    if (const auto* cached = records.Find(id)) return *cached;
    // Made before it is filed: the making calls the scripts, which may ask for other records or fail.
    auto made = std::make_shared<Record>(id);
    return records.Set(std::string(id), std::move(made));
}

template <class Manager, class Record>
class RecordCache : public Singleton<Manager> {
public:
    void SingletonDestroy() override { _dataVos.clear(); }

protected:
    RecordMap<Record> _dataVos;
};

}  // namespace vuror
