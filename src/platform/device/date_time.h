#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A length of time, in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  /// These clamp to 10,000 years either way.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr std::int64_t ticks() const { return ticks_; }
  /// The parts of "2 days, 03:04:05", each with the span's sign.
  int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  /// The whole span in one unit.
  double totalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double totalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double totalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double totalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double totalMilliseconds() const { return totalSeconds() * 1000; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  std::int64_t ticks_ = 0;
};

/// A reading of a wall clock in the years 1 to 9999; arithmetic stops at either end. Comparing and subtracting go by
/// the reading alone, whatever the kind. The default is the earliest date.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  /// Throws std::invalid_argument for a date that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);
  /// Ticks count from the first midnight of year 1.
  static DateTime FromTicks(std::int64_t ticks, Kind kind = Kind::Unspecified);
  /// In universal time.
  static DateTime FromUnixSeconds(std::int64_t seconds);

  /// The device's local time.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().date(); }
  /// Makes `utcNow` the device's clock; an empty one brings the real clock back.
  static void UseClock(std::function<DateTime()> utcNow);

  std::int64_t ticks() const { return ticks_; }
  Kind kind() const { return kind_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return timeOfDay().hours(); }
  int minute() const { return timeOfDay().minutes(); }
  int second() const { return timeOfDay().seconds(); }
  /// Sunday is 0.
  int dayOfWeek() const;
  /// The first of January is 1.
  int dayOfYear() const;
  /// The midnight that starts this day.
  DateTime date() const { return *this - timeOfDay(); }
  TimeSpan timeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  /// How far the local zone is ahead of universal time at this instant. An unspecified kind is taken as local.
  TimeSpan utcOffset() const;
  /// An unspecified kind is taken as universal.
  DateTime ToLocal() const;
  /// An unspecified kind is taken as local.
  DateTime ToUtc() const;
  std::int64_t ToUnixSeconds() const;

  /// The 64-bit form that saves hold: the kind in the top two bits, and a local time as its universal instant.
  std::int64_t ToBinary() const;
  static std::optional<DateTime> FromBinary(std::int64_t binary);
  /// Days since 30 December 1899 with the time of day as the fraction (an OLE Automation date), to the millisecond.
  double ToOleDate() const;
  static std::optional<DateTime> FromOleDate(double days);

  /// "01/15/2030 12:00:00".
  std::string ToString() const;
  /// Fills yyyy, MM, dd, HH, mm and ss; anything else is copied.
  std::string ToString(std::string_view pattern) const;
  /// Reads what ToString() writes, "2030-01-15T12:00:00" (the time is optional, and may follow a space) and the web's
  /// "Tue, 15 Jan 2030 12:00:00 GMT", which it gives as local time.
  static std::optional<DateTime> Parse(std::string_view text);

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};

}  // namespace platform
