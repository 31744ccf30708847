#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The application's one dark look: the global style sheet that the main window sets
// on itself (and so on every widget, dialog and message box parented inside it) and
// the create-server wizard's step-bar sheet.
namespace hy::theme {

// The sheets, from the resources under :/theme (styles/*.qss), read once.
const QString& dark_qss();
const QString& step_indicator_qss();

// The console's line colours by level (text formats, which no style sheet reaches).
inline const QColor LOG_ERROR{0xff, 0x6b, 0x6b};
inline const QColor LOG_WARN{0xff, 0x9f, 0x43};
inline const QColor LOG_INFO{0x5a, 0x65, 0x77};
inline const QColor LOG_DEFAULT{0x8a, 0x95, 0xa8};

// Sets a dynamic property that rules of the style sheet key on ("state", "tone",
// "selected") and has the widget styled anew, only when the value changes: updates
// that repeat the same state cost nothing. `with_children`: its child widgets too, for
// rules that style them through the property of the widget.
void set_state(QWidget* widget, const char* property, const QString& value, bool with_children = false);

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
extern const QColor GRAPH_VALUE; // the figures above a graph
extern const QColor GRAPH_RAM;
extern const QColor GRAPH_PLAYERS;
} // namespace paint

} // namespace hy::theme
