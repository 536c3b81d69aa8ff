/*
 * Checks call sites, the opening of web addresses, translation and change of case through their
 * public functions. The language is held by static services, so the order of the calls that set it
 * matters within a test.
 */
#include "platform/device/device.h"

#include "platform/device/application.h"
#include "platform/device/localization.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

CallSite Caller(CallSite site = {}) { return site; }

template <class T>
struct Kite {
  // Caller() and __LINE__ must stay on one line, since the test compares the two numbers.
  std::pair<CallSite, int> Fly(T) const { return {Caller(), __LINE__}; }
};

TEST(DeviceServices, ACallSiteNamesTheCallersClassMethodAndLine) {
  const auto [site, line] = Kite<int>().Fly(1);
  // The expected name has no template argument, although the call goes through Kite<int>.
  EXPECT_EQ(site.className(), "Kite");
  EXPECT_EQ(site.methodName(), "Fly");
  EXPECT_EQ(site.line(), line);
}

TEST(DeviceServices, OnlyWebAddressesAreOpened) {
  for (const char* address : {"file:///etc/passwd", "--help", "about:blank", "http://a\nb", ""}) {
    EXPECT_FALSE(Application::OpenUrl(address)) << address;
  }
  EXPECT_TRUE(Application::OpenUrl("https://example.org/"));
  EXPECT_THAT(Application::openedUrls(), testing::ElementsAre("https://example.org/"));
}

struct Translations : RuntimeTest {
  Translations() : RuntimeTest("bare_scene") {}
};

TEST_F(Translations, ComeFromEveryFileOfTheLanguageAndFallBackToTheTerm) {
  EXPECT_EQ(Localization::Find("Test: kite"), "Test: kite");
  Application::setSystemLanguage(Language::French);
  EXPECT_EQ(Localization::Translate("Test: kite"), "Cerf-volant");
  EXPECT_EQ(Localization::Translate("Test: summer"), "Été");
  // The language set here outweighs the system's French. Korean has no such term, so Find gives
  // nullopt where Translate gives the term back.
  Localization::setLanguage(Language::Korean);
  EXPECT_EQ(Localization::Find("Test: kite"), std::nullopt);
  EXPECT_EQ(Localization::Translate("Test: kite"), "Test: kite");
}

TEST_F(Translations, ChangingCaseKnowsAccentsAndSparesTags) {
  using enum Localization::Case;
  const std::string text = "<sprite name=\"CoinUI\">été À 気 < b";
  // The b after the unclosed < is still raised, so a lone < starts no tag.
  EXPECT_EQ(Localization::ChangeCase(text, Upper), "<sprite name=\"CoinUI\">ÉTÉ À 気 < B");
  EXPECT_EQ(Localization::ChangeCase(text, Lower), "<sprite name=\"CoinUI\">été à 気 < b");
  EXPECT_EQ(Localization::ChangeCase(text, UpperFirst), "<sprite name=\"CoinUI\">Été à 気 < b");
  EXPECT_EQ(Localization::ChangeCase(text, Title), "<sprite name=\"CoinUI\">Été À 気 < B");
}

}  // namespace
}  // namespace platform
