/*
 * Fills the player's team slot by slot, then starts the battle or enters the tournament.
 * `mSelectedId` holds the picks and `mCurrentIndex` the slot in focus: a tapped tile replaces the
 * pick there, confirming it moves on to the next slot, and going back reopens the one before.
 * These changes end in `UpdateAll`, which works out who is still available before it redraws
 * tiles, portraits and buttons, because those depend on the result. Purchases return to the same
 * redraw, while a used booster refreshes only its own panel.
 */
#include "menus/team/ChooseFighterMenu.h"

#include "foundation/app/GameManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/widgets/Portrait.h"
#include "menus/MenuButtons.h"
#include "menus/daily/DailyTaskManager.h"
#include "menus/shop/FighterSale.h"
#include "menus/store/IAPStoreMenu.h"
#include "menus/store/OfferPopups.h"
#include "menus/story/StoryModeMenu.h"
#include "menus/team/Boosters.h"
#include "menus/team/CheatNPCPopup.h"
#include "menus/team/FighterChooseAvatar.h"
#include "menus/tournament/TournamentManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedVideo.h"

namespace {

constexpr int LAST_SLOT = GlobalInfo::MaxChar - 1;
/// What the grid's view holds below its top margin.
constexpr float GRID_HEIGHT = 636;
constexpr float FOCUS_SCALE = 1.15f;
constexpr float BIG_PORTRAIT_SCALE = 1.8f;
/// How much of a big portrait the focus in front of it may cover, as a share of its width.
constexpr float MOST_COVERED = 1.0f / 3;
/// The steps by which the big portraits shrink on a narrow stage, and how far they may.
constexpr float SHRINK_STEP = 0.02f, SMALLEST_SHRINK = 0.6f;
constexpr Color GREY{0.3f, 0.29f, 0.38f};

bool IsMode(GameMode mode) {
    return GameData::I().CurrentGameMode() == mode;
}

bool AllowsTrialAndBoosters() {
    return !IsMode(GameMode::TOURNAMENT) && !IsMode(GameMode::TRAINING);
}

/// The pack through which this screen sells a real-money fighter, or null if they are sold alone.
const PackageInfo* PackSelling(const ConfigFighterRecord& fighter) {
    if (fighter.price_type != CurrencyType::REAL_MONEY) return nullptr;
    const std::vector<const PackageInfo*> packs = IAPStoreMenu::DurablePacksWith(fighter.id);
    // Of several packs with this fighter, the last in the list is taken.
    return packs.empty() ? nullptr : packs.back();
}

/// Empty slots are filled at random before the battle.
TeamIds TakeOpponents() {
    // `CurrentMission` must be set before a story battle gets here, as it is dereferenced
    // unchecked.
    if (IsMode(GameMode::STORY)) return StoryModeMenu::CurrentMission->CharacterIds;
    // The exchange empties the developer's choice as it is read, so it counts for one battle, and
    // the next one gets an empty team.
    return std::exchange(CheatNPCPopup::sSelectCharacters, std::nullopt).value_or(EMPTY_TEAM);
}

}  // namespace

REGISTER_COMPONENT(ChooseFighterMenu)

void ChooseFighterMenu::OnWake() {
    Destroy(CheatButton);
    BuildGrid();
    // Recorded before anything moves the figures, because `StandFigures` starts from these places
    // each time.
    for (const auto& portrait : BigAvatar) {
        const SceneObject& figure = *portrait->Object().Parent();
        mFigurePlaces.push_back({figure.AnchoredPosition(), figure.LocalScale()});
    }
    P1->SetActive(true);

    FightButton->Clicked.Subscribe(this, &ChooseFighterMenu::OnFightButtonClicked);
    FreeTry_FightButton->Clicked.Subscribe(this, &ChooseFighterMenu::OnFreeTryClicked);
    for (const auto& button : BuyButton)
        OnClick(*button, this, MenuSoundIndex::CLICK, [this] { OnBuyButtonClicked(); });
    // The buttons come in pairs: 0 and 1 belong to the first type, 2 and 3 to the second.
    for (std::size_t i = 0; i < BoosterUseButton.size(); ++i)
        OnClick(*BoosterUseButton[i], this, MenuSoundIndex::CLICK, [this, i] { UseBooster(BoosterType(i / 2)); });
    OnClick(*BackButton, this, MenuSoundIndex::BACK, [this] {
        // Back first reopens the previous slot, and leaves the screen only from the first one.
        if (UnSelect()) return;
        CanvasManager::Push(GlobalInfo::UIMenuGameMode);
        Pop();
    });
}

