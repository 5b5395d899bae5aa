#include "frame/DosyaSifre.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

#include "core/crypto/Rc4.h"
#include "frame/Sinir.h"
#include "kit/Gdi.h"

namespace {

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

  kit::UniqueFile giris(CreateFileW(kaynakYolu.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!giris) return;

  // The new content goes to a fresh file in the destination's folder first.
  std::wstring klasor = hedefYolu.substr(0, hedefYolu.find_last_of(L"\\/") + 1);
  if (klasor.empty()) klasor = L".";
  wchar_t gecici[MAX_PATH];
  if (!GetTempFileNameW(klasor.c_str(), L"vlm", 0, gecici)) return;
  bool tamam = false;
  {
    kit::UniqueFile cikis(
        CreateFileW(gecici, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (cikis) {
      core::Rc4 rc4(reinterpret_cast<const std::uint8_t *>(anahtar), std::strlen(anahtar));
      tamam = Akit(giris.get(), cikis.get(), rc4);
      tamam = CloseHandle(cikis.release()) && tamam;
    }
  }
  giris.reset();
  if (tamam) tamam = MoveFileExW(gecici, hedefYolu.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!tamam) DeleteFileW(gecici);
}

void DosyaSifreIslemi(const std::wstring &hedef, const std::wstring &kaynak, const std::wstring &islem,
                      const std::wstring &anahtar) {
  if (islem != L"Sifrele" && islem != L"SifreCoz") return;
  Rc4DosyaIsle(AnsiyeCevir(kaynak).c_str(), AnsiyeCevir(hedef).c_str(), AnsiyeCevir(anahtar).c_str());
}
