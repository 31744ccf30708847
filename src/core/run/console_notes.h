#pragma once

#include "core/run/console_capture.h"

#include <QString>

#include <memory>

// Lines the application itself writes into a server's console ("[Hearthyard] …"). A
// server this run started has a captured console (its registry row), which takes
// them; one left running by an earlier run has none, so its lines are kept here, and
// its page shows them as its console. Safe from any thread.
namespace hy::console_notes {

void add(const QString& server_id, const QString& line);

// The lines kept for a server this run has no captured console of; null when none.
std::shared_ptr<const console_capture::LineRing> ring_of(const QString& server_id);

} // namespace hy::console_notes
