#pragma once

namespace pw {

/// Held while an answer from outside the process is due. A clock that is stepped by hand keeps to real time meanwhile,
/// or the game's time limits would run out before any server could answer.
class PendingReply {
public:
    PendingReply() { ++_count; }
    PendingReply(const PendingReply&) : PendingReply() {}
    PendingReply& operator=(const PendingReply&) = default;
    ~PendingReply() { --_count; }

    static bool Any() { return _count > 0; }

private:
    static inline int _count = 0;
};

} // namespace pw
