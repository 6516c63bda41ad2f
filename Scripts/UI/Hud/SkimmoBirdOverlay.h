#pragma once

#include "Scripts/UI/Hud/SkimmoBirdNode.h"

#include <array>

namespace pw {

class Camera;
class SkimmoClientBird;

/// Tells players apart: by name in the lobby, by flap count in lowest flaps, by a pin in a race. It belongs below a
/// drawn bird, on an item with a `Canvas`, which it keeps over that bird on the screen so that no zoom shrinks the
/// text.
class SkimmoBirdOverlay : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::FlapCountNode* flapCountNode MEMBER _flapCountNode REQUIRED)
    Q_PROPERTY(pw::SkimmoBirdIdentifierNode* birdIdentifierNode MEMBER _birdIdentifierNode REQUIRED)
    Q_PROPERTY(pw::SkimmoBirdColourPinNode* birdColourPinNode MEMBER _birdColourPinNode REQUIRED)
    /// From the bird's middle, in world units.
    Q_PROPERTY(float heightAboveBird MEMBER _heightAboveBird)

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    std::array<SkimmoBirdNode*, 3> BirdNodes() const;
    void OnCameraUpdated();
    void ApplyNodeRules();
    void ApplySortingOrder();
    float AlphaNearLocalBird(const Camera& camera) const;

    Ref<FlapCountNode> _flapCountNode;
    Ref<SkimmoBirdIdentifierNode> _birdIdentifierNode;
    Ref<SkimmoBirdColourPinNode> _birdColourPinNode;
    float _heightAboveBird = 1.8f;
    Ref<SkimmoClientBird> _clientBird;
    Ref<SkimmoNetworkBird> _networkBird;
};

} // namespace pw
