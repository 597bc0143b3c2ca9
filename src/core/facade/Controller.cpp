/*
 * Maps command names to factory functions under one mutex and runs a command by making a fresh
 * object for that single execution.
 */
#include "core/facade/Controller.h"

#include "platform/base/Global.h"

namespace vuror {

Controller& Controller::Instance() {
    static std::mutex creation;
    std::lock_guard lock(creation);
    return Global<Controller>();
}

void Controller::RegisterCommand(const std::string& name, CommandType type) {
    std::lock_guard lock(syncRoot_);
    commandMap_[name] = type;
}

void Controller::ExecuteCommand(const IMessage& message) {
    // FindCommand has released the mutex by now, so a command may itself register, remove or run
    // commands without deadlock. The temporary object lives until Execute returns.
    if (const CommandType make = FindCommand(message.Name())) make()->Execute(message);
}

void Controller::RemoveCommand(const std::string& name) {
    std::lock_guard lock(syncRoot_);
    commandMap_.erase(name);
}

bool Controller::HasCommand(const std::string& name) const {
    return FindCommand(name) != nullptr;
}

CommandType Controller::FindCommand(const std::string& name) const {
    std::lock_guard lock(syncRoot_);
    const auto found = commandMap_.find(name);
    return found == commandMap_.end() ? nullptr : found->second;
}

}  // namespace vuror
