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
  int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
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

namespace {
// The message of the latest raise, in both encodings. The library is called on one thread (the
// host's window thread), so one pair of buffers serves every raise; each raise reuses them.
std::wstring &SonMesaj() {
  static std::wstring text;
  return text;
}
std::string &SonMesajAnsi() {
  static std::string text;
  return text;
}
bool g_mesajSaklanamadi = false;
}  // namespace

void HataMesajiniSakla() {
  try {
    g_mesajSaklanamadi = false;
    SonMesaj() = YakalananMesaj();
    SonMesajAnsi() = AnsiyeCevir(SonMesaj());
  } catch (...) {  // no memory even for the message
    g_mesajSaklanamadi = true;
  }
}

void SaklananHatayiGonder() {
  static const wchar_t kYedek[] = L"Out of memory";
  static const char kYedekAnsi[] = "Out of memory";
  ULONG_PTR args[2] = {reinterpret_cast<ULONG_PTR>(g_mesajSaklanamadi ? kYedek : SonMesaj().c_str()),
                       reinterpret_cast<ULONG_PTR>(g_mesajSaklanamadi ? kYedekAnsi : SonMesajAnsi().c_str())};
  RaiseException(VELMORA_EXCEPTION_CODE, EXCEPTION_NONCONTINUABLE, 2, args);
  ExitProcess(3);  // not reached: a non-continuable exception never returns
}
