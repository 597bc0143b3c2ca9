#pragma once
// Small components that the scripted screens put on their widgets.

#include <string>
#include <vector>

#include "platform/ui/controls/DragDropItem.h"
#include "platform/ui/controls/SoundTrigger.h"

namespace vuror {

/// A sound trigger that plays through the game's audio front.
class UIPlaySoundExtend : public SoundTrigger {
public:
    /// A resource id.
    std::string soundName;

    void Play() override;
};

/// Gives several widgets one colour.
class WidgetsColorFollow : public Behaviour {
public:
    std::vector<Handle<Widget>> widgetsFollows;

    void ChangeColor(Color color);
};

/// Turns a model about its vertical axis as its own object is dragged: one degree a pixel, against the drag.
class TextureRotatable : public Behaviour {
public:
    /// The size is that of the box collider that the object gets if it has none.
    void SetData(Handle<SceneObject> model, int width, int height);

private:
    void HandleOnDrag(Handle<SceneObject> dragged, Vec2 delta);

    Handle<SceneObject> target;
};

/// Sizes a background to a content widget, which it measures once, in its first frame.
class AdjustBgSize : public Behaviour {
public:
    Handle<Widget> targetWidget;
    Handle<Widget> BgWidget;

    /// After the first frame, the next one puts the measured size back.
    void SetSize(Vec2 contentSize);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Vec2 mSize;
    Vec2 mLastSize;
};

/// Dropped on an object tagged "Item", it swaps slots with that; dropped anywhere else, it goes back to its own.
class DragItem : public DragDropItem {
private:
    void OnDropped(Handle<SceneObject> surface) override;
};

/// Keeps its object over an object of the chapter scene.
class FollowChapterItem : public Behaviour {
public:
    Handle<SceneObject> chapterItem;
    /// In pixels; its z is the distance from the UI camera.
    Vec3 offset;

    void SetItem(Handle<SceneObject> item, Vec3 screenOffset);
    /// Each frame, and when the scripts ask.
    void Update();

private:
    void OnFrame() override { Update(); }
};

}  // namespace vuror
