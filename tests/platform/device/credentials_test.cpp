#include "platform/device/credentials.h"

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr const char* kStep = "ZEPPIT_KEYRING_STEP";

TEST(Credentials, WithoutAKeyringASecretLastsOnlyInMemory) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  Credentials::Store("token", "first");
  Credentials::Store("token", "second");
  EXPECT_FALSE(Credentials::inKeyring());
  EXPECT_EQ(Credentials::Read("token"), "second");
  EXPECT_EQ(Credentials::Read("other"), std::nullopt);
  Credentials::Erase("token");
  EXPECT_EQ(Credentials::Read("token"), std::nullopt);
}

/// The keyring test below runs this binary twice inside a desktop session that it starts: once to store a secret and
/// once to read it back. Such a run does its step before any test, and leaves with its verdict as the exit status.
class KeyringStep : public testing::Environment {
 public:
  void SetUp() override {
    const char* step = std::getenv(kStep);
    if (!step) return;
    bool ok = false;
    if (std::string_view(step) == "store") {
      Credentials::Store("token", "kept in the keyring");
      ok = Credentials::inKeyring();
    } else {
      ok = Credentials::Read("token") == "kept in the keyring";
      Credentials::Erase("token");
      ok = ok && Credentials::Read("token") == std::nullopt;
    }
    std::exit(ok ? 0 : 1);
  }
};

[[maybe_unused]] testing::Environment* const kKeyringStep = testing::AddGlobalTestEnvironment(new KeyringStep);

TEST(Credentials, TheDesktopKeyringKeepsASecretFromOneRunToTheNext) {
  const TemporaryFolder home;
  const std::filesystem::path runtime = home.path() / "run";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string step =
      fmt::format("\"{}\" --gtest_filter=Credentials.WithoutAKeyringASecretLastsOnlyInMemory >/dev/null", self);
  const std::string session = fmt::format(
      "HOME='{0}' XDG_DATA_HOME='{0}/data' XDG_RUNTIME_DIR='{1}' dbus-run-session -- sh -c "
      "'printf \"\\n\" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 && "
      "{2}=store {3} && {2}=read {3}'",
      home.path().string(), runtime.string(), kStep, step);
  EXPECT_EQ(std::system(session.c_str()), 0) << session;
}

}  // namespace
}  // namespace platform
