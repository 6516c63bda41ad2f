/*
 * Turns the command line into a running server. `main` fills `Options` through `Describe` and
 * hands them to `Serve`, which prepares the process, builds the HTTP server, the relay and the
 * backend, and then waits on the main thread for a stop signal. While it waits, it sweeps the
 * backend at intervals. What `Serve` throws is logged and ends the process with status 1.
 */
#include "Server/Api/Backend.h"
#include "Server/Common/AppVersion.h"
#include "Server/Common/Log.h"
#include "Server/Common/Secrets.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace pw::server {
namespace {

namespace fs = std::filesystem;

constexpr timespec SweepInterval{.tv_sec = 15 * 60};

/// Outside the game's own data folder, which deleting an account wipes.
fs::path DefaultDatabaseFile() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/a the file is
    // /home/a/.local/share/pellowick-server/pellowick.db, and without HOME the path starts at the
    // working directory.
    const fs::path base = dataHome && *dataHome ? dataHome : fs::path(home ? home : ".") / ".local/share";
    return base / "pellowick-server" / "pellowick.db";
}

struct Options {
    HttpOptions Http;
    BackendOptions Api;
    // Empty means that the option was not given, and `Serve` then takes the HTTP server's address.
    // The port below works the same way.
    std::optional<std::string> RelayListen;
    std::optional<std::uint16_t> RelayPort;
    std::string RelayAddress;
    std::string Database = DefaultDatabaseFile();
    // Two levels above the executable: /opt/game/bin/server looks in /opt/game/Assets, whatever
    // the working directory is.
    fs::path Assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "Assets";
    bool AllowPlainHttp = false;
    // Empty lets `Serve` decide from the address that was bound.
    std::optional<bool> HasTestStore;
};

void Describe(CLI::App& app, Options& options) {
    // Applies only to options added after it, so it has to stay first. It puts each default into
    // the help text.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.Http.Address, "The IP address to listen on");
    app.add_option("--port", options.Http.Port, "The TCP port; 0 takes any free one");
    app.add_option("--relay-listen", options.RelayListen, "The IPv4 address to relay on, if not the one above");
    app.add_option("--relay-port", options.RelayPort, "The relay's UDP port, if not the number above");
    app.add_option("--relay-address", options.RelayAddress, "The name or IPv4 address at which players find the relay");
    app.add_option("--database", options.Database, "An SQLite file, or postgresql://user@host/name")
        ->envname("PELLOWICK_DATABASE");
    app.add_option("--assets", options.Assets, "The folder that holds Data/ and Courses/");
    auto* certificate = app.add_option("--certificate", options.Http.CertificateFile, "A PEM chain; turns TLS on");
    auto* key = app.add_option("--key", options.Http.KeyFile, "The certificate's PEM key");
    // Each needs the other, so giving one alone already fails in parsing.
    certificate->needs(key);
    key->needs(certificate);
    app.add_flag("--allow-plain-http", options.AllowPlainHttp, "Serve beyond loopback without TLS, as behind a proxy");
    app.add_option("--test-store", options.HasTestStore, "on or off; by default on only for players on this machine");
    // A validator returns its complaint, and an empty text means that the value is good.
    app.add_option("--minimum-app-version", options.Api.MinimumAppVersion, "Older games are told to update")
        ->check(CLI::Validator(
            [](const std::string& text) { return ParseAppVersion(text) ? "" : "not a version such as 1.2.3"; },
            "VERSION"));
    app.add_option("--rate-limit", options.Api.RateLimit, "Requests a second from one address; 0 for no limit")
        ->check(CLI::Range(0, 1'000'000));
    app.add_option("--account-limit", options.Api.AccountLimit,
                   "New accounts from one address in five minutes; 0 for no limit")
        ->check(CLI::Range(0, 1'000'000));
    app.add_option("--connection-limit", options.Http.MostConnectionsPerAddress, "Connections from one address")
        ->check(CLI::PositiveNumber);
    app.add_option("--timeout", options.Http.Timeout, "Seconds that a slow or idle connection is given")
        ->check(CLI::PositiveNumber)
        ->default_val(options.Http.Timeout.count());
}

/// Threads inherit the mask, so this comes before any is started.
sigset_t HoldStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A blocked signal stays pending instead of ending the process, until `Serve` collects it with
    // sigtimedwait.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void PrepareProcess() {
    // Writing to a socket that the peer has closed then returns an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // Leaves group and others without access to new files: one created with mode 0666 ends up as
    // 0600. This must precede the creation of the database and its folder.
    umask(S_IRWXG | S_IRWXO);
    // Each connection takes a file descriptor, so the soft limit is raised to the hard one, which
    // needs no privilege. If that fails, the server runs with the limit it has.
    if (rlimit files; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    InitializeSecrets();
}

void Serve(const Options& options) {
    PrepareProcess();
    const sigset_t stopSignals = HoldStopSignals();
    const Content content(options.Assets);

    HttpServer http(options.Http);
    // The constructor has bound the port, but no connection is accepted before `Start`, so
    // throwing here comes before any password could arrive.
    if (!http.IsOnLoopback() && options.Http.CertificateFile.empty() && !options.AllowPlainHttp)
        throw std::runtime_error("Passwords would cross the network in the clear. Give --certificate and --key, or "
                                 "--allow-plain-http if something else encrypts them.");

    if (options.Database == DefaultDatabaseFile())
        fs::create_directories(DefaultDatabaseFile().parent_path());
    // The relay can share the HTTP server's port number, since one uses UDP and the other TCP.
    Relay relay({.Address = options.RelayListen.value_or(options.Http.Address),
                 .Port = options.RelayPort.value_or(options.Http.Port),
                 .PublicAddress = options.RelayAddress,
                 .MostConnectionsPerAddress = options.Http.MostConnectionsPerAddress});
    BackendOptions api = options.Api;
    // Loopback alone does not prove that the players are local: with --allow-plain-http a proxy
    // may be passing on others, so the test store then stays off unless it is asked for.
    api.HasTestStore = options.HasTestStore.value_or(http.IsOnLoopback() && !options.AllowPlainHttp);
    Backend backend(api, content, relay, options.Database);
    http.Start(backend);
    Log("Relaying on UDP port {}", relay.Port());
    Log("Listening on {}", http.Url());

    // A stop signal returns its positive number and ends the loop. The timeout returns -1, which
    // runs the sweep, and so does an interrupted wait, only earlier.
    while (sigtimedwait(&stopSignals, nullptr, &SweepInterval) < 0)
        backend.Sweep();
    Log("Stopping");
    // `backend` is declared after `http` and so destroyed before it. Stopping here ends the calls
    // into the backend while it still exists.
    http.Stop();
}

} // namespace
} // namespace pw::server

int main(int argc, char** argv) {
    CLI::App app("The Pellowick backend and relay. See docs/server.md.", "pellowick-server");
    pw::server::Options options;
    Describe(app, options);
    // Returns from `main` by itself after a parse error or --help, so `Serve` sees only options
    // that passed their checks.
    CLI11_PARSE(app, argc, argv);
    try {
        Serve(options);
    } catch (const std::exception& error) {
        pw::server::Log("Cannot start: {}", error.what());
        return 1;
    }
}
