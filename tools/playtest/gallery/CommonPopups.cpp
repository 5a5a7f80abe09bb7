// The splash screen, the popups that every screen uses, and what the outside services' stand-ins show.

#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "menus/popups/AdsMessagePopup.h"
#include "playtest/Gallery.h"
#include "playtest/ReturningPlayer.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/iap/GameIAP.h"

namespace {

constexpr double OPENING_SECONDS = 0.4;

/// Saves the screen at 4:3, 16:9 and 21:9.
void Shoot(Pilot& pilot, const std::string& name) {
    pilot.Wait(OPENING_SECONDS);
    pilot.SaveShapes(name);
}

// Leaves the game at the main menu, where both pages below begin.
void StartAtHome(Pilot& pilot) {
    pilot.Boot();
    WriteReturningPlayer(R"({"AdsGiftClaimed": 1})");
    pilot.WaitFor(GlobalInfo::UIMenuMain);
}

// Saved without waiting for the main menu, which would mean the splash had already gone.
const GalleryPage sSplash("splash", [](Pilot& pilot) { pilot.SaveShapes("splash"); });

const GalleryPage sPopups("popups", [](Pilot& pilot) {
    StartAtHome(pilot);
    // The banner stays up for the whole page, so each popup is seen together with it.
    AdsManager::I().ShowBanner();
    // Closes whatever popup is open before pushing the next, so that pictures never show two
    // stacked. It returns the new popup, which lets the last two cases fill it in before it is
    // saved.
    const auto open = [](const char* identifier, const MenuParams& params = {}) {
        CanvasManager::PopAllLayer(eUILayer::Popup);
        return CanvasManager::Push(identifier, params);
    };
    const auto show = [&](const std::string& name, const char* identifier, const MenuParams& params = {}) {
        open(identifier, params);
        Shoot(pilot, "popup-" + name);
    };

    // This message carries one null after its text and the question below carries two, so the page
    // covers both forms of the same popup.
    show("message", GlobalInfo::UIPopupMessage,
         {"New Version", "There is newer version on the app store. You should update to get the newest features!",
          nullptr});
    show("question", GlobalInfo::UIPopupMessage, {"", "Do you really want to leave?", nullptr, nullptr});
    show("reward-gold", GlobalInfo::UIPopupReward, {RewardType::ZENIE, 120, nullptr});
    show("reward-diamonds", GlobalInfo::UIPopupReward, {RewardType::DIAMOND, 300, nullptr});
    show("reward-fighter", GlobalInfo::UIPopupReward, {RewardType::CHARACTER, 29, nullptr});
    show("policy", GlobalInfo::UIPopupPolicy);
    show("rate", GlobalInfo::UIPopupRate);
    show("settings", GlobalInfo::UIPopupSetting);
    show("ads-diamonds", GlobalInfo::UIPopupAdsDiamond);
    show("ads-gifts", GlobalInfo::UIPopupAdsGift);

    const MenuParams question = {"Free Trial", "Would you like to try this fighter in your next battle?", nullptr,
                                 nullptr};
    // The fighter is set on the popup after the push, because the parameters hold only the texts
    // and callbacks. It has to happen before Shoot.
    open(GlobalInfo::UIPopupFighterMessage, question).As<FighterMessagePopup>()->SetCharacter(14);
    Shoot(pilot, "popup-fighter-message");
    open(GlobalInfo::UIPopupAdsMessage, {"Double Reward", "Watch a video to get twice as much?", nullptr, nullptr})
        .As<AdsMessagePopup>()
        ->SetReward(RewardType::ZENIE, 0);
    Shoot(pilot, "popup-ads-message");
});

const GalleryPage sServices("services", [](Pilot& pilot) {
    StartAtHome(pilot);
    // Begins a purchase only to show the store's dialog. It is then declined, which closes it
    // before the clip is offered.
    GameIAP::I().PurchaseItem(GameIAP::VillainPack, nullptr, "gallery");
    Shoot(pilot, "service-store");
    pilot.Tap("StoreDialog/No");

    OfferRewardedVideo("gallery", nullptr);
    // Lets the clip play for two seconds, to which Shoot adds its own 0.4, so that the picture
    // shows it under way.
    pilot.Wait(2);
    Shoot(pilot, "service-clip");
    pilot.Tap("RewardedClip/Collect");

    // The check is itself the request: it asks again until ShowInterstitial says that one was
    // shown. An interstitial that is not ready at first is thus waited for instead of being
    // missed.
    pilot.WaitUntil([] { return AdsManager::I().ShowInterstitial(nullptr, "gallery"); }, "an interstitial");
    Shoot(pilot, "service-interstitial");
});

}  // namespace
