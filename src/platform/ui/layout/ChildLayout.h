#pragma once
// Components that place the children of their object: in its first frame, and then whenever they are asked to.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {

class ChildLayout : public Behaviour {
public:
    /// Whether inactive children leave no gap.
    bool hideInactive = true;

    /// A scroll view around it is brought back within its content.
    void Reposition();

protected:
    void OnFirstFrame() override { Reposition(); }
    virtual void Place(const std::vector<Handle<Transform>>& children) = 0;
};

/// Cells of one size, from the origin rightwards and downwards.
class GridLayout : public ChildLayout {
public:
    /// The way a line runs.
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    Vec2 cellSize{100, 100};
    /// 0 puts all the children on one line.
    int maxPerLine = 0;
    /// Puts the middle of the grid on the origin instead of its first cell.
    bool centered = false;

private:
    void Place(const std::vector<Handle<Transform>>& children) override;
};

/// Rows and columns as large as the widgets in them, with the table's corner on the origin.
class TableLayout : public ChildLayout {
public:
    enum class Direction { Down, Up };

    /// 0 puts all the children in one row.
    int columns = 1;
    Direction direction = Direction::Down;
    /// The gap between columns and between rows.
    Vec2 spacing;

private:
    void Place(const std::vector<Handle<Transform>>& children) override;
};

}  // namespace vuror::platform