void ChooseFighterMenu::BuildGrid() {
    const Handle<SceneObject> grid = Fighter.at(0)->Object().Parent();
    // The margin takes whatever height the view has beyond `GRID_HEIGHT`: a view 700 high gets 64.
    grid->Get<GridLayout>()->Padding.w = std::round(grid->Parent()->Size().y - GRID_HEIGHT);

    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        // Record n of the table gets `Fighter[n]`, which `TileOf` relies on. `at` throws if there
        // are more fighters than tiles.
        const auto tile = mTiles.emplace_back(Fighter.at(mTiles.size()));
        tile->SetFighter(fighter);
        OnClick(*tile->AvatarBG, this, MenuSoundIndex::CHOOSE, [this, id = fighter.id] { OnAvatarClicked(id); });
    }
    for (const auto& spare : Fighter | std::views::drop(mTiles.size())) spare->Object().SetActive(false);
}

void ChooseFighterMenu::OnEnable() {
    GameData::EventOnCharacterUnlocked.Subscribe(this, [this] {
        // An unlocked fighter moves up among the owned ones, so the order is renewed before the
        // redraw.
        SortUI();
        UpdateAll();
    });
    // The casino and the store open over this screen, and change its prices and its boosters.
    GameData::EventOnCasinoSpineUpdated.Subscribe(this, &ChooseFighterMenu::UpdateAll);
    IAPManager::EventOnIAPPackRefreshed.Subscribe(this, &ChooseFighterMenu::UpdateAll);
    StartRoutine(CRTrialCountdown());
}

// Before the first `Init` the index is -1, and there is no focused fighter to fit the screen to.
void ChooseFighterMenu::OnLateFrame() {
    // The window can change its shape under the screen: the stage narrows, and the grid takes other columns.
    if (mFittedFor == Canvas::Size() || mCurrentIndex < 0) return;
    mFittedFor = Canvas::Size();
    // The layouts must settle first, since the steps below measure rectangles on the canvas.
    Layout::ArrangeAll();
    KeepPortraitsWhole();
    // The old offset means nothing in the new columns.
    Fighter.at(0)->Object().GetInParents<ScrollView>()->ScrollTo(0);
    ShowFocusedTile();
}

void ChooseFighterMenu::OnDisable() {
    GameData::EventOnCharacterUnlocked.Unsubscribe(this);
    GameData::EventOnCasinoSpineUpdated.Unsubscribe(this);
    IAPManager::EventOnIAPPackRefreshed.Unsubscribe(this);
}

void ChooseFighterMenu::Init(const MenuParams& /*initParams*/) {
    SortUI();
    for (const auto& tile : mTiles) tile->ForceReset();
    mFreeTryAvailable = AllowsTrialAndBoosters() && DailyTaskManager::I().CanFreeTry();
    // The team and the index are reset before `FocusId`, which counts the picks before the index
    // as confirmed.
    mSelectedId = EMPTY_TEAM;
    mCurrentIndex = 0;
    FocusId(GameData::I().LastSelectFighter()[0]);
    AdsManager::I().ShowBanner();
}

// Looks in `Fighter`, which keeps the order of the table, and not in `mTiles`, which `SortUI`
// reorders.
FighterChooseAvatar& ChooseFighterMenu::TileOf(int id) const {
    return *Fighter.at(ConfigDataManager::configFighter->GetRecordIndex(id));
}

