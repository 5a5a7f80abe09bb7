#pragma once

#include "platform/Reflection.h"
#include "platform/scene/Component.h"

/// An orthographic view of the world, centred on its object and rolled with it. It clips nothing by depth.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize = 50;
    Color Background = Color::Black();

    /// The camera that draws the world: of those that run, the one that was enabled last. Null if there is none.
    static Handle<Camera> Main();

    /// From the world to the pixels of the screen.
    Affine View() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(Camera, (), (OrthographicSize, Background))
