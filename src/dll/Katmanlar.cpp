#include "dll/Katmanlar.h"

#include "commands/MenuKomutlari.h"
#include "commands/PopupMenu.h"
#include "frame/Yukleme.h"
#include "grid/GridMenusu.h"
#include "grid/GridTanimlar.h"

// A table entry left out below is a compile error, not a step or menu item the library silently skips.
#pragma GCC diagnostic error "-Wmissing-field-initializers"

void KatmanlariBagla() {
  KayitliGridAdimlari = GridAdimlari{.ListeyiYenile = &GridListesiniYenile, .TumunuYokEt = &TumGirileriYokEtW};
  KayitliMenu = GridMenusu{.Olustur = &PopupMenuOlustur,
                           .GridSilindi = &PopupMenuGridSilindi,
                           .Ac = &RadyalMenuyuAc,
                           .Grafik = &GrafikKomutu,
                           .DetayliExcel = &DetayliExcelKomutu,
                           .Excel = &ExcelKomutu,
                           .TarihGruplama = &TarihGruplamaKomutu,
                           .Ayarlar = &AyarlarKomutu,
                           .TabloAyarlariniKaydet = &TabloAyarlariniKaydetKomutu,
                           .AyarlariSifirla = &AyarlariSifirlaKomutu};
}