// Needs an index within the team and a fighter in that slot. `SelectCharacter` breaks this for a
// moment, until `FocusId` fills the new slot.
const ConfigFighterRecord& ChooseFighterMenu::Focused() const {
    return ConfigDataManager::Fighter(mSelectedId.at(mCurrentIndex));
}

bool ChooseFighterMenu::CanTry(const ConfigFighterRecord& fighter) const {
    // One trial per team: once a confirmed pick is on trial, no other locked fighter can be tried.
    // Fighters sold for real money are left out.
    return mFreeTryAvailable && !HasSelectFreeTry && fighter.price_type != CurrencyType::REAL_MONEY &&
           !FighterSale::IsOwned(fighter);
}

void ChooseFighterMenu::OnAvatarClicked(int id) {
    mSelectedId.at(mCurrentIndex) = id;
    UpdateAll();
    ShowFocusedTile();
}

void ChooseFighterMenu::OnFightButtonClicked() {
    if (mCurrentIndex < LAST_SLOT) {
        SelectCharacter();
    } else {
        GoFight();
    }
}

void ChooseFighterMenu::OnFreeTryClicked() {
    // A video that has already paid for a trial is not asked for again, and the button then acts
    // as the normal one.
    if (FreeTryAdsActivated) {
        OnFightButtonClicked();
        return;
    }
    OfferRewardedVideo(UIIdentifier, [this](bool earned) {
        if (!earned) return;
        FreeTryAdsActivated = true;
        OnFightButtonClicked();
    });
}

void ChooseFighterMenu::OnBuyButtonClicked() {
    const ConfigFighterRecord& fighter = Focused();
    // The id is captured by value, because the focus can be on another fighter by the time a video
    // reports its result.
    const auto onResult = [this, id = fighter.id](bool unlocked) {
        if (unlocked) FighterSale::Celebrate(id);
        UpdateAll();
    };
    switch (fighter.price_type) {
        case CurrencyType::ZENIE:
        // A purchase with currency returns its result at once, whereas the video below calls
        // `onResult` itself.
        case CurrencyType::DIAMOND: onResult(FighterSale::BuyWithCurrency(fighter, UIIdentifier)); break;
        case CurrencyType::ADS:
            FighterSale::WatchAd(fighter.id, GlobalInfo::UIPopupBuyFighter, UIIdentifier, onResult);
            break;
        case CurrencyType::REAL_MONEY:
            if (const PackageInfo* pack = PackSelling(fighter)) {
                IAPPackPopup::Offer(pack->Identifier);
            } else {
                FighterSale::BuyWithMoney(fighter, UIIdentifier, nullptr);
            }
            break;
        case CurrencyType::CASINO: FighterSale::OpenCasino(); break;
        case CurrencyType::WIN: break;
    }
}

void ChooseFighterMenu::UseBooster(BoosterType type) {
    Boosters::Use(type, UIIdentifier + "_Booster", [this] { UpdateUIBooster(); });
}

void ChooseFighterMenu::SelectCharacter() {
    // Marked before the index moves, since `Focused` reads the slot at the index.
    TileOf(Focused().id).SetSelected(true);
    ++mCurrentIndex;
    // No fighter has this id, so `FocusId` picks one for the new slot.
    FocusId(NO_FIGHTER);
}

bool ChooseFighterMenu::UnSelect() {
    if (mCurrentIndex == 0) return false;
    // Clears the slot in focus, then steps back: from index 2, slot 2 is emptied and the index
    // becomes 1. From here on `Focused` is the pick that had been confirmed there.
    mSelectedId.at(mCurrentIndex--) = NO_FIGHTER;
    TileOf(Focused().id).SetSelected(false);
    FocusId(Focused().id);
    return true;
}

void ChooseFighterMenu::GoFight() {
    AudioManager::PlaySound(MenuSoundIndex::CLICK);
    // The last pick is never confirmed through `SelectCharacter`, but it is already in the team,
    // as the focus writes straight into its slot.
    GameManager::I().P1FighterID = mSelectedId;
    if (IsMode(GameMode::TOURNAMENT)) {
        TournamentManager::I().EnterTournament(mSelectedId);
        CanvasManager::Push(GlobalInfo::UIMenuTournament);
        Pop();
    } else {
        GameManager::I().P2FighterID = TakeOpponents();
        // Unlike the tournament's branch, this one does not pop the selection.
        CanvasManager::Push(GlobalInfo::UIMenuPreBattle);
    }
}

