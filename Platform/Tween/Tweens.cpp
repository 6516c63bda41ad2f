/*
 * Builds the tweens and plays them. The factories describe a property as a getter and a setter,
 * and add a timeline for it to the one `Player`, which holds it until it ends or joins a sequence.
 * On an application event the player advances its timelines, then drops and releases the ended
 * ones. `Kill`, `Complete` and `IsTweening` search that same list by target.
 */
#include "Platform/Tween/Tweens.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Tween/Timeline.h"

namespace pw::Tweens {
namespace {

/// Steps the tweens that are in no sequence, oldest first, so that the newest wins a contested value.
class Player : public Mortal {
public:
    static Player& Instance() {
        static Player player;
        return player;
    }

    // The list's shared pointer keeps the tween playing when the caller drops its handle.
    template <class Kind, class... Args>
    std::shared_ptr<Kind> Add(const Mortal* target, Args&&... args) {
        auto timeline = std::make_shared<Kind>(std::forward<Args>(args)...);
        timeline->AddTarget(target);
        _timelines.push_back(timeline);
        return timeline;
    }

    // Returns handles in a list of their own, so callbacks set off by `Kill` or `Complete` can add
    // tweens without disturbing the caller's loop. Paused tweens are found too.
    std::vector<Tween> Find(const Mortal* target) const {
        std::vector<Tween> found;
        for (const auto& timeline : _timelines) {
            if (!timeline->IsNested && timeline->HasTarget(target) && timeline->IsActive())
                found.emplace_back(timeline);
        }
        return found;
    }

private:
    Player() {
        Application::TweensUpdating.Subscribe(this, &Player::Update);
        Application::ShuttingDown.Subscribe(this, &Player::ReleaseAll);
    }

    void Update() {
        // What a callback adds waits for the next frame.
        for (size_t i = 0, count = _timelines.size(); i < count; ++i) {
            // A copy, not a reference: a callback may add a tween, and the growing vector would
            // move its elements.
            const auto timeline = _timelines[i];
            // A nested timeline can still be in the list until the clean-up below; its sequence
            // advances it, so stepping it here would count the time twice.
            if (!timeline->IsNested && !timeline->IsPaused)
                timeline->Advance(timeline->IsScaled ? Time::DeltaTime() : Time::UnscaledDeltaTime());
        }

        // Released after the list has been tidied, because destroying callbacks can run code that
        // comes back to the player. Nested timelines leave the list unreleased, as their sequence
        // still needs them.
        std::vector<std::shared_ptr<Timeline>> ended;
        std::erase_if(_timelines, [&](const auto& timeline) {
            if (!timeline->IsNested && !timeline->IsActive())
                ended.push_back(timeline);
            return timeline->IsNested || !timeline->IsActive();
        });
        for (const auto& timeline : ended)
            timeline->Release();
    }

    void ReleaseAll() {
        // The list is emptied first, so nothing that runs during a release can alter the vector
        // being walked.
        for (const auto& timeline : std::exchange(_timelines, {}))
            timeline->Release();
    }

