// The standard File, Edit and Window items and the hidden status keys.
#include "platform/core/commands.h"
#include "platform/core/keys.h"
#include "platform/menus/menu.h"
#include "platform/menus/menus_const.h"

// The calls nest, each taking the items after it as its last argument, so the chain is built from
// Exit back to New and the caller gets New. next hangs behind Exit, which lets a menu add its own
// items after these. The letters between tildes (N, O, S, A, L, C, D, X) all differ; an item added
// through next should not reuse one.
TMenuItem* StdFileMenuItems(TMenuItem* next) {
  return NewItem(
      "~N~ew", "", kbNoKey, cmNew, hcNew,
      NewItem(
          "~O~pen...", "F3", kbF3, cmOpen, hcOpen,
          NewItem("~S~ave", "F2", kbF2, cmSave, hcSave,
                  NewItem("S~a~ve as...", "", kbNoKey, cmSaveAs, hcSaveAs,
                          NewItem("Save a~l~l", "", kbNoKey, cmSaveAll, hcSaveAll,
                                  NewLine(NewItem(
                                      "~C~hange dir...", "", kbNoKey, cmChangeDir, hcChangeDir,
                                      NewItem("~D~OS shell", "", kbNoKey, cmDosShell, hcDosShell,
                                              NewItem("E~x~it", "Alt+X", kbAltX, cmQuit, hcExit,
                                                      next)))))))));
}

// Nested like the File items, with next behind Clear. C is the letter of Copy, so Cut marks t and
// Clear marks l.
TMenuItem* StdEditMenuItems(TMenuItem* next) {
  return NewItem(
      "~U~ndo", "", kbAltBack, cmUndo, hcUndo,
      NewLine(NewItem(
          "Cu~t~", "Shift+Del", kbShiftDel, cmCut, hcCut,
          NewItem("~C~opy", "Ctrl+Ins", kbCtrlIns, cmCopy, hcCopy,
                  NewItem("~P~aste", "Shift+Ins", kbShiftIns, cmPaste, hcPaste,
                          NewItem("C~l~ear", "Ctrl+Del", kbCtrlDel, cmClear, hcClear, next))))));
}

// C is the letter of Close here, so Cascade marks a and Close all marks o.
TMenuItem* StdWindowMenuItems(TMenuItem* next) {
  return NewItem(
      "~T~ile", "", kbNoKey, cmTile, hcTile,
      NewItem(
          "C~a~scade", "", kbNoKey, cmCascade, hcCascade,
          NewItem("Cl~o~se all", "", kbNoKey, cmCloseAll, hcCloseAll,
                  NewLine(NewItem(
                      "~S~ize/Move", "Ctrl+F5", kbCtrlF5, cmResize, hcResize,
                      NewItem("~Z~oom", "F5", kbF5, cmZoom, hcZoom,
                              NewItem("~N~ext", "F6", kbF6, cmNext, hcNext,
                                      NewItem("~P~revious", "Shift+F6", kbShiftF6, cmPrev, hcPrev,
                                              NewItem("~C~lose", "Alt+F3", kbAltF3, cmClose,
                                                      hcClose, next)))))))));
}

// Alt+X, Alt+F3, F5, Ctrl+F5 and F6 carry the same commands as in the File and Window items, so a
// key changed there has to change here too.
TStatusItem* StdStatusKeys(TStatusItem* next) {
  return NewStatusKey(
      "", kbAltX, cmQuit,
      NewStatusKey("", kbF10, cmMenu,
                   NewStatusKey("", kbAltF3, cmClose,
                                NewStatusKey("", kbF5, cmZoom,
                                             NewStatusKey("", kbCtrlF5, cmResize,
                                                          NewStatusKey("", kbF6, cmNext, next))))));
}
