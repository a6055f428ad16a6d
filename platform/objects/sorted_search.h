#pragma once
// The one binary search of the sorted collections, for those that keep objects and the one
// that keeps strings alike.

// index becomes the first of count items that does not sort before the key, where
// compareAt(i) is negative, 0 or positive as item i sorts before, with or after the key;
// true when that item equals the key.
template <class CompareAt>
bool SearchSorted(int count, CompareAt compareAt, int& index) {
  int lo = 0;
  int hi = count;
  bool found = false;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    const int c = compareAt(mid);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
      if (c == 0) found = true;
    }
  }
  index = lo;
  return found;
}
