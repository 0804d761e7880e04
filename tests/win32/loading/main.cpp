// The loading tests' entry: GDI+ and the loading window class are set up once,
// as start-up does, before any test runs.
#include <gtest/gtest.h>

#include "anim/loading_window_win32.h"
#include "app/user_interface_win32.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  parvane::SetUpUserInterface();
  parvane::RegisterLoadingWindowClass();
  return RUN_ALL_TESTS();
}
