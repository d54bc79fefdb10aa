#pragma once

#include "runtime/display/Sprite.hpp"
#include "runtime/timeline/ClipLibrary.hpp"

namespace tv {

struct FrameAction;

// A frame's number, from 1, or its label. It keeps a copy of the label, so that a label made at
// run time may be held.
struct Frame {
    Frame(int number) : number(number) {}
    Frame(std::string_view label) : label(label) {}
    Frame(const char* label) : label(label) {}
    Frame(std::string label) : label(std::move(label)) {}

    int number = 0;
    std::string label;
};

// A sprite whose children come from a clip of the library, frame by frame. It plays and loops
// while it is on the stage. A class for a clip with logic looks like this:
//
//     class Telephone : public MovieClip {
//     public:
//         explicit Telephone(const ClipSource& source) : MovieClip(source) {
//             addFrameScript("RING", this, &Telephone::ring);
//         }
//     };
//
// Its constructor has the children of frame 1, but no parent or name yet; its script of frame 1
// has both. For a clip made by code, that script runs when the current event ends.
//
// A tick moves every clip on, runs the frame scripts (parents first), applies the tweens and
// then sends event::enterFrame.
class MovieClip : public Sprite {
public:
    explicit MovieClip(const ClipSource& source);
    ~MovieClip() override;

    const std::string& clipId() const;
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool isOnLastFrame() const { return frame_ == totalFrames(); }
    // The label of this frame or of the nearest before it; empty if there is none.
    std::string_view currentLabel() const;
    bool hasLabel(std::string_view label) const;
    // Whether a child at this path stands on some frame of the clip, if not on this one.
    bool mayHold(std::string_view path) const;
    // "file:line" of the clip.
    const std::string& where() const;
    // A number outside the clip's frames, and an unknown label, are faults.
    int frameNumber(const Frame& frame) const;

    bool isPlaying() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // On return the frame's children are built and its scripts have run. A jump to the frame
    // already shown does neither.
    void gotoAndPlay(const Frame& frame) { jump(frameNumber(frame), true); }
    void gotoAndStop(const Frame& frame) { jump(frameNumber(frame), false); }

    // Calls the owner each time the clip comes to that frame.
    void addFrameScript(const Frame& frame, const Listener& script);
    template <class Owner, class Function>
    void addFrameScript(const Frame& frame, Owner* owner, Function function) {
        addFrameScript(frame, Listener(owner, std::move(function)));
    }

    MovieClip* asClip() override { return this; }

    // For the event loop: moves on every playing clip below the root, and runs the scripts due.
    static void advanceAll(DisplayObject& root);
    static void runDueScripts();

private:
    struct Slot {
        Weak<DisplayObject> object;
        bool filled = false;
    };

    void jump(int frame, bool playing);
    void enter(int frame);
    void placeChildren();
    Sprite* holderOf(std::size_t index);
    int depthFor(std::size_t index, const Sprite& holder) const;
    void fill(std::size_t index);
    void empty(std::size_t index);
    void runScripts();
    void perform(const FrameAction& action);
    static void runScriptsFrom(std::size_t first);

    const ClipDefinition& definition_;
    int frame_ = 0;
    int nextFrame_ = 0; // Set by a <goto>.
    bool playing_ = true;
    bool scriptsDue_ = false;
    std::vector<Slot> slots_; // One for each placement of the definition.
    std::vector<std::pair<int, Listener>> scripts_;
};

// Makes a clip of this module's library, of the class that its `class` attribute names.
Ref<MovieClip> makeClip(std::string_view id, const Variables& variables = {},
                        Scope& scope = thisScope());

} // namespace tv
