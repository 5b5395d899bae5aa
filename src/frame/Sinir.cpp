#include "frame/Sinir.h"

#include <windows.h>

#include <new>

#include "core/Exception.h"
#include "velmora.h"

std::wstring AnsiMetin(const char *text) {
  if (!text || !*text) return {};
  int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (n <= 1) return {};
  std::wstring out(static_cast<size_t>(n - 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, out.data(), n);
  return out;
}

std::string AnsiyeCevir(const std::wstring &text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring YakalananMesaj() {
  try {
    throw;
  } catch (const core::Exception &e) {
    return e.Message();
  } catch (const std::bad_alloc &) {
    return L"Out of memory";
  } catch (const std::exception &e) {
    return AnsiMetin(e.what());
  } catch (...) {
    return L"Unknown error";
  }
}

void HostaHataGonder(const std::wstring &message) {
  // The texts stay valid while the host handles the exception (until the next error on this thread).
  static thread_local std::wstring wide;
  static thread_local std::string ansi;
  wide = message;
  ansi = AnsiyeCevir(message);
  ULONG_PTR args[2] = {reinterpret_cast<ULONG_PTR>(wide.c_str()), reinterpret_cast<ULONG_PTR>(ansi.c_str())};
  RaiseException(VELMORA_EXCEPTION_CODE, EXCEPTION_NONCONTINUABLE, 2, args);
  ExitProcess(3);  // not reached: a non-continuable exception never returns
}
