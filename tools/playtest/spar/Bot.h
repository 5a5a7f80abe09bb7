#pragma once

#include "playtest/Pilot.h"

/// Plays the player's side with two thumbs on the real controls, about as a beginner who knows the moves would: it
/// looks and acts five times a second, mashes combos, and guards against about half of what it sees coming.
class Bot {
public:
    Bot(Pilot& pilot, std::uint64_t seed) : mPilot(pilot), mRandom(seed) {}

    /// To be called once a frame while the fight is on.
    void Play();
    void LetGo();

private:
    void Decide();
    void DecideAtRange(float distance);
    bool Roll(int percent) { return mRandom.Int(0, 100) < percent; }
    Vec2 PointOf(const std::string& control);
    void Tap(const std::string& control);
    /// Keeps a thumb on a control, slid aside, and does nothing else for that many turns.
    void Hold(const std::string& control, int turns, Vec2 slide = {});

    Pilot& mPilot;
    RandomGenerator mRandom;
    std::map<std::string, Handle<SceneObject>> mControls;
    int mFramesToWait = 0;
    std::optional<Vec2> mHeldAt;
};
