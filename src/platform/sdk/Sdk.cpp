/*
 * Keeps a borrowed pointer to the services in use; whoever installs them owns them, and null
 * removes them.
 */
#include "platform/Sdk.h"

#include <stdexcept>

namespace Sdk {
namespace {

const Services* sServices = nullptr;

}  // namespace

void Install(const Services* services) {
    sServices = services;
}

const Services& Get() {
    if (!sServices) throw std::logic_error("no outside services are installed");
    return *sServices;
}

}  // namespace Sdk
