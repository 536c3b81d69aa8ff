/*
 * Checks calendar arithmetic, time zones, stored forms and parsing of DateTime. The zone is state
 * of the whole process and outlasts a test, so those that depend on it call UseZone first.
 */
#include "platform/device/date_time.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace platform {
namespace {

using Kind = DateTime::Kind;

// POSIX zone strings count westward: "AAA-2" is two hours ahead of UTC, "BBB5" five behind.
void UseZone(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
}

TEST(Dates, KnowTheCalendarAndStopAtItsEnds) {
  const DateTime leapDay = DateTime(2032, 2, 28, 23, 59, 30).AddSeconds(45);
  EXPECT_EQ(leapDay.ToString(), "02/29/2032 00:00:15");
  EXPECT_EQ(leapDay.dayOfYear(), 60);
  EXPECT_EQ(leapDay.dayOfWeek(), 0);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ticks(), 621'355'968'000'000'000);
  // Arithmetic stops at the ends of the calendar, whereas the constructor throws.
  EXPECT_EQ(leapDay.AddDays(1e300).ToString(), "12/31/9999 23:59:59");
  EXPECT_EQ(leapDay.AddDays(-1e300), DateTime(1, 1, 1));
  EXPECT_THROW(DateTime(2031, 2, 29), std::invalid_argument);
}

TEST(Dates, AStoredLocalTimeIsTheSameInstantInAnotherZone) {
  UseZone("AAA-2");
  const std::int64_t stored = DateTime(2030, 1, 15, 12, 0, 0, Kind::Local).ToBinary();
  // Noon local is stored as 10:00 UTC with the top bit set.
  EXPECT_EQ(stored, DateTime(2030, 1, 15, 10).ticks() + std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2030, 1, 15, 12));
  // In UTC this falls before year 1, yet it must survive the round trip.
  EXPECT_EQ(DateTime::FromBinary(DateTime(1, 1, 1, 1, 0, 0, Kind::Local).ToBinary()), DateTime(1, 1, 1, 1));

  UseZone("BBB5");
  EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2030, 1, 15, 5));
  EXPECT_EQ(DateTime::FromBinary(DateTime(2030, 1, 15, 12, 0, 0, Kind::Utc).ToBinary())->hour(), 12);
  EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1));
  EXPECT_FALSE(DateTime::FromBinary(std::numeric_limits<std::int64_t>::max()));
}

TEST(Dates, TheOffsetIsTheOneInForceAtThatInstant) {
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  // Clocks jump from 2:00 to 3:00 that morning, so 1:30 and 3:30 are one hour apart.
  EXPECT_EQ(DateTime(2030, 3, 31, 1, 30).ToUtc(), DateTime(2030, 3, 31, 0, 30));
  EXPECT_EQ(DateTime(2030, 3, 31, 3, 30).ToUtc(), DateTime(2030, 3, 31, 1, 30));
  EXPECT_EQ(DateTime(2030, 7, 1, 12).ToLocal().hour(), 14);
}

TEST(Dates, OleDatesCountDaysFrom1899) {
  EXPECT_EQ(DateTime(1900, 1, 1, 6).ToOleDate(), 2.25);
  // Day zero is 30 December 1899. Before it the fraction still counts forward from midnight,
  // giving -1.25, not -0.75.
  EXPECT_EQ(DateTime(1899, 12, 29, 6).ToOleDate(), -1.25);
  const DateTime moment(2030, 1, 15, 23, 59, 59);
  EXPECT_EQ(DateTime::FromOleDate(moment.ToOleDate()), moment);
  for (const double days : {1e300, -700'000.0, std::nan("")}) EXPECT_FALSE(DateTime::FromOleDate(days)) << days;
}

TEST(Dates, ParseReadsOnlyRealDates) {
  UseZone("AAA-2");
  // Only the GMT text is shifted, from 10:00 to 12:00 local.
  for (const char* text : {"01/15/2030 12:00:00", " 2030-01-15T12:00:00", "Tue, 15 Jan 2030 10:00:00 GMT"}) {
    EXPECT_EQ(DateTime::Parse(text), DateTime(2030, 1, 15, 12)) << text;
  }
  for (const char* text : {"", "soon", "2030-02-30", "0000-01-01", "2030-01-15T24:00:00", "2030-01-15 or so"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace platform
