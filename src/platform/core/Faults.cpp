/*
 * Logs an exception under the readable name of the type that caused it, and asks the application
 * to quit with a failure code if an asset was at fault.
 */
#include "platform/core/Faults.h"

#include <boost/core/demangle.hpp>

#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Log.h"

std::string TypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

void ReportFault(const std::type_info& culprit, const std::exception& error) {
    Log::Write(Log::Level::Fault, fmt::format("[{}] {}", TypeName(culprit), error.what()));
    // Whatever waits for that asset would wait for ever.
    if (dynamic_cast<const AssetError*>(&error)) Application::Quit(EXIT_FAILURE);
}
