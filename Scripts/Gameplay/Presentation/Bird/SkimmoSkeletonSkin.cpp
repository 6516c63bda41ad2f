/*
 * Turns a bird's cosmetics into one skin on a skeleton, and a drawn bird's events into clips,
 * scale, opacity and tilt. Skin names and tints are stored first, and reach the figure when
 * SetupSkimmoSkins runs. SetupSkin ties the component to a drawn bird: from then on its events
 * choose the clip of the action track, while a second track loops by itself. Each late frame then
 * compares the bird's position with the last one and turns the parent object towards the slope of
 * a dive, or back to level. Before SetupSkin has run, the tilt does nothing.
 */
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Random.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Presentation/Bird/BirdTints.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonTexture.h"
#include "Scripts/Gameplay/Presentation/Bird/VisualBird.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

PW_QML_TYPE(SkimmoSkeletonSkin)

namespace {

constexpr int ActionTrack = 0;
/// Blinking, flickering and the like go on whatever the bird does.
constexpr int AmbientTrack = 1;
constexpr std::string_view AmbientAnimation = "ambient";
constexpr float LatestAmbientStart = 60;

constexpr float FlashFadeTime = 0.1f;
constexpr float AsleepOpacity = 0.5f;
/// Short, so that a flap answers the finger.
constexpr float FlapMixDuration = 0.03f;

} // namespace

// Dresses the figure from the declared skins and tints if it has no named skin yet, so one that
// was set earlier is not replaced.
void SkimmoSkeletonSkin::OnCreated() {
    if (!GetComponent<SkeletonRenderer>())
        throw MissingReferenceException("SkimmoSkeletonSkin needs a skeleton animation component.");
    View().Animator().Play(AmbientTrack, AmbientAnimation, {.Loops = true});
    if (View().Figure().SkinName().empty())
        SetupSkimmoSkins();
}

SkimmoSkeletonTextureBase& SkimmoSkeletonSkin::SkeletonTexture() const {
    return Require<SkimmoSkeletonTextureBase>();
}

void SkimmoSkeletonSkin::SetupSkin(SkimmoNetworkBird& networkBird) {
    auto* clientBird = dynamic_cast<VisualBird*>(networkBird.ClientBird());
    if (!clientBird)
        throw MissingReferenceException("The bird has no drawn bird for its skin to follow.");
    SetupSkin(*clientBird, networkBird.FacingDirection(), networkBird.BirdDetails.Value().BirdCosmetics);
}

void SkimmoSkeletonSkin::SetupSkin(VisualBird& clientBird, ControlDirection facing, const Bird& cosmetics) {
    _clientBird = &clientBird;
    // The first late frame measures travel from here. Starting from the default position instead,
    // a bird bound in mid-dive would seem to have come all the way from the origin.
    _clientPositionLastFrame = clientBird.Object().LocalToWorld().Origin;
    clientBird.VisualFlightStateChangedEvent.Subscribe(this, &SkimmoSkeletonSkin::OnFlightStateChanged);
    clientBird.VisualFacingDirectionChangedEvent.Subscribe(this, &SkimmoSkeletonSkin::OnFacingDirectionChanged);
    clientBird.VisualBirdWasKilledEvent.Subscribe(this, &SkimmoSkeletonSkin::OnBirdWasKilled);
    clientBird.VisualBirdStateChangedEvent.Subscribe(this, &SkimmoSkeletonSkin::OnVisualBirdStateChangedEvent);

    // Called directly, as the event tells of changes and the bird already faces some way. The
    // handler ignores its first argument, so LEFT means nothing here.
    OnFacingDirectionChanged(ControlDirection::LEFT, facing);
    SetBirdCosmetics(cosmetics);
    // Or a flock would blink in step.
    View().Animator().Play(AmbientTrack, AmbientAnimation,
                           {.Loops = true, .StartTime = Random::Range(0.f, LatestAmbientStart)});
}

void SkimmoSkeletonSkin::SetBirdCosmetics(const Bird& bird) {
    SetBirdCosmetics(bird.GetBody(), bird.GetWings(), bird.GetPalette());
}

// All three values are replaced, so nothing of an earlier bird stays. A null body or wings becomes
// an empty name, which SetupSkimmoSkins passes over without an error.
void SkimmoSkeletonSkin::SetBirdCosmetics(const BirdPartBody* body, const BirdPartWings* wings,
                                          const BirdPartPalette* palette) {
    _bodySkin = body ? body->BodySkinName : std::string();
    _wingSkin = wings ? wings->WingSkinName : std::string();
    _tintMap = palette ? palette->TintsArray : BirdPartPalette::DefaultTints;
    SetupSkimmoSkins();
}

