/*
 * Drives the home screen and the screens reached from it, and checks layout, input, offers and
 * purchases. The Menus helpers open screens, read labels and gain fighters or packs, and the tests
 * then compare screens with GameData, GameIAP and TournamentManager. Layout tests resize the
 * window through SHAPES, let a few frames pass and compare world rectangles. Taps land on whatever
 * is uppermost, so popups and the tutorial's overlay have to be dealt with in the order in which a
 * player meets them.
 */
#include "battle/tutorial/TutorialManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/home/MainMenu.h"
#include "menus/home/TopBar.h"
#include "menus/shop/FighterSale.h"
#include "menus/shop/FighterStats.h"
#include "menus/shop/ShopMenu.h"
#include "menus/store/OfferPopups.h"
#include "menus/story/StoryModeMenu.h"
#include "menus/story/StoryModeMissionItem.h"
#include "menus/team/ChooseFighterMenu.h"
#include "menus/tournament/TournamentManager.h"
#include "platform/Input.h"
#include "platform/Skeleton.h"
#include "platform/render/Screen.h"
#include "playtest/ReturningPlayer.h"
#include "support/GameFixture.h"

namespace {

constexpr int BRAKKA = 1, SORREL = 3, CINDRA = 4, ARKEL = 12, VESPER = 13, PIM = 16;

class Menus : public GameFixture {
protected:
    // Takes a label at the path or below it, so the path of a button is enough. The object must
    // exist, as it is dereferenced unchecked.
    static std::string TextAt(std::string_view path) { return Find(path)->GetInChildren<Label>()->Text; }

    /// How much the keycap on PLAY shows, a few frames on: hints look again only every few frames.
    static float PlaysKeycap() {
        StepFrames(8);
        // Asks for the home screen by name and not for the top one, because the keycap is also
        // read while a popup covers it.
        const SceneObject& home = CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain)->Object();
        return home.Find("StartButton/Key")->Get<Fader>()->Alpha;
    }

    // The pause after the push gives the screen time to settle before a test taps or measures it.
    static void Open(const char* screen, const MenuParams& params = {}) {
        CanvasManager::Push(screen, params);
        StepSeconds(0.3);
    }

    // Gives the fighter without charging for him, so the balances in a test stay as they were.
    static void Unlock(int id) { GameData::I().UnlockFighter(id, FighterUnlockReason::CHEAT, "test"); }

    // Buys through the store and its confirmation dialog instead of setting a flag, so that
    // whatever a purchase triggers happens as well.
    static void Own(const std::string& pack) {
        GameIAP::I().PurchaseItem(pack, nullptr, "test");
        Tap("StoreDialog/Panel/Buttons/Yes");
    }

    /// The text on the buy button of a pack's offer.
    static std::string OfferReads(const char* popup, const MenuParams& params) {
        Open(popup, params);
        // The text is copied before the popup closes, and the back key leaves the screen below as
        // it was found.
        std::string price = TextAt("Panel/Buy");
        PressBack();
        return price;
    }

    static void RevisitHome() {
        // The menu layer is emptied first, so that the home screen is opened anew, which counts as
        // another visit.
        CanvasManager::PopAllLayer(eUILayer::Menu);
        Open(GlobalInfo::UIMenuMain);
    }
};

/// 4:3, 16:9 and 21:9, at one pixel to a unit.
constexpr Vec2 SHAPES[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
// The index in SHAPES of the 16:9 window, against which the message's height on the other shapes
// is measured.
constexpr std::size_t USUAL_SHAPE = 1;
/// How far the line of the tutorial's frame lies within its rectangle.
constexpr float FRAME_LINE = 12;
/// More frames than a badge takes to grow and shrink back, or the tutorial's frame to beat in and out.
constexpr int PULSE_FRAMES = 100;
/// A gap that a player sees at the smallest window, where a unit is two thirds of a pixel.
constexpr float SEEN_GAP = 6;

// Edges that coincide count as enclosed. Callers that must allow for rounding grow one of the
// rectangles by half a unit.
bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) && glm::all(glm::lessThanEqual(inner.Max, outer.Max));
}

// Moves all four edges outwards, or inwards when the amount is negative: by -12, a rectangle 100
// wide becomes 76 wide.
Rect Grown(const Rect& rect, float by) {
    return {rect.Min - by, rect.Max + by};
}

/// Where the faces of the fighters on a screen are: from the foot of the head to its crown, as wide as that.
std::vector<Rect> FaceRects(SceneObject& screen) {
    std::vector<Rect> faces;
    for (const Handle<SkeletonAnimation>& figure : screen.GetAllInChildren<SkeletonAnimation>()) {
        // A bone's origin is given in the figure's own space, so it is transformed before it can
        // be compared with world rectangles.
        const auto place = [&](const char* bone) {
            return Vec2(
                figure->Object().TransformPoint(Vec3(figure->Posed().Bone(figure->Data().BoneIndex(bone)).Origin, 0)));
        };
        const Vec2 neck = place("head"), crown = place("crown");
        // A square about the middle of the head: with the neck at height 100 and the crown at 160,
        // it is 60 on a side and centred at 130.
        faces.push_back(Rect::Around((neck + crown) / 2.0f, Vec2(glm::distance(neck, crown))));
    }
    return faces;
}

