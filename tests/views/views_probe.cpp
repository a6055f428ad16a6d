// A small program for the tmux end-to-end test: the standard application on the terminal
// backend with one window, titled "Probe" and numbered 1, on the desktop. Alt+X ends it.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/app/application.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/terminal_backend.h"
#include "platform/views/window.h"

int main() {
  std::string error;
  std::unique_ptr<TTerminalBackend> backend = TTerminalBackend::Open(error);
  if (!backend) {
    std::fprintf(stderr, "views_probe: %s\n", error.c_str());
    return 1;
  }
  InitDrivers(std::move(backend));
  {
    TApplication app;
    app.InitViews();
    app.InsertWindow(new TWindow(TRect(10, 3, 40, 13), "Probe", 1));
    app.Run();
  }
  DoneDrivers();
  return 0;
}
