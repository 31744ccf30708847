#pragma once

#include "core/platform/platform_profile.h"

#include <QString>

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

// Starts the agent with no arguments, untracked and not waited for, its output
// appended to playit.log next to it. Throws hy::Error when it cannot be started.
void start_agent(const QString& agent);

} // namespace hy::playit
