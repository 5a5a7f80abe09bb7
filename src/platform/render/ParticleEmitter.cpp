/*
 * Simulates and draws particles. Enabling clears the state; each animation step then ages and
 * moves the living, removes the dead and emits what is owed, and drawing only reads the result.
 */
#include "platform/render/ParticleEmitter.h"

#include "platform/Time.h"
#include "platform/render/Painter.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(ParticleEmitter)

void ParticleEmitter::OnEnable() {
    // Counts across all emitters, so each enabling gets another seed.
    static std::uint64_t nextSeed = 0;
    mRandom = RandomGenerator(++nextSeed << 32);
    mParticles.clear();
    mParticles.reserve(Burst + static_cast<int>(Rate * Lifetime[1]) + 2);
    mTime = mOwed = 0;
    mIsEmitting = true;
    mHasBurst = false;
}

void ParticleEmitter::OnAnimate() {
    // Not in OnEnable: the creator has yet to place the object then.
    if (Prewarm && mTime == 0) {
        constexpr int STEPS = 60;
        // Steps of a sixtieth of the longest lifetime, whatever the `SimulationSpeed`. They move
        // `mTime` off 0, so this is not repeated.
        for (int i = 0; i < STEPS; ++i) Simulate(Lifetime[1] / STEPS);
    }
    Simulate((UnscaledTime ? Time::FIXED_STEP : Time::Delta()) * SimulationSpeed);
}

void ParticleEmitter::Simulate(float seconds) {
    for (Particle& particle : mParticles) {
        particle.Age += seconds;
        // Dividing keeps strong drag from turning a particle round: with a drag of 4 and a step of
        // 0.5 a third of the velocity is left, where a factor of 1 - 2 would reverse it.
        particle.Velocity = (particle.Velocity + Gravity * seconds) / (1 + Drag * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    // Leaves only ages below the lifetime, which keeps the flipbook's index in `Draw` below the
    // number of pictures.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    mTime += seconds;
    if (!mIsEmitting || mTime < Delay || Pictures.empty()) return;
    if (!std::exchange(mHasBurst, true)) mOwed += static_cast<float>(Burst);
    if (Duration <= 0 || mTime <= Delay + Duration) mOwed += Rate * seconds;
    // Fractions carry over: at 0.4 a step, the third step owes 1.2, emits one and keeps 0.2.
    for (; mOwed >= 1; --mOwed) Emit();
}

void ParticleEmitter::Emit() {
    // `Draw` divides by the lifetime, which must not be 0.
    constexpr float SHORTEST_LIFE = 0.001f;
    const Vec2 heading = Direction(Roll(Heading));
    const Vec2 inArea{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    mParticles.push_back({
        .Position = inArea * Area + heading * Roll(Radius),
        .Velocity = heading * Roll(Speed),
        .Lifetime = std::max(Roll(Lifetime), SHORTEST_LIFE),
        .Size = Roll(Size),
        .Angle = Roll(Angle),
        .Spin = Roll(Spin),
        .Picture = mRandom.Int(0, static_cast<int>(Pictures.size())),
        .Birthplace = Object().LocalToWorld(),
    });
}

void ParticleEmitter::Draw(Painter& painter) const {
    for (const Particle& particle : mParticles) {
        const float life = particle.Age / particle.Lifetime;
        const Sprite picture = Pictures.at(Flipbook ? static_cast<int>(life * Pictures.size()) : particle.Picture);
        const float angle = particle.Angle + (AlignToMotion ? AngleOf(particle.Velocity) : 0);
        // `Size` is a width in units: 0.5 for a picture 2 wide scales it by 0.25.
        const float scale = particle.Size * SizeOverLife.At(life, 1) / picture->Bounds().Width();
        if (WorldSpace) painter.Model = particle.Birthplace;
        painter.Draw(picture, Affine::From(particle.Position, angle, Stretch * scale),
                     Tint * ColorOverLife.At(life, Color::White()));
    }
}