void ChooseFighterMenu::FocusId(int id) {
    // `mAvailableId` has to be current before the fallback below chooses from it.
    UpdateAvailable();
    if (!ConfigDataManager::configFighter->GetRecord(id)) {
        // With every owned fighter confirmed, the focus falls on the first tile that is not picked
        // yet. One must exist, because the result is used unchecked.
        const auto unpicked = std::ranges::find(mTiles, false, [](const auto& tile) { return tile->IsSelected; });
        id = mAvailableId.empty() ? (*unpicked)->FighterData->id : mAvailableId.front();
    }
    OnAvatarClicked(id);
    const SceneObject& tile = TileOf(id).Object();
    // Centres the tile after `OnAvatarClicked` has only revealed it, so that a focus set by the
    // code shows its neighbours too.
    tile.GetInParents<ScrollView>()->CentreOn(tile);
}

void ChooseFighterMenu::UpdateAvailable() {
    mAvailableId = GameData::I().GetUnlockedFighters();
    HasSelectFreeTry = false;
    // Only confirmed picks count. At index 1 that is slot 0 alone, so the fighter in focus stays
    // available, and a locked one in focus does not use up the trial.
    for (const int id : mSelectedId | std::views::take(mCurrentIndex)) {
        std::erase(mAvailableId, id);
        if (!GameData::I().IsUnlockedFighter(id)) HasSelectFreeTry = true;
    }
}

void ChooseFighterMenu::UpdateAll() {
    // Must come first: it sets `HasSelectFreeTry`, which `CanTry` reads for the tiles and for the
    // trial button.
    UpdateAvailable();
    Refresh();
    UpdateTeam();
    UpdateSelectButton();
    UpdateUIBooster();
    PlaceArrows();
}

void ChooseFighterMenu::PlaceArrows() const {
    if (!Arrows) return;
    // `mTiles` is in the order shown on screen, so the arrows get the buttons in that order too.
    const auto buttons = mTiles | std::views::transform([](const auto& tile) { return tile->AvatarBG; });
    Arrows->Focus(TileOf(Focused().id).AvatarBG, std::vector(buttons.begin(), buttons.end()));
}

void ChooseFighterMenu::SortUI() {
    std::ranges::sort(mTiles, {}, [](const auto& tile) {
        // False sorts before true, so owned fighters lead whatever their priority: an owned one
        // with 9 stands before a locked one with 1. Within each group the lower number comes
        // first.
        return std::pair(!FighterSale::IsOwned(*tile->FighterData), tile->FighterData->SortPriority);
    });
    for (int place = 0; const auto& tile : mTiles) {
        // The place among the siblings carries the sorted order over to the grid.
        tile->Object().SetSiblingIndex(place++);
        tile->UpdateStatus();
    }
}

void ChooseFighterMenu::Refresh() const {
    for (const auto& tile : mTiles) {
        const ConfigFighterRecord& fighter = *tile->FighterData;
        const bool isFocused = fighter.id == Focused().id;
        const bool isOpen = FighterSale::IsOwned(fighter) || CanTry(fighter);
        tile->Object().SetLocalScale(isFocused ? FOCUS_SCALE : 1);
        tile->TrialImage->SetActive(CanTry(fighter));
        tile->AvatarBorder->Tint = isOpen ? BorderNormalColor : BorderLockedColor;
        // Overrides the colour chosen above, so a locked fighter in focus has the selected border
        // and not the locked one.
        if (isFocused || tile->IsSelected) tile->AvatarBorder->Tint = BorderSelectedColor;
        tile->AvatarBG->Object().Get<Image>()->Tint = tile->IsSelected ? GREY : fighter.BackgroundColor;
    }
}

