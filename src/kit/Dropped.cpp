#include "kit/Dropped.h"

#include <windows.h>

#include <exception>
#include <string>

#include "core/Exception.h"
#include "core/text/Utf.h"

namespace kit {

namespace {

std::wstring CurrentError() {
  if (!std::current_exception()) return L"no error is being handled";
  try {
    throw;
  } catch (const core::Exception &e) {
    return e.Message();
  } catch (const std::exception &e) {
    return core::text::Utf8ToWide(e.what());
  } catch (...) {
    return L"an error of no standard class";
  }
}

// The file's name without its folders.
const char *FileName(const char *path) {
  const char *name = path;
  for (const char *p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

}  // namespace

void ReportDropped(std::source_location where) noexcept {
  try {
    std::wstring line = L"Velmora: error dropped in " + core::text::Utf8ToWide(FileName(where.file_name())) +
                        L":" + std::to_wstring(where.line()) + L" (" +
                        core::text::Utf8ToWide(where.function_name()) + L"): " + CurrentError() + L"\n";
    OutputDebugStringW(line.c_str());
  } catch (...) {
    OutputDebugStringW(L"Velmora: an error was dropped (no memory to describe it)\n");
  }
}

}  // namespace kit
