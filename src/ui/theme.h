#pragma once

#include <QColor>
#include <QString>

// The application's one dark look: the global style sheet that the main window sets
// on itself (and so on every widget, dialog and message box parented inside it) and
// the create-server wizard's step-bar sheet.
namespace hy::theme {

extern const QString DARK_QSS;
extern const QString STEP_INDICATOR_QSS;

// Colours that widgets paint themselves, where no style sheet reaches: the console's
// own lines (commands and replies), find highlights, and the graphs.
namespace paint {
extern const QColor ACCENT;          // commands echoed in the console, CPU graph
extern const QColor CONSOLE_REPLY;   // a server's reply to a command
extern const QColor CONSOLE_FAILURE; // why a command got no reply
extern const QColor FIND_MATCH;      // background of every match
extern const QColor FIND_CURRENT;    // background of the current match
extern const QColor GRAPH_BACKGROUND;
extern const QColor GRAPH_GRID;
extern const QColor GRAPH_TEXT;
extern const QColor GRAPH_VALUE;     // the figures above a graph
extern const QColor GRAPH_RAM;
extern const QColor GRAPH_PLAYERS;
} // namespace paint

} // namespace hy::theme
