/*
 * Fills the nodes that float above a bird and keeps them current. SetupNode handles the background
 * colour that they share, then calls Follow, where a subclass adds its own text. Each value is
 * subscribed to and also applied at once, since the events report only changes.
 */
#include "Scripts/UI/Hud/SkimmoBirdNode.h"

#include "Platform/Scene/CanvasGroup.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/UI/Colors/ColorManager.h"

namespace pw {

PW_QML_BASE(SkimmoBirdNode)
PW_QML_TYPE(FlapCountNode)
PW_QML_TYPE(SkimmoBirdColourPinNode)
PW_QML_TYPE(SkimmoBirdIdentifierNode)

void SkimmoBirdNode::SetupNode(SkimmoNetworkBird& networkBird) {
    networkBird.BirdColourPalleteId.OnValueChanged.Subscribe(this, [this](int, int slot) { ApplyPalette(slot); });
    ApplyPalette(networkBird.BirdColourPalleteId.Value());
    Follow(networkBird);
}

void SkimmoBirdNode::ApplyPalette(int colourSlot) {
    _background->SetColor(ColorManager::GetPlayerPalette(colourSlot).DarkColor);
}

void SkimmoBirdNode::UpdateAlpha(float alpha) {
    Require<CanvasGroup>().SetAlpha(alpha);
}

void FlapCountNode::Follow(SkimmoNetworkBird& bird) {
    // Captures the bird by reference, which works because the callback is kept in that bird's own
    // event. PropertyChanged covers other properties too, hence the name test below.
    const auto showCount = [this, &bird] { _flapCountText->SetText(std::to_string(bird.FlapCount())); };
    bird.PropertyChanged.Subscribe(this, [showCount](std::string_view name) {
        if (name == "FlapCount")
            showCount();
    });
    showCount();
}

void SkimmoBirdIdentifierNode::Follow(SkimmoNetworkBird& bird) {
    const auto showName = [this, &bird] { _nameText->SetText(bird.DisplayName()); };
    bird.BirdDetails.OnValueChanged.Subscribe(this, showName);
    showName();
}

} // namespace pw

#include "moc_SkimmoBirdNode.cpp"
