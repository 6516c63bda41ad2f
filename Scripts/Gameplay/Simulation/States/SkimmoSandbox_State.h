#pragma once

#include "Scripts/Framework/AppFlow/HomeStates.h"

namespace pw {

class Scene;
struct HoleDefinition;

/// Plays one level over and over, outside the courses. The level stands in the game scene, so a restart does not
/// reload it.
class SkimmoSandbox_State : public Sandbox_State {
    Q_OBJECT

public:
    /// Call before entering: a level key, or the path of a hole file. Throws if that is no playable hole.
    void SetLevel(const std::string& keyOrPath);

protected:
    void QuickLaunchSandbox() override;

private:
    void PlaceLevel(Scene& scene);

    std::shared_ptr<const HoleDefinition> _level;
    std::string _levelName;
};

} // namespace pw