void SkimmoSkeletonSkin::SetSkinPropertiesFromJson(const Json& skinSettings) {
    // A missing key reads as null, which fails the type checks below, so that setting keeps its
    // present value.
    const auto member = [&](const char* key) { return skinSettings.contains(key) ? skinSettings[key] : Json(); };
    if (const Json body = member("body_skin"); body.is_string())
        _bodySkin = body.get<std::string>();
    if (const Json wings = member("wing_skin"); wings.is_string())
        _wingSkin = wings.get<std::string>();
    if (const Json tints = member("tints"); tints.is_array()) {
        // The list is replaced as a whole, and entries that are not integers are dropped, which
        // moves later ones forward: [1, "x", 3] becomes [1, 3]. An empty array clears the tints.
        _tintMap.clear();
        for (const Json& tint : tints) {
            if (tint.is_number_integer())
                _tintMap.push_back(tint.get<int>());
        }
    }
}

// Problems are logged and not passed on to the caller. It may run again at any time after the
// names or tints change, since it builds a new skin on each call.
void SkimmoSkeletonSkin::SetupSkimmoSkins() {
    if (!GetComponent<SkeletonRenderer>()) {
        Log::Error("Cannot set up skin. Reference to skeleton could not be found.");
        return;
    }
    if (!Assets::Exists(View().SkeletonKey)) {
        Log::Error("Cannot set up skin. Reference to skeletonData could not be found.");
        return;
    }
    try {
        Skeleton& figure = View().Figure();
        Skin built{.Name = "BuiltSkin(" + Name() + ")"};
        // A name that the skeleton data lacks is logged, and the other part is still worn.
        for (const std::string& name : {std::string(_bodySkin), std::string(_wingSkin)}) {
            if (const Skin* skin = figure.Data().FindSkin(name))
                built.Add(*skin);
            else if (!name.empty())
                Log::Error("Cannot find the skin '{0}' in {1}.", name, figure.Data().Name);
        }
        figure.SetSkin(built);
        // A frozen bird is not posed again, so it gets the pose of its clips now.
        View().Advance(0);
        SetupCustomMaterials();
    } catch (const Exception& failure) {
        Log::Error("Cannot set up skin. {0}", failure.what());
    }
}

// Goes over every slot, so that no slot keeps a tint of the palette before.
void SkimmoSkeletonSkin::SetupCustomMaterials() {
    Skeleton& figure = View().Figure();
    for (size_t slot = 0; slot < figure.Slots().size(); ++slot)
        figure.SetTint(slot, BirdTints::OfSlot(_tintMap, figure.Slots()[slot].Name));
}

void SkimmoSkeletonSkin::PoseForUI(bool queue) {
    Pose("floppy_birdie", queue);
}

void SkimmoSkeletonSkin::PoseForMatchSummary(bool queue) {
    Pose("idle_birdie", queue);
}

// Queued, the clip waits its turn on the action track. Otherwise it starts without blending, and
// the advance by zero poses the figure now, so the old pose is not shown for another frame.
void SkimmoSkeletonSkin::Pose(std::string_view animation, bool queue) {
    if (queue) {
        View().Animator().Queue(ActionTrack, animation, {.Loops = true});
        return;
    }
    View().Animator().Play(ActionTrack, animation, {.Loops = true, .MixDuration = 0});
    View().Advance(0);
}

// Replaces whatever the action track holds, without a blend. Unlike Pose it does not advance the
// view, so the figure changes when it is next posed.
void SkimmoSkeletonSkin::ResetToIdleAnimation() {
    View().Animator().Play(ActionTrack, _idleAnimationName, {.Loops = true, .MixDuration = 0});
}

void SkimmoSkeletonSkin::OnFlightStateChanged(FlightState oldState, FlightState newState) {
    // Starting the clip of an unchanged state again would make its loop jump back to the
    // beginning.
    if (oldState == newState)
        return;
    SkeletonAnimator& animator = View().Animator();
    const PlayOptions looping{.Loops = true};
    // Flapping, diving and dropping cut in at once. The other states queue their clips, so that a
    // flap under way can finish: going from FLAPPING to GLIDING lets the flap end before the glide
    // loops.
    switch (newState) {
    case FlightState::NOMINAL: animator.Queue(ActionTrack, _idleAnimationName, looping); break;
    case FlightState::FLAPPING: animator.Play(ActionTrack, _flapAnimationName, {.MixDuration = FlapMixDuration}); break;
    case FlightState::GLIDING: animator.Queue(ActionTrack, _glideAnimationName, looping); break;
    case FlightState::BRAKING: animator.Queue(ActionTrack, _brakeAnimationName, looping); break;
    case FlightState::DIVING: animator.Play(ActionTrack, _diveAnimationName, looping); break;
    case FlightState::DROPPING: animator.Play(ActionTrack, _idleAnimationName, looping); break;
    }
}

