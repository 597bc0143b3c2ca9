// The fixture for game code: a scene with "GlobalObject", which carries the task runner, the settings and the running
// message bus, as it would after start-up. Whatever a test does to the `CoreLinks` is undone afterwards.
#pragma once

#include <vector>

#include "core/CoreLinks.h"
#include "core/message/MessageFacades.h"
#include "support/PlatformTest.h"

namespace vuror {

class CoreTest : public PlatformTest {
protected:
    /// Registers the core's types and those of the platform areas under it, and makes `tempDir` the persistent folder.
    CoreTest();
    ~CoreTest() override;

    /// The messages of that id that are delivered from now on. The list lasts as long as the test.
    const std::vector<MobaMessage>& Listen(int id);

    Handle<SceneObject> globalObject;

private:
    CoreLinks linksBefore_ = CoreLinks::Instance();
    std::vector<std::shared_ptr<std::vector<MobaMessage>>> heard_;
};

}  // namespace vuror
