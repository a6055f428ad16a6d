#pragma once
// TCluster: a group of items ("~" marks each one's hot letter) laid out in columns from
// top to bottom, then left to right; each column is as wide as its longest item plus the
// mark. Sel is the focused item. Arrows move Sel (Up/Down by one, Left/Right by a
// column), Space presses it, a click presses the item under the mouse, Alt+hot letter
// (or the hot letter alone when the focused control did not take the key, or the cluster
// itself is focused) focuses and presses that item. Items whose bit in EnableMask is
// clear are shown disabled and can neither be focused nor pressed.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/views/view.h"

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> strings);
  // The view form, then the fields; more items than a cluster can hold, or a damaged
  // count, set the stream's status.
  explicit TCluster(TStream& s);

  std::uint32_t Value = 0;
  int Sel = 0;
  std::uint32_t EnableMask = 0xFFFFFFFF;
  std::vector<std::string> Strings;

  // The most items a cluster holds (one bit of EnableMask each).
  static constexpr int maxItems = 32;

  // A 16-bit word: the low 16 bits of Value.
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  // Descendants draw with DrawBox or DrawMultiBox.
  void Draw() override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  // Whether item shows its marker (DrawBox).
  virtual bool Mark(int item);
  // The index of item's marker in the markers string (DrawMultiBox).
  virtual std::uint8_t MultiMark(int item);
  // What pressing item does to Value.
  virtual void Press(int item);
  // What moving the focus to item does (radio buttons follow it).
  virtual void MovedTo(int item);
  // Whether item can be focused and pressed.
  bool ButtonState(int item) const;
  // Enables or disables the items whose bits are set in mask.
  void SetButtonState(std::uint32_t mask, bool enable);

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 protected:
  // Draws each item as icon (e.g. " [ ] ") with marker at icon position 2 when Mark.
  void DrawBox(std::string_view icon, char marker);
  // Like DrawBox, the marker being markers[MultiMark(item)].
  void DrawMultiBox(std::string_view icon, std::string_view markers);
  // The item at a local point, or -1.
  int FindSel(TPoint p) const;
  int Column(int item) const;  // the item's first column
  int Row(int item) const;     // its row
  void StoreCluster(TStream& s) const;

 private:
  void MoveSel(int item);
  bool HandleKey(TEvent& event);
  void HandleMouse(TEvent& event);
  int FindHotItem(const TEvent& event) const;
  int NextEnabled(int from, int step) const;
  void ReadCluster(TStream& s);
};

// Check boxes: each item is a bit of Value; pressing toggles it. Drawn " [X] ".
class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int item) override;
  void Press(int item) override;
  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);
};

// Radio buttons: Value is the chosen item; moving the focus chooses. Drawn " ( ) " with a
// bullet. SetData also focuses the chosen item when it is enabled.
class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int item) override;
  void MovedTo(int item) override;
  void Press(int item) override;
  void SetData(const void* rec) override;
  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);
};

// Multi-state check boxes: each item takes Flags >> 8 bits of Value (cfOneBit ..
// cfEightBits) and cycles through SelRange states, state k shown as States[k]. The data
// record is the whole 32-bit Value.
class TMultiCheckBoxes : public TCluster {
 public:
  // selRange is kept inside 1..States.size() and what the item's bits can hold.
  TMultiCheckBoxes(const TRect& bounds, std::vector<std::string> strings, std::uint8_t selRange,
                   std::uint16_t flags, std::string_view states);
  explicit TMultiCheckBoxes(TStream& s);

  std::uint8_t SelRange;
  std::uint16_t Flags;
  std::string States;

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  void Draw() override;
  std::uint8_t MultiMark(int item) override;
  // Steps item to its next state, from the last back to 0.
  void Press(int item) override;
  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  int BitsPerItem() const { return Flags >> 8; }
  std::uint32_t ItemMask() const { return Flags & 0xFF; }
  void Sanitize();
};

extern const TStreamRec RCluster;
extern const TStreamRec RCheckBoxes;
extern const TStreamRec RRadioButtons;
extern const TStreamRec RMultiCheckBoxes;
