// The way to the managers and the commands. Managers are components of the scene object "GlobalObject", kept under
// the name that the type registry has for their class, less its module. Every facade shares the one registry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/facade/Commands.h"
#include "platform/scene/SceneObject.h"

namespace vuror {

class IController;

class Facade : public Tracked {
public:
    static constexpr std::string_view kGlobalObjectName = "GlobalObject";

    Facade() { Facade::InitFramework(); }

    virtual void InitFramework();
    virtual void RegisterCommand(const std::string& name, CommandType type);
    virtual void RemoveCommand(const std::string& name);
    virtual bool HasCommand(const std::string& name) const;
    void RegisterMultiCommand(CommandType type, const std::vector<std::string>& names);
    void RemoveMultiCommand(const std::vector<std::string>& names);
    void SendMessageCommand(const std::string& name, Value body = {});

    /// Null when the scene has none.
    Handle<SceneObject> AppGlobalObject() const;

    /// Attaches a T unless one is registered, and gives whichever is. Its creation hook runs before it can be found.
    /// Throws MissingObject when there is no global object.
    template <class T>
    Handle<T> AddManager() {
        return AddManager(TypeOf<T>()).template As<T>();
    }
    Handle<Tracked> AddManager(const TypeInfo& type);
    /// An entry that already has the name stays.
    void AddManager(const std::string& name, Handle<Tracked> manager);

    /// Null when there is none.
    template <class T>
    Handle<T> GetManager() const {
        return Cast<T>(GetManager(TypeOf<T>().name).get());
    }
    Handle<Tracked> GetManager(std::string_view name) const;

    /// It cannot be found from now on; a component is destroyed at the end of the frame.
    template <class T>
    void RemoveManager() {
        RemoveManager(TypeOf<T>().name);
    }
    void RemoveManager(std::string_view name);
    /// Destroys the removed components now, without waiting for the end of the frame.
    void DestroyRemovedManagers();

private:
    IController* controller_ = nullptr;
};

}  // namespace vuror
