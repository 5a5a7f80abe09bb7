/*
 * Checks hashing, AES and Base64 against fixed answers, round trips and damaged input. The tests
 * share one key and one IV made of counting bytes, so that every run gives the same result.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "platform/Crypto.h"

namespace {

Bytes Counting(std::size_t size) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

const Bytes KEY = Counting(Crypto::AES_KEY_SIZE);
const Bytes IV = Counting(Crypto::AES_BLOCK_SIZE);

TEST(Crypto, MatchesKnownAnswers) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The text fills exactly one block of 16 bytes, yet the result has 32, because padding adds a
    // whole block when nothing is left to fill.
    EXPECT_EQ(Crypto::ToHex(Crypto::AesEncrypt(AsBytes("sixteen bytes..!"), KEY, IV)),
              "bf9d9b65f8e0103a0a9a9cbcce1724ae45faedb9fa5dedaf73b1813b3645276f");
}

TEST(Crypto, AStreamCutAnywhereGivesTheSameBytesAsOneCall) {
    const Bytes clear = Counting(50);
    const Bytes cipher = Crypto::AesEncrypt(clear, KEY, IV);
    // The 50 bytes are padded to 64, so the cuts run from 0 to 64. Both ends are included to cover
    // an empty first and an empty second piece.
    for (std::size_t cut = 0; cut <= cipher.size(); ++cut) {
        Crypto::AesStream stream(Crypto::Direction::Decrypt, KEY, IV);
        std::string output(AsText(stream.Update(ByteView(cipher).first(cut))));
        output += AsText(stream.Update(ByteView(cipher).subspan(cut)));
        output += AsText(stream.Finish());
        EXPECT_EQ(output, AsText(clear)) << "cut at " << cut;
    }
}

TEST(Crypto, RefusesDamagedInputAndWrongKeys) {
    const Bytes cipher = Crypto::AesEncrypt(Counting(20), KEY, IV);
    // 20 bytes encrypt to 32, and 31 are no whole number of blocks. Empty input is refused too,
    // since even an empty text encrypts to one block of padding.
    EXPECT_THROW(Crypto::AesDecrypt(ByteView(cipher).first(cipher.size() - 1), KEY, IV), Crypto::Error);
    EXPECT_THROW(Crypto::AesDecrypt({}, KEY, IV), Crypto::Error);
    EXPECT_THROW(Crypto::AesDecrypt(cipher, Bytes(Crypto::AES_KEY_SIZE), IV), Crypto::Error);
    EXPECT_THROW(Crypto::AesEncrypt(cipher, IV, IV), Crypto::Error);
}

TEST(Crypto, Base64HandlesEveryPaddingAndRefusesMalformedText) {
    for (const auto& [clear, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Crypto::ToBase64(AsBytes(clear)), text);
        EXPECT_EQ(AsText(Crypto::FromBase64(text)), clear);
    }
    // Line breaks are skipped, and padding may end the text after earlier full groups.
    EXPECT_EQ(AsText(Crypto::FromBase64("Zm9v\r\nZg==")), "foof");
    for (const char* text : {"Zg=", "Z===", "Zg==Zm9v", "Zm!v", "Zg=v", "Zm9v----"}) {
        EXPECT_THROW(Crypto::FromBase64(text), Crypto::Error) << text;
    }
}

}  // namespace
