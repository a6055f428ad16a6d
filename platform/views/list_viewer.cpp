/*
 * Shows numbered items in columns that fill from top to bottom, and keeps one of them focused.
 * Keys, the wheel, mouse tracking and the vertical bar's broadcasts arrive in HandleEvent and lead
 * to FocusItemNum, which clamps the number and hands it to FocusItem to store, pass to the bar and
 * scroll into view. The vertical bar's Value mirrors Focused, so a change on either side travels
 * to the other, while the horizontal bar's Value is just a text offset read when drawing. Texts
 * come from the virtual GetText, and Space or a double click goes to the virtual SelectItem.
 */
#include "platform/views/list_viewer.h"

#include <algorithm>

#include "platform/core/keys.h"
#include "platform/views/group.h"
#include "platform/views/views_const.h"

namespace {
constexpr std::uint8_t kColumnDivider = 0xB3;  // │
constexpr char kEmptyText[] = "<empty>";
}  // namespace

const TStreamRec RListViewer{otListViewer, "TListViewer", &TListViewer::Build};

TObject* TListViewer::Build(TStream& s) { return new TListViewer(s); }

const TStreamRec* TListViewer::GetStreamRec() const { return &RListViewer; }

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar,
                         TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), NumCols(std::max(numCols, 1)) {
  Options |= ofFirstClick | ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
  // A single column pages by one item less than its height, so one item stays in sight: 10 rows
  // give 9, while three columns of 10 give 30.
  if (VScrollBar) VScrollBar->SetStep(NumCols == 1 ? Size.y - 1 : Size.y * NumCols, 1);
  if (HScrollBar) HScrollBar->SetStep(Size.x / NumCols, 1);
}

TListViewer::TListViewer(TStream& s) : TView(s) {
  EventMask |= evMouseWheel;  // also for a view stored before views took the wheel
  GetPeerViewPtr(s, HScrollBar);
  GetPeerViewPtr(s, VScrollBar);
  NumCols = s.ReadI16();
  TopItem = s.ReadI16();
  Focused = s.ReadI16();
  Range = s.ReadI16();
  // NumCols is a divisor in Draw and TrackMouse, so a bad form is reset to one column and no items
  // as well as reported.
  if (NumCols < 1 || Range < 0 || TopItem < 0 || Focused < 0 || (Range > 0 && Focused >= Range)) {
    s.Error(stGetError, 0);
    NumCols = 1;
    TopItem = Focused = Range = 0;
  }
}

void TListViewer::Store(TStream& s) const {
  TView::Store(s);
  PutPeerViewPtr(s, HScrollBar);
  PutPeerViewPtr(s, VScrollBar);
  for (int v : {NumCols, TopItem, Focused, Range}) s.WriteI16(static_cast<std::int16_t>(v));
}

TPalette* TListViewer::GetPalette() const {
  static TPalette palette(CListViewer);
  return &palette;
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  if (HScrollBar) HScrollBar->SetStep(Size.x / NumCols, HScrollBar->ArStep);
  if (VScrollBar) VScrollBar->SetStep(Size.y, VScrollBar->ArStep);
}

void TListViewer::Draw() {
  bool active = GetState(sfSelected | sfActive);
  std::uint8_t normal = static_cast<std::uint8_t>(GetColor(active ? 1 : 2));
  std::uint8_t focusedColor = static_cast<std::uint8_t>(GetColor(3));
  std::uint8_t selected = static_cast<std::uint8_t>(GetColor(4));
  std::uint8_t divider = static_cast<std::uint8_t>(GetColor(5));
  int indent = HScrollBar ? HScrollBar->Value : 0;
  // The extra cell holds the divider and pushes the last one off the view: 30 cells in 3 columns
  // give a width of 11, with dividers at 10, 21 and 32.
  int colWidth = Size.x / NumCols + 1;
  for (int row = 0; row < Size.y; ++row) {
    TDrawBuffer b;
    for (int col = 0; col < NumCols; ++col) {
      // With 5 rows and TopItem 10, column 1, row 2 shows item 5 + 2 + 10 = 17.
      int item = col * Size.y + row + TopItem;
      int at = col * colWidth;
      std::uint8_t color = normal;
      // In an inactive list the focused item falls through to IsSelected, which by default still
      // marks it, in the selected color.
      if (active && Focused == item && Range > 0) {
        color = focusedColor;
        SetCursor(at + 1, row);
      } else if (item < Range && IsSelected(item)) {
        color = selected;
      }
      b.MoveChar(at, ' ', color, colWidth);
      if (item < Range) {
        // The indent is added to the length asked for, because that many leading characters are
        // cut off again before drawing.
        DrawText(b, GetText(item, colWidth + indent), at, colWidth, indent, color);
      } else if (row == 0 && col == 0) {
        b.MoveStr(at + 1, kEmptyText, normal);
      }
      // Drawn after the text, which may run into this cell. A character one cell further is
      // covered by the next column's blanks.
      b.MoveChar(at + colWidth - 1, kColumnDivider, divider, 1);
    }
    WriteLine(0, row, Size.x, 1, b);
  }
}

