#pragma once

#include "core/backup/saving_off.h"

#include <QString>

#include <vector>

// The start-up's look at the saving_off records an earlier run left: a live backup that
// run could not finish may have left a server running with its saving off.
namespace hy::saving_resume {

struct Outcome {
    enum Kind {
        TurnedOn,   // "save-on" was accepted; the record is gone
        NotRunning, // the server has ended since (its next start saves): the record is gone
        Restarted,  // what runs is a later start of the server, saving on: the record is gone
        Failed,     // the server runs but did not take "save-on": the record stays
    } kind = Failed;
    saving_off::Marker marker;
    QString message; // Failed: why
};

// For each record, a running server is sent "save-on" and told so in its console; a
// stopped one's record is only removed. A server whose backup is under way again (the
// record is that backup's now) is left to it. Blocking (process discovery, RCON): for
// a worker thread. Never throws.
std::vector<Outcome> turn_back_on();

} // namespace hy::saving_resume
