// The heap cap the program sets (3072 paragraphs) against the views it really makes: the
// stand-in desktop of application_test, built here from the real editor windows and the
// real file dialog on a directory of a thousand files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/memory.h"
#include "platform/core/heap_account.h"
#include "platform/editors/edit_window.h"
#include "platform/stddlg/file_dialog.h"
#include "platform/stddlg/stddlg_const.h"
#include "tests/support/test_world.h"

namespace fs = std::filesystem;

TEST(Memory, TenEditorWindowsAndAFileDialogOnAThousandFilesFitUnderTheProgramsCap) {
  fs::path dir = fs::temp_directory_path() / ("dravlex-mem-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (int i = 0; i < 1000; ++i) std::ofstream(dir / ("file" + std::to_string(i) + ".txt")) << i;
  fs::path saved = fs::current_path();
  fs::current_path(dir);
  std::uint16_t savedCap = MaxHeapSize;
  MaxHeapSize = 3072;
  {
    StartedWorld<> env;
    std::size_t before = HeapUsedBytes();
    for (int i = 0; i < 10; ++i) {
      auto* w = new TEditWindow(TRect(0, 0, 80, 23), "file" + std::to_string(i) + ".txt", 0);
      ASSERT_NE(env.App().InsertWindow(w), nullptr);
    }
    auto* dialog = new TFileDialog("*", "Open a file", "~N~ame", fdOpenButton | fdHelpButton, 100);
    std::size_t used = HeapUsedBytes() - before;
    std::printf("ten editor windows and a file dialog on 1000 files charge %zu bytes of %zu\n",
                used, MemoryCapBytes());
    EXPECT_FALSE(LowMemory());
    EXPECT_LT(used + lowMemorySafetyPool, MemoryCapBytes());
    delete dialog;
  }
  MaxHeapSize = savedCap;
  InitMemory();
  fs::current_path(saved);
  fs::remove_all(dir);
}
