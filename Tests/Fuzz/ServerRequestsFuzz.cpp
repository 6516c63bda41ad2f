// Requests to the backend, past the HTTP layer: the dispatcher, the argument checks and every operation, on a
// temporary SQLite database and the shipped content.
//
// An input is a byte of flags, an operation's name up to a newline, and the body. Flag 1 sends the session of a
// player who has signed in; flag 2 makes it a GET, and flag 4 sends the name as the whole target.

#include "Server/Api/Backend.h"
#include "Tests/Fuzz/Fuzz.h"
#include "Tests/ServerSupport/TemporaryFolder.h"

#include <future>

using namespace pw::server;
using pw::fuzz::FuzzExpect;

namespace {

constexpr int Statuses[] = {200, 400, 401, 403, 404, 409, 413, 426, 429, 500, 503};

std::filesystem::path ShippedAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "Assets";
}

struct Server {
    TemporaryFolder Folder;
    Content Game{ShippedAssets()};
    Relay OwnRelay{{.Address = "127.0.0.1", .Port = 0}};
    Backend Api{{.RateLimit = 0, .HasTestStore = true}, Game, OwnRelay, (Folder.Path() / "fuzz.db").string()};
    std::string Token;

    HttpResponse Send(HttpRequest request) {
        auto promise = std::make_shared<std::promise<HttpResponse>>();
        auto answer = promise->get_future();
        Api.Handle(std::move(request), [promise](HttpResponse response) { promise->set_value(std::move(response)); });
        FuzzExpect(answer.wait_for(std::chrono::seconds(30)) == std::future_status::ready, "every request is answered");
        return answer.get();
    }
};

Server* s_server = nullptr;

/// Signs the harness's player in, creating the account if it is gone.
void SignIn() {
    const std::string secret(40, 's');
    const HttpResponse signedIn = s_server->Send({.Method = "POST",
                                                  .Target = "/v1/auth/anonymous",
                                                  .Body = R"({"secret":")" + secret + R"(","forceCreate":true})",
                                                  .Address = "127.0.0.1"});
    FuzzExpect(signedIn.Status == 200, "the harness's player can sign in");
    for (const auto& [name, value] : signedIn.Headers) {
        if (name == "X-Session-Token")
            s_server->Token = value;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    s_server = new Server;
    SignIn();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pw::fuzz::FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const std::string name(pw::fuzz::AsText(input.Until('\n')));
    HttpRequest request{.Method = flags & 2 ? "GET" : "POST",
                        .Target = flags & 4 ? name : "/v1/" + name,
                        .Authorization = flags & 1 ? "Bearer " + s_server->Token : "",
                        .Body = std::string(pw::fuzz::AsText(input.Rest())),
                        .Address = "127.0.0.1"};
    const HttpResponse response = s_server->Send(std::move(request));
    // Later inputs need a player.
    if (name == "player/delete" || name == "auth/logout")
        SignIn();
    if (std::getenv("PELLOWICK_FUZZ_VERBOSE"))
        std::printf("%d %s\n", response.Status, response.Body.c_str());

    FuzzExpect(std::ranges::find(Statuses, response.Status) != std::end(Statuses), "the status is one of the API's");
    const auto body = nlohmann::json::parse(response.Body, nullptr, false);
    FuzzExpect(body.is_object() && body.value("status", 0) == response.Status,
               "the reply is JSON that repeats its status");
    FuzzExpect(response.Status != 500, "no request makes the server fail");
    return 0;
}
