#pragma once

#include "core/version_change/level_dat.h"

#include <QString>

#include <optional>

// Whether a server may change to another game version, judged from the data version
// its world was last played with and the one the new version writes. A world cannot
// be opened by a game older than the one that last saved it, so such a change is
// refused; where either side is unknown the change may go ahead with a warning (the
// safety backup taken first keeps the world as it was). Pure: no files are read.
namespace hy::version_rule {

// What is known of the server's world.
struct World {
    bool exists = false;                            // false: no level.dat yet, nothing to protect
    std::optional<level_dat::WorldVersion> version; // none: its level.dat could not be read
    QString read_error;                             // why, when it could not be read
};

// What is known of the version to install.
struct Target {
    std::optional<int> data_version; // none: not known
    QString name;                    // "1.20.1", as offered
};

struct Verdict {
    enum Kind {
        Allowed, // nothing to say
        Warning, // may go ahead; `message` says what could not be checked
        Refused, // `message` says why, in plain words
    } kind = Allowed;
    QString message;
};

Verdict judge(const World& world, const Target& target);

} // namespace hy::version_rule
