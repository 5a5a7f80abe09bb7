/*
 * Exercises the parts that the rest of the game stands on: the stack of screens, menu parameters,
 * singletons, the main-thread queue, text and date helpers, record tables and the network clock.
 * The screen tests push probes that log their calls to one shared list, and compare that list in
 * order. The dispatcher and clock tests involve real threads or a local HTTP server, while frames
 * are stepped by hand on the main thread.
 */
#include <thread>

#include <gmock/gmock.h>

#include "foundation/data/ConfigBattleMap.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/ExtensionMethods.h"
#include "foundation/framework/MainThreadDispatcher.h"
#include "foundation/framework/TimeServer.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "support/Frames.h"
#include "support/LoopbackServer.h"

using testing::ElementsAre;

namespace {

/// Writes down what the stack does to it.
class ProbeScreen final : public BaseUIMenu {
public:
    // Shared by all probes, so the list gives the order of calls across screens. It has to be
    // cleared after a fixture's own pushes.
    static inline std::vector<std::string> Calls;

    void Init(const MenuParams&) override { Calls.push_back("init " + UIIdentifier); }
    // Just logs, so a back key does not close a probe; the test calls Pop itself where it wants
    // that.
    void HandleSafeChoice() override { Calls.push_back("back " + UIIdentifier); }
    void Pop() override {
        Calls.push_back("pop " + UIIdentifier);
        BaseUIMenu::Pop();
    }

private:
    // Logged without a name. The expected lists show that a screen is enabled before its Init,
    // also when it is reused.
    void OnEnable() override { Calls.push_back("enable"); }
};
BOOST_DESCRIBE_STRUCT(ProbeScreen, (BaseUIMenu), ())
REGISTER_COMPONENT(ProbeScreen)

class ScreenStack : public testing::Test {
protected:
    ScreenStack() {
        // The names are the "Test/" prefix given to Init plus the name of the screen, and must be
        // overridden before the first of them is opened.
        Assets::Override("Test/Menu", R"({"anchor": "fill", "components": {"ProbeScreen": {}}})");
        Assets::Override("Test/Popup", R"({"anchor": "fill", "components": {"ProbeScreen": {"_UILayer": "Popup"}}})");
        Spawn(R"({"components": {"Canvas": {}, "CanvasManager": {}}})");
        mMenu = CanvasManager::Init("Test/", "Menu");
        mPopup = CanvasManager::Push("Popup");
        ProbeScreen::Calls.clear();
    }

