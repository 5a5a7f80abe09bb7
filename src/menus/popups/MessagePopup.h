#pragma once

#include "foundation/framework/BaseUIMenu.h"

/// What the message popups share: a title, a text, and two answers whose actions run before the popup closes.
class QuestionPopup : public BaseUIMenu {
public:
    Handle<Label> PopupTitleText, ContentText;
    Handle<Button> ButtonNo, ButtonYes;

    void HandleSafeChoice() override { OnNo(); }

protected:
    enum Param { TITLE, CONTENT, NO_ACTION, YES_ACTION };

    void OnWake() override;

    /// Shows the title and the text and keeps the actions; with fewer than `needed` parameters, empties the popup.
    void Ask(const MenuParams& params, int needed, std::string_view screen);
    void OnNo();

private:
    void OnYes();
    void Answer(const Action& action);

    Action mNoCallback, mYesCallback;
    int mQuestionCount = 0;
};
BOOST_DESCRIBE_STRUCT(QuestionPopup, (BaseUIMenu), (PopupTitleText, ContentText, ButtonNo, ButtonYes))

/// The game's dialog: `{title, text, okAction}`, or for a question `{title, text, noAction, yesAction}`. An action may
/// be null. The back key answers OK or No.
class MessagePopup : public QuestionPopup {
public:
    Handle<Button> ButtonOk;
    /// Where the main key answers a question: on "Yes", unless the caller puts it on "No".
    Handle<SceneObject> NoKey, YesKey;

    void Init(const MenuParams& initParams) override;
    /// For a question whose "Yes" gives up what the player has won: the main key answers "No" instead, so that a key
    /// pressed in haste loses nothing, and "Yes" keeps only the key Y that it always has. Each push begins with the
    /// main key on "Yes". A key that the template does not name is left alone: the fighter's popup names none, so its
    /// main key stays on "Yes".
    void PutMainKeyOnNo();

private:
    void OnWake() override;
};
BOOST_DESCRIBE_STRUCT(MessagePopup, (QuestionPopup), (ButtonOk, NoKey, YesKey))

/// A `MessagePopup` with a portrait, which the caller sets after the push.
class FighterMessagePopup final : public MessagePopup {
public:
    Handle<Image> CharacterIcon;

    void Init(const MenuParams& initParams) override;
    void SetCharacter(int id);
};
BOOST_DESCRIBE_STRUCT(FighterMessagePopup, (MessagePopup), (CharacterIcon))
