/*
 * Draws contact sheets of fighters, portraits and animation stills on an empty stage and saves
 * each as one picture. Every page first gets the roster, a map from fighter to skeleton templates,
 * then fills a ContactSheet cell by cell and saves it. Figures are not posed at once: each plays
 * up to its own moment and stops there, and saving waits for the longest of them. Saving also
 * removes the sheet from the stage, so a sheet must be filled, saved and left before the next one
 * is drawn.
 */
#include <filesystem>
#include <map>

#include "platform/Assets.h"
#include "platform/Skeleton.h"
#include "platform/Ui.h"
#include "playtest/Gallery.h"

namespace {

constexpr Color BACKGROUND{0.5f, 0.47f, 0.62f, 1};
// Captures at one and a half times the usual size, so that small cells keep their detail.
constexpr float SHEET_SCALE = 1.5f;
/// What a cell shows around a fighter's feet, in the skeleton's units.
const Rect FIGURE_WINDOW{{-1, -0.3f}, {1.2f, 2.5f}};

/// A captioned grid over the whole screen, filled in reading order.
class ContactSheet {
public:
    // The rows are rounded up so that a part-filled last row still gets its space: 20 cells in 8
    // columns make (20 + 7) / 8 = 3 rows. The count must be known beforehand, because cells are
    // sized once and adding more would run off the bottom.
    ContactSheet(Pilot& pilot, int columns, int count)
        : mPilot(pilot), mColumns(columns), mCellSize(Canvas::Size() / Vec2(columns, (count + columns - 1) / columns)) {
        mRoot->Add<Canvas>();
        mRoot->Add<Image>()->Tint = BACKGROUND;
    }

    /// Plays the animation up to `time`, so that cloth lies as it would in a fight.
    Handle<SkeletonAnimation> AddFigure(const std::string& caption, const std::string& look,
                                        const std::string& animation, float time) {
        const Handle<SceneObject> figure = Prefab(look).Instantiate(AddCell(caption));
        const Vec2 fit = mCellSize / FIGURE_WINDOW.Size();
        // The smaller of the two ratios, so that the whole window fits the cell both ways without
        // stretching the figure.
        const float scale = std::min(fit.x, fit.y);
        figure->SetLocalScale(scale);
        // Shifts the figure by the window's scaled centre, so that the middle of the window, and
        // not the feet, lies at the middle of the cell.
        figure->SetAnchoredPosition(-FIGURE_WINDOW.Centre() * scale);

        const Handle<SkeletonAnimation> skeleton = figure->Get<SkeletonAnimation>();
        skeleton->SetAnimation(animation, false);
        // Runs at full speed while a whole step or more remains, slows for the last part of a
        // step, then stands still. With half a step left the scale is 0.5, so the next step ends
        // on the wanted time instead of passing it.
        const auto brake = [time](SkeletonAnimation& playing) {
            playing.TimeScale = Clamp01((time - playing.Current()->Time) / Time::FIXED_STEP);
        };
        // Set once by hand before any update, or the first would run at full speed: a still at
        // time 0 would move off its opening frame.
        brake(*skeleton);
        skeleton->Updated.Subscribe(figure.Get(), brake);
        mLongest = std::max(mLongest, time);
        return skeleton;
    }

    void AddSprite(const std::string& caption, const std::string& sprite) {
        const Handle<Image> image = AddCell(caption)->Add<Image>();
        image->Picture = Sprite(sprite);
        image->Fit = ImageFit::Contain;
    }

    // Ends the sheet's use. The extra step covers the figure that takes longest, so all stand
    // still in the picture. The last step lets the destroyed objects go before another sheet is
    // built on the same stage.
    void Save(const std::string& name) {
        mPilot.Wait(mLongest + Time::FIXED_STEP);
        mPilot.Save(mPilot.Capture(SHEET_SCALE), name);
        mRoot->Destroy();
        mPilot.Step();
    }

private:
    Handle<SceneObject> AddCell(const std::string& caption) {
        // Read before the new cell is added, so the first cell gets index 0.
        const int index = mRoot->ChildCount();
        const Handle<SceneObject> cell = SceneObject::Create(caption, mRoot);
        cell->SetAnchors({0, 1}, {0, 1});
        cell->SetSize(mCellSize);
        // Cells hang from the top left corner, and y is negated because rows go downwards. In 8
        // columns, index 10 is column 2 of row 1, so its centre lies 2.5 cells across and 1.5
        // down.
        cell->SetAnchoredPosition((Vec2(index % mColumns, index / mColumns) + 0.5f) * mCellSize * Vec2(1, -1));

        const Handle<Label> label = SceneObject::Create("Caption", cell)->Add<Label>();
        label->Object().SetSize(mCellSize);
        label->Text = caption;
        label->FontSize = 24;
        label->Outline = 0.08f;
        label->Vertical = VerticalAlign::Bottom;
        return cell;
    }

