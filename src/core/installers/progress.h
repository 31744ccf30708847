#pragma once

#include <QMetaType>
#include <QString>

#include <functional>

namespace hy::installers {

// One progress report of an installation: a short step name ("manifest", "version",
// "java", "zip", "serverjar", "config", "scripts", "done"), the overall fraction (0 to
// 1 by design; a download longer than announced can go past it), and a message for
// the user. The same report travels from the installer to the progress bar.
struct Progress {
    QString step;
    double fraction = 0;
    QString detail;
};

// Called on the installer's (worker) thread for every report.
using ProgressFn = std::function<void(const Progress&)>;

} // namespace hy::installers

Q_DECLARE_METATYPE(hy::installers::Progress)
