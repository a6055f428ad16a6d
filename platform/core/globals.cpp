#include "platform/core/globals.h"

#include <vector>

namespace {

// Filled during static initialisation, in whatever order the modules' files are initialised.
std::vector<TGlobalReset>& Resets() {
  static std::vector<TGlobalReset> resets;
  return resets;
}

}  // namespace

bool AddGlobalReset(TGlobalReset reset) {
  Resets().push_back(reset);
  return true;
}

void ResetGlobals() {
  for (TGlobalReset reset : Resets()) reset();
}
