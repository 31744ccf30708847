#pragma once

#include <QString>
#include <QStringList>

// The application's own command-line options. Everything else is left to Qt (its
// -platform, -style and the like), which the arguments are handed to unchanged.
namespace hy::command_line {

struct Decision {
    bool run = true; // start the application
    QString output;  // otherwise: what to print on standard output before exiting 0
};

// Decides from the whole argument list (program name first). Read before the Qt
// application is made, so that --version and --help need no display; the help is
// translated when a translation is installed.
Decision decide(const QStringList& args);

QString version_text();
QString help_text();

} // namespace hy::command_line
