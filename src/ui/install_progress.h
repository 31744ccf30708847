#pragma once

#include "core/installers/install_job.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace hy::ui {

using installers::InstallerThread;
using installers::InstallParams;

enum class InstallEnd {
    Succeeded, // the installation finished
    Failed,    // it failed; the dialog's log and `failure` tell why
    Stopped,   // the dialog was closed before the installation had ended, which stops it
};

struct InstallOutcome {
    InstallEnd end = InstallEnd::Stopped;
    QString failure;                  // Failed: the installer's message
    installers::InstallResult result; // Succeeded: what the installer reported
};

// The installation's modal dialog: status line, progress bar, log and "Close", which is
// enabled once the installation has ended. The installation starts in the constructor.
//
// Closing by Escape or the title bar while the installation runs ends exec() at once
// and stops the installation (see InstallerThread::request_stop); the dialog then stays
// alive, hidden, until its thread has ended. Use run_installation() or end the dialog
// with delete_when_done(), never with delete.
class InstallProgressDialog : public QDialog {
    Q_OBJECT
public:
    InstallProgressDialog(const InstallParams& params, QWidget* parent);

    // True once the worker thread has ended.
    bool installation_ended() const { return m_ended; }
    // True when the dialog was closed (Escape, the title bar) before the installation
    // had ended, which stops it: the server folder holds an incomplete installation.
    bool stopped_by_close() const { return m_stopped_by_close; }
    // How the installation ended, as far as the dialog has been told: Stopped while it
    // has been told neither success nor failure.
    InstallOutcome outcome() const;

    // Deletes the dialog once its thread has ended (at once when it already has).
    void delete_when_done();

public Q_SLOTS:
    void on_progress(const hy::installers::Progress& report);
    void on_ok(const hy::installers::InstallResult& result);
    void on_fail(const QString& message);
    void reject() override;

private:
    void _append_line(const QString& text);
    void _thread_ended();

    QPointer<InstallerThread> m_thread;
    bool m_ended = false;
    bool m_delete_when_done = false;
    bool m_stopped_by_close = false;
    std::optional<InstallOutcome> m_outcome; // once the thread has told it
    bool m_log_started = false;
    QString m_last_progress_line; // the progress report last logged

    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QTextEdit* m_log = nullptr;
    QPushButton* m_btn_close = nullptr;
};

// Opens the installation dialog for `params` over `parent`, runs it modally through
// message_box::exec_dialog and hands it over to delete_when_done(). Returns how the
// installation ended.
InstallOutcome run_installation(const InstallParams& params, QWidget* parent);

// The result record as the log shows it: {'key': 'value', ...} in the record's order,
// backslashes doubled, and a value that holds a single quote but no double quote in
// double quotes.
QString result_text(const installers::InstallResult& result);

} // namespace hy::ui
