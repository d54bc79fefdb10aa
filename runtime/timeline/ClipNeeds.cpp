/*
 * Checks a list of what code expects of its clips against the library. Lines are handled in order:
 * a clip line chooses one or more definitions, and the child, label, frames and cue lines after it
 * are tested on these. Dotted names are resolved by reach(), which goes step by step through
 * groups and inner clips and also serves mayHold(). A ClipError raised by a line becomes a fault
 * with its place, and the next line goes on as usual.
 */
#include "runtime/timeline/ClipNeeds.hpp"

#include "runtime/timeline/ClipDefinition.hpp"
#include "runtime/timeline/SourceFile.hpp"

#include <algorithm>
#include <span>

namespace tv {
namespace {

// Ends the search where clips stand inside themselves. It stops quietly there instead of throwing.
constexpr int deepestNesting = 48;

// A clip, or one of its groups: what a name can be looked for in.
struct Holder {
    const ClipDefinition* clip;
    // -1 is the top level of the clip, as in Placement::group.
    int group = -1;
};

// A group's children are listed in the same clip under its index, while an inner clip has a list
// of its own. Pictures and texts hold nothing. Asking for the inner definition may load it, and so
// may throw.
std::optional<Holder> holderOf(const ClipDefinition& clip, std::size_t index) {
    const Placement& placement = clip.placements[index];
    if (std::holds_alternative<GroupContent>(placement.content)) {
        return Holder{&clip, static_cast<int>(index)};
    }
    if (const auto* inner = std::get_if<ClipContent>(&placement.content)) {
        return Holder{&inner->definition()};
    }
    return std::nullopt;
}

// The placements of that name below the holder, looking through unnamed groups and clips.
void collectNamed(const Holder& holder, std::string_view name, int depth,
                  std::vector<std::pair<const ClipDefinition*, std::size_t>>& found) {
    if (depth > deepestNesting) {
        return;
    }
    const ClipDefinition& clip = *holder.clip;
    for (std::size_t i = 0; i < clip.placements.size(); ++i) {
        const Placement& placement = clip.placements[i];
        // Takes just the direct members of the holder; those of its groups are reached by the
        // recursion.
        if (placement.group != holder.group) {
            continue;
        }
        // A placement with a name is a step of its own in a path and isn't looked through. If an
        // unnamed group holds `door`, then `door` is found from the clip; if the group is called
        // `wall`, the path has to be `wall.door`.
        if (placement.name == name) {
            found.emplace_back(&clip, i);
        } else if (placement.name.empty()) {
            if (const std::optional<Holder> inner = holderOf(clip, i)) {
                collectNamed(*inner, name, depth + 1, found);
            }
        }
    }
}

// Every placement that the dotted path can reach.
std::vector<std::pair<const ClipDefinition*, std::size_t>> reach(const ClipDefinition& clip,
                                                                 std::string_view path) {
    std::vector<Holder> holders{{&clip}};
    std::vector<std::pair<const ClipDefinition*, std::size_t>> found;
    for (const std::string_view name : split(path, ".")) {
        // Each step replaces the result of the one before. For `door.handle` the first step finds
        // the placements called `door`, and the second looks for `handle` in each of them. Several
        // can share a name, for instance on different frames, and all are followed.
        found.clear();
        for (const Holder& holder : holders) {
            collectNamed(holder, name, 0, found);
        }
        holders.clear();
        for (const auto& [owner, index] : found) {
            // A picture or text in the middle of a path drops out here, though as the last step it
            // remains in `found`.
            if (const std::optional<Holder> inner = holderOf(*owner, index)) {
                holders.push_back(*inner);
            }
        }
    }
    return found;
}

// Looks in the clip itself and in the clips inside it, named or not. Those in groups need no extra
// step, as they are in the same list of placements. The frame of the cue plays no part.
bool sendsCue(const ClipDefinition& clip, std::string_view name, int depth) {
    const auto isCue = [&](const FrameAction& action) {
        return action.kind == FrameAction::Kind::Cue && action.name == name;
    };
    if (std::ranges::any_of(clip.actions, isCue)) {
        return true;
    }
    return depth < deepestNesting &&
           std::ranges::any_of(clip.placements, [&](const Placement& placement) {
               const auto* inner = std::get_if<ClipContent>(&placement.content);
               return inner != nullptr && sendsCue(inner->definition(), name, depth + 1);
           });
}

std::string nameOf(const ClipDefinition& clip) {
    // A clip written in place is known by where it stands.
    return clip.id == clip.where ? "the clip at " + clip.where
                                 : "the clip '" + clip.id + "' (" + clip.where + ")";
}

// Carries what passes from line to line: the clips chosen last, the place for messages and the
// faults so far.
class Checker {
public:
    Checker(ClipLibrary& library, std::string fileName)
        : library_(library), fileName_(std::move(fileName)) {}

