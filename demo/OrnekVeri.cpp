/*
 * Builds the demo's sample data for the library: a settings file and two generated record sets.
 * AyarDosyasiHazirla reads the settings resource from the library's module and strips the two
 * grids' stored layout sections. It appends the caller's extra text and writes the file through a
 * temporary copy. CariHareketleri and StokHareketleri declare the grid's columns through the Api
 * pointers. They then build one tab-separated text: a line of type codes followed by records drawn
 * from a fixed-seed Zar, so every run shows the same data. That text goes to the library in the
 * ANSI code page in one call.
 */
#include "OrnekVeri.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace ornek {

namespace {

// The default settings, as the library's reset command writes them: UTF-8 with a byte-order mark.
std::string VarsayilanAyarlar(HMODULE dll) {
  HRSRC res = FindResourceExW(dll, reinterpret_cast<LPCWSTR>(RT_RCDATA), L"Velmora_Ayarlar",
                              MAKELANGID(LANG_TURKISH, SUBLANG_DEFAULT));
  // Each step depends on the one before, so a missing resource or a failed load yields an empty
  // string, and AyarDosyasiHazirla then writes nothing.
  HGLOBAL data = res ? LoadResource(dll, res) : nullptr;
  const char *bytes = data ? static_cast<const char *>(LockResource(data)) : nullptr;
  return bytes ? std::string(bytes, SizeofResource(dll, res)) : std::string();
}

// A prefix test on the section name: "CariHr_Q/10: TcxGridColumn" and "StokHr_Q:..." match, but
// "CariHr_QX" does not, because the separator must follow the name directly.
bool DemoIzgarasininDuzeni(const std::string &section) {
  for (const char *grid : {"CariHr_Q", "StokHr_Q"}) {
    const std::string g = grid;
    if (section.rfind(g + ":", 0) == 0 || section.rfind(g + "/", 0) == 0) return true;
  }
  return false;
}

// The text without the layout sections of the demo's two grids, line by line (CR LF kept).
std::string DuzenleriCikar(const std::string &text) {
  std::string out;
  bool skip = false;
  // Each line is copied with its own line break, and a last line without one runs to the end of
  // the text. skip keeps its value from one section header to the next, so the header line and the
  // lines under it are dropped together, while lines before the first header are always kept.
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\n', pos);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(pos, end - pos);
    std::string bare = line;
    while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.pop_back();
    if (!bare.empty() && bare.front() == '[' && bare.back() == ']')
      skip = DemoIzgarasininDuzeni(bare.substr(1, bare.size() - 2));
    if (!skip) out += line;
    pos = end;
  }
  return out;
}

