#include "ui/install_progress.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "ui/message_box.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace hy::ui {

namespace {

// One key or value of the result record: single quotes unless the text holds a
// single quote and no double quote; inside single quotes a single quote is escaped,
// so that the text reads back unambiguously.
QString quoted(const QString& text)
{
    QString body = text;
    body.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    const bool has_single = text.contains(QLatin1Char('\''));
    if (has_single && !text.contains(QLatin1Char('"')))
        return QLatin1Char('"') + body + QLatin1Char('"');
    if (has_single)
        body.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + body + QLatin1Char('\'');
}

} // namespace

QString result_text(const installers::InstallResult& result)
{
    QStringList entries;
    entries.reserve(result.size());
    for (const auto& [key, value] : result)
        entries << quoted(key) + QStringLiteral(": ") + quoted(value);
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// --- InstallProgressDialog ---------------------------------------------------------

InstallProgressDialog::InstallProgressDialog(const InstallParams& params, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(i18n::tr("install_progress", "Installing server"));
    resize(640, 360);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    // Step names, details and messages come from downloads and archives: shown as
    // plain text, never interpreted as markup.
    m_label = new QLabel(i18n::tr("install_progress", "Preparing..."), this);
    m_label->setObjectName(QStringLiteral("InstallStep"));
    m_label->setTextFormat(Qt::PlainText);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("InstallBar"));
    m_log = new QTextEdit(this);
    m_log->setObjectName(QStringLiteral("InstallLog"));
    m_log->setReadOnly(true);
    m_log->setAcceptRichText(false);
    m_btn_close = new QPushButton(i18n::tr("install_progress", "Close"), this);
    m_btn_close->setObjectName(QStringLiteral("InstallClose"));
    m_btn_close->setEnabled(false);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addWidget(m_log, 1);
    layout->addWidget(m_btn_close);
    connect(m_btn_close, &QPushButton::clicked, this, &QDialog::accept);

    // The thread never refers to the dialog: everything reaches it through queued
    // signals, which Qt drops should the dialog be gone.
    auto* thread = new InstallerThread(params);
    m_thread = thread;
    connect(thread, &InstallerThread::progress, this, &InstallProgressDialog::on_progress, Qt::QueuedConnection);
    connect(thread, &InstallerThread::finished_ok, this, &InstallProgressDialog::on_ok, Qt::QueuedConnection);
    connect(thread, &InstallerThread::failed, this, &InstallProgressDialog::on_fail, Qt::QueuedConnection);
    connect(thread, &QThread::finished, this, &InstallProgressDialog::_thread_ended, Qt::QueuedConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater, Qt::QueuedConnection);
    thread->start();
}

void InstallProgressDialog::on_progress(const installers::Progress& report)
{
    const auto& [step, fraction, detail] = report;
    // Truncated toward zero. A value outside the bar's range (a body longer than it
    // announced, say) leaves the bar where it was, as QProgressBar::setValue would;
    // checked here because converting such a double to int is undefined.
    const double value = std::trunc(fraction * 100.0);
    if (value >= m_bar->minimum() && value <= m_bar->maximum())
        m_bar->setValue(static_cast<int>(value));
    m_label->setText(step + QStringLiteral(": ") + detail);
    // A download reports every chunk with the same detail; the bar shows its fraction,
    // the log only what changed.
    if (detail.isEmpty())
        return;
    const QString line = QLatin1Char('[') + step + QStringLiteral("] ") + detail;
    if (line == m_last_progress_line)
        return;
    m_last_progress_line = line;
    _append_line(line);
}

void InstallProgressDialog::on_ok(const installers::InstallResult& result)
{
    m_bar->setValue(100);
    m_label->setText(i18n::tr("install_progress", "Installation complete"));
    _append_line(QString());
    _append_line(i18n::tr("install_progress", "OK: installation complete"));
    _append_line(result_text(result));
    m_outcome = InstallOutcome{InstallEnd::Succeeded, QString(), result};
    m_btn_close->setEnabled(true);
}

void InstallProgressDialog::on_fail(const QString& message)
{
    m_label->setText(i18n::tr("install_progress", "Error"));
    _append_line(QString());
    _append_line(i18n::tr("install_progress", "ERROR: %1").arg(message));
    m_outcome = InstallOutcome{InstallEnd::Failed, message};
    m_btn_close->setEnabled(true);
}

InstallOutcome InstallProgressDialog::outcome() const
{
    if (m_stopped_by_close || !m_outcome)
        return InstallOutcome{InstallEnd::Stopped, QString()};
    return *m_outcome;
}

void InstallProgressDialog::reject()
{
    // Once the thread has told its outcome there is nothing left to stop: the window
    // closed then ends the dialog as Close does.
    if (!m_ended && !m_outcome && m_thread) {
        m_thread->request_stop();
        m_stopped_by_close = true;
    }
    QDialog::reject();
}

void InstallProgressDialog::delete_when_done()
{
    if (m_ended)
        deleteLater();
    else
        m_delete_when_done = true;
}

void InstallProgressDialog::_thread_ended()
{
    // Queued after the run's last signal, so the log is complete by now.
    m_ended = true;
    if (m_delete_when_done)
        deleteLater();
}

// One line at the end of the log, as plain text; the view follows the end when it
// was showing it.
void InstallProgressDialog::_append_line(const QString& text)
{
    QScrollBar* scroll = m_log->verticalScrollBar();
    const bool at_end = scroll->value() == scroll->maximum();
    QTextCursor cursor(m_log->document());
    cursor.movePosition(QTextCursor::End);
    if (m_log_started)
        cursor.insertBlock();
    cursor.insertText(text);
    m_log_started = true;
    if (at_end)
        scroll->setValue(scroll->maximum());
}

InstallOutcome run_installation(const InstallParams& params, QWidget* parent)
{
    auto* dialog = new InstallProgressDialog(params, parent);
    struct Handover {
        InstallProgressDialog* dialog;
        ~Handover() { dialog->delete_when_done(); }
    } handover{dialog};
    message_box::exec_dialog(*dialog);
    return dialog->outcome();
}

} // namespace hy::ui
