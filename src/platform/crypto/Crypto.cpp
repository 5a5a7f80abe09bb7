/*
 * Wraps OpenSSL's AES-256-CBC, SHA-1, random bytes and Base64 in calls that take and return byte
 * containers. A failed OpenSSL call becomes an Error through Require. AesStream enciphers or
 * deciphers piece by piece: Update as often as needed, then Finish once, with the results joined
 * in that order. AesEncrypt and AesDecrypt run such a stream over a single piece.
 */
#include "platform/Crypto.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Crypto {
namespace {

constexpr std::size_t BASE64_GROUP_BYTES = 3;
constexpr std::size_t BASE64_GROUP_DIGITS = 4;
constexpr std::size_t BASE64_MAX_PADDING = 2;

void Require(bool succeeded, const char* message) {
    if (succeeded) return;
    // The queue is per thread; left alone, it would be blamed on the next TLS call.
    ERR_clear_error();
    throw Error(message);
}

int CheckedSize(std::size_t size) {
    // OpenSSL counts in int. Half of its range leaves room for results that outgrow their input,
    // such as Base64, which is a third longer.
    Require(size <= std::numeric_limits<int>::max() / 2, "too much data for one call");
    return static_cast<int>(size);
}

Bytes Transform(Direction direction, ByteView input, ByteView key, ByteView iv) {
    AesStream stream(direction, key, iv);
    Bytes output = stream.Update(input);
    // The last block comes out only here; without it the output would be cut short.
    const Bytes tail = stream.Finish();
    output.insert(output.end(), tail.begin(), tail.end());
    return output;
}

}  // namespace

struct AesStream::State {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> Context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

AesStream::AesStream(Direction direction, ByteView key, ByteView iv) : mState(std::make_unique<State>()) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes whatever the views hold, so the sizes
    // are checked first.
    Require(key.size() == AES_KEY_SIZE, "an AES-256 key has 32 bytes");
    Require(iv.size() == AES_BLOCK_SIZE, "an AES initialisation vector has 16 bytes");
    Require(mState->Context && EVP_CipherInit_ex(mState->Context.get(), EVP_aes_256_cbc(), nullptr, key.data(),
                                                 iv.data(), direction == Direction::Encrypt) == 1,
            "AES is not available");
}

// Defined here because State is complete only in this file, and the pointer to it needs that to
// delete it.
AesStream::~AesStream() = default;

Bytes AesStream::Update(ByteView piece) {
    const int size = CheckedSize(piece.size());
    // Bytes held back from earlier pieces can come out with this one, hence the extra block.
    // Enciphering 20 bytes gives 16 and holds 4; 12 more then give another 16.
    Bytes output(piece.size() + AES_BLOCK_SIZE);
    int written = 0;
    Require(EVP_CipherUpdate(mState->Context.get(), output.data(), &written, piece.data(), size) == 1, "AES failed");
    output.resize(written);
    return output;
}

Bytes AesStream::Finish() {
    Bytes output(AES_BLOCK_SIZE);
    int written = 0;
    // Enciphering adds 1 to 16 bytes of padding here, so 16 clear bytes become 32 in all.
    // Deciphering fails if the total is not whole blocks or the padding does not fit.
    Require(EVP_CipherFinal_ex(mState->Context.get(), output.data(), &written) == 1,
            "the enciphered data is damaged, or the key is wrong");
    output.resize(written);
    return output;
}

Bytes AesEncrypt(ByteView clear, ByteView key, ByteView iv) {
    return Transform(Direction::Encrypt, clear, key, iv);
}

Bytes AesDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    return Transform(Direction::Decrypt, cipher, key, iv);
}

std::array<std::uint8_t, SHA1_SIZE> Sha1(ByteView data) {
    std::array<std::uint8_t, SHA1_SIZE> digest{};
    Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha1(), nullptr) == 1,
            "SHA-1 is not available");
    return digest;
}

std::string ToBase64(ByteView data) {
    const int size = CheckedSize(data.size());
    // The spare group takes the terminator that the encoder adds.
    Bytes text((data.size() / BASE64_GROUP_BYTES + 2) * BASE64_GROUP_DIGITS);
    // The encoder's count leaves out its terminator, so this cuts that off too. For 4 bytes the
    // buffer has 12 places, of which 8 stay.
    text.resize(EVP_EncodeBlock(text.data(), data.data(), size));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c) != 0; });
    if (digits.empty()) return {};

    // Without a "=", find gives npos, which min turns into the end of the text, so the padding is
    // 0.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingStart;
    // Padding may only end the text: "AB=C" has two characters from its first "=", but the "C"
    // among them has it refused.
    Require(digits.size() % BASE64_GROUP_DIGITS == 0 && padding <= BASE64_MAX_PADDING &&
                digits.find_first_not_of('=', paddingStart) == std::string::npos,
            "not Base64 text");

    Bytes data(digits.size() / BASE64_GROUP_DIGITS * BASE64_GROUP_BYTES);
    const int written = EVP_DecodeBlock(data.data(), AsBytes(digits).data(), CheckedSize(digits.size()));
    Require(written == static_cast<int>(data.size()), "not Base64 text");
    // The decoder writes a zero byte for each "=". "TWE=" decodes to 3 bytes, of which 2 are kept.
    data.resize(data.size() - padding);
    return data;
}

std::string ToHex(ByteView data) {
    // Two digits for every byte, so 5 and 255 give "05ff".
    return fmt::format("{:02x}", fmt::join(data, ""));
}

Bytes RandomBytes(std::size_t count) {
    Bytes data(count);
    Require(RAND_bytes(data.data(), CheckedSize(count)) == 1, "the system has no source of random bytes");
    return data;
}

}  // namespace Crypto
