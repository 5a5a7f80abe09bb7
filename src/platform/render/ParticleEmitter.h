#pragma once

#include "platform/Random.h"
#include "platform/render/Curve.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

/// Sparks, smoke, flashes and rings. It starts anew whenever it is enabled. Lengths are in the object's own units, so
/// an effect scales, turns and mirrors with its hierarchy. A range is [least, most] or one number.
class ParticleEmitter final : public Drawable {
public:
    /// Each particle takes one of these at random; with `Flipbook`, all of them in turn over its life.
    std::vector<Sprite> Pictures;
    bool Flipbook = false;

    /// Seconds before anything is emitted.
    float Delay = 0;
    /// Particles emitted at once, at the start.
    int Burst = 0;
    /// Particles emitted each second, for `Duration` seconds; without end if that is 0.
    float Rate = 0;
    float Duration = 0;
    /// Starts as if it had been running for a whole lifetime.
    bool Prewarm = false;
    /// Particles stay behind when the object moves, instead of moving with it.
    bool WorldSpace = false;
    bool UnscaledTime = false;
    float SimulationSpeed = 1;

    /// Particles are born in a box of this size, and then set off by `Radius` along their heading.
    Vec2 Area;
    Vec2 Radius;
    /// The range of headings, in degrees.
    Vec2 Heading{0, 360};
    /// A negative speed runs inwards.
    Vec2 Speed;
    Vec2 Lifetime{1};
    Vec2 Gravity;
    /// The share of its speed that a particle loses each second.
    float Drag = 0;

    /// The range of widths. The height follows the picture.
    Vec2 Size{1};
    /// Multiplies width and height.
    Vec2 Stretch{1};
    /// Ranges in degrees, and in degrees a second. With `AlignToMotion` they count from the direction of travel.
    Vec2 Angle;
    Vec2 Spin;
    bool AlignToMotion = false;
    /// Over a life from 0 to 1. They multiply the size and the `Tint`.
    Curve<float> SizeOverLife;
    Curve<Color> ColorOverLife;

    /// Emits no more. The particles that there are live out their lives.
    void Stop() { mIsEmitting = false; }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }
    void Draw(Painter& painter) const override;

private:
    struct Particle {
        Vec2 Position, Velocity;
        float Age = 0, Lifetime = 0, Size = 0, Angle = 0, Spin = 0;
        int Picture = 0;
        /// Where the object was at the particle's birth.
        Affine Birthplace;
    };

    void OnEnable() override;
    void OnAnimate() override;
    void Simulate(float seconds);
    void Emit();
    float Roll(Vec2 range) { return mRandom.Float(range[0], range[1]); }

    std::vector<Particle> mParticles;
    RandomGenerator mRandom{0};
    float mTime = 0;
    float mOwed = 0;
    bool mIsEmitting = false;
    bool mHasBurst = false;
};
BOOST_DESCRIBE_STRUCT(ParticleEmitter, (Drawable),
                      (Pictures, Flipbook, Delay, Burst, Rate, Duration, Prewarm, WorldSpace, UnscaledTime,
                       SimulationSpeed, Area, Radius, Heading, Speed, Lifetime, Gravity, Drag, Size, Stretch, Angle,
                       Spin, AlignToMotion, SizeOverLife, ColorOverLife))