TEST_F(Menus, TheTutorialLightsAndFramesItsButtonWholeAndLeavesTheHeaderAndTheNoticesInSightAtEveryShape) {
    Boot(R"({"TutorialStep": 1})");
    const TutorialCanvas& overlay = *Scenes::FindFirst<TutorialCanvas>();
    // Beside each button, what the message must not cover: a badge, and the fighters that spins win, with their counts.
    std::vector<std::string> track;
    for (int fighter = 0; fighter < 4; ++fighter) {
        track.push_back(fmt::format("Bonus/Fighter{}", fighter));
        track.push_back(fmt::format("Fighter{}/Peg", fighter));
    }
    struct Step {
        const char* Button;
        std::vector<std::string> Notices, Header;
    };
    // The steps follow the tutorial's own order. The second button is on the casino screen, which
    // is reached by the tap at the end of the first step.
    const Step steps[] = {{"CasinoButton", {"ShopButton/Badge"}, {"Logo"}}, {"FreeButton", track, {}}};
    for (const auto& [button, notices, header] : steps) {
        ASSERT_TRUE(StepUntil([&] { return overlay.MC->IsActive() && Find(button); }));
        // The foot of the message, by shape.
        std::vector<float> messageFoot;
        for (const Vec2& window : SHAPES) {
            Screen::FitToWindow(window);
            StepFrames(3);
            const Rect skip = overlay.SkipButton->Object().WorldRect(), control = Find(button)->WorldRect();
            const Rect lit = overlay.Mask.at(0)->WorldRect();
            SCOPED_TRACE(fmt::format("{} at {}", TopScreen(), window.x));
            SceneObject& screen = CanvasManager::GetCurrentMenu()->Object();
            // The top bar is part of every screen visited here, while the logo is listed for the
            // home screen alone.
            std::vector<Rect> headed{screen.GetInChildren<TopBar>()->Object().WorldRect()};
            for (const std::string& piece : header) headed.push_back(Find(piece)->WorldRect());
            for (const Rect& piece : headed) EXPECT_FALSE(skip.Overlaps(piece));
            for (const char* piece : {"Box", "Box/Coach"})
                EXPECT_FALSE(skip.Overlaps(overlay.MC->Find(piece)->WorldRect()));
            // The rectangle from the origin to the canvas's size is the visible area, so the skip
            // button must lie wholly on the screen.
            EXPECT_TRUE(Encloses({{}, Canvas::Size()}, skip));
            // The light must cover the whole button; half a unit on each side allows for rounding.
            EXPECT_TRUE(glm::all(glm::lessThanEqual(lit.Min, control.Min + 0.5f)) &&
                        glm::all(glm::lessThanEqual(control.Max - 0.5f, lit.Max)));
            // The lower of the two feet counts, since either the box or the coach may reach
            // further down.
            messageFoot.push_back(
                std::min(overlay.MC->Find("Box")->WorldRect().Min.y, overlay.MC->Find("Box/Coach")->WorldRect().Min.y));
            for (const char* piece : {"Box", "Box/Coach"}) {
                for (const Rect& face : FaceRects(screen))
                    EXPECT_FALSE(overlay.MC->Find(piece)->WorldRect().Overlaps(face)) << piece;
            }
            // The other buttons of the screen.
            std::vector<Handle<SceneObject>> others;
            for (const Handle<Button>& other : screen.GetAllInChildren<Button>()) {
                // Leaves out what is inside the lit button and what contains it, because those
                // overlap it by nature.
                if (!other->Object().IsWithin(*Find(button)) && !Find(button)->IsWithin(other->Object()))
                    others.emplace_back(&other->Object());
            }
            // At every point of its beat, the frame's line runs round the button's badge as that throbs, lit as the
            // button is, and both the frame and the light keep off the other buttons.
            const SceneObject& frame = *overlay.MaskFrame.at(0);
            // The badge and the frame both move, so one sample could miss the moment when they
            // collide. The badge must fit inside the frame's line, 12 units in from its rectangle,
            // and the neighbours must stay more than 6 units outside.
            for (int moment = 0; moment < PULSE_FRAMES; ++moment) {
                const Rect badge = Find(fmt::format("{}/Badge", button))->WorldRect(), framed = frame.WorldRect();
                EXPECT_TRUE(Encloses(Grown(framed, -FRAME_LINE), badge)) << moment;
                const Rect pool = overlay.Mask.at(0)->WorldRect();
                EXPECT_TRUE(Encloses(Grown(pool, 0.5f), badge)) << moment;
                for (const Handle<SceneObject>& other : others) {
                    EXPECT_FALSE(Grown(framed, SEEN_GAP).Overlaps(other->WorldRect())) << other->Name << " " << moment;
                    EXPECT_FALSE(pool.Overlaps(other->WorldRect())) << other->Name << " " << moment;
                }
                StepFrames(1);
            }
            for (const std::string& notice : notices) {
                const Handle<SceneObject> shown = Find(notice);
                // A notice that is not drawn could not be covered, so it has to be seen before the
                // comparison means anything.
                ASSERT_TRUE(shown && shown->GetInChildren<Drawable>()->IsEnabled()) << notice;
                for (const char* piece : {"Box", "Box/Coach"})
                    EXPECT_FALSE(overlay.MC->Find(piece)->WorldRect().Overlaps(shown->WorldRect()))
                        << piece << " " << notice;
            }
        }
        // However narrow the screen, the message stands no lower than on the usual one.
        for (const float foot : messageFoot) EXPECT_GE(foot, messageFoot[USUAL_SHAPE] - 0.5f) << button;
        // Near its end, which is lit and framed as the rest of it is.
        const Rect control = Find(button)->WorldRect();
        // Nine tenths of the way along the button: with its centre at 500 and a width of 200, this
        // is 580, where the edge is at 600.
        const Vec2 end = control.Centre() + Vec2(control.Width() * 0.4f, 0);
        // The screen came by itself, just now, as the tutorial did: a player sees it before tapping.
        ASSERT_TRUE(StepUntil([&] { return !Input::IsInBurst(end); }, 1));
        Input::FingerDown(0, end);
        Input::FingerUp(0, end);
        StepSeconds(0.5);
    }
    // Both taps must have reached their buttons through the overlay for the tutorial to get this
    // far.
    EXPECT_EQ(GameData::I().GetTutorialStep(), 2);
}

