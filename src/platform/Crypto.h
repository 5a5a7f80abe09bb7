#pragma once

#include <array>
#include <memory>
#include <stdexcept>

#include "platform/Bytes.h"

/// The cipher, hash and text encoding primitives. Every failure throws Crypto::Error.
namespace Crypto {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t AES_KEY_SIZE = 32;
inline constexpr std::size_t AES_BLOCK_SIZE = 16;
inline constexpr std::size_t SHA1_SIZE = 20;

enum class Direction { Encrypt, Decrypt };

/// AES-256 in CBC mode with PKCS#7 padding, a piece at a time. The output is whatever the calls of Update return,
/// followed by what the one call of Finish returns.
class AesStream {
public:
    AesStream(Direction direction, ByteView key, ByteView iv);
    ~AesStream();

    Bytes Update(ByteView piece);
    /// When decrypting, throws if the input was cut short or its padding is wrong, as it mostly is under a wrong key.
    Bytes Finish();

private:
    struct State;
    std::unique_ptr<State> mState;
};

Bytes AesEncrypt(ByteView clear, ByteView key, ByteView iv);
Bytes AesDecrypt(ByteView cipher, ByteView key, ByteView iv);

std::array<std::uint8_t, SHA1_SIZE> Sha1(ByteView data);

std::string ToBase64(ByteView data);
/// White space is skipped; any other stray character, or a wrong length, throws.
Bytes FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(ByteView data);

/// Unpredictable bytes from the system. They take no part in the game's seeded random numbers.
Bytes RandomBytes(std::size_t count);

}  // namespace Crypto
