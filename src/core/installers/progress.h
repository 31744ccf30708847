#pragma once

#include <QMetaType>
#include <QString>

#include <functional>
#include <utility>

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

// An installer's own reports, to a callback that may be empty.
class Reporter {
public:
    explicit Reporter(ProgressFn callback) : m_cb(std::move(callback)) {}

    void operator()(const QString& step, double fraction, const QString& detail) const
    {
        if (m_cb)
            m_cb({step, fraction, detail});
    }

    // The same reports as a callback, for the steps that report on their own.
    ProgressFn fn() const
    {
        return [this](const Progress& p) {
            if (m_cb)
                m_cb(p);
        };
    }

private:
    ProgressFn m_cb;
};

} // namespace hy::installers

Q_DECLARE_METATYPE(hy::installers::Progress)
