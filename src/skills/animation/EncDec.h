#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Bytes.h"

/// The cipher of the baked skeletons: AES-256 with a key and an IV derived from a password and the build's salt.
/// It keeps casual eyes off the assets and no more, since the game carries the password. A wrong password or damaged
/// data throws Crypto::Error.
class EncDec {
public:
    EncDec() = delete;

    static Bytes Encrypt(ByteView clearData, ByteView key, ByteView iv);
    static Bytes Decrypt(ByteView cipherData, ByteView key, ByteView iv);

    static Bytes Encrypt(ByteView clearData, std::string_view password);
    static Bytes Decrypt(ByteView cipherData, std::string_view password);

    /// The text is enciphered as UTF-16, lowest byte first, and the cipher text is Base64.
    static std::string Encrypt(std::string_view clearText, std::string_view password);
    static std::string Decrypt(std::string_view cipherText, std::string_view password);

    /// `fileOut` is replaced only once all of it has been written.
    static void Encrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut,
                        std::string_view password);
    static void Decrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut,
                        std::string_view password);

    /// The decimal text of the build's skeleton number.
    static std::string SkeletonPassword();
};
