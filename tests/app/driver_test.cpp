/*
 * Checks the text commands that drive a playtest: how they are split and refused, how they move
 * the simulated clock, and what they leave on disk. The driver starts lazily, so a test sets its
 * options, time zone or subscriptions before its first command. Do runs commands, Field reads one
 * entry of the state, and ErrorOf gives the complaint of a command that must fail.
 */
#include "platform/audio/audio.h"
#include "platform/device/application.h"
#include "platform/scene/loop.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "playtest/commands.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Driving : Playtest {
  Driving() : Playtest("bare_scene", 90) {}
};

TEST_F(Driving, WordsAreSplitAsAShellSplitsThem) {
  // Inside double quotes a backslash escapes a quote but stays in front of an n; inside single
  // quotes it is kept as written, which lets JSON through whole.
  EXPECT_THAT(SplitWords(R"(  a "b c"d '' e\ f '{"g": "\n"}' "\"\n" )"),
              ElementsAre("a", "b cd", "", "e f", R"({"g": "\n"})", R"("\n)"));
}

TEST_F(Driving, ABadCommandIsAnsweredAndStartsNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"fly", "no such command"}, {"wait", "Usage: wait S"},          {"wait 1 2", "Usage: wait S"},
      {"wait -1", "cannot pass"}, {"wait nan", "not a number"},       {"pref int a 1.5", "whole number"},
      {"pref bool a 1", "bool"},  {"pref string a 'open", "closing"}, {"until dawn now", "dawn"}};
  for (const auto& [command, complaint] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(complaint));
  // A scene of -1 shows that none of the refused commands got as far as loading one.
  EXPECT_EQ(Do("state")["scene"], -1);
}

TEST_F(Driving, TheDateFollowsFramesSkipsAndTimeAway) {
  // POSIX counts zones westward, so AAA-9 is nine hours ahead of UTC. Local midnight is then 15:00
  // UTC, as the last check expects.
  setenv("TZ", "AAA-9", 1);
  options.date = DateTime(2031, 12, 31, 23, 59, 0);
  Do("wait 2.5");
  EXPECT_EQ(Field("frame"), 150);
  EXPECT_EQ(Field("date"), "2031-12-31T23:59:02");
  // From 23:59:02.5 the skip adds 60 seconds and the paused wait 10 more, giving 00:00:12.5 in the
  // new year, while no frame is run.
  Do("skip 60\npause\nwait 10\nresume");
  EXPECT_EQ(Field("frame"), 150);
  EXPECT_EQ(Field("date"), "2032-01-01T00:00:12");
  EXPECT_EQ(DateTime::UtcNow().hour(), 15);
}

TEST_F(Driving, UntilStopsAtOnceOrAtItsLimit) {
  Do("until scene 90");
  EXPECT_EQ(Field("frame"), 1);
  EXPECT_THAT(ErrorOf("until scene 91 2"), HasSubstr("within 2 seconds"));
  // Two seconds at 60 frames each are 120 frames, on top of the one already run.
  EXPECT_EQ(Field("frame"), 121);
}

TEST_F(Driving, TheHashFollowsPlacement) {
  Do("wait 0.1");
  const nlohmann::json atRest = Field("hash");
  Do("wait 0.1");
  // Frames and date have moved on between the two readings, so equality shows that the hash
  // ignores them.
  EXPECT_EQ(Field("hash"), atRest);
  FindObject("Marker")->transform()->setLocalPosition({1, 2, 3.0001f});
  EXPECT_NE(Field("hash"), atRest);
}

TEST_F(Driving, WhatIsStoredOnPausingAndQuittingReachesTheDisk) {
  // The file is read anew at each call, so a value still held only in memory would not pass.
  const auto onDisk = [] { return nlohmann::json::parse(*ReadFile(DataFolder::path() / "preferences.json"))["int"]; };
  Loop::pauseChanged().Subscribe(nullptr, [](bool) { Preferences::SetInt("paused", 1); });
  Loop::quitting().Subscribe(nullptr, [] { Preferences::SetInt("quit", 1); });
  Do("wait 0.1\npause");
  EXPECT_EQ(onDisk()["paused"], 1);
  EXPECT_TRUE(Audio::paused());
  Do("resume");
  EXPECT_FALSE(Audio::paused());

  Application::Quit();
  // The request to quit takes effect during this wait; afterwards the state can still be asked
  // for, but time can no longer pass.
  Do("wait 1");
  EXPECT_EQ(onDisk()["quit"], 1);
  EXPECT_EQ(Do("state")["quit"], true);
  EXPECT_EQ(ErrorOf("wait 1"), "The game has quit.");
}

TEST_F(Driving, TheReadOnlyFolderFollowsTheOverlay) {
  driver();
  // The answer is the folder that holds the file: the overlay when the file is there, otherwise
  // the ordinary content. A leading slash makes no difference.
  EXPECT_THAT(Folders::readOnlyAddress("/text/fr/test_toys.yaml"), testing::EndsWith("/bare_scene"));
  EXPECT_THAT(Folders::readOnlyAddress("layers.yaml"), testing::MatchesRegex("file:///.*/content"));
}

}  // namespace
}  // namespace zeppit