TEST_F(Menus, TheTutorialsMessageNarrowedBesideTheSkipKeepsItsTextWholeOrGoesBelowTheSkip) {
    Boot(R"({"TutorialStep": 1})");
    TutorialCanvas& overlay = *Scenes::FindFirst<TutorialCanvas>();
    ASSERT_TRUE(StepUntil([&] { return overlay.MC->IsActive(); }));
    // Where the skip has left the header's row.
    Screen::FitToWindow(SHAPES[0]);
    StepFrames(3);
    const SceneObject &box = *overlay.MC->Find("Box"), &skip = overlay.SkipButton->Object();
    // Handed to FitMessageBesideSkip below as the one rectangle in its list, so the message is
    // fitted with the gift button taken into account.
    const Rect gift = Find("PromoBonusButton")->WorldRect();
    // The short text fits when the box is narrowed beside the skip button. The long one would not,
    // so its box keeps the full width and goes below.
    for (const auto& [text, besideIt] :
         {std::pair{"Let try your luck with Lucky Spin!", true},
          {"Let try your luck with Lucky Spin, where every turn of the wheel wins a prize!", false}}) {
        // Full width again, and so in the skip's way.
        overlay.SetMessage(true, text, {0.3f, 1}, true);
        // The box must have reached its final size before its width is measured, or the later
        // comparison would be with a passing value.
        overlay.FinishZooms();
        const float fullWidth = box.Size().x;
        overlay.FitMessageBesideSkip({&gift, 1});
        SCOPED_TRACE(text);
        const Rect message = box.WorldRect(), button = skip.WorldRect();
        // A value of 1 means that the text is drawn at its full size, so the box was not made to
        // fit by shrinking the letters.
        EXPECT_EQ(overlay.TutorialText->Shrinkage(), 1);
        EXPECT_EQ(box.Size().x < fullWidth, besideIt);
        EXPECT_FALSE(message.Overlaps(button));
        // Heights grow upwards here, so below the skip button means that the message's top is
        // under the button's lower edge.
        EXPECT_TRUE(besideIt ? message.Max.x < button.Min.x : message.Max.y < button.Min.y);
    }
}

TEST_F(Menus, TheBackKeyAsksAboveTheTutorialAndNoGoesBackToIt) {
    Boot(R"({"TutorialStep": 1})");
    const Handle<TutorialCanvas> overlay = Scenes::FindFirst<TutorialCanvas>();
    ASSERT_TRUE(StepUntil([&] { return overlay->MC->IsActive(); }));
    // Tells whether a finger at the object's centre would reach it. The hit may be a part of the
    // object, such as a label on a button, so anything within it counts; something lying over it
    // gives false.
    const auto reaches = [](std::string_view path) {
        const Handle<SceneObject> object = Find(path), hit = Canvas::HitTest(object->WorldRect().Centre());
        return hit && hit->IsWithin(*object);
    };
    // A keycap shows only where its key reaches: not under the tutorial, nor through the dim of a question.
    Input::SetKeyboardInUse(true);
    for (const Vec2& window : SHAPES) {
        Screen::FitToWindow(window);
        StepFrames(3);
        SCOPED_TRACE(window.x);
        EXPECT_EQ(PlaysKeycap(), 0) << "under the tutorial";
        PressBack();
        ASSERT_EQ(TopScreen(), GlobalInfo::UIPopupMessage);
        EXPECT_EQ(PlaysKeycap(), 0) << "under the question";
        EXPECT_EQ(TextAt("Panel/Ribbon/Title"), "Quit Game");
        // Nothing of the tutorial lies over the question, whose answers take fingers.
        EXPECT_FALSE(overlay->Object().IsActive() && overlay->MC->IsActive());
        // A hit test on both answers shows that the overlay, which has stepped aside, does not
        // swallow taps either.
        EXPECT_TRUE(reaches("Panel/Buttons/Yes") && reaches("Panel/Buttons/No"));
        Tap("Panel/Buttons/No");
        EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
        EXPECT_TRUE(overlay->Object().IsActive() && overlay->MC->IsActive());
        // With the question gone, the overlay is back and blocks the other buttons again.
        EXPECT_FALSE(reaches("StartButton"));
    }
    // After three rounds of asking and answering No, the tutorial must still go on from where it
    // was.
    Tap("CasinoButton");
    EXPECT_TRUE(StepUntil([] { return Find("FreeButton") != nullptr; }));
    EXPECT_TRUE(TutorialManager::I().OnTutorial);
}

