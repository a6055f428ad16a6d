#pragma once
// A headless application with the accessories' stream types registered, and readers for
// what one view drew: its rows as characters and the attribute of a cell, in its own
// coordinates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/objects/memory_stream.h"
#include "platform/views/register_views.h"
#include "runtime/dos_clock.h"
#include "tests/support/test_world.h"

// A left-button mouse event at view's local (x, y).
inline TEvent Press(const TView* view, int x, int y, std::uint16_t what = evMouseDown) {
  TEvent e;
  e.what = what;
  e.mouse.where = view->MakeGlobal({x, y});
  e.mouse.buttons = mbLeftButton;
  return e;
}

class AccessoryTest : public ::testing::Test {
 protected:
  AccessoryTest() { RegisterTypes(ViewTypes); }
  ~AccessoryTest() override { runtime::SetClockForTesting(std::nullopt); }

  static void SetToday(int year, int month, int day, int hour = 12, int minute = 0, int second = 0,
                       int hundredths = 0) {
    runtime::SetClockForTesting(
        runtime::ClockMoment{year, month, day, hour, minute, second, hundredths});
  }

  // Row y of view as its bytes (code page 437), w cells from column x.
  static std::string ViewRow(const TView* view, int y, int x = 0, int w = -1) {
    if (w < 0) w = view->Size.x - x;
    const TPoint at = view->MakeGlobal({x, y});
    std::string row;
    for (int i = 0; i < w; ++i) row += static_cast<char>(ScreenBuffer.At(at.x + i, at.y).Cp437());
    return row;
  }
  static std::uint8_t ViewAttr(const TView* view, int x, int y) {
    const TPoint at = view->MakeGlobal({x, y});
    return ScreenBuffer.At(at.x, at.y).attr;
  }
  // The attribute of an application palette entry.
  static std::uint8_t AppColor(int entry) { return Application->GetPalette()->At(entry); }

  // The object's stored form with its type number.
  static std::vector<std::uint8_t> Stored(const TObject* o) {
    TMemoryStream s;
    s.Put(o);
    EXPECT_TRUE(s.Ok());
    return s.Bytes();
  }
  // What Put writes for an object whose type adds nothing to Base's stored form: its own
  // type number, then Base's form.
  template <class Base>
  static std::vector<std::uint8_t> StoredAs(const Base* o, unsigned typeNumber) {
    std::vector<std::uint8_t> bytes = Le16(typeNumber);
    TMemoryStream s;
    o->Base::Store(s);
    bytes.insert(bytes.end(), s.Bytes().begin(), s.Bytes().end());
    return bytes;
  }
  // A stored form read back as T; nullptr (and the stream's status) when it was refused.
  template <class T>
  static T* Loaded(const std::vector<std::uint8_t>& bytes, int* status = nullptr) {
    TMemoryStream s(bytes);
    T* t = GetAs<T>(s);
    if (status) *status = s.Status;
    return t;
  }
  // A damaged form is refused: nothing is made and the stream says why.
  template <class T>
  static void ExpectRefused(const std::vector<std::uint8_t>& bytes) {
    int status = stOk;
    EXPECT_EQ(Loaded<T>(bytes, &status), nullptr);
    EXPECT_EQ(status, stGetError);
  }
  // A form cut short by its last byte is refused as well.
  template <class T>
  static void ExpectCutShortRefused(const std::vector<std::uint8_t>& bytes) {
    int status = stOk;
    EXPECT_EQ(Loaded<T>({bytes.begin(), bytes.end() - 1}, &status), nullptr);
    EXPECT_NE(status, stOk);
  }
  static std::vector<std::uint8_t> Le16(unsigned v) {
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>(v >> 8)};
  }

  static void Send(TView* view, TEvent event) { view->HandleEvent(event); }

  StartedWorld<> env;
};
