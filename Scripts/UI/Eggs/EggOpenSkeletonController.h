#pragma once

#include "Platform/Core/String.h"
#include "Platform/Render/Skeletons/SkeletonRenderer.h"
#include "Scripts/Rules/BirdParts.h"

namespace pw {

/// The egg. Its skeleton has a skin and an opening clip for each rarity, and the shared clips "idle" and "tap".
class EggOpenSkeletonController : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::SkeletonRenderer* skeletonView MEMBER _skeletonView REQUIRED)
    /// Every opening clip must carry this event, or the egg never opens.
    Q_PROPERTY(QString showBirdieEventName MEMBER _showBirdieEventName REQUIRED)

public:
    static std::string GetEggSkinName(rules::PartRarity rarity);
    static std::string GetEggAnimationName(rules::PartRarity rarity, std::string_view animationName);

    /// A whole egg of that rarity, idling.
    void SetEggRank(rules::PartRarity rarity);
    void PlayTapAnimation();
    /// Calls back at the moment when the shell bursts.
    void PlayEggOpenAnimation(std::function<void()> showBirdieCallback);

protected:
    void OnCreated() override;

private:
    void OnSkeletonAnimationEvent(int track, const std::string& name);

    Ref<SkeletonRenderer> _skeletonView;
    String _showBirdieEventName;
    rules::PartRarity _rarity = rules::PartRarity::Common;
    std::function<void()> _showBirdieCallback;
};

} // namespace pw
