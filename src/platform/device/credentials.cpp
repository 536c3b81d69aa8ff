/*
 * Stores named secrets through libsecret, with a map in memory behind it. Store writes to both,
 * Read asks the keyring before the map, and Erase clears both. One mutex guards the map and the
 * keyring flag; the keyring calls can block, so they are made before it is taken.
 */
#include "platform/device/credentials.h"

#include <libsecret/secret.h>

#include <map>
#include <mutex>

#include "platform/device/log.h"

namespace platform::Credentials {
namespace {

const SecretSchema* Schema() {
  static const SecretSchema schema = [] {
    // Zeroed, so the attribute after "name" has no name, which ends the list. Stored secrets are
    // found by the schema and attribute names; changing either would lose sight of them.
    SecretSchema made{};
    made.name = "org.zeppit.Credential";
    made.flags = SECRET_SCHEMA_NONE;
    made.attributes[0] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return made;
  }();
  return &schema;
}

struct Vault {
  std::mutex lock;
  std::map<std::string, std::string, std::less<>> memory;
  bool keyring = false;
};

Vault& vault() {
  // Never destroyed, so it can still be used while the program shuts down.
  static Vault& vault = *new Vault;
  return vault;
}

/// Logs why the keyring refused, without the secret, and answers whether it did.
bool Refused(GError* error, std::string_view doing) {
  if (!error) return false;
  Log::Warning(fmt::format("The keyring could not {}, so the secret stays in memory: {}", doing, error->message));
  // The error belongs to this function once passed in, so callers must not touch it afterwards.
  g_error_free(error);
  return true;
}

}  // namespace

void Store(std::string_view name, std::string_view secret) {
  const std::string key(name), value(secret);
  GError* error = nullptr;
  const std::string label = "Zeppit: " + key;
  secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error, "name",
                             key.c_str(), nullptr);
  const std::scoped_lock hold(vault().lock);
  vault().keyring = !Refused(error, "store a secret");
  // Kept even when the keyring took the secret, so that Read has an answer if a later lookup
  // fails.
  vault().memory[key] = value;
}

std::optional<std::string> Read(std::string_view name) {
  const std::string key(name);
  GError* error = nullptr;
  gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "name", key.c_str(), nullptr);
  const std::scoped_lock hold(vault().lock);
  if (found) {
    std::string secret(found);
    secret_password_free(found);
    return secret;
  }
  // A failed lookup is not logged and goes on like one that found nothing: the map decides.
  if (error) g_error_free(error);
  const auto kept = vault().memory.find(key);
  if (kept == vault().memory.end()) return std::nullopt;
  return kept->second;
}

void Erase(std::string_view name) {
  const std::string key(name);
  GError* error = nullptr;
  secret_password_clear_sync(Schema(), nullptr, &error, "name", key.c_str(), nullptr);
  if (error) g_error_free(error);
  const std::scoped_lock hold(vault().lock);
  vault().memory.erase(key);
}

// Tells about the latest Store alone; Read and Erase leave the flag as it is.
bool inKeyring() {
  const std::scoped_lock hold(vault().lock);
  return vault().keyring;
}

}  // namespace platform::Credentials
