/*
 * Start-up and stop each run as a one-shot command: it is registered, executed before the call
 * returns, and its name is then taken out of the controller again.
 */
#include "core/facade/AppFacade.h"

#include "core/facade/NotiConst.h"
#include "platform/base/Global.h"

namespace vuror {

AppFacade& AppFacade::Instance() {
    return Global<AppFacade>();
}

void AppFacade::StartUp() {
    RunOnce(NotiConst::START_UP, &MakeCommand<StartUpCommand>);
}

void AppFacade::Stop() {
    RunOnce(NotiConst::STOP, &MakeCommand<StopCommand>);
}

void AppFacade::RunOnce(const std::string& name, CommandType type) {
    RegisterCommand(name, type);
    SendMessageCommand(name);
    RemoveMultiCommand({name});
}

}  // namespace vuror
