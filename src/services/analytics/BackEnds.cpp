/*
 * Passes analytics events to three SDK services, each with its own start-up and its own form for
 * values. Attribution starts at once if its key and app id are given, while the other two may
 * finish in a callback after Init has returned. Each sets InitSuccess only once its start-up steps
 * have run. Values go out as text for attribution and as JSON for the others.
 */
#include "services/analytics/BackEnds.h"

#include "foundation/framework/MainThreadDispatcher.h"
#include "platform/Sdk.h"
#include "services/remoteconfig/FirebaseInstance.h"
#include "services/remoteconfig/FirebaseMessaging.h"

namespace Tessaro::Analytics {
namespace {

using FirebaseService::FirebaseInstance;
using FirebaseService::FirebaseMessaging;

std::string ToText(const EventValue& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

Json Unchanged(const EventValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

/// The cloud platform has no 16-bit type.
Json ParseParameter(const EventValue& value) {
    // A 16-bit 7 goes out as the text "7"; a value of another type keeps its type.
    return std::holds_alternative<std::int16_t>(value) ? Json(ToText(value)) : Unchanged(value);
}

// Shared by both JSON services; the function passed in decides the form of each value.
Json::Object Convert(const EventParameters& parameters, Json (*convert)(const EventValue&)) {
    Json::Object converted;
    for (const auto& [key, value] : parameters) converted.emplace_back(key, convert(value));
    return converted;
}

}  // namespace

void AppsFlyerAnalytics::Init(const std::vector<std::string>& args) {
    // at() throws if fewer than two arguments are passed; empty ones just leave the back-end
    // unstarted.
    const std::string& developerKey = args.at(0);
    const std::string& appId = args.at(1);
    if (developerKey.empty() || appId.empty()) return;
    Sdk::Get().Installs.Start(developerKey, appId);
    InitSuccess = true;

    // The messaging token may be there already or come later, so it is either used now or awaited
    // through the event.
    if (const std::string& token = FirebaseMessaging::FirebaseMessagingToken(); !token.empty()) {
        OnFirebaseMessagingTokenReceived(token);
    } else {
        FirebaseMessaging::EventOnTokenReceived.Subscribe(this, &AppsFlyerAnalytics::OnFirebaseMessagingTokenReceived);
    }
}

void AppsFlyerAnalytics::OnFirebaseMessagingTokenReceived(const std::string& token) {
    Sdk::Get().Installs.SetUninstallToken(token);
}

std::optional<std::string> AppsFlyerAnalytics::UDID() const {
    return InitSuccess ? std::optional(Sdk::Get().Installs.Identifier()) : std::nullopt;
}

void AppsFlyerAnalytics::TrackEvent(const std::string& name, const EventParameters& parameters) {
    OrderedMap<std::string, std::string> texts;
    for (const auto& [key, value] : parameters) texts[key] = ToText(value);
    Sdk::Get().Installs.SendEvent(name, texts);
}

void FacebookAnalytics::Init(const std::vector<std::string>&) {
    if (Sdk::Get().Social.IsInitialised()) {
        Activate();
    } else {
        // Activate then runs on the main thread, and InitSuccess stays unset until it does.
        Sdk::Get().Social.Initialise(MainThreadDispatcher::Relay(this, &FacebookAnalytics::Activate));
    }
}

void FacebookAnalytics::Activate() {
    Sdk::Get().Social.ActivateApp();
    InitSuccess = true;
}

void FacebookAnalytics::TrackEvent(const std::string& name, const EventParameters& parameters) {
    Sdk::Get().Social.LogEvent(name, Convert(parameters, Unchanged));
}

void FacebookAnalytics::ApplicationOnPause(bool paused) {
    // Activates the app again on each resume. If the service isn't initialised yet, the callback
    // from Init does it instead.
    if (!paused && Sdk::Get().Social.IsInitialised()) Sdk::Get().Social.ActivateApp();
}

void FirebaseAnalytics::Init(const std::vector<std::string>&) {
    mUDID = Utility::GetUDID();
    FirebaseInstance::ChecAndTryInit(this, [this] {
        Sdk::CloudPlatform& cloud = Sdk::Get().Cloud;
        // The user id and collection are set before the login event, so that the event is sent
        // with both in force.
        cloud.SetUserId(mUDID);
        cloud.SetCollectionEnabled(true);
        cloud.LogEvent(Sdk::CloudPlatform::EVENT_LOGIN, {});
        InitSuccess = true;
    });
}

void FirebaseAnalytics::TrackEvent(const std::string& name, const EventParameters& parameters) {
    if (FirebaseInstance::HasInstance()) Sdk::Get().Cloud.LogEvent(name, Convert(parameters, ParseParameter));
}

}  // namespace Tessaro::Analytics
