/*
 * Plays a ClipDefinition by keeping one slot for each placement and, on entering a frame, emptying
 * and filling slots to match it. A tick or a jump leads to enter(), which applies stop and goto,
 * puts the clip on the shared list dueClips and then places the children. Frame scripts, cues and
 * the other actions run afterwards from that list: at once for a jump, and in runDueScripts() for
 * a tick. Scripts may jump, add scripts or remove clips, so the loops here check the state again
 * at each step.
 */
#include "runtime/timeline/MovieClip.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/timeline/ClipDefinition.hpp"
#include "runtime/timeline/ClipNeeds.hpp"
#include "runtime/timeline/Substitution.hpp"

#include <algorithm>
#include <stdexcept>

namespace tv {
namespace {

using Action = FrameAction::Kind;

// Limits how deep jumps may nest through scripts, counted over all clips together.
constexpr int deepestJump = 64;

// The clips whose frame scripts are still to run, parents first.
std::vector<Weak<MovieClip>> dueClips;
int jumpDepth = 0;

void collectPlaying(DisplayObject& object, std::vector<Weak<MovieClip>>& clips) {
    MovieClip* clip = object.asClip();
    // A clip of one frame is passed over; it would otherwise enter frame 1 again, and run its
    // scripts, on each tick.
    if (clip != nullptr && clip->isPlaying() && clip->totalFrames() > 1) {
        clips.emplace_back(clip);
    }
    for (const Ref<DisplayObject>& child : object.children()) {
        collectPlaying(*child, clips);
    }
}

} // namespace

Ref<MovieClip> makeClip(std::string_view id, const Variables& variables, Scope& scope) {
    ClipLibrary& library = clipLibrary(scope);
    return library.instantiate(library.definition(id, variables));
}

// Holds the definition by reference, so it must outlive the clip. A start of 15 in a clip of 12
// frames gives frame 3, and anything below 1 gives frame 1.
MovieClip::MovieClip(const ClipSource& source)
    : Sprite(source.scope), definition_(source.definition), slots_(definition_.placements.size()) {
    if (definition_.isButton) {
        mouseChildren = false;
        handCursor = true;
        dipsUnderPress = true;
    }
    // A start past the end goes round, so that any number can put a crowd out of step.
    enter((std::max(source.startFrame, 1) - 1) % totalFrames() + 1);
}

MovieClip::~MovieClip() = default;

const std::string& MovieClip::clipId() const {
    return definition_.id;
}

int MovieClip::totalFrames() const {
    return definition_.length;
}

std::string_view MovieClip::currentLabel() const {
    std::string_view current;
    // Relies on the labels being sorted by frame; of several on one frame, the last wins.
    for (const auto& [frame, label] : definition_.labels) {
        if (frame <= frame_) {
            current = label;
        }
    }
    return current;
}

bool MovieClip::hasLabel(std::string_view label) const {
    return definition_.frameOf(label) > 0;
}

bool MovieClip::mayHold(std::string_view path) const {
    // The qualifier is needed, as the member would otherwise hide the free function.
    return tv::mayHold(definition_, path);
}

const std::string& MovieClip::where() const {
    return definition_.where;
}

int MovieClip::frameNumber(const Frame& frame) const {
    // A Frame made from an empty label has number 0 and so ends in the range fault below.
    if (!frame.label.empty()) {
        try {
            return definition_.frameNamed(frame.label);
        } catch (const ClipError& error) {
            throw error.at(definition_.where);
        }
    }
    if (frame.number < 1 || frame.number > totalFrames()) {
        throw ClipError("the clip '" + clipId() + "' has no frame " + std::to_string(frame.number) +
                        ", only 1 to " + std::to_string(totalFrames()))
            .at(definition_.where);
    }
    return frame.number;
}

void MovieClip::addFrameScript(const Frame& frame, const Listener& script) {
    const std::pair entry(frameNumber(frame), script);
    // The same script on the same frame is kept once, even if it was added by label and then by
    // number.
    if (std::ranges::find(scripts_, entry) == scripts_.end()) {
        scripts_.push_back(entry);
    }
}

void MovieClip::jump(int frame, bool playing) {
    // Set before enter(), so that a stop on the new frame can still halt a gotoAndPlay(). On the
    // frame already shown, only this flag changes.
    playing_ = playing;
    if (frame == frame_) {
        return;
    }
    if (jumpDepth >= deepestJump) {
        throw std::logic_error("the frame scripts of '" + clipId() + "' jump in a circle");
    }
    // Only clips that become due from here on are run by this jump; earlier entries stay for the
    // loop that is already under way.
    const std::size_t first = dueClips.size();
    enter(frame);
    ++jumpDepth;
    runScriptsFrom(first);
    --jumpDepth;
}

void MovieClip::advanceAll(DisplayObject& root) {
    // Gathered before any clip moves, so a clip made during this tick does not advance in it.
    std::vector<Weak<MovieClip>> clips;
    collectPlaying(root, clips);
    for (const Weak<MovieClip>& clip : clips) {
        // An earlier clip's move may have destroyed or stopped this one.
        if (clip.live() != nullptr && clip->playing_) {
            // A goto takes precedence; otherwise frame 12 of 12 gives 12 % 12 + 1, which is 1.
            clip->enter(clip->nextFrame_ > 0 ? clip->nextFrame_
                                             : clip->frame_ % clip->totalFrames() + 1);
        }
    }
}

void MovieClip::enter(int frame) {
    frame_ = frame;
    nextFrame_ = 0;
    for (const FrameAction& action : definition_.actions) {
        if (action.frame == frame && action.kind == Action::Stop) {
            playing_ = false;
        } else if (action.frame == frame && action.kind == Action::Goto) {
            nextFrame_ = action.target;
        }
    }
    scriptsDue_ = true;
    // Listed before the children are made, whose constructors list themselves too; this is what
    // puts parents first.
    dueClips.emplace_back(this);
    placeChildren();
}

// Handlers run in here and may jump again, so each step asks afresh what the frame is.
void MovieClip::placeChildren() {
    const std::vector<Placement>& placements = definition_.placements;
    const auto isWanted = [&](const Placement& placement) {
        return placement.standsOn(frame_) &&
               (placement.group < 0 || slots_[placement.group].filled);
    };
    // Slots go in index order, so a group is emptied before its members, and isWanted() then turns
    // them down in the same pass. Filling needs that order too, as the holder must exist first.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].filled && !isWanted(placements[i])) {
            empty(i);
        }
    }
    std::vector<Weak<DisplayObject>> made;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].filled && isWanted(placements[i])) {
            fill(i);
            made.push_back(slots_[i].object);
        } else if (placements[i].animated && slots_[i].object) {
            placements[i].motion.apply(*slots_[i].object, frame_, false);
        }
    }
    // Announced only when all children are in place, so handlers find the frame complete. A
    // handler may already have removed a child, or announced it through a jump.
    for (const Weak<DisplayObject>& child : made) {
        if (child && !child->announcedOnStage_) {
            child->announce(true);
        }
    }
}