    Handle<BaseUIMenu> mMenu, mPopup;
};

TEST_F(ScreenStack, AFullScreenClosesThePopupsUnaskedAndTheyAreReused) {
    const Handle<BaseUIMenu> second = CanvasManager::Push("Popup");
    EXPECT_NE(second, mPopup);
    // Two popups of the same name are now open, and the name finds the earlier one.
    EXPECT_EQ(CanvasManager::IsSpecificUIShown("Popup"), mPopup);
    EXPECT_EQ(CanvasManager::GetCurrentMenu(eUILayer::Menu), mMenu);

    const Handle<BaseUIMenu> top = CanvasManager::Push("Menu");
    EXPECT_EQ(CanvasManager::GetCurrentMenu(), top);
    EXPECT_FALSE(second->Object().IsActive());
    // Both closed popups could serve here, and the earlier one is taken. Only after it has been
    // destroyed below does the second get its turn.
    EXPECT_EQ(CanvasManager::Push("Popup"), mPopup);
    EXPECT_EQ(mPopup->Object().SiblingIndex(), 1);
    EXPECT_FALSE(CanvasManager::PopSelf(*second));
    // The list has no "back" and no "pop", although the full screen closed two popups.
    EXPECT_THAT(ProbeScreen::Calls, ElementsAre("enable", "init Popup", "enable", "init Menu", "enable", "init Popup"));

    CanvasManager::PopSelf(*mPopup, true);
    StepFrames();
    EXPECT_FALSE(mPopup);
    EXPECT_EQ(CanvasManager::Push("Popup"), second);
}

TEST_F(ScreenStack, AHeldBackKeyAnswersTheTopScreenOnceAndEachNewPressEvenWhileTimeStands) {
    Time::SetScale(0);
    Input::KeyDown("Escape");
    StepFrames(30);
    mPopup->Pop();
    // The popup is gone and the key is still down. The menu beneath must not take the same press
    // as its own.
    StepFrames(30);
    EXPECT_THAT(ProbeScreen::Calls, ElementsAre("back Popup", "pop Popup"));
    Input::KeyUp("Escape");
    StepSeconds(0.5);
    Input::KeyDown("Escape");
    // Pressed and lifted between two frames, yet the press must still be answered.
    Input::KeyUp("Escape");
    StepFrames();
    EXPECT_THAT(ProbeScreen::Calls, ElementsAre("back Popup", "pop Popup", "back Menu"));
}

TEST(MenuParams, AreCheckedByType) {
    const MenuParams params = {"text", 3, nullptr, [] {}};
    EXPECT_EQ(params.TextAt(0), "text");
    EXPECT_EQ(params.Get<int>(1), 3);
    // Types must match exactly: the int 3 is not converted to a float. Past the end, at index 4, a
    // text throws while an action is just empty.
    EXPECT_THROW(params.Get<float>(1), std::invalid_argument);
    EXPECT_THROW(params.TextAt(4), std::invalid_argument);
    EXPECT_FALSE(params.ActionAt(1) || params.ActionAt(2) || params.ActionAt(4));
    EXPECT_TRUE(params.ActionAt(3));
}

TEST(Singletons, AreMadeOnceAndAgainAfterTheirEnd) {
    EXPECT_FALSE(MainThreadDispatcher::IsInstanceValid());
    const Handle<MainThreadDispatcher> first = &MainThreadDispatcher::I();
    EXPECT_EQ(first->Object().Name, "[@MainThreadDispatcher]");
    EXPECT_EQ(first, &MainThreadDispatcher::I());
    Destroy(first);
    StepFrames();
    EXPECT_FALSE(MainThreadDispatcher::IsInstanceValid());
    // A dispatcher placed in the scene becomes the instance, so I() does not make another object.
    const Handle<SceneObject> placed = Spawn(R"({"components": {"MainThreadDispatcher": {}}})");
    EXPECT_EQ(placed, &MainThreadDispatcher::I().Object());
}

TEST(Threads, TheDispatcherRunsEachThreadsWorkInOrderOnTheMainThread) {
    constexpr int THREADS = 4, JOBS = 300;
    // Makes the instance here, so that no worker is the first to ask for it.
    MainThreadDispatcher::I();
    Time::SetScale(0);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::array<int, THREADS> done{};
    int followUps = 0;
    std::vector<std::jthread> threads;
    for (int& count : done) {
        threads.emplace_back([&] {
            for (int job = 0; job < JOBS; ++job) {
                // The job number is copied, as the loop has moved on by the time the work runs.
                // The count is an element of done and is touched on the main thread alone, so it
                // needs no lock.
                MainThreadDispatcher::Enqueue([&, job] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(count++, job);
                    MainThreadDispatcher::Enqueue([&] { ++followUps; });
                });
            }
        });
    }
    StepFrames(200);
    // Clearing joins the threads, so after this no worker can add work. The step that follows must
    // run what is left and also the follow-ups which that work queues.
    threads.clear();
    StepFrames();
    EXPECT_EQ(followUps, THREADS * JOBS);
}

