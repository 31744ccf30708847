#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace hy {

// One running copy of the application per user and application folder. The first
// copy listens on a local socket; a later start connects to it, asks it to show its
// window and ends. The socket is this user's alone (owner-only permissions).
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        First,  // this process is the running copy: it listens for later starts
        Handed, // another copy runs and has been asked to show its window
        Alone,  // the socket cannot be used: this copy runs without the guard
    };

    // The socket's name for the current user's application folder (it follows HOME,
    // so that every test home and every user has a name of its own).
    static QString name_for_current_user();

    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Decides this process's role. Two starts at the same moment are told apart by a
    // lock file beside the socket; a socket left behind by a copy that died is
    // replaced.
    Role claim();

    // Stops listening and removes the socket (also done on destruction, which a
    // process that ends through quick_exit skips).
    void close();

Q_SIGNALS:
    // A later start asked the running copy to show its window.
    void activation_requested();

private:
    bool _hand_over();
    void _serve_one();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace hy
