#pragma once

#include "core/platform/platform_profile.h"

#include <QString>

#include <optional>

// The Playit tunnel agent: one copy per server folder, below tools/, downloaded on
// first use and verified before it is written. Everything here runs on the caller's
// thread and blocks it (the access guide calls it from a click handler).
namespace hy::playit {

// A file at least this large counts as an agent already downloaded; anything up to
// and including this size (an empty or cut-off file) is fetched again.
inline constexpr qint64 MIN_AGENT_SIZE = 1000000;

// tools/<agent file> inside `server_dir`, for the profile's platform.
QString agent_path(const QString& server_dir,
                   const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// Returns the agent's path, downloading it first when it is missing or not larger
// than MIN_AGENT_SIZE. The download asks the release API for the SHA-256 digest that
// the latest release publishes for the profile's asset, fetches the agent's address
// (redirects followed, the status checked, 120 s per network wait) and writes the
// file atomically only when the body matches that digest, executable where the
// platform has modes. A failure (network, status, no digest, mismatch, write) throws
// hy::Error and leaves any earlier file as it was; the tools folder, once made, stays.
QString ensure_playit(const QString& server_dir,
                      const platform::PlatformProfile& profile = platform::PlatformProfile::host());

// Starts the agent with no arguments, untracked and not waited for: on Windows in a
// console window of its own, where it shows its claim link; elsewhere its output is
// appended to playit.log next to it. Throws hy::Error when it cannot be started.
void start_agent(const QString& agent);

// tools/playit.log inside `server_dir`, where the agent's output goes where it has no
// window.
QString log_path(const QString& server_dir);

// The last claim link the agent printed in `log` (the address that ties this agent to
// the person's account): an https address whose path has a claim/ part, without the
// terminal's colour codes or trailing punctuation. None when there is none.
std::optional<QString> claim_link(const QString& log);

// claim_link of the end of the server's playit.log; none when it cannot be read.
std::optional<QString> read_claim_link(const QString& server_dir);

} // namespace hy::playit