Sprite* MovieClip::holderOf(std::size_t index) {
    const int group = definition_.placements[index].group;
    // The cast holds because the reader lets only groups have members. The result is null if the
    // group could not be made or is gone.
    return group < 0 ? this : static_cast<Sprite*>(slots_[group].object.get());
}

// A new child goes right above the last one that stands before it in the clip.
int MovieClip::depthFor(std::size_t index, const Sprite& holder) const {
    const std::vector<Placement>& placements = definition_.placements;
    // Ranks placements marked below first, then by index: 5 marked below goes under 2 and 3 of the
    // same group.
    const auto rank = [&](std::size_t i) { return std::pair(!placements[i].below, i); };
    int depth = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (placements[i].group == placements[index].group && rank(i) < rank(index) &&
            slots_[i].object) {
            depth = std::max(depth, holder.childIndex(*slots_[i].object) + 1);
        }
    }
    return depth;
}

void MovieClip::fill(std::size_t index) {
    const Placement& placement = definition_.placements[index];
    // Marked even if the child then fails, so the fault is reported once and not on every frame.
    slots_[index].filled = true;
    Sprite* holder = holderOf(index);
    if (holder == nullptr) {
        return;
    }
    try {
        const Ref<DisplayObject> child = placement.instantiate(scope(), frame_);
        child->placed_ = true;
        holder->insertQuietly(*child, depthFor(index, *holder));
        slots_[index].object = child;
        if (placement.isMask) {
            holder->setMask(child.get());
        }
    } catch (const std::exception& error) {
        context().reportFault(error.what());
    }
}

void MovieClip::empty(std::size_t index) {
    // The slot is cleared first, so handlers that run during the removal find it free.
    const Weak<DisplayObject> child = std::exchange(slots_[index], {}).object;
    // A child that code has taken elsewhere is no longer the timeline's.
    if (child && contains(*child)) {
        if (child->parent()->mask() == child.get()) {
            child->parent()->setMask(nullptr);
        }
        child->removeFromParent();
        child->retire();
    }
}

void MovieClip::runDueScripts() {
    runScriptsFrom(0);
}

void MovieClip::runScriptsFrom(std::size_t first) {
    // Indexes and asks for the size each time, because scripts can add to the list as it runs.
    for (std::size_t i = first; i < dueClips.size(); ++i) {
        MovieClip* clip = dueClips[i].get();
        if (clip != nullptr && clip->scriptsDue_ && !clip->isGone()) {
            clip->runScripts();
        }
    }
    dueClips.resize(std::min(first, dueClips.size()));
}

void MovieClip::runScripts() {
    scriptsDue_ = false;
    const int frame = frame_;
    // Ends once a script has jumped away, since the jump has already run the scripts of the new
    // frame.
    for (std::size_t i = 0; i < scripts_.size() && frame_ == frame; ++i) {
        if (scripts_[i].first == frame) {
            // A copy, because the script may add others and so move the vector's contents.
            const Listener script = scripts_[i].second;
            script();
        }
    }
    for (const FrameAction& action : definition_.actions) {
        if (action.frame == frame && frame_ == frame) {
            perform(action);
        }
    }
}

void MovieClip::perform(const FrameAction& action) {
    // Stop and goto need no branch, as enter() has dealt with them. A cue's name is its event
    // type; sounds share one type and carry the name in the text.
    if (action.kind == Action::Cue || action.kind == Action::Sound) {
        Event cue(action.kind == Action::Cue ? std::string_view(action.name) : event::soundCue,
                  true);
        cue.text = action.name;
        dispatchEvent(cue);
    } else if (action.kind == Action::Hide) {
        visible = false;
        gotoAndStop(1);
    } else if (action.kind == Action::Remove) {
        // The slot stays filled, so the timeline does not make the clip again until its frames
        // have ended and come round.
        removeFromParent();
    }
}

} // namespace tv
