#include "platform/app/application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/drivers/drivers.h"
#include "runtime/terminal_guard.h"

namespace {

constexpr char kShellMessage[] = "Type EXIT to return...\n";
constexpr char kFallbackShell[] = "/bin/sh";

void RunShell() {
  const char* shell = std::getenv("SHELL");
  if (!shell || !*shell) shell = kFallbackShell;
  pid_t pid = fork();
  if (pid == 0) {
    runtime::TerminalGuard::RestoreDispositionsForChild();
    execl(shell, shell, static_cast<char*>(nullptr));
    execl(kFallbackShell, kFallbackShell, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) return;
  // A hang-up or termination meanwhile is served at once (the texts saved aside), not when
  // the shell exits: the user who closed the terminal will not type EXIT. The shell keeps
  // its own signals and goes its own way.
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    if (runtime::TerminalGuard::PendingEndRequest() != 0) return;
  }
}

}  // namespace

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

TRect TApplication::GetTileRect() { return DeskTop ? DeskTop->GetExtent() : TRect(); }

void TApplication::Tile() {
  if (DeskTop) DeskTop->Tile(GetTileRect());
}

void TApplication::Cascade() {
  if (DeskTop) DeskTop->Cascade(GetTileRect());
}

void TApplication::WriteShellMsg() {
  std::fputs(kShellMessage, stdout);
  std::fflush(stdout);
}

void TApplication::DosShell() {
  SuspendDrivers();
  WriteShellMsg();
  RunShell();
  EndIfRequested();
  ResumeDrivers();
  Redraw();
}

void TApplication::HandleEvent(TEvent& event) {
  TProgram::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmTile: Tile(); break;
    case cmCascade: Cascade(); break;
    case cmDosShell: DosShell(); break;
    default: return;
  }
  ClearEvent(event);
}
