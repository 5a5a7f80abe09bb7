#pragma once

#include "services/ads/AdsManager.h"

/// The game's ads manager, which chooses the adapter's configuration.
class GameAds final : public AdsManager {
public:
    std::shared_ptr<const Tessaro::Ads::IronSourceAdapterConfig> _VIPConfig;

private:
    std::shared_ptr<const Tessaro::Ads::IronSourceAdapterConfig> CurrentConfig() const override { return _VIPConfig; }
};
BOOST_DESCRIBE_STRUCT(GameAds, (AdsManager), (_VIPConfig))

class GameAdsManager : public SingletonMono<GameAds> {};
