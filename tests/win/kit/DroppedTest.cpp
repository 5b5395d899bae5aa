// An error dropped on purpose leaves one line on the debugger's output, saying where and what, and
// goes no further.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Exception.h"
#include "grid/OlayKorumasi.h"
#include "kit/Dropped.h"
#include "win/kit/DebugOutput.h"

namespace {

using kittest::DebugOutput;

TEST(Dropped, TheDebuggerOutputSaysWhereAndWhat) {
  struct Case {
    const char *name;
    void (*raise)();
    const wchar_t *what;
  };
  const Case cases[] = {
      {"library error", [] { throw core::Exception(L"column missing"); }, L"column missing"},
      {"standard error", [] { throw std::runtime_error("disk full"); }, L"disk full"},
      {"other", [] { throw 42; }, L"no standard class"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DebugOutput output;
    int line = 0;
    try {
      c.raise();
    } catch (...) {
      line = __LINE__ + 1;
      kit::ReportDropped();
    }
    const std::wstring &text = DebugOutput::Text();
    EXPECT_NE(text.find(L"DroppedTest.cpp:" + std::to_wstring(line)), std::wstring::npos) << text;
    EXPECT_NE(text.find(c.what), std::wstring::npos) << text;
  }
}

// The grid's event handlers drop everything, and name the handler's own place, not the guard's.
TEST(Dropped, AnEventHandlersErrorIsReportedAtTheHandler) {
  DebugOutput output;
  const int line = __LINE__ + 1;
  OlayiKoru([] { throw core::Exception(L"colour rule broken"); });
  const std::wstring &text = DebugOutput::Text();
  EXPECT_NE(text.find(L"DroppedTest.cpp:" + std::to_wstring(line)), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"colour rule broken"), std::wstring::npos) << text;
}

}  // namespace