// Unicode text in the system's ANSI code page, as hosts hand texts to the library.
std::string Ansi(const std::wstring &text) {
  // The first call only measures the output and the second fills it; an empty text, or a failed
  // conversion that reports 0, gives an empty string.
  int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// A small deterministic generator: the demo shows the same data on every run.
class Zar {
 public:
  explicit Zar(std::uint32_t seed) : x_(seed) {}
  std::uint32_t Sayi(std::uint32_t n) {
    // A linear congruential step; the multiplication wraps modulo 2^32 through the uint32 type.
    // The low 8 bits are dropped before the modulo. Sayi and Sec draw from the same sequence, so
    // reordering the calls changes all later data.
    x_ = x_ * 1664525u + 1013904223u;
    return (x_ >> 8) % n;
  }
  template <class T, size_t N>
  const T &Sec(const T (&items)[N]) {
    return items[Sayi(N)];
  }

 private:
  std::uint32_t x_;
};

struct Sutun {
  const wchar_t *baslik;
  const char *alan;
  unsigned tur;
};

// Besides declaring the columns, this writes the text's first line, one type code per column
// separated by TAB, for example "36\t1\t1...\r\n". The record lines that follow must have the same
// number of fields.
void SutunlariEkle(const Api &api, int grid, const std::vector<Sutun> &sutunlar, std::wstring &metin) {
  for (size_t i = 0; i < sutunlar.size(); ++i) {
    api.SutunEkle(grid, Ansi(sutunlar[i].baslik).c_str(), sutunlar[i].alan, sutunlar[i].tur);
    metin += (i ? L"\t" : L"") + std::to_wstring(sutunlar[i].tur);
  }
  metin += L"\r\n";
}

std::wstring Tarih(int gun) {  // day 0 = 1 January 2024, months of 28 days are enough for a demo
  wchar_t buf[16];
  // Tracing the formula: day 29 gives "02.02.2024" (1+29%28, 1+29/28), and day 336 gives
  // "01.01.2025".
  std::swprintf(buf, 16, L"%02d.%02d.%04d", 1 + gun % 28, 1 + (gun / 28) % 12, 2024 + gun / 336);
  return buf;
}

// Turkish decimal text with thousands separators: 1234567 kuruş -> "12.345,67".
std::wstring Tutar(std::int64_t kurus) {
  std::wstring digits = std::to_wstring(kurus / 100), grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) grouped += L'.';
    grouped += digits[i];
  }
  wchar_t cents[4];
  std::swprintf(cents, 4, L"%02d", static_cast<int>(kurus % 100));
  return grouped + L"," + cents;
}

// Twelve names, matching the range of zar.Sayi(12) in CariHareketleri. The seven cities are chosen
// by firma % 7.
const wchar_t *const kFirmalar[] = {
    L"Akdeniz Gıda Ticaret A.Ş.", L"Boğaziçi Tekstil Ltd. Şti.", L"Çukurova Tarım Ürünleri", L"Doğuş Yapı Malzemeleri",
    L"Ege İnşaat ve Taahhüt",     L"Fırat Elektrik Sanayi",      L"Güneş Otomotiv Yedek Parça", L"Işık Kırtasiye ve Büro",
    L"Karadeniz Balıkçılık",      L"Öztürk Mobilya Dekorasyon",  L"Şahin Lojistik Hizmetleri", L"Ünal Kimya Sanayi A.Ş."};
const wchar_t *const kSehirler[] = {L"İstanbul", L"Ankara", L"İzmir", L"Bursa", L"Muğla", L"Şanlıurfa", L"Çanakkale"};

}  // namespace

// Each string starts with CR LF so that its section begins on a new line. Both are appended after
// DuzenleriCikar has run, so these layout sections survive even though their names match the
// stripped prefixes.
const char *const kCariSehreGore = "\r\n[CariHr_Q/10: TcxGridColumn]\r\nGroupIndex=0\r\n";
const char *const kStokTutariGenis = "\r\n[StokHr_Q/8: TcxGridColumn]\r\nWidth=130\r\n";

