#pragma once

#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// The player's own bird, which turns a somersault when it is tapped.
class MenuBird : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(pw::SkimmoSkeletonSkin* skin MEMBER _skin REQUIRED)

public:
    void OnSubmit() override;

protected:
    void OnStarted() override;

private:
    void Dress();

    Ref<SkimmoSkeletonSkin> _skin;
};

} // namespace pw
