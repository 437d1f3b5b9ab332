// Off: a dark screen (nothing is drawn); every button goes to the top state.
#include "page_kit.h"

int32_t sndlOffState(DisplayEventWord word, DisplayArg, DisplayArg) {
  if ((word & 0xFFFF0000u) == SM_ENTRY) SetPageCode(kPageOff);
  if (IsButton(word)) PassToTop(word);
  return 0;
}
