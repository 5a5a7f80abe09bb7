#pragma once

#include "foundation/data/GlobalInfo.h"
#include "foundation/framework/CanvasManager.h"
#include "foundation/framework/SaveGameManager.h"

/// Writes the save of a player who is through both tutorials into the open data folder. `progress` is a JSON object
/// whose members are laid over that player's record.
inline void WriteReturningPlayer(std::string_view progress = "{}") {
    Json record = Json::Parse(R"({"LastSelectFighters": [0, 2, 23], "IsDoneTutorial": true, "TutorialStep": 2})");
    const Json changes = Json::Parse(progress);
    for (const auto& [key, value] : changes.AsObject()) record[key] = value;
    Tessaro::SaveFile(SaveGameManager::MANDATORY_SAVE_NAME).Write({{"SaveGameData", record.Dump()}}, false);
}

/// Closes the offer with which the home screen greets a returning player, one frame after it has opened.
inline void DeclineSuggestedPack() {
    for (const char* offer : {GlobalInfo::UIPopupIAPPack, GlobalInfo::UIPopupFirstPurchase}) {
        if (const Handle<BaseUIMenu> popup = CanvasManager::IsSpecificUIShown(offer)) popup->Pop();
    }
}
