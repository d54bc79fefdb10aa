/*
 * Turns the attributes of a clip's child element into placement, text and rectangle data. Values
 * are fetched through Element, which fills in variables and throws with file and line if a value
 * does not parse, so the readers here handle few errors themselves. readAppearance builds the
 * keyed tracks through readMotion and then overlays the still properties, keeping what the
 * placement has where an attribute is absent. readText and readRectangle first refuse attributes
 * they do not know, then fill a fresh content object from attributes and defaults.
 */
#include "runtime/timeline/PlacementReader.hpp"

#include "runtime/render/Figures.hpp"

#include <algorithm>

namespace tv {
namespace {

// An unknown name ends in fail, which does not return, so the optional holds a value when it is
// dereferenced.
Ease easeNamed(const Element& element, std::string_view name) {
    const std::optional<Ease> ease = Ease::parse(name);
    if (!ease) {
        element.fail("unknown ease '" + std::string(name) + "'");
    }
    return *ease;
}

// "5", or "1:0 8:1.2:backOut".
std::vector<Track::Key> keyList(const Element& element, const std::string& text, Ease ease) {
    // A lone number becomes one key at frame 1. "1:0 8:1.2:backOut" is no number, so it is split:
    // frame 1 gets value 0 with the caller's ease, frame 8 gets 1.2 with backOut. Empty text gives
    // no keys.
    if (const std::optional<double> constant = toNumber(text)) {
        return {{1, *constant, ease}};
    }
    std::vector<Track::Key> keys;
    for (const std::string_view key : split(text, " ")) {
        const std::vector<std::string_view> fields = split(key, ":");
        // The count is tested before the fields are read, because a bare "5" among several keys
        // has no fields[1].
        if (fields.size() < 2 || fields.size() > 3 || !toNumber(fields[0]) ||
            !toNumber(fields[1])) {
            element.fail("'" + std::string(key) + "' is neither a number nor frame:value");
        }
        keys.push_back({*toNumber(fields[0]), *toNumber(fields[1]),
                        fields.size() == 3 ? easeNamed(element, fields[2]) : ease});
    }
    return keys;
}

// Builds one track per motion property from two sources, the <key> children and the element's own
// attribute of that name. A track built here replaces the one the motion had; keys of the two are
// not merged.
void readMotion(const Element& element, const Variables& variables, Motion& motion) {
    const std::string ease = element.text("ease", variables, "linear");
    const std::vector<Element> children = element.children();
    for (std::size_t property = 0; property < Motion::Count; ++property) {
        // Attribute lookup takes a C string, so the entries of Motion::names must be
        // null-terminated.
        const char* name = Motion::names[property].data();
        Track track;
        for (const Element& key : children) {
            // One <key> may serve several properties. A key with at="5" x="10" alpha="0" is met
            // once in the pass for x and once in the pass for alpha, and adds a key to each track.
            if (key.tag() == "key" && key.has(name)) {
                checkAttributes(key,
                                "at ease x y dx dy scale scaleX scaleY rotation alpha tintAmount");
                // `at` has no default: if it is missing, numbers sees empty text and fails. A key
                // without an ease of its own takes the element's.
                track.keys.push_back({key.numbers("at", variables, 1)[0],
                                      key.number(name, variables, 0),
                                      easeNamed(key, key.text("ease", variables, ease.c_str()))});
            }
        }
        // Beside <key>s, a plain value is the key of frame 1.
        if (element.has(name)) {
            const auto keys =
                keyList(element, element.text(name, variables), easeNamed(element, ease));
            // These go in front so that, with the stable sort below, a plain value at frame 1
            // stays ahead of a <key at="1">. An unstable sort could swap the two.
            track.keys.insert(track.keys.begin(), keys.begin(), keys.end());
        }
        // Without keys the motion keeps the track it had, which lets a later element change x and
        // leave y alone.
        if (!track.keys.empty()) {
            std::ranges::stable_sort(track.keys, {}, &Track::Key::frame);
            track.loop = static_cast<int>(element.number("loop", variables, 0));
            motion.tracks[property] = std::move(track);
        }
    }
}

// The position of the word becomes the enum value, so the words must stand in the order of the
// enumerators, numbered from 0. The middle word is the default: without the attribute, "align"
// gives "center", which is 1.
template <class Choice>
Choice choice(const Element& element, const char* name, const Variables& variables,
              std::array<const char*, 3> words) {
    const auto found = std::ranges::find(words, element.text(name, variables, words[1]));
    if (found == words.end()) {
        element.fail(std::string(name) + " is " + words[0] + ", " + words[1] + " or " + words[2]);
    }
    return static_cast<Choice>(found - words.begin());
}

} // namespace

// Stops at the first attribute that is not a whole word of the list.
void checkAttributes(const Element& element, std::string_view allowed) {
    for (const pugi::xml_attribute attribute : element.node().attributes()) {
        if (!isAmong(attribute.name(), allowed)) {
            element.fail("<" + std::string(element.tag()) + "> takes no " + attribute.name());
        }
    }
}

// May be called repeatedly on one placement, each call overriding only what its element states. It
// does not check for unknown attributes; that is left to the caller.
void readAppearance(const Element& element, const Variables& variables, Placement& placement) {
    readMotion(element, variables, placement.motion);
    if (element.has("pivot")) {
        const std::vector<double> pivot = element.numbers("pivot", variables, 2);
        placement.pivot = {pivot[0], pivot[1]};
    }
    if (element.has("crop")) {
        const std::vector<double> crop = element.numbers("crop", variables, 4);
        placement.crop = Rect{crop[0], crop[1], crop[2], crop[3]};
    }
    placement.tint = element.color("tint", variables, placement.tint);
    if (element.has("glow")) {
        // glowRadius is read only beside a glow. A new glow replaces the old one whole, so an
        // unstated radius comes from Glow's own default and not from the placement's former glow.
        placement.glow = Glow{element.color("glow", variables),
                              element.number("glowRadius", variables, Glow{}.radius)};
    }
    placement.visible = element.flag("visible", variables, placement.visible);
    placement.touch = element.flag("touch", variables, placement.touch);
    placement.isMask = element.flag("mask", variables, placement.isMask);
}

TextContent readText(const Element& element, const Variables& variables) {
    checkAttributes(element, std::string(placementAttributes) +
                                 " key value width height font size color bold align valign wrap "
                                 "outline outlineWidth shadow autoSize input restrict maxChars "
                                 "multiline");
    TextContent text;
    TextFormat& format = text.format;
    format.font = element.text("font", variables, "text");
    format.size = element.number("size", variables, format.size);
    format.color = element.color("color", variables, format.color);
    format.bold = element.flag("bold", variables, true);
    format.align =
        choice<TextFormat::Align>(element, "align", variables, {"left", "center", "right"});
    format.verticalAlign = choice<TextFormat::VerticalAlign>(element, "valign", variables,
                                                             {"top", "middle", "bottom"});
    format.wrap = element.flag("wrap", variables, true);
    format.autoSize = element.flag("autoSize", variables, false);
    format.outline = element.color("outline", variables);
    format.outlineWidth = element.number("outlineWidth", variables, format.outlineWidth);
    format.shadow = element.color("shadow", variables);
    // Required, unlike the height: numbers fails when the attribute is missing.
    format.width = element.numbers("width", variables, 1)[0];
    // Uses the size read above, so the order matters. A size of 20 gives a default height of 26.
    format.height = element.number("height", variables, format.size * 1.3);
    text.key = element.text("key", variables);
    // "none" is a way to write that there is no key, and is stored as the empty string.
    text.key = text.key == "none" ? "" : text.key;
    text.value = element.text("value", variables);
    text.restrict = element.text("restrict", variables);
    text.maxChars = static_cast<int>(element.number("maxChars", variables, 0));
    text.input = element.flag("input", variables, false);
    text.multiline = element.flag("multiline", variables, false);
    // A typed address must not make the whole message tiny.
    format.breaksWords = text.multiline;
    return text;
}

PictureContent readRectangle(const Element& element, const Variables& variables) {
    checkAttributes(element, std::string(placementAttributes) +
                                 " width height radius fill stroke strokeWidth");
    // Both lengths are required, while the radius below defaults to 0.
    const Rect rect{0, 0, element.numbers("width", variables, 1)[0],
                    element.numbers("height", variables, 1)[0]};
    // A <rect> without a stroke is filled with black unless told otherwise. With a stroke, or
    // under another tag, an unstated fill is the default Color, so an outline does not bring a
    // black fill with it.
    const bool plain = element.tag() == "rect" && !element.has("stroke");
    // Naming a stroke is enough to get a line of width 1; without one the width defaults to 0.
    const Paint paint{element.color("fill", variables, plain ? Color::rgb(0) : Color{}),
                      element.color("stroke", variables),
                      element.number("strokeWidth", variables, element.has("stroke") ? 1 : 0)};
    return {nullptr, rectanglePicture(rect, paint, element.number("radius", variables, 0))};
}

} // namespace tv
