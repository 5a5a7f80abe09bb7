/*
 * Turns an SVG document into sprites: one for each symbol directly below the root, or one for the
 * whole document if it has none. DrawSvgSprites parses the text, fills in the includes and calls
 * MakeSprite, which reads the data- attributes and works out the texel size. Draw then writes a
 * reshaped copy back to text for Raster::FromSvg, so libxml2 does the editing and librsvg the
 * drawing.
 */
#include "bake/art/SvgSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <libxml/parser.h>

namespace Bake {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

/// A sprite drawn in fewer texels than this share of a pixel, or of the rest of its sheet, is a soft one.
constexpr double SOFT_SHARE = 0.75;

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Owns a string that libxml2 allocated, which must not be null, and frees it with libxml2's own
// function after copying it.
std::string TakeText(xmlChar* raw) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> text(raw, xmlFree);
    return reinterpret_cast<const char*>(text.get());
}

Document Parse(std::string_view svg) {
    // Jobs parse on several threads at once, so libxml2's global set-up has to be finished first.
    static std::once_flag parserReady;
    std::call_once(parserReady, xmlInitParser);

    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    Document document(xmlCtxtReadMemory(parser.get(), svg.data(), static_cast<int>(svg.size()), nullptr, nullptr,
                                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                      xmlFreeDoc);
    if (document) return document;

    const xmlError* error = xmlCtxtGetLastError(parser.get());
    if (!error) throw std::runtime_error("not an SVG document");
    const std::string_view message = error->message;
    throw std::runtime_error(fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
}

bool IsNamed(const xmlNode* element, const char* name) {
    return xmlStrEqual(element->name, Xml(name)) != 0;
}

std::optional<std::string> Attribute(const xmlNode* element, const char* name) {
    xmlChar* value = xmlGetProp(element, Xml(name));
    if (!value) return std::nullopt;
    return TakeText(value);
}

// Replaces the attribute if it is there already, so Draw can override what the root says.
void SetAttribute(xmlNode* element, const char* name, const std::string& value) {
    xmlSetProp(element, Xml(name), Xml(value.c_str()));
}

// An absent attribute gives nullopt, but a present one must hold exactly Count numbers, parted by
// commas or spaces. For a Count of 2, "8, 4" gives 8 and 4, while "8", "8 4 2" and an empty text
// throw.
template <std::size_t Count>
std::optional<std::array<double, Count>> Numbers(const xmlNode* element, const char* name) {
    std::optional<std::string> text = Attribute(element, name);
    if (!text) return std::nullopt;
    std::ranges::replace(*text, ',', ' ');
    std::istringstream words(*text);
    std::array<double, Count> numbers{};
    for (double& number : numbers) words >> number;
    if (std::string rest; words.fail() || words >> rest) {
        throw std::runtime_error(fmt::format("line {}: {} takes {} number(s)", xmlGetLineNo(element), name, Count));
    }
    return numbers;
}

// The element's own value wins, then the root's, which is thus a default for the whole sheet, then
// the fallback. The root's text is parsed in any case, so a malformed one throws even where the
// element has its own.
template <std::size_t Count>
std::array<double, Count> Option(const xmlNode* element, const char* name, const std::array<double, Count>& fallback) {
    const xmlNode* root = xmlDocGetRootElement(element->doc);
    return Numbers<Count>(element, name).value_or(Numbers<Count>(root, name).value_or(fallback));
}

// Appends the contents of the included file's root to the child that names it. Only direct
// children of the root are looked at, so an include within an included file is not followed.
void ExpandIncludes(xmlNode* root, const SvgReader& read) {
    for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
        if (const auto file = Attribute(child, "data-include")) {
            const Document included = Parse(read(*file));
            // Copied into the root's document, because the included one is freed at the end of
            // this block.
            xmlAddChildList(child, xmlDocCopyNodeList(root->doc, xmlDocGetRootElement(included.get())->children));
        }
    }
}

/// Draws `element`, the root or one of its symbols, by reshaping a copy of the document to show only that.
Raster Draw(const xmlNode* element, const std::array<double, 2>& size, int width, int height) {
    // Copying the whole document keeps gradients and other shared definitions within the symbol's
    // reach, and leaves the original as it was for the next sprite.
    const Document copy(xmlCopyDoc(element->doc, /*recursive=*/1), xmlFreeDoc);
    xmlNode* root = xmlDocGetRootElement(copy.get());
    if (IsNamed(element, "symbol")) {
        // A symbol with the viewBox 100 50 64 32 gets a root viewBox of 0 0 64 32, which the use
        // element fills.
        SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", size[0], size[1]));
        xmlNode* use = xmlNewChild(root, root->ns, Xml("use"), nullptr);
        SetAttribute(use, "href", "#" + Attribute(element, "id").value());
    }
    SetAttribute(root, "width", std::to_string(width));
    SetAttribute(root, "height", std::to_string(height));
    // Rounding to whole texels must not leave a half-covered row at the edge, to be extruded into a seam.
    SetAttribute(root, "preserveAspectRatio", "none");

    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(copy.get(), &text, &length);
    return Raster::FromSvg(TakeText(text), width, height);
}

AtlasSprite MakeSprite(const xmlNode* element, const std::string& path) {
    // The viewBox has to be the element's own; unlike the options below, it is not taken from the
    // root.
    const auto viewBox = Numbers<4>(element, "viewBox");
    if (!viewBox) throw std::runtime_error(fmt::format("{} has no viewBox", path));
    const auto [left, top, width, height] = *viewBox;
    const auto [pivotX, pivotY] = Option<2>(element, "data-pivot", {left + width / 2, top + height / 2});
    const auto [scale] = Option<1>(element, "data-scale", {1});
    const auto [pixelsPerUnit] = Option<1>(element, "data-ppu", {1});
    if (std::min({width, height, scale, pixelsPerUnit}) <= 0) {
        throw std::runtime_error(fmt::format("{}: the size, data-scale and data-ppu must be above 0", path));
    }
    // 100 pixels at a data-scale of 0.5 make 50 texels, and a result that rounds to 0 becomes 1.
    // The limit is checked before the cast to int.
    const auto texels = [&](double pixels) {
        const double count = std::max(1.0, std::round(pixels * scale));
        if (count > MAX_SPRITE_SIZE) {
            throw std::runtime_error(
                fmt::format("{} has a side of {} texels; at most {} fit on a page, so lower data-scale", path, count,
                            MAX_SPRITE_SIZE));
        }
        return static_cast<int>(count);
    };
    // On a sheet of scale 2, a symbol is soft below 1.5. For sheets of scale 1 or less the bar
    // stays at 0.75, so at 0.5 a whole sheet is soft, except for symbols that set a higher scale.
    const auto [sheetScale] = Option<1>(xmlDocGetRootElement(element->doc), "data-scale", {1});
    // SVG counts y downwards, the pivot upwards. With the viewBox 10 20 100 50, a data-pivot of 10
    // 70 gives 0 0, and the default centre, 60 45, gives 50 25.
    return {.Path = path,
            .Picture = Draw(element, {width, height}, texels(width), texels(height)),
            .Size = {width, height},
            .Pivot = {pivotX - left, top + height - pivotY},
            .Border = Option<4>(element, "data-border", {}),
            .PixelsPerUnit = pixelsPerUnit,
            .IsSoft = scale < SOFT_SHARE * std::max(1.0, sheetScale)};
}

}  // namespace

std::vector<AtlasSprite> DrawSvgSprites(std::string_view svg, const std::string& path, const SvgReader& read) {
    const Document document = Parse(svg);
    xmlNode* root = xmlDocGetRootElement(document.get());
    // Has to come before the loop, since Draw copies the document as it stands at that moment.
    ExpandIncludes(root, read);

    std::vector<AtlasSprite> sprites;
    for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
        if (!IsNamed(child, "symbol")) continue;
        const auto id = Attribute(child, "id");
        if (!id) throw std::runtime_error(fmt::format("line {}: a symbol has no id", xmlGetLineNo(child)));
        sprites.push_back(MakeSprite(child, fmt::format("{}/{}", path, *id)));
    }
    if (sprites.empty()) sprites.push_back(MakeSprite(root, path));
    return sprites;
}

}  // namespace Bake
