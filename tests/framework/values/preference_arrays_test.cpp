/*
 * Checks arrays kept as text under a preference key. The tests write through a setter, then look
 * either at the raw stored text or at what the matching getter makes of it. Bad text is put into
 * the store directly, since the setters would not produce it.
 */
#include "framework/values/preference_arrays.h"

#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using namespace PreferenceArrays;
using StoredArrays = RuntimeTest;
using Strings = std::vector<std::string>;

TEST_F(StoredArrays, KeepTheEncodingThatSavesDependOn) {
  SetIntArray("k", {});
  // These literal texts must not change, or arrays already saved could no longer be read.
  EXPECT_EQ(Preferences::GetString("k"), "AQ==");
  SetBoolArray("k", {true, false, true});
  EXPECT_EQ(Preferences::GetString("k"), "AgMAAAAF");
  SetVector3("k", {1, 0, -2});
  EXPECT_EQ(Preferences::GetString("k"), "AAAAgD8AAAAAAAAAwA==");
  SetStringArray("k", {});
  EXPECT_EQ(Preferences::GetString("k"), "Aw==|");
  SetStringArray("k", {"你", "🎈"});
  EXPECT_EQ(Preferences::GetString("k"), "AwEC|你🎈");
}

TEST_F(StoredArrays, ReadBackWhatWasWritten) {
  // The values take their type from the getter, which lets the calls below pass bare braces.
  const auto check = [](auto set, auto get, decltype(get("k")) values) {
    EXPECT_TRUE(set("k", values));
    EXPECT_TRUE(get("k") == values) << Preferences::GetString("k");
  };
  check(SetIntArray, GetIntArray, {-1, 0, 2147483647});
  check(SetVector2Array, GetVector2Array, {{1, 2}, {3, -4.5f}});
  check(SetVector3Array, GetVector3Array, {{1, 2, 3}});
  check(SetQuaternionArray, GetQuaternionArray, {{1, 2, 3, 4}});
  check(SetColorArray, GetColorArray, {kYellow, kClear});
  check(SetBoolArray, GetBoolArray, {true, false, false, true, false, false, false, true, true});
  // Covers the separator inside an entry, an empty entry, characters of several bytes and an entry
  // of exactly the longest allowed length.
  check(SetStringArray, GetStringArray, {"a|b", "", "🎈é", std::string(255, 'x')});
}

TEST_F(StoredArrays, RefuseALongEntryAndKeepTheOldArray) {
  SetStringArray("k", {"old"});
  // The emoji counts as more than one character: 254 and 1 would still fit into 255.
  EXPECT_FALSE(SetStringArray("k", {"new", std::string(254, 'x') + "🎈"}));
  EXPECT_EQ(GetStringArray("k"), Strings{"old"});
  EXPECT_TRUE(Logged("Strings cannot be longer than 255 characters when setting k"));
}

TEST_F(StoredArrays, ReadAsEmptyWhenCorrupt) {
  const auto check = [this](auto get, std::initializer_list<const char*> texts, const char* complaint) {
    for (const char* text : texts) {
      // Without this, the complaint about one text would also satisfy the check for the next.
      log.clear();
      Preferences::SetString("k", text);
      EXPECT_TRUE(get("k").empty()) << text;
      EXPECT_TRUE(Logged(complaint)) << text;
    }
  };
  const char* corrupt = "Corrupt preference file for k";
  check(GetIntArray, {"", "not base64!", "AQEA"}, corrupt);
  check(GetBoolArray, {"Ag==", "Av////8F"}, corrupt);
  check(GetStringArray, {"AwIB", "Aw|a", "!!!!|a", "    |a", "AwIB|ab", "AwE=|🎈"}, corrupt);
  check(GetIntArray, {"AAAAgD8="}, "k is not a Int32 array");
  check(GetStringArray, {"AQIB|abc"}, "k is not a string array");
}

TEST_F(StoredArrays, AVectorIsItsDefaultWhenAbsentAndZeroWhenShort) {
  EXPECT_EQ(GetVector3("k", kUp), kUp);
  SetFloatArray("k", {1, 2});
  // The caller's default stands in for a missing key alone; two stored floats where three are
  // needed give zero.
  EXPECT_EQ(GetVector3("k", kUp), kZero);
}

}  // namespace
}  // namespace zeppit