void ChooseFighterMenu::UpdateTeam() const {
    for (int slot = 0; slot < std::ssize(SelectedCharacterSmallAvatar); ++slot) {
        Image& back = *BGSelectedCharacterSmallAvatar.at(slot);
        Image& face = *SelectedCharacterSmallAvatar[slot];
        back.Object().Parent()->SetActive(slot <= LAST_SLOT);
        // Grey stands for a slot not reached yet, and is replaced below once the slot has a
        // fighter.
        back.Tint = GREY;
        face.Object().SetActive(slot <= mCurrentIndex);
        // Later slots hold `NO_FIGHTER`, which has no record to show.
        if (slot > mCurrentIndex) continue;
        const ConfigFighterRecord& fighter = ConfigDataManager::Fighter(mSelectedId[slot]);
        back.Tint = fighter.BackgroundColor;
        face.Picture = fighter.avatar;
    }
    // The focus stands in front, and the earlier picks behind it.
    for (int slot = mCurrentIndex; const auto& portrait : BigAvatar | std::views::reverse) {
        // At index 1 with three portraits, the last one shows slot 1, the middle one slot 0, and
        // the first is hidden as `slot` has reached -1.
        portrait->Object().SetActive(slot >= 0);
        if (slot >= 0)
            PlacePortrait(*portrait, ConfigDataManager::Fighter(mSelectedId[slot--]).avatar_full, BIG_PORTRAIT_SCALE);
    }
    // Comes after the pictures and the active states are set, as both decide what is measured.
    KeepPortraitsWhole();
    NameText.at(0)->Text = Focused().name;
    ShowStats(Focused());
}

void ChooseFighterMenu::KeepPortraitsWhole() const {
    // The narrower the stage, the more the focus in front hides of those behind it, until they are drawn smaller.
    for (float shrink = 1;; shrink -= SHRINK_STEP) {
        StandFigures(shrink);
        // The figures are placed before they are tested, since the test measures them. The loop
        // ends at the first size that hides little enough, or when the next step would fall below
        // `SMALLEST_SHRINK`, even if too much is still hidden then.
        if (shrink - SHRINK_STEP < SMALLEST_SHRINK || !HidesTooMuch(*BigAvatar.back())) return;
    }
}

bool ChooseFighterMenu::HidesTooMuch(const Image& front) const {
    // A hidden front portrait covers nothing.
    if (!front.Object().IsActive()) return false;
    const Rect focus = front.Object().WorldRect();
    return std::ranges::any_of(BigAvatar, [&](const Handle<Image>& portrait) {
        if (portrait.Get() == &front || !portrait->Object().IsActive()) return false;
        const Rect behind = portrait->Object().WorldRect();
        // The overlap in width, negative if the two stand apart. With one behind from 0 to 300 and
        // the focus starting at 180, 120 is covered, more than the 100 allowed; starting at 220,
        // only 80 is.
        const float covered = std::min(behind.Max.x, focus.Max.x) - std::max(behind.Min.x, focus.Min.x);
        return covered > behind.Width() * MOST_COVERED;
    });
}

void ChooseFighterMenu::StandFigures(float shrink) const {
    // So that no portrait ends right at the edge of the screen.
    constexpr float MARGIN = 12;
    const Rect outer = HideCharacterFilter->WorldRect();
    const Rect stage{outer.Min + MARGIN, outer.Max - MARGIN};
    for (std::size_t i = 0; i < BigAvatar.size(); ++i) {
        SceneObject& figure = *BigAvatar[i]->Object().Parent();
        // Starts again from the template's place and scale, so that the shifts and shrinks of
        // earlier calls do not add up.
        figure.SetAnchoredPosition(mFigurePlaces.at(i).Position);
        figure.SetLocalScale(mFigurePlaces[i].Scale * shrink);
        if (!BigAvatar[i]->Object().IsActive()) continue;
        // Measured after scaling, because the shrink changes how far the portrait reaches.
        const Rect portrait = BigAvatar[i]->Object().WorldRect();
        // A portrait wider than the stage keeps its middle on the template's place.
        if (portrait.Width() > stage.Width()) continue;
        // Pushes the portrait in from the side it crosses. On a stage from 12 to 788, one from -20
        // to 300 moves right by 32. As it is no wider than the stage, at most one of the two terms
        // is above zero.
        figure.Translate(
            Vec3(std::max(stage.Min.x - portrait.Min.x, 0.0f) - std::max(portrait.Max.x - stage.Max.x, 0.0f), 0, 0));
    }
}

