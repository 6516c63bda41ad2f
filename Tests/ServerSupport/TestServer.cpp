/*
 * Runs the server program as a child process on a database made for the test. A TestServer fills
 * in missing options, starts the process and learns its address from the log; every restart then
 * reuses that port. PostgreSQL databases are created through psql in a cluster that is looked up,
 * or started, on first use.
 */
#include "Tests/ServerSupport/TestServer.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

namespace pw::server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// For commands that must succeed: it waits, and throws with their output. The destructors here use
// ChildProcess directly and ignore the exit code, because they must not throw.
void Run(std::vector<std::string> command) {
    const TemporaryFolder folder;
    if (ChildProcess(command, folder.Path() / "log").Wait() != 0)
        throw std::runtime_error(fmt::format("{} failed:\n{}", command.front(), folder.Read("log")));
}

class OwnCluster {
public:
    OwnCluster() { Run({POSTGRES_SCRIPT, "start", Link()}); }
    ~OwnCluster() { ChildProcess({POSTGRES_SCRIPT, "stop", Link()}, "/dev/null").Wait(); }

    // The script has to leave a symbolic link here, since ClusterFolder reads the cluster's real
    // folder from it.
    fs::path Link() const { return _folder.Path() / "cluster"; }

private:
    TemporaryFolder _folder;
};

fs::path ClusterFolder() {
    if (const char* shared = std::getenv("PELLOWICK_TEST_CLUSTER"))
        return fs::read_symlink(shared);
    // Started the first time that it is needed, once per process, and stopped when the process
    // exits normally.
    static const OwnCluster own;
    return fs::read_symlink(own.Link());
}

// The host is a folder, so the connection goes through the Unix socket in it and not over TCP.
std::string PostgresUrl(std::string_view database) {
    return fmt::format("postgresql://pellowick@/{}?host={}", database, ClusterFolder().string());
}

std::vector<std::string> Psql(std::string statement) {
    // Connects to the "postgres" database, because a database cannot be created or dropped from
    // within itself.
    return {"psql", "--no-psqlrc", PostgresUrl("postgres"), "--command", std::move(statement)};
}

} // namespace

TestDatabase::TestDatabase(DatabaseKind kind) : _location(_folder.Path() / "test.db") {
    if (kind != DatabaseKind::Postgres)
        return;
    // The temporary folder's unique name also names the database. Its hyphen, dot and capitals are
    // why the statements quote it.
    _postgresName = _folder.Path().filename();
    _location = PostgresUrl(_postgresName);
    Run(Psql(fmt::format("CREATE DATABASE \"{}\" STRATEGY FILE_COPY", _postgresName)));
}

TestDatabase::~TestDatabase() {
    // FORCE ends connections that are still open and would make the drop fail.
    if (!_postgresName.empty())
        ChildProcess(Psql(fmt::format("DROP DATABASE \"{}\" WITH (FORCE)", _postgresName)), "/dev/null").Wait();
}

std::string TestDatabase::ReadFiles() const {
    fs::path folder = _folder.Path();
    if (!_postgresName.empty()) {
        Connection db(_location);
        // Brings changed pages from memory to the files, which would otherwise lack recent writes.
        // PostgreSQL names the database's folder by its oid.
        db.Execute("CHECKPOINT");
        const auto row = db.SelectOne<std::string>("SELECT oid FROM pg_database WHERE datname = current_database()");
        folder = ClusterFolder() / "data/base" / std::get<0>(row.value());
    }
    std::string bytes;
    for (const fs::path& file : fs::directory_iterator(folder))
        bytes += _folder.Read(file);
    return bytes;
}

TestServer::TestServer(TestServerOptions options) : _options(std::move(options)) {
    if (!_options.Database)
        _options.Database = std::make_shared<TestDatabase>(DatabaseKind::Sqlite);
    if (_options.Assets.empty())
        _options.Assets = ShippedAssets();
    Start();
}

int TestServer::Stop() {
    const int code = _process->SignalAndWait(SIGTERM);
    // Only after the process has gone, since the port cannot be bound while it is still listening
    // there.
    HoldPort();
    return code;
}

void TestServer::Kill() {
    _process->SignalAndWait(SIGKILL);
    HoldPort();
}

int TestServer::Port() const {
    return std::stoi(_url.substr(_url.rfind(':') + 1));
}

void TestServer::HoldPort() {
    _heldPort.emplace(Port());
}

// Never calls listen, so connections are refused. SO_REUSEADDR lets another socket with the same
// option bind beside it, and SOCK_CLOEXEC keeps the port from passing to child processes.
TestServer::PortHold::PortHold(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (_socket < 0 || setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        if (_socket >= 0)
            close(_socket);
        throw std::runtime_error(fmt::format("Cannot hold port {}: {}", port, std::strerror(error)));
    }
}

TestServer::PortHold::~PortHold() {
    close(_socket);
}

void TestServer::Start() {
    std::vector<std::string> command{ProgramFolder() / "pellowick-server",
                                     "--port=" + (_url.empty() ? "0" : std::to_string(Port())),
                                     "--database=" + _options.Database->Location(),
                                     "--assets=" + _options.Assets.string(),
                                     "--rate-limit=" + std::to_string(_options.RateLimit),
                                     "--relay-port=0"};
    if (_options.AccountLimit)
        command.push_back("--account-limit=" + std::to_string(*_options.AccountLimit));
    command.insert(command.end(), _options.Arguments.begin(), _options.Arguments.end());
    // Restarts append to the same log, so the search must begin after the earlier output or it
    // would find an old announcement.
    const size_t earlierLog = Log().size();
    _process.emplace(command, _folder.Path() / "log");

    constexpr std::string_view announcement = "Listening on ";
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!_process->HasExited() && std::chrono::steady_clock::now() < deadline) {
        const std::string log = Log();
        // The final line break shows that the line is complete; half of an address could be read
        // otherwise.
        if (const size_t at = log.find(announcement, earlierLog); at != log.npos && log.ends_with('\n')) {
            const size_t start = at + announcement.size();
            _url = log.substr(start, log.find('\n', start) - start);
            // Released only now that the server listens, so that the port is never free in
            // between.
            _heldPort.reset();
            return;
        }
        std::this_thread::sleep_for(5ms);
    }
    throw std::runtime_error("The server did not start:\n" + Log());
}

void TestServer::SetBux(const std::string& accountId, int bux) const {
    Connect().Execute("UPDATE accounts SET bux = :bux WHERE id = :id", bux, accountId);
}

fs::path ShippedAssets() {
    return ProgramFolder().parent_path() / "Assets";
}

} // namespace pw::server
