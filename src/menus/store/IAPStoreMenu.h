#pragma once

#include "foundation/framework/BaseUIMenu.h"
#include "services/iap/GameIAP.h"

/// The store of the packs that are bought once and kept.
class IAPStoreMenu final : public BaseUIMenu {
public:
    static constexpr std::array DurablePacks = {GameIAP::UniversalPack, GameIAP::UltraPack, GameIAP::VillainPack,
                                                GameIAP::HeroicPack, GameIAP::StarterPack};
};
