#pragma once
// The update screen, shown from the version check until the scripts take over. The game messages of the start-up drive
// it; it asks before a download and offers a restart after a failure.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/view/CtrlManager.h"
#include "core/message/MobaMessage.h"

namespace vuror {

class UICheckVersionView;

class CheckVersionView final : public BaseView<CheckVersionView> {
public:
    static constexpr std::string_view kViewName = "CheckVersionView";

    CheckVersionView();

    void OnGetMsg(const MobaMessage& message) { SetState(message.ID(), message.Param()); }
    void SetState(int messageId, const Value& payload);
    /// "12.50KB", or from 1000 KB up "0.98MB".
    static std::string SizeText(int64_t bytes);

    static void OnClickCancel();
    static void OnClickDownload();
    static void OnClickGameRestart();

private:
    void Init() override;
    void RegisterUpdateHandler() override;
    void CancelUpdateHandler() override;
    void Destroy() override { mView = nullptr; }

    void StartBar(float target, std::string tip);
    void FillBar(std::string tip);
    void AskToDownload(const Value& payload);
    void ShowDownloadProgress(const Value& payload);
    void ShowFailure(std::string tip, const std::string& message, std::string restartText);

    Handle<UICheckVersionView> mView;
    /// How many files there are to download, and which one it is now, from 1.
    int tar_Num = 0;
    int cur_Num = 0;
};

}  // namespace vuror
