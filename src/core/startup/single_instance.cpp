#include "core/startup/single_instance.h"

#include "core/base/app_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace hy {

namespace {

// What a later start sends, and what the running copy answers once it has taken it.
constexpr char REQUEST[] = "show\n";
constexpr char ANSWER[] = "ok\n";
constexpr int CONNECT_MS = 1000;
constexpr int ANSWER_MS = 3000;

} // namespace

QString SingleInstance::name_for_current_user()
{
    const QByteArray key = QDir(app_folder::APP_DIR()).absolutePath().toUtf8();
    return QStringLiteral("hearthyard-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(20));
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), m_name(std::move(name)) {}

SingleInstance::~SingleInstance() { close(); }

void SingleInstance::close()
{
    if (m_server)
        m_server->close(); // removes the socket file
}

SingleInstance::Role SingleInstance::claim()
{
    // Held only while deciding, so that of two starts at the same moment one listens
    // and the other finds it.
    QLockFile deciding(QDir(QDir::tempPath()).filePath(m_name + QStringLiteral(".lock")));
    deciding.setStaleLockTime(10000);
    if (!deciding.tryLock(5000))
        return Role::Alone;

    if (_hand_over())
        return Role::Handed;

    // Nobody answered: whatever socket file is there belongs to a copy that ended
    // without closing it.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        delete m_server;
        m_server = nullptr;
        return Role::Alone;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::_serve_one);
    return Role::First;
}

bool SingleInstance::_hand_over()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(CONNECT_MS))
        return false;
    socket.write(REQUEST);
    if (!socket.waitForBytesWritten(CONNECT_MS))
        return false;
    // A running copy that is busy (a long file operation blocks its window) answers
    // late, but the request waits in the socket until it reads it: it is handed over
    // whether or not the answer arrives in time.
    socket.waitForReadyRead(ANSWER_MS);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::_serve_one()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto take_request = [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine();
            if (line == REQUEST) {
                socket->write(ANSWER);
                Q_EMIT activation_requested();
            }
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, take_request);
        take_request(); // the request may have arrived with the connection
    }
}

} // namespace hy
