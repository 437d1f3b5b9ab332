// The display's machine and its state records, and the helpers the states share.
#include "display_states.h"

#include "page_kit.h"

DisplayStateMachine g_sndlMachine;

// SndlGoto indexes this array directly, so a state added or moved in SndlStateIndex must be moved
// here too, or a transition reaches the wrong handler.
DisplayState g_sndlStates[kSndlStateCount] = {
    {sndlTopState, {}},        {sndlNormalState, {}},       {sndlSubFunctionState, {}},
    {sndlNavOptionsState, {}}, {sndlBearingSetupState, {}}, {sndlStormscopeState, {}},
    {sndlMapSetupState, {}},   {sndlOffState, {}},          {sndlSplashState, {}},
    {sndlSelfTestState, {}},
};

// Like the other helpers that ask for the current machine, this does nothing when there is none.
void SndlGoto(SndlStateIndex state) {
  if (DisplayStateMachine* m = DisplayCurrentMachine()) DisplayGoto(m, &g_sndlStates[state]);
}

// Addresses g_sndlMachine directly, so it does not depend on a current machine.
void SndlPaintCurrent() { DisplayDispatch(&g_sndlMachine, SM_PAINT, 0); }

void SetPageCode(int32_t code) {
  if (DisplayStateMachine* m = DisplayCurrentMachine()) m->pageCode = code;
}

void PassToTop(DisplayEventWord word) {
  if (DisplayStateMachine* m = DisplayCurrentMachine()) DispatchToTop(m, word);
}

void RestartStateTimer(uint32_t ms) {
  if (DisplayStateMachine* m = DisplayCurrentMachine()) StateTimerStart(m, ms);
}

void StopStateTimer() {
  if (DisplayStateMachine* m = DisplayCurrentMachine()) StateTimerStop(m);
}

uint32_t PageStartMs() { return g_sndlMachine.pageStartMs; }

void SetPageStartNow() {
  if (DisplayStateMachine* m = DisplayCurrentMachine()) m->pageStartMs = NowMs();
}

void RebuildMapListsNow(int32_t full) {
  // Longitude goes first here, ahead of latitude.
  RebuildMapLists(g_sn3308.frame.longitude, g_sn3308.frame.latitude, full);
}
