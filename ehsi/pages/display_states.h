// The SN3308 display's ten states. The gauge initialises g_sndlMachine with &g_sndlStates[kSndlTop]
// (DisplayStateMachineInit), stores the start block in it, starts it, posts each update's
// DisplayDataFrame (DisplayPostHostData) and ticks it; at pre-draw it calls
// DrawDisplayFrame(g_sndlMachine.pageCode) (ehsi/draw/display_frame.h).
#pragma once

#include "display_state_machine.h"

extern DisplayStateMachine g_sndlMachine;
extern DisplayState g_sndlStates[kSndlStateCount];  // in SndlStateIndex order

int32_t sndlTopState(DisplayEventWord word, DisplayArg first, DisplayArg second);
int32_t sndlOffState(DisplayEventWord word, DisplayArg first, DisplayArg second);
int32_t sndlSplashState(DisplayEventWord word, DisplayArg first, DisplayArg second);
int32_t sndlSelfTestState(DisplayEventWord word, DisplayArg first, DisplayArg second);
int32_t sndlNormalState(DisplayEventWord word, DisplayArg first, DisplayArg second);
int32_t sndlSubFunctionState(DisplayEventWord word, DisplayArg first, DisplayArg second);
int32_t sndlNavOptionsState(DisplayEventWord word, DisplayArg first, DisplayArg second);
int32_t sndlBearingSetupState(DisplayEventWord word, DisplayArg first, DisplayArg second);
int32_t sndlStormscopeState(DisplayEventWord word, DisplayArg first, DisplayArg second);
int32_t sndlMapSetupState(DisplayEventWord word, DisplayArg first, DisplayArg second);

// Goes to one of the states by its index (the current machine's transition).
void SndlGoto(SndlStateIndex state);
// The paint request of a drawn frame, to the current state (the frame composer calls it).
void SndlPaintCurrent();
