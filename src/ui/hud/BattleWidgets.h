#pragma once
// Small components of the battle screen and its neighbours, each on an object of a screen template and driven by the
// scripts: the battle clock, the countdown of a timed sweep, the display of a change of combat power, and a few item
// views.

#include <array>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Label;
class ParticleSystem;
class Sprite;
class TextureWidget;
class Texture;
class GridLayout;
}  // namespace vuror::platform

namespace vuror {

/// The battle clock. It is the one that counts the combat time of `ServerTime`, which the battle's time limit reads.
class UISystemButtonUpdateView final : public Behaviour {
public:
    /// The battle record's limit is taken; the seconds given are not used.
    void SetCombatDuration(int seconds);
    void ResetStartTime();
    void StartCountDown() { bStartCountDown = true; }
    void StopCountDown() { bStartCountDown = false; }
    void Timers();
    void Timer(const std::string& minutes, const std::string& seconds);
    void SetGameTime(const std::string& text);
    void SetGameTimeColor(Color color);
    void ShowTopTimer(bool shown);

    int maxSeconds = 0;
    bool bStartCountDown = false;
    Handle<Label> LabelTopTimer;
    int starttime = 0;
    float timesss = 0;

private:
    void OnFirstFrame() override { ResetStartTime(); }
    void OnFrame() override;
    void ShowRemaining(int seconds);
};

/// The countdown of a timed sweep of the tower, one floor for each 180 s.
class UIDaoJiShiItem final : public Behaviour {
public:
    void Setdayanta_startsweeptime(int64_t start) { dayanta_startsweeptime = start; }
    void SetAllTime(int seconds) { AllTime = seconds; }
    void UpdetaTime(int64_t elapsed);

    Handle<Label> TimeLabel;
    int AllTime = 0;
    int64_t dayanta_startsweeptime = 0;
    int ceng = 0;

private:
    void OnFrame() override;
};

/// Stretches a bar up, holds it, and shrinks it again to show a change of combat power.
class UICombatEffectsUpdateView final : public Behaviour {
public:
    void LoadATKFont(int change);
    void SetEffIndex(int phase);

    Handle<SceneObject> zhandouli;
    Handle<ParticleSystem> eff;
    Handle<Label> Atkadd;
    int EffIndex = 0;
    int h = 0;
    Vec3 hVector{200, 0, 200};
    float efftime = 0.5f;
    float efftime2 = 0.5f;
    int sp = 10;
    bool isShow = false;

private:
    void OnFrame() override;
    void Step();
    void ShowChange(bool shown);
};

using ObjectPress = Delegate<void(Handle<SceneObject>, bool)>;
using ObjectClick = Delegate<void(Handle<SceneObject>)>;

/// An entry of the monster list.
class UIGuaiWuItem final : public Behaviour {
public:
    void SetItem(AssetRef<Texture> texture, int quality, const std::string& monsterName,
                 const std::string& description);
    void ShowTips(bool shown);
    void SetButtonCloseRankingOnClick(ObjectPress handler);

    Handle<Sprite> kuan;
    Handle<TextureWidget> Iocm;
    Handle<SceneObject> tips;
    Handle<Label> name;
    Handle<Label> describe;
    Handle<SceneObject> touch;
};

/// An entry of a reward list.
class UIJiangLiItem final : public Behaviour {
public:
    void SetJiangLiItem(AssetRef<Texture> texture, const std::string& frame, int amount, ObjectPress handler);

    Handle<TextureWidget> head;
    Handle<Sprite> headkuan;
    Handle<Label> count;
};

/// A lamp of the tower's floors.
class UIDaYanTaLightItem final : public Behaviour {
public:
    void SetSpriteLightSpriteName(int index);
    void SetLabelLightFloorText(const std::string& text);

    Handle<Sprite> SpriteLight;
    std::array<std::string, 3> deng{"DaYanTa_Lamp_Two", "DaYanTa_Lamp_Two", "DaYanTa_Lamp_Three"};
    Handle<Label> LabelLightFloor;
};

/// The button bar of the test mode, made from the template "TestButton".
class UITestModeView final : public Behaviour {
public:
    void CreateButtons(int count);
    void SetLabelText(int index, const std::string& text);
    void AddButtonCallback(int index, ObjectClick handler);
    void RemoveButtonCallback(int index, const ObjectClick& handler);
    int GetButtonCount() const { return mButtionCount; }
    void SetAutoCreateLabel(const std::string& text);

    Handle<Transform> mRoot;
    int mButtionCount = 5;
    std::vector<Handle<SceneObject>> mButtons;
    std::vector<Handle<Label>> mLabels;
    Handle<GridLayout> mGrid;
    Handle<Label> autoCreateLabel;

private:
    void OnDestruction() override;
};

}  // namespace vuror
