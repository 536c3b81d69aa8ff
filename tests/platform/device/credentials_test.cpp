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

/// One step of the test below, in a process of its own; it is skipped when run alone.
TEST(Credentials, KeyringStep) {
  const char* step = std::getenv(kStep);
  if (!step) GTEST_SKIP() << "This step runs inside a desktop session that the keyring test starts.";
  if (std::string_view(step) == "store") {
    Credentials::Store("token", "kept in the keyring");
    EXPECT_TRUE(Credentials::inKeyring());
  } else {
    EXPECT_EQ(Credentials::Read("token"), "kept in the keyring");
    Credentials::Erase("token");
    EXPECT_EQ(Credentials::Read("token"), std::nullopt);
  }
}

TEST(Credentials, TheDesktopKeyringKeepsASecretFromOneRunToTheNext) {
  const TemporaryFolder home;
  const std::filesystem::path runtime = home.path() / "run";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string step = fmt::format("\"{}\" --gtest_filter=Credentials.KeyringStep >/dev/null", self);
  const std::string session = fmt::format(
      "HOME='{0}' XDG_DATA_HOME='{0}/data' XDG_RUNTIME_DIR='{1}' dbus-run-session -- sh -c "
      "'printf \"\\n\" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 && "
      "{2}=store {3} && {2}=read {3}'",
      home.path().string(), runtime.string(), kStep, step);
  EXPECT_EQ(std::system(session.c_str()), 0) << session;
}

}  // namespace
}  // namespace platform
