/*
 * Pins down encryption by passphrase in three forms: text that travels as Base64, raw bytes, and
 * whole files. Each form is taken there and back. A wrong passphrase, malformed text and a missing
 * source must all end in Crypto::Error.
 */
#include <gmock/gmock.h>

#include "platform/Crypto.h"
#include "skills/animation/EncDec.h"
#include "support/ScratchFolder.h"

namespace {

TEST(EncDecTest, TextMatchesAValueWorkedOutIndependentlyForTheDefaultSalt) {
    const std::string cipher = "QL3aAy9Z63DkT0i0bquPTQ==";
    EXPECT_EQ(EncDec::Encrypt("Kié 🔥", "open sesame"), cipher);
    EXPECT_EQ(EncDec::Decrypt(cipher, "open sesame"), "Kié 🔥");
    EXPECT_THROW(EncDec::Decrypt(cipher, "open barley"), Crypto::Error);
    EXPECT_THROW(EncDec::Decrypt("not*Base64", "open sesame"), Crypto::Error);
}

TEST(EncDecTest, NothingBecomesOneBlockAndComesBack) {
    const Bytes cipher = EncDec::Encrypt(Bytes{}, "word");
    // Padding is added even to empty input, so the result is a full block instead of nothing.
    EXPECT_EQ(cipher.size(), Crypto::AES_BLOCK_SIZE);
    EXPECT_TRUE(EncDec::Decrypt(cipher, "word").empty());
}

TEST(EncDecTest, FilesStreamToTheSameBytesAndAFailureLeavesTheOldFile) {
    const ScratchFolder folder;
    const std::string clear(10'000, 'x');
    folder.Write("clear", clear);
    EncDec::Encrypt(folder.Path() / "clear", folder.Path() / "cipher", "word");
    EXPECT_EQ(folder.Read("cipher"), AsText(EncDec::Encrypt(AsBytes(clear), "word")));

    EncDec::Decrypt(folder.Path() / "cipher", folder.Path() / "again", "word");
    // The target already holds the clear text by now, so the read at the end shows that neither
    // failed call replaced or emptied it.
    EXPECT_THROW(EncDec::Decrypt(folder.Path() / "cipher", folder.Path() / "again", "wrong"), Crypto::Error);
    EXPECT_THROW(EncDec::Encrypt(folder.Path() / "missing", folder.Path() / "again", "word"), Crypto::Error);
    EXPECT_EQ(folder.Read("again"), clear);
}

}  // namespace
