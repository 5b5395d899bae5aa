#include "frame/Log.h"

#include <windows.h>

#include <cstdio>

#include "frame/Baglam.h"

namespace {
int LogSayaci = 0;  // entries attempted in this process

// The system's time separator (":" on most locales).
std::wstring SaatAyraci() {
  wchar_t buf[8] = L":";
  if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, buf, 8)) return L":";
  return buf;
}
}  // namespace

void LogYaz(const std::wstring &message) {
  ++LogSayaci;
  try {
    std::wstring path = UygulamaKlasoru() + L"Velmora_Log.txt";
    SYSTEMTIME t;
    GetLocalTime(&t);
    wchar_t stamp[40];
    std::swprintf(stamp, 40, L"%04u-%02u-%02u %02u%ls%02u", t.wYear, t.wMonth, t.wDay, t.wHour,
                  SaatAyraci().c_str(), t.wMinute);
    std::wstring key = L"Bilgi" + std::to_wstring(LogSayaci) + L"-" + stamp;
    WritePrivateProfileStringW(L"BILGI", key.c_str(), message.c_str(), path.c_str());
  } catch (...) {
    // A log entry that cannot be written is lost silently; the number stays used.
  }
}