void AyarDosyasiHazirla(HMODULE dll, const std::wstring &folder, bool fresh, const std::string &ek) {
  const std::wstring path = folder + L"Velmora_Ayarlari.ini";
  // An existing file is kept unless fresh is set.
  if (!fresh && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  std::string text = DuzenleriCikar(VarsayilanAyarlar(dll));
  if (text.empty()) return;
  text += ek;
  // Written beside it first and then moved over it, so that a failed write never spoils the file.
  const std::wstring temp = path + L".yeni";
  // CREATE_ALWAYS overwrites a temporary file left behind by an earlier run.
  HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  // The move happens only after every byte has been written and flushed.
  const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                  written == text.size() && FlushFileBuffers(file);
  CloseHandle(file);
  // On any failure only the temporary file is removed, and the settings file stays as it was.
  if (!ok || !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    DeleteFileW(temp.c_str());
}

void CariHareketleri(const Api &api, int grid, int count) {
  const std::vector<Sutun> sutunlar = {
      {L"Tarihi", "TARIHI", 36},          {L"Evrak No", "EVRAK_NO", 1},    {L"İşlem Türü", "ISLEM_TURU_C", 1},
      {L"Cari Kodu", "CARIKODU", 1},      {L"Ticari Ünvanı", "TICARI_UNVANI", 1},
      {L"Açıklama", "ACIKLAMA", 1},       {L"KPB Borç", "KPB_BTUT", 7},    {L"KPB Alacak", "KPB_ATUT", 7},
      {L"KPB Bakiye", "KPB_BAKIYE", 7},   {L"Vadesi", "VADESI", 36},       {L"İli", "ILI_1", 1},
      {L"Entegrasyon", "ENTEGRASYON", 1}, {L"BlKodu", "BLKODU", 3},
  };
  // borc selects whether the amount fills the "KPB Borç" or the "KPB Alacak" column, and whether
  // it raises or lowers the running balance.
  struct Islem {
    const wchar_t *tur, *aciklama, *etiket;
    bool borc;
  };
  const Islem islemler[] = {
      {L"Satış Faturası", L"Mal satışı", L"FT_", true},
      {L"Alış Faturası", L"Mal alışı", L"FT_", false},
      {L"Tahsilat Dekontu", L"Banka havalesi ile tahsilat", L"", false},
      {L"Tediye Dekontu", L"EFT ile ödeme", L"", true},
      {L"Nakit Tahsilat", L"Kasaya nakit giriş", L"", false},
      {L"Çek Evrakı", L"Müşteri çeki", L"", false},
      {L"Satış İrsaliyesi", L"Sevk irsaliyesi", L"IRS_", true},
      {L"Fiyat Teklifi", L"Teklif onaylandı", L"teklif_", true},
      {L"Fatura Öncesi", L"Ön fatura", L"FTO_", true},
  };
  std::wstring metin;
  SutunlariEkle(api, grid, sutunlar, metin);
  Zar zar(20240101);
  std::int64_t bakiye = 0;
  for (int i = 0; i < count; ++i) {
    const Islem &islem = zar.Sec(islemler);
    const int firma = static_cast<int>(zar.Sayi(12));
    // The amount ranges from 5000 to 2504999 kuruş, shown as "50,00" up to "25.049,99".
    const std::int64_t tutar = 5000 + static_cast<std::int64_t>(zar.Sayi(2500000));
    bakiye += islem.borc ? tutar : -tutar;
    // Spreads the records evenly over 336 days, with 0 to 2 days of jitter. For a count of 3000,
    // record 1500 falls on day 168 to 170, and its due date is 30 days later.
    const int gun = i * 336 / count + static_cast<int>(zar.Sayi(3));
    // A number is drawn only for operations that have a tag, so untagged operations consume one
    // value fewer from the sequence.
    std::wstring entegrasyon = *islem.etiket ? islem.etiket + std::to_wstring(1000 + zar.Sayi(9000)) : L"";
    // The 13 fields follow the order of sutunlar. The last one is the record number counted from
    // 1, which fills the "BlKodu" column.
    metin += Tarih(gun) + L"\t" + L"EVR" + std::to_wstring(100000 + i) + L"\t" + islem.tur + L"\t" + L"120." +
             std::to_wstring(100 + firma) + L"\t" + kFirmalar[firma] + L"\t" + islem.aciklama + L"\t" +
             (islem.borc ? Tutar(tutar) : L"0") + L"\t" + (islem.borc ? L"0" : Tutar(tutar)) + L"\t" +
             (bakiye < 0 ? L"-" + Tutar(-bakiye) : Tutar(bakiye)) + L"\t" + Tarih(gun + 30) + L"\t" +
             kSehirler[firma % 7] + L"\t" + entegrasyon + L"\t" + std::to_wstring(1 + i) + L"\r\n";
  }
  // All records go to the library in a single call, after conversion to the ANSI code page.
  api.HafizadanYukle(grid, Ansi(metin).c_str());
}

void StokHareketleri(const Api &api, int grid, int count) {
  const std::vector<Sutun> sutunlar = {
      {L"Tarihi", "TARIHI", 36},           {L"Evrak No", "EVRAK_NO", 1},         {L"Tutar Türü", "TUTAR_TURU", 1},
      {L"Stok Kodu", "STOKKODU", 1},       {L"Stok Adı", "STOK_ADI", 1},         {L"Miktarı", "MIKTARI", 6},
      {L"Birimi", "BIRIMI", 1},            {L"KPB Fiyatı", "KPB_FIYATI", 7},     {L"Kpb Tutarı", "KPB_TUTARI", 7},
      {L"Depo Adı", "DEPO_ADI", 1},        {L"Entegrasyon Türü", "ENTEGRASYON_C", 1},
      {L"Entegrasyon", "ENTEGRASYON", 1},  {L"Blkodu", "BLKODU", 3},
  };
  struct Stok {
    const wchar_t *kod, *ad, *birim;
    int fiyat;  // kuruş
  };
  const Stok stoklar[] = {
      {L"STK-001", L"Çelik Boru 2\"", L"Metre", 14550},   {L"STK-002", L"Galvaniz Sac 1 mm", L"Kg", 6275},
      {L"STK-003", L"Bakır Kablo 2,5 mm²", L"Metre", 1890}, {L"STK-004", L"Seramik Karo 60x60", L"m²", 38900},
      {L"STK-005", L"Ahşap Kapı Kasası", L"Adet", 125000},  {L"STK-006", L"Şap Harcı 25 kg", L"Torba", 21500},
      {L"STK-007", L"Izgara Çıta", L"Adet", 4390},          {L"STK-008", L"Gömme Rezervuar", L"Adet", 289900},
  };
  const wchar_t *depolar[] = {L"Merkez Depo", L"İzmir Şube Deposu", L"Gebze Lojistik", L"Ürün Kabul"};
  struct Hareket {
    const wchar_t *tur, *entegrasyonTuru, *etiket;
  };
  const Hareket hareketler[] = {
      {L"Giriş", L"Alış Faturası", L"FT_"},   {L"Çıkış", L"Satış Faturası", L"FT_"},
      {L"Giriş", L"Alış İrsaliyesi", L"IRS_"}, {L"Çıkış", L"Satış İrsaliyesi", L"IRS_"},
      {L"Çıkış", L"Sayım Farkı", L""},         {L"Giriş", L"Depo Transferi", L""},
  };
  std::wstring metin;
  SutunlariEkle(api, grid, sutunlar, metin);
  // A different fixed seed from the account movements, so the two grids draw independent but
  // repeatable data.
  Zar zar(777);
  for (int i = 0; i < count; ++i) {
    const Stok &stok = zar.Sec(stoklar);
    const Hareket &h = zar.Sec(hareketler);
    const int miktar = 1 + static_cast<int>(zar.Sayi(250));
    const int gun = i * 336 / count + static_cast<int>(zar.Sayi(3));
    const std::wstring entegrasyon = *h.etiket ? h.etiket + std::to_wstring(1000 + zar.Sayi(9000)) : L"";
    // The line total is computed as price times quantity in 64 bits. For example, 289900 kuruş ×
    // 250 = 72475000 kuruş, shown as "724.750,00".
    metin += Tarih(gun) + L"\t" + L"STH" + std::to_wstring(200000 + i) + L"\t" + h.tur + L"\t" + stok.kod + L"\t" +
             stok.ad + L"\t" + std::to_wstring(miktar) + L"\t" + stok.birim + L"\t" + Tutar(stok.fiyat) + L"\t" +
             Tutar(static_cast<std::int64_t>(stok.fiyat) * miktar) + L"\t" + zar.Sec(depolar) + L"\t" +
             h.entegrasyonTuru + L"\t" + entegrasyon + L"\t" + std::to_wstring(50000 + i) + L"\r\n";
  }
  api.HafizadanYukle(grid, Ansi(metin).c_str());
}

}  // namespace ornek
