#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Secrets of the player, such as a login token. They go into the desktop's keyring; while there is none (no session
/// bus, no keyring service, a locked collection) they are kept in memory for this run only, never in a file.
namespace platform::Credentials {

/// Replaces the secret of that name.
void Store(std::string_view name, std::string_view secret);
/// None when there is no such secret.
std::optional<std::string> Read(std::string_view name);
void Erase(std::string_view name);
/// Whether the last store reached the keyring.
bool inKeyring();

}  // namespace platform::Credentials
