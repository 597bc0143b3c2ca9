// Runs commands by name. There is one for the process; its map may be used from any thread, and a command runs on its
// caller's thread with no lock held.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "core/facade/Commands.h"

namespace vuror {

class IController {
public:
    virtual ~IController() = default;

    /// Replaces the command that had the name.
    virtual void RegisterCommand(const std::string& name, CommandType type) = 0;
    /// A name that is not registered does nothing.
    virtual void ExecuteCommand(const IMessage& message) = 0;
    virtual void RemoveCommand(const std::string& name) = 0;
    virtual bool HasCommand(const std::string& name) const = 0;
};

class Controller : public IController {
public:
    static Controller& Instance();

    void RegisterCommand(const std::string& name, CommandType type) override;
    void ExecuteCommand(const IMessage& message) override;
    void RemoveCommand(const std::string& name) override;
    bool HasCommand(const std::string& name) const override;

private:
    CommandType FindCommand(const std::string& name) const;

    mutable std::mutex syncRoot_;
    std::unordered_map<std::string, CommandType> commandMap_;
};

}  // namespace vuror
