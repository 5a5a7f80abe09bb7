// `playtest bench`: the same battle with and without drawing, and a quiet one, each in a fresh game.

#include <sys/resource.h>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/device/CpuTime.h"
#include "platform/render/Painter.h"
#include "platform/sdk/StandIns.h"
#include "playtest/Battles.h"
#include "playtest/Isolation.h"
#include "playtest/ReturningPlayer.h"
#include "playtest/Subcommand.h"
#include "playtest/bench/Allocations.h"

namespace {

constexpr int FRAMES_A_SECOND = 60;
constexpr double MILLISECONDS = 1000;
const BattleSetup BATTLE{.Mode = GameMode::SURVIVAL, .Difficulty = GameDifficult::HARD};

std::uint64_t sSeed = 1;
int sSeconds = 90;

/// Runs `frame` until the fight has begun.
void Enter(Pilot& pilot, const BattleSetup& setup, const std::function<void()>& frame) {
    pilot.Services().Cloud.RemoteValues = R"({"prebattle_ads": false})";
    WriteReturningPlayer(R"({"MatchCount": 10, "RateStatus": true})");
    for (int i = 0; i < 2 * FRAMES_A_SECOND; ++i) frame();
    BeginBattle(setup);
    for (const double deadline = Time::UnscaledNow() + Pilot::PATIENCE; !IsFightOn(); frame()) {
        if (Time::UnscaledNow() > deadline) throw PlaytestFailure("the fight does not begin");
    }
}

/// Both sides have all the KI that they can use. The player goes through every costly move over and over and cannot
/// fall, and the enemies are felled until the next wave comes.
void Provoke(int frame) {
    constexpr const char* KEYS[] = {"I", "J", "L", "U", "O", "I", "Q"};
    constexpr int FRAMES_A_KEY = 40, FRAMES_AN_ENEMY = 8 * FRAMES_A_SECOND;
    PlayerFighter().SetHP(PlayerFighter().maxHP());
    if (frame % FRAMES_A_KEY == 0) {
        for (BaseCharacter* fighter : {&PlayerFighter(), &EnemyFighter()}) fighter->SetKI(fighter->maxKI());
        Input::ReleaseAll();
        Input::KeyDown(KEYS[frame / FRAMES_A_KEY % std::size(KEYS)]);
    }
    const bool isEnemyDue = frame > 0 && frame % FRAMES_AN_ENEMY == 0;
    if (isEnemyDue && EnemyFighter().bodyCollider->IsEnabled()) KnockOut(EnemyFighter());
}

/// Runs `frame` for each frame of the fight, and returns what the fight held.
Json Fight(const std::function<void()>& frame) {
    int frames = 0, ultimates = 0, powerUps = 0;
    std::map<const BaseCharacter*, std::pair<StateID, const CharacterInfo*>> before;
    for (; frames < sSeconds * FRAMES_A_SECOND && IsFightOn(); ++frames) {
        Provoke(frames);
        frame();
        for (const BaseCharacter* fighter : {&PlayerFighter(), &EnemyFighter()}) {
            const std::pair now(fighter->stateID(), &fighter->currentPowerData());
            const auto [state, level] = std::exchange(before.try_emplace(fighter, now).first->second, now);
            ultimates += now.first != state && now.first == StateID::UltimateSkillStateID;
            powerUps += now.second != level;
        }
    }
    return Json::Object{{"frames", frames},
                        {"ultimates", ultimates},
                        {"power_ups", powerUps},
                        {"waves", BattleManager::I().GetDefeatNumber()}};
}

Json Rounded(double value) {
    return std::round(value * 100) / 100;
}

Json MeasureSimulation(Pilot& pilot) {
    const auto step = [&] { pilot.Step(); };
    Enter(pilot, BATTLE, step);
    Json report;
    const double seconds = CpuSecondsOf([&] { report = Fight(step); });
    report["sim_speed"] = Rounded(report.At("frames").AsNumber() / FRAMES_A_SECOND / seconds);
    return report;
}

Json MeasureDrawing(Pilot& pilot) {
    Window window({.Offscreen = true});
    std::vector<double> costs;
    int drawCalls = 0;
    const auto frame = [&] {
        const double logic = CpuSecondsOf([&] { pilot.Step(); });
        const PictureCost picture = window.Present();
        // The driver may put a picture off, or drop it, for as long as nobody looks.
        window.AwaitPicture();
        costs.push_back((logic + picture.Seconds) * MILLISECONDS);
        drawCalls = std::max(drawCalls, picture.DrawCalls);
    };
    Enter(pilot, BATTLE, frame);
    costs.clear();
    drawCalls = 0;

    const auto start = std::chrono::steady_clock::now();
    Fight(frame);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::ranges::sort(costs);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Json::Object{{"frame_cpu_p99_ms", Rounded(costs.at(costs.size() * 99 / 100))},
                        {"worst_frame_ms", Rounded(costs.back())},
                        {"draw_calls_max", drawCalls},
                        {"fps_720p", Rounded(static_cast<double>(costs.size()) / elapsed.count())},
                        {"peak_memory_mib", usage.ru_maxrss / 1024}};
}

/// The most in any frame of a few seconds, once the calls before the fight have gone and the first ads have loaded.
Json MeasureQuietFrames(Pilot& pilot) {
    constexpr int FRAMES = 10 * FRAMES_A_SECOND;
    DrawList list;
    const auto frame = [&] {
        pilot.Step();
        Application::Draw(list);
    };
    Enter(pilot, {.Mode = GameMode::TRAINING}, frame);
    for (int i = 0; i < FRAMES; ++i) frame();

    std::int64_t most = 0;
    for (int i = 0; i < FRAMES; ++i) {
        const std::int64_t before = AllocationCount();
        frame();
        most = std::max(most, AllocationCount() - before);
    }
    return Json::Object{{"allocs_quiet_frame", most}};
}

bool Run() {
    Json figures;
    for (const auto measure : {MeasureSimulation, MeasureDrawing, MeasureQuietFrames}) {
        const std::optional<Json> report = RunForReport({.Seed = sSeed}, measure).Report;
        if (!report) return false;
        for (const auto& [key, value] : report->AsObject()) figures[key] = value;
    }
    fmt::print("{}\n", figures.Dump());
    return true;
}

const Registered<Subcommand> sBench("bench", {"Measure a fixed battle full of ultimates, and print the figures as JSON",
                                              {{"--seed", &sSeed, "For the game's random numbers"},
                                               {"--seconds", &sSeconds, "How long the battle lasts"}},
                                              Run,
                                              [] { return true; }});

}  // namespace
