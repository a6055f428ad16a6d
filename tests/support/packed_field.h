#pragma once
// A field of a packed record by value: test macros take references, which a packed field
// cannot give safely.
template <class T>
T Copy(T value) {
  return value;
}
