/*
 * Turns the engine's navigation results into host key events, a steering value for the service
 * module and two shared records. Steering, automatic approach and plan sharing require this unit
 * to be the active navigation device; automatic course and the navigation outputs do not. The
 * approach has two stages: Gns530ApplyAutoApproach arms a timer in g_gns, and
 * Gns530ApproachDelayed, polled afterwards, sends the arming sequence once. Engine values are read
 * only after Gns530EngineReady has passed.
 */
#include "gns530_guidance.h"

#include <cstring>

#include "flight_plan_text.h"
#include "gns530_feed.h"
#include "gns530_tokens.h"
#include "gns530_unit.h"
#include "gauge_host/host_tokens.h"
#include "gauge_host/token_var.h"
#include "gauge_host/panel_services.h"
#include "settings.h"

namespace {

const uint32_t kSrvGpssHeading = 0x1001E;
const uint32_t kApproachDelayMs = 2000;
// Sent in this order: the other holds go off first and approach hold comes on last, so it is not
// engaged on top of them.
const ID32 kArmingSequence[6] = {KeyEvent::KEY_AP_WING_LEVELER_OFF, KeyEvent::KEY_AP_BC_HOLD_OFF,
                                 KeyEvent::KEY_AP_LOC_HOLD_OFF,     KeyEvent::KEY_AP_ATT_HOLD_OFF,
                                 KeyEvent::KEY_AP_NAV1_HOLD_OFF,    KeyEvent::KEY_AP_APR_HOLD_ON};

// The unit is the service module's active navigation device.
const ServiceModule* ActiveModule() {
  // Null means either no module or another active device, so callers need a single test.
  const ServiceModule* srv = BoundServiceModule();
  return (srv && srv->srvIsDeviceActive(g_gns.deviceId) == 1) ? srv : nullptr;
}

// The engine hands over a pointer to its own route, not a copy; null means there is none.
const EngineFlightPlan* Route() {
  const EngineFlightPlan* plan = nullptr;
  Gns530Get(kEngFlightPlan, &plan, sizeof plan);
  return plan;
}

}  // namespace

void Gns530GpssSteering() {
  const ServiceModule* srv = ActiveModule();
  if (!srv || !Gns530EngineReady()) return;
  if (Gns530Token(Token::GPS_DRIVES_NAV1) != 1.0 || Gns530GetInt(kEngNavValid) == 0 ||
      Gns530GetInt(kEngAnnunciator2E) != 0)
    return;
  Gns530Feed& f = g_gns.feed;
  // Heading and variation arrive in degrees and are converted, while the ground track is already
  // in radians.
  f.magHeading = Gns530Token(Token::PLANE_HEADING_DEGREES_MAGNETIC) * kDegToRad;
  f.magTrack = Gns530Token(Token::GPS_GROUND_TRACK);  // as read, whatever the speed
  f.magVariation = Gns530Token(Token::MAGNETIC_VAR) * kDegToRad;
  const int mode = g_gns.bezel.gpssMode;
  // In kGpssGarmin mode the cross track and desired track are not read and go in as 0.
  const double course = GpssCourse(mode, Gns530GetDouble(kEngSteeringTrack),
                                   mode == kGpssGarmin ? 0.0 : Gns530GetDouble(kEngCrossTrack),
                                   mode == kGpssGarmin ? 0.0 : Gns530GetDouble(kEngDesiredTrack));
  const double heading = GpssHeading(course, f.magHeading, f.magTrack, f.magVariation);
  // This mode moves the heading bug, in whole degrees cut off, not rounded: 1.58 rad is 90.53
  // degrees and sets 90. The other modes pass the heading on in radians, and only while NAV1 hold
  // is on.
  if (mode == kGpssHdg) {
    if (Gns530Token(Token::AUTOPILOT_HEADING_LOCK) == 1.0)
      PanelSendKeyEvent(KeyEvent::KEY_HEADING_BUG_SET,
                        static_cast<UINT32>(TruncateToInt32(heading * kRadToDeg)));
  } else if (Gns530Token(Token::AUTOPILOT_NAV1_LOCK) == 1.0) {
    srv->srvSetValue(kSrvGpssHeading, &heading);
  }
}

void Gns530ApplyAutoApproach() {
  const ServiceModule* srv = ActiveModule();
  if (!srv || !Gns530EngineReady() || Gns530GetInt(kEngUnitOn) == 0) return;
  const ApproachStep step =
      ApproachDecide(Gns530GetInt(kEngAnnunciator2E), Gns530Token(Token::GPS_DRIVES_NAV1),
                     TruncateToInt32(Gns530Token(Token::AUTOPILOT_NAV1_LOCK)),
                     g_gns.s.settings.AutoGpsSwitch, g_gns.s.settings.AutoAPR);
  if (step.toggleGpsDrivesNav) PanelSendKeyEvent(KeyEvent::KEY_TOGGLE_GPS_DRIVES_NAV1, 0);
  if (step.toggleNavHold) PanelSendKeyEvent(KeyEvent::KEY_AP_NAV1_HOLD_ON, 0);
  // A step of 0 leaves an approach that is already armed as it is; only a negative one cancels it.
  if (step.arm > 0) {
    g_gns.approachArmed = 1;
    TickTimerStart(&g_gns.approachTimer, kApproachDelayMs);
  } else if (step.arm < 0) {
    g_gns.approachArmed = 0;
  }
}

