#include "ui/console_runner.h"



namespace hy::ui {

ConsoleRunner::ConsoleRunner(QObject* parent) : QObject(parent) {}

void ConsoleRunner::send(const console_command::Target& target)
{
    _queue.push_back(target);
    if (!_busy)
        _next();
}

void ConsoleRunner::_next()
{
    if (_queue.empty()) {
        _busy = false;
        return;
    }
    _busy = true;
    console_command::Target target = std::move(_queue.front());
    _queue.pop_front();
    ui_post::run_then(
        _inbox.mailbox(), [target] { return console_command::send(target); },
        [this, command = target.command](const console_command::Outcome& outcome) {
            Q_EMIT finished(command, outcome.ok, outcome.text);
            _next();
        });
}

} // namespace hy::ui
