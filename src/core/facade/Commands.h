// The application's commands. The controller makes one for each run and drops it afterwards.
#pragma once

#include <memory>

#include "core/facade/Message.h"

namespace vuror {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const IMessage& message) = 0;
};

using CommandType = std::unique_ptr<ICommand> (*)();

/// The CommandType of T.
template <class T>
std::unique_ptr<ICommand> MakeCommand() {
    return std::make_unique<T>();
}

class ControllerCommand : public ICommand {
public:
    void Execute(const IMessage&) override {}
};

/// Attaches the twelve managers in order. It knows them by class name, through the type registry, and passes over
/// those that this program has not registered.
class StartUpCommand : public ControllerCommand {
public:
    void Execute(const IMessage& message) override;
};

/// Removes them. `AppInitManager` is destroyed inside the command, while the others can still be found; they go at the
/// end of the frame.
class StopCommand : public ControllerCommand {
public:
    void Execute(const IMessage& message) override;
};

/// Does nothing: the scripts start battles.
class StartBattleCommand : public ControllerCommand {};

}  // namespace vuror
