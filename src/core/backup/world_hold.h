#pragma once

#include "core/backup/backup_job.h"

#include <QObject>
#include <QString>

#include <memory>

// A server held for a world action (restore, regeneration, deletion) from the moment its
// question opens until its work has ended. Nothing automatic may start the server or
// work on its folder meanwhile: the restart after a crash pauses its countdown, the
// start with the application passes it over, and scheduled backups of its folder wait
// for a later look (the hold holds the folder's backup_job::Busy). When the hold ends,
// what waited goes on as before, unless the action went ahead (done()): a world that
// was just replaced, or a server that is gone, is the host's to start again, so the
// paused restart and the pending start with the application are dropped.
// UI thread only.
namespace hy::world_hold {

class Hold {
public:
    // Empty when a backup of the server's folder is under way (the action has to wait
    // for it).
    static std::unique_ptr<Hold> try_take(const QString& server_id, const QString& server_dir);
    ~Hold(); // the hold ends; signalled as `released`

    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    // The action changed the world or deleted the server.
    void done() { m_done = true; }

private:
    Hold(QString id, std::unique_ptr<backup_job::Busy> busy);

    QString m_id;
    std::unique_ptr<backup_job::Busy> m_busy;
    bool m_done = false;
};

// Whether a world action holds the server now.
bool is_held(const QString& server_id);

// What the automatic starters listen to. Signals are emitted on the UI thread, from
// Hold's construction and destruction.
class Events : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void held(const QString& server_id);
    // `done`: the action went ahead (see Hold::done).
    void released(const QString& server_id, bool done);
};

// The one notifier of the application, made on first use (on the UI thread).
Events& EVENTS();

} // namespace hy::world_hold
