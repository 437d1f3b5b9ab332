// The library's 136 gauges, in the order of the Linkage export (the names the aircraft's panel
// configuration uses). This list is the one registration of all of them: Linkage is built from
// it, and each name must be defined exactly once as a GAUGEHDR gauge_<NAME>, either by its
// family's file or, until that exists, in gauges/placeholder_gauges.cpp.
#pragma once

#include "gauge_host/host_abi.h"

// clang-format off
#define CVT64SYS_GAUGE_LIST(X) \
   X(ASI) X(ALT) X(SALT) X(VSI) X(MAP) X(FF) X(TACH) X(OIL) \
   X(CHT) X(MAP2) X(FF2) X(TACH2) X(OIL2) X(CHT2) X(VAC) X(KEYBOARD) \
   X(ADFIND) X(ELT) X(TURN) X(VOR2) X(ADI) X(SADI) X(KX155_1) X(KX155_2) \
   X(KN62) X(KR87) X(KMA26) X(KFC225) X(KFC285) X(KT76) X(PLACARD1) X(PLACARD2) \
   X(PLACARD3) X(FUELSLCT) X(CS_FLT) X(CS_LT) X(CS_RLT) X(CS_REAR) X(CS_RRT) X(CS_RT) \
   X(CS_FRT) X(CS_MAIN) X(CS_MAINL) X(CS_MAINL2) X(CS_MAINLL) X(CS_MAINR) X(CS_MAINR2) X(CS_MAINRL) \
   X(CS_PL) X(CS_PLL) X(CS_PR) X(CS_PRL) X(CS_FUEL) X(CS_THROT) X(CS_SWITCH) X(CS_CLOCK) \
   X(CS_GPS) X(CS_STACK) X(GEAR) X(AAS) X(IGN1) X(IGN2) X(PB) X(AIR) \
   X(HEAT1) X(HEAT2) X(DEFROST) X(AMPS) X(SWBAT) X(SWALT1) X(SWALT2) X(SWAVM) \
   X(SWPS) X(SWPH) X(SWPROPH) X(SWSTRB) X(SWBCN) X(SWNAV) X(SWFLOOD) X(SWPANEL) \
   X(SWTAXI) X(SWICE) X(SWLDG) X(SWHEAT) X(SWAC) X(SWBLOW) X(SWFVH) X(SWSWH) \
   X(SWDICE) X(SWWH) X(SWBLOWH) X(SWGYRO) X(SWFP1) X(SWFP2) X(ANNTEST) X(ANNUN) \
   X(PREFLT) X(TIEDN) X(FLAPS) X(NAVGPS) X(FUELL) X(FUELR) X(DMESW) X(CO) \
   X(THROT) X(AILTRM) X(OAT) X(OATVC) X(COMPASS) X(KFC285B) X(COWLF1) X(COWLF2) \
   X(ELEVTRM) X(RUDTRM) X(VCRUDTRM) X(VC_ELEVTRM) X(VC_GEAR) X(VC_FLAPS) X(PFLT) X(CLOCK) \
   X(VC_CLOCK) X(ATCID) X(VC_ATCID) X(CS_CONFIG) X(CONFIG) X(RIGHTWINDOWTEXT) X(LEFTWINDOWTEXT) X(PROPSYNC) \
   X(RA) X(VOLTS) X(HOBBS) X(DEICEPRESS) X(PROPAMPS) X(COVERUP) X(KDI572) X(QUICKSWITCH)
// clang-format on

#define CVT64SYS_DECLARE_GAUGE(NAME) extern GAUGEHDR gauge_##NAME;
CVT64SYS_GAUGE_LIST(CVT64SYS_DECLARE_GAUGE)
#undef CVT64SYS_DECLARE_GAUGE

#define CVT64SYS_COUNT_GAUGE(NAME) +1
constexpr unsigned kGaugeCount = 0 CVT64SYS_GAUGE_LIST(CVT64SYS_COUNT_GAUGE);
#undef CVT64SYS_COUNT_GAUGE
static_assert(kGaugeCount == 136, "the aircraft library has 136 gauges");
