#pragma once

#include "core/installers/install_params.h"
#include "core/installers/install_result.h"
#include "core/installers/progress.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <optional>

namespace hy::installers {

// Runs one installation in run(). Every run emits its progress reports in the
// installer's order, then exactly one of finished_ok and failed. The signals are
// emitted on the worker thread and carry only values, for queued connections.
//
// Owned by nobody while it runs: whoever starts it connects finished() to
// deleteLater(), so that the object is never destroyed while the thread runs.
class InstallerThread : public QThread {
    Q_OBJECT
public:
    explicit InstallerThread(InstallParams params, QObject* parent = nullptr);

    // Asks the installation to end early; safe from any thread. It ends with failed()
    // at its next progress report (what it is doing at that moment, a download wait or
    // an extraction, runs to its end first; a loader's running installer is ended).
    void request_stop() { m_stop = true; }

    // The failure text of a stopped installation.
    static QString stopped_text();

Q_SIGNALS:
    void progress(const hy::installers::Progress& report);
    void finished_ok(const hy::installers::InstallResult& result);
    void failed(const QString& message);

protected:
    void run() override;

private:
    void _report(const Progress& report);

    const InstallParams m_params;
    std::atomic_bool m_stop{false};
};

} // namespace hy::installers
