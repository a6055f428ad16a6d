#pragma once
// Every global of the framework (and of the programs on it) is defined with PLATFORM_GLOBAL,
// which also records how to put it back to its start value, so a global cannot be added
// without its reset. ResetGlobals puts all of them back: a test world calls it around each
// test, so no test sees what an earlier one left behind. State kept inside a module (a
// function-local block, a counter) registers its reset with PLATFORM_STATE_RESET.

using TGlobalReset = void (*)();

// Records a reset; returns true so that it can initialise a namespace-scope constant.
bool AddGlobalReset(TGlobalReset reset);

// Runs every recorded reset of the modules linked in. Only while no application exists: the
// globals it clears (DeskTop, Clipboard...) point into the application's views.
void ResetGlobals();

#define PLATFORM_GLOBAL_JOIN2(a, b) a##b
#define PLATFORM_GLOBAL_JOIN(a, b) PLATFORM_GLOBAL_JOIN2(a, b)

// PLATFORM_GLOBAL(type, name, start value): defines the global and records its reset.
#define PLATFORM_GLOBAL(Type, name, ...)                                            \
  Type name = __VA_ARGS__;                                                          \
  [[maybe_unused]] static const bool PLATFORM_GLOBAL_JOIN(globalReset_, __LINE__) = \
      AddGlobalReset([] { name = __VA_ARGS__; })

// PLATFORM_STATE_RESET(statements): records statements that put a module's state back.
#define PLATFORM_STATE_RESET(...)                                                   \
  [[maybe_unused]] static const bool PLATFORM_GLOBAL_JOIN(globalReset_, __LINE__) = \
      AddGlobalReset([] { __VA_ARGS__; })
