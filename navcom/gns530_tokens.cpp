/*
 * Keeps one host record per token in two parallel arrays: kTokens[i] names the token and
 * g_records[i] holds its bound record. Gns530BindTokens must run first; until then the table reads
 * return zero. Each read looks the token up, refreshes its record and returns the value, so
 * callers get current data rather than the value at bind time.
 */
#include "gns530_tokens.h"

#include "gauge_host/host_tokens.h"
#include "gauge_host/token_var.h"

namespace {

// The data feed's module variables first (in their initialisation order), then the tokens the
// unit's other reads use.
const GAUGE_TOKEN kTokens[] = {
    Token::PANEL_LIGHTS,
    Token::AVIONICS_CIRCUIT_ON,
    Token::HSI_OBI_NEEDLE,
    Token::PLANE_HEADING_DEGREES_TRUE,
    Token::PLANE_HEADING_DEGREES_MAGNETIC,
    Token::AUTOPILOT_NAV1_LOCK,
    Token::AMBIENT_TEMP_DEGREES_C,
    Token::ALT_FROM_BAROMETRIC_PRESSURE,
    Token::KOHLSMAN_SETTING_MB,
    Token::COM_FREQUENCY,
    Token::COM_STBY_FREQUENCY,
    Token::NAV1_FREQUENCY,
    Token::NAV1_STBY_FREQUENCY,
    Token::COM2_FREQUENCY,
    Token::COM2_STBY_FREQUENCY,
    Token::NAV2_FREQUENCY,
    Token::NAV2_STBY_FREQUENCY,
    Token::VOR1_SIGNAL_STRENGTH,
    Token::VOR1_CODE,
    Token::VOR1_BACK_COURSE_FLAGS,
    Token::RADIO_HEIGHT,
    Token::PLANE_LONGITUDE,
    Token::GPS_GROUND_SPEED,
    Token::MAGNETIC_VAR,
    Token::FORWARD_GROUND_VELOCITY,
    Token::GPS_GROUND_TRACK,
    Token::AIRSPEED,
    Token::ZULU_YEAR,
    Token::ZULU_DAY,
    Token::ZULU_HOUR,
    Token::ZULU_MINUTE,
    Token::CLOCK_SECOND,
    Token::GPS_DRIVES_NAV1,
    Token::AUTOPILOT_HEADING_LOCK,
    Token::PLANE_LATITUDE,
    Token::GPS_POSITION_ALT,
};
const int kCount = sizeof kTokens / sizeof kTokens[0];
MODULE_VAR g_records[kCount];
bool g_bound = false;

// A token missing from kTokens gives null, which the readers turn into 0 without any message, so a
// newly read token has to be added to the table too.
MODULE_VAR* Record(GAUGE_TOKEN token) {
  if (!g_bound) return nullptr;
  for (int i = 0; i < kCount; ++i)
    if (kTokens[i] == token) return &g_records[i];
  return nullptr;
}

}  // namespace

void Gns530BindTokens() {
  for (int i = 0; i < kCount; ++i) BindTokenRecord(&g_records[i], kTokens[i]);
  g_bound = true;
}

FLOAT64 Gns530Token(GAUGE_TOKEN token) {
  MODULE_VAR* r = Record(token);
  return r ? RefreshTokenRecord(r) : 0.0;
}

SINT32 Gns530TokenInt(GAUGE_TOKEN token) {
  MODULE_VAR* r = Record(token);
  if (!r) return 0;
  // The refresh is called for its effect on the record; its float64 result would misread an
  // integer's bits.
  RefreshTokenRecord(r);
  return TokenInt(*r);
}

FLOAT64 Gns530TokenFresh(GAUGE_TOKEN token) {
  // Uses a local record, so it works before the bind and for tokens outside kTokens.
  MODULE_VAR r{};
  BindTokenRecord(&r, token);
  return RefreshTokenRecord(&r);
}
