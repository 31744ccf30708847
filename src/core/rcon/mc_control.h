#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Talking to a running game server: one remote-console command, the status ping, and
// the player names in the reply of "list". Keeps no state or connection between calls;
// every call ends within its time-limits, with a result or hy::Error.
namespace hy::mc_control {

// Logs in with `password`, sends `cmd` and returns the reply text (possibly empty).
QString rcon_command(const QString& host, int port, const QString& password, const QString& cmd);

struct StatusResult {
    std::optional<int> online;
    std::optional<int> max;
    QStringList names; // the status's sample of players, in the server's order
};

StatusResult query_status(const QString& host, int port);

// The names after "players online:" (any letter case) when they run to the end of
// the text on one line (one final line feed allowed), split at commas, trimmed, empty
// pieces dropped. Empty for an empty or null text or when there is no such place.
QStringList parse_list_players(const QString& reply);

} // namespace hy::mc_control
