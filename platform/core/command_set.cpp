/*
 * Keeps one bit for each command that can be disabled and ignores changes to higher numbers.
 */
#include "platform/core/command_set.h"

TCommandSet::TCommandSet(std::initializer_list<std::uint16_t> commands) {
  for (std::uint16_t c : commands) EnableCmd(c);
}

bool TCommandSet::Has(std::uint16_t command) const {
  // The range test must come first, since bitset::test throws std::out_of_range for a position
  // beyond the set.
  return command >= kDisablableCount || bits_.test(command);
}

void TCommandSet::EnableCmd(std::uint16_t command) {
  if (command < kDisablableCount) bits_.set(command);
}

void TCommandSet::DisableCmd(std::uint16_t command) {
  if (command < kDisablableCount) bits_.reset(command);
}

void TCommandSet::EnableCmd(const TCommandSet& other) { bits_ |= other.bits_; }

void TCommandSet::DisableCmd(const TCommandSet& other) { bits_ &= ~other.bits_; }
