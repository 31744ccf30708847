/*
 * Validates a start request before any process is created, turning an empty command or unusable
 * folder into a StartError.
 */
#include "core/platform/start_checks.h"

#include "core/platform/child_process.h"

#include <filesystem>
#include <system_error>

namespace hy::platform::detail {

void check_start_args(const std::vector<std::string>& args, const std::string& cwd)
{
    if (args.empty() || args.front().empty())
        throw StartError("Cannot start a process: the command is empty");
    if (cwd.empty())
        return;
    // The folder is UTF-8 whatever the system's narrow encoding is.
    const std::filesystem::path dir(std::u8string(cwd.begin(), cwd.end()));
    // With an error code, a folder that can't be examined counts as missing and gives StartError,
    // not filesystem_error.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw StartError("Cannot start " + args.front() + ": the folder " + cwd + " does not exist");
}

} // namespace hy::platform::detail
