#include "Tests/Scripts/Backend/PlayerTest.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace pw {
namespace {

/// Passes everything on to the server, and can hang up on the game in place of a reply.
class FlakyProxy : public QTcpServer {
public:
    explicit FlakyProxy(const std::string& serverUrl) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this, url = QUrl(QString::fromStdString(serverUrl))] {
            QTcpSocket* game = nextPendingConnection();
            auto* server = new QTcpSocket(game);
            server->connectToHost(url.host(), url.port());
            connect(game, &QTcpSocket::readyRead, [=] { server->write(game->readAll()); });
            connect(server, &QTcpSocket::readyRead, [=, this] {
                if (std::exchange(DropsNextReply, false))
                    game->close();
                else if (game->isOpen())
                    game->write(server->readAll());
            });
        });
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{0}", serverPort()); }

    bool DropsNextReply = false;
};

using DroppedConnection = PlayerTest;

TEST_F(DroppedConnection, APurchaseOrAHatchWhoseReplyIsLostHappensOnceAndSucceeds) {
    FlakyProxy proxy(_server.Url());
    Session().BC->Init(proxy.Url(), "1.0.0");
    SignIn();
    _server.SetBux(Account().AccountId, 1000);

    proxy.DropsNextReply = true;
    const UserItem egg = Await(Session().PurchaseItemWithBux("EggCommon", 1)).at(0);
    EXPECT_EQ(Account().Bux().Balance, 1000 - egg.ItemDefinition.BuxPrice());
    EXPECT_EQ(Inventory().Eggs().size(), 1u);

    proxy.DropsNextReply = true;
    const Bird hatched = Await(Session().OpenEggAsync(Rarity::Common, *egg.ItemId));
    EXPECT_THAT(Birds(), testing::ElementsAre(Bird::DefaultBird, hatched));
}

} // namespace
} // namespace pw
