/*
 * Feeds damaged saves and remote values to a booted game and opens its screens on whatever was
 * accepted. Each test starts from one sound text and, round by round, either garbles its
 * characters or swaps in an awkward value that is still valid JSON. The first kind tries the
 * parser, the second the code behind it. A round's text is traced, and the loop stops at the first
 * failure.
 */
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/SaveGameManager.h"
#include "menus/tournament/TournamentManager.h"
#include "platform/Device.h"
#include "services/remoteconfig/GameRemoteConfig.h"
#include "support/GameFixture.h"
#include "support/Mutations.h"

// What a file or a server hands the game may be anything. A fault, or a report from the sanitizers, fails these.

namespace {

constexpr int ROUNDS = 200;

class MutatedInput : public GameFixture {
protected:
    // Keeps the expected complaints about refused input out of the output.
    MutatedInput() { Log::SetThreshold(Log::Level::Fault); }

    /// Opens each screen that shows what has been read.
    static void LookAround() {
        for (const char* screen :
             {GlobalInfo::UIMenuGameMode, GlobalInfo::UIMenuStoryMode, GlobalInfo::UIMenuChooseFighter,
              GlobalInfo::UIMenuTournament, GlobalInfo::UIMenuShop, GlobalInfo::UIMenuCasino,
              GlobalInfo::UIPopupDailyTask, GlobalInfo::UIPopupDailyGift, GlobalInfo::UIPopupDiamondIAP,
              GlobalInfo::UIMenuMain}) {
            // Without a running tournament this screen has nothing to show and is skipped, so the
            // save test enters one first.
            if (std::string_view(screen) == GlobalInfo::UIMenuTournament && !TournamentManager::I().IsInTournament())
                continue;
            CanvasManager::PopAllLayer(eUILayer::Popup);
            CanvasManager::PopAllLayer(eUILayer::Menu);
            CanvasManager::Push(screen);
            StepFrames();
        }
    }

    // The fixed seed gives the same rounds in each run, so a failure can be repeated.
    RandomGenerator mRandom{1};
};

}  // namespace

TEST_F(MutatedInput, ASaveIsSetAsideOrElseSafeToShow) {
    const std::string name = SaveGameManager::MANDATORY_SAVE_NAME;
    Boot(R"({"StoryModeProgress": 7, "MatchCount": 9, "AdsUnlockProgress": {"_keys": [5], "_values": [1]}})");
    TournamentManager::I().EnterTournament({0, 2, 23});
    GameData::I().UseFreeCasino(60);
    SaveGameManager::I().Save(true, true, true);
    // Scrambling is an XOR with the identifier, so the same call turns the file into plain text
    // and back.
    const auto scramble = [](const std::string& text) {
        return Tessaro::SaveFile::Scramble(text, Device::Identifier());
    };
    const std::string sound = scramble(mFolder.Read(name));

    for (int i = 0; i < ROUNDS && !HasFailure(); ++i) {
        auto records = ParseRecord<Tessaro::LoadGameDictionary>(sound);
        for (auto& [key, record] : records) {
            const std::string mutated = WithAwkwardValue(Json::Parse(record), mRandom).Dump();
            // One record that is refused would keep all the others from being read.
            try {
                SaveGameManager::I().Find(key)->CheckData(mutated);
                record = mutated;
            } catch (const JsonError&) {
            }
        }
        // Every fourth round damages the text of the whole file. The others keep the file well
        // formed and carry the altered records that CheckData let through.
        const std::string text = i % 4 == 0 ? Garbled(sound, mRandom) : ToJson(records).Dump();
        SCOPED_TRACE(text);
        mFolder.Write(name, scramble(text));
        SaveGameManager::I().Load(true, true);
        EXPECT_NO_THROW(LookAround());
    }
}

TEST_F(MutatedInput, RemoteValuesAreLeftOutOrElseSafeToShow) {
    constexpr double BEYOND_THE_CACHE = 13 * 3600;
    const std::string sound = R"({"story_wait_feature": true, "prebattle_ads": true, "max_trial": 2, "min_version": 1,
        "casino_rate": "1;2;3;4;5;6;7;99972", "casino_10x_spin": true, "casino_special_reward": true, "free_3_char": false,
        "iap_price": "{\"com.dralvenk.starterpack\": 0.49}"})";
    Boot();
    std::set<std::int64_t> trials;
    for (int i = 0; i < ROUNDS && !HasFailure(); ++i) {
        const std::string text = i % 2 ? Garbled(sound, mRandom) : WithAwkwardValue(Json::Parse(sound), mRandom).Dump();
        SCOPED_TRACE(text);
        Services().Cloud.RemoteValues = text;
        // Thirteen hours away outlast the cache, so each round's values are fetched anew.
        StayAway(BEYOND_THE_CACHE);
        StepFrames(10);
        trials.insert(GameRemoteConfig::I().MaxTrialPerDay);
        EXPECT_NO_THROW(LookAround());
    }
    // Guards the test itself: if the values were ignored, the limit would stay the same and the
    // rounds would prove nothing.
    EXPECT_GT(trials.size(), 2u) << "the values never reached the game";
}
