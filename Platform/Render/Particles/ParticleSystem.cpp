/*
 * Runs a particle system in steps: each late frame update ages and moves the living particles,
 * drops the expired ones, measures the emitter's velocity and then emits new ones. The public
 * controls mostly set flags on this system and those below it, and the next step pays the burst
 * and prewarm that starting has left owing. Drawing reads the particles and builds one mesh for
 * them all.
 */
#include "Platform/Render/Particles/ParticleSystem.h"

#include "Platform/Core/Random.h"

namespace pw {

PW_QML_TYPE(ParticleSystem)

namespace {

constexpr float PrewarmStep = 0.1f;
constexpr float SwayRadiansPerSecond = 2.2f;

} // namespace

float RandomRange::Pick() const {
    return Lerp(Min, Max, Random::Value());
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    // Forgetting the origin keeps a move made while disabled from counting as travel, which would
    // emit by distance and give new particles a false velocity.
    _lastOrigin.reset();
    if (PlaysOnEnable)
        Start();
}

void ParticleSystem::OnLateFrameUpdate() {
    if (IsPlaying())
        Advance(DeltaTime());
}

void ParticleSystem::Start() {
    // A paused system whose emission had already ended starts afresh, as does a running one that
    // does not loop. Particles still alive are kept in either case.
    const bool resumes = _isEmitting && (_isPaused || IsLooping);
    if (!resumes || _isPaused)
        _lastOrigin.reset();
    _isPaused = false;
    if (resumes)
        return;
    _isEmitting = _owesBurst = true;
    _owesPrewarm = Prewarms;
    _time = _owedParticles = 0;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->Start();
}

void ParticleSystem::Stop() {
    // Lifting the pause as well lets the remaining particles live out their time.
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->_isEmitting = system->_isPaused = false;
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->_isPaused = true;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->Particles.clear();
        system->_lastOrigin.reset();
    }
}

void ParticleSystem::Simulate(float seconds) {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>())
        system->Advance(seconds);
}

void ParticleSystem::Emit(int count) {
    const Affine emitter = Emitter();
    for (int i = 0; i < count; ++i)
        Spawn(emitter, 0);
}

