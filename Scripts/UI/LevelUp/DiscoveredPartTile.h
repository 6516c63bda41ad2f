#pragma once

#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"

namespace pw {

/// A glimpse of a part that eggs can hold from now on: a body's silhouette, or else the emblem of its kind.
class DiscoveredPartTile : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* nameText MEMBER _nameText REQUIRED)
    Q_PROPERTY(pw::Label* typeText MEMBER _typeText REQUIRED)
    Q_PROPERTY(pw::Image* emblem MEMBER _emblem REQUIRED)
    Q_PROPERTY(pw::SkimmoSkeletonSkin* skin MEMBER _skin REQUIRED)

public:
    void Setup(const BirdPart& part);

private:
    Ref<Label> _nameText;
    Ref<Label> _typeText;
    Ref<Image> _emblem;
    Ref<SkimmoSkeletonSkin> _skin;
};

} // namespace pw
