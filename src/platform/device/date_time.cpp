/*
 * Does calendar and time-zone arithmetic on a count of ticks since the first midnight of year 1,
 * tagged with a kind. Calendar fields go through std::chrono, which counts days from 1970, and
 * zone offsets come from localtime_r. Arithmetic clamps to the supported years, while the
 * functions that read a text, binary or OLE form answer none for a value out of range. UseClock
 * swaps the clock that UtcNow reads, and Now with it.
 */
#include "platform/device/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/math/text.h"

namespace platform {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// Days from 1 January of year 1 to 1 January 1970. The OLE epoch below lies 25,569 days earlier,
// on 30 December 1899.
constexpr std::int64_t kUnixEpochDay = 719'162;
constexpr std::int64_t kUnixEpochSeconds = kUnixEpochDay * 86'400;
constexpr std::int64_t kOleEpochTicks = 693'593 * TimeSpan::kTicksPerDay;
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr double kMillisecondsPerDay = 86'400'000;
// The low 62 bits hold the ticks; kMaxTicks, about 3.16e18, fits below 2^62, about 4.61e18. The
// two bits above hold the kind.
constexpr std::int64_t kTickFieldSize = std::int64_t{1} << 62;
constexpr std::int64_t kUtcBit = kTickFieldSize;
constexpr std::int64_t kLocalBit = std::numeric_limits<std::int64_t>::min();

std::function<DateTime()> clockInUse;

chrono::sys_days DayOf(std::int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

chrono::year_month_day CalendarDay(int year, int month, int day) {
  return {chrono::year(year), chrono::month(month), chrono::day(day)};
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges are tested before the calendar, since chrono's month and day cannot hold every int.
  // The calendar then refuses days such as 30 February. A leap second, 60, is refused as well.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && CalendarDay(year, month, day).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

std::int64_t OffsetAtInstant(std::int64_t utcTicks) {
  const std::time_t instant = utcTicks / TimeSpan::kTicksPerSecond - kUnixEpochSeconds;
  std::tm local{};
  // tm_gmtoff is in seconds east of Greenwich: two hours ahead is 7,200, or 72,000,000,000 ticks.
  // If the conversion fails, local time equals universal time.
  return localtime_r(&instant, &local) ? local.tm_gmtoff * TimeSpan::kTicksPerSecond : 0;
}

std::optional<DateTime> FromValidTicks(std::int64_t ticks, DateTime::Kind kind) {
  // Refuses what DateTime::FromTicks would clamp, so that a damaged value does not turn into a
  // valid date.
  if (ticks < 0 || ticks > DateTime::kMaxTicks) return std::nullopt;
  return DateTime::FromTicks(ticks, kind);
}

std::optional<DateTime> ParseAs(const std::string& text, const char* pattern, DateTime::Kind kind) {
  std::tm read{};
  // strptime returns where it stopped, or null on a mismatch. Only the end of the text will do, so
  // "2030-01-15x" is refused.
  if (strptime(text.c_str(), pattern, &read) != text.c_str() + text.size()) return std::nullopt;
  const int year = read.tm_year + 1900;
  const int month = read.tm_mon + 1;
  if (!Exists(year, month, read.tm_mday, read.tm_hour, read.tm_min, read.tm_sec)) return std::nullopt;
  return DateTime(year, month, read.tm_mday, read.tm_hour, read.tm_min, read.tm_sec, kind);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr auto kLongest = static_cast<double>(DateTime::kMaxTicks);
  // clamp lets NaN through and llround has no meaningful result for it, so it becomes an empty
  // span here. Infinities are clamped like other large values.
  if (std::isnan(seconds)) return {};
  return TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : kind_(kind) {
  if (!Exists(year, month, day, hour, minute, second)) {
    throw std::invalid_argument(
        fmt::format("There is no date {}-{:02}-{:02} {:02}:{:02}:{:02}.", year, month, day, hour, minute, second));
  }
  // For 15 January 2030 chrono counts 21,929 days from 1970, which makes 741,091 from year 1.
  const std::int64_t days = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count() + kUnixEpochDay;
  ticks_ = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
           second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, Kind kind) {
  DateTime result;
  result.ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  result.kind_ = kind;
  return result;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  // Clamped before the sum and the product below, which could overflow otherwise. The lower bound
  // lands exactly on tick 0.
  seconds = std::clamp(seconds, -kUnixEpochSeconds, kMaxTicks / TimeSpan::kTicksPerSecond);
  return FromTicks((seconds + kUnixEpochSeconds) * TimeSpan::kTicksPerSecond, Kind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() {
  // Only the ticks of the substitute clock count; whatever kind it gives, they are taken as
  // universal time.
  if (clockInUse) return FromTicks(clockInUse().ticks(), Kind::Utc);
  const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
  return FromUnixSeconds(0) + TimeSpan::FromTicks(sinceEpoch.count());
}

void DateTime::UseClock(std::function<DateTime()> utcNow) { clockInUse = std::move(utcNow); }

int DateTime::year() const { return static_cast<int>(chrono::year_month_day(DayOf(ticks_)).year()); }

int DateTime::month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).month()));
}

int DateTime::day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).day()));
}

int DateTime::dayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(ticks_)).c_encoding()); }

