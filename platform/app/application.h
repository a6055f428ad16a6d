#pragma once
// TApplication: the program with the standard commands: tile and cascade the desktop's
// windows, and the shell escape.
#include "platform/app/program.h"

class TApplication : public TProgram {
 public:
  TApplication();
  ~TApplication() override;

  void Cascade();
  void Tile();
  // Hands the terminal to $SHELL (else /bin/sh) on the normal screen and takes it back,
  // then redraws everything.
  virtual void DosShell();
  // The rectangle windows tile and cascade over: the desktop's extent.
  virtual TRect GetTileRect();
  // cmTile, cmCascade, cmDosShell, after TProgram's own handling.
  void HandleEvent(TEvent& event) override;
  // Printed on the normal screen before the shell starts.
  virtual void WriteShellMsg();
};
