#include "frame/DosyaSifre.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

#include "core/crypto/Rc4.h"
#include "frame/Sinir.h"

namespace {

// Unicode text in the ANSI code page. A character the code page lacks becomes '?', never a
// look-alike ("best fit"), so an inexpressible path cannot silently name another, existing file.
std::string AnsiKodSayfasina(const std::wstring &text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(text.size()), nullptr,
                              0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

class Dosya {
 public:
  explicit Dosya(HANDLE h) : h_(h) {}
  ~Dosya() { Kapat(); }
  Dosya(const Dosya &) = delete;
  Dosya &operator=(const Dosya &) = delete;
  bool Acik() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE Tutamac() const { return h_; }
  bool Kapat() {
    bool ok = true;
    if (Acik()) ok = CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE h_;
};

// Streams source through the cipher into target. False when a read or a write fails.
bool Akit(HANDLE kaynak, HANDLE hedef, core::Rc4 &rc4) {
  std::uint8_t tampon[1024];
  for (;;) {
    DWORD okunan = 0;
    if (!ReadFile(kaynak, tampon, sizeof tampon, &okunan, nullptr)) return false;
    if (okunan == 0) return true;
    rc4.Apply(tampon, okunan);
    DWORD yazilan = 0;
    if (!WriteFile(hedef, tampon, okunan, &yazilan, nullptr) || yazilan != okunan) return false;
  }
}

}  // namespace

void Rc4DosyaIsle(const char *kaynak, const char *hedef, const char *anahtar) {
  if (!anahtar || !*anahtar || !kaynak || !hedef) return;
  const std::wstring kaynakYolu = AnsiMetin(kaynak);
  const std::wstring hedefYolu = AnsiMetin(hedef);
  if (kaynakYolu.empty() || hedefYolu.empty()) return;

  Dosya giris(CreateFileW(kaynakYolu.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!giris.Acik()) return;

  // The new content goes to a fresh file in the destination's folder first.
  std::wstring klasor = hedefYolu.substr(0, hedefYolu.find_last_of(L"\\/") + 1);
  if (klasor.empty()) klasor = L".";
  wchar_t gecici[MAX_PATH];
  if (!GetTempFileNameW(klasor.c_str(), L"vlm", 0, gecici)) return;
  bool tamam = false;
  {
    Dosya cikis(CreateFileW(gecici, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (cikis.Acik()) {
      core::Rc4 rc4(reinterpret_cast<const std::uint8_t *>(anahtar), std::strlen(anahtar));
      tamam = Akit(giris.Tutamac(), cikis.Tutamac(), rc4);
      tamam = cikis.Kapat() && tamam;
    }
  }
  giris.Kapat();
  if (tamam) tamam = MoveFileExW(gecici, hedefYolu.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!tamam) DeleteFileW(gecici);
}

void DosyaSifreIslemi(const std::wstring &hedef, const std::wstring &kaynak, const std::wstring &islem,
                      const std::wstring &anahtar) {
  if (islem != L"Sifrele" && islem != L"SifreCoz") return;
  Rc4DosyaIsle(AnsiKodSayfasina(kaynak).c_str(), AnsiKodSayfasina(hedef).c_str(),
               AnsiKodSayfasina(anahtar).c_str());
}
