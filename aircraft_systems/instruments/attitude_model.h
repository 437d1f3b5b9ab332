// The attitude indicators' cards: pitch held to the cards' travel, bank as the turn of a card,
// the flight director's command bars as the error from the commanded attitude, and the standby
// indicator's aircraft-symbol adjustment. Bad (non-finite) host values leave a card level.
#pragma once

constexpr double kAttitudePitchLimit = 25.0;  // degrees either way the pitch cards travel

// Pitch, degrees, within +-25.
double AttitudePitch(double pitchDegrees);
// A card's turn for an angle (a bank, a card heading, a course) in degrees, in radians.
double CardTurn(double degrees);
// Command bars: attitude minus command, the pitch within +-25 degrees, the bank as a turn.
double CommandBarsPitch(double pitchDegrees, double commandPitch);
double CommandBarsTurn(double bankDegrees, double commandBank);

// The standby indicator's aircraft symbol, 0-27 steps, 20 at level.
constexpr double kAircraftSymbolStart = 20.0;
double AircraftSymbolStep(double symbol, int direction);  // +1 up to 27, -1 down to 0
