// gtest main for Windows test programs that need no folder of their own (the core tests).
#include <gtest/gtest.h>

#include "support/ExitCode.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  return ReportExitCode(RUN_ALL_TESTS());
}
