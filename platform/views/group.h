#pragma once
// TGroup: a view that owns a Z-ordered list of subviews and routes events to them. The list
// is circular through TView::Next; Last is the back-most subview and Last->Next the
// front-most (First). A group deletes its subviews when it is deleted.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/views/view.h"

enum class TSelectMode { normalSelect, enterSelect, leaveSelect };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  // Reads the view form, the subviews (each through Get, then a nil) and the index of the
  // current one, then resolves the links between subviews and calls Awaken on each.
  explicit TGroup(TStream& s);
  ~TGroup() override;

  TView* Last = nullptr;     // back-most subview
  TView* Current = nullptr;  // the selected subview, or nullptr
  enum TPhase { phFocused, phPreProcess, phPostProcess };
  TPhase Phase = phFocused;    // which pass of HandleEvent is running
  std::uint16_t EndState = 0;  // the command that ends the modal run, 0 while it goes on
  TRect Clip;                  // subviews' writes land only inside it (local); the extent
                               // except while the area under a view is repainted

  // --- the list -------------------------------------------------------------------
  TView* First() const;  // front-most subview, or nullptr
  // Takes ownership of p and puts it in front of all subviews (selecting it when it is
  // selectable and visible, like a newly shown view). nullptr is ignored.
  void Insert(TView* p);
  void Insert(std::unique_ptr<TView> p) { Insert(p.release()); }
  // Takes ownership of p and puts it in front of target (nullptr: at the back).
  void InsertBefore(TView* p, TView* target);
  // Removes p without deleting it; ownership goes back to the caller. Deleting a subview
  // (delete p) removes it first.
  void Delete(TView* p);
  // Calls f on every subview from the front-most to the back-most; f may delete the view
  // it is given.
  void ForEach(const std::function<void(TView*)>& f);
  // The first subview (front to back) for which test is true, or nullptr.
  TView* FirstThat(const std::function<bool(TView*)>& test) const;
  int IndexOf(const TView* p) const;  // 1-based from First; 0 when absent
  TView* At(int index) const;         // 1-based from First; nullptr outside
  int SubViewCount() const;

  // --- focus ----------------------------------------------------------------------
  // Selects another selectable visible subview: forwards == false takes the next one in
  // insertion order (what Tab does), true the previous one (Shift+Tab). Wraps around.
  void SelectNext(bool forwards);
  // Like SelectNext, but only when the current subview lets the focus go; false if not.
  bool FocusNext(bool forwards);
  void SetCurrent(TView* p, TSelectMode mode);

  // --- drawing --------------------------------------------------------------------
  // Paints the group from its cached image when it has one, else draws the subviews.
  void Draw() override;
  // Repaints every subview (ignoring any cached image).
  void Redraw();
  // While locked, subviews draw into the cached image only; the last Unlock draws.
  void Lock();
  void Unlock();
  // Drops the cached images of this group and every group inside it.
  void FreeBuffers();
  // True when this group keeps a cached image of itself.
  bool HasBuffer() const { return !buffer_.empty(); }

  // --- events ---------------------------------------------------------------------
  // Positional events go to the front-most subview under the mouse; keys and commands
  // to ofPreProcess subviews, then the current one, then ofPostProcess subviews;
  // broadcasts to every subview.
  void HandleEvent(TEvent& event) override;
  // The modal loop: events until EndModal, repeated while Valid(EndState) refuses.
  std::uint16_t Execute() override;
  // Inserts p, runs it modally (p->Execute) and removes it again (not deleting it).
  // Returns the command that ended the run, cmCancel for nullptr.
  std::uint16_t ExecView(TView* p);
  void EndModal(std::uint16_t command) override;
  // An event that no subview handled during a modal run; the default passes it up.
  virtual void EventError(TEvent& event);

  // --- state and validation ---------------------------------------------------------
  void SetState(std::uint16_t aState, bool enable) override;
  // The current subview's context when it has one, else the group's own.
  std::uint16_t GetHelpCtx() override;
  // True when every subview agrees (for cmReleasedFocus: the current one). When one
  // refuses, every subview hears ValidRefused, so the agreements of the others lapse.
  bool Valid(std::uint16_t command) override;
  void ValidRefused(std::uint16_t command) override;
  void ChangeBounds(const TRect& bounds) override;
  // The data record is the subviews' records in insertion order (back to front).
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  // --- streams --------------------------------------------------------------------
  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  // The subview index of p written as a 16-bit number; 0 for nullptr.
  void PutSubViewPtr(TStream& s, const TView* p) const;
  // Reads an index written by PutSubViewPtr; nullptr (and stGetError) outside the group.
  TView* GetSubViewPtr(TStream& s) const;
  static TObject* Build(TStream& s);

  // The image cache and its row stride, used by the write path.
  TScreenCell* BufferRow(int y) { return buffer_.data() + static_cast<std::size_t>(y) * Size.x; }
  int LockFlag() const { return lockFlag_; }

 protected:
  // Draws subviews from p (inclusive) to bottom (exclusive, nullptr: to the end).
  void DrawSubViews(TView* p, TView* bottom);
  // Deletes every subview without repainting (the group is leaving the screen).
  void DeleteAllSubViews();
  friend class TView;

 private:
  void InsertView(TView* p, TView* target);
  void RemoveView(TView* p);
  // Puts subview p in front of target (nullptr: at the back), keeping Current.
  void MoveView(TView* p, TView* target);
  // Makes the front-most visible selectable subview the current one.
  void ResetCurrent();
  TView* FirstMatch(std::uint16_t aState, std::uint16_t aOptions) const;
  TView* FindNext(bool forwards) const;
  void FocusSubViewsEvent(TEvent& event);
  void DispatchPhase(TView* p, TEvent& event, TPhase phase);
  void ReadSubViews(TStream& s);
  bool GetBufferIfWanted();

  int lockFlag_ = 0;
  std::vector<TScreenCell> buffer_;
};

extern const TStreamRec RGroup;
