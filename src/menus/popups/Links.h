#pragma once

#include <string>

/// The pages that the game opens, at the addresses of the settings' section "links".
namespace Links {

std::string SocialPage();
std::string PrivacyPolicy();
std::string TermsOfUse();
std::string StorePage();
/// A mail to the support address that names the version and the device.
std::string FeedbackMail();

}  // namespace Links
