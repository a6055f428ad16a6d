/*
 * Reports a broken rule and aborts when DRAVLEX_CHECKED is defined; otherwise BrokenRule returns
 * false without printing.
 */
#include "platform/core/check.h"

#include <cstdio>
#include <cstdlib>

bool ChecksStop() {
#ifdef DRAVLEX_CHECKED
  return true;
#else
  return false;
#endif
}

bool BrokenRule(const char* rule, const char* file, int line) {
  if (!ChecksStop()) return false;
  std::fprintf(stderr, "%s:%d: broken rule: %s\n", file, line, rule);
  std::abort();
}
