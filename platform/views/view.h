#pragma once
// TView: a rectangle of the screen that draws itself and handles events. Coordinates are
// relative to the owner group; a view's own (local) coordinates start at (0, 0).
//
// Memory: views are made with new and charged to the object-heap account by their real
// size (TView::operator new); a view made on the stack or as a member is not charged.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/core/draw_buffer.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/core/palette.h"
#include "platform/core/view_flags.h"
#include "platform/objects/object.h"
#include "platform/objects/registry.h"
#include "platform/objects/stream.h"

class TGroup;

class TView : public TObject {
 public:
  explicit TView(const TRect& bounds);
  // Reads the stored form (see platform/objects/STORED_FORMS.md). A damaged form sets the
  // stream's status; the view is then still safe to dispose.
  explicit TView(TStream& s);
  ~TView() override;

  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);

  TGroup* Owner = nullptr;  // the group this view is inserted in; not owned
  TView* Next = nullptr;    // the next view behind this one in the owner (circular)
  TPoint Origin;            // top left, in the owner's coordinates
  TPoint Size;
  TPoint Cursor;  // cursor position, local
  std::uint8_t GrowMode = 0;
  std::uint8_t DragMode = dmLimitLoY;
  std::uint16_t HelpCtx = hcNoContext;
  std::uint16_t State = sfVisible;
  std::uint16_t Options = 0;
  std::uint16_t EventMask = evMouseDown | evKeyDown | evCommand;

  // --- geometry -------------------------------------------------------------------
  TRect GetBounds() const;  // in the owner's coordinates
  TRect GetExtent() const;  // (0, 0)-(Size)
  // The part of the extent that is not clipped by the owners' extents, local.
  TRect GetClipRect() const;
  // Sets bounds and redraws; the owner's exposed area is repainted.
  void Locate(TRect bounds);
  void MoveTo(int x, int y);
  void GrowTo(int x, int y);
  // Sets the bounds without redrawing.
  void SetBounds(const TRect& bounds);
  // The bounds after the owner's size changed by delta, by GrowMode. They are worked out
  // from where the view was last placed otherwise and the owner's size then, never from
  // the bounds an earlier owner size gave, so an owner that shrinks (to nothing, even)
  // and grows back gives back the same bounds.
  virtual void CalcBounds(TRect& bounds, TPoint delta);
  // Called when the size or position changes; the default sets the bounds and redraws.
  virtual void ChangeBounds(const TRect& bounds);
  // The smallest and largest size this view may get by dragging or Locate; default 0x0
  // and the owner's size.
  virtual void SizeLimits(TPoint& min, TPoint& max);
  TPoint MakeGlobal(TPoint local) const;
  TPoint MakeLocal(TPoint global) const;
  // True when the screen point lies in this view's extent.
  bool MouseInView(TPoint global) const;
  bool ContainsMouse(const TEvent& event) const;

  // --- drawing --------------------------------------------------------------------
  // Paints the whole view; the default fills it with blanks in colour 1.
  virtual void Draw();
  // Draw, if any part of the view can be seen (visible and inside exposed owners).
  void DrawView();
  bool Exposed() const;
  // Writes into the screen (and into the owners' cached images) only the cells that no
  // view in front covers and that lie inside every owner: the only way views draw.
  void WriteBuf(int x, int y, int w, int h, const TScreenCell* cells);
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf);
  // Writes row 0..w-1 of buf on each of the h rows from y.
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf);
  // Text at (x, y) in the colour of index color.
  void WriteStr(int x, int y, std::string_view str, std::uint8_t color);
  // count copies of c at (x, y) in the colour of index color.
  void WriteChar(int x, int y, std::uint8_t c, std::uint8_t color, int count);
  // The palette of this view; nullptr leaves colour indices unchanged for the owner.
  virtual TPalette* GetPalette() const;
  // Maps colour indices through this view's palette and every owner's down to the
  // application palette. The low byte maps to the low byte of the result, the high byte
  // to the high byte. An index 0, or one outside a palette, gives errorAttr.
  std::uint16_t GetColor(std::uint16_t color) const;
  // Cursor. The cursor shows at the focused view when sfCursorVis is set.
  void SetCursor(int x, int y);
  void ShowCursor();
  void HideCursor();
  void NormalCursor();
  void BlockCursor();
  // Draws the screen's cursor for this view if it is the focused one.
  void DrawCursor();
  // Shows the cursor where this view's cursor cell can be seen, else hides it.
  void ResetCursor();

  // --- state ----------------------------------------------------------------------
  virtual void SetState(std::uint16_t aState, bool enable);
  bool GetState(std::uint16_t aState) const { return (State & aState) == aState; }
  void Show();
  void Hide();
  // Makes this view the owner's current one (and the owners', up the chain).
  void Select();
  // Select, if every view that would lose the focus agrees (Valid(cmReleasedFocus)).
  // False when one refused.
  bool Focus();
  // In front of all its siblings.
  void MakeFirst();
  // Moves this view in front of target within the same owner (nullptr: to the back).
  void PutInFrontOf(TView* target);
  TView* Prev() const;
  TView* NextView() const;  // Next, or nullptr when this is the owner's last
  TView* PrevView() const;  // Prev, or nullptr when this is the owner's first
  // The innermost owner (or this) that runs modally.
  TView* TopView();
  // The view's context, or hcDragging while it is dragged.
  virtual std::uint16_t GetHelpCtx();

  // --- events ---------------------------------------------------------------------
  // The default: a mouse press on an unselected selectable view selects it (and is
  // consumed unless ofFirstClick is set).
  virtual void HandleEvent(TEvent& event);
  void ClearEvent(TEvent& event);
  // Gets the next event through the owners, from the program's GetEvent.
  virtual void GetEvent(TEvent& event);
  virtual void PutEvent(const TEvent& event);
  // Waits for an event of one of the mask's classes; events of other classes are lost.
  bool MouseEvent(TEvent& event, std::uint16_t mask);
  // Waits for a key press; every other event is dropped.
  void KeyEvent(TEvent& event);
  bool EventAvail();
  // Ends the innermost modal view's run with command.
  virtual void EndModal(std::uint16_t command);
  // The modal run of a view that is not a group ends at once with cmCancel.
  virtual std::uint16_t Execute();
  // Moves or resizes the view with the mouse (event is the press) or the keyboard (event
  // is anything else): mode is dmDragMove and/or dmDragGrow; limits bound the position,
  // minSize and maxSize the size.
  void DragView(TEvent& event, std::uint8_t mode, TRect& limits, TPoint minSize, TPoint maxSize);

  // --- validation and data ----------------------------------------------------------
  // Whether the view may do what command asks (cmValid: was it made well; cmQuit,
  // cmClose, cmReleasedFocus...). Default true.
  virtual bool Valid(std::uint16_t command);
  // The Valid(command) this view agreed to was refused by another view of the same round
  // (a quit or close stopped by Cancel): whatever the agreement would have given up stays.
  virtual void ValidRefused(std::uint16_t) {}
  // The size of this view's data record, and its exchange; defaults are empty.
  virtual std::size_t DataSize();
  virtual void GetData(void* rec);
  virtual void SetData(const void* rec);
  // Called after a group and its subviews are loaded and the links between them resolved.
  virtual void Awaken() {}

  // --- commands -------------------------------------------------------------------
  static bool CommandEnabled(std::uint16_t command);
  static void EnableCommands(const TCommandSet& commands);
  static void DisableCommands(const TCommandSet& commands);
  static void EnableCommand(std::uint16_t command);
  static void DisableCommand(std::uint16_t command);
  static void GetCommands(TCommandSet& commands);
  static void SetCommands(const TCommandSet& commands);
  static void SetCmdState(const TCommandSet& commands, bool enable);
  // The enabled commands, and whether they changed since the program last broadcast
  // cmCommandSetChanged.
  static TCommandSet CurCommandSet;
  static bool CommandSetChanged;

  // --- streams --------------------------------------------------------------------
  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  // Writes a link to another subview of the same group (or nullptr) as its index.
  void PutPeerViewPtr(TStream& s, const TView* peer) const;
  // Reads such a link; the pointer is set when the group being loaded has read all its
  // subviews (nullptr until then). An index outside the group, or a view of another type
  // than T, sets stGetError and leaves the pointer null.
  template <class T>
  void GetPeerViewPtr(TStream& s, T*& peer) {
    peer = nullptr;
    ReadPeerLink(s, [&peer](TView* v) {
      if (!v) return true;
      peer = dynamic_cast<T*>(v);
      return peer != nullptr;
    });
  }
  static TObject* Build(TStream& s);

  // The cursor cell in screen coordinates.
  TPoint CursorGlobal() const { return MakeGlobal(Cursor); }

 protected:
  void ReadPeerLink(TStream& s, std::function<bool(TView*)> resolve);
  // Repaints r (owner coordinates) from the views behind this one up to lastView.
  void DrawUnderRect(const TRect& r, TView* lastView);
  void DrawUnderView(bool doShadow, TView* lastView);
  void DrawHide(TView* lastView);
  void DrawShow(TView* lastView);

 private:
  friend class TGroup;
  void WriteRows(int x, int y, int w, int h, const TScreenCell* cells, int rowStride);

  // What CalcBounds works from: the bounds the view was placed at, the owner's size then
  // (x below 0: not yet known), and the bounds CalcBounds gave last, by which it sees
  // that the view has been placed anew since.
  struct TPlacement {
    TRect placed;
    TPoint ownerSize{-1, -1};
    TRect given;
  };
  TPlacement placement_;
};

// The registration record of TView (stream type 1).
extern const TStreamRec RView;

// Removes p from its owner now and deletes it once the event being handled is done: the
// way a view disposes of itself (a window closing) while its own code is still running.
void DeferDelete(TView* p);
// Deletes what DeferDelete queued. The outermost modal loop calls it after each event.
void FlushDeferredDeletes();

// Sends an event to receiver (if not null) and returns the view that handled it (the
// event's infoPtr after a view cleared it), or nullptr when none did.
TView* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr);
TView* Message(TView* receiver, std::uint16_t what, std::uint16_t command, std::intptr_t infoLong);
