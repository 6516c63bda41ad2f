#pragma once

#include "Platform/Render/Renderer.h"
#include "Scripts/DataManagement/Birds/SkimmoBirdDetails.h"
#include "Scripts/Gameplay/Simulation/Bird/BirdStates.h"

namespace pw {

class SkimmoClientBird;
class SkimmoNetworkBird;
class SkimmoNetworkPlayer;
struct SkimmoBirdPosition;

/// Gives the drawn bird on its object the skin, trail and cup sound that its player chose, shows and hides them with
/// it, and sets off the effects of its deaths. A part that fails to load leaves the previous one in use.
class ClientBirdCosmeticsManager : public Component {
    Q_OBJECT
    Q_PROPERTY(QString skin MEMBER _tempSkinAssetRef)
    Q_PROPERTY(QString defaultCupSound MEMBER _defaultCupSoundAssetRef REQUIRED)
    Q_PROPERTY(QString defaultTrail MEMBER _defaultTrailAssetReference REQUIRED)
    /// Where on the bird its trail and its effects start.
    Q_PROPERTY(QPointF bodyCentre MEMBER _bodyCentre)
    Q_PROPERTY(QString acidDeathEffect MEMBER _acidDeathEffect)
    Q_PROPERTY(QString waterDeathEffect MEMBER _waterDeathEffect)
    Q_PROPERTY(QString laserDeathEffect MEMBER _laserDeathEffect)
    Q_PROPERTY(QString killsawDeathEffect MEMBER _killsawDeathEffect)
    Q_PROPERTY(QString boundaryDeathEffect MEMBER _boundaryDeathEffect)
    Q_PROPERTY(QString respawnEffect MEMBER _respawnEffect)
    Q_PROPERTY(QString portalEnterAudio MEMBER _portalEnterAudio)

public:
    static constexpr float SPECTATOR_OPACITY_LOCAL = 0.65f;
    static constexpr float SPECTATOR_OPACITY_REMOTE = 0.5f;

    Event<> CosmeticsLoadedEvent;

    void SetupBirdCosmetics(SkimmoNetworkBird& networkBird);
    /// Replaces all three with what the bird's details name now.
    void LoadCosmetics();

    void SetAllVisible(bool isVisible);
    void SetSkinVisible(bool isVisible);
    void SetTrailVisible(bool isVisible);

    /// None until they have loaded.
    SkimmoSkeletonSkin* Skin() const { return _birdSkin.Get(); }
    SkimmoTrail* Trail() const { return _trail.Get(); }
    SkimmoCupSound* CupSound() const { return _cupSound.Get(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override { StopListening(); }

private:
    void StopListening();
    void LoadSkin();
    void LoadTrail(const BirdPartTrail* trailPart);
    void LoadCupSound(const BirdPartCupSound* cupSound);
    void ApplySortingLayer();
    float SpectatorOpacity() const;
    const Template& DeathEffect(DeathCause cause) const;
    Routine PlayPortalSounds(Vec2 entrance, Vec2 exit);

    void OnControllingPlayerChanged();
    void OnIsSpectatingChanged(bool previous, bool current);
    void OnBirdDetailsChanged(const SkimmoBirdDetails& oldDetails, const SkimmoBirdDetails& newDetails);
    void OnBirdEnteredCup(int flapCount, bool isSwish);
    void OnBirdTraversedPortalEvent(const SkimmoBirdPosition& enterPosition, const SkimmoBirdPosition& exitPosition);
    void OnBirdStateFlagChanged(GameState changedFlag, GameState currentGameState, bool wasVisible, bool isVisible);
    void OnBirdWasKilled(DeathCause deathCause);

    Template _tempSkinAssetRef;
    Template _defaultCupSoundAssetRef;
    Template _defaultTrailAssetReference;
    Vec2 _bodyCentre;
    Template _acidDeathEffect;
    Template _waterDeathEffect;
    Template _laserDeathEffect;
    Template _killsawDeathEffect;
    Template _boundaryDeathEffect;
    Template _respawnEffect;
    Template _portalEnterAudio;

    Ref<SkimmoNetworkBird> _networkBird;
    Ref<SkimmoClientBird> _clientBird;
    Ref<SkimmoNetworkPlayer> _player;
    Ref<SkimmoSkeletonSkin> _birdSkin;
    Ref<SkimmoTrail> _trail;
    Ref<SkimmoCupSound> _cupSound;
    Ref<SkimmoCupSound> _defaultCupSound;
    Bird _cachedBirdCosmetics;
    Renderer::Layer _sortingLayer = Renderer::Layer::RemotePlayer;
    bool _isAwaitingRespawn = false;
};

} // namespace pw