TEST(Utility, FormatsCountdownsVersionsAndDates) {
    EXPECT_EQ(Utility::TimeFormat(59.2), "00:01:00");
    EXPECT_EQ(Utility::TimeFormat(86399), "23:59:59");
    EXPECT_EQ(Utility::TimeFormat(360000), "100:00:00");
    EXPECT_EQ(Utility::ToVersionNumber("1.12.0"), 220);
    // A default DateTime is the start of 1970, while ToSeconds counts from the start of year 1:
    // 719162 days * 86400 s.
    EXPECT_EQ(Utility::ToSeconds(DateTime()), 62135596800);
    EXPECT_EQ(Utility::ParseDate("01/02/1970 00:00:05"), DateTime(std::chrono::seconds(86405)));
    for (const char* text : {"", "soon", "02/30/2030 10:00:00", "01/02/2030 25:00:00", "01/02/2030"}) {
        EXPECT_FALSE(Utility::ParseDate(text)) << text;
    }
}

TEST(Utility, ADeepMatchUnderAnEarlierChildWins) {
    const auto top = Spawn(R"({"name": "X", "children": [{"name": "A", "children": [{"name": "X"}]}, {"name": "X"}]})");
    // The search goes down through A before it looks at the next child, and it does not return the
    // top object, although that is named X too.
    EXPECT_EQ(TranformExtensions::FindDeepChild(*top, "X"), top->Find("A/X"));
    EXPECT_FALSE(TranformExtensions::FindDeepChild(*top, "Y"));
}

TEST(DataTable, FindsRecordsByTheNamedKey) {
    ConfigBattleMap table;
    table.primaryKeyName = "id";
    table.records = {{1, "a"}, {4, "b"}, {4, "c"}, {4, "d"}, {9, "e"}};
    EXPECT_EQ(table.GetRecord(4)->name, "b");
    EXPECT_EQ(table.GetRecord(5), nullptr);
    EXPECT_THAT(table.GetRecords(4), ElementsAre(&table.records[1], &table.records[2], &table.records[3]));
    // A missing key gives the complement of the place where it would go: 5 belongs before the 9 at
    // index 4.
    EXPECT_EQ(table.BinarySearch(0, 5, 5), ~4);
    EXPECT_THROW(table.NormalSearch(2, 4, 1), std::invalid_argument);
}

TEST(NetworkClock, GoesRoundTheServicesOverHttpUntilOneGivesAnInteger) {
    constexpr std::int64_t UNIX_TIME = 2'000'000'000;
    std::atomic<int> asked = 0;
    const LoopbackServer server([&](const std::string&) {
        // The first four are a fraction, a wrong shape, a text and a number too large for a date.
        // The last counts 100 ns steps from 1601: 13644473600 s less the 11644473600 s up to 1970
        // gives UNIX_TIME.
        const std::array replies = {R"({"unixtime": 1.5})", "[]", R"({"timestamp": "now"})",
                                    R"({"unixtime": 9000000000000000000})",
                                    R"({"currentFileTime": 136444736000000000})"};
        return LoopbackServer::Reply(replies.at(asked++), 500);
    });
    Settings::Override(fmt::format(
        R"({{"time": {{"FirstOrigin": "{0}", "SecondOrigin": "{0}", "ZoneOrigin": "{0}"}}}})", server.Origin()));
    Clock::Set(DateTime());
    Device::SetInternetReachable(false);
    Spawn(R"({"components": {"TimeServer": {}}})");
    StepSeconds(100);
    EXPECT_EQ(asked, 0);

    Device::SetInternetReachable(true);
    while (!TimeServer::I()->IsServerTime()) StepFrames();
    EXPECT_THAT(server.Targets(),
                ElementsAre("/api/ip", "/api/json/utc/now",
                            "/v2.1/get-time-zone?key=LOCALCLOCK00&format=json&by=zone&zone=Atlantic%2FAzores",
                            "/api/ip", "/api/json/utc/now"));
    // The fetched time must run on with the local clock, without another request.
    Clock::Advance(60);
    EXPECT_NEAR(TicksToSeconds(TimeServer::I()->CurrentDateTime().time_since_epoch()), UNIX_TIME + 60, 0.01);
}

}  // namespace
