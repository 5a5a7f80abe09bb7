/*
 * Answers questions about the machine and reaches the desktop through SDL: links, display density
 * and a short rumble. Opening links and rumbling can each be redirected to a function, and an
 * empty function brings SDL back. Whether the internet is reachable is not measured here, but is
 * what SetInternetReachable last stored.
 */
#include "platform/Device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/Log.h"

namespace Device {
namespace {

constexpr float USUAL_DOTS_PER_INCH = 96;
constexpr std::array LINK_PREFIXES{"http://", "https://", "mailto:"};
constexpr float IMPACT_STRENGTH = 0.35f;
constexpr Uint32 IMPACT_MILLISECONDS = 30;

bool sIsReachable = true;
std::function<void(const std::string&)> sLinkOpener;
std::function<void()> sHaptics;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

/// SDL owns the device and closes it when its haptic subsystem quits.
SDL_Haptic* OpenRumbleDevice() {
    // A null result stands for no device, no rumble support or a failed start, and LightImpact
    // then does nothing.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* device = SDL_HapticOpen(0);
    return device && SDL_HapticRumbleInit(device) == 0 ? device : nullptr;
}

}  // namespace

std::string Version() {
    return BRENNOVAR_VERSION;
}

std::string Model() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    // A missing or empty file leaves the name empty, and the processor type stands in, as in
    // "x86_64 computer".
    return model.empty() ? fmt::format("{} computer", SystemNames().machine) : model;
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

float DotsPerInch() {
    float dots = 0;
    // SDL can tell the density only while its video system runs. A failure or a density of 0 falls
    // back on the usual value.
    const bool isKnown = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dots, nullptr, nullptr) == 0 && dots > 0;
    return isKnown ? dots : USUAL_DOTS_PER_INCH;
}

bool IsInternetReachable() {
    return sIsReachable;
}

void SetInternetReachable(bool reachable) {
    sIsReachable = reachable;
}

bool OpenLink(const std::string& link) {
    // Links can come from remote values, and the desktop would just as readily run a file as show a page.
    if (std::ranges::none_of(LINK_PREFIXES, [&](const char* prefix) { return link.starts_with(prefix); }) ||
        std::ranges::any_of(link, [](unsigned char c) { return std::iscntrl(c) != 0; })) {
        Log::Warning("Refused to open a link that is not a web page or a mail");
        return false;
    }
    if (sLinkOpener) {
        // A replaced opener reports nothing back, so the link counts as opened.
        sLinkOpener(link);
    } else if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("Cannot open a link: {}", SDL_GetError());
        return false;
    }
    return true;
}

void SetLinkOpener(std::function<void(const std::string&)> opener) {
    sLinkOpener = std::move(opener);
}

void LightImpact() {
    if (sHaptics) return sHaptics();
    // Looked for once, on the first impact that is not redirected; a null result is kept too, so a
    // device plugged in later goes unused.
    static SDL_Haptic* const device = OpenRumbleDevice();
    // After SDL has quit, the pointer kept above refers to a closed device, so the subsystem is
    // checked on each call.
    if (device && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticRumblePlay(device, IMPACT_STRENGTH, IMPACT_MILLISECONDS);
}

void SetHaptics(std::function<void()> haptics) {
    sHaptics = std::move(haptics);
}

}  // namespace Device
