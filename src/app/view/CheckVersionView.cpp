/*
 * Messages of the start-up drive one screen: `SetState` maps each to a tip, a movement of the
 * progress bar or a question box. The number of files is taken from the download request, and
 * later messages count up against it. The view's buttons do no work themselves beyond closing a
 * box: they quit or send a message for others to act on.
 */
#include "app/view/CheckVersionView.h"

#include "app/view/PopView.h"
#include "app/view/UICheckVersionView.h"
#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "platform/base/ValueConversion.h"

namespace vuror {
namespace {

using Id = GameMessageType;

// Used both to add and to remove listeners, so the two cannot drift apart. A new message needs an
// entry here and a case in `SetState`.
constexpr int kMessages[] = {
    Id::StartCheckVersion, Id::CheckVersionFinished,   Id::RequestDownload,  Id::StartDownload, Id::DownloadFinished,
    Id::UpdateDownload,    Id::UpdateDownloadProgress, Id::DownloadError,    Id::StartExtract,  Id::UpdateExtract,
    Id::ExtractFinished,   Id::StartGameInit,          Id::GameInitFinished, Id::UpdateError,   Id::NetworkError};
constexpr float kFull = UICheckVersionView::kFull;
constexpr float kBarStep = 0.01f;

/// The payload's two numbers; 0 for one that is missing.
std::array<double, 2> NumberPair(const Value& payload) {
    return payload.AsOr(std::array<double, 2>{});
}

}  // namespace

CheckVersionView::CheckVersionView()
    : BaseView({.url = "Prefab/UI/CheckVersionView",
                .viewName = std::string(kViewName),
                .layerType = ViewLayer::LowLayer,
                .IsStatic = true,
                .isDestroy = true,
                .loadBundle = false}) {}

void CheckVersionView::Init() {
    mView = gameObject()->GetComponent<UICheckVersionView>();
}

void CheckVersionView::RegisterUpdateHandler() {
    // An object that was destroyed from outside has left its listeners behind.
    CancelUpdateHandler();
    for (int id : kMessages) GameMessageManager::AddListener(id, {this, &CheckVersionView::OnGetMsg});
}

void CheckVersionView::CancelUpdateHandler() {
    for (int id : kMessages) GameMessageManager::RemoveListener(id, {this, &CheckVersionView::OnGetMsg});
}

void CheckVersionView::SetState(int messageId, const Value& payload) {
    // Without the component there is nothing to draw on, so the message is dropped.
    if (!mView) return;
    switch (messageId) {
        case Id::StartCheckVersion: mView->ShowBackground(true); return mView->SetTipText("正在检查更新...");
        case Id::CheckVersionFinished: return mView->SetTipText("检查更新完成!");

        case Id::RequestDownload: return AskToDownload(payload);
        case Id::StartDownload: return StartBar(0, "正在下载资源...");
        case Id::UpdateDownload: return ShowDownloadProgress(payload);
        // Moves on to the next file and starts the bar again from 0. `cur_Num` begins at 1, so
        // after two of these messages a download of three files shows "(3/3)".
        case Id::UpdateDownloadProgress: ++cur_Num; return mView->StartLoadingAni(0, kBarStep);
        case Id::DownloadFinished: mView->targetProgress = kFull; return mView->SetTipText("下载完成!");

        case Id::StartExtract: return StartBar(0, "正在解压资源，不占用流量");
        // The payload is a fraction and is scaled to the bar, while `ShowDownloadProgress` uses
        // its percentage as it comes. A missing payload counts as 0.
        case Id::UpdateExtract: mView->currentProgress = payload.AsOr(0.0f) * kFull; return;
        case Id::ExtractFinished: return FillBar("解压完毕!");

        case Id::StartGameInit: return StartBar(kFull, "加载不消耗流量");
        case Id::GameInitFinished: return FillBar("加载完毕!");

        case Id::NetworkError: return ShowFailure("网络连接失败", "网络连接失败", "重试");
        case Id::UpdateError: return ShowFailure("检查更新失败，请检查网络", "检查更新失败", "重试");
        case Id::DownloadError: return ShowFailure("资源下载失败， 请检查网络", "资源下载失败， 请检查网络", "确定");
    }
}

// With a target of 0, later messages move the bar. `StartGameInit` passes `kFull` because no
// message reports its progress.
void CheckVersionView::StartBar(float target, std::string tip) {
    mView->ShowProgress(true);
    mView->StartLoadingAni(target, kBarStep);
    mView->SetTipText(std::move(tip));
}

void CheckVersionView::FillBar(std::string tip) {
    mView->ShowProgress(true);
    // Both values are set, so the bar is full at once and has no distance left to run.
    mView->targetProgress = mView->currentProgress = kFull;
    mView->SetTipText(std::move(tip));
}

void CheckVersionView::AskToDownload(const Value& payload) {
    const auto [bytes, files] = NumberPair(payload);
    mView->ShowBackground(true);
    // Kept for the tips during the download, whose progress payload holds just percentage and
    // speed.
    tar_Num = ToInt(files);
    cur_Num = 1;
    PopView::Instance()->winCfg().useLua = false;
    PopView::Instance()->ShowTwoButton("本次需要下载" + SizeText(ToInt64(bytes)) + "数据,是否继续？", "取消",
                                       "确定更新", &OnClickCancel, &OnClickDownload);
}

void CheckVersionView::ShowDownloadProgress(const Value& payload) {
    const auto [percent, speed] = NumberPair(payload);
    mView->currentProgress = static_cast<float>(percent);
    // Two steps, the number first: speed 512.5 in file 2 of 5 gives "正在下载:512.50 kb/s (2/5)".
    const std::string speedText = FormatText("{0} kb/s", {FormatText("{0:0.00}", {speed})});
    mView->SetTipText(FormatText("正在下载:{0} ({1}/{2})", {speedText, cur_Num, tar_Num}));
}

// Whatever its label, the second button asks for a restart of the game; nothing resumes the failed
// step alone.
void CheckVersionView::ShowFailure(std::string tip, const std::string& message, std::string restartText) {
    mView->ShowBackground(true);
    mView->ShowProgress(false);
    mView->SetTipText(std::move(tip));
    PopView::Instance()->ShowTwoButton(message, "取消", std::move(restartText), &OnClickCancel, &OnClickGameRestart);
}

std::string CheckVersionView::SizeText(int64_t bytes) {
    const float kilobytes = static_cast<float>(bytes) / 1024;
    // Changes the unit at 1000, not at 1024, so the number stays below four digits before the
    // point: 512,000 bytes are 500 KB, while 1,024,000 bytes are 1000 KB and show as about 0.98
    // MB.
    return kilobytes < 1000 ? FormatText("{0:F}KB", {kilobytes}) : FormatText("{0:F}MB", {kilobytes / 1024});
}

void CheckVersionView::OnClickCancel() {
    PopView::CloseAndQuit();
}

void CheckVersionView::OnClickDownload() {
    PopView::Instance()->CloseView();
    // This view listens to the same message, and so switches to the download bar.
    GameMessageManager::SendMsg(Id::StartDownload);
}

void CheckVersionView::OnClickGameRestart() {
    GameMessageManager::SendMsg(Id::Game_Restart);
}

}  // namespace vuror
