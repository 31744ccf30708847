#pragma once

#include <QString>

// What a game server's answer to a console command says about its success. The
// server answers every command, also the ones it refused ("That player does not
// exist", "Nothing changed. The player already is an operator"), so a reply that came
// back is no proof that the change was made.
namespace hy::rcon_reply {

struct Verdict {
    bool refused = false; // the reply says the command failed or changed nothing
    QString line;         // the reply as one line to show: trimmed, line breaks as spaces
};

// An empty reply, or one that does not say it failed, is taken as done.
Verdict read(const QString& reply);

} // namespace hy::rcon_reply
