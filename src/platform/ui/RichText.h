#pragma once

#include <string>
#include <vector>

#include "platform/ui/Font.h"

/// A text with its tags worked out: <color=#rrggbb[aa]> or <color=yellow>, <size=N>, <b> and <link=address>, each ended
/// by its closing tag. Whatever is not a well-formed tag is shown as it stands.
struct RichText {
    struct Letter {
        char32_t Code;
        Font Face;
        float Size;
        std::optional<Color> Tint;
        /// The index in `Links`, or -1.
        int Link;
        /// The origin on the baseline, and the width. Set by `Typeset`.
        Vec2 Position;
        float Advance;
    };

    struct Setting {
        /// Lines break between words so as to stay within this.
        float MaxWidth = INFINITY;
        /// Where lines lie in the block: 0 is left and 1 is right.
        float Alignment = 0;
        /// Both in ems.
        float LineHeight = 1;
        float LetterSpacing = 0;
    };

    static RichText Parse(std::string_view utf8, Font face, float size);

    /// Places the letters in a block whose top left is the origin, and returns its size. The block reaches from the
    /// first line's capitals to the last line's baseline.
    Vec2 Typeset(const Setting& setting);

    std::vector<Letter> Letters;
    std::vector<std::string> Links;
};
