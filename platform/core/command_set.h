#pragma once
// The set of enabled commands. Only commands 0..255 can be disabled; a command above 255 is
// always enabled, whatever the set says.
#include <bitset>
#include <cstdint>
#include <initializer_list>

class TCommandSet {
 public:
  // A new set holds no command (every command 0..255 disabled).
  TCommandSet() = default;
  TCommandSet(std::initializer_list<std::uint16_t> commands);

  // True for a command in the set, and for every command above 255.
  bool Has(std::uint16_t command) const;
  void EnableCmd(std::uint16_t command);      // no effect above 255
  void DisableCmd(std::uint16_t command);     // no effect above 255
  void EnableCmd(const TCommandSet& other);   // union
  void DisableCmd(const TCommandSet& other);  // difference
  bool IsEmpty() const { return bits_.none(); }

  TCommandSet& operator+=(std::uint16_t command) {
    EnableCmd(command);
    return *this;
  }
  TCommandSet& operator-=(std::uint16_t command) {
    DisableCmd(command);
    return *this;
  }
  TCommandSet& operator+=(const TCommandSet& s) {
    EnableCmd(s);
    return *this;
  }
  TCommandSet& operator-=(const TCommandSet& s) {
    DisableCmd(s);
    return *this;
  }
  friend TCommandSet operator&(TCommandSet a, const TCommandSet& b) {
    a.bits_ &= b.bits_;
    return a;
  }
  friend TCommandSet operator|(TCommandSet a, const TCommandSet& b) {
    a.bits_ |= b.bits_;
    return a;
  }
  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

  static constexpr int kDisablableCount = 256;

 private:
  std::bitset<kDisablableCount> bits_;
};
