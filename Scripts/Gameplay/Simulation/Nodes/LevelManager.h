#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoBirdPosition.h"

namespace pw {

struct HoleDefinition;

/// On the root of a level: where birds start and where they are headed.
class LevelManager : public Component {
public:
    static constexpr std::string_view TeeName = "Respawn";

    explicit LevelManager(std::shared_ptr<const HoleDefinition> definition = {}) : _definition(std::move(definition)) {}

    /// The last one created, until it is destroyed.
    static LevelManager* Current();

    /// When not set, the descendant named `TeeName`.
    Ref<SceneObject> TeeBox;
    ControlDirection InitialSpawnDirection = ControlDirection::RIGHT;
    /// The mouth of the real cup, moving as it is drawn.
    Ref<SceneObject> Cup;

    /// A level without a tee logs an error and starts birds at its origin.
    SkimmoBirdPosition InitialSpawnPosition() const;
    /// None for a level that was not built from a hole file.
    const HoleDefinition* Definition() const { return _definition.get(); }

private:
    void OnCreated() override;

    std::shared_ptr<const HoleDefinition> _definition;
};

} // namespace pw
