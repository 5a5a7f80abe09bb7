/*
 * Checks layout, animation, text and painting against figures that can be worked out by hand.
 * Rectangles are read from the objects or, where clipping, filling or text matters, from the
 * bounds of the vertices drawn; one test goes on to captured pixels. World coordinates start at
 * the bottom left and grow upwards, so the top of the 1080 high screen is y = 1080. Later steps of
 * a test build on the state that earlier ones left.
 */
#include <gmock/gmock.h>

#include "platform/Render.h"
#include "platform/Ui.h"
#include "platform/Window.h"
#include "platform/render/Painter.h"
#include "support/Frames.h"
#include "support/Mutations.h"

using testing::ElementsAre;

namespace {

/// A canvas with these children, on a screen whose pixels are its units.
Handle<SceneObject> SpawnCanvas(const std::string& children) {
    Screen::FitToWindow({1920, 1080});
    const auto canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}");
    StepFrames();
    return canvas;
}

// Packs left, bottom, right and top into one vector, rounded so that float error does not spoil an
// exact comparison.
Vec4 Edges(const Rect& rect) {
    return glm::round(Vec4(rect.Min, rect.Max));
}

DrawList Drawn() {
    DrawList list;
    Application::Draw(list);
    return list;
}

// With nothing drawn the bounds stay inside out, from plus to minus infinity, and the width comes
// out negative; the garbled text test relies on that.
Rect DrawnBounds() {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const DrawList::Vertex& vertex : Drawn().Vertices) {
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    }
    return bounds;
}

// Letters outside ASCII become '*', which keeps a decoded character apart from the '?' shown for
// broken bytes.
std::string Shown(const RichText& text) {
    std::string shown;
    for (const RichText::Letter& letter : text.Letters)
        shown += letter.Code < 128 ? static_cast<char>(letter.Code) : '*';
    return shown;
}

}  // namespace

TEST(Canvas, AnchorsFollowTheWindowWhichGetsBarsBeyondItsShapes) {
    const auto canvas = SpawnCanvas(R"({"name": "Bar", "anchor": "top-edge", "inset": [10, -100, 30, 0],
        "children": [{"name": "Close", "anchor": "right", "size": 50}]})");
    // The portrait window gets the same width as the 4:3 one, 1080 * 4 / 3 = 1440. Bar ends 30
    // short of the right edge and hangs from 1080 down to 980, which centres Close at 1030, from
    // 1005 to 1055.
    for (const auto& [window, width] : {std::pair(Vec2(800, 600), 1440), {{2520, 1080}, 2520}, {{600, 900}, 1440}}) {
        Screen::FitToWindow(window);
        StepFrames();
        EXPECT_EQ(Edges(canvas->Find("Bar/Close")->WorldRect()), Vec4(width - 80, 1005, width - 30, 1055));
    }
    // At 4:3, 600 wide makes 450 high; the other 450 of the window's 900 split into bars of 225
    // below and above.
    EXPECT_EQ(Edges(Screen::Viewport()), Vec4(0, 225, 600, 675));
}

TEST(Layouts, InnerOnesAreMeasuredFirstAndInactiveChildrenTakeNoRoom) {
    const auto canvas = SpawnCanvas(R"({"name": "Page", "anchor": "top-left", "size": [250, 0],
        "components": {"ColumnLayout": {"FitContent": true, "Spacing": 10, "Alignment": "Left"}}, "children": [
            {"name": "Grid", "size": [250, 0], "components": {"GridLayout": {"FitContent": true, "Alignment": "Left"}},
             "children": [{"repeat": 5, "name": "Cell{$i}"}]},
            {"name": "Foot", "size": 40}]})");
    // Two cells of 100 fit into 250, so five cells make three rows. Cell3 is the second in the
    // second row: 100 to 200 across, and 1080 - 200 = 880 up to 980.
    EXPECT_EQ(Edges(canvas->Find("Page/Grid/Cell3")->WorldRect()), Vec4(100, 880, 200, 980));
    // The grid is 300 high and the spacing 10, so Foot's top is 1080 - 310 = 770. A column laid
    // out before its grid was measured would count the grid's declared height of 0.
    EXPECT_EQ(Edges(canvas->Find("Page/Foot")->WorldRect()), Vec4(0, 730, 40, 770));
    canvas->Find("Page/Grid/Cell0")->SetActive(false);
    StepFrames();
    EXPECT_EQ(Edges(canvas->Find("Page/Foot")->WorldRect()), Vec4(0, 830, 40, 870));
}

