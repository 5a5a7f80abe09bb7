/*
 * Lines up the active children of rows, columns and grids. Enabled layouts stand in sRunning with
 * the deepest first, because one with FitContent resizes its object and the layout around it must
 * read the new size. An arrangement measures its whole block, lets PlaceBlock find the corner, and
 * then gives each child its own corner through PlaceChild.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(RowLayout)
REGISTER_COMPONENT(ColumnLayout)
REGISTER_COMPONENT(GridLayout)

// In this file y runs down from the top left corner, as reading does.

namespace {

/// The deepest first.
std::vector<Layout*> sRunning;

auto ActiveChildren(const SceneObject& object) {
    return object.Children() | std::views::filter(&SceneObject::IsActive);
}

}  // namespace

void Layout::ArrangeAll() {
    for (Layout* layout : sRunning) layout->Arrange();
}

void Layout::OnEnable() {
    mDepth = 0;
    for (Handle<SceneObject> above = Object().Parent(); above; above = above->Parent()) ++mDepth;
    sRunning.insert(std::ranges::upper_bound(sRunning, mDepth, std::greater(), &Layout::mDepth), this);
}

void Layout::OnDisable() {
    std::erase(sRunning, this);
}

Vec2 Layout::AlignmentShares() const {
    // The vertical share is turned round, since y runs down here: Top gives 0 and Bottom 1.
    return {static_cast<float>(Alignment) / 2, 1 - static_cast<float>(Vertical) / 2};
}

Vec2 Layout::PlaceBlock(Vec2 size, int growthAxis) {
    Vec2 room = Object().Size();
    if (FitContent) {
        room[growthAxis] = (size + PaddingSize())[growthAxis];
        Object().SetSize(room);
    }
    // With a room of 300, padding of 10 on both sides and a block of 200, the spare 80 puts a
    // centred block at 10 + 40 = 50.
    return Vec2(Padding.x, Padding.w) + (room - PaddingSize() - size) * AlignmentShares();
}

void Layout::PlaceChild(SceneObject& child, Vec2 topLeft) {
    // Read before the anchors change and written back after, so that a stretched child keeps its
    // size.
    const Vec2 size = child.Size();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSize(size);
    child.SetAnchoredPosition(Vec2(topLeft.x, -topLeft.y - size.y) + size * child.Pivot());
}

void Layout::ArrangeLine(int axis, float spacing) {
    const int cross = 1 - axis;
    Vec2 block;
    for (const SceneObject& child : ActiveChildren(Object())) {
        block[axis] += child.Size()[axis] + spacing;
        block[cross] = std::max(block[cross], child.Size()[cross]);
    }
    // The loop added one spacing too many; without children the clamp keeps the length at 0.
    block[axis] = std::max(block[axis] - spacing, 0.0f);

    Vec2 pen = PlaceBlock(block, axis);
    for (SceneObject& child : ActiveChildren(Object())) {
        Vec2 corner = pen;
        corner[cross] += (block - child.Size())[cross] * AlignmentShares()[cross];
        PlaceChild(child, corner);
        pen[axis] += child.Size()[axis] + spacing;
    }
}

void GridLayout::Arrange() {
    const Vec2 pitch = CellSize + Spacing;
    // The last cell needs no spacing after it, so one is added to the room: a width of 320 with
    // cells of 100 and spacing of 10 gives 330 / 110 = 3.
    const int fitting = static_cast<int>((Object().Size().x - PaddingSize().x + Spacing.x) / pitch.x);
    const int perLine = std::max(Rows > 0 ? Rows : Columns > 0 ? Columns : fitting, 1);
    const auto cell = [this](int along, int line) { return Rows > 0 ? Vec2(line, along) : Vec2(along, line); };

    const int count = static_cast<int>(std::ranges::distance(ActiveChildren(Object())));
    const Vec2 cells = cell(std::min(count, perLine), (count + perLine - 1) / perLine);
    const Vec2 corner = PlaceBlock(glm::max(cells * pitch - Spacing, Vec2(0)), Rows > 0 ? 0 : 1);
    for (int i = 0; SceneObject & child : ActiveChildren(Object())) {
        child.SetSize(CellSize);
        PlaceChild(child, corner + cell(i % perLine, i / perLine) * pitch);
        ++i;
    }
}
