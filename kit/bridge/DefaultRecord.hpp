#pragma once

#include "contract/ChapterText.hpp"
#include "runtime/core/Scope.hpp"

namespace tv::kit {

// The text record that the build has put into a chapter's module; empty if there is none.
ChapterText defaultRecord(Scope& scope = thisScope());

} // namespace tv::kit
