#pragma once

#include "chapters/tiptoad/TPD_GameConstants.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::tiptoad {

// Somebody in the room. While looking, their radar, a shadow on the floor, shows; whoever stands
// in it is caught. The backdrop says which kind each one is.
class TPD_Character : public MovieClip {
public:
    static constexpr std::string_view STATE_DEFAULT = "default";
    static constexpr std::string_view STATE_ALERT = "alert";
    static constexpr std::string_view STATE_LOOK = "look";
    static constexpr std::string_view STATE_CAUGHT = "caught";

    explicit TPD_Character(const ClipSource& source);

    virtual void setState(std::string_view state);
    // The radar blinks.
    virtual void onCaught();

    // The number after the underscore of "char_2".
    int id() const { return id_; }
    std::string_view state() const { return state_; }
    double defaultTime() const { return timing_.defaultTime; }
    double alertTime() const { return timing_.alertTime; }
    double lookTime() const { return timing_.lookTime; }
    double caughtTime() const { return timing_.caughtTime; }
    double startingDelay() const { return timing_.startingDelay; }
    // The backdrop, which holds the radars.
    MovieClip* levelUI() const;
    // "hit_" and the id, in the backdrop's shadowHolder.
    MovieClip& radar() const;

protected:
    // Once on the stage, with the name and the level known.
    virtual void start() {}

private:
    void onAdded();

    int id_ = 0;
    WatcherTiming timing_{};
    std::string_view state_;
    bool started_ = false;
};

} // namespace tv::tiptoad
