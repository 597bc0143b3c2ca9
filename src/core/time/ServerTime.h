// The server's clock: the scripts post its time, and from then on this manager advances it by real time. The time
// belongs to the process and survives a restart. It also keeps the battle's combat time.
#pragma once

#include <cstdint>

#include "core/facade/Manager.h"
#include "core/message/MobaMessage.h"
#include "platform/os/DateTime.h"

namespace vuror {

class ServerTime : public Manager {
public:
    /// Unix seconds. Throws std::out_of_range for a time that is no date.
    static void UpdateServerTime(int64_t time);
    /// Whole Unix seconds; 0 until the server has told the time.
    static int64_t CurrentTime();
    /// Local.
    static DateTime CurrentDateTime();

    /// Seconds of the running battle.
    static void SetCombatTime(int combatTime);
    static int GetCombatTime();

protected:
    void OnCreation() override;
    void OnFrame() override;
    void OnDestruction() override;

private:
    void OnUpdateServerTime(const MobaMessage& message);
};

}  // namespace vuror
