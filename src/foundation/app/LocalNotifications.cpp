/*
 * Schedules notices when the player leaves and handles the return through one of them. Each delay
 * in seconds becomes a firing time outside the night, posted under the index of its type. That
 * index is also the id used for cancelling, and it travels in the extras so that a launch can be
 * traced to its type. The saved claimed flag ties both ends together: it stops the free hero from
 * being offered or granted again.
 */
#include "foundation/app/LocalNotifications.h"

#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/home/MainMenu.h"
#include "platform/Device.h"
#include "platform/Sdk.h"
#include "services/analytics/GameTracking.h"

namespace LocalNotifications {
namespace {

using namespace std::chrono;
using Type = LocalNotificationType;

constexpr double FREE_HERO_DELAY = seconds(days(3)).count();
// A threshold for adding another currency group, not a cap on the list.
constexpr std::size_t ENOUGH_FREE_HEROES = 10;

// Channel creation and posting both build the id here, so the two match.
std::string LocalNotificationChannelID() {
    return fmt::format("{}{}", Device::PRODUCT_NAME, HashName(Device::PACKAGE_ID));
}

/// Moves a time of the night to the same minute of the next morning's first hour.
DateTime OutOfTheNight(DateTime time) {
    // Local time serves only to find the hour; the shift is applied to the time passed in, which
    // keeps its minutes.
    const DateTime local = time + Clock::LocalOffset(time);
    const hours hour = floor<hours>(local - floor<days>(local));
    // At 23:40 local the hour is 23, so 24 + 7 - 23 = 8 hours are added, giving 07:40 the next
    // day.
    if (hour >= hours(EndDayLimitNotice)) return time + days(1) + hours(BeginDayLimitNotice) - hour;
    // 03:15 gains 4 hours and becomes 07:15; at 12:00 the difference is -5, which is raised to 0
    // and leaves the time alone.
    return time + std::max(hours(BeginDayLimitNotice) - hour, 0h);
}

void Schedule(Type type, std::string title, std::string text, double delay) {
    // What is already due gets no notice.
    if (delay <= 0) return;
    // Only the daily reward carries a repeat interval, counted in whole days so that it keeps its
    // hour.
    Sdk::Get().Notices.Post({
        .Id = IndexOf(type),
        .Channel = LocalNotificationChannelID(),
        .Title = std::move(title),
        .Text = std::move(text),
        .SmallIcon = "notify_icon_small",
        .Tint = Color::Black(),
        .IsColourised = true,
        .Extra = {{LocalNotificationTypeExtraParam, std::to_string(IndexOf(type))}},
        .FireTime = OutOfTheNight(Utility::GetCurrentTime() + SecondsToTicks(delay)),
        .RepeatInterval = type == Type::DailyReward ? std::optional<milliseconds>(days(1)) : std::nullopt,
    });
}

/// Until the sooner of the two that is still to come.
double FreeMoneyDelay() {
    const double gold = Utility::SecondsUntil(GameData::I().NextFreeZenieTime());
    const double diamonds = Utility::SecondsUntil(GameData::I().NextFreeDiamondTime());
    // With gold in 600 seconds and diamonds in 200 the result is 200; with gold already due and
    // diamonds in 300 it is 300. If both are due, the result is not positive and Schedule drops
    // it.
    return diamonds > 0 && (diamonds < gold || gold <= 0) ? diamonds : gold;
}

/// The dearest fighters that the player lacks.
std::vector<int> FreeHeroCandidates() {
    std::vector<int> ids;
    for (const CurrencyType group : {CurrencyType::REAL_MONEY, CurrencyType::DIAMOND, CurrencyType::ZENIE}) {
        // Tested between groups only: 8 missing fighters in the first group let the whole second
        // group in, while 10 end the search.
        if (ids.size() >= ENOUGH_FREE_HEROES) break;
        for (const ConfigFighterRecord* fighter : ConfigDataManager::fightertypeList.at(group) | std::views::reverse) {
            if (!GameData::I().IsUnlockedFighter(fighter->id)) ids.push_back(fighter->id);
        }
    }
    return ids;
}

void GrantFreeHero() {
    const std::vector<int> candidates = FreeHeroCandidates();
    // Leaves before the flag is set, so a player who lacks no candidate does not use up the offer.
    if (candidates.empty()) return;
    GameData::I().SetLocalPushHeroClaimed(true);
    GameData::I().ClaimReward(RewardType::CHARACTER, Random::Pick(candidates), "LocalPush");
}

}  // namespace

void InitNotificationData() {
    Sdk::Notifications& notices = Sdk::Get().Notices;
    if (!notices.SupportsChannels()) return;
    notices.CreateChannels(
        {{LocalNotificationChannelID(), std::string(Device::PRODUCT_NAME), Sdk::NotificationChannel::Level::Low}});
}

void StartLocalNotification() {
    if (!MainMenu::HasVisitMainMenu) return;
    Schedule(Type::DailyReward, "Daily Reward", "Receive your daily rewards!",
             DailyTaskManager::NextResetRemainSeconds());
    Schedule(Type::FreeCasino, "Free Spin", "Try you luck using free spin!",
             Utility::SecondsUntil(GameData::I().NextCasinoTime()));
    Schedule(Type::FreeMoney, "Free Resource", "Receive your free diamond and gold!", FreeMoneyDelay());
    if (!GameData::I().LocalPushHeroClaimed()) {
        Schedule(Type::FreeHero, "Free Hero", "Comeback and get free hero!", FREE_HERO_DELAY);
    }
}

void StopLocalNotification() {
    // Covers the index of each type, whether or not its notice was posted.
    for (int id = 0; id < IndexOf(Type::NUM); ++id) Sdk::Get().Notices.Cancel(id);
}

void CheckNotificationReturn() {
    if (!MainMenu::HasVisitMainMenu) return;
    // Comes after the menu test, so a launch is not taken before the main menu has been seen.
    std::optional<Sdk::Notification::Extras> extras = Sdk::Get().Notices.TakeLaunch();
    if (!extras) return;
    const std::optional<int> number = Utility::ParseNumber<int>((*extras)[LocalNotificationTypeExtraParam]);
    if (!number) return;

    const auto type = static_cast<Type>(*number);
    GameTracking::TrackLunchFromLocalPush(type);
    // The flag is tested here as well as when scheduling, so returning through a second such
    // notice grants nothing.
    if (type == Type::FreeHero && !GameData::I().LocalPushHeroClaimed()) GrantFreeHero();
}

}  // namespace LocalNotifications
