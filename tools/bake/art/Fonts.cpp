/*
 * Copies three system fonts into the output and makes the same three files the only ones that
 * fontconfig offers in this process. Both parts read the FONTS table, so a font is changed in one
 * place.
 */
#include "bake/art/Fonts.h"

#include <array>
#include <mutex>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include "bake/Baker.h"
#include "bake/Steps.h"

namespace Bake {
namespace {

struct Font {
    const char* Output;
    const char* SystemFile;
};

constexpr std::array FONTS{
    Font{"Fonts/Display.font", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"},
    Font{"Fonts/Body.font", "/usr/share/fonts/truetype/play/Play-Regular.ttf"},
    Font{"Fonts/BodyBold.font", "/usr/share/fonts/truetype/play/Play-Bold.ttf"},
};

}  // namespace

void UseGameFontsOnly() {
    static std::mutex mutex;
    static bool isDone = false;
    // Held through the whole set-up, so a second thread waits until the fonts are in place. After
    // a throw isDone is still false, and the next call tries again.
    const std::lock_guard lock(mutex);
    if (isDone) return;

    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    for (const Font& font : FONTS) {
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(font.SystemFile))) {
            throw std::runtime_error(fmt::format("cannot read the font {}", font.SystemFile));
        }
    }
    FcConfigSetCurrent(config.get());
    isDone = true;
}

void AddFontJobs(Baker& baker) {
    for (const Font& font : FONTS) {
        baker.Add({.Name = font.Output, .Arguments = {font.SystemFile}, .Run = [font](JobFiles& files) {
                       // An absolute path replaces the source folder when the two are joined, so
                       // Read reaches the system file and notes it as an input.
                       files.Write(font.Output, files.Read(font.SystemFile));
                   }});
    }
}

}  // namespace Bake