void ParticleSystem::Advance(float seconds) {
    // The flag is cleared before the nested calls, which would otherwise prewarm again without
    // end. A longest lifetime of 0.25 takes three steps of 0.1.
    if (std::exchange(_owesPrewarm, false)) {
        for (int step = CeilToInt(StartLifetime.Max / PrewarmStep); step > 0; --step)
            Advance(PrewarmStep);
    }
    // The velocity below divides by this.
    if (seconds <= 0)
        return;

    const Affine emitter = Emitter();
    const float scale = emitter.YAxis.Length();
    // Living particles move before any are born, as a new one is moved by its own age in Spawn and
    // would otherwise move twice.
    for (Particle& particle : Particles)
        Move(particle, seconds, scale);
    std::erase_if(Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    // Without an earlier origin the velocity is zero.
    _emitterVelocity = (emitter.Origin - _lastOrigin.value_or(emitter.Origin)) / seconds;
    _lastOrigin = emitter.Origin;
    if (_isEmitting)
        RunEmission(seconds, emitter);
}

void ParticleSystem::RunEmission(float seconds, const Affine& emitter) {
    // The debt is cleared even while emission is disabled, so that burst is forfeited, not put
    // off.
    if (std::exchange(_owesBurst, false) && IsEmissionEnabled)
        Emit(Burst);

    if (IsEmissionEnabled) {
        // A system that does not loop emits only for what is left of its duration.
        const float running = IsLooping ? seconds : std::min(seconds, Duration - _time);
        const float due = (RateOverTime + RateOverDistance * _emitterVelocity.Length()) * running;
        // Each is born at its own moment within the step, so that a fast emitter leaves no clumps.
        for (_owedParticles += due; _owedParticles >= 1;) {
            // At 25 a second, a step of 0.1 owes 2.5: one is born at age 0.06, one at 0.02, and
            // the half is carried over. The count is paid even when Spawn finds the system full,
            // so no backlog builds up.
            _owedParticles -= 1;
            const float age = seconds * Clamp01(_owedParticles / due);
            Spawn({emitter.XAxis, emitter.YAxis, emitter.Origin - _emitterVelocity * age}, age);
        }
    }

    _time += seconds;
    if (_time >= Duration) {
        // The overshoot is kept, so a loop does not drift: with a duration of 1, a time of 1.05
        // becomes 0.05. The next burst falls due in the following step.
        _time = Duration > 0 ? std::fmod(_time, Duration) : 0;
        _isEmitting = _owesBurst = IsLooping;
    }
}

void ParticleSystem::Spawn(const Affine& emitter, float age) {
    if (std::ssize(Particles) >= MaxParticles)
        return;
    const Vec2 direction = Affine::From({}, Direction.Pick()).XAxis;
    const Vec2 inBox = ShapeSize * Vec2(Random::Value() - 0.5f, Random::Value() - 0.5f);
    const float scale = emitter.YAxis.Length();
    const auto& colors = StartColors.Values;
    Particle particle{.Position = emitter.Point(ShapeOffset + inBox + direction * ShapeRadius.Pick()),
                      .Velocity = emitter.Vector(direction * StartSpeed.Pick()) + _emitterVelocity * InheritVelocity,
                      .Lifetime = StartLifetime.Pick(),
                      .Size = StartSize.Pick() * scale,
                      .Rotation = StartRotation.Pick(),
                      .Spin = StartSpin.Pick(),
                      .Seed = Random::Value(),
                      .Tint = colors.empty() ? Color::White() : colors[Random::Range(0, int(colors.size()))]};
    // Brings it to where it would be had it been born that long before the end of the step.
    Move(particle, age, scale);
    Particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds, float scale) const {
    particle.Age += seconds;
    // Dividing, rather than subtracting, keeps a long step from reversing the velocity: a drag of
    // 5 over 0.4 seconds leaves a third.
    particle.Velocity = (particle.Velocity + Acceleration * (scale * seconds)) / (1 + Drag * seconds);
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
    if (Sway != 0) {
        const float phase = particle.Age * SwayRadiansPerSecond + particle.Seed * 40;
        // Sway shifts the position and leaves the velocity alone, so it affects neither drag nor
        // alignment.
        particle.Position.X += Sway * scale * SwayRadiansPerSecond * std::cos(phase) * seconds;
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (Particles.empty())
        return;
    const int frames = std::max(Frames, 1);
    const Vec2 picture = Look.MainTexture() ? Look.MainTexture()->Size() : Vec2(1, 1);
    // The height of one picture for a width of 1: a 400 by 100 texture with 4 frames gives 1.
    const float aspect = picture.Y * float(frames) / picture.X;

    Mesh& mesh = ScratchMesh();
    for (const Particle& particle : Particles) {
        const float progress = particle.Age / particle.Lifetime;
        Vec2 size = Vec2(1, aspect) * (particle.Size * SizeOverLifetime.Evaluate(progress));
        float rotation = particle.Rotation;
        if (AlignsToVelocity) {
            rotation += SignedAngle({1, 0}, particle.Velocity);
            size.X += particle.Velocity.Length() * Stretch;
        }
        Color color = particle.Tint * ColorOverLifetime.Evaluate(progress);
        color.A *= AlphaOverLifetime.Evaluate(progress);
        // A seed of 0.6 with 4 frames picks frame 2, from 0.5 to 0.75 across the texture. The
        // limit covers a seed of exactly 1.
        const auto frame = float(std::min(int(particle.Seed * float(frames)), frames - 1));
        mesh.AddRect(Rect::Around({}, size), {{frame / float(frames), 0}, {(frame + 1) / float(frames), 1}}, color,
                     Affine::From(particle.Position, rotation));
    }
    list.Add(Look, mesh, IsLocal ? LocalToStage() : Affine(), Tint);
}

} // namespace pw

#include "moc_ParticleSystem.cpp"
