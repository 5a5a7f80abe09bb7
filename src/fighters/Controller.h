#pragma once

/// What a fighter is told to do in this frame. By itself it stays at rest, which is all that a computer fighter needs.
class Controller {
public:
    virtual ~Controller() = default;

    /// A direction of unit length, or zero.
    float moveX = 0, moveY = 0;
    bool attack = false;
    bool charge = false;
    bool blockPress = false;
    bool blockHold = false;
    bool ki = false;
    bool teleport = false;
    bool ultimate = false;
    bool assist_ultimate = false;
    bool screenTab = false;

    bool IsMoving() const { return moveX != 0 || moveY != 0; }

    virtual void UpdateInput() {}
    /// Leaves `ultimate` and `assist_ultimate` as they are.
    virtual void ResetInput();
};

/// Reads the touch controls for as long as its fighter is the one whom the player has on the field.
class PlayerInputManager final : public Controller {
public:
    bool IsFocus() const;
    void UpdateInput() override;
};
