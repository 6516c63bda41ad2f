#pragma once

#include "Platform/Ui/Label.h"

namespace pw {

class SkimmoNetworkBird;

/// Something that floats above a bird, in its player's colour. On an item with a `CanvasGroup`.
class SkimmoBirdNode : public RectComponent {
    Q_OBJECT
    /// Takes the player's colour.
    Q_PROPERTY(pw::Graphic* background MEMBER _background REQUIRED)

public:
    void SetupNode(SkimmoNetworkBird& networkBird);
    virtual void UpdateAlpha(float alpha);

protected:
    /// Subscribes to what else of the bird the node shows, and shows it.
    virtual void Follow(SkimmoNetworkBird&) {}

private:
    void ApplyPalette(int colourSlot);

    Ref<Graphic> _background;
};

class FlapCountNode : public SkimmoBirdNode {
    Q_OBJECT
    Q_PROPERTY(pw::Label* flapCountText MEMBER _flapCountText REQUIRED)

protected:
    void Follow(SkimmoNetworkBird& bird) override;

private:
    Ref<Label> _flapCountText;
};

/// Never fades: in a race it is all that tells the birds apart.
class SkimmoBirdColourPinNode : public SkimmoBirdNode {
    Q_OBJECT

public:
    void UpdateAlpha(float) override {}
};

/// The name tag.
class SkimmoBirdIdentifierNode : public SkimmoBirdNode {
    Q_OBJECT
    Q_PROPERTY(pw::Label* nameText MEMBER _nameText REQUIRED)

protected:
    void Follow(SkimmoNetworkBird& bird) override;

private:
    Ref<Label> _nameText;
};

} // namespace pw
