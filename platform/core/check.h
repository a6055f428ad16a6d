#pragma once
// Rules a caller of the framework must keep: breaking one is a programmer's error, never
// the result of bad input. The checked builds (Debug and the sanitizer build) stop at once
// with the rule named, so the fault shows where it is made; a release build goes on quietly
// the safe way, which the caller writes after the check:
//
//   if (!PLATFORM_CHECK(p->Owner == nullptr, "a view is inserted only while it has no owner"))
//     return;
//
// Expected failures (a file that cannot be read, a damaged stream) are values, not checks.

// Reports a broken rule: stops the program in a checked build, returns false in release.
bool BrokenRule(const char* rule, const char* file, int line);
// True in the checked builds.
bool ChecksStop();

#define PLATFORM_CHECK(condition, rule) \
  (static_cast<bool>(condition) || BrokenRule(rule, __FILE__, __LINE__))