void SkimmoSkeletonSkin::OnFacingDirectionChanged(ControlDirection, ControlDirection newDirection) {
    _facing = newDirection;
    // The art faces right, and a negative X scale mirrors it. With a factor of 0.035, RIGHT gives
    // (0.035, 0.035) and LEFT gives (-0.035, 0.035). The scale is set afresh, not multiplied, so
    // repeating a direction changes nothing.
    Object().SetLocalScale(Vec2(newDirection == ControlDirection::RIGHT ? 1 : -1, 1) * SkinScaleFactor);
}

// A bird lost to water stays in view, asleep at half opacity. Other causes hide it by opacity
// alone, and its object lives on.
void SkimmoSkeletonSkin::OnBirdWasKilled(DeathCause cause) {
    if (cause == DeathCause::WATER)
        View().Animator().Queue(ActionTrack, _sleepingAnimationName, {.Loops = true});
    SkeletonTexture().SetOpacity(cause == DeathCause::WATER ? AsleepOpacity : 0);
}

// The flag says what changed and the new state how: DEAD changed and no longer set means that the
// bird is back. Only the clip is reset here, not the opacity that OnBirdWasKilled set.
void SkimmoSkeletonSkin::OnVisualBirdStateChangedEvent(GameState flag, GameState newState, bool, bool) {
    if (flag == GameState::DEAD && !HasAny(newState, GameState::DEAD))
        ResetToIdleAnimation();
}

// Runs late in the frame and leaves when no time passes. The turning limit counts frames, not
// seconds, so without that check the bird would go on turning during a pause.
void SkimmoSkeletonSkin::OnLateFrameUpdate() {
    SceneObject* skinContainer = Object().Parent();
    if (!_clientBird || !skinContainer || Time::DeltaTime() == 0)
        return;
    const Vec2 position = _clientBird->Object().LocalToWorld().Origin;
    // Stored on every frame that gets here, diving or not, so that the first frame of a dive does
    // not measure a longer path.
    const Vec2 travel = position - std::exchange(_clientPositionLastFrame, position);
    const bool isDiving = _clientBird->VisualFlightState() == FlightState::DIVING;
    // Another player's bird moves only on ticks, and a frame between two says nothing of its path.
    if (!isDiving || travel != Vec2())
        _targetRotation = isDiving ? DiveRotation(travel) : 0;

    const float limit = isDiving ? MaxRotationPerFrameDiving : MaxRotationPerFrameNotDiving;
    const float rotation = skinContainer->LocalRotation();
    // Turns by at most the limit. From 0 towards -45 with a limit of 10, the frames give -10, -20,
    // -30, -40 and -45.
    const float turn = std::clamp(DeltaAngle(rotation, _targetRotation), -limit, limit);
    if (turn != 0)
        skinContainer->SetLocalRotation(DeltaAngle(0, rotation + turn));
}

// The beak follows the slope of the path, even for a bird that is going backwards.
float SkimmoSkeletonSkin::DiveRotation(Vec2 travel) const {
    // Dropping the sign of X keeps the slope between -90 and 90. Travel of (3, -3) or (-3, -3)
    // gives -45, which a bird facing right uses as it is. Facing left it becomes 45, because the
    // mirrored beak points the other way and a positive turn lowers it.
    const float slope = std::atan2(travel.Y, std::abs(travel.X)) * RadiansToDegrees;
    return _facing == ControlDirection::RIGHT ? slope : -slope;
}

void SkimmoSkeletonSkin::SetVisible(bool isVisible) {
    SkeletonTexture().SetOpacity(isVisible ? MaxOpacity : 0);
}

// Fades out and in without end until StopFlashing. Each way takes 0.1, so a full cycle takes 0.2.
// A call during a flash is ignored, or two tweens would fight over the opacity.
void SkimmoSkeletonSkin::StartFlashing() {
    if (_flashTween)
        return;
    const auto show = [this](float share) { SkeletonTexture().SetOpacity(share * MaxOpacity); };
    Sequence flash = Tweens::NewSequence(this);
    flash.Append(Tweens::Value(this, 1.f, 0, FlashFadeTime, show));
    flash.Append(Tweens::Value(this, 0.f, 1, FlashFadeTime, show));
    flash.SetLoops(-1).SetScaled();
    _flashTween = flash;
}

void SkimmoSkeletonSkin::StopFlashing() {
    if (!_flashTween)
        return;
    // Emptying the member lets StartFlashing begin again. The tween may have stopped at any share,
    // so full opacity is set afterwards. Without a running flash the opacity is left alone.
    std::exchange(_flashTween, std::nullopt)->Kill();
    SetVisible(true);
}

// Without a parent it destroys its own object instead.
void SkimmoSkeletonSkin::Seppuku() {
    (Object().Parent() ? *Object().Parent() : Object()).Destroy();
}

} // namespace pw

#include "moc_SkimmoSkeletonSkin.cpp"
