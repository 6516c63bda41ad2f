#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pw {

/// Any of the callbacks may be empty.
struct ShowAdRequest {
    using Callback = std::function<void()>;

    std::string Placement;
    /// Unix seconds; 0 until the ad is shown.
    std::int64_t TimestampShown = 0;
    /// The reward was granted, or the interstitial was skipped. One that is shown only opens and closes.
    Callback SuccessCallback;
    Callback FailureCallback;
    Callback OpenedCallback;
    Callback ClosedCallback;

    /// By value, since a callback may replace the request that holds it.
    static void Invoke(Callback callback) {
        if (callback)
            callback();
    }
};

} // namespace pw
