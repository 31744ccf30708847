#pragma once

#include "core/server/server_manager.h"

class QWidget;

namespace hy::ui::server_deletion {

// Deletes the server of `entry` once the host has said Yes to the question, from its
// page or from its card: refused, with a box, when the entry is no longer in the
// catalogue or the server runs (asked before the question and again after the answer;
// meanwhile the server is held, so nothing automatic starts it or backs it up). Its
// folder moves into the application's deleted folder and the router forgets the
// server's mapping. True when the server was deleted; the caller then says so in its
// own words. Every failure is a box over `parent`.
bool delete_after_question(QWidget* parent, const server_manager::ServerEntry& entry);

} // namespace hy::ui::server_deletion
