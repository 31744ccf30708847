#pragma once

#include <QString>

// The application's one dark look: the global style sheet that the main window sets
// on itself (and so on every widget, dialog and message box parented inside it) and
// the create-server wizard's step-bar sheet.
namespace hy::theme {

extern const QString DARK_QSS;
extern const QString STEP_INDICATOR_QSS;

} // namespace hy::theme