TEST_F(Menus, AKeycapShowsWhereItsKeyReachesAndNotThroughTheDimOfADialog) {
    Boot();
    StepSeconds(0.5);
    // A pack offered on arrival would dim the home screen and hide the keycap from the start.
    DeclineSuggestedPack();
    Input::SetKeyboardInUse(true);
    EXPECT_EQ(PlaysKeycap(), 1);
    CanvasManager::Push(GlobalInfo::UIPopupMessage, {std::string("A message")});
    StepSeconds(0.5);
    EXPECT_EQ(PlaysKeycap(), 0);
    EXPECT_EQ(Find("Buttons/Ok/Key")->Get<Fader>()->Alpha, 1) << "the dialog's own";
    // Return goes to the dialog's OK and not to PLAY below it, so the home screen comes back and
    // its keycap with it.
    PressKey("Return");
    StepSeconds(0.5);
    EXPECT_EQ(PlaysKeycap(), 1);

    // A panel that a screen shows over itself dims it too: the next mission's tile under its detail.
    StoryModeMenu& map = *CanvasManager::Push(GlobalInfo::UIMenuStoryMode).As<StoryModeMenu>();
    StepSeconds(0.5);
    const auto tile =
        std::ranges::find_if(map.StoryMission, [](const auto& tile) { return tile->ShortcutKey->IsActiveInScene(); });
    ASSERT_NE(tile, map.StoryMission.end());
    const Fader& tilesKeycap = *(*tile)->ShortcutKey->Get<Fader>();
    EXPECT_EQ(tilesKeycap.Alpha, 1);
    // The same key now opens the mission's detail, where it passes on to NextButton, so the tile's
    // own keycap must go.
    PressKey("Return");
    StepSeconds(0.5);
    ASSERT_TRUE(map.MiniPopup->IsActiveInScene());
    EXPECT_EQ(tilesKeycap.Alpha, 0);
    EXPECT_EQ(Find("NextButton/Key")->Get<Fader>()->Alpha, 1);
}

TEST_F(Menus, ThePromoButtonGoesThroughItsOffersInOrder) {
    Boot();
    StepSeconds(4);
    const auto home = CanvasManager::GetCurrentMenu().As<MainMenu>();
    // Refreshes the button before reading it, since the offers are used up behind its back. It
    // gives an empty text when the button shows no label.
    const auto caption = [&] {
        home->UpdatePromoBonus();
        const Handle<Label> label = home->PromoBonusArea->GetInChildren<Label>();
        return label ? label->Text : "";
    };
    EXPECT_EQ(caption(), "Daily Gift");
    // From here on, each offer is used up or ended so that the next in line must appear: the daily
    // gift, free coins, free diamonds, the diamond videos, the free hero and the ad gifts.
    DailyTaskManager::I().ClaimDailyReward(1);
    EXPECT_EQ(caption(), "Free Coin");
    GameData::I().UseFreeZenie(60);
    EXPECT_EQ(caption(), "Free Diamond");
    GameData::I().UseFreeDiamond(60);
    EXPECT_EQ(caption(), "Free\nDiamond");
    MainMenu::EndAdsDiamondOffer();
    EXPECT_EQ(caption(), "Free\nHeroes");
    Unlock(PIM);
    EXPECT_EQ(caption(), "Super\nGift");
    while (GameData::I().CanClaimAdsGift()) GameData::I().ClaimOneAdsGift();
    EXPECT_EQ(caption(), "");
    // An empty caption does not mean an empty button: it stays active until the starter pack is
    // owned too.
    EXPECT_TRUE(home->PromoBonusArea->IsActive());
    Own(GameIAP::StarterPack);
    home->UpdatePromoBonus();
    EXPECT_FALSE(home->PromoBonusArea->IsActive());
}

TEST_F(Menus, APackIsSuggestedOnEveryThirdVisit) {
    Boot();
    // Boot made the first visit, so counting goes on from 2. The suggestions then fall on visits 4
    // and 7, three apart.
    for (int visit = 2; visit <= 7; ++visit) {
        RevisitHome();
        EXPECT_EQ(TopScreen() != GlobalInfo::UIMenuMain, visit == 4 || visit == 7) << "visit " << visit;
    }
}

