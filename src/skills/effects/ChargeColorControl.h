#pragma once

#include "platform/Render.h"
#include "platform/Scene.h"

/// Dyes an effect in a fighter's two KI colours. Each part is optional, and keeps its own alpha.
class ChargeColorControl final : public Component {
public:
    /// These take the first colour and the second.
    Handle<Drawable> Effect1, Effect2;
    /// Its particles end their lives in the second colour.
    Handle<ParticleEmitter> Effect3;

    /// Sets every control on and below an object, inactive ones included.
    static void SetAllBelow(SceneObject& object, Color first, Color second);
    void SetColor(Color first, Color second) const;
};
BOOST_DESCRIBE_STRUCT(ChargeColorControl, (), (Effect1, Effect2, Effect3))
