#pragma once
// The styles of a time text and the units of time counts, by their seconds.

enum class TimeFormat { Standard = 10, Verbose = 20, Detailed = 30, Short = 40 };

enum class TimeInterval {
  Second = 1,
  Minute = 60,
  Hour = 3600,
  Day = 86400,
  Week = 604800,
  Month = 2592000,  // 30 days
  Year = 31536000,  // 365 days
};
