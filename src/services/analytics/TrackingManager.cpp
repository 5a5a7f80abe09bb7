/*
 * Fans events out to two lists of back-ends. InitTracking fills both at start, so an event tracked
 * before that reaches nobody. TrackEvent serves the full list, after handing the event to the
 * limited list if LimitedEventList names it. The helpers for ads and purchases send one event that
 * way and a second, with names in af_, straight to the limited list.
 */
#include "services/analytics/TrackingManager.h"

#include "services/analytics/BackEnds.h"
#include "services/iap/IAPManager.h"

namespace Tessaro::Analytics {
namespace {

// The base name for views and clicks alike. Without one, the full list gets no event for that
// type, but the limited list still does.
std::optional<std::string> ViewEventOf(AdsType type) {
    switch (type) {
        case AdsType::Banner: return TrackingManager::EVENT_ADS_BANNER;
        case AdsType::Interstitial: return TrackingManager::EVENT_ADS_INTERSTITIAL;
        case AdsType::RewardedVideo: return TrackingManager::EVENT_ADS_REWARD;
        default: return std::nullopt;
    }
}

}  // namespace

void TrackingManager::InitTracking() {
    auto attribution = std::make_unique<AppsFlyerAnalytics>();
    attribution->Init({AppflyerKey(), AppflyerAppId()});
    // Read after Init and before the move, which leaves `attribution` null.
    AppsflyerID = attribution->UDID();
    LimitedAnalytics.push_back(std::move(attribution));

    Analytics.emplace_back(std::make_unique<FacebookAnalytics>())->Init({});
    Analytics.emplace_back(std::make_unique<FirebaseAnalytics>())->Init({});
}

void TrackingManager::OnApplicationPause(bool paused) {
    for (const auto& backEnd : Analytics) backEnd->ApplicationOnPause(paused);
}

void TrackingManager::TrackEvent(const std::string& name, EventParameters parameters) {
    // Goes before the identifier is added, so the limited list gets the parameters as they came.
    // `parameters` is this method's own copy, so the addition does not reach the caller.
    if (LimitedEventList.contains(name)) TrackLimitedEvent(name, parameters);
    if (AppsflyerID) parameters["appsflyer_id"] = *AppsflyerID;
    for (const auto& backEnd : Analytics) backEnd->TrackEvent(name, parameters);
}

void TrackingManager::TrackEvent(const std::string& name, const std::string& key, const std::string& value) {
    TrackEvent(name, {{key, value}});
}

void TrackingManager::TrackLimitedEvent(const std::string& name, const EventParameters& parameters) {
    for (const auto& backEnd : LimitedAnalytics) backEnd->TrackEvent(name, parameters);
}

void TrackingManager::TrackAdsView(AdsType type, const EventParameters& parameters) {
    if (const auto name = ViewEventOf(type)) TrackEvent(*name, parameters);
    TrackLimitedEvent("af_ad_view", {{"af_adrev_ad_type", EnumName(type)}});
}

void TrackingManager::TrackAdsClick(AdsType type) {
    // A click on a banner is sent as ADS_BANNER_CLICK.
    if (const auto name = ViewEventOf(type)) TrackEvent(*name + "_CLICK");
    TrackLimitedEvent("af_ad_click", {{"af_adrev_ad_type", EnumName(type)}});
}

void TrackingManager::TrackIAPPurchase(const std::string& packageId, const std::string& location) {
    const PackageInfo* pack = IAPManager::I()->FindPackage(packageId);
    // An id in neither package list has no price to report, so neither event is sent.
    if (!pack) return;
    const std::string type = EnumName(pack->Type);
    TrackEvent(EVENT_IAP_BOUGHT, {{"value", pack->Price},
                                  {"currency", pack->Currency},
                                  {"type", type},
                                  {"pack", pack->Identifier},
                                  {"location", location}});
    TrackLimitedEvent("af_purchase", {{"af_revenue", pack->Price},
                                      {"af_currency", pack->Currency},
                                      {"af_content_type", type},
                                      {"af_content_id", pack->Identifier},
                                      {"af_price", pack->Price},
                                      {"af_quantity", 1}});
}

}  // namespace Tessaro::Analytics
