#pragma once

#include <set>

#include "foundation/framework/Singleton.h"
#include "services/ads/AdsTypes.h"
#include "services/analytics/IAnalytic.h"

namespace Tessaro::Analytics {

/// Sends every event to the back-ends of the full list. The attribution back-end, on the limited list, gets only the
/// events that are named for it. Main thread only.
class TrackingManager : public SingletonMono<TrackingManager> {
public:
    static constexpr auto EVENT_IAP_BOUGHT = "IAP_BOUGHT";
    static constexpr auto EVENT_ADS_UNKNOWN = "ADS_UNKNOWN";
    static constexpr auto EVENT_ADS_BANNER = "ADS_BANNER";
    static constexpr auto EVENT_ADS_INTERSTITIAL = "ADS_INTERSTITIAL";
    static constexpr auto EVENT_ADS_REWARD = "ADS_REWARD";

    /// The attribution identifier. Once it is known, every event of the full list carries it.
    std::optional<std::string> AppsflyerID;

    static void SetLimitedEventList(std::set<std::string> names) { LimitedEventList = std::move(names); }

    void TrackEvent(const std::string& name, EventParameters parameters = {});
    void TrackEvent(const std::string& name, const std::string& key, const std::string& value);
    void TrackLimitedEvent(const std::string& name, const EventParameters& parameters);

    virtual void TrackAdsView(AdsType type, const EventParameters& parameters);
    virtual void TrackAdsClick(AdsType type);
    void TrackIAPPurchase(const std::string& packageId, const std::string& location);

protected:
    virtual std::string AppflyerKey() const { return ""; }
    virtual std::string AppflyerAppId() const { return ""; }
    virtual void InitTracking();

private:
    using BackEnds = std::vector<std::unique_ptr<IAnalytic>>;

    void OnStart() override { InitTracking(); }
    void OnApplicationPause(bool paused) override;

    static inline std::set<std::string> LimitedEventList;

    BackEnds Analytics;
    BackEnds LimitedAnalytics;
};

}  // namespace Tessaro::Analytics

using Tessaro::Analytics::TrackingManager;