    std::vector<std::shared_ptr<Timeline>> _timelines;
};

/// One of an object's values, as a tween reads and writes it.
struct Channel {
    // The getter and setter hold this as a bare pointer. It is also passed on as the tween's
    // target, which ends the tween when the object dies.
    SceneObject* Object;
    ValueTimeline::Getter Get;
    ValueTimeline::Setter Set;
};

// `T` decides how the channels are turned back: a `Vec2` takes the first two, a plain number the
// first.
template <class T>
Channel Whole(Ref<SceneObject> target, T (SceneObject::*get)() const, void (SceneObject::*set)(T)) {
    SceneObject* object = &*target;
    return {object, [=] { return (object->*get)(); }, [=](const TweenValue& value) { (object->*set)(value.As<T>()); }};
}

/// One coordinate of a vector, leaving the other to whoever else writes it.
Channel Axis(const Channel& vector, size_t axis) {
    // The captures copy the whole `Channel`, so it may be a temporary. The getter's single number
    // fills all channels of its `TweenValue`, which is why the setter can pick its value by
    // `axis`.
    return {vector.Object, [=] { return vector.Get().Channels[axis]; },
            [=](const TweenValue& value) {
                // Read afresh at each write, so tweens of x and y can run together. At (3, 5),
                // writing 8 to axis 1 sets (3, 8).
                TweenValue whole = vector.Get();
                whole.Channels[axis] = value.Channels[axis];
                vector.Set(whole);
            }};
}

Channel PositionOf(SceneObject* object) {
    return Whole(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Channel AnchoredPositionOf(SceneObject* object) {
    return Whole(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition);
}

Channel RotationOf(SceneObject* object) {
    return Whole(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation);
}

Channel ScaleOf(SceneObject* object) {
    return Whole(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Run(const Channel& channel, TweenValue end, float seconds) {
    return Drive(channel.Object, channel.Get, channel.Set, end, seconds);
}

Tween RunPunch(const Channel& channel, TweenValue amount, float seconds, int vibrato, float elasticity) {
    return Punch(channel.Object, channel.Get, channel.Set, amount, seconds, vibrato, elasticity);
}

// Half a second at 10 gives 5 swings; a tenth would give 1 and is raised to 2. Callers divide by
// the result, so it must not be zero.
int SwingCount(int vibrato, float seconds) {
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
}

Tween RunShake(const Channel& channel, float strength, float seconds, ShakeOptions options) {
    const int swings = SwingCount(options.Vibrato, seconds);
    // The path starts with a zero offset and gets another at the end, so the shake leaves from the
    // start value and returns to it.
    std::vector<Vec2> turns(1);
    for (int i = 0; i < swings; ++i) {
        // With 4 swings and strength 8, the fading reaches are 8, 6, 4 and 2.
        const float reach = strength * (options.FadeOut ? 1 - static_cast<float>(i) / swings : 1);
        // Successive turns point to opposite sides, each off by up to half of `Randomness`: 45
        // degrees either way for 90.
        const float degrees = 180.0f * i + Random::Range(-options.Randomness, options.Randomness) / 2;
        turns.push_back(Vec2(std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)) * reach);
    }
    turns.emplace_back();

    const auto wobble = [turns](double progress) {
        // With 4 swings there are 6 points, so progress 0.5 gives place 2.5, midway between points
        // 2 and 3. The cosine slows the motion at each point.
        const float place = Clamp01(static_cast<float>(progress)) * (turns.size() - 1);
        // Progress 1 would give the last point, which has no successor; the limit blends fully to
        // it from the one before.
        const size_t turn = std::min(static_cast<size_t>(place), turns.size() - 2);
        return Lerp(turns[turn], turns[turn + 1], (1 - std::cos((place - turn) * Pi)) / 2);
    };
    // Added directly, since `Drive` takes no wobble and would set out-quad.
    return Tween(Player::Instance().Add<ValueTimeline>(channel.Object, channel.Get, channel.Set, 0, seconds, wobble));
}

} // namespace

Tween Drive(const Mortal* target, ValueTimeline::Getter get, ValueTimeline::Setter set, TweenValue end, float seconds) {
    const auto timeline = Player::Instance().Add<ValueTimeline>(target, std::move(get), std::move(set), end, seconds);
    // Shows the end value before the caller's chained settings are known; `Retime` takes it back
    // if one of them matters.
    timeline->ApplyIfInstant();
    return Tween(timeline).SetEase(Ease::OutQuad);
}

Tween Punch(const Mortal* target, ValueTimeline::Getter get, ValueTimeline::Setter set, TweenValue amount,
            float seconds, int vibrato, float elasticity) {
    const auto wobble = [=, swings = SwingCount(vibrato, seconds)](double progress) {
        // The fading is measured from the top of the first swing, which therefore reaches the full amount.
        const double time = std::clamp(progress, 0.0, 1.0);
        // A whole number of half waves ends at zero. With 5 swings the first top is at 0.1, where
        // the fade is 0.9 / 0.9 = 1; the second, at 0.3, has 0.7 / 0.9, about 0.78, on the other
        // side.
        const double swing = std::sin(time * swings * Pi) * std::min((1 - time) / (1 - 0.5 / swings), 1.0);
        return TweenValue().Plus(amount, swing < 0 ? swing * elasticity : swing);
    };
    return Tween(Player::Instance().Add<ValueTimeline>(target, std::move(get), std::move(set), 0, seconds, wobble));
}

// It starts with no length and is stepped from the player's next update, so fill it in the frame
// that makes it.
Sequence NewSequence(const Mortal* target) {
    return Sequence(Player::Instance().Add<SequenceTimeline>(target));
}

Tween MoveX(SceneObject* object, float end, float seconds) {
    return Run(Axis(PositionOf(object), 0), end, seconds);
}

Tween MoveY(SceneObject* object, float end, float seconds) {
    return Run(Axis(PositionOf(object), 1), end, seconds);
}

Tween MoveAnchored(SceneObject* object, Vec2 end, float seconds) {
    return Run(AnchoredPositionOf(object), end, seconds);
}

Tween MoveAnchoredX(SceneObject* object, float end, float seconds) {
    return Run(Axis(AnchoredPositionOf(object), 0), end, seconds);
}

Tween MoveAnchoredY(SceneObject* object, float end, float seconds) {
    return Run(Axis(AnchoredPositionOf(object), 1), end, seconds);
}

Tween MoveInWorld(SceneObject* object, Vec2 end, float seconds) {
    return Run(Whole(object, &SceneObject::Position, &SceneObject::SetPosition), end, seconds);
}

Tween Rotate(SceneObject* object, float end, float seconds) {
    return Run(RotationOf(object), end, seconds);
}

Tween Scale(SceneObject* object, TweenValue end, float seconds) {
    return Run(ScaleOf(object), end, seconds);
}

Tween ScaleX(SceneObject* object, float end, float seconds) {
    return Run(Axis(ScaleOf(object), 0), end, seconds);
}

Tween ScaleY(SceneObject* object, float end, float seconds) {
    return Run(Axis(ScaleOf(object), 1), end, seconds);
}

Tween PunchScale(SceneObject* object, TweenValue amount, float seconds, int vibrato, float elasticity) {
    return RunPunch(ScaleOf(object), amount, seconds, vibrato, elasticity);
}

Tween ShakePosition(SceneObject* object, float strength, float seconds, ShakeOptions options) {
    return RunShake(PositionOf(object), strength, seconds, options);
}

Tween ShakeRotation(SceneObject* object, float strength, float seconds, ShakeOptions options) {
    return RunShake(RotationOf(object), strength, seconds, options);
}

// A `Channel` holds a `SceneObject`, so this goes through `Property`, which also ends in `Drive`.
Tween Fade(CanvasGroup* group, float alpha, float seconds) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

void Kill(const Mortal* target, bool complete) {
    for (const Tween& tween : Player::Instance().Find(target))
        tween.Kill(complete);
}

void Complete(const Mortal* target) {
    for (const Tween& tween : Player::Instance().Find(target))
        tween.Complete();
}

bool IsTweening(const Mortal* target) {
    return !Player::Instance().Find(target).empty();
}

} // namespace pw::Tweens
