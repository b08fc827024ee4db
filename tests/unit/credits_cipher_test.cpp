/*
 * Checks SHA-256, HMAC and PBKDF2 against fixed known answers, then the pass phrase verifier and
 * the sealed texts by their behaviour. Digests and derived keys are compared as lowercase hex, so
 * a mismatch prints readably. The verifier is taken through make, format, parse and match, while a
 * text goes from phrase to key, then through seal and open. Refusals show up as an empty optional
 * or false, and the tests share no state.
 */
#include "shell/credits_cipher.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/sha256.h"

namespace {

std::string hex_of(const Sha256Digest& d) { return hex_encode(digest_bytes(d)); }

// Published test vectors: FIPS 180-2 examples, RFC 4231 and the PBKDF2-HMAC-SHA256
// vectors of RFC 7914 and its RFC 6070 counterparts.
TEST(Sha256, KnownDigests) {
  EXPECT_EQ(hex_of(sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(hex_of(sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(hex_of(sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // A million a's, fed in pieces that do not line up with the blocks.
  Sha256 s;
  const std::string piece(999, 'a');
  // 999 is 15 blocks of 64 bytes plus 39, so each piece ends at a shifting offset within a block
  // and leftover bytes must carry over between updates. 1000 × 999 + 1000 gives the million.
  for (int i = 0; i < 1000; ++i) s.update(piece);
  s.update(std::string(1000, 'a'));
  EXPECT_EQ(hex_of(s.finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, KnownMacsAndKeys) {
  EXPECT_EQ(hex_of(hmac_sha256(std::string(20, '\x0b'), "Hi There")),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(hex_of(hmac_sha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // HMAC replaces a key longer than the 64-byte block by its digest; 131 bytes takes that path,
  // the shorter keys above do not.
  EXPECT_EQ(hex_of(hmac_sha256(std::string(131, '\xaa'),
                               "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
  EXPECT_EQ(hex_encode(pbkdf2_sha256("password", "salt", 1, 32)),
            "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
  EXPECT_EQ(hex_encode(pbkdf2_sha256("password", "salt", 4096, 32)),
            "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
  // 64 bytes need two 32-byte PBKDF2 blocks, so this also covers the block counter and the joining
  // of blocks.
  EXPECT_EQ(hex_encode(pbkdf2_sha256("passwd", "salt", 1, 64)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
}

TEST(CreditsCipher, AVerifierAcceptsOnlyItsPhrase) {
  const PassVerifier v = verifier_make("open sesame", "NaCl", 3);
  EXPECT_TRUE(verifier_matches(v, "open sesame"));
  EXPECT_FALSE(verifier_matches(v, "open sesame "));
  EXPECT_FALSE(verifier_matches(v, ""));
  const auto parsed = verifier_parse(verifier_format(v));
  // Must stop here on failure, since the lines below dereference the optional.
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->iterations, 3u);
  EXPECT_EQ(parsed->salt, "NaCl");
  EXPECT_TRUE(verifier_matches(*parsed, "open sesame"));
}

TEST(CreditsCipher, MalformedVerifiersAreRefused) {
  const std::string hash(64, 'a');
  const char* bad[] = {
      "",
      "pbkdf2-sha256",
      "sha1:10:00:" ,
      "pbkdf2-sha256:0:00:",       // no iterations
      "pbkdf2-sha256:ten:00:",     // not a number
      "pbkdf2-sha256:10::",        // no salt
      "pbkdf2-sha256:10:0g:",      // not hex
      "pbkdf2-sha256:10:00:abcd",  // hash too short
  };
  for (const char* text : bad) EXPECT_FALSE(verifier_parse(text).has_value()) << text;
  // 65 digits, one more than a 32-byte hash takes. The next line accepts exactly 64 with the same
  // prefix, which shows that the length alone causes this refusal.
  EXPECT_FALSE(verifier_parse("pbkdf2-sha256:10:00:" + hash + "0").has_value());
  EXPECT_TRUE(verifier_parse("pbkdf2-sha256:10:00:" + hash).has_value());
}

TEST(CreditsCipher, ATextOpensOnlyWithItsKeyAndIndex) {
  const std::string key = text_key("phrase", "salt", 2);
  const std::string text = "A credits line of some length, longer than one digest block.";
  const SealedText s = text_seal(key, 1, text);
  EXPECT_EQ(s.cipher.size(), text.size());
  EXPECT_EQ(s.cipher.find("credits"), std::string::npos);
  // A failed open turns into an empty string here and fails the comparison instead of
  // dereferencing nothing.
  EXPECT_EQ(text_open(key, 1, s).value_or(""), text);
  EXPECT_FALSE(text_open(text_key("phrasE", "salt", 2), 1, s).has_value());
  EXPECT_FALSE(text_open(key, 2, s).has_value());
  SealedText tampered = s;
  // Flips one bit and keeps the length, so only a check over the content can notice it.
  tampered.cipher[5] = static_cast<char>(tampered.cipher[5] ^ 1);
  EXPECT_FALSE(text_open(key, 1, tampered).has_value());
  // Two texts under one key get different streams.
  EXPECT_NE(text_seal(key, 1, "same").cipher, text_seal(key, 2, "same").cipher);
}

}  // namespace
