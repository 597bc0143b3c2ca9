#include <random>

#include "AppTest.h"
#include "scenario/Soak.h"

namespace vuror {
namespace {

using scenario::Census;

int Setting(const char* name, int fallback) {
    const char* text = getenv(name);
    return ParseInt(text ? text : "").value_or(fallback);
}

/// A new one for each run, unless VUROR_SOAK_SEED repeats one.
uint64_t SeedOfRun() {
    const char* text = getenv("VUROR_SOAK_SEED");
    const std::optional<int64_t> given = ParseInt64(text ? text : "");
    return given ? static_cast<uint64_t>(*given) : std::random_device()();
}

class SoakTest : public AppTest {
protected:
    SoakTest() : SoakTest(SeedOfRun()) {}
    explicit SoakTest(uint64_t seed) : AppTest({.seed = seed, .draws = false}), seed(seed), soak(harness, seed) {}

    const uint64_t seed;
    scenario::Soak soak;
};

/// Pools and open bundles fill up to what the warm-up needed, and a restart empties them; the rest comes back exactly.
/// Loaded assets are not counted: which of them stay cached depends on the skills that were cast.
void ExpectBackToBaseline(const Census& census, const Census& baseline, const std::string& after) {
    const std::string counts =
        fmt::format("after {}\n  now {}\n  baseline {}", after, census.ToString(), baseline.ToString());
    EXPECT_LE(census.objects, baseline.objects) << counts;
    EXPECT_LE(census.routines, baseline.routines) << counts;
    EXPECT_LE(census.scriptHandles, baseline.scriptHandles) << counts;
    EXPECT_EQ(census.actions, 0) << counts;
    EXPECT_EQ(census.listeners, baseline.listeners) << counts;
    EXPECT_EQ(census.threads, baseline.threads) << counts;
    EXPECT_LE(census.descriptors, baseline.descriptors) << counts;
}

// VUROR_SOAK_BATTLES and VUROR_SOAK_RESTARTS set the length of the run, for a longer one.
TEST_F(SoakTest, BattlesAndRestartsLeaveTheClientAsTheyFoundIt) {
    const int battles = Setting("VUROR_SOAK_BATTLES", 10);
    const int restarts = Setting("VUROR_SOAK_RESTARTS", 2);
    SCOPED_TRACE(fmt::format("VUROR_SOAK_SEED={}", seed));
    // Also for the error lines, which fail the test after its end.
    fmt::print("VUROR_SOAK_SEED={}\n", seed);
    Census baseline;
    try {
        soak.Launch();
        baseline = soak.WarmUp();
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }

    int restarted = 0;
    for (int battle = 1; battle <= battles; ++battle) {
        const scenario::BattlePlan plan = soak.DrawBattle();
        const std::string what = fmt::format("battle {}: {}", battle, plan.ToString());
        try {
            const std::string outcome = soak.Play(plan);
            fmt::print("{}: {}\n", what, outcome);
        } catch (const std::exception& error) {
            FAIL() << "battle " << battle << ": " << error.what();
        }
        ExpectBackToBaseline(soak.Count(), baseline, what);

        if (restarted < restarts && battle * restarts >= (restarted + 1) * battles) {
            ++restarted;
            try {
                const std::string done = soak.RestartApplication();
                fmt::print("restart {}: {}\n", restarted, done);
                ExpectBackToBaseline(soak.Count(), baseline, done);
            } catch (const std::exception& error) {
                FAIL() << "restart " << restarted << ": " << error.what();
            }
        }
    }
    EXPECT_EQ(restarted, restarts);
}

}  // namespace
}  // namespace vuror
