// The date-and-time value of our MFC-compatible layer: a day count since 30 December 1899 as a
// double (the fraction is the time of day; before that day the fraction still counts forward,
// so -1.25 is 29 December 1899, 06:00) with a status. Whole seconds; years 100 to 9999.
#pragma once

#include <windows.h>
// windows.h maps this name to GetTickCount; the framework's class uses it for "now".
#undef GetCurrentTime

class COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTime() = default;  // 0.0, valid: 30 December 1899, midnight
  explicit COleDateTime(double dt) : m_dt(dt) {}
  explicit COleDateTime(const SYSTEMTIME& st) { *this = st; }
  COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
  }
  COleDateTime& operator=(const SYSTEMTIME& st);

  // The local time now; invalid when the system time cannot be converted.
  static COleDateTime GetCurrentTime();
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);  // 0 when valid
  // The value as a SYSTEMTIME (day of week included, no milliseconds); false unless valid.
  bool GetAsSystemTime(SYSTEMTIME& out) const;
  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus status) { m_status = status; }

  bool operator==(const COleDateTime& o) const { return m_status == o.m_status && m_dt == o.m_dt; }
  bool operator!=(const COleDateTime& o) const { return !(*this == o); }

  double m_dt = 0.0;
  DateTimeStatus m_status = valid;
};
