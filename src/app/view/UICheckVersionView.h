#pragma once
// The layers, labels and progress bar of the update screen, and the bar's animation. It sits on the screen's template.

#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

namespace vuror {

class UICheckVersionView final : public Behaviour {
public:
    static constexpr float kFull = 100;

    void ShowBackground(bool show) { Layer1->SetActive(show); }
    /// Showing it shows the background too.
    void ShowProgress(bool show);
    void SetTipText(std::string text) { layer2_Tips_Label->SetText(std::move(text)); }
    void SetProgress(float percent) { layer2_Progress->SetValue(percent / kFull); }
    void SetProgressText(float percent);

    /// Starts the bar from 0, rising by `target` × `step` a frame until it is full. With a target of 0 it only shows
    /// what is written into `currentProgress`.
    void StartLoadingAni(float target, float step, Callback finishCallback = nullptr);

    // In percent.
    float targetProgress = 0;
    float currentProgress = 0;

    /// The background.
    Handle<SceneObject> Layer1;
    /// The progress.
    Handle<SceneObject> Layer2;
    Handle<Label> layer2_Tips_Label;
    Handle<ProgressBar> layer2_Progress;
    Handle<Label> layer2_Progress_Label;
    Handle<Label> layer2_Count_Label;

private:
    Routine Animate(float speed);

    Callback FinishFunction;
    RoutineHandle LoadingAnimRoutine;
};

}  // namespace vuror
