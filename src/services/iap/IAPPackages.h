#pragma once

#include "platform/render/Sprite.h"

namespace Tessaro::IAP {

BOOST_DEFINE_ENUM_CLASS(eProductType, Consumable, NonConsumable, Subscription)

/// One line of a pack. `RewardName` lists the game's names.
struct RewardInfo {
    std::string Name;
    int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(RewardInfo, (), (Name, Amount))

struct PackageInfo {
    /// The store's product id.
    std::string Identifier;
    Sprite Icon;
    eProductType Type = eProductType::Consumable;
    std::string Title;
    std::string Description;
    double Price = 0;
    std::string Currency;
    std::vector<RewardInfo> Rewards;
    /// What a button shows.
    std::string DisplayPrice;

    /// Keeps `DisplayPrice` in step.
    void SetPrice(double price, std::string currency);
};
BOOST_DESCRIBE_STRUCT(PackageInfo, (),
                      (Identifier, Icon, Type, Title, Description, Price, Currency, Rewards, DisplayPrice))

/// The catalogue, as a data asset.
struct IAPPackages {
    std::vector<PackageInfo> Data;
};
BOOST_DESCRIBE_STRUCT(IAPPackages, (), (Data))

}  // namespace Tessaro::IAP

using Tessaro::IAP::eProductType;
using Tessaro::IAP::PackageInfo;
using Tessaro::IAP::RewardInfo;
