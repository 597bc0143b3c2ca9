// The few things that the core asks of the layers above it. Each layer fills in its own links where it registers its
// types; like the type registry they last for the whole process. The core goes on without a link that is empty.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Value.h"

namespace vuror {

struct CoreLinks {
    static CoreLinks& Instance();

    // From the scripting layer.
    /// The script global at a dotted path; Nil when it is absent.
    Delegate<Value(const std::string& path)> getVariable;
    /// "StartUp" and "Stop" do nothing when it answers false.
    Delegate<bool()> checkEnvironment;

    // From the view framework.
    /// Builds the registry of built-in views; called by "StartUp" before any manager is attached.
    Callback initViews;

    // From the rules data.
    /// A row of a config table; Nil when there is none.
    Delegate<Value(const std::string& table, const std::string& id)> getConfigRow;
    /// The time scale of a battle speed level. Without it every level runs at 1.
    Delegate<float(int level)> getSpeedFactor;
    /// The config data's set-up and clean-up hooks, called when the bus manager comes and goes.
    Callback createConfigData;
    Callback destroyConfigData;

    // From the application.
    /// Whether the client was started for a test battle.
    Delegate<bool()> isTestMode;
    /// What the player's active skills give in test mode, at their start or on a hit. Nothing leaves the row's list.
    using TestIds = Delegate<std::optional<std::vector<std::string>>(bool onHit)>;
    TestIds getTestHighEffects;
    TestIds getTestBuffs;
};

}  // namespace vuror