TEST_F(Menus, OneDoubleOfferIsShownUntilBothAreOwned) {
    Boot();
    const auto home = CanvasManager::GetCurrentMenu().As<MainMenu>();
    // Collects what is shown over twelve visits with the given purchases. Were both offers up at
    // once, the set would hold "golddiamond", and with neither it holds an empty text, so the
    // exact comparisons catch both.
    const auto offers = [&](const char* saved) {
        GameIAP::I().SetData(saved);
        std::set<std::string> seen;
        for (int visit = 0; visit < 12; ++visit) {
            home->Init({});
            seen.insert(std::string(home->DoubleGoldButton->Object().IsActive() ? "gold" : "") +
                        (home->DoubleDiamondButton->Object().IsActive() ? "diamond" : ""));
        }
        return seen;
    };
    EXPECT_THAT(offers("{}"), testing::ElementsAre("diamond", "gold"));
    EXPECT_THAT(offers(R"({"DoubleGold": true})"), testing::ElementsAre("diamond"));
    EXPECT_THAT(offers(R"({"DoubleDiamond": true})"), testing::ElementsAre("gold"));
    EXPECT_THAT(offers(R"({"DoubleGold": true, "DoubleDiamond": true})"), testing::ElementsAre(""));
}

TEST_F(Menus, ARunningTournamentMustBeQuitToChangeItsDifficulty) {
    Boot();
    // A tournament has to be running before the screen opens, so that the first tap on the
    // difficulty asks instead of changing it.
    TournamentManager::I().EnterTournament(ProgressRecord::FIRST_TEAM);
    Open(GlobalInfo::UIMenuGameMode);
    Tap("Modes/Tournament");
    Tap("DifficultButton");
    StepSeconds(0.3);
    // Yes gives up the tournament but does not also change the difficulty, which still reads EASY.
    // It takes a second tap to reach MEDIUM.
    Tap("Buttons/Yes");
    EXPECT_FALSE(TournamentManager::I().IsInTournament());
    EXPECT_EQ(TextAt("DifficultButton"), "Difficulty: EASY");

    Tap("DifficultButton");
    EXPECT_EQ(TextAt("DifficultButton"), "Difficulty: MEDIUM");
    PressBack();
    EXPECT_EQ(GameData::I().GetDifficulty(GameMode::TOURNAMENT), GameDifficult::EASY) << "only Next saves";
}

TEST_F(Menus, TheKeysStepTheDifficultyToItsEndsAndATapGoesRoundHoweverItSlides) {
    Boot();
    Open(GlobalInfo::UIMenuGameMode);
    Tap("Modes/Versus");
    // Presses the middle of the button, moves the finger down by the given distance and lets go
    // there; a negative distance slides up. It first waits until a press at this spot no longer
    // counts as part of a burst.
    const auto slide = [](float down) {
        const Vec2 from = Find("DifficultButton")->WorldRect().Centre(), to = from - Vec2(0, down);
        EXPECT_TRUE(StepUntil([&] { return !Input::IsInBurst(from); }, 1));
        Input::FingerDown(0, from);
        StepFrames();
        Input::FingerMove(0, to);
        StepFrames();
        Input::FingerUp(0, to);
        StepFrames();
    };
    // The button is 96 high: a finger that slides down by 30 still taps it.
    const std::pair<std::function<void()>, std::string_view> presses[] = {
        {[&] { slide(6); }, "MEDIUM"},       {[&] { slide(30); }, "HARD"},          {[&] { slide(-30); }, "EASY"},
        {[&] { PressKey("Down"); }, "EASY"}, {[&] { PressKey("Up"); }, "MEDIUM"},   {[&] { PressKey("Up"); }, "HARD"},
        {[&] { PressKey("Up"); }, "HARD"},   {[&] { PressKey("Down"); }, "MEDIUM"}, {[&] { slide(30); }, "HARD"},
        {[&] { slide(30); }, "EASY"}};
    // The presses build on one another. Three taps go from EASY to MEDIUM, HARD and round to EASY.
    // Down then stays at EASY, and Up stops at HARD. After Down to MEDIUM, two more taps give HARD
    // and EASY.
    for (std::size_t i = 0; i < std::size(presses); ++i) {
        presses[i].first();
        EXPECT_EQ(TextAt("DifficultButton"), "Difficulty: " + std::string(presses[i].second)) << "press " << i;
    }

    // In a tournament under way, only a press that would change the difficulty asks to give the tournament up.
    Tap("Modes/Tournament");
    // HARD is set before the tournament begins, because afterwards a change would bring up the
    // question.
    PressKey("Up");
    PressKey("Up");
    ASSERT_EQ(TextAt("DifficultButton"), "Difficulty: HARD");
    TournamentManager::I().EnterTournament(ProgressRecord::FIRST_TEAM);
    // At HARD, Up has nowhere to go and must not ask. Down would lower the difficulty, and a tap
    // would go round to EASY, so both ask.
    const std::pair<std::function<void()>, bool> asks[] = {{[&] { PressKey("Up"); }, false},
                                                           {[&] { PressKey("Down"); }, true},
                                                           {[&] { slide(6); }, true},
                                                           {[&] { slide(30); }, true}};
    for (std::size_t i = 0; i < std::size(asks); ++i) {
        asks[i].first();
        EXPECT_EQ(TopScreen() == GlobalInfo::UIPopupMessage, asks[i].second) << "press " << i;
        // Going back declines, after which neither the difficulty nor the tournament may have
        // changed.
        if (TopScreen() == GlobalInfo::UIPopupMessage) PressBack();
        EXPECT_EQ(TextAt("DifficultButton"), "Difficulty: HARD") << "press " << i;
        EXPECT_TRUE(TournamentManager::I().IsInTournament()) << "press " << i;
    }
}

