/*
 * Enciphers and deciphers bytes, text and files with AES, using a key and an IV that are worked
 * out from a password. The password overloads get their secret from Derive, which remembers the
 * latest one, and then use either the one-shot cipher or, for files, a stream fed in chunks.
 * Encrypting and decrypting must derive exactly the same secret, so a change to the salt, the
 * round count or the derivation makes existing enciphered data unreadable.
 */
#include "skills/animation/EncDec.h"

#include <array>
#include <codecvt>
#include <fstream>
#include <locale>
#include <mutex>
#include <optional>

#include "platform/Crypto.h"

namespace {

constexpr std::string_view SALT = SKELETON_CIPHER_SALT;
static_assert(SALT.size() == 13, "SKELETON_CIPHER_SALT must be 13 bytes long");
// The braces make the build fail if the configured number does not fit into 32 bits.
constexpr std::int32_t SKELETON_NUMBER{SKELETON_CIPHER_NUMBER};
constexpr int ITERATION_COUNT = 100;
constexpr std::size_t FILE_CHUNK_SIZE = 4096;

using Utf16Coder = std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>;

struct Secret {
    Bytes Key;
    Bytes Iv;
};

std::string Hash(const std::string& bytes) {
    return std::string(AsText(Crypto::Sha1(AsBytes(bytes))));
}

Secret DeriveAfresh(std::string_view password) {
    std::string base = std::string(password).append(SALT);
    // Counting from 1 gives 99 rounds here; Hash(base) below is the hundredth.
    for (int round = 1; round < ITERATION_COUNT; ++round) base = Hash(base);

    // The IV's first half repeats bytes of the key. Enciphered assets depend on that, odd as it is.
    constexpr std::size_t HALF = Crypto::AES_BLOCK_SIZE / 2;
    // A SHA-1 hash has 20 bytes, too few for a 32-byte key. The key is therefore all of the first
    // hash and the first 12 bytes of the second.
    const std::string key = (Hash(base) + Hash("1" + base)).substr(0, Crypto::AES_KEY_SIZE);
    // With 16-byte blocks, this is bytes 8 to 15 of the key followed by the first 8 bytes of a
    // third hash.
    const std::string iv = key.substr(HALF, HALF) + Hash("2" + base).substr(0, HALF);
    return {{key.begin(), key.end()}, {iv.begin(), iv.end()}};
}

/// Working a secret out takes a hundred hashes, and every skeleton asks for the same one, so the last is kept.
Secret Derive(std::string_view password) {
    static std::mutex guard;
    static std::string lastPassword;
    static std::optional<Secret> last;
    // The lock covers both the comparison and the copy that is returned, so another thread cannot
    // swap the secret in between.
    const std::lock_guard lock(guard);
    if (!last || password != lastPassword) {
        // Assigned before the password, so that if the derivation throws, the remembered pair
        // still belongs together.
        last = DeriveAfresh(password);
        lastPassword = password;
    }
    return *last;
}

void Pump(std::istream& in, Crypto::AesStream& cipher, std::ostream& out) {
    std::array<char, FILE_CHUNK_SIZE> chunk{};
    // The last read usually comes up short and sets the stream's fail state, yet its bytes still
    // count, hence the test of gcount. A file of 5000 bytes gives 4096, then 904, then 0.
    while (in.read(chunk.data(), chunk.size()).gcount() > 0) {
        out << AsText(cipher.Update(AsBytes({chunk.data(), static_cast<std::size_t>(in.gcount())})));
    }
    // Flushing here brings a late write error to light before TransformFile checks the stream.
    out << AsText(cipher.Finish()) << std::flush;
}

void TransformFile(Crypto::Direction direction, const std::filesystem::path& fileIn,
                   const std::filesystem::path& fileOut, std::string_view password) {
    std::ifstream in(fileIn, std::ios::binary);
    if (!in) throw Crypto::Error("cannot read " + fileIn.string());
    const Secret secret = Derive(password);
    Crypto::AesStream cipher(direction, secret.Key, secret.Iv);
    // The output is written beside its target and renamed at the end, so a failure midway leaves
    // an existing target as it was.
    const std::filesystem::path draft = fileOut.string() + ".part";
    try {
        std::ofstream out(draft, std::ios::binary);
        Pump(in, cipher, out);
        if (in.bad() || !out) throw Crypto::Error("cannot write " + fileOut.string());
        std::filesystem::rename(draft, fileOut);
    } catch (...) {
        // The draft's stream is already closed at this point. Taking an error code keeps a failed
        // removal from replacing the exception that is passed on.
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
}

}  // namespace

Bytes EncDec::Encrypt(ByteView clearData, ByteView key, ByteView iv) {
    return Crypto::AesEncrypt(clearData, key, iv);
}

Bytes EncDec::Decrypt(ByteView cipherData, ByteView key, ByteView iv) {
    return Crypto::AesDecrypt(cipherData, key, iv);
}

Bytes EncDec::Encrypt(ByteView clearData, std::string_view password) {
    const Secret secret = Derive(password);
    return Encrypt(clearData, secret.Key, secret.Iv);
}

Bytes EncDec::Decrypt(ByteView cipherData, std::string_view password) {
    const Secret secret = Derive(password);
    return Decrypt(cipherData, secret.Key, secret.Iv);
}

std::string EncDec::Encrypt(std::string_view clearText, std::string_view password) {
    Bytes clear;
    // Text that is not valid UTF-8 makes the converter throw std::range_error, not Crypto::Error.
    for (const char16_t unit : Utf16Coder().from_bytes(std::string(clearText))) {
        // The letter A, 0x0041, becomes the bytes 0x41 and 0x00. A character outside the basic
        // plane takes two units and so four bytes.
        clear.insert(clear.end(), {static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(unit >> 8)});
    }
    return Crypto::ToBase64(Encrypt(clear, password));
}

std::string EncDec::Decrypt(std::string_view cipherText, std::string_view password) {
    const Bytes clear = Decrypt(Crypto::FromBase64(cipherText), password);
    // Each UTF-16 unit takes two bytes, so an odd count cannot be text, and the loop below would
    // read past the end.
    if (clear.size() % 2 != 0) throw Crypto::Error("the deciphered bytes are not text");
    std::u16string units;
    for (std::size_t i = 0; i < clear.size(); i += 2) units += static_cast<char16_t>(clear[i] | clear[i + 1] << 8);
    return Utf16Coder().to_bytes(units);
}

void EncDec::Encrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut,
                     std::string_view password) {
    TransformFile(Crypto::Direction::Encrypt, fileIn, fileOut, password);
}

void EncDec::Decrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut,
                     std::string_view password) {
    TransformFile(Crypto::Direction::Decrypt, fileIn, fileOut, password);
}

std::string EncDec::SkeletonPassword() {
    return std::to_string(SKELETON_NUMBER);
}
