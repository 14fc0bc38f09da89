/*
 * Checks the cipher behind the stored settings: agreement with OpenSSL, the layout of the output
 * and the handling of bad input. The stored text is Base64 over an IV of eight bytes followed by
 * whole cipher blocks. Most tests encipher a text and read it back, replacing the random IV with a
 * fixed one where two outputs must be equal.
 */
#include "core/encryptor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/crypto.h"
#include "store_fixture.h"

namespace {

using store_test::LogCapture;

struct Vector {
  const char* key;
  const char* desKeyHex;
  const char* ivHex;
  const char* plain;
  const char* desHex;
  const char* stored;
};

constexpr Vector kOpensslVectors[] = {
#include "data/encryptor_vectors.inc"
};

// Reads two digits to a byte, so "0011" gives the bytes 0x00 and 0x11. A single digit left at the
// end is dropped, and a pair that doesn't start with a hex digit makes std::stoi throw.
Encryptor::Bytes FromHex(std::string_view hex) {
  Encryptor::Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(
        static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

class EncryptorTest : public ::testing::Test {
 protected:
  // services_ is constructed before this body runs, so the key is set inside the test's own store.
  EncryptorTest() { Encryptor::SetDefaultKey(store_test::kDefaultKey); }
  engine::ScopedServiceStore services_;
};

TEST_F(EncryptorTest, AgreesWithOpensslInBothDirections) {
  for (const Vector& v : kOpensslVectors) {
    // With the vector's own IV the output can be compared exactly. Decryption is given no IV,
    // since it takes it from the front of the stored text.
    Encryptor::SetIVSourceForTests([&] { return FromHex(v.ivHex); });
    EXPECT_EQ(Encryptor::EncryptToString(v.plain, v.key), v.stored) << v.plain;
    EXPECT_EQ(Encryptor::DecryptFromString(v.stored, v.key), v.plain) << v.plain;
  }
}

TEST_F(EncryptorTest, AFreshIVMakesEachCipherDifferent) {
  std::optional<std::string> a = Encryptor::EncryptToString("coins");
  std::optional<std::string> b = Encryptor::EncryptToString("coins");
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_EQ(Encryptor::DecryptFromString(*a), "coins");
  EXPECT_EQ(Encryptor::DecryptFromString(*b), "coins");
}

TEST_F(EncryptorTest, LengthsFollowWholeBlocksAfterTheIV) {
  struct Case {
    std::string plain;
    std::size_t bytes;
    std::size_t base64;
  };
  // The size is 8 bytes of IV plus the text rounded up to a multiple of 8, so nine characters take
  // 8 + 16 = 24. A full block gets no extra one and an empty text gets none at all. Base64 then
  // writes 4 characters for each 3 bytes begun: 40 bytes give 14 * 4 = 56.
  for (const Case& c : {Case{"", 8, 12}, Case{"True", 16, 24}, Case{"12345678", 16, 24},
                        Case{"123456789", 24, 32}, Case{std::string(32, 'x'), 40, 56}}) {
    EXPECT_EQ(Encryptor::EncryptToBytes(c.plain)->size(), c.bytes) << c.plain;
    EXPECT_EQ(Encryptor::EncryptToString(c.plain)->size(), c.base64) << c.plain;
  }
}

TEST_F(EncryptorTest, BytesKeepTheZeroFillAndTheTextFormTrimsIt) {
  Encryptor::Bytes bytes = *Encryptor::EncryptToBytes("True");
  EXPECT_EQ(Encryptor::DecryptFromBytes(bytes), std::string("True\0\0\0\0", 8));
  // Six bytes in all. The control character and the zeros go from both ends, while the space
  // inside stays.
  std::string padded = std::string("\x04\0a b\0", 6);
  EXPECT_EQ(Encryptor::DecryptFromString(*Encryptor::EncryptToString(padded)), "a b");
}

TEST_F(EncryptorTest, SourcesThatCannotBeDecipheredFailWithALogLine) {
  std::string valid = *Encryptor::EncryptToString("123456789");
  // In turn: a character outside Base64, an IV with no block after it, nothing at all, and 13
  // bytes, which leave 5 after the IV and so no whole block.
  for (const std::string& source :
       {std::string("not*base64"), *Encryptor::EncryptToString(""), std::string(),
        engine::crypto::Base64Encode(Encryptor::Bytes(13, 1))}) {
    LogCapture log;
    EXPECT_EQ(Encryptor::DecryptFromString(source), std::nullopt) << source;
    EXPECT_TRUE(log.Heard("Decryption error: ")) << source;
  }
}

TEST_F(EncryptorTest, ADifferentKeyOrAFlippedBitReadsAsOtherBytes) {
  std::string stored = *Encryptor::EncryptToString("True");
  EXPECT_NE(Encryptor::DecryptFromString(stored, "another!"), "True");
  Encryptor::Bytes bytes = *engine::crypto::Base64Decode(stored);
  // Changes the last cipher byte and therefore what its block deciphers to. The checks ask only
  // that the result differ from the original text.
  bytes.back() ^= 0x01;
  EXPECT_NE(Encryptor::DecryptFromString(engine::crypto::Base64Encode(bytes)), "True");
}

TEST_F(EncryptorTest, ShortKeysFallBackToTheDefaultAndOthersMustBeAscii) {
  // With a fixed IV two encryptions of one text can differ only by their key.
  Encryptor::SetIVSourceForTests([] { return FromHex("0011223344556677"); });
  EXPECT_EQ(Encryptor::EncryptToString("True", "short"), Encryptor::EncryptToString("True"));
  LogCapture log;
  // Long enough not to fall back to the default, so it is the letter outside ASCII that makes this
  // fail.
  EXPECT_EQ(Encryptor::EncryptToString("True", "schlüssel"), std::nullopt);
  EXPECT_TRUE(log.Heard("Encryption error: "));
}

}  // namespace
