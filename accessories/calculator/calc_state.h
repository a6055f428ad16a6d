#pragma once
// TCalcState: the whole state of a calculator and its key logic, apart from any screen.
// Operations chain strictly left to right; '=', '%' and Enter become pending operators that
// compute nothing. Arithmetic is done in the 6-byte real, so the digits shown are the ones
// that format gives.
#include <cstdint>
#include <string>

#include "accessories/calculator/calc_const.h"
#include "runtime/real48.h"

class TCalcState {
 public:
  std::uint8_t EntryState = csAwaitingEntry;
  std::string Digits = "0";  // without sign; never empty, at most calcDigitsCapacity
  char SignChar = ' ';       // ' ' or '-'
  char PendingOp = '=';      // '+', '-', '*', '/', or '=', '%', 13 (no operation)
  runtime::Real48 Accumulator;

  // One key: digits, '.', Backspace (8), Escape or the arrow (27), '_' or plus-minus (241),
  // the operators, '=', '%', Enter (13) and 'C'; letters count in either case. In the error
  // state only 'C' acts; a key without meaning changes nothing.
  void ApplyKey(char key);
  // From awaiting entry: a fresh positive "0" is being entered. Otherwise nothing.
  void BeginEntry();
  void ResetCalc();
  void ShowError();
  // The number shown (sign and digits); 0 for text that is no number ("Error").
  runtime::Real48 ReadValue() const;
  // A result into the display: 10 places, trailing zeros and a bare point dropped; an
  // integer part longer than the display is an error.
  void ShowValue(runtime::Real48 value);

  // True for the states a calculator can be in: a known entry state, 1 to 15 digits, a
  // sign of ' ' or '-' and a pending key that is an operator or names none.
  bool Consistent() const;

 private:
  void AppendDigit(char c);
  void DropLast();
  void Operator(char key);
};

// The pending keys a state may hold.
bool IsCalcOperator(char key);
