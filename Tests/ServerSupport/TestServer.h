#pragma once

#include "Server/Database/Connection.h"
#include "Tests/ServerSupport/ChildProcess.h"
#include "Tests/ServerSupport/TemporaryFolder.h"

namespace pw::server {

enum class DatabaseKind { Sqlite, Postgres };

/// An empty database that lasts as long as this object.
///
/// PostgreSQL ones are made in the cluster that PELLOWICK_TEST_CLUSTER links to, which CTest starts once for a whole
/// run. Without that variable the process starts a cluster of its own.
class TestDatabase {
public:
    explicit TestDatabase(DatabaseKind kind);
    ~TestDatabase();

    const std::string& Location() const { return _location; }
    /// Every byte that it has on disk.
    std::string ReadFiles() const;

private:
    TemporaryFolder _folder;
    std::string _postgresName;
    std::string _location;
};

struct TestServerOptions {
    /// Share one to put two servers on it. A new SQLite database by default.
    std::shared_ptr<TestDatabase> Database;
    /// The shipped assets by default.
    std::filesystem::path Assets;
    int RateLimit = 0;
    /// None for the server's own.
    std::optional<int> AccountLimit = 0;
    std::vector<std::string> Arguments;
};

/// A real `pellowick-server` process on a free loopback port. It answers as soon as it is constructed.
///
///     TestServer server;
///     Play("--server", server.Url());
class TestServer {
public:
    /// Throws, quoting the log, if the server does not come up.
    explicit TestServer(TestServerOptions options = {});

    const std::string& Url() const { return _url; }
    std::string Log() const { return _folder.Read("log"); }

    /// Asks it to stop, and returns its exit code.
    int Stop();
    /// SIGKILL.
    void Kill();
    /// After `Stop` or `Kill`: comes back at the same address, on the same database.
    void Start();
    /// The port, from the address.
    int Port() const;

    /// For arranging or checking what no operation offers.
    Connection Connect() const { return Connection(_options.Database->Location()); }
    void SetBux(const std::string& accountId, int bux) const;

private:
    /// While the server is down, its port stays taken: bound but not listening, so that a connection there is
    /// refused as it should be, and no other server of a run in parallel that asks for a free port is given this one
    /// and then answers what was meant for it. The server binds beside it when it comes back.
    class PortHold {
    public:
        explicit PortHold(int port);
        PortHold(const PortHold&) = delete;
        ~PortHold();

    private:
        int _socket;
    };

    void HoldPort();

    TestServerOptions _options;
    TemporaryFolder _folder;
    std::optional<ChildProcess> _process;
    std::string _url;
    std::optional<PortHold> _heldPort;
};

/// The Assets folder beside the programs.
std::filesystem::path ShippedAssets();

} // namespace pw::server
