#include "Scripts/Gameplay/Presentation/Bird/BirdEffect.h"

namespace pw {

SceneObject* BirdEffect::Spawn(const Template& effect, Vec2 position) {
    if (!effect.IsSet())
        return nullptr;
    // Placed first: its sound starts as it is enabled.
    std::unique_ptr<SceneObject> object = effect.Create();
    object->SetLocalPosition(position);
    return &Instantiate(std::move(object));
}

} // namespace pw