void ChooseFighterMenu::ShowFocusedTile() const {
    const SceneObject& tile = TileOf(Focused().id).Object();
    tile.GetInParents<ScrollView>()->Reveal(tile);
}

void ChooseFighterMenu::UpdateSelectButton() const {
    const bool isOwned = FighterSale::IsOwned(Focused());
    FightButton->Object().SetActive(isOwned);
    // Never shown along with the normal button, because `CanTry` refuses owned fighters.
    FreeTry_FightButton->Object().SetActive(CanTry(Focused()));
    // Depends on the daily trial alone, and not on the fighter in focus.
    TrialCooldownText->Object().SetActive(!DailyTaskManager::I().CanFreeTry());
    BuyButton.at(0)->Object().Parent()->SetActive(!isOwned);
    if (!isOwned) UpdateBuyButton();

    const char* lastStep = IsMode(GameMode::TOURNAMENT) ? "NEXT" : "FIGHT";
    const char* word = mCurrentIndex < LAST_SLOT ? "CHOOSE" : lastStep;
    // CHOOSE turns into what starts the battle at its place: the rest of a quick run of picks must not press it.
    if (std::exchange(FightButtonText->Text, word) != word) FightButton->Object().Get<View>()->Renew();
}

void ChooseFighterMenu::UpdateBuyButton() const {
    const int type = IndexOf(Focused().price_type);
    // The place in the list is the currency, so exactly the button of the fighter's own price type
    // is left on.
    for (int i = 0; i < std::ssize(BuyButton); ++i) BuyButton[i]->Object().SetActive(i == type);
    const PackageInfo* pack = PackSelling(Focused());
    // `PackSelling` also decides what the button opens, so the title shown is that of the pack on
    // offer.
    PriceText.at(type)->Text = pack ? pack->Title : FighterSale::PriceLabel(Focused());
}

void ChooseFighterMenu::UpdateUIBooster() const {
    BoosterUseButton.at(0)->Object().Parent()->Parent()->SetActive(AllowsTrialAndBoosters());
    for (std::size_t index = 0; index < BoosterRemainText.size(); ++index) {
        const auto type = BoosterType(index);
        // Type 1 has its video button at 2 and its use button at 3.
        const std::size_t watch = 2 * index, use = watch + 1;
        const bool isEnabled = GameData::I().IsBoosterEnabled(type);
        // A booster that is on does not ask for a video even with none left; its use button stays
        // visible but cannot be pressed.
        const bool takesVideo = !isEnabled && !GameData::I().HasBooster(type);
        BoosterRemainText[index]->Text = Boosters::RemainText(type);
        BoosterUseButton.at(watch)->Object().SetActive(takesVideo);
        BoosterUseButton.at(use)->Object().SetActive(!takesVideo);
        SetUsable(*BoosterUseButton[use], !isEnabled);
        // Only the label of the visible button is written.
        BoosterButtonText.at(takesVideo ? watch : use)->Text = Boosters::ButtonText(type);
    }
}

Routine ChooseFighterMenu::CRTrialCountdown() {
    // Rewrites the remaining time once a second until a trial is available again. If one is
    // available at the start, the loop is skipped and the text is hidden at once.
    while (!DailyTaskManager::I().CanFreeTry()) {
        TrialCooldownText->Text =
            fmt::format("Next Trial: {}", Utility::TimeFormat(DailyTaskManager::NextResetRemainSeconds()));
        co_await WaitForSeconds(1);
    }
    TrialCooldownText->Object().SetActive(false);
}
