#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

namespace pw {

/// How the device's review flow ends. The numbers are the platform's.
enum class ReviewErrorCode : std::int32_t {
    NoError = 0,
    ErrorRequestingFlow = 1,
    ErrorLaunchingFlow = 2,
    /// Nothing on the device can ask for a review.
    PlayStoreNotFound = 3,
};

std::string_view NameOf(ReviewErrorCode code);

/// Allows one launch of the review flow.
struct ReviewTicket {
    std::uint64_t Id = 0;
};

/// A ticket, or why there is none.
struct ReviewFlowRequest {
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    std::optional<ReviewTicket> Ticket;
};

/// The device's review flow. Its card is the game's own: the player rates or closes it, and the rating goes nowhere.
/// Like the phone's, it never tells whether the player rated.
class ReviewClient : public Mortal {
public:
    /// The screen listens here and covers the game with the card, and completes the source once the card is gone. A
    /// screen that cannot show it now lets go of the source instead. Without a listener the device has no review flow.
    static inline Event<const TaskSource<>&> CardRequested;

    /// Answers in a later frame. Refused while the card is up.
    Task<ReviewFlowRequest> RequestReviewFlow();
    /// Answers once the card is gone. Each ticket is good for one launch of this client.
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewTicket ticket);

private:
    std::set<std::uint64_t> _tickets;
    std::uint64_t _lastTicket = 0;
    bool _isCardOpen = false;
};

} // namespace pw
