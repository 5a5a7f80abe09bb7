#pragma once

#include "services/remoteconfig/GameRemoteConfig.h"
#include "support/BattleFixture.h"

/// Stands in for a menu that a battle's screens lead to, and keeps what it was opened with.
class RecordingScreen final : public BaseUIMenu {
public:
    MenuParams Params;

    void Init(const MenuParams& initParams) override { Params = initParams; }
};
BOOST_DESCRIBE_STRUCT(RecordingScreen, (BaseUIMenu), ())

/// A battle whose ways out end on `RecordingScreen`s.
class BattleScreensFixture : public BattleFixture {
protected:
    BattleScreensFixture();

    /// Knocks out that many of one side's fighters as they come.
    static void Fell(BaseCharacter& (*fighterOnField)(), int count = GlobalInfo::MaxChar);
    [[nodiscard]] static bool StepUntilShown(std::string_view screen);
    /// Waits for the battle to be left for that menu, and expects nothing of it to remain.
    static void ExpectArrivalAt(std::string_view menu);
    static const MenuParams& ParamsOf(std::string_view screen);
    static std::string TextOf(std::string_view path) { return Find(path)->Get<Label>()->Text; }
    /// Clicks a button twice within one frame.
    static void DoubleClick(std::string_view path);
    /// How many of the analytics events begin like that.
    int CountEvents(std::string_view beginning) const;
    int InterstitialAttempts() const { return CountEvents("interstial_ready"); }
};
