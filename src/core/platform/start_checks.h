#pragma once

// Checks every implementation of child processes makes before it starts anything, so
// that the messages are the same on every system.

#include <string>
#include <vector>

namespace hy::platform::detail {

// Throws StartError when the command is empty or `cwd` (UTF-8; empty: none asked
// for) is not an existing folder.
void check_start_args(const std::vector<std::string>& args, const std::string& cwd);

} // namespace hy::platform::detail
