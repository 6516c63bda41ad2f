#pragma once

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <fmt/format.h>

namespace pw {

/// Passes everything on to the server, keeps what the game sent, and can hang up on the game in place of a reply.
class ServerLine : public QTcpServer {
public:
    explicit ServerLine(const std::string& serverUrl) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this, url = QUrl(QString::fromStdString(serverUrl))] {
            QTcpSocket* game = nextPendingConnection();
            auto* server = new QTcpSocket(game);
            server->connectToHost(url.host(), url.port());
            connect(game, &QTcpSocket::readyRead, [=, this] {
                const QByteArray request = game->readAll();
                Sent += request;
                server->write(request);
            });
            connect(server, &QTcpSocket::readyRead, [=, this] {
                if (std::exchange(DropsNextReply, false))
                    game->close();
                else if (game->isOpen())
                    game->write(server->readAll());
            });
        });
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{0}", serverPort()); }

    /// The body of the first request to that operation, such as "auth/anonymous"; empty if there was none.
    std::string BodyOf(const std::string& operation) const {
        const qsizetype start = Sent.indexOf(" /v1/" + QByteArray::fromStdString(operation) + " ");
        const qsizetype headersEnd = start < 0 ? -1 : Sent.indexOf("\r\n\r\n", start);
        if (headersEnd < 0)
            return {};
        static const QRegularExpression length("content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption);
        const QString headers = QString::fromLatin1(Sent.mid(start, headersEnd - start));
        return Sent.mid(headersEnd + 4, length.match(headers).captured(1).toLongLong()).toStdString();
    }

    bool DropsNextReply = false;
    /// Every byte that the game sent, in order.
    QByteArray Sent;
};

} // namespace pw
