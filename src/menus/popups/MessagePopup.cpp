/*
 * Shows a message or a question and runs the action of the button pressed. Ask stores the texts
 * and actions at each push; OnNo and OnYes hand the chosen action to Answer, which closes the
 * popup unless a new question has taken it over meanwhile. OK is wired to OnNo, so a plain message
 * keeps its action in the No slot.
 */
#include "menus/popups/MessagePopup.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/ConfigDataManager.h"

REGISTER_COMPONENT(MessagePopup)
REGISTER_COMPONENT(FighterMessagePopup)

void QuestionPopup::OnWake() {
    ButtonNo->Clicked.Subscribe(this, &QuestionPopup::OnNo);
    ButtonYes->Clicked.Subscribe(this, &QuestionPopup::OnYes);
}

void QuestionPopup::Ask(const MenuParams& params, int needed, std::string_view screen) {
    const MenuParams shown = params.Require(needed, screen) ? params : MenuParams{"", ""};
    PopupTitleText->Text = shown.TextAt(TITLE);
    // A title of one character counts as none and hides its parent too.
    PopupTitleText->Object().Parent()->SetActive(PopupTitleText->Text.size() > 1);
    ContentText->Text = shown.TextAt(CONTENT);
    mNoCallback = shown.ActionAt(NO_ACTION);
    mYesCallback = shown.ActionAt(YES_ACTION);
    ++mQuestionCount;
}

void QuestionPopup::OnNo() {
    AudioManager::PlaySound(MenuSoundIndex::BACK);
    // Emptied before the call, so the action runs once and may itself store new callbacks here
    // through Ask.
    Answer(std::exchange(mNoCallback, nullptr));
}

void QuestionPopup::OnYes() {
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    Answer(std::exchange(mYesCallback, nullptr));
}

void QuestionPopup::Answer(const Action& action) {
    const int question = mQuestionCount;
    if (action) action();
    // An action that opens a full screen closes this popup, and a message that it then pushes gets this very instance.
    if (question == mQuestionCount) Pop();
}

void MessagePopup::OnWake() {
    QuestionPopup::OnWake();
    ButtonOk->Clicked.Subscribe(this, &MessagePopup::OnNo);
}

void MessagePopup::Init(const MenuParams& initParams) {
    Ask(initParams, NO_ACTION + 1, "MessagePopup");
    // Three parameters make a message with OK, four a question, even if an action is null.
    const bool isQuestion = initParams.Count() > YES_ACTION;
    ButtonOk->Object().SetActive(!isQuestion);
    ButtonNo->Object().SetActive(isQuestion);
    ButtonYes->Object().SetActive(isQuestion);
    if (NoKey) NoKey->SetActive(false);
    if (YesKey) YesKey->SetActive(true);
}

void MessagePopup::PutMainKeyOnNo() {
    if (NoKey) NoKey->SetActive(true);
    if (YesKey) YesKey->SetActive(false);
}

void FighterMessagePopup::Init(const MenuParams& initParams) {
    MessagePopup::Init(initParams);
    // Clears the portrait of the last push; an unknown id in SetCharacter then leaves it hidden.
    CharacterIcon->Object().SetActive(false);
}

void FighterMessagePopup::SetCharacter(int id) {
    const ConfigFighterRecord* fighter = ConfigDataManager::configFighter->GetRecord(id);
    if (!fighter) return;
    CharacterIcon->Picture = fighter->avatar_full;
    CharacterIcon->Object().SetActive(true);
}