TEST_F(Menus, AnUndonePickIsOfferedAgain) {
    Boot(R"({"CurrentGameMode": 0})");
    Open(GlobalInfo::UIMenuChooseFighter);
    Tap("FightButton");
    Tap("FightButton");
    // Undoes both picks, the later one first. With Baruk then chosen in the first place, the
    // screen must offer Kestrel and after him Ombra without being asked.
    Tap("BackButton");
    Tap("BackButton");
    Tap("Content/Baruk");
    Tap("FightButton");
    EXPECT_EQ(TextAt("Plate/Name"), "Kestrel");
    Tap("FightButton");
    EXPECT_EQ(TextAt("Plate/Name"), "Ombra");
}

TEST_F(Menus, TheTeamScreenKeepsItsPortraitsWholeAndItsFocusInSightWhateverItsShape) {
    Boot(R"({"CurrentGameMode": 0})");
    Screen::FitToWindow(SHAPES[1]);
    Open(GlobalInfo::UIMenuChooseFighter);
    // Two fighters are confirmed, so the tap on Cindra chooses the last of the team and all the
    // large portraits are in use.
    Tap("FightButton");
    Tap("FightButton");
    // In the third row at 16:9, and in the fourth at 4:3.
    Tap("Content/Cindra");
    const ChooseFighterMenu& screen = *CanvasManager::GetCurrentMenu().As<ChooseFighterMenu>();
    const SceneObject& tile = *Find("Content/Cindra");
    for (const Vec2& window : SHAPES) {
        Screen::FitToWindow(window);
        StepFrames(3);
        SCOPED_TRACE(window.x);
        const Rect stage = screen.HideCharacterFilter->WorldRect();
        // The last portrait is the one in focus, drawn in front of the others.
        const Rect focus = screen.BigAvatar.back()->Object().WorldRect();
        for (const Handle<Image>& portrait : screen.BigAvatar) {
            const Rect figure = portrait->Object().WorldRect();
            EXPECT_TRUE(stage.Min.x <= figure.Min.x && figure.Max.x <= stage.Max.x) << portrait->Picture->Resource;
            // The focus stands in front: the faces behind it must stay in sight.
            if (portrait != screen.BigAvatar.back()) {
                // The width that the focus hides. With a figure from 0 to 300 and the focus from
                // 220 to 520, it is 80, within the third of 100 that is allowed. It is negative
                // when they do not touch, which also passes.
                const float covered = std::min(figure.Max.x, focus.Max.x) - std::max(figure.Min.x, focus.Min.x);
                EXPECT_LE(covered, figure.Width() / 3) << portrait->Picture->Resource;
            }
        }
        const Rect view = tile.GetInParents<ScrollView>()->Object().WorldRect(), shown = tile.WorldRect();
        // Changing the shape moves the rows, so the chosen tile has to be scrolled back wholly
        // into view.
        EXPECT_TRUE(view.Min.y <= shown.Min.y && shown.Max.y <= view.Max.y);
    }
}

TEST_F(Menus, AWithheldCasinoFighterAppearsOnceOwned) {
    constexpr int SKARN = 15;
    Launch();
    // Set between Launch and Boot, so that the value is there while the game starts up.
    Services().Cloud.RemoteValues = R"({"casino_special_reward": false})";
    Boot();
    StepSeconds(2);
    Open(GlobalInfo::UIMenuChooseFighter);
    EXPECT_FALSE(Find("Content/Skarn"));
    // The screen stays open, so the tile has to appear without the list being opened again.
    Unlock(SKARN);
    EXPECT_TRUE(Find("Content/Skarn"));
}

// The arguments are the value, the lowest value and the span above it. For 1000 with 800 and 400,
// the value is halfway, so the fill is 0.1 + 0.9 * 200 / 400 = 0.55. A span of 0 gives a full bar
// instead of a division by zero.
TEST(FighterStats, BarsRunFromATenthToFull) {
    EXPECT_FLOAT_EQ(FighterStats::BarFill(800, 800, 400), 0.1f);
    EXPECT_FLOAT_EQ(FighterStats::BarFill(1000, 800, 400), 0.55f);
    EXPECT_FLOAT_EQ(FighterStats::BarFill(1200, 800, 400), 1);
    EXPECT_FLOAT_EQ(FighterStats::BarFill(800, 800, 0), 1);
}

