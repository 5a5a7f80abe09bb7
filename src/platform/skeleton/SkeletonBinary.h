#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

/// The compact form in which fighters' skeletons are baked.
std::vector<std::uint8_t> WriteSkeletonBinary(const SkeletonData& data);

/// Trusts nothing in `bytes`: anything short, surplus or out of range is a SkeletonError.
SkeletonData ReadSkeletonBinary(std::span<const std::uint8_t> bytes);
