/*
 * Runs the review flow in two steps: a request hands out a numbered ticket, and a launch spends it
 * and waits for the card. Whoever listens to CardRequested decides how that wait ends, by
 * completing the source or dropping it.
 */
#include "Platform/Services/Review/ReviewClient.h"

#include "Platform/Core/Clock.h"

namespace pw {

std::string_view NameOf(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    }
    return "Unknown";
}

Task<ReviewFlowRequest> ReviewClient::RequestReviewFlow() {
    co_await NextFrame();
    if (!CardRequested.HasListeners())
        co_return ReviewFlowRequest{ReviewErrorCode::PlayStoreNotFound};
    if (_isCardOpen)
        co_return ReviewFlowRequest{ReviewErrorCode::ErrorRequestingFlow};
    _tickets.insert(++_lastTicket);
    co_return ReviewFlowRequest{ReviewErrorCode::NoError, ReviewTicket{_lastTicket}};
}

Task<ReviewErrorCode> ReviewClient::LaunchReviewFlow(ReviewTicket ticket) {
    // Erasing comes first, so a ticket is spent even if an open card then refuses the launch.
    // Numbers start at 1, so a default ticket with id 0 is refused.
    if (!_tickets.erase(ticket.Id) || _isCardOpen)
        co_return ReviewErrorCode::ErrorLaunchingFlow;
    if (!CardRequested.HasListeners())
        co_return ReviewErrorCode::PlayStoreNotFound;

    const Task<> card = [&] {
        const TaskSource<> source;
        CardRequested.Raise(source);
        return source.GetTask();
    }();
    // A listener may answer during Raise, and then no card is open.
    _isCardOpen = !card.IsCompleted();
    const Finally closed([this] { _isCardOpen = false; });
    try {
        co_await card;
    } catch (const TaskCancelled&) {
        // Only a dropped source becomes an error code; any other cancellation is passed on.
        if (!card.IsCancelled())
            throw;
        co_return ReviewErrorCode::ErrorLaunchingFlow;
    }
    co_return ReviewErrorCode::NoError;
}

} // namespace pw
