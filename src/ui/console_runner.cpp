#include "ui/console_runner.h"


#include <system_error>
#include <thread>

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
    try {
        std::thread([box = _inbox.mailbox(), this, target] {
            const auto outcome = console_command::send(target);
            box->post([this, command = target.command, outcome] {
                Q_EMIT finished(command, outcome.ok, outcome.text);
                _next();
            });
        }).detach();
    } catch (const std::system_error&) {
        Q_EMIT finished(target.command, false,
                        console_command::failure_text(rcon::RconError::Kind::Other, target.rcon_port));
        _busy = false;
        _next();
    }
}

} // namespace hy::ui
