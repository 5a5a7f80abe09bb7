#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// What the game knows of the machine and of its own installation, and the few things it asks the desktop to do.
/// Main thread only.
namespace Device {

inline constexpr std::string_view PRODUCT_NAME = "Brennovar";
inline constexpr std::string_view PACKAGE_ID = "com.dralvenk.brennovar";

/// Such as "1.2.3".
std::string Version();
std::string Model();
std::string OperatingSystem();
float DotsPerInch();

/// Makes and locks the folder for the player's data: `folder`, or the user's own data folder when that is empty.
/// Throws a message for the player when it cannot be written, when another copy of the game holds it, or when its
/// identifier is damaged. A folder opened earlier is let go.
void OpenDataFolder(const std::filesystem::path& folder = {});
/// This and Identifier throw until a data folder is open.
const std::filesystem::path& DataFolder();
/// 32 random hexadecimal digits, made once for a data folder and kept in it. The save file is unreadable without them.
const std::string& Identifier();

/// True unless a test says otherwise: the embedded services answer without a network, and for the others a desktop
/// only finds out by trying.
bool IsInternetReachable();
void SetInternetReachable(bool reachable);

/// Shows an http, https or mailto link in the user's own program. Anything else is logged and refused.
bool OpenLink(const std::string& link);
/// Sends the accepted links to `opener` instead of the desktop; an empty function undoes that.
void SetLinkOpener(std::function<void(const std::string&)> opener);

/// A short, light buzz, where there is a device that can give one.
void LightImpact();
/// Calls `haptics` instead of the device; an empty function undoes that.
void SetHaptics(std::function<void()> haptics);

}  // namespace Device
