/*
 * Encrypts and decrypts a secret with libsodium's secretbox, using a key read from or written to
 * the key file by LoadKey. Protect loads or creates the key, puts a fresh random nonce before the
 * ciphertext and base64-encodes both behind Prefix. Unprotect checks the prefix, decodes, checks
 * the length and opens the box with a key it never creates. Every failure gives nullopt.
 */
#include "SecretProtection.h"

#include <sodium.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace om {

namespace {

bool SodiumReady() {
  // sodium_init runs once; its result is kept in a function-local static.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Reads exactly the key's size from an open file.
std::optional<std::string> ReadKey(int fd) {
  struct stat st {};
  // Only a regular file of exactly the key size is read, so a truncated or grown key file fails
  // instead of giving a different key.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != crypto_secretbox_KEYBYTES) return std::nullopt;
  std::string key(crypto_secretbox_KEYBYTES, '\0');
  size_t got = 0;
  while (got < key.size()) {
    const ssize_t n = ::read(fd, key.data() + got, key.size() - got);
    // An interrupted read is retried; end of file before the full key fails.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    got += static_cast<size_t>(n);
  }
  return key;
}

}  // namespace

SecretProtection::SecretProtection(QString keyFile) : keyFile_(std::move(keyFile)) {}

bool SecretProtection::IsProtectedForm(const std::string& stored) const {
  return stored.compare(0, std::strlen(Prefix), Prefix) == 0;
}

std::optional<std::string> SecretProtection::LoadKey(bool create) {
  if (!SodiumReady()) return std::nullopt;
  const QByteArray path = QFile::encodeName(keyFile_);
  // O_NOFOLLOW makes open fail on a symbolic link at the path instead of following it.
  int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    auto key = ReadKey(fd);
    ::close(fd);
    return key;  // a damaged key file is never replaced: that would lose every stored password
  }
  // Only a missing file may be created; any other open error ends here.
  if (errno != ENOENT || !create) return std::nullopt;
  if (!QDir().mkpath(QFileInfo(keyFile_).absolutePath())) return std::nullopt;
  // O_EXCL fails when the file has appeared in the meantime, so two programs never both write a
  // key.
  fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return LoadKey(false);  // made by the other program meanwhile
    return std::nullopt;
  }
  std::string key(crypto_secretbox_KEYBYTES, '\0');
  randombytes_buf(key.data(), key.size());
  // fchmod sets exactly 0600, whatever the umask removed from the mode given to open.
  bool ok = ::fchmod(fd, 0600) == 0;
  size_t put = 0;
  while (ok && put < key.size()) {
    const ssize_t n = ::write(fd, key.data() + put, key.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else put += static_cast<size_t>(n);
  }
  // The key reaches the disk before any secret is encrypted with it.
  ok = ok && ::fsync(fd) == 0;
  // Written in this order so close runs even after a failed write.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(path.constData());
    return std::nullopt;
  }
  return key;
}

std::optional<std::string> SecretProtection::Protect(const std::string& clear) {
  const auto key = LoadKey(true);
  if (!key) return std::nullopt;
  // Layout: nonce, then MAC and ciphertext; an 8-byte password takes 24 + 16 + 8 = 48 bytes, 64
  // characters of base64.
  std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(box.data());
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(clear.data()),
                        clear.size(), nonce, reinterpret_cast<const unsigned char*>(key->data()));
  const QByteArray encoded = QByteArray(box.data(), static_cast<qsizetype>(box.size())).toBase64();
  sodium_memzero(box.data(), box.size());
  return std::string(Prefix) + encoded.toStdString();
}

std::optional<std::string> SecretProtection::Unprotect(const std::string& stored) {
  if (!IsProtectedForm(stored)) return std::nullopt;
  const QByteArray text = QByteArray::fromStdString(stored.substr(std::strlen(Prefix)));
  // Any character that is not base64 fails the decode instead of being skipped.
  const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  const QByteArray& box = *decoded;
  // A box shorter than nonce plus MAC cannot be valid; the check also keeps cipherSize minus the
  // MAC from going below zero.
  if (box.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return std::nullopt;
  // Reading never creates a key; without the key file no stored secret can be opened.
  const auto key = LoadKey(false);
  if (!key) return std::nullopt;
  const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
  const size_t cipherSize = static_cast<size_t>(box.size()) - crypto_secretbox_NONCEBYTES;
  std::string clear(cipherSize - crypto_secretbox_MACBYTES, '\0');
  // The MAC is checked first, so a wrong key or altered text fails rather than giving wrong text.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()), nonce + crypto_secretbox_NONCEBYTES,
                                 cipherSize, nonce, reinterpret_cast<const unsigned char*>(key->data())) != 0)
    return std::nullopt;
  return clear;
}

}  // namespace om
