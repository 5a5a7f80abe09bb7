#include "platform/skeleton/SkeletonAsset.h"
#include "skills/animation/EncDec.h"

namespace {

// Handed over the way components register themselves, so that whatever links the game can load its skeletons.
[[maybe_unused]] const bool sIsHandedOver = [] {
    SkeletonAsset::SetDecipher([](ByteView file) { return EncDec::Decrypt(file, EncDec::SkeletonPassword()); });
    return true;
}();

}  // namespace
