#include "ui/widgets/console_input.h"

#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/run/console_command.h"

#include <QKeyEvent>

namespace hy::ui {

ConsoleInput::ConsoleInput(const QString& history_file, QWidget* parent)
    : QLineEdit(parent), m_file(history_file), m_history(command_history::load(history_file))
{
    setObjectName(QStringLiteral("ConsoleInput"));
    setPlaceholderText(i18n::tr("console_input", "Type a command (list, say hello, weather clear...) and press Enter"));
    setMinimumHeight(32);
}

void ConsoleInput::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: _submit(); return;
    case Qt::Key_Up:
        if (const auto text = m_history.older(this->text()))
            setText(*text);
        return;
    case Qt::Key_Down:
        if (const auto text = m_history.newer())
            setText(*text);
        return;
    default: QLineEdit::keyPressEvent(event);
    }
}

void ConsoleInput::_submit()
{
    const auto command = console_command::prepare(text());
    if (!command)
        return;
    m_history.add(*command);
    if (!m_file.isEmpty()) {
        try {
            command_history::save(m_file, m_history.entries());
        } catch (...) {
            log::dropped(log::ui(), "saving the console history");
            // The history is a convenience: the command is sent all the same, and the
            // next command tries to write the file again.
        }
    }
    clear();
    Q_EMIT command_entered(*command);
}

} // namespace hy::ui
