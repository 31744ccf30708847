#include "ui/message_box.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QUrl>
#include <QWidget>

namespace hy::message_box {

namespace {
Seam* g_seam = nullptr;

void show_box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // texts carry names, paths and servers' replies, never markup
    box.exec();
}
} // namespace

void record(const Shown& shown) { g_seam->m_shown.append(shown); }

namespace {
Shown box_shown(const QString& kind, QWidget* parent, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons, Button default_button)
{
    return {kind, title, text, buttons, default_button, parent ? parent->window() : nullptr};
}
} // namespace

Seam::Seam()
{
    Q_ASSERT(!g_seam);
    g_seam = this;
}

Seam::~Seam() { g_seam = nullptr; }

Seam* Seam::active() { return g_seam; }

void Seam::answer_next(Button answer)
{
    m_answers.push_back([answer] { return answer; });
}
void Seam::answer_next_with(std::function<Button()> handler) { m_answers.push_back(std::move(handler)); }
void Seam::check_next(bool checked) { m_checks.push_back(checked); }
void Seam::choose_file_next(const QString& path) { m_files.push_back(path); }
QString Seam::chosen_path(const Shown& dialog)
{
    m_shown.append(dialog);
    if (m_files.empty()) {
        m_unexpected.append(dialog.kind + QStringLiteral(" dialog: ") + dialog.title);
        return {};
    }
    QString path = m_files.front();
    m_files.pop_front();
    return path;
}

void Seam::on_next_dialog(std::function<int(QDialog&)> handler) { m_dialogs.push_back(std::move(handler)); }

QList<Shown> Seam::shown_of(const QString& kind) const
{
    QList<Shown> out;
    for (const auto& s : m_shown) {
        if (s.kind == kind)
            out.append(s);
    }
    return out;
}

void Seam::clear()
{
    m_shown.clear();
    m_unexpected.clear();
    m_answers.clear();
    m_checks.clear();
    m_files.clear();
    m_dialogs.clear();
}

void information(QWidget* parent, const QString& title, const QString& text)
{
    if (g_seam)
        return record(box_shown(QStringLiteral("information"), parent, title, text, QMessageBox::Ok, QMessageBox::Ok));
    show_box(QMessageBox::Information, parent, title, text);
}

void warning(QWidget* parent, const QString& title, const QString& text)
{
    if (g_seam)
        return record(box_shown(QStringLiteral("warning"), parent, title, text, QMessageBox::Ok, QMessageBox::Ok));
    show_box(QMessageBox::Warning, parent, title, text);
}

void critical(QWidget* parent, const QString& title, const QString& text)
{
    if (g_seam)
        return record(box_shown(QStringLiteral("critical"), parent, title, text, QMessageBox::Ok, QMessageBox::Ok));
    show_box(QMessageBox::Critical, parent, title, text);
}

Button question(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                Button default_button)
{
    if (g_seam) {
        record(box_shown(QStringLiteral("question"), parent, title, text, buttons, default_button));
        if (g_seam->m_answers.empty()) {
            g_seam->m_unexpected.append(QStringLiteral("question: ") + title);
            return QMessageBox::Cancel;
        }
        const auto answer = std::move(g_seam->m_answers.front());
        g_seam->m_answers.pop_front();
        return answer();
    }
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(default_button);
    const int r = box.exec();
    return static_cast<Button>(r);
}

Button question_with_check(QWidget* parent, const QString& title, const QString& text, const QString& check_text,
                           bool& checked)
{
    if (g_seam) {
        if (!g_seam->m_checks.empty()) {
            checked = g_seam->m_checks.front();
            g_seam->m_checks.pop_front();
        }
        return question(parent, title, text);
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    auto* check = new QCheckBox(check_text, &box);
    check->setChecked(checked);
    box.setCheckBox(check);
    const int r = box.exec();
    checked = check->isChecked();
    return static_cast<Button>(r);
}

QString get_existing_directory(QWidget* parent, const QString& caption, const QString& dir)
{
    if (g_seam)
        return g_seam->chosen_path(
            {QStringLiteral("folder"), caption, dir, {}, {}, parent ? parent->window() : nullptr});
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QString get_open_file_name(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (g_seam)
        return g_seam->chosen_path(
            {QStringLiteral("file"), caption, filter, {}, {}, parent ? parent->window() : nullptr});
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

int exec_dialog(QDialog& dialog)
{
    if (g_seam) {
        record({QStringLiteral("dialog"),
                dialog.windowTitle(),
                QString::fromLatin1(dialog.metaObject()->className()),
                {},
                {},
                dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr});
        if (g_seam->m_dialogs.empty()) {
            g_seam->m_unexpected.append(QStringLiteral("dialog: ") + dialog.windowTitle());
            return QDialog::Rejected;
        }
        auto handler = std::move(g_seam->m_dialogs.front());
        g_seam->m_dialogs.pop_front();
        dialog.show();
        const int code = handler(dialog);
        dialog.hide();
        return code;
    }
    return dialog.exec();
}

void open_url(const QUrl& url)
{
    if (g_seam)
        return record({QStringLiteral("browser"), QString(), url.toString()});
    QDesktopServices::openUrl(url);
}

} // namespace hy::message_box
