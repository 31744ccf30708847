#pragma once

#include "core/run/console_command.h"
#include "core/base/ui_post.h"

#include <QObject>
#include <QString>

#include <deque>

namespace hy::ui {

// Sends console commands one after another on detached worker threads, so a server
// that is slow or silent never holds up the window, and replies arrive in the order
// the commands were typed. Results come back on the UI thread as `finished`; once the
// runner is gone, late results are dropped and nothing waits for them.
class ConsoleRunner : public QObject {
    Q_OBJECT
public:
    explicit ConsoleRunner(QObject* parent = nullptr);

    // Queues the command; it is sent when the ones before it have their answer.
    void send(const console_command::Target& target);
    bool busy() const { return _busy; }

Q_SIGNALS:
    void finished(const QString& command, bool ok, const QString& text);

private:
    void _next();

    std::deque<console_command::Target> _queue;
    bool _busy = false;
    ui_post::Inbox _inbox;
};

} // namespace hy::ui
