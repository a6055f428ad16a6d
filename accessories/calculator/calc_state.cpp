/*
 * Works the calculator one key at a time: ApplyKey sorts the key, the entry helpers edit Digits,
 * and Operator settles the pending operation before it remembers the new one. The display is
 * itself the operand: ReadValue parses it and ShowValue writes results back, so the accumulator is
 * taken from the text shown, cut to 15 characters. EntryState tells whether the next digit starts
 * a number or extends it.
 */
#include "accessories/calculator/calc_state.h"

#include "runtime/real_text.h"

using runtime::Real48;

// The display's "0" is assigned as one character: GCC 12 takes the copy of a literal here for
// an overlapping one in Release builds (-Wrestrict).

bool IsCalcOperator(char key) {
  switch (key) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '=':
    case '%':
    case calcKeyEnter: return true;
    default: return false;
  }
}

void TCalcState::BeginEntry() {
  if (EntryState != csAwaitingEntry) return;
  EntryState = csEntering;
  Digits.assign(1, '0');
  SignChar = ' ';
}

void TCalcState::ResetCalc() {
  EntryState = csAwaitingEntry;
  Digits.assign(1, '0');
  SignChar = ' ';
  PendingOp = '=';
}

void TCalcState::ShowError() {
  EntryState = csError;
  Digits = std::string(txtCalcError);
  SignChar = ' ';
}

Real48 TCalcState::ReadValue() const {
  std::string text(1, SignChar);
  text += Digits;
  double value = 0;
  if (runtime::TextToReal(text, value) != 0) return Real48{};
  return Real48::FromDouble(value);
}

void TCalcState::ShowValue(Real48 value) {
  std::string text = runtime::RealToText(value.ToDouble(), calcResultDecimals);
  SignChar = ' ';
  if (!text.empty() && text.front() == '-') {
    text.erase(0, 1);
    SignChar = '-';
  }
  // The point and ten places take 11 characters, so an integer part of 16 digits makes 27 and is
  // an error.
  if (text.size() > calcResultTextLimit) {
    ShowError();
    return;
  }
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  Digits = text.substr(0, calcDigitsCapacity);
}

void TCalcState::AppendDigit(char c) {
  if (Digits.size() < calcDigitsCapacity) Digits += c;
}

void TCalcState::DropLast() {
  if (Digits.size() <= 1)
    Digits.assign(1, '0');
  else
    Digits.pop_back();
}

void TCalcState::Operator(char key) {
  // After an operator with no new entry only the pending key changes: 5 + * 3 = gives 15.
  if (EntryState == csEntering) {
    // Set before the result is shown, because ShowError must be able to replace it with csError.
    EntryState = csAwaitingEntry;
    Real48 r = ReadValue();
    if (key == '%') {
      // 200 + 10 % makes r 200 * 10 / 100 = 20 and shows 220; 50 * 50 % makes r 0.5 and shows 25.
      if (PendingOp == '+' || PendingOp == '-')
        r = Accumulator * r / Real48::FromDouble(100);
      else if (PendingOp == '*' || PendingOp == '/')
        r = r / Real48::FromDouble(100);
    }
    switch (PendingOp) {
      case '+': ShowValue(Accumulator + r); break;
      case '-': ShowValue(Accumulator - r); break;
      case '*': ShowValue(Accumulator * r); break;
      case '/':
        if (r.IsZero())
          ShowError();
        else
          ShowValue(Accumulator / r);
        break;
      default: break;
    }
  }
  PendingOp = key;
  Accumulator = ReadValue();
}

void TCalcState::ApplyKey(char key) {
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  // A blank matches no branch below, so the key is dropped.
  if (EntryState == csError && key != calcKeyClear) key = ' ';
  if (key >= '0' && key <= '9') {
    BeginEntry();
    // A lone zero is replaced, so 0 then 5 shows 5, not 05.
    if (Digits == "0") Digits.clear();
    AppendDigit(key);
  } else if (key == '.') {
    BeginEntry();
    if (Digits.find('.') == std::string::npos) AppendDigit('.');
  } else if (key == calcKeyBackspace || key == calcKeyBack) {
    BeginEntry();
    DropLast();
  } else if (key == calcKeySign || key == calcKeyPlusMinus) {
    SignChar = SignChar == '-' ? ' ' : '-';
  } else if (IsCalcOperator(key)) {
    Operator(key);
  } else if (key == calcKeyClear) {
    ResetCalc();
  }
}

bool TCalcState::Consistent() const {
  return EntryState <= csError && !Digits.empty() && Digits.size() <= calcDigitsCapacity &&
         (SignChar == ' ' || SignChar == '-') && IsCalcOperator(PendingOp);
}
