// What the GNS530 does with the engine's results beyond its screen: GPS steering, automatic
// approach and course, the navigation-output record, the shared flight plan, radio
// synchronisation with the host, the screen mark of radio set 2 and the flight-plan export.
// All of it needs a bound and ready engine.
#pragma once

void Gns530GpssSteering();
void Gns530ApplyAutoApproach();
void Gns530ApproachDelayed();  // the armed approach's 2000 ms delay
void Gns530ApplyAutoCourse();
void Gns530PublishNavOutputs();
// Clears the record's ident pointers (they point into this library) at disconnect.
void Gns530ClearNavOutputs();
void Gns530ShareFlightPlan();

// Both radio sets as the host has them (into the feed's current blocks).
void Gns530ReadRadioBlocks();
void Gns530RadioSync();
void Gns530RadioSwap();
void Gns530ScreenHook();

// FPL right click and 530_EXPORTFPL: the route to the documents folder's "!!530QV!!.pln" (and to
// the host's own GPS with LinkFsGps). 1 when the file was written.
int Gns530FlightPlanExport();
