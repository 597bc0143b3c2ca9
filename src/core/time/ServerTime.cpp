/*
 * Keeps the server's time as a process-wide count of ticks. A message sets it through
 * `OnUpdateServerTime` and `UpdateServerTime`, `OnFrame` moves it on, and the getters turn it into
 * seconds or a local date. Until the first time arrives the count stays at 0 and frames do not
 * move it.
 */
#include "core/time/ServerTime.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/time/TimeUtils.h"
#include "core/util/Numbers.h"
#include "platform/base/Global.h"
#include "platform/base/Time.h"

namespace vuror {
namespace {

// Held in ticks rather than seconds, so that the fraction of a second each frame adds is not lost.
int64_t serverTimeInTicks = 0;
bool systemTimeGet = false;
int currentCombatTime = 0;
const ResetWithProcess kReset{serverTimeInTicks, systemTimeGet, currentCombatTime};

}  // namespace

void ServerTime::UpdateServerTime(int64_t time) {
    // Any time the ticks can hold is kept; only turning it into a date needs it to lie in the calendar.
    int64_t ticks = 0;
    // The check comes before either variable is written, so a time that is too large throws and
    // leaves the running clock as it was.
    if (__builtin_mul_overflow(time, DateTime::kTicksPerSecond, &ticks)) {
        throw std::out_of_range(fmt::format("the server time {} s is more than the clock can hold", time));
    }
    serverTimeInTicks = ticks;
    systemTimeGet = true;
}

int64_t ServerTime::CurrentTime() {
    return serverTimeInTicks / DateTime::kTicksPerSecond;
}

DateTime ServerTime::CurrentDateTime() {
    return TimeUtils::ConvertToDateInTicks(serverTimeInTicks);
}

void ServerTime::SetCombatTime(int combatTime) {
    currentCombatTime = combatTime;
}

int ServerTime::GetCombatTime() {
    return currentCombatTime;
}

void ServerTime::OnCreation() {
    BattleMessageManager::AddListener(BattleMessageType::UpdateServerTime, {this, &ServerTime::OnUpdateServerTime});
}

void ServerTime::OnFrame() {
    if (!systemTimeGet) return;
    // Uses the real delta, so the clock does not depend on the battle speed and goes on during a
    // pause.
    const int64_t step = ToInt64(Time::realDelta() * static_cast<float>(DateTime::kTicksPerSecond));
    // On overflow the builtin still stores the wrapped sum, so the count is then set to the
    // maximum instead of jumping far into the past.
    if (__builtin_add_overflow(serverTimeInTicks, step, &serverTimeInTicks)) {
        serverTimeInTicks = std::numeric_limits<int64_t>::max();
    }
}

void ServerTime::OnDestruction() {
    BattleMessageManager::RemoveListener(BattleMessageType::UpdateServerTime, {this, &ServerTime::OnUpdateServerTime});
}

void ServerTime::OnUpdateServerTime(const MobaMessage& message) {
    // A missing time is logged and dropped, while a value that is present but not a number throws.
    // NaN counts as no number, since it has no integer to convert to.
    if (message.Param().isNull()) {
        ClientLogger::Error("UpdateServerTime came without a time; the clock is left as it is");
        return;
    }
    const std::optional<double> seconds = NumberOf(message.Param());
    if (!seconds || std::isnan(*seconds))
        throw ConversionError("the server time is not a number: " + message.Param().ToText());
    UpdateServerTime(ToInt64(*seconds));
}

}  // namespace vuror
