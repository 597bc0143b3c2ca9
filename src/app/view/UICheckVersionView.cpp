/*
 * Runs the bar as a routine that redraws it once a frame and calls the finish callback a frame
 * after it is full. With a target of 0 other code writes the progress and the routine just draws
 * it.
 */
#include "app/view/UICheckVersionView.h"

namespace vuror {

void UICheckVersionView::ShowProgress(bool show) {
    if (show) ShowBackground(true);
    Layer2->SetActive(show);
}

void UICheckVersionView::SetProgressText(float percent) {
    layer2_Count_Label->object().SetActive(false);
    layer2_Progress_Label->object().SetActive(true);
    layer2_Progress_Label->SetText(FormatText("{0:F}%", {std::min(percent, kFull)}));
}

void UICheckVersionView::StartLoadingAni(float target, float step, Callback finishCallback) {
    targetProgress = target;
    FinishFunction = std::move(finishCallback);
    // The replaced run stops here; if its callback was still pending, it has been overwritten
    // above and is dropped unrun.
    LoadingAnimRoutine.Stop();
    LoadingAnimRoutine = StartRoutine(Animate(target * step));
}

Routine UICheckVersionView::Animate(float speed) {
    currentProgress = 0;
    for (bool running = true; running;) {
        // Any other target is only a pace: the bar stays full, and the run goes on until it is replaced.
        const bool endsWhenFull = targetProgress == 0 || targetProgress == kFull;
        if (endsWhenFull && currentProgress >= kFull) {
            currentProgress = kFull;
            running = false;
        } else if (targetProgress != 0 && currentProgress < std::max(targetProgress, kFull)) {
            // This may overshoot: at 8 a frame it goes from 96 to 104, which the label caps at
            // 100, and the next frame sets it to 100.
            currentProgress += speed;
        }
        SetProgress(currentProgress);
        SetProgressText(currentProgress);
        co_await NextFrame{};
    }
    // The member is cleared before the call, so the callback can start another run with a callback
    // of its own.
    std::exchange(FinishFunction, nullptr)();
}

}  // namespace vuror