void TListViewer::FocusItem(int item) {
  Focused = item;
  // A changed bar value broadcasts back into HandleEvent and so into this method again. The nested
  // SetValue finds the value unchanged and sends nothing, which ends the round.
  if (VScrollBar)
    VScrollBar->SetValue(item);
  else
    DrawView();
  int page = ItemsPerPage();
  if (item < TopItem) {
    TopItem = NumCols == 1 ? item : item - item % std::max(Size.y, 1);
  } else if (item >= TopItem + page) {
    // One column puts the item on the last row; several keep TopItem at the start of a column.
    // With 5 rows, 3 columns and TopItem 0, item 17 gives 17 - 2 - 10 = 5, so its column 15..19 is
    // the last one shown.
    TopItem = NumCols == 1 ? item - Size.y + 1
                           : item - item % std::max(Size.y, 1) - Size.y * (NumCols - 1);
  }
  TopItem = std::max(TopItem, 0);
}

void TListViewer::FocusItemNum(int item) {
  if (item < 0)
    item = 0;
  else if (item >= Range && Range > 0)
    item = Range - 1;
  // An empty list has no item to focus, so Focused and the bar stay as they are.
  if (Range != 0) FocusItem(item);
}

std::string TListViewer::GetText(int, int) { return {}; }

bool TListViewer::TextsInUtf8() const { return false; }

void TListViewer::DrawText(TDrawBuffer& b, const std::string& text, int at, int colWidth,
                           int indent, std::uint8_t color) const {
  if (TextsInUtf8()) {
    // The column's divider ends the text: a wide character it would cut shows as a blank.
    b.MoveUtf8From(at + 1, text, indent, color, at + colWidth - 1);
    return;
  }
  // substr throws when the start lies past the end, so a text shorter than the indent becomes
  // empty here.
  std::string shown =
      indent < static_cast<int>(text.size()) ? text.substr(static_cast<std::size_t>(indent)) : "";
  if (static_cast<int>(shown.size()) > colWidth) shown.resize(static_cast<std::size_t>(colWidth));
  b.MoveStr(at + 1, shown, color);
}

bool TListViewer::IsSelected(int item) { return item == Focused; }