    Pilot& mPilot;
    int mColumns;
    Vec2 mCellSize;
    // Destroyed in Save and not by a destructor: a sheet that is never saved stays on the stage.
    Handle<SceneObject> mRoot = SceneObject::Create("ContactSheet");
    // The latest moment any figure must reach, in seconds; it stays 0 for a sheet of sprites
    // alone.
    float mLongest = 0;
};

/// Each fighter's skeleton templates, from its first power level up.
std::map<std::string, std::vector<std::string>> OpenRoster(Pilot& pilot) {
    pilot.UseEmptyStage();
    pilot.Boot();
    std::map<std::string, std::vector<std::string>> roster;
    for (const std::string& look : Assets::List("Skeletons/Fighters")) {
        // Cuts the name at its last underscore and drops the folders, so
        // "Skeletons/Fighters/Kestrel_1" is filed under "Kestrel". A name with no underscore is
        // kept whole. Templates keep the order in which they are listed, and the pages rely on it
        // when they take front() as the first level and back() as the top one.
        roster[std::filesystem::path(look.substr(0, look.rfind('_'))).filename()].push_back(look);
    }
    return roster;
}

const GalleryPage sRoster("roster", [](Pilot& pilot) {
    const auto roster = OpenRoster(pilot);
    // Makes one sheet with a cell for each fighter; the callback decides what goes into it. As the
    // roster is a map, fighters stand in the same alphabetical places on all four sheets and can
    // be compared.
    const auto draw = [&](const std::string& title, auto addFighter) {
        ContactSheet sheet(pilot, 8, static_cast<int>(roster.size()));
        for (const auto& [name, looks] : roster) addFighter(sheet, name, looks);
        sheet.Save(title);
    };
    draw("first-level", [](auto& sheet, auto& name, auto& looks) { sheet.AddFigure(name, looks.front(), "idle", 1); });
    draw("top-level", [](auto& sheet, auto& name, auto& looks) { sheet.AddFigure(name, looks.back(), "idle", 1); });
    draw("silhouettes", [](auto& sheet, auto& name, auto& looks) {
        sheet.AddFigure(name, looks.front(), "idle", 1)->Tint = Color::Black();
    });
    draw("avatars", [](auto& sheet, auto& name, auto&) { sheet.AddSprite(name, "Portraits/" + name + "/Avatar"); });
});

const GalleryPage sFighters("fighters", [](Pilot& pilot) {
    const std::pair<std::string, float> moments[] = {{"idle", 1},      {"run", 0.5f},     {"counter", 0.13f},
                                                     {"charge", 0.3f}, {"hit_01", 0.08f}, {"die", 0.7f}};
    // One column for the portrait and one for each of the six moments, seven in all. Each power
    // level fills exactly one row, so the number of cells added per look must match this.
    const int columns = static_cast<int>(std::size(moments)) + 1;
    for (const auto& [name, looks] : OpenRoster(pilot)) {
        ContactSheet sheet(pilot, columns, columns * static_cast<int>(looks.size()));
        for (const std::string& look : looks) {
            // The first level's row opens with the full portrait and later rows with the avatar,
            // so both pictures are seen when a fighter has more than one level.
            sheet.AddSprite(name, "Portraits/" + name + (look == looks.front() ? "/Full" : "/Avatar"));
            for (const auto& [animation, time] : moments) sheet.AddFigure(animation, look, animation, time);
        }
        sheet.Save(name);
    }
});

const GalleryPage sAnimations("animations", [](Pilot& pilot) {
    constexpr int STILLS = 15;
    const auto roster = OpenRoster(pilot);
    const SkeletonAsset kestrel(roster.at("Kestrel").front());
    for (const AnimationData& animation : kestrel.Data().Animations) {
        const auto mentions = [&](const char* word) { return animation.Name.find(word) != std::string::npos; };
        // Decided by the animation's name alone. The list of animations comes from Kestrel, but
        // armed ones are drawn on Sorrel, whose skeleton must therefore have them under the same
        // names.
        const bool isArmed =
            mentions("blade") || mentions("slash") || mentions("pole") || mentions("thrust") || mentions("staff");
        ContactSheet sheet(pilot, 5, STILLS);
        for (int still = 0; still < STILLS; ++still) {
            // Divides by STILLS - 1 so that both ends are shown: still 0 is the start, still 7 the
            // middle and still 14 the full duration.
            const float time = animation.Duration() * static_cast<float>(still) / (STILLS - 1);
            sheet.AddFigure(fmt::format("{:.2f}", time), roster.at(isArmed ? "Sorrel" : "Kestrel").front(),
                            animation.Name, time);
        }
        sheet.Save(animation.Name);
    }
});

}  // namespace
