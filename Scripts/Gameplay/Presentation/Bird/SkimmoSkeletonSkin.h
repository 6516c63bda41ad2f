#pragma once

#include "Platform/Render/Skeletons/SkeletonRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/DataManagement/Birds/Bird.h"
#include "Scripts/Gameplay/Simulation/Bird/BirdStates.h"

namespace pw {

class SkimmoNetworkBird;
class SkimmoSkeletonTextureBase;
class VisualBird;

/// Dresses the skeleton of its object as a bird. In play it also acts out what the drawn bird does, and tilts its
/// object's parent, which must be a container of its own. Menus use only the cosmetics and the two poses.
class SkimmoSkeletonSkin : public Component {
    Q_OBJECT
    Q_PROPERTY(QString idleAnimationName MEMBER _idleAnimationName)
    Q_PROPERTY(QString flapAnimationName MEMBER _flapAnimationName)
    Q_PROPERTY(QString glideAnimationName MEMBER _glideAnimationName)
    Q_PROPERTY(QString brakeAnimationName MEMBER _brakeAnimationName)
    Q_PROPERTY(QString diveAnimationName MEMBER _diveAnimationName)
    Q_PROPERTY(QString sleepingAnimationName MEMBER _sleepingAnimationName)
    Q_PROPERTY(float skinScaleFactor MEMBER SkinScaleFactor)
    /// What it wears until it is given a bird.
    Q_PROPERTY(QString bodySkin MEMBER _bodySkin)
    Q_PROPERTY(QString wingSkin MEMBER _wingSkin)
    Q_PROPERTY(QList<int> tints READ TintList WRITE SetTintList)

public:
    /// In degrees.
    static constexpr float MaxRotationPerFrameDiving = 10;
    static constexpr float MaxRotationPerFrameNotDiving = 10;

    /// Binds it to a bird in play, whose drawn bird is a `VisualBird`.
    void SetupSkin(SkimmoNetworkBird& networkBird);
    void SetupSkin(VisualBird& clientBird, ControlDirection facing, const Bird& cosmetics);

    void SetBirdCosmetics(const Bird& bird);
    /// A missing body or wings is left out; a missing or empty palette is the default one.
    void SetBirdCosmetics(const BirdPartBody* body, const BirdPartWings* wings, const BirdPartPalette* palette);
    /// Reads "body_skin", "wing_skin" and "tints", for the next `SetupSkimmoSkins`.
    void SetSkinPropertiesFromJson(const Json& skinSettings);
    /// Merges the body and the wings into one skin, and colours it.
    void SetupSkimmoSkins();

    /// Hovering, and standing. Without `queue` the pose shows at once.
    void PoseForUI(bool queue);
    void PoseForMatchSummary(bool queue);
    void ResetToIdleAnimation();

    void SetVisible(bool isVisible);
    void StartFlashing();
    void StopFlashing();
    /// Destroys its container, and so itself.
    void Seppuku();

    /// For the sorting layer, freezing and silhouettes.
    SkeletonRenderer& View() const { return Require<SkeletonRenderer>(); }
    /// For the opacity.
    SkimmoSkeletonTextureBase& SkeletonTexture() const;

    float SkinScaleFactor = 0.035f;
    /// Of a visible bird.
    float MaxOpacity = 1;

protected:
    void OnCreated() override;
    void OnLateFrameUpdate() override;

private:
    void SetupCustomMaterials();
    void Pose(std::string_view animation, bool queue);
    float DiveRotation(Vec2 travel) const;

    void OnFlightStateChanged(FlightState oldState, FlightState newState);
    void OnFacingDirectionChanged(ControlDirection oldDirection, ControlDirection newDirection);
    void OnBirdWasKilled(DeathCause cause);
    void OnVisualBirdStateChangedEvent(GameState flag, GameState newState, bool wasVisible, bool isVisible);

    QList<int> TintList() const { return {_tintMap.begin(), _tintMap.end()}; }
    void SetTintList(const QList<int>& tints) { _tintMap.assign(tints.begin(), tints.end()); }

    String _idleAnimationName{"flap-default"};
    String _flapAnimationName{"flap"};
    String _glideAnimationName{"glide"};
    String _brakeAnimationName{"glide-back"};
    String _diveAnimationName{"divebomb"};
    String _sleepingAnimationName{"sleeping"};

    String _bodySkin;
    String _wingSkin;
    std::vector<int> _tintMap;

    Ref<VisualBird> _clientBird;
    ControlDirection _facing = ControlDirection::RIGHT;
    Vec2 _clientPositionLastFrame;
    float _targetRotation = 0;
    std::optional<Sequence> _flashTween;
};

} // namespace pw
