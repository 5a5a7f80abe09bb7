/*
 * Builds each address when it is asked for, from one settings section, so callers hold no address
 * of their own. The store page adds the package id, and the feedback mail adds a subject and a
 * body filled with facts about the device.
 */
#include "menus/popups/Links.h"

#include <fmt/format.h>

#include "foundation/framework/Utility.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace Links {
namespace {

struct LinkSettings {
    std::string SocialPage, PrivacyPolicy, TermsOfUse, StoreOrigin, SupportMail;
};
BOOST_DESCRIBE_STRUCT(LinkSettings, (), (SocialPage, PrivacyPolicy, TermsOfUse, StoreOrigin, SupportMail))
const Settings::Section<LinkSettings> sSettings("links");

}  // namespace

std::string SocialPage() {
    return sSettings->SocialPage;
}

std::string PrivacyPolicy() {
    return sSettings->PrivacyPolicy;
}

std::string TermsOfUse() {
    return sSettings->TermsOfUse;
}

std::string StorePage() {
    return fmt::format("{}/store/apps/details?id={}", sSettings->StoreOrigin, Device::PACKAGE_ID);
}

std::string FeedbackMail() {
    // An id shorter than this is taken whole.
    constexpr std::size_t ID_LENGTH = 6;
    const std::string body = fmt::format(
        "Feedback Version {}...\n\n\n\n"
        "-------------------------------\n"
        "We'd love to know how we make Brennovar better. \n\n"
        "-------------------------------\n"
        "Sent from {}\n"
        "Id: {}",
        Device::Version(), Device::Model(), Utility::GetUDID().substr(0, ID_LENGTH));
    // Unencoded, the spaces and line breaks in these texts would make a broken address.
    return fmt::format("mailto:{}?subject={}&body={}", sSettings->SupportMail,
                       Http::PercentEncode("[FB] Feedback User"), Http::PercentEncode(body));
}

}  // namespace Links
