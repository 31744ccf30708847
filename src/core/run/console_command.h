#pragma once

#include "core/rcon/rcon.h"

#include <QString>

#include <optional>

// Sending a line typed into a server's console over RCON, and saying in plain words why
// it could not be sent. The decisions are pure; send() does the exchange, blocking, on
// whatever thread calls it (never the UI thread: a silent server holds it for seconds).
namespace hy::console_command {

// The typed line as a command: trimmed, one leading "/" dropped (players type it);
// none when nothing is left.
std::optional<QString> prepare(const QString& typed);

// What is known before anything is sent.
struct Conditions {
    bool running = false;      // the server's process was found by the last poll
    bool rcon_enabled = false; // enable-rcon=true in server.properties
    bool has_password = false; // rcon_password.txt holds one
};

// Why nothing can be sent now, in words for the console; none when it can be tried.
std::optional<QString> refusal(const Conditions& conditions);

// A failed exchange in words for the console.
QString failure_text(const rcon::RconError& error, int rcon_port);

struct Target {
    QString server_dir;
    int rcon_port = 25575;
    std::optional<QString> password;
    QString command; // as prepare() made it
    rcon::Timeouts timeouts;
};

struct Outcome {
    bool ok = false;
    QString text; // the server's reply (possibly empty), or why there is none
};

// Checks the conditions (the server's process, server.properties, the password), then
// sends the command. Any thread; never throws.
Outcome send(const Target& target) noexcept;

} // namespace hy::console_command
