// Radio synchronisation between the host's COM/NAV radios and the engine's, the swap between the
// two radio sets, and the screen mark of set 2.
#include <cstring>

#include "gns530_feed.h"
#include "gns530_guidance.h"
#include "gns530_steering.h"
#include "gns530_tokens.h"
#include "gns530_unit.h"
#include "gauge_host/host_tokens.h"
#include "gauge_host/token_var.h"
#include "gauge_host/panel_services.h"

namespace {

// COM active, COM standby, NAV active, NAV standby of each set.
const ID32 kSetEvents[2][4] = {{KeyEvent::KEY_COM_RADIO_SET, KeyEvent::KEY_COM_STBY_RADIO_SET,
                                KeyEvent::KEY_NAV1_RADIO_SET, KeyEvent::KEY_NAV1_STBY_SET},
                               {KeyEvent::KEY_COM2_RADIO_SET, KeyEvent::KEY_COM2_STBY_RADIO_SET,
                                KeyEvent::KEY_NAV2_RADIO_SET, KeyEvent::KEY_NAV2_STBY_SET}};

// Any setting other than 2 means the first set, so the index stays within the two-entry arrays.
int SetIndex() { return g_gns.s.settings.GnsRadios == 2 ? 1 : 0; }

}  // namespace

void Gns530ReadRadioBlocks() {
  Gns530Feed& f = g_gns.feed;
  auto block = [](GAUGE_TOKEN a, GAUGE_TOKEN b, GAUGE_TOKEN c, GAUGE_TOKEN d) {
    return RadioBlockFromTokens(Gns530TokenInt(a), Gns530TokenInt(b), Gns530TokenInt(c),
                                Gns530TokenInt(d));
  };
  f.current[0] = block(Token::COM_FREQUENCY, Token::COM_STBY_FREQUENCY, Token::NAV1_FREQUENCY,
                       Token::NAV1_STBY_FREQUENCY);
  f.current[1] = block(Token::COM2_FREQUENCY, Token::COM2_STBY_FREQUENCY, Token::NAV2_FREQUENCY,
                       Token::NAV2_STBY_FREQUENCY);
}

// lastSent is the reference for both directions: a host value that differs from it goes to the
// engine, and otherwise an engine value that differs from the host goes to the host.
void Gns530RadioSync() {
  if (!Gns530EngineReady()) return;
  Gns530ReadRadioBlocks();
  const int set = SetIndex();
  Gns530Feed& f = g_gns.feed;
  const RadioBlock& current = f.current[set];
  // The host's change wins: it goes to the engine, even when the engine moved too.
  if (!RadioFrequenciesEqual(current, f.lastSent[set])) {
    Gns530Set(kEngHostRadios, &current);
    f.lastSent[set] = current;
    return;
  }
  RadioBlock& engine = g_gns.s.engineRadios;
  Gns530Get(kEngRadios, &engine, sizeof engine);
  if (RadioFrequenciesEqual(engine, current)) return;
  const int32_t khz[4] = {engine.comActive, engine.comStandby, engine.navActive, engine.navStandby};
  // All four frequencies are sent even if one changed. 118025 kHz goes out as 0x1802, which reads
  // back as 100000 + 18020 + 5 = 118025, so the 25 kHz digit survives the trip.
  for (int i = 0; i < 4; ++i) PanelSendKeyEvent(kSetEvents[set][i], RadioKhzToBcd(khz[i]));
  // Once the host shows these frequencies, the next run finds no host change and does not echo
  // them to the engine.
  f.lastSent[set] = engine;
}

void Gns530RadioSwap() {
  Gns530Settings& s = g_gns.s.settings;
  if (!s.radioSetSwapAllowed) return;
  s.GnsRadios = s.GnsRadios == 2 ? 1 : 2;
  Gns530ReadRadioBlocks();
  const int set = SetIndex();
  const RadioBlock block = g_gns.feed.current[set];
  // The new set's host frequencies replace the engine's at once, and recording them as sent keeps
  // the next synchronisation from taking the swap for a change.
  Gns530Set(kEngHostRadios, &block);
  g_gns.feed.lastSent[set] = block;
}

void Gns530ScreenHook() {
  if (!Gns530EngineBound() || Gns530GetInt(kEngUnitOn) == 0 || Gns530GetInt(kEngMode) != 2 ||
      g_gns.s.settings.GnsRadios != 2)
    return;
  uint8_t* screen = nullptr;
  // The engine returns the address of its own screen buffer, so the mark is written straight into
  // the engine's picture.
  Gns530Get(kEngScreenBuffer, &screen, sizeof screen);
  if (screen) StampSecondRadioSetMark(screen);
}
