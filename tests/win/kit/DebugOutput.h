// Captures what the process writes with OutputDebugStringW/A while an object of DebugOutput lives:
// the system raises the text as a debug-print exception, which a vectored handler sees first.
#pragma once
#include <windows.h>

#include <string>

namespace kittest {

class DebugOutput {
 public:
  DebugOutput() : handler_(AddVectoredExceptionHandler(1, &DebugOutput::Seen)) { Text().clear(); }
  ~DebugOutput() { RemoveVectoredExceptionHandler(handler_); }
  DebugOutput(const DebugOutput &) = delete;
  DebugOutput &operator=(const DebugOutput &) = delete;
  // Everything written so far (the wide text, or the narrow one widened byte by byte).
  static std::wstring &Text() {
    static std::wstring text;
    return text;
  }

 private:
  static constexpr DWORD kWidePrint = 0x4001000AL;  // DBG_PRINTEXCEPTION_WIDE_C
  static LONG CALLBACK Seen(EXCEPTION_POINTERS *info) {
    const EXCEPTION_RECORD &r = *info->ExceptionRecord;
    if (r.ExceptionCode == kWidePrint && r.NumberParameters >= 2 && r.ExceptionInformation[1]) {
      Text() += reinterpret_cast<const wchar_t *>(r.ExceptionInformation[1]);
      wideSeen_ = true;
    } else if (r.ExceptionCode == DBG_PRINTEXCEPTION_C && r.NumberParameters >= 2 && r.ExceptionInformation[1] &&
               !wideSeen_) {
      // Systems that pass a wide text on as its narrow copy raise only this one.
      for (const char *p = reinterpret_cast<const char *>(r.ExceptionInformation[1]); *p; ++p)
        Text() += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    }
    return EXCEPTION_CONTINUE_SEARCH;
  }
  static inline bool wideSeen_ = false;
  PVOID handler_;
};

}  // namespace kittest
