#pragma once

#include <memory>

namespace pw {

/// Tells the steps of a tutorial that the player has skipped it. Copies share the answer.
class CancellationToken {
public:
    /// Ends the steps. It is no failure, and so no `std::exception`.
    struct Cancelled {};

    void Cancel() const { *_isCancelled = true; }
    bool IsCancelled() const { return *_isCancelled; }
    void ThrowIfCancelled() const {
        if (IsCancelled())
            throw Cancelled();
    }

private:
    std::shared_ptr<bool> _isCancelled = std::make_shared<bool>(false);
};

} // namespace pw
