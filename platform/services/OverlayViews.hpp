#pragma once

#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv {

// A clip that plays once, by the clock: a paused chapter may have stopped the frames. It sends
// event::complete on its last frame.
class ClockedClip : public MovieClip {
public:
    explicit ClockedClip(const ClipSource& source);

private:
    void step();

    Timer clock_;
};

// Covers the game and takes all input, until its `close_btn` or the back key closes it.
class FullScreenView : public ClockedClip {
public:
    static constexpr std::string_view closed = "closed";

    explicit FullScreenView(const ClipSource& source);

    void close();
    virtual void onKey(Key key);

private:
    void keepMoving();
};

// Where the services show what is theirs, above the game: banners, over them full-screen views,
// and notices on top. Their clips come from the app's library. Make it before anything else
// listens for keys.
class OverlayViews : public Object {
public:
    OverlayViews();

    Sprite& banners() { return *banners_; }
    // Sends the game to the background until the last such view is closed.
    void open(FullScreenView& view);
    // The pointer goes through them.
    Sprite& notices() { return *notices_; }

private:
    void onKeyDown(Event& keyDown);

    Ref<Sprite> banners_ = make<Sprite>();
    Ref<Sprite> screens_ = make<Sprite>();
    Ref<Sprite> notices_ = make<Sprite>();
};

} // namespace tv
