#include "grid/HucreCizimi.h"

#include <string>

#include "core/text/CaseMap.h"
#include "core/text/Numbers.h"
#include "core/text/Split.h"
#include "grid/GridAyarlari.h"
#include "grid/HucreMetni.h"
#include "grid/OlayKorumasi.h"
#include "kit/grid/Grid.h"

namespace {

constexpr kit::TColor kSeciliArkaplan = 0x00993300;
constexpr kit::TColor kBeyaz = 0x00FFFFFF;
constexpr kit::TColor kSiyah = 0x00000000;
constexpr kit::TColor kLacivert = 0x00502000;
constexpr kit::TColor kGumus = 0x00C0C0C0;

// The trimmed, lower-cased text of a value, as the rules compare it.
std::wstring KuralMetni(const core::Variant &deger, const core::DataLocale &yerel) {
  return core::text::ToLower(core::text::TrimView(DegerMetni(deger, yerel)));
}

void RenkleriVer(kit::TcxCanvas &canvas, const HucreRenkleri &renkler) {
  canvas.Brush.Color = static_cast<kit::TColor>(renkler.Arkaplan);
  canvas.Font.Color = static_cast<kit::TColor>(renkler.YaziRengi);
  canvas.Font.Style = kit::fsBold;
}

// The first column, in the view's column order, whose lower-cased name contains the text.
kit::TcxGridColumn *KarsilastirilanSutun(kit::TcxGridTableView &view, const std::wstring &sutun) {
  for (int i = 0; i < view.ColumnCount(); ++i) {
    kit::TcxGridColumn *c = view.Columns(i);
    if (c && core::text::Contains(core::text::ToLower(c->Name()), sutun)) return c;
  }
  return nullptr;
}

bool SatirKuraliUyar(const core::SatirRenkKurali &kural, kit::TcxGridTableView &view, int kayit) {
  kit::TcxGridColumn *sutun = KarsilastirilanSutun(view, kural.Sutun);
  if (!sutun) return false;
  const core::DataController &veri = view.DataController;
  const int item = sutun->ItemIndex();
  if (veri.IsEmptyValue(kayit, item)) return false;
  if (kural.Operator == L">" || kural.Operator == L"<" || kural.Operator == L"=") {
    double d = 0;
    if (!core::text::TryTextToFloat(kural.Deger, veri.Locale().DecimalSeparator, d)) d = 0;
    double v = 0;
    if (!veri.GetNumber(kayit, item, v)) return false;
    if (kural.Operator == L">") return v > d;
    if (kural.Operator == L"<") return v < d;
    return v == d;
  }
  if (kural.Operator == L"içerir")
    return core::text::Contains(KuralMetni(veri.GetValue(kayit, item), veri.Locale()),
                                core::text::ToLower(kural.Deger));
  return false;
}

}  // namespace

bool OzelSutunMu(const core::GridAyarlari &ayarlar, const kit::TcxGridColumn &sutun) {
  if (ayarlar.OzelSutunlar.empty()) return false;
  const std::wstring ad = core::text::ToLower(sutun.Name());
  for (const std::wstring &ozel : ayarlar.OzelSutunlar)
    if (core::text::Contains(ad, ozel)) return true;
  return false;
}

std::optional<HucreRenkleri> HucreKuraliRenkleri(const core::GridAyarlari &ayarlar, const core::Variant &deger,
                                                 const core::DataLocale &yerel) {
  if (deger.IsEmpty()) return std::nullopt;
  const std::wstring metin = KuralMetni(deger, yerel);
  for (const core::RenkKurali &kural : ayarlar.RenkKurallari)
    if (core::text::Contains(metin, kural.adi)) return HucreRenkleri{kural.Arkaplan, kural.YaziRengi};
  return HucreRenkleri{static_cast<core::Color>(kBeyaz), static_cast<core::Color>(kSiyah)};
}

std::optional<HucreRenkleri> SatirKuraliRenkleri(const core::GridAyarlari &ayarlar, kit::TcxGridTableView &view,
                                                 int kayit) {
  for (const core::SatirRenkKurali &kural : ayarlar.SatirRenkKurallari)
    if (SatirKuraliUyar(kural, view, kayit)) return HucreRenkleri{kural.Arkaplan, kural.YaziRengi};
  return std::nullopt;
}

void HucreyiCiz(kit::TcxGridTableView *view, kit::TcxCanvas *canvas, kit::TcxGridTableDataCellViewInfo *hucre) {
  if (!view || !canvas || !hucre || !hucre->GridRecord || !hucre->Item) return;
  OlayiKoru([&] {
    canvas->Font.Style = kit::fsBold;
    canvas->Font.Name = L"Tahoma";
    canvas->Font.Size = 8;
    if (hucre->Focused || hucre->GridRecord->Focused || hucre->Selected) {
      RenkleriVer(*canvas, {static_cast<core::Color>(kSeciliArkaplan), static_cast<core::Color>(kBeyaz)});
      return;
    }
    const kit::TcxGrid *grid = view->Control();
    const core::GridAyarlari *ayarlar = grid ? GridAyarlariniBul(grid->Name()) : nullptr;
    if (!ayarlar) return;
    std::optional<HucreRenkleri> renkler;
    if (OzelSutunMu(*ayarlar, *hucre->Item))
      renkler = HucreKuraliRenkleri(*ayarlar, hucre->Value, view->DataController.Locale());
    else
      renkler = SatirKuraliRenkleri(*ayarlar, *view, hucre->GridRecord->RecordIndex);
    if (renkler) RenkleriVer(*canvas, *renkler);
  });
}

void GrupOzetHucresiniCiz(kit::TcxGridTableView *view, kit::TcxCanvas *canvas, kit::TcxGridGroupRow *satir,
                          kit::TcxGridColumn *sutun, kit::TcxGridGroupSummaryCellViewInfo *hucre, bool &bitti) {
  if (!canvas || !hucre) return;
  OlayiKoru([&] {
    const bool secili = satir && (satir->Selected || satir->Focused);
    const kit::TColor arkaplan = secili ? kGumus : kLacivert;
    const kit::TColor yazi = secili ? kSiyah : kBeyaz;
    canvas->Brush.Color = arkaplan;
    canvas->Font.Color = yazi;
    canvas->Font.Size = 10;
    canvas->Font.Style = kit::fsBold;
    canvas->FillRect(hucre->Bounds);
    const std::wstring metin = core::text::Trim(hucre->Text);
    if (metin.empty()) {
      bitti = true;
      return;
    }
    RECT r = hucre->Bounds;
    if (view && sutun && view->ViewInfo().HeaderVisible) {
      for (const kit::TcxGridColumnHeaderViewInfo &baslik : view->ViewInfo().HeaderViewInfo) {
        if (baslik.Column != sutun) continue;
        r.left = baslik.Bounds.left;
        r.right = baslik.Bounds.right;
        break;
      }
    }
    r.left += 2;
    r.right -= 6;
    // Right-aligned on one line, vertically centred; a sum too wide for the column shows "#".
    canvas->DrawTextAligned(metin, r, kit::taRightJustify, kit::TextFit::Hashes);
    bitti = true;
  });
}

void AltBilgiHucresiniCiz(kit::TcxCanvas *canvas, kit::TcxGridFooterCellViewInfo *hucre, bool &bitti) {
  if (!canvas || !hucre) return;
  hucre->AlignmentHorz = kit::taRightJustify;
  canvas->Font.Style = kit::fsBold;
  bitti = false;
}
