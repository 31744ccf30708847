#pragma once

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QDialog;
class QUrl;

// Every message box, file dialog and flow dialog of the application goes through here,
// parented inside the main window's tree so that the global style sheet reaches it.
// While a test Seam exists nothing modal is shown: answers are taken from the seam and
// everything shown is recorded.
namespace hy::message_box {

using Button = QMessageBox::StandardButton;

void information(QWidget* parent, const QString& title, const QString& text);
void warning(QWidget* parent, const QString& title, const QString& text);
void critical(QWidget* parent, const QString& title, const QString& text);

// A question; Yes and No with No the default unless told otherwise.
Button question(QWidget* parent, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                Button default_button = QMessageBox::No);

// A question (Yes and No, No the default) with a check box under its text, whose
// state on entry is `checked` and on return what the user left it at.
Button question_with_check(QWidget* parent, const QString& title, const QString& text, const QString& check_text,
                           bool& checked);

// The file-open dialog; empty when nothing was chosen.
QString get_open_file_name(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

// The folder dialog; empty when nothing was chosen. Under a Seam it takes the next
// answer of choose_file_next.
QString get_existing_directory(QWidget* parent, const QString& caption, const QString& dir);

// Runs a modal dialog with exec() and returns its result code.
int exec_dialog(QDialog& dialog);

// Opens an address in the default web browser; whether a browser opened is not
// reported. Under a Seam nothing is opened and the address is recorded instead.
void open_url(const QUrl& url);

struct Shown {
    QString kind; // "information", "warning", "critical", "question", "file", "folder", "dialog", "browser"
    QString title;
    QString text;
    // Message boxes only: their buttons and the one Enter presses.
    QMessageBox::StandardButtons buttons = QMessageBox::NoButton;
    Button default_button = QMessageBox::NoButton;
    // The window the box or dialog belongs to (its parent's window), which gives it the
    // application's style sheet; null for an unparented one, which gets the default look.
    QPointer<QWidget> window;
};

// Test seam. Only one may exist at a time; it is active from construction to
// destruction. It also keeps tests from opening a real browser. A question, file dialog or flow dialog for which no
// answer was queued is answered with Cancel / nothing / Rejected and listed in unexpected(), so that a test fails
// instead of blocking.
class Seam {
public:
    Seam();
    ~Seam();
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    void answer_next(Button answer);
    // Answers the next question with what `handler` returns; the handler runs while the
    // question is "open", so it may run the event loop and change the world meanwhile.
    void answer_next_with(std::function<Button()> handler);
    // The state the next question's check box is left at; without one it stays as
    // the code set it.
    void check_next(bool checked);
    void choose_file_next(const QString& path); // empty: the dialog was cancelled
    // Handles the next flow dialog instead of exec(): gets the dialog (shown, not
    // modal) and returns the result code.
    void on_next_dialog(std::function<int(QDialog&)> handler);

    const QList<Shown>& shown() const { return m_shown; }
    QList<Shown> shown_of(const QString& kind) const;
    const QStringList& unexpected() const { return m_unexpected; }
    void clear();

    static Seam* active();

private:
    friend Button question(QWidget*, const QString&, const QString&, QMessageBox::StandardButtons, Button);
    friend Button question_with_check(QWidget*, const QString&, const QString&, const QString&, bool&);
    friend QString get_open_file_name(QWidget*, const QString&, const QString&, const QString&);
    friend QString get_existing_directory(QWidget*, const QString&, const QString&);
    friend int exec_dialog(QDialog&);
    friend void record(const Shown&);

    // A file or folder dialog shown under the seam: recorded, and answered with the next
    // path the test chose, or with none (noted as unexpected) when it chose none.
    QString chosen_path(const Shown& dialog);

    QList<Shown> m_shown;
    QStringList m_unexpected;
    std::deque<std::function<Button()>> m_answers;
    std::deque<bool> m_checks;
    std::deque<QString> m_files;
    std::deque<std::function<int(QDialog&)>> m_dialogs;
};

} // namespace hy::message_box
