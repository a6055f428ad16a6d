// The modal loop of an open menu: keys and the mouse move the highlight, open submenus as
// boxes and choose an item.
#include "platform/core/keys.h"
#include "platform/menus/menu_view.h"
#include "platform/views/group.h"

namespace {

// The modal loop of one open menu. A submenu runs a loop of its own inside OpenSubMenu, so nested
// calls mirror the ParentMenu links. A loop that meets an event meant for an outer menu returns,
// and Run puts the event back for the parent's GetEvent. Right in a box under a bar thus closes
// the box, moves the bar's highlight and, with autoSelect set, opens the next box.
struct TMenuLoop {
  enum Action { doNothing, doSelect, doReturn };

  TMenuView& m;
  TEvent e;
  // Once set, a submenu opens as soon as it is highlighted; a plain item still needs doSelect.
  bool autoSelect = false;
  bool mouseActive = false;
  std::uint16_t result = 0;

  bool Horizontal() const { return m.Size.y == 1; }

  TMenuView* TopMenu() {
    TMenuView* p = &m;
    while (p->ParentMenu) p = p->ParentMenu;
    return p;
  }

  void TrackMouse() {
    TPoint mouse = m.MakeLocal(e.mouse.where);
    for (m.Current = m.Menu->Items; m.Current; m.Current = m.Current->Next) {
      if (m.GetItemRect(m.Current).Contains(mouse)) {
        mouseActive = true;
        return;
      }
    }
  }

  void NextItem() {
    m.Current = m.Current->Next;
    if (!m.Current) m.Current = m.Menu->Items;
  }

  void PrevItem() {
    // The list has forward links only, so going back means walking round to the item before the
    // start. From B in A, B, C it passes C and stops at A, whose Next is B; from the first item
    // stop is nullptr, which matches the last.
    TMenuItem* stop = m.Current == m.Menu->Items ? nullptr : m.Current;
    do {
      NextItem();
    } while (m.Current->Next != stop);
  }

  // Moves the highlight to the next or previous item that is not a separator.
  void TrackKey(bool forwards) {
    if (!m.Current) return;
    TMenuItem* start = m.Current;
    do {
      if (forwards)
        NextItem();
      else
        PrevItem();
    } while (m.Current->IsSeparator() && m.Current != start);
  }

  bool MouseInOwner() {
    TMenuView* parent = m.ParentMenu;
    if (!parent || parent->Size.y != 1 || !parent->Current) return false;
    return parent->GetItemRect(parent->Current).Contains(parent->MakeLocal(e.mouse.where));
  }

  bool MouseInMenus() {
    TMenuView* p = m.ParentMenu;
    while (p && !p->MouseInView(e.mouse.where)) p = p->ParentMenu;
    return p != nullptr;
  }

  Action OnMouseDown() {
    if (!m.MouseInView(e.mouse.where) && !MouseInOwner()) return doReturn;
    TrackMouse();
    if (Horizontal()) autoSelect = true;
    return doNothing;
  }

  Action OnMouseUp() {
    TrackMouse();
    if (MouseInOwner()) {
      m.Current = m.Menu->Default;
      return doNothing;
    }
    if (m.Current && !m.Current->IsSeparator()) return doSelect;
    if (mouseActive || m.MouseInView(e.mouse.where)) return doReturn;
    m.Current = m.Menu->Default ? m.Menu->Default : m.Menu->Items;
    return doNothing;
  }

  Action OnMouseMove() {
    if (e.mouse.buttons == 0) return doNothing;
    TrackMouse();
    if (!(m.MouseInView(e.mouse.where) || MouseInOwner()) && MouseInMenus()) return doReturn;
    return doNothing;
  }

  Action OnLetter() {
    TMenuView* target = &m;
    char ch = GetAltChar(e.keyDown.keyCode);
    if (ch == 0)
      ch = static_cast<char>(e.keyDown.charCode());
    else
      target = TopMenu();
    TMenuItem* p = target->FindItem(ch);
    if (!p) {
      p = TopMenu()->HotKey(e.keyDown.keyCode);
      if (p && TView::CommandEnabled(p->Command)) {
        result = p->Command;
        return doReturn;
      }
      return doNothing;
    }
    if (target == &m) {
      if (Horizontal()) autoSelect = true;
      m.Current = p;
      return doSelect;
    }
    // An Alt letter belongs to the top menu. It is ignored when it names the box already open
    // directly under that menu; otherwise this menu closes and the key travels up to be handled
    // there.
    if (m.ParentMenu != target || m.ParentMenu->Current != p) return doReturn;
    return doNothing;
  }

