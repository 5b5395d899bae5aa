#include "grid/SeciliKayit.h"

#include "core/text/CaseMap.h"
#include "core/text/Numbers.h"
#include "core/text/Split.h"

namespace {

struct BekleyenBelgeDurumu {
  Belge belge;
  bool var = false;
};
struct SeciliKayitNoDurumu {
  std::int32_t kayitNo = 0;
  bool var = false;
};

BekleyenBelgeDurumu BekleyenBelge;
SeciliKayitNoDurumu SeciliKayitNo;

struct Etiket {
  const wchar_t *metin;
  std::int32_t tur;
};
constexpr Etiket kEtiketler[] = {{L"FT_", 1}, {L"FTO_", 1}, {L"IRS_", 2}, {L"teklif", 3}};

}  // namespace

std::optional<Belge> BelgeyiBelirle(std::wstring_view entegrasyonMetni, std::wstring_view anahtarMetni) {
  std::wstring_view metin = core::text::TrimView(entegrasyonMetni);
  for (const Etiket &etiket : kEtiketler) {
    if (!core::text::Contains(metin, etiket.metin)) continue;
    size_t alt = metin.find(L'_');
    std::wstring_view sayi = alt == std::wstring_view::npos ? metin : metin.substr(alt + 1);
    std::int32_t no = core::text::StrToIntDef(sayi, 0);
    if (no <= 0) return std::nullopt;
    return Belge{etiket.tur, no};
  }
  return Belge{4, core::text::StrToIntDef(core::text::TrimView(anahtarMetni), 0)};
}

void BekleyenBelgeyiYaz(const Belge &belge) {
  BekleyenBelge.belge = belge;
  BekleyenBelge.var = true;
}

void SeciliKayitNoYaz(std::int32_t kayitNo) {
  SeciliKayitNo.kayitNo = kayitNo;
  SeciliKayitNo.var = true;
}

// A null address would make the host's own call crash the host: it gets false, and the value keeps
// waiting for a call with addresses.
bool BekleyenBelgeyiAlW(int *belgeTuru, int *belgeNo) {
  if (!BekleyenBelge.var || !belgeTuru || !belgeNo) return false;
  *belgeTuru = BekleyenBelge.belge.Tur;
  *belgeNo = BekleyenBelge.belge.No;
  BekleyenBelge.var = false;
  return true;
}

bool SeciliKayitNoAlW(int *kayitNo) {
  if (!SeciliKayitNo.var || !kayitNo) return false;
  *kayitNo = SeciliKayitNo.kayitNo;
  SeciliKayitNo.var = false;
  return true;
}