void Gns530ApproachDelayed() {
  if (!g_gns.approachArmed || !TickTimerPoll(&g_gns.approachTimer)) return;
  // Disarmed before the check below, so a refusal also uses up the arming and nothing is retried.
  g_gns.approachArmed = 0;
  TickTimerStop(&g_gns.approachTimer);
  if (!ApproachArmingAllowed(g_gns.feed.token49, g_gns.feed.token46)) return;
  for (ID32 event : kArmingSequence) PanelSendKeyEvent(event, 1);
}

void Gns530ApplyAutoCourse() {
  if (!Gns530EngineReady() || !g_gns.s.settings.Obi || Gns530GetInt(kEngNavValid) == 0) return;
  const int course = AutoCourseDegrees(Gns530GetDouble(kEngDesiredTrack),
                                       Gns530Token(Token::MAGNETIC_VAR) * kDegToRad);
  PanelSendKeyEvent(KeyEvent::KEY_VOR1_SET, static_cast<UINT32>(course));
}

void Gns530PublishNavOutputs() {
  const ServiceModule* srv = BoundServiceModule();
  if (!srv || !Gns530EngineReady()) return;
  auto* record = static_cast<NavOutputRecord*>(srv->srvNavOutputRecord());
  if (!record) return;
  // Remembered so that Gns530ClearNavOutputs can remove the ident pointers later.
  g_gns.outputs = record;
  // Starts as zeros, so a unit that is off publishes zero values and no plan.
  NavEngineValues v{};
  v.unitOn = Gns530GetInt(kEngUnitOn);
  v.mode = Gns530GetInt(kEngMode);
  v.navValid = Gns530GetInt(kEngNavValid);
  if (v.unitOn) {
    v.lateral = Gns530GetDouble(kEngLateralDeviation);
    v.vertical = Gns530GetDouble(kEngVerticalDeviation);
    v.toFrom = Gns530GetInt(kEngToFrom);
    v.lateralFlag = Gns530GetInt(kEngLateralFlag);
    v.verticalValid = Gns530GetInt(kEngVerticalValid);
    v.bearing = Gns530GetDouble(kEngBearing);
    v.distance = Gns530GetDouble(kEngDistance);
    // In mode 1 the cross track stays 0.
    if (v.mode != 1) v.crossTrack = Gns530GetDouble(kEngCrossTrack);
    v.desiredTrack = Gns530GetDouble(kEngDesiredTrack);
    v.plan = Route();
  }
  FillNavOutputRecord(record, v, Gns530Token(Token::GPS_DRIVES_NAV1), g_gns.feed.magVariation,
                      Gns530Token(Token::GPS_GROUND_SPEED), g_gns.outputIdent,
                      sizeof g_gns.outputIdent);
}

// Forgets the record as well, so a second call does nothing.
void Gns530ClearNavOutputs() {
  if (!g_gns.outputs) return;
  g_gns.outputs->ident = nullptr;
  g_gns.outputs->ident2 = nullptr;
  g_gns.outputs = nullptr;
}

void Gns530ShareFlightPlan() {
  const ServiceModule* srv = ActiveModule();
  if (!srv || !Gns530EngineReady()) return;
  uint8_t* buffer = nullptr;
  srv->srvQuery(kSrvQueryFlightPlanBuffer, &buffer);
  if (!buffer) return;
  const EngineFlightPlan* plan = Gns530GetInt(kEngMode) ? Route() : nullptr;
  if (plan) {
    const int32_t counter = Gns530GetInt(kEngRouteCounter);
    if (counter != g_gns.s.lastPlanCounter) {
      // The engine's count sizes the copy: never more than the route's 32 waypoints.
      const uint32_t bytes = FlightPlanCopyBytes(ClampWaypointCount(plan->count));
      std::memcpy(buffer, plan, bytes);
      // The clamped count replaces the copied one, so readers stay within the 32 waypoints: 40
      // becomes 32.
      const int32_t count = ClampWaypointCount(plan->count);
      std::memcpy(buffer + offsetof(EngineFlightPlan, count), &count, sizeof count);
      g_gns.s.lastPlanCounter = counter;
    }
  } else {
    // Only the two marks change; old waypoints stay in the buffer.
    const int32_t one = 1, zero = 0;
    std::memcpy(buffer + offsetof(EngineFlightPlan, invalid), &one, sizeof one);
    std::memcpy(buffer + offsetof(EngineFlightPlan, count), &zero, sizeof zero);
  }
}
