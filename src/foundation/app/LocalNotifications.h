#pragma once

/// The four notifications that call a player back while the game is in the background.
namespace LocalNotifications {

/// None fires before the first of these hours of the local day, or from the second on.
constexpr int BeginDayLimitNotice = 7;
constexpr int EndDayLimitNotice = 22;
constexpr auto LocalNotificationTypeExtraParam = "from_type";

void InitNotificationData();
/// These two do nothing until the main menu has been seen.
void StartLocalNotification();
void CheckNotificationReturn();
void StopLocalNotification();

}  // namespace LocalNotifications