TEST(Animators, AStateIsChosenByTheParameterAndLetsGoOfItsObjectAtItsEnd) {
    const auto thing = Spawn(R"({"components": {"Animator": {"Parameter": "mood", "States": [{"Name": "Idle"},
        {"Name": "Turn", "When": 2, "Tracks": [{"Target": "@", "Angle": [[0, 10], [1, 90]]}]}]}}})");
    Animator& animator = *thing->Get<Animator>();
    animator.SetInteger("mood", 2);
    EXPECT_EQ(thing->Angle(), 10);
    StepSeconds(0.5);
    // Setting the same value again must not restart the state: 0.5 and 0.6 seconds together pass
    // the last key at 1, while 0.6 alone would stop short of 90.
    animator.SetInteger("mood", 2);
    StepSeconds(0.6);
    EXPECT_EQ(thing->Angle(), 90);
    // The track has ended, so an angle set from outside must survive the next frame.
    thing->SetLocalAngle(0);
    StepFrames();
    EXPECT_EQ(thing->Angle(), 0);
    EXPECT_ANY_THROW(animator.Play("Dance"));
}

TEST(RichText, TagsNestAndWhatIsNoTagIsShown) {
    const RichText text = RichText::Parse("a<color=#ff0000>b<size=20>c</size></color>d", Font::Body, 10);
    ASSERT_EQ(Shown(text), "abcd");
    EXPECT_EQ(text.Letters[2].Tint, Color(1, 0, 0, 1));
    EXPECT_EQ(text.Letters[2].Size, 20);
    EXPECT_TRUE(!text.Letters[3].Tint && text.Letters[3].Size == 10);

    for (const char* plain :
         {"1 < 2 > 0", "<", "</b>", "<>", "</>", "<color=red>", "<size=0>", "<size=nan>", "<size=1e9>"}) {
        EXPECT_EQ(Shown(RichText::Parse(plain, Font::Body, 10)), plain);
    }
    // A whole two-byte character gives '*'. A lead byte alone, a stray continuation byte and a
    // three-byte character cut after two bytes give one '?' apiece.
    EXPECT_EQ(Shown(RichText::Parse("\xc3\xa9 \xc3 \xa9 \xe2\x82", Font::Body, 10)), "* ? ? ?");
}

TEST(Labels, WrapBeforeTheyShrinkAndFindTheLinkUnderAFinger) {
    const auto canvas = SpawnCanvas(R"({"name": "Text", "size": [200, 300], "components": {"Label": {"Wrap": true,
        "Text": "first second <link=\"there\">another</link> fourths fifths", "Face": "Body", "FontSize": 40}}})");
    Label& label = *canvas->GetInChildren<Label>();
    const Rect box = label.Object().WorldRect();
    EXPECT_EQ(label.Shrinkage(), 1);
    EXPECT_EQ(label.LinkAt(box.Centre()), "there");
    EXPECT_EQ(label.LinkAt(box.Centre() + Vec2(0, 80)), std::nullopt);

    label.Text = "OneWordThatIsMuchTooLong";
    // A single word has nowhere to wrap, so it must shrink to the width. No frame is stepped, so
    // the new text has to be laid out on demand.
    EXPECT_LT(label.Shrinkage(), 0.5f);
    EXPECT_NEAR(DrawnBounds().Width(), box.Width(), 10);
}

