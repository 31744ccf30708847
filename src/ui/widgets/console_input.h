#pragma once

#include "core/run/command_history.h"

#include <QLineEdit>
#include <QString>

namespace hy::ui {

// The command line under a server's console. Enter hands the typed command on (a
// leading "/" dropped; empty input does nothing) and records it in the server's
// history file; Up and Down walk that history, the line being typed kept as a draft.
// UI thread only.
class ConsoleInput : public QLineEdit {
    Q_OBJECT
public:
    // `history_file`: where the history is read from now and written after every
    // command (empty: kept in memory only).
    explicit ConsoleInput(const QString& history_file, QWidget* parent = nullptr);

    const command_history::CommandHistory& history() const { return m_history; }

Q_SIGNALS:
    void command_entered(const QString& command);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _submit();

    QString m_file;
    command_history::CommandHistory m_history;
};

} // namespace hy::ui
