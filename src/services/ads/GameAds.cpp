/*
 * Registers GameAds as a component; its class is defined in the header.
 */
#include "services/ads/GameAds.h"

#include "platform/Assets.h"
#include "services/ads/AdapterConfig.h"

REGISTER_COMPONENT(GameAds)
