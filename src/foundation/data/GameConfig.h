#pragma once

/// Where fighters and arenas are found. The paths with a "{0}" are for `fmt::format`.
namespace GameConfig {

constexpr int MAX_ATK_COMBO = 4;
constexpr auto PLAYER_PREFAB_PATH = "Characters/PLAYER";
constexpr auto NPC_PREFAB_PATH = "Characters/NPC";
constexpr auto FIGHTER_CONFIG_PATH = "CharacterInfo/{0}";
constexpr auto MAP_PATH = "Map/{0}";

}  // namespace GameConfig