TEST(Labels, LayTheirTextOutAgainWhenAnySettingOfItsLayoutChanges) {
    const auto canvas = SpawnCanvas(R"({"name": "Text", "size": [300, 300], "components": {"Label": {"Wrap": true,
        "Text": "one two three four five six", "Face": "Body", "FontSize": 40, "Alignment": "Left"}}})");
    Label& label = *canvas->GetInChildren<Label>();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"Alignment", [&] { label.Alignment = Align::Right; }},
        {"Face", [&] { label.Face = Font::Display; }},
        {"LineHeight", [&] { label.LineHeight = 2; }},
        {"LetterSpacing", [&] { label.LetterSpacing = 0.2f; }},
        {"Wrap", [&] { label.Wrap = false; }}};
    for (const auto& [setting, change] : changes) {
        const Vec4 before = Edges(DrawnBounds());
        change();
        const Vec4 after = Edges(DrawnBounds());
        // A new text is always laid out afresh.
        label.Text += ".";
        // Forces a layout of the longer text. Without this call the text would be back to what it
        // was at the last layout, and a stale layout could go unnoticed.
        label.Shrinkage();
        label.Text.pop_back();
        EXPECT_NE(after, before) << setting;
        EXPECT_EQ(after, Edges(DrawnBounds())) << setting;
    }
}

TEST(Labels, AnyGarbledTextIsDrawnInsideItsRectangle) {
    const auto canvas = SpawnCanvas(R"({"name": "Text", "size": [600, 200],
        "components": {"Label": {"Wrap": true, "Face": "Body", "Outline": 0.05}}})");
    Label& label = *canvas->GetInChildren<Label>();
    // Leaves 150 on each side of the 600 by 200 rectangle for outlines and overhanging letters.
    const Rect allowed = Rect::Around(label.Object().WorldRect().Centre(), {900, 500});
    RandomGenerator random(1);
    for (int i = 0; i < 2000; ++i) {
        label.Text = Garbled(
            "<b>Win</b> <color=#ffd23c80>\xe2\x82\xac 5\n<size=64>now</size></color> <link=\"a\">b</link>", random);
        label.LinkAt(allowed.Centre());
        const Rect drawn = DrawnBounds();
        ASSERT_TRUE(drawn.Width() < 0 || (allowed.Contains(drawn.Min) && allowed.Contains(drawn.Max))) << label.Text;
    }
}

TEST(Painting, TheWorldGoesBySortingOrderThenDepthAndTheInterfaceOverItInOneBatch) {
    SpawnCanvas(R"({"name": "Panel", "size": 9, "components": {"Image": {"Tint": "#040000", "SortingOrder": -9}}})");
    Spawn(R"({"components": {"Camera": {}}, "children": [{"repeat": [
        {"red": "03", "order": 1, "at": [0, 0, 5000]}, {"red": "02", "order": 0, "at": [0, 0, -5000]},
        {"red": "01", "order": 0, "at": [0, 0, 0]}, {"red": "ff", "order": 0, "at": [900, 0, 0]}],
        "name": "Square{$i}", "position": "$at",
        "components": {"SpriteRenderer": {"Size": 1, "Tint": "#{$red}0000", "SortingOrder": "$order"}}}]})");
    const DrawList list = Drawn();
    std::vector<int> reds;
    // A shape here is a quad of four vertices and its red channel tells which one it is, so one
    // vertex in four gives the order of drawing.
    for (std::size_t i = 0; i < list.Vertices.size(); i += 4) reds.push_back(list.Vertices[i].Rgba[0]);
    // 1 and 2 share order 0, where depth 0 is drawn before -5000; 3 follows because its order is
    // 1. The panel, 4, comes last in spite of its -9, and the square at x = 900 is out of view and
    // absent.
    EXPECT_THAT(reds, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(list.Batches.size(), 1u);
}

