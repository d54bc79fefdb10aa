#pragma once

#include "tools/drive/Driver.hpp"

#include <ostream>

namespace tv {

// Carries out one line of a driver script (docs/driver.md), and writes what it has to tell.
// False for a blank line or a comment; throws std::runtime_error if it cannot be done.
bool runCommand(Driver& driver, std::string_view line, std::ostream& out);

} // namespace tv
