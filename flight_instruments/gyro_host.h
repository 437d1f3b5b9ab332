// The gyro and slaving model (gyro_slaving.h) on the host: its token records, the shared
// systems block's heading, the host angle key event. Called by the KI525 (connect, per-frame
// work) and the KA51 (calibration switch, meter, mode).
#pragma once

struct SharedSystemsBlock;

// Binds the model's token records (81, 336, 282, 364, 70, 85, 849, 850, 852). Both gauges' connect
// calls; reading an unbound record binds it first.
void GyroHostVarsBind();
// KI525 connect: the start error from rand() and token 81.
void GyroSlavingConnect();
// The KI525's per-frame gyro work (after its power and lights): the heading is the block's
// getHeading when there is a block, else token 81; the drift rate comes from the options.
void GyroSlavingUpdate(const SharedSystemsBlock* block);

// The KA51's calls: the calibration switch (free mode, gyro running), the meter, the mode.
void SlewCompassCard(double step);
double SlavingMeter();
bool IsFreeMode();
