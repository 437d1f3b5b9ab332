/*
 * Routes the host's panel services to the systems code: connecting publishes the shared block,
 * pre-install loads the options, and pre-kill undoes the registration and releases the sounds.
 * Between them, each pre-update runs the eight steps in a fixed order and each pre-draw closes
 * leftover sub-panels. Other services are ignored.
 */
#include "systems/systems_core.h"

#include "gauge_host/panel_services.h"
#include "systems/cockpit_sounds.h"
#include "systems/load_options.h"
#include "systems/shared_systems_block.h"
#include "systems/switch_mirroring.h"

namespace {

const UINT32 kMainPanel = 0;
const UINT32 kSubPanels[] = {37, 38, 39};

bool WindowVisible(UINT32 ident) {
  return QVX_PANEL_CALL(is_panel_window_visible_ident, 0, ident) != 0;
}

}  // namespace

void SystemsPreUpdate() {
  ColdAndDarkStart();
  // Runs before SyncSwitchMirrors, so a "flood_light" change found there reaches the shared block
  // one update later.
  RefreshSharedBlock();
  UpdateViewModelOptions();
  BlinkPulse();
  LeverFollow();
  PreflightInterlocks();
  SyncSwitchMirrors();
  HostSwitchClicks();
}

void CloseSubPanels() {
  // With the main panel hidden, the sub-panels are left open.
  if (!WindowVisible(kMainPanel)) return;
  for (UINT32 ident : kSubPanels)
    if (WindowVisible(ident)) QVX_PANEL_CALL(panel_window_close_ident, 0, ident);
}

void SystemsCore(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      LoadAircraftOptions(extra);
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      SystemsPreUpdate();
      break;
    case PANEL_SERVICE_PRE_DRAW:
      CloseSubPanels();
      break;
    case PANEL_SERVICE_PRE_KILL:
      // The name is withdrawn first, so the block is no longer registered when its sounds are
      // released.
      UnpublishSharedBlock();
      ReleaseCockpitSounds();
      break;
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      PublishSharedBlock();
      break;
    default:
      break;
  }
}