TEST_F(Menus, TheFighterOfferChargesOnlyForAFighterWhoIsStillLocked) {
    Boot(R"({"SoftCurrency": 500, "HardCurrency": 100})");
    Open(GlobalInfo::UIPopupBuyFighter, {BRAKKA});
    // He is gained while the offer is already open, so the popup has to look again when Yes is
    // tapped. It closes and takes nothing.
    Unlock(BRAKKA);
    Tap("Buttons/Yes");
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 500);
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);

    Open(GlobalInfo::UIPopupBuyFighter, {VESPER});
    Tap("Buttons/Yes");
    // Vesper costs 90 of the 100 diamonds.
    EXPECT_EQ(GameData::I().GetHardCurrency(), 10);
    EXPECT_TRUE(GameData::I().IsUnlockedFighter(VESPER));
    EXPECT_EQ(TopScreen(), GlobalInfo::UIPopupReward);
}

TEST_F(Menus, AReusedCardShowsOnlyItsNewFightersButton) {
    Boot();
    Open(GlobalInfo::UIPopupSuggestCharacter, {&ConfigDataManager::Fighter(BRAKKA), &ConfigDataManager::Fighter(PIM)});
    EXPECT_TRUE(Find("Card0/Buy/Gold"));
    EXPECT_FALSE(Find("Card2"));
    PressBack();

    // The first card showed a price in gold before. Filled with a fighter who costs diamonds, it
    // must hide that button and not just add the new one.
    Open(GlobalInfo::UIPopupSuggestCharacter, {&ConfigDataManager::Fighter(VESPER)});
    EXPECT_FALSE(Find("Card0/Buy/Gold"));
    EXPECT_EQ(TextAt("Card0/Buy/Diamond"), "x90");
}

TEST_F(Menus, TheShopOpensWhereItIsToldOrWhereItWasLeft) {
    Boot();
    // A scroll position of 1.7 lies past the end and is held to it, so the offset equals the whole
    // range.
    Open(GlobalInfo::UIMenuShop, {ShopMenu::eShopMenuType::Packs, 1.7f});
    const auto shelf = Find("Pages/Packs")->Get<ScrollView>();
    // On a page that cannot scroll, the next check would hold without proving anything.
    EXPECT_GT(shelf->Range(), 0);
    EXPECT_NEAR(shelf->Offset(), shelf->Range(), 1);
    PressBack();
    Open(GlobalInfo::UIMenuShop);
    EXPECT_TRUE(Find("Pages/Packs"));
}

TEST_F(Menus, ThePackOfferSkipsWhatIsOwned) {
    Boot();
    StepSeconds(4);
    Own(GameIAP::StarterPack);
    Own(GameIAP::VillainPack);
    Open(GlobalInfo::UIPopupIAPPack, {GameIAP::UniversalPack});
    // The arrows step over the packs that are owned. From Universal, Next gives Master; from there
    // Previous goes back to Universal and then on to Heroic.
    Tap("Next");
    EXPECT_EQ(TextAt("Ribbon"), "Master Pack");
    Tap("Previous");
    Tap("Previous");
    EXPECT_EQ(TextAt("Ribbon"), "Heroic Pack");
    PressBack();

    Own(GameIAP::UltraPack);
    Own(GameIAP::HeroicPack);
    Open(GlobalInfo::UIPopupIAPPack, {GameIAP::UniversalPack});
    // With these two owned as well, no other pack is left to turn to, so the arrow goes.
    EXPECT_FALSE(Find("Next"));
}

TEST_F(Menus, AnOfferOfAPackThatIsOwnedReadsOwnedAndSellsNothing) {
    using enum SpecialPackPopup::eSpecialPackType;
    Boot();
    const struct {
        const char* Pack;
        const char* Popup;
        MenuParams Params;
    } offers[] = {{GameIAP::StarterPack, GlobalInfo::UIPopupIAPPack, {GameIAP::StarterPack}},
                  {GameIAP::x2GoldPack, GlobalInfo::UIPopupSpecialPack, {x2Gold}},
                  {GameIAP::x2DiamondPack, GlobalInfo::UIPopupSpecialPack, {x2Diamond}}};
    for (const auto& offer : offers) {
        GameIAP::I().PurchaseItem(offer.Pack, nullptr, "test");
        Tap("StoreDialog/Panel/Buttons/Yes");
        Open(offer.Popup, offer.Params);
        EXPECT_EQ(TextAt("Panel/Buy"), "OWNED") << offer.Pack;
        // The button can still be tapped but must not bring up the store's dialog. The count at
        // the end confirms that the starter pack was bought once.
        Tap("Panel/Buy");
        EXPECT_FALSE(Find("StoreDialog")) << offer.Pack;
        PressBack();
    }
    EXPECT_EQ(GameData::I().GetPurchaseTime(GameIAP::StarterPack), 1);
}

