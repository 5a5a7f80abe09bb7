#pragma once

#include <array>

#include <boost/describe.hpp>
#include <boost/mp11/list.hpp>

// These values are saved as numbers and reported to analytics by name, so neither may change.

/// What a fighter is paid with. `ZENIE` is gold.
BOOST_DEFINE_ENUM_CLASS(CurrencyType, ZENIE, DIAMOND, ADS, WIN, REAL_MONEY, CASINO)
BOOST_DEFINE_ENUM_CLASS(RewardType, ZENIE, DIAMOND, CHARACTER, CUSTOM)
BOOST_DEFINE_ENUM_CLASS(GameMode, VERSUS, TOURNAMENT, SURVIVAL, TRAINING, STORY)
BOOST_DEFINE_ENUM_CLASS(GameDifficult, EASY, MEDIUM, HARD)
BOOST_DEFINE_ENUM_CLASS(BoosterType, POWER, HP, KI)
BOOST_DEFINE_ENUM_CLASS(CharacterRarity, Common, Rare, Epic, Legendary)
/// Known as `CasinoMenu::SpinType`.
BOOST_DEFINE_ENUM_CLASS(CasinoSpinType, FreeSpin, DiamondSpin, VideoSpin, ZenniSpin, ZenniX10Spin)
/// Known as `GameManager::eLocalNotificationType`.
BOOST_DEFINE_ENUM_CLASS(LocalNotificationType, DailyReward, FreeCasino, FreeMoney, FreeHero, NUM)

enum class FighterUnlockReason { CHEAT = -1, FREE, ZENIE, DIAMOND, ADS, IAP_PACK, IAP_SINGLE };
BOOST_DESCRIBE_ENUM(FighterUnlockReason, CHEAT, FREE, ZENIE, DIAMOND, ADS, IAP_PACK, IAP_SINGLE)

template <class E>
constexpr int ENUM_COUNT = boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value;

/// An enum's value as an index into a list that has an entry for each.
template <class E>
requires std::is_enum_v<E>
constexpr int IndexOf(E value) {
    return static_cast<int>(value);
}

/// For a saved value of an enum that counts from 0.
template <class E>
constexpr E ValidOr(E value, E fallback) {
    return IndexOf(value) >= 0 && IndexOf(value) < ENUM_COUNT<E> ? value : fallback;
}

/// The fighters of a team, by slot.
using TeamIds = std::array<int, 3>;
constexpr int NO_FIGHTER = -1;
constexpr TeamIds EMPTY_TEAM = {NO_FIGHTER, NO_FIGHTER, NO_FIGHTER};