void TListViewer::SelectItem(int) { Message(Owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::SetRange(int range) {
  Range = std::max(range, 0);
  // Range and Focused must be settled before the bar is told, since its broadcast may lead
  // straight back to FocusItemNum. For an empty list the bar gets a maximum of -1, which SetParams
  // raises to 0.
  if (Focused >= Range) Focused = 0;
  if (VScrollBar)
    VScrollBar->SetParams(Focused, 0, Range - 1, VScrollBar->PgStep, VScrollBar->ArStep);
  DrawView();
}

void TListViewer::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Whoever follows the focused item (a name line beside a file list) hears of it when
  // the list takes the focus, as it does when the item changes.
  if ((aState & sfFocused) && enable && Range > 0) FocusItemNum(Focused);
  if (!(aState & (sfSelected | sfActive))) return;
  for (TScrollBar* bar : {HScrollBar, VScrollBar}) {
    if (!bar) continue;
    if (GetState(sfActive))
      bar->Show();
    else
      bar->Hide();
  }
  DrawView();
}

void TListViewer::TrackMouse(TEvent& event) {
  // The release that ends the tracking never carries the double-click mark; the press does.
  const bool doubleClick = event.mouse.doubleClick;
  int colWidth = Size.x / NumCols + 1;
  // The inverse of the item formula in Draw; colWidth must be computed the same way in both, or
  // clicks land on the wrong column.
  auto itemAt = [&](TPoint m) { return m.y + Size.y * (m.x / colWidth) + TopItem; };
  int oldItem = Focused;
  int newItem = MouseInView(event.mouse.where) ? itemAt(MakeLocal(event.mouse.where)) : oldItem;
  int autos = 0;
  constexpr int kAutosToSkip = 4;
  do {
    if (newItem != oldItem) {
      FocusItemNum(newItem);
      DrawView();
    }
    oldItem = newItem;
    TPoint m = MakeLocal(event.mouse.where);
    if (MouseInView(event.mouse.where)) {
      newItem = itemAt(m);
    } else if (event.what == evMouseAuto && ++autos >= kAutosToSkip) {
      // Outside the view the focus moves on every fourth auto event, which slows the scrolling
      // down.
      autos = 0;
      if (NumCols == 1) {
        if (m.y < 0)
          newItem = Focused - 1;
        else if (m.y >= Size.y)
          newItem = Focused + 1;
      } else {
        // Past a side the focus moves by a whole column; the vertical cases go to the ends of the
        // focused column. With 5 rows and item 7 focused, those ends are 5 and 9.
        if (m.x < 0)
          newItem = Focused - Size.y;
        else if (m.x >= Size.x)
          newItem = Focused + Size.y;
        else if (m.y < 0)
          newItem = Focused - Focused % Size.y;
        else if (m.y > Size.y)
          newItem = Focused - Focused % Size.y + Size.y - 1;
      }
    }
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  // The loop can end before its last newItem was focused. Numbers outside the list are clamped
  // here too.
  FocusItemNum(newItem);
  DrawView();
  // Focused is 0 in an empty list as well, so the test keeps a double click there from choosing an
  // item.
  if (doubleClick && Range > Focused) SelectItem(Focused);
}

bool TListViewer::HandleKey(TEvent& event) {
  int item = Focused;
  if (event.keyDown.charCode() == ' ' && Focused < Range) {
    SelectItem(Focused);
  } else {
    switch (event.keyDown.keyCode) {
      case kbUp: item = Focused - 1; break;
      case kbDown: item = Focused + 1; break;
      case kbRight:
        // Left unhandled in a single column, so the key stays available to a horizontal bar in the
        // post-process phase.
        if (NumCols <= 1) return false;
        item = Focused + Size.y;
        break;
      case kbLeft:
        if (NumCols <= 1) return false;
        item = Focused - Size.y;
        break;
      case kbPgDn: item = Focused + ItemsPerPage(); break;
      case kbPgUp: item = Focused - ItemsPerPage(); break;
      // Home and End stay on the page shown: with TopItem 10 and 5 items per page they give 10 and
      // 14.
      case kbHome: item = TopItem; break;
      case kbEnd: item = TopItem + ItemsPerPage() - 1; break;
      case kbCtrlPgDn: item = Range - 1; break;
      case kbCtrlPgUp: item = 0; break;
      default: return false;
    }
  }
  FocusItemNum(item);
  // FocusItem may move TopItem after its own redraw, so the list is drawn again with the final
  // top.
  DrawView();
  return true;
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    TrackMouse(event);
    ClearEvent(event);
  } else if (event.what == evMouseWheel && MouseInView(event.mouse.where)) {
    // The wheel moves the focus as the scroll bar would: by items down a single column,
    // by whole columns across several.
    FocusItemNum(Focused + event.mouse.wheel * (NumCols == 1 ? wheelLines : std::max(Size.y, 1)));
    DrawView();
    ClearEvent(event);
  } else if (event.what == evKeyDown) {
    if (HandleKey(event)) ClearEvent(event);
  } else if (event.what == evBroadcast && (Options & ofSelectable)) {
    void* from = event.message.infoPtr;
    // A null sender would compare equal to a bar the list does not have, and the code below would
    // then read through that null pointer.
    if (!from) return;
    if (event.message.command == cmScrollBarClicked && (from == HScrollBar || from == VScrollBar)) {
      Select();
    } else if (event.message.command == cmScrollBarChanged) {
      if (from == VScrollBar) {
        FocusItemNum(VScrollBar->Value);
        DrawView();
      } else if (from == HScrollBar) {
        DrawView();
      }
    }
  }
}
