#pragma once

#include "core/server/server_manager.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QTimer;

// Starting the servers whose "Start with the application" switch is on when the
// application starts: one after another, in catalogue order, each once the previous one
// listens on its game port or has failed, as the page's Start would start it. A server
// that runs already (found by process discovery) is left alone. One that a world action
// holds is passed over until the hold ends: started then, unless the action went ahead
// (restored, regenerated or deleted), when it is left to the host. UI thread.
namespace hy::start_with_app {

// The ids to start, in catalogue order, each once.
QStringList plan(const std::vector<server_manager::ServerEntry>& entries);

class StartQueue : public QObject {
    Q_OBJECT
public:
    static constexpr int CHECK_MS = 500;
    static constexpr int GIVE_UP_MS = 10 * 60 * 1000; // a large pack can take minutes to listen

    explicit StartQueue(QObject* parent = nullptr);

    // Starts the queue over the catalogue now; the first server is started at once.
    void run(const std::vector<server_manager::ServerEntry>& entries);

Q_SIGNALS:
    void started(const QString& id);
    void skipped(const QString& id); // running already
    void failed(const QString& id, const QString& why);
    void finished(); // every server started, left alone or dropped

private:
    void _next();
    void _check();
    void _world_released(const QString& id, bool done);

    QStringList m_queue;
    QStringList m_held; // passed over while a world action holds them
    QString m_current;
    int m_current_port = 0;
    qint64 m_current_since = 0;
    QTimer* m_timer = nullptr;
};

} // namespace hy::start_with_app
