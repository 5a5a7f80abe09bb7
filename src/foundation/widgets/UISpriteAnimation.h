#pragma once

#include "platform/Ui.h"

/// Flips its object's image through a list of sprites in game time, beginning at a random one.
class UISpriteAnimation final : public Behaviour {
public:
    std::vector<Sprite> SpriteList;
    float SwapDelay = 0.1f;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    int mCurrentIndex = 0;
    int mOffsetIndex = 0;
    Handle<Image> mUIImage;
};
BOOST_DESCRIBE_STRUCT(UISpriteAnimation, (), (SpriteList, SwapDelay))