TEST(Painting, MasksAndFillsCutShapesDown) {
    const auto canvas = SpawnCanvas(R"({"name": "Window", "anchor": "bottom-left", "size": 100,
        "components": {"Mask": {}}, "children": [{"name": "Bar", "size": [400, 20], "components": {"Image": {}}}]})");
    // The bar is 400 wide and centred in the window, from -150 to 250; the mask leaves 0 to 100.
    EXPECT_EQ(Edges(DrawnBounds()), Vec4(0, 40, 100, 60));
    Image& bar = *canvas->GetInChildren<Image>();
    bar.FillAmount = 0.45f;
    // 0.45 of 400 is 180, so the bar ends at -150 + 180 = 30.
    EXPECT_EQ(Edges(DrawnBounds()), Vec4(0, 40, 30, 60));
    bar.Fill = FillFrom::Radial;
    bar.FillAmount = 0.25f;
    // A quarter turn leaves the upper right quarter, starting at the bar's centre (50, 50); the
    // mask cuts it off at 100.
    EXPECT_EQ(Edges(DrawnBounds()), Vec4(50, 50, 100, 60));
}

TEST(GraphicsDriver, ThePixelsShowAlphaAddedLightAndGreyTheRightWayUp) {
    SpawnCanvas(R"({"name": "Back", "anchor": "fill", "components": {"Image": {"Tint": "#0000c8"}}},
        {"name": "Veil", "anchor": "top-left", "size": 500, "components": {"Image": {"Tint": "#c8000080"}}},
        {"name": "Glow", "anchor": "top-right", "size": 500, "components": {"Image": {"Tint": "#c80000", "Additive": true}}},
        {"name": "Dull", "anchor": "bottom-left", "size": 500, "components": {"Fader": {"Grey": true}, "Image": {"Tint": "#c80000"}}})");
    // This window has the same 16:9 shape at one pixel to 30 units, so a patch of 500 units covers
    // about 16 pixels in its corner.
    Screen::FitToWindow({64, 36});
    const Picture picture = Window({.Size = {64, 36}, .Offscreen = true}).Capture();
    const auto isAt = [&](int x, int y, Vec3 colour) {
        const std::uint8_t* pixel = &picture.Pixels.at(4 * (y * picture.Size.x + x));
        return glm::distance(Vec3(pixel[0], pixel[1], pixel[2]), colour) < 3;
    };
    // Alpha 128 of 255 halves red and blue to 100, added light leaves the blue whole, and grey
    // turns a red of 200 into 60. As the four corners differ, a flipped picture would fail.
    EXPECT_TRUE(isAt(2, 2, {100, 0, 100}));
    EXPECT_TRUE(isAt(61, 2, {200, 0, 200}));
    EXPECT_TRUE(isAt(2, 33, {60, 60, 60}));
    EXPECT_TRUE(isAt(61, 33, {0, 0, 200}));
}

TEST(Views, TakeInWhatTheyArePartOfAndRefuseALinkThatWouldCloseACircle) {
    const Handle<SceneObject> canvas = SpawnCanvas(R"(
        { "name": "Hud", "components": { "View": {} } },
        { "name": "Controls", "components": { "View": {} }, "children": [ { "name": "Stick" } ] },
        { "name": "Loose", "children": [ { "name": "Inside" } ] })");
    View &hud = *canvas->Find("Hud")->Get<View>(), &controls = *canvas->Find("Controls")->Get<View>();
    EXPECT_EQ(View::Of(*canvas->Find("Controls/Stick")), canvas->Find("Controls"));
    EXPECT_EQ(View::Of(*canvas->Find("Loose/Inside")), canvas->Find("Loose"));

    controls.SetPartOf(&hud);
    EXPECT_EQ(View::Of(*canvas->Find("Controls/Stick")), canvas->Find("Hud"));
    EXPECT_THROW(hud.SetPartOf(&controls), std::invalid_argument);
    EXPECT_THROW(hud.SetPartOf(&hud), std::invalid_argument);
    // A refused link must leave no trace: after both throws Hud is still part of nothing.
    EXPECT_EQ(hud.PartOf(), nullptr);
    EXPECT_EQ(View::Of(*canvas->Find("Hud")), canvas->Find("Hud"));
}
