/*
 * Checks that SecretProtection turns strings into protected values with a key kept in a file. Each
 * call uses a fresh nonce, the plaintext never appears, and damaged values fail. A key file of the
 * wrong size is left as it is.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>
#include <fstream>

#include "SecretProtection.h"
#include "TestPaths.h"

using namespace om;
namespace fs = std::filesystem;

TEST(SecretProtection, ProtectsWithANewNonceEachTime) {
  omtest::TempDir temp;
  // The key file's folders do not exist yet. The first Protect creates them and writes a 32-byte
  // key.
  SecretProtection p(QString::fromStdString(temp.str() + "new/folder/password.key"));
  const auto a = p.Protect("password");
  const auto b = p.Protect("password");
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_TRUE(p.IsProtectedForm(*a));
  EXPECT_EQ(a->find("password"), std::string::npos);
  EXPECT_EQ(p.Unprotect(*a), "password");
  EXPECT_EQ(p.Unprotect(*b), "password");
  EXPECT_EQ(p.Unprotect(*p.Protect("")), "");
  EXPECT_EQ(fs::file_size(temp.path() / "new/folder/password.key"), 32u);
}

TEST(SecretProtection, DamagedValuesAndKeysDoNotDecrypt) {
  omtest::TempDir temp;
  const std::string keyFile = temp.str() + "password.key";
  SecretProtection p(QString::fromStdString(keyFile));
  const std::string good = *p.Protect("secret");
  std::string flipped = good;
  flipped.back() = flipped.back() == 'A' ? 'B' : 'A';
  // The cases are the last character changed, the prefix alone, text that is not base64, a
  // truncated value and bare plaintext.
  const std::string cases[] = {
      flipped, "OMSB1:", "OMSB1:not base64!", good.substr(0, 20), "secret",
  };
  for (const auto& c : cases) EXPECT_FALSE(p.Unprotect(c)) << c;

  // A key file of the wrong size is neither used nor replaced.
  { std::ofstream(keyFile, std::ios::trunc) << "short"; }
  // The key file was just replaced by five bytes, so both directions now fail, and the file is not
  // rewritten.
  EXPECT_FALSE(p.Unprotect(good));
  EXPECT_FALSE(p.Protect("secret"));
  EXPECT_EQ(fs::file_size(keyFile), 5u);
}
