#pragma once

#include "runtime/core/Resources.hpp"
#include "runtime/timeline/SourceFile.hpp"

#include <list>
#include <set>

namespace tv {

// The attributes of clip files that are neither a property of their element nor a variable that
// any clip or drawing reads, as "file:line: what". A misspelt `rotaton` is one.
std::set<std::string> unreadAttributes(const std::list<SourceFile>& clipFiles,
                                       const Resources& resources);

// Every name that some {…} in the text may read.
std::set<std::string, std::less<>> namesRead(std::string_view text);

} // namespace tv
