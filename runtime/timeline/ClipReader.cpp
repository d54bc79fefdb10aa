/*
 * Turns the elements of a clip, and of the clips it is like, into one definition of labels,
 * actions and placements. Control goes down from readChildren() to readChild(), which picks a
 * reader by tag, while Surroundings hand the variables, group and frames on to the children. Steps
 * that may name a label or need the length wait in later_, which read() runs once all elements are
 * in. Nested clips and pictures are kept as functions, so they are not compiled or loaded here. A
 * group gets its index before its members do, and MovieClip relies on that order.
 */
#include "runtime/timeline/ClipReader.hpp"

#include "runtime/timeline/PlacementReader.hpp"

#include <algorithm>

namespace tv {
namespace {

// Passed to variablesOf() as the reserved names of a clip that stands inside another: the
// attributes of a placement, those that readClip() reads itself and those of a clip.
const std::string nestedClipAttributes =
    std::string(placementAttributes) + " clip start play still " + std::string(clipAttributes);

// The variables that hold inside an element.
std::shared_ptr<const Variables> within(const ClipCompiler& compiler, const Element& element,
                                        std::shared_ptr<const Variables> outside,
                                        std::string_view reserved) {
    Variables own = compiler.variablesOf(element, *outside, reserved);
    if (own.empty()) {
        return outside;
    }
    // insert() skips names already present, so an element's own value hides the outer one: own i=2
    // with outer i=0 and x=5 gives i=2 and x=5.
    own.insert(outside->begin(), outside->end());
    return std::make_shared<const Variables>(std::move(own));
}

} // namespace

// Needs a lineage of at least one clip. A reader serves for one call: the definition is moved out
// at the end, and neither later_ nor lastPageEnd_ is reset.
ClipDefinition ClipReader::read(const std::vector<Element>& lineage, Variables variables) {
    const Surroundings around{std::make_shared<const Variables>(std::move(variables))};
    const Variables& known = *around.variables;
    clip_.where = lineage.front().where();
    clip_.id = lineage.front().node().attribute("id").as_string(clip_.where.c_str());
    int length = 0;
    // Runs from the farthest forebear to the clip itself. Each attribute defaults to the value so
    // far, so the nearer clip overrides, while children add up. Pages of the clip therefore follow
    // on from the pages it inherits.
    for (auto clip = lineage.rbegin(); clip != lineage.rend(); ++clip) {
        length = static_cast<int>(clip->number("length", known, length));
        clip_.className = clip->text("class", known, clip_.className.c_str());
        clip_.isButton = clip->flag("button", known, clip_.isButton);
        readChildren(*clip, around);
    }
    // A length attribute cannot cut pages off: length 10 with a page that ends at 24 gives 24. The
    // 1 ensures that there is a frame 1, the default target in readAction().
    clip_.length = std::max({length, lastPageEnd_, 1});
    // Must come before the queued steps, as framesOf() does a binary search over the labels.
    // Labels on the same frame keep the order in which they were read.
    std::ranges::stable_sort(clip_.labels, {}, &std::pair<int, std::string>::first);
    for (const auto& step : later_) {
        step();
    }
    // Waits until here because an <animate> can still alter a placement that was read long before
    // it.
    for (Placement& placement : clip_.placements) {
        placement.animated = placement.motion.isAnimated();
    }
    clip_.placements.shrink_to_fit();
    return std::move(clip_);
}

void ClipReader::readChildren(const Element& parent, const Surroundings& around) {
    for (const Element& child : parent.children()) {
        if (isAmong(child.tag(), "default key")) {
            continue;
        }
        if (child.isWanted(*around.variables)) {
            readChild(child, around);
        } else {
            leaveOut(child);
        }
    }
}

void ClipReader::readChild(const Element& element, const Surroundings& around) {
    const std::string_view tag = element.tag();
    if (isAmong(tag, "art use clip group text rect area")) {
        readPlacement(element, around);
    } else if (isAmong(tag, "label stop goto cue sound hide remove")) {
        readAction(element, around);
    } else if (tag == "frame") {
        readFrame(element, around);
    } else if (tag == "repeat") {
        readRepeat(element, around);
    } else if (tag == "animate") {
        readAnimate(element, *around.variables);
    } else if (tag == "attach") {
        readAttach(element, around);
    } else {
        element.fail("unknown element <" + std::string(tag) + ">");
    }
}

// A pose may still speak of a part that this figure does not have.
void ClipReader::leaveOut(const Element& element) {
    // Takes in the names of the whole subtree, so that partsNamed() also excuses parts inside a
    // group that was left out.
    partsLeftOut_.insert(element.node().attribute("name").value());
    for (const Element& child : element.children()) {
        leaveOut(child);
    }
}

// Works on its own copy of the surroundings, so the page's variables and frames reach its children
// but not the elements that follow it.
void ClipReader::readFrame(const Element& element, Surroundings around) {
    around.variables = within(compiler_, element, around.variables, "label at length end if");
    const Variables& variables = *around.variables;
    // Without `at`, a page starts right after the furthest page end so far: after 10, a page of
    // length 5 covers 11 to 15.
    const int first = static_cast<int>(element.number("at", variables, lastPageEnd_ + 1));
    const int last = first + static_cast<int>(element.number("length", variables, 1)) - 1;
    // A page set back by `at` must not pull this mark back, or the next page would overlap earlier
    // ones.
    lastPageEnd_ = std::max(lastPageEnd_, last);
    if (element.has("label")) {
        clip_.labels.emplace_back(first, element.text("label", variables));
    }
    // The action sits on the page's last frame. A loop sends the clip from there to the page's
    // first frame; play adds no action, so the clip runs on into the next page.
    const std::string end = element.text("end", variables, "stop");
    if (end == "stop") {
        clip_.actions.push_back({FrameAction::Kind::Stop, last});
    } else if (end == "loop") {
        clip_.actions.push_back({FrameAction::Kind::Goto, last, first});
    } else if (end != "play") {
        element.fail("a frame's end is stop, loop or play");
    }
    around.frames = {{first, last}};
    readChildren(element, around);
}

void ClipReader::readRepeat(const Element& element, Surroundings around) {
    Variables variables = *around.variables;
    const std::string index = element.text("index", variables, "i");
    const int count = static_cast<int>(element.numbers("count", variables, 1)[0]);
    for (int i = 0; i < count; ++i) {
        variables[index] = std::to_string(i);
        // Each pass needs a map of its own. readClip() and readArt() keep the pointer for later,
        // and with one shared map they would all see the last index. A count of 3 gives 0, 1 and
        // 2.
        around.variables = std::make_shared<const Variables>(variables);
        readChildren(element, around);
    }
}

void ClipReader::readAction(const Element& element, const Surroundings& around) {
    using Kind = FrameAction::Kind;
    checkAttributes(element, "at to name if");
    const int pageStart = around.frames.empty() ? 1 : around.frames[0].first;
    const std::string at = element.text("at", *around.variables, std::to_string(pageStart).c_str());
    const std::string to = element.text("to", *around.variables, "1");
    const std::string name = element.text("name", *around.variables);
    if (element.tag() == "label") {
        // Entered at once rather than queued, because the queued steps look labels up.
        clip_.labels.emplace_back(static_cast<int>(toNumber(at).value_or(0)), name);
    }
    // The attributes are already resolved to text, and the step holds copies of them, since it
    // runs after this method has returned.
    later_.emplace_back([=, this] {
        static const std::map<std::string_view, Kind> kinds{
            {"stop", Kind::Stop},   {"goto", Kind::Goto}, {"cue", Kind::Cue},
            {"sound", Kind::Sound}, {"hide", Kind::Hide}, {"remove", Kind::Remove}};
        // Also checks labels: they match no kind below and add no action, but a label on frame 30
        // of a 24-frame clip is still a fault.
        const int frame = frameOf(element, at);
        if (const auto kind = kinds.find(element.tag()); kind != kinds.end()) {
            clip_.actions.push_back(
                {kind->second, frame, frameOf(element, to), name, element.where()});
        }
    });
}

// Gives the indices of all placements with this name, in the order they were read. The result is
// empty only for a part that was left out; an unknown or empty name is a fault.
std::vector<int> ClipReader::partsNamed(const Element& element, const std::string& name) const {
    std::vector<int> parts;
    for (std::size_t i = 0; i < clip_.placements.size(); ++i) {
        if (!name.empty() && clip_.placements[i].name == name) {
            parts.push_back(static_cast<int>(i));
        }
    }
    // The test for an empty name is needed because leaveOut() also records an empty string for
    // elements without a name.
    if (parts.empty() && (name.empty() || !partsLeftOut_.contains(name))) {
        element.fail("unknown child '" + name + "'");
    }
    return parts;
}

void ClipReader::readAnimate(const Element& element, const Variables& variables) {
    checkAttributes(element, std::string(placementAttributes) + " part");
    for (const int part : partsNamed(element, element.text("part", variables))) {
        readAppearance(element, variables, clip_.placements[part]);
        if (element.has("frames")) {
            // Queued behind the step of the placement itself, so these frames replace the ones
            // given there.
            later_.emplace_back([=, this, frames = element.text("frames", variables)] {
                clip_.placements[part].frames = framesOf(element, frames);
            });
        }
    }
}

void ClipReader::readAttach(const Element& element, Surroundings around) {
    around.below = element.flag("below", *around.variables, false);
    const std::vector<int> parts = partsNamed(element, element.text("to", *around.variables));
    if (parts.empty()) {
        return;
    }
    // If several parts share the name, the last one read takes the children.
    around.group = parts.back();
    if (!std::holds_alternative<GroupContent>(clip_.placements[around.group].content)) {
        element.fail("only a group can be attached to");
    }
    readChildren(element, around);
}

void ClipReader::readPlacement(const Element& element, const Surroundings& around) {
    const Variables& variables = *around.variables;
    const std::string_view tag = element.tag();
    Placement placement{element.where(), element.text("name", variables), around.group,
                        around.below, around.frames};
    // A <use> whose clip attribute comes out as false places nothing, and its name counts as left
    // out.
    if (tag == "use" && !element.flag("clip", variables, true)) {
        leaveOut(element);
        return;
    }
    if (tag == "use" || tag == "clip") {
        placement.content = readClip(element, around);
    } else if (tag == "art") {
        placement.content = readArt(element, around);
    } else if (tag == "text") {
        placement.content = readText(element, variables);
    } else if (tag != "group") {
        placement.content = readRectangle(element, variables);
    }
    readAppearance(element, variables, placement);
    // Later steps and children hold this index, not a reference, because placements may move in
    // memory as the vector grows.
    const int index = static_cast<int>(clip_.placements.size());
    clip_.placements.push_back(std::move(placement));
    if (element.has("frames")) {
        later_.emplace_back(
            [=, this, frames = element.text("frames", variables), page = around.frames] {
                Placement::Frames& own = clip_.placements[index].frames;
                own = framesOf(element, frames);
                // Cuts the frames to the page: on a page from 11 to 20, 5-15 becomes 11-15. A
                // stretch wholly outside, such as 25-30, ends up with its first frame after its
                // last.
                for (auto& [first, last] : own) {
                    first = page.empty() ? first : std::max(first, page[0].first);
                    last = page.empty() ? last : std::min(last, page[0].second);
                }
            });
    }
    if (tag == "group") {
        // The group's own variables hold for its members. They get the page's frames, not the
        // group's, since MovieClip shows a member only while its group's slot is filled.
        readChildren(element, {within(compiler_, element, around.variables, placementAttributes),
                               index, false, around.frames});
    } else if (tag != "clip") {
        // A nested <clip> is exempt because its children are its content, which compile() gets
        // with the element.
        for (const Element& child : element.children()) {
            if (child.tag() != "key") {
                child.fail("only keys can stand inside <" + std::string(tag) +
                           ">; use <clip like>");
            }
        }
    }
}

ClipContent ClipReader::readClip(const Element& element, const Surroundings& around) {
    const Variables& variables = *around.variables;
    Element clip = element;
    try {
        clip = element.tag() == "use" ? compiler_.clip(element.text("clip", variables)) : element;
    } catch (const ClipError& error) {
        throw error.at(element.where());
    }
    // The function keeps the outer variables alive through the shared pointer but holds the
    // compiler by reference, so the compiler must outlive the definition.
    auto load = [&compiler = compiler_, clip, outside = around.variables,
                 given = compiler_.variablesOf(element, variables, nestedClipAttributes)]() -> auto& {
        return compiler.compile(clip, *outside, given);
    };
    return {std::move(load), element.text("start", variables),
            element.flag("play", variables, true), element.flag("still", variables, false)};
}

PictureContent ClipReader::readArt(const Element& element, const Surroundings& around) {
    // Variables are worked out inside the function, so a fault there or in the picture comes up
    // when it is called, and is still given the place of this element.
    return {[&compiler = compiler_, element, outside = around.variables] {
        try {
            const auto variables =
                within(compiler, element, outside, std::string(placementAttributes) + " src");
            return compiler.art().picture(element.text("src", *variables), *variables);
        } catch (const ClipError& error) {
            throw error.at(element.where());
        }
    }};
}

// Depends on the final labels and length, so it may be called only from steps in later_.
int ClipReader::frameOf(const Element& element, std::string_view text) const {
    try {
        const int frame = clip_.frameNamed(text);
        if (frame < 1 || frame > clip_.length) {
            throw ClipError("the clip has no frame " + std::string(text));
        }
        return frame;
    } catch (const ClipError& error) {
        throw error.at(element.where());
    }
}

Placement::Frames ClipReader::framesOf(const Element& element, const std::string& text) const {
    // A label stands for all frames up to the next label.
    const auto endOf = [&](std::string_view word) {
        if (const int start = clip_.frameOf(word); start > 0) {
            // With IDLE on 4 and the next label on 10, IDLE ends at 9. Labels that share a frame
            // are skipped together, and the last label runs to the end of the clip.
            const auto next = std::ranges::upper_bound(clip_.labels, start, {},
                                                       &std::pair<int, std::string>::first);
            return next == clip_.labels.end() ? clip_.length : next->first - 1;
        }
        const std::optional<double> number = toNumber(word);
        return word.empty() ? clip_.length
               : number     ? static_cast<int>(*number)
                            : frameOf(element, word);
    };
    Placement::Frames frames;
    for (const std::string_view stretch : split(text, ", ")) {
        // A stretch that is itself a label is not cut at its dash. Otherwise 3-7 gives 3 to 7, 12-
        // runs to the end of the clip, and IDLE-RING ends where RING's stretch does.
        const std::size_t dash = clip_.frameOf(stretch) > 0 ? stretch.npos : stretch.find('-');
        const std::string_view first = stretch.substr(0, dash);
        const std::optional<double> number = toNumber(first);
        frames.emplace_back(number ? static_cast<int>(*number) : frameOf(element, first),
                            endOf(dash == stretch.npos ? stretch : stretch.substr(dash + 1)));
    }
    return frames;
}

} // namespace tv
