#pragma once

#include "platform/ui/Label.h"

/// Places its object's active children, at the end of every frame and inner layouts first. It sets their anchors and
/// positions and leaves their scale alone.
class Layout : public Component {
public:
    /// Left, bottom, right and top.
    Vec4 Padding;
    /// Where the children gather when there is room to spare.
    Align Alignment = Align::Centre;
    VerticalAlign Vertical = VerticalAlign::Middle;
    /// Makes the object as long as its children need, in the direction in which the layout grows.
    bool FitContent = false;

    /// Brings every layout up to date now, for code that must measure what it has just filled.
    static void ArrangeAll();

protected:
    /// Where the top left corner of a block of that size goes, counted from the object's own top left corner.
    /// `growthAxis` is the one that `FitContent` applies to.
    Vec2 PlaceBlock(Vec2 size, int growthAxis);
    static void PlaceChild(SceneObject& child, Vec2 topLeft);
    Vec2 AlignmentShares() const;
    Vec2 PaddingSize() const { return {Padding.x + Padding.z, Padding.y + Padding.w}; }
    void ArrangeLine(int axis, float spacing);

private:
    virtual void Arrange() = 0;
    void OnEnable() override;
    void OnDisable() override;

    int mDepth = 0;
};
BOOST_DESCRIBE_STRUCT(Layout, (), (Padding, Alignment, Vertical, FitContent))

/// From left to right; each child keeps its size.
class RowLayout final : public Layout {
public:
    float Spacing = 0;

private:
    void Arrange() override { ArrangeLine(0, Spacing); }
};
BOOST_DESCRIBE_STRUCT(RowLayout, (Layout), (Spacing))

/// From top to bottom; each child keeps its size.
class ColumnLayout final : public Layout {
public:
    float Spacing = 0;

private:
    void Arrange() override { ArrangeLine(1, Spacing); }
};
BOOST_DESCRIBE_STRUCT(ColumnLayout, (Layout), (Spacing))

/// Equal cells. It fills row after row and grows downwards; or, if `Rows` is set, column after column to the right.
class GridLayout final : public Layout {
public:
    Vec2 CellSize{100};
    Vec2 Spacing;
    /// As many as fit, if 0.
    int Columns = 0;
    int Rows = 0;

private:
    void Arrange() override;
};
BOOST_DESCRIBE_STRUCT(GridLayout, (Layout), (CellSize, Spacing, Columns, Rows))
