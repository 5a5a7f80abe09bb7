/*
 * Ad types and banner positions, usable without their namespace; NUM stays last because it sizes
 * the per-type arrays.
 */
#pragma once

#include <boost/describe.hpp>

namespace Tessaro::Ads {

BOOST_DEFINE_ENUM_CLASS(AdsType, Banner, Interstitial, RewardedVideo, NUM)
BOOST_DEFINE_ENUM_CLASS(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)

}  // namespace Tessaro::Ads

using Tessaro::Ads::AdsType;
using Tessaro::Ads::BannerPosition;