TEST_F(Menus, APackIsSoldNoMoreOnceItsLastLineIsGainedHoweverThatWas) {
    Boot();
    const MenuParams starter = {GameIAP::StarterPack};
    // Last is the fighter of the pack who is still locked, and Gain is the way in which he is then
    // won.
    const struct {
        const char* Way;
        int Last;
        std::function<void()> Gain;
    } ways[] = {
        {"gold", CINDRA, [] { FighterSale::BuyWithCurrency(ConfigDataManager::Fighter(CINDRA), "test"); }},
        {"diamonds", ARKEL, [] { FighterSale::BuyWithCurrency(ConfigDataManager::Fighter(ARKEL), "test"); }},
        {"videos", ARKEL,
         [] {
             // The price is used as the number of videos here, with one step of progress for each.
             for (int video = 0; video < ConfigDataManager::Fighter(ARKEL).unlock_price; ++video)
                 GameData::I().AddAdsUnlockProgress(ARKEL, "test");
         }},
        {"a prize", ARKEL,
         [] { GameData::I().ClaimReward(RewardType::CHARACTER, ARKEL, GlobalInfo::UIMenuCasino, false); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        // Each way starts from fresh progress, since the fighters unlocked by the way before would
        // leave the pack with nothing to sell. The tutorial is marked as done to keep it off the
        // home screen.
        GameData::I().SetData(
            R"({"SoftCurrency": 2000, "HardCurrency": 200, "IsDoneTutorial": true, "TutorialStep": 2})");
        for (const int id : {SORREL, CINDRA, ARKEL}) {
            // With one fighter still locked, the pack must stay on sale at its price.
            if (id != way.Last) Unlock(id);
        }
        StepFrames();
        EXPECT_TRUE(Find("Packs/Starter"));
        EXPECT_EQ(OfferReads(GlobalInfo::UIPopupIAPPack, starter), "1.99 USD");

        way.Gain();
        // Some ways open a reward popup, which would lie over the home screen and the offer that
        // are read next.
        CanvasManager::PopAllLayer(eUILayer::Popup);
        StepFrames();
        EXPECT_TRUE(GameData::I().IsUnlockedFighter(way.Last));
        EXPECT_FALSE(Find("Packs/Starter")) << "the home screen's card, which has not been opened again";
        EXPECT_EQ(OfferReads(GlobalInfo::UIPopupIAPPack, starter), "OWNED");
    }

    const MenuParams removeAds = {SpecialPackPopup::eSpecialPackType::RemoveAds};
    EXPECT_EQ(OfferReads(GlobalInfo::UIPopupSpecialPack, removeAds), "2.99 USD");
    // The removal of ads arrives as a prize and not as a purchase, and must still end its offer.
    GameData::I().ClaimReward(RewardType::CUSTOM, RewardData::CUSTOM_REMOVE_ADS, GlobalInfo::UIMenuCasino, false);
    StepFrames();
    EXPECT_FALSE(Find("Offers/RemoveAds"));
    EXPECT_EQ(OfferReads(GlobalInfo::UIPopupSpecialPack, removeAds), "OWNED");
}

TEST_F(Menus, AnOwnedPackShowsNoDiscountAboveOwned) {
    Boot();
    // Tells whether a card shows its discount and its old price, in that order.
    const auto discounts = [](const std::string& card) {
        return std::pair(static_cast<bool>(Find(card + "/Discount")), static_cast<bool>(Find(card + "/OldPrice")));
    };
    Own(GameIAP::StarterPack);

    Open(GlobalInfo::UIMenuShop, {ShopMenu::eShopMenuType::Packs});
    EXPECT_EQ(TextAt("com.dralvenk.starterpack/Buy"), "OWNED");
    EXPECT_EQ(discounts("com.dralvenk.starterpack"), std::pair(false, false));
    // A pack that is not owned keeps both signs, which also proves that the paths looked up are
    // the right ones.
    EXPECT_EQ(discounts("com.dralvenk.villainpack"), std::pair(true, true));
    PressBack();

    Open(GlobalInfo::UIPopupIAPPack, {GameIAP::StarterPack});
    EXPECT_EQ(TextAt("Panel/Buy"), "OWNED");
    EXPECT_FALSE(Find("Panel/Promotion"));
    // The same popup is filled again for the next pack, so the promotion that was hidden for the
    // owned one has to come back.
    Tap("Panel/Next");
    EXPECT_NE(TextAt("Panel/Buy"), "OWNED");
    EXPECT_TRUE(Find("Panel/Promotion"));
}

TEST_F(Menus, WithEveryPackOwnedTheFirstPurchaseOfferLeavesOneHomeScreen) {
    Boot();
    StepSeconds(4);
    for (const std::string_view pack : IAPPackPopup::sPackList) Own(std::string(pack));
    Open(GlobalInfo::UIPopupFirstPurchase);
    // With no pack left to sell, the button leads to the shop's page of packs.
    Tap("Panel/Buy");
    EXPECT_TRUE(Find("Pages/Packs"));
    PressBack();
    EXPECT_EQ(TopScreen(), GlobalInfo::UIMenuMain);
    // Taking one screen off the menu layer must leave nothing. A second home screen, pushed on the
    // way to the shop or back, would show up here.
    CanvasManager::PopTop(eUILayer::Menu);
    EXPECT_EQ(TopScreen(), "");
}

}  // namespace
