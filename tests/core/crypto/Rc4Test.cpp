#include "core/crypto/Rc4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Exception.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

core::Rc4 KeyOf(std::string_view key) { return core::Rc4(reinterpret_cast<const std::uint8_t *>(key.data()), key.size()); }

Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t n = 0; n + 1 < hex.size(); n += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(n, 2)), nullptr, 16)));
  return out;
}

std::string ToHex(const std::uint8_t *data, std::size_t length) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t n = 0; n < length; ++n) {
    out += digits[data[n] >> 4];
    out += digits[data[n] & 15];
  }
  return out;
}

// Keystream bytes published in RFC 6229 ("Test Vectors for the Stream Cipher RC4"), section 2.
struct Published {
  const char *key;
  std::size_t offset;
  const char *stream;
};

const Published kPublished[] = {
    {"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
    {"0102030405", 3056, "f2e30f9bd102ecbf75aaade9bc35c43c"},
    {"0102030405", 3072, "ec0e11c479dc329dc8da7968fe965681"},
    {"0102030405", 4080, "068326a2118416d21f9d04b2cd1ca050"},
    {"0102030405", 4096, "ff25b58995996707e51fbdf08b34d875"},
    {"01020304050607", 3072, "ad26581c0c5be45f4cea01db2f3805d5"},
    {"01020304050607", 4096, "e74b0b9731227fd37c0ec08a47ddd8b8"},
    {"0102030405060708", 3072, "bc7683205d4f443dc1f29dda3315c87b"},
    {"0102030405060708090a", 3072, "7e82cbabfc95381b080998442129c2f8"},
    {"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
    {"0102030405060708090a0b0c0d0e0f10", 3072, "c05d88abd50357f935a63c59ee537623"},
    {"0102030405060708090a0b0c0d0e0f10", 4080, "ff38265c1642c1abe8d3c2fe5e572bf8"},
    {"0102030405060708090a0b0c0d0e0f101112131415161718", 3072, "32cb0a1e9542c6b3b8b398abc3b0f1d5"},
    {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 3072, "625a1ab00ee39a5327346bddb01a9c18"},
    {"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 4096, "f3e4c0a2e02d1d01f7f0a74618af2b48"},
};

TEST(Rc4, MatchesThePublishedKeystream) {
  for (const Published &p : kPublished) {
    Bytes key = FromHex(p.key);
    core::Rc4 rc4(key.data(), key.size(), 0);
    Bytes stream(p.offset + 16, 0);
    rc4.Apply(stream.data(), stream.size());
    EXPECT_EQ(ToHex(stream.data() + p.offset, 16), p.stream) << "key " << p.key << " offset " << p.offset;
  }
}

TEST(Rc4, DropsTheFirst3072BytesByDefault) {
  for (const Published &p : kPublished) {
    if (p.offset < core::Rc4::kDiscarded) continue;
    Bytes key = FromHex(p.key);
    core::Rc4 rc4(key.data(), key.size());
    Bytes stream(p.offset - core::Rc4::kDiscarded + 16, 0);
    rc4.Apply(stream.data(), stream.size());
    EXPECT_EQ(ToHex(stream.data() + stream.size() - 16, 16), p.stream) << "key " << p.key << " offset " << p.offset;
  }
}

// A 1040-byte message fed in a 1024-byte block and a 16-byte block uses keystream bytes 3073 to
// 4112: its bytes 1008 and 1024 carry the published keystream at offsets 4080 and 4096.
TEST(Rc4, OneKeystreamRunsAcrossBlocks) {
  Bytes key = FromHex("0102030405");
  core::Rc4 rc4(key.data(), key.size());
  Bytes data(1040, 0);
  rc4.Apply(data.data(), 1024);
  rc4.Apply(data.data() + 1024, 16);
  EXPECT_EQ(ToHex(data.data() + 1008, 16), "068326a2118416d21f9d04b2cd1ca050");
  EXPECT_EQ(ToHex(data.data() + 1024, 16), "ff25b58995996707e51fbdf08b34d875");
}

TEST(Rc4, TheSameTransformationDeciphers) {
  for (std::size_t length : {0u, 1u, 1023u, 1024u, 1025u, 7000u}) {
    Bytes plain(length);
    for (std::size_t n = 0; n < length; ++n) plain[n] = static_cast<std::uint8_t>(n * 7 + 3);
    Bytes data = plain;
    core::Rc4 encipher = KeyOf("6847");
    for (std::size_t at = 0; at < length; at += 1024)
      encipher.Apply(data.data() + at, std::min<std::size_t>(1024, length - at));
    if (length >= 16) EXPECT_NE(data, plain) << length;
    core::Rc4 decipher = KeyOf("6847");
    decipher.Apply(data.data(), data.size());  // one call over what was enciphered in blocks
    EXPECT_EQ(data, plain) << length;
  }
}

TEST(Rc4, AnotherKeyGivesAnotherStream) {
  Bytes a(64, 0), b(64, 0);
  KeyOf("6847").Apply(a.data(), a.size());
  KeyOf("6848").Apply(b.data(), b.size());
  EXPECT_NE(a, b);
}

TEST(Rc4, RefusesAnEmptyKey) {
  EXPECT_THROW(core::Rc4(nullptr, 0), core::EArgumentError);
}

}  // namespace
