// The log tags as content sets them, on a component that copies them into the logger's table and back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror {

struct LoggerEntry {
    std::string Tag;
    bool Enable = false;
    std::string Color;
};

class LoggerTags : public Behaviour {
public:
    /// From the list into the logger.
    void Apply() const;
    /// From the logger into the list; entries that the logger does not know stay.
    void Refresh();
    /// Empties the list and the logger's table. Without a list it does nothing.
    void Clear();

    std::optional<std::vector<LoggerEntry>> Tags = std::vector<LoggerEntry>();

protected:
    void OnCreation() override;
};

/// A marker that content may carry; it has no settings.
class LoggerTagsConfig : public Behaviour {
public:
    void Config() {}
};

}  // namespace vuror