  Action OnKey() {
    switch (e.keyDown.keyCode) {
      case kbUp:
      case kbDown:
        if (!Horizontal())
          TrackKey(e.keyDown.keyCode == kbDown);
        else if (e.keyDown.keyCode == kbDown)
          autoSelect = true;
        return doNothing;
      case kbLeft:
      case kbRight:
        if (!m.ParentMenu) {
          TrackKey(e.keyDown.keyCode == kbRight);
          return doNothing;
        }
        return doReturn;
      case kbHome:
      case kbEnd:
        if (!Horizontal()) {
          m.Current = m.Menu->Items;
          if (e.keyDown.keyCode == kbEnd) TrackKey(false);
        }
        return doNothing;
      case kbEnter:
        if (Horizontal()) autoSelect = true;
        return doSelect;
      case kbEsc:
        // Under a bar the key is kept, so Run puts it back and the bar closes too; elsewhere Esc
        // closes one level.
        if (!m.ParentMenu || m.ParentMenu->Size.y != 1) m.ClearEvent(e);
        return doReturn;
      default: return OnLetter();
    }
  }

  Action OnEvent() {
    switch (e.what) {
      case evMouseDown: return OnMouseDown();
      case evMouseUp: return OnMouseUp();
      case evMouseMove: return OnMouseMove();
      case evKeyDown: return OnKey();
      case evCommand:
        if (e.message.command == cmMenu) {
          autoSelect = false;
          return m.ParentMenu ? doReturn : doNothing;
        }
        return doReturn;
      default: return doNothing;
    }
  }

  void OpenSubMenu() {
    // The new box's loop reads the same mouse event, so the press that opens it can go on as a
    // drag into it.
    if (e.what & (evMouseDown | evMouseMove)) m.PutEvent(e);
    TRect r = m.GetItemRect(m.Current);
    r.a.x += m.Origin.x;
    // The box starts under the item, in owner coordinates: an item at x 2 with its lower edge at y
    // 4, in a menu at (5, 1), gives (7, 5). r.b offers all the room up to the owner's far corner.
    r.a.y = r.b.y + m.Origin.y;
    r.b = m.Owner->Size;
    if (Horizontal()) --r.a.x;
    TMenuView* box = TopMenu()->NewSubView(r, m.Current->SubMenu, &m);
    result = m.Owner->ExecView(box);
    // The box has a ParentMenu, so deleting it leaves the submenu in the tree.
    delete box;
  }

  void ActOnCurrent(Action action) {
    if (!m.Current || m.Current->IsSeparator()) return;
    if (m.Current->IsSubMenu()) {
      if (m.Owner) OpenSubMenu();
    } else if (action == doSelect && !m.Current->Disabled) {
      result = m.Current->Command;
    }
  }

  std::uint16_t Run() {
    m.Current = m.Menu->Default;
    // The highlight shows at once; the loop may wait long for the first event.
    TMenuItem* shown = m.Current;
    m.DrawView();
    Action action;
    do {
      m.GetEvent(e);
      action = OnEvent();
      if (shown != m.Current) {
        shown = m.Current;
        m.DrawView();
      }
      if (action == doSelect || (action == doNothing && autoSelect)) ActOnCurrent(action);
      // A command that is disabled by now counts as no choice. Clearing the event after a real
      // choice keeps it from being put back below.
      if (result != 0 && TView::CommandEnabled(result)) {
        action = doReturn;
        m.ClearEvent(e);
      } else {
        result = 0;
      }
    } while (action != doReturn);
    // A submenu hands its last event to the parent; the top menu puts back just a command, so a
    // key or press that closes it is used up.
    if (e.what != evNothing && (m.ParentMenu || e.what == evCommand)) m.PutEvent(e);
    if (m.Current) {
      // The next opening starts at the item left here.
      m.Menu->Default = m.Current;
      m.Current = nullptr;
      m.DrawView();
    }
    return result;
  }
};

}  // namespace

std::uint16_t TMenuView::Execute() {
  // NextItem and PrevItem need at least one item to wrap round to.
  if (!Menu || !Menu->Items) return 0;
  TMenuLoop loop{*this, TEvent{}};
  return loop.Run();
}
