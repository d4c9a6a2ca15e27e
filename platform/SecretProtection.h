// Per-user protection of the move editor's password: libsodium's secretbox
// with a random key kept in a file that only the user can read. The stored
// form is "OMSB1:" followed by base64 of nonce and ciphertext; every save uses
// a new nonce.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "ConfigurationStore.h"

namespace om {

class SecretProtection : public SecretProtector {
 public:
  static constexpr const char* Prefix = "OMSB1:";

  // KeyFile is created (mode 0600, folder included) when a secret is first protected.
  explicit SecretProtection(QString keyFile);

  bool IsProtectedForm(const std::string& stored) const override;
  std::optional<std::string> Protect(const std::string& clear) override;
  std::optional<std::string> Unprotect(const std::string& stored) override;

  const QString& keyFile() const { return keyFile_; }

 private:
  // The key from the key file; with Create, a new key file is made when there is none.
  std::optional<std::string> LoadKey(bool create);
  QString keyFile_;
};

}  // namespace om
