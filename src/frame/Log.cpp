#include "frame/Log.h"

#include <windows.h>

#include "frame/Baglam.h"
#include "kit/Dropped.h"

namespace {

int LogSayaci = 0;  // entries attempted in this process

// The system's time separator (":" on most locales).
std::wstring SaatAyraci() {
  wchar_t buf[8] = L":";
  if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, buf, 8)) return L":";
  return buf;
}

// v in decimal, zero-padded to width digits.
std::wstring Sifirli(unsigned v, size_t width) {
  std::wstring s = std::to_wstring(v);
  if (s.size() < width) s.insert(0, width - s.size(), L'0');
  return s;
}

// The local time as "yyyy-mm-dd hh:nn".
std::wstring Zaman() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return Sifirli(t.wYear, 4) + L"-" + Sifirli(t.wMonth, 2) + L"-" + Sifirli(t.wDay, 2) + L" " + Sifirli(t.wHour, 2) +
         SaatAyraci() + Sifirli(t.wMinute, 2);
}

}  // namespace

void LogYaz(const std::wstring &message) {
  // Counted before anything can fail; wraps around like the 32-bit counter it is, without
  // overflowing a signed integer.
  LogSayaci = static_cast<int>(static_cast<unsigned>(LogSayaci) + 1u);
  try {
    const std::wstring path = UygulamaKlasoru() + L"Velmora_Log.txt";
    const std::wstring key = L"Bilgi" + std::to_wstring(LogSayaci) + L"-" + Zaman();
    WritePrivateProfileStringW(L"BILGI", key.c_str(), message.c_str(), path.c_str());
  } catch (...) {
    // A log entry that cannot be written is lost silently; the number stays used.
    kit::ReportDropped();
  }
}
