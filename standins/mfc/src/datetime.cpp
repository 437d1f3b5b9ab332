/*
 * Converts between calendar fields and a date kept as a double: whole days from 30 December 1899,
 * with the time of day as the fraction. SetDateTime checks the fields and stores value and status
 * together; GetAsSystemTime refuses a value whose status is not valid and otherwise takes it apart
 * again. Both work through a day count from 1 January 1970, shifted by kEpoch.
 */
#include <cmath>

#include "afxdatetime.h"

namespace {

// Days from 1 March of year 0 of the proleptic Gregorian calendar (the civil-from-days method).
long DaysFromCivil(long y, unsigned m, unsigned d) {
  // January and February count as months of the year before, so a leap day falls at the end of the
  // counted year.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Moves day zero to 1 January 1970: 30 December 1899 gives 584388 + 109511 - 719468 = -25569.
  return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, int* y, int* m, int* d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(static_cast<long>(yoe) + era * 400 + (*m <= 2));
}

const long kEpoch = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysIn(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  // The month is tested before DaysIn runs, because DaysIn indexes its table with month - 1.
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysIn(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    m_dt = 0.0;
    m_status = invalid;
    return 1;
  }
  const double days = static_cast<double>(
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch);
  const double fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
  // The fraction grows away from zero, so before the epoch it is subtracted: 29 December 1899
  // 06:00 is -1.25.
  m_dt = days >= 0 ? days + fraction : days - fraction;
  m_status = valid;
  return 0;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& st) {
  SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
  return *this;
}

COleDateTime COleDateTime::GetCurrentTime() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return COleDateTime(now);
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& out) const {
  if (m_status != valid) return false;
  // Truncation goes towards zero, so -1.25 splits into day -1 and 0.25, which is 21600 seconds or
  // 06:00.
  double whole = std::trunc(m_dt);
  long seconds = std::lround(std::fabs(m_dt - whole) * 86400.0);
  long days = static_cast<long>(whole);
  if (seconds >= 86400) {  // rounding reached the next midnight
    seconds -= 86400;
    days += m_dt >= 0 ? 1 : -1;
  }
  int y, m, d;
  CivilFromDays(days + kEpoch, &y, &m, &d);
  if (y < 100 || y > 9999) return false;
  out.wYear = static_cast<WORD>(y);
  out.wMonth = static_cast<WORD>(m);
  out.wDay = static_cast<WORD>(d);
  out.wHour = static_cast<WORD>(seconds / 3600);
  out.wMinute = static_cast<WORD>(seconds / 60 % 60);
  out.wSecond = static_cast<WORD>(seconds % 60);
  out.wMilliseconds = 0;
  // 1 January 1970 was a Thursday (4).
  out.wDayOfWeek = static_cast<WORD>(((days + kEpoch) % 7 + 7 + 4) % 7);
  return true;
}
