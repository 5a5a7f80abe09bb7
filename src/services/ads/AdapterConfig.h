#pragma once

#include "platform/Reflection.h"

namespace Tessaro::Ads {

/// The seconds before the first request for an ad, and between two.
struct BaseAdapterConfig {
    float AdsFirstDelayTime = 10;
    float AdsRequestInterval = 30;
};
BOOST_DESCRIBE_STRUCT(BaseAdapterConfig, (), (AdsFirstDelayTime, AdsRequestInterval))

struct IronSourceAdapterConfig : BaseAdapterConfig {
    struct PlatformConfig {
        /// The setting "ads/AppKey" takes its place when it is not empty.
        std::string AppId;
    };

    PlatformConfig Android, iOS;

    const PlatformConfig& Platform() const { return Android; }
};
BOOST_DESCRIBE_STRUCT(IronSourceAdapterConfig::PlatformConfig, (), (AppId))
BOOST_DESCRIBE_STRUCT(IronSourceAdapterConfig, (BaseAdapterConfig), (Android, iOS))

}  // namespace Tessaro::Ads
