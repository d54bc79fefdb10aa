#pragma once

#include "runtime/timeline/ClipLibrary.hpp"

namespace tv {

// Checks what a chapter's code asks of its clips against its library. Each line of the text
// names one thing; `#` begins a remark:
//
//     clip dozelipGame            the clip that the lines below speak of, made by makeClip()
//     clip dozelipGame.bar        or a child that is a clip, found as Sprite::find() finds it
//     clip dadGlaring look=dad    with the variables that code passes to makeClip()
//     child timeMc.timeDisplay    a child that code finds, on any frame
//     label IDLE                  a label that code goes to
//     frames 12                   code goes to frames up to 12 by number
//     cue openWindow              an event that the clip or anything inside it sends
//     sound skidSfx               a sound that code plays
//
// Returns the faults as "file:line: what", for the lines of the text.
std::vector<std::string> checkClipNeeds(ClipLibrary& library, const std::string& fileName,
                                        std::string_view text);

// Whether some frame of the clip, or of what it holds, has a child at this dotted path.
bool mayHold(const ClipDefinition& clip, std::string_view path);

} // namespace tv
