#pragma once

#include <exception>
#include <string>
#include <typeinfo>

/// A type's name as it is written in the code.
std::string TypeName(const std::type_info& type);

void ReportFault(const std::type_info& culprit, const std::exception& error);

/// Runs game code from the frame loop. An exception is logged as a fault of `culprit` and goes no further, so that
/// one broken component does not cost the player the whole game.
template <class Work>
void Guarded(const std::type_info& culprit, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportFault(culprit, error);
    }
}