    void line(int number, std::string_view text) {
        where_ = fileName_ + ":" + std::to_string(number);
        // A '#' starts a remark that runs to the end of the line. Without one, find() gives npos
        // and substr() takes the whole text.
        const std::vector<std::string_view> words = split(text.substr(0, text.find('#')), " \t");
        if (words.empty()) {
            return;
        }
        // The first fault ends the line, so a line adds one at most.
        try {
            if (words[0] == "clip" && words.size() >= 2) {
                openClip(words[1], {words.begin() + 2, words.end()});
            } else if (words.size() != 2) {
                fault("a line is a kind and a name");
            } else if (words[0] == "sound") {
                if (!library_.scope().resources().find("sounds/" + std::string(words[1]) +
                                                       ".ogg")) {
                    fault("there is no sound '" + std::string(words[1]) + "'");
                }
            } else if (isAmong(words[0], "child label frames cue")) {
                if (!opened_) {
                    fault("a " + std::string(words[0]) + " needs a clip line before it");
                }
                // Where the path led to several clips, each of them has to meet the need.
                for (const ClipDefinition* clip : clips_) {
                    checkOne(*clip, words[0], words[1]);
                }
            } else {
                fault("unknown kind '" + std::string(words[0]) + "'");
            }
        } catch (const ClipError& error) {
            faults_.push_back(where_ + ": " + error.what());
        }
    }

    // Moves the list out, so it can be called only on a checker that is given up.
    std::vector<std::string> faults() && { return std::move(faults_); }

private:
    [[noreturn]] void fault(const std::string& message) const { throw ClipError(message); }

    void openClip(std::string_view path, std::span<const std::string_view> settings) {
        // Set before anything can fail. After a faulty clip line `clips_` is empty, so the lines
        // that belong to it test nothing and don't add faults of their own.
        opened_ = true;
        clips_.clear();
        Variables variables;
        for (const std::string_view setting : settings) {
            const std::size_t equals = setting.find('=');
            if (equals == std::string_view::npos) {
                fault("a clip's variables are given as name=value");
            }
            // Splits at the first equals sign, so `a=b=c` sets a to "b=c". If a name is given
            // twice, the first value stays.
            variables.emplace(setting.substr(0, equals), setting.substr(equals + 1));
        }
        // In `house.door`, `house` is the id in the library and `door` a path inside that clip.
        // The variables go to `house`; the inner clip has the ones its placement gives it.
        const std::size_t dot = path.find('.');
        const std::string id(path.substr(0, dot));
        if (!library_.has(id)) {
            fault("there is no clip '" + id + "'");
        }
        const ClipDefinition& clip = library_.definition(id, variables);
        if (dot == std::string_view::npos) {
            clips_.push_back(&clip);
            return;
        }
        for (const auto& [owner, index] : reach(clip, path.substr(dot + 1))) {
            // Groups, pictures and texts of that name are passed over, since labels, frames and
            // cues belong to clips.
            if (const auto* inner = std::get_if<ClipContent>(&owner->placements[index].content)) {
                clips_.push_back(&inner->definition());
            }
        }
        if (clips_.empty()) {
            fault(nameOf(clip) + " has no clip at '" + std::string(path.substr(dot + 1)) + "'");
        }
    }

    void checkOne(const ClipDefinition& clip, std::string_view kind, std::string_view name) {
        const std::string wanted(name);
        if (kind == "child" && reach(clip, name).empty()) {
            fault(nameOf(clip) + " has no child '" + wanted + "'");
        } else if (kind == "label" && clip.frameOf(name) == 0) {
            fault(nameOf(clip) + " has no label '" + wanted + "'");
        } else if (kind == "cue" && !sendsCue(clip, name, 0)) {
            fault(nameOf(clip) + " sends no cue '" + wanted + "'");
        } else if (kind == "frames") {
            const std::optional<double> last = toNumber(name);
            // fault() doesn't return, so the number below is known to be there.
            if (!last || *last < 1) {
                fault("frames is followed by the last frame that code goes to");
            }
            if (*last > clip.length) {
                fault(nameOf(clip) + " has " + std::to_string(clip.length) +
                      " frames, and code goes to frame " + wanted);
            }
        }
    }

    ClipLibrary& library_;
    std::string fileName_;
    std::string where_;
    bool opened_ = false;
    std::vector<const ClipDefinition*> clips_;
    std::vector<std::string> faults_;
};

} // namespace

// True even if the path exists on only some of the frames.
bool mayHold(const ClipDefinition& clip, std::string_view path) {
    return !reach(clip, path).empty();
}

std::vector<std::string> checkClipNeeds(ClipLibrary& library, const std::string& fileName,
                                        std::string_view text) {
    Checker checker(library, fileName);
    int number = 0;
    // The `<=` lets in the piece after the last line break, so "a\nb" gives two lines. A text that
    // ends in a break gives one more, empty line, which is skipped. At the end min() turns npos
    // into the size, and the next start lies past it, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        checker.line(++number, text.substr(start, end - start));
        start = end + 1;
    }
    return std::move(checker).faults();
}

} // namespace tv
