#include "Platform/Services/Device/AppLinks.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Log.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace pw {

namespace {

constexpr int PatienceMilliseconds = 3000;
constexpr qint64 MaxLinkBytes = 2048;

std::string s_currentLink;

/// The socket is not in the data folder itself, whose path may be too long for one, and which can be wiped.
QString SocketName() {
    const std::string folder = std::filesystem::weakly_canonical(Application::PersistentDataPath() / "links");
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(folder), QCryptographicHash::Sha256);
    return "pellowick-" + QString::fromLatin1(digest.toHex().left(24));
}

bool Connect(QLocalSocket& socket) {
    socket.connectToServer(SocketName());
    return socket.waitForConnected(PatienceMilliseconds);
}

} // namespace

const std::string& AppLinks::Current() {
    return s_currentLink;
}

bool AppLinks::HandToRunningGame(const std::string& link) {
    QLocalSocket socket;
    if (!Connect(socket))
        return false;
    socket.write(QByteArray::fromStdString(link).left(MaxLinkBytes));
    return socket.waitForBytesWritten(PatienceMilliseconds);
}

AppLinks::AppLinks(std::string launchLink) : _server(std::make_unique<QLocalServer>()) {
    s_currentLink = std::move(launchLink);
    if (QLocalSocket probe; Connect(probe))
        return;
    // A game that crashed has left its socket behind.
    QLocalServer::removeServer(SocketName());
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(SocketName()))
        Log::Warning("Links cannot reach this game: {0}", _server->errorString().toStdString());
    QObject::connect(_server.get(), &QLocalServer::newConnection, [this] { Accept(); });
}

AppLinks::~AppLinks() = default;

void AppLinks::Accept() {
    while (QLocalSocket* socket = _server->nextPendingConnection()) {
        // The link is whatever was sent before the sender hung up.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket] {
            const std::string link = socket->read(MaxLinkBytes).toStdString();
            socket->deleteLater();
            if (link.empty())
                return;
            s_currentLink = link;
            LinkOpened.Raise(link);
        });
    }
}

} // namespace pw
