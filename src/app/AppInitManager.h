#pragma once
// Starts the application when it is attached, as the last of the managers, and shuts it down when it is detached. In
// between it pumps the game connection and hands restart and reload requests to the root behaviour.

#include <optional>

#include "app/update/UpdateCheck.h"
#include "core/FrameOrder.h"
#include "core/facade/Manager.h"
#include "core/message/MobaMessage.h"

namespace vuror {

struct GameInfo;

class AppInitManager final : public Manager {
public:
    /// Makes the scene roots and initialises the login channel, then goes on with `GetGameConfig`.
    void StartApp();
    /// Reads the packaged configuration, then goes on with `CheckNeedHotFix`.
    void GetGameConfig();
    /// Asks the servers for updates and fetches them, then goes on with `OnCheckFinished`.
    void CheckNeedHotFix() { check_.Start(); }
    /// Loads the data, starts the scripts and hands over to their login.
    void OnCheckFinished() { StartRoutine(LoadDataAndScripts()); }
    /// Shuts down; only the first call counts.
    void QuiteApp();

    void Restart() { object().CallByName("Restart_Main"); }
    void Reload() { object().CallByName("Reload_Main"); }
    void onQuit() { Restart(); }
    void OnClickCancel();
    void OnClickGameRestart();
    void ResumeApp();

    int frameOrder() const override { return frame_order::kSocketPump; }

    /// The login channel is ready, and the connection is being pumped.
    bool isStartApp = false;
    /// The shutdown has run to its end.
    bool isQuitApp = false;

private:
    void OnCreation() override { StartApp(); }
    void OnFrame() override;
    void OnQuit() override { QuiteApp(); }
    void OnDestruction() override;

    void MakeSceneRoots();
    void OnChannelReady();
    void OnConfigRead(const std::optional<GameInfo>& info);
    Routine LoadDataAndScripts();
    void OnStartLuaFinished();
    Routine GameInitFinished();

    void OnRestartMessage(const MobaMessage& message);
    void OnReloadMessage(const MobaMessage& message);
    void OnDownloadMessage(const MobaMessage& message);

    UpdateCheck check_{*this, {this, &AppInitManager::OnCheckFinished}};
    /// The shutdown is under way, so that what it calls cannot start it again.
    bool isQuitting_ = false;
    Handle<SceneObject> viewObject;
    Handle<SceneObject> cameraObject;
    /// Null when the scene brought its own.
    Handle<SceneObject> managerObject;
    Handle<SceneObject> fpsObject;
};

}  // namespace vuror