// The time of day drops out in days(): 15:00 on 1 February is 31 whole days after New Year, so the
// answer is 32.
int DateTime::dayOfYear() const { return (*this - DateTime(year(), 1, 1)).days() + 1; }

TimeSpan DateTime::utcOffset() const {
  if (kind_ == Kind::Utc) return TimeSpan::FromTicks(OffsetAtInstant(ticks_));
  // The first guess may lie across a change of daylight-saving time; the second does not.
  return TimeSpan::FromTicks(OffsetAtInstant(ticks_ - OffsetAtInstant(ticks_)));
}

DateTime DateTime::ToLocal() const {
  return kind_ == Kind::Local ? *this : FromTicks(ticks_ + OffsetAtInstant(ticks_), Kind::Local);
}

DateTime DateTime::ToUtc() const {
  return kind_ == Kind::Utc ? *this : FromTicks(ticks_ - utcOffset().ticks(), Kind::Utc);
}

// Ticks are never negative, so the division rounds down before the epoch is subtracted: half a
// second before 1970 gives -1.
std::int64_t DateTime::ToUnixSeconds() const { return ToUtc().ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochSeconds; }

std::int64_t DateTime::ToBinary() const {
  if (kind_ != Kind::Local) return kind_ == Kind::Utc ? ticks_ | kUtcBit : ticks_;
  const std::int64_t instant = ticks_ - utcOffset().ticks();
  // In a zone ahead of universal time, the first hours of year 1 have a negative instant. Adding
  // 2^62 moves it to the top of the tick field, where FromBinary recognises it.
  return (instant < 0 ? instant + kTickFieldSize : instant) | kLocalBit;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
  std::int64_t ticks = binary & (kTickFieldSize - 1);
  if ((binary & kLocalBit) == 0) return FromValidTicks(ticks, (binary & kUtcBit) != 0 ? Kind::Utc : Kind::Unspecified);
  // Undoes the wrap of ToBinary. An offset is shorter than a day, so wrapped instants lie in the
  // last day of the field, far above any real date.
  if (ticks > kTickFieldSize - TimeSpan::kTicksPerDay) ticks -= kTickFieldSize;
  ticks += OffsetAtInstant(ticks);
  // A local reading that still falls before year 1 moves on by a day instead of being refused; one
  // past the last tick gives none.
  return FromValidTicks(ticks < 0 ? ticks + TimeSpan::kTicksPerDay : ticks, Kind::Local);
}

// Before the epoch the whole days count backwards, but the fraction still runs forwards from midnight.
double DateTime::ToOleDate() const {
  const std::int64_t days = (date().ticks_ - kOleEpochTicks) / TimeSpan::kTicksPerDay;
  const std::int64_t milliseconds = timeOfDay().ticks() / kTicksPerMillisecond;
  const double fraction = static_cast<double>(milliseconds) / kMillisecondsPerDay;
  // 06:00 on 31 December 1899 is 1.25, and 06:00 on 29 December is -1.25: day -1, with the quarter
  // still counted from its midnight.
  return static_cast<double>(days) + (days < 0 ? -fraction : fraction);
}

std::optional<DateTime> DateTime::FromOleDate(double days) {
  // Written as a negation so that NaN fails too. The limit also keeps the tick arithmetic below
  // from overflowing.
  if (!(std::abs(days) < 3'000'000)) return std::nullopt;
  const auto wholeDays = static_cast<std::int64_t>(days);
  // The sign belongs to the whole days alone, so -1.25 is read as day -1 at 06:00. Both 0.25 and
  // -0.25 mean 06:00 on the epoch day.
  const std::int64_t milliseconds = std::llround(std::abs(days - std::trunc(days)) * kMillisecondsPerDay);
  return FromValidTicks(kOleEpochTicks + wholeDays * TimeSpan::kTicksPerDay + milliseconds * kTicksPerMillisecond,
                        Kind::Unspecified);
}

std::string DateTime::ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToString(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", year()}, {"MM", month()},  {"dd", day()},
                                                     {"HH", hour()},   {"mm", minute()}, {"ss", second()}};
  std::string text(pattern);
  // The name's length is the width, so year 33 becomes "0033". Values are digits, so a later name
  // cannot match inside one already filled in. Case tells MM, the month, from mm, the minute.
  for (const auto& [name, value] : fields) text = ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string trimmed = Trim(text);
  for (const char* pattern : {"%m/%d/%Y %H:%M:%S", "%m/%d/%Y", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
    if (const auto read = ParseAs(trimmed, pattern, Kind::Unspecified)) return read;
  }
  // The web's form is in universal time, hence the conversion. The name of the weekday has to be
  // readable but is not compared with the date.
  if (const auto read = ParseAs(trimmed, "%a, %d %b %Y %H:%M:%S GMT", Kind::Utc)) return read->ToLocal();
  return std::nullopt;
}

DateTime DateTime::operator+(TimeSpan span) const {
  // With the span clamped, the sum stays within twice kMaxTicks, which fits 64 bits; FromTicks
  // then stops it at either end of the calendar.
  return FromTicks(ticks_ + std::clamp(span.ticks(), -kMaxTicks, kMaxTicks), kind_);
}

}  // namespace platform
