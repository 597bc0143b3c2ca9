// The application's one facade: `AppFacade::Instance().GetManager<LuaManager>()`.
#pragma once

#include "core/facade/Facade.h"

namespace vuror {

class AppFacade : public Facade {
public:
    static AppFacade& Instance();

    /// Attaches the managers that are missing; see StartUpCommand.
    void StartUp();
    /// Removes the managers; see StopCommand.
    void Stop();

private:
    void RunOnce(const std::string& name, CommandType type);
};

}  // namespace vuror
