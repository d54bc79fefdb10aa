#pragma once

// What nearly all of a chapter's code needs. Its root adds timeline/ChapterDocument.hpp,
// screens/ChapterMain.hpp or bridge/PlainRoot.hpp.
#include "kit/bridge/Hub.hpp"
#include "kit/sound/SoundManager.hpp"
#include "runtime/Runtime.hpp"
