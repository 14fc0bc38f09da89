/*
 * Checks DES-CBC, MD5, Base64 and random bytes in engine::crypto. The DES cases come from an
 * included table: FromHex turns its hex columns into bytes, and ZeroFilled pads its plain text to
 * whole blocks. Refused input is expected as std::nullopt, which stays distinct from the empty
 * Bytes that empty input gives.
 */
#include "engine/platform/crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::crypto::Bytes;

// The included rows fill these fields by position, so their order must match.
struct Vector {
  const char* key;
  const char* desKeyHex;
  const char* ivHex;
  const char* plain;
  const char* desHex;
  const char* stored;
};

// Stored values made with `openssl enc -des-cbc`; the raw DES part is checked here.
constexpr Vector kOpensslVectors[] = {
#include "../../core/data/encryptor_vectors.inc"
};

// Takes two digits at a time, so "0aff" gives 10 and 255; an odd last digit is dropped.
Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(
        static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

// Rounds up to DES's 8-byte block: 5 bytes become 8, while 8 and 0 stay as they are.
Bytes ZeroFilled(std::string_view text) {
  Bytes bytes(text.begin(), text.end());
  bytes.resize((bytes.size() + 7) / 8 * 8, 0);
  return bytes;
}

TEST(Crypto, DesCbcMatchesOpensslBothWays) {
  for (const Vector& v : kOpensslVectors) {
    Bytes key = FromHex(v.desKeyHex), iv = FromHex(v.ivHex), cipher = FromHex(v.desHex);
    EXPECT_EQ(engine::crypto::DesCbcEncrypt(key, iv, ZeroFilled(v.plain)), cipher) << v.plain;
    EXPECT_EQ(engine::crypto::DesCbcDecrypt(key, iv, cipher), ZeroFilled(v.plain)) << v.plain;
  }
}

TEST(Crypto, DesRefusesPartialBlocksAndWrongKeySizes) {
  Bytes eight(8, 1);
  EXPECT_EQ(engine::crypto::DesCbcEncrypt(eight, eight, Bytes(7, 0)), std::nullopt);
  EXPECT_EQ(engine::crypto::DesCbcDecrypt(Bytes(7, 1), eight, eight), std::nullopt);
  EXPECT_EQ(engine::crypto::DesCbcEncrypt(eight, eight, {}), Bytes());
}

TEST(Crypto, Md5HexOfKnownTexts) {
  EXPECT_EQ(engine::crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(engine::crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crypto, Base64RoundTripsAndRejectsWhatIsNotStrictBase64) {
  const std::string text = "any carnal pleas";
  Bytes bytes(text.begin(), text.end());
  EXPECT_EQ(engine::crypto::Base64Encode(bytes), "YW55IGNhcm5hbCBwbGVhcw==");
  EXPECT_EQ(engine::crypto::Base64Decode("YW55IGNhcm5hbCBwbGVhcw=="), bytes);
  EXPECT_EQ(engine::crypto::Base64Decode(""), Bytes());
  // In turn: missing padding, one pad short, a space, too much padding, and a character outside
  // the alphabet.
  for (const char* bad : {"YW5", "YW55IGNhcm5hbCBwbGVhcw=", "YW 5", "Y===", "YW55*GNh"}) {
    EXPECT_EQ(engine::crypto::Base64Decode(bad), std::nullopt) << bad;
  }
}

TEST(Crypto, RandomBytesDiffer) {
  Bytes a = engine::crypto::RandomBytes(16), b = engine::crypto::RandomBytes(16);
  EXPECT_EQ(a.size(), 16u);
  EXPECT_NE(a, b);
}

}  // namespace
