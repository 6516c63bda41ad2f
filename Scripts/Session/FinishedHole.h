#pragma once

#include <optional>
#include <string>

namespace pw {

struct Hole;

/// How the local player did on a hole.
struct FinishedHole {
    std::string CourseID;
    const pw::Hole& Hole;
    int FlapCount = 0;
    bool DidFindGhostHole = false;
};

/// What the session asks of the game-type manager when a single-player round is over.
class IFinishedHoleSource {
public:
    /// None if the latest round has no course, no hole or no entry for the local bird.
    virtual std::optional<FinishedHole> GetFinishedHole() const = 0;

protected:
    ~IFinishedHoleSource() = default;
};

} // namespace pw
