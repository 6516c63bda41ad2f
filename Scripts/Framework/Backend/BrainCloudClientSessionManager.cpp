/*
 * Sets up the backend client and the online services when the component is created, and holds the
 * two `Expect` helpers that turn a failed reply into an exception. The client is added and
 * initialised before the services are built on it.
 */
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"

#include "Scripts/Framework/Backend/BackendOnlineServices.h"
#include "Scripts/Infrastructure/Utilities/AppVersion.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"

namespace pw {

PW_QML_TYPE(BrainCloudClientSessionManager)

namespace {

/// "1.2.3" of "v1.2.3 (45)".
std::string VersionNumber() {
    const std::string version = AppVersion::GetVersionString();
    const size_t start = version.find_first_of("0123456789");
    // "v1.2.3 (45)" has its first digit at 1 and its space at 6, so 5 characters are taken.
    // Without a space the length is huge and `substr` stops at the end; without a digit it throws.
    return version.substr(start, version.find(' ') - start);
}

} // namespace

void BrainCloudClientSessionManager::OnCreated() {
    ClientSessionManager::OnCreated();
    // The base's step can end this object, and then no client or services are added.
    if (!IsAlive())
        return;
    SetCurrentSessionStatus(std::make_shared<BrainCloudSessionStatus>());
    BC = &Object().AddComponent<BackendClient>();
    BC->Init(LaunchOptions::Current.Server, VersionNumber());
    OnlineServices = std::make_shared<BackendOnlineServices>(*BC);
}

Task<BrainCloudResponse> BrainCloudClientSessionManager::Expect(Task<BackendReply> call, std::string failureMessage,
                                                                std::string callerName) {
    const BackendReply reply = co_await call;
    if (!reply.IsSuccess())
        throw BrainCloudException(failureMessage, reply.Text, callerName);
    co_return BrainCloudResponse(reply.Text);
}

Task<BrainCloudResponse> BrainCloudClientSessionManager::Expect(Task<BackendReply> call) {
    const BackendReply reply = co_await call;
    if (!reply.IsSuccess())
        throw Exception(reply.Text);
    co_return BrainCloudResponse(reply.Text);
}

} // namespace pw

#include "moc_BrainCloudClientSessionManager.cpp"
