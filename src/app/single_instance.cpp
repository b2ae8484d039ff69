#include "app/single_instance.h"

#include "core/app_dir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace {

constexpr QByteArrayView ShowRequest = "show\n";
// Long enough for a busy running copy to accept, short enough that a hung one does not hold up
// the start for long.
constexpr int HandOverTimeoutMs = 2000;

} // namespace

QString SingleInstance::nameFor(const AppDir &appDir)
{
    // The user's home tells users apart on every platform.
    const QString owner = QDir::homePath() + u'\n' + appDir.root();
    const QByteArray hash = QCryptographicHash::hash(owner.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("velbrin-") + QString::fromLatin1(hash.left(20));
}

SingleInstance::SingleInstance(QString name) : m_name(std::move(name))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::takeConnection);
}

bool SingleInstance::handOverToRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(HandOverTimeoutMs))
        return false;
    socket.write(ShowRequest.data(), ShowRequest.size());
    if (!socket.waitForBytesWritten(HandOverTimeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    if (m_server.listen(m_name))
        return true;
    // Nobody answered the hand-over, so what holds the name was left by a copy that crashed.
    if (m_server.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void SingleInstance::stopListening()
{
    m_server.close();
}

void SingleInstance::takeConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == ShowRequest.toByteArray())
                Q_EMIT startedAgain();
            socket->disconnectFromServer();
        });
    }
}
