// The commands behind the popup menu's items; the sender is the clicked item. dll/Katmanlar registers
// them with the grid layer, whose TGridEvents item methods run them.
#pragma once

namespace kit {
class TdxBarItem;
}

void GrafikKomutu(kit::TdxBarItem *sender);
void DetayliExcelKomutu(kit::TdxBarItem *sender);
void ExcelKomutu(kit::TdxBarItem *sender);
void TarihGruplamaKomutu(kit::TdxBarItem *sender);
void AyarlarKomutu(kit::TdxBarItem *sender);
void TabloAyarlariniKaydetKomutu(kit::TdxBarItem *sender);
void AyarlariSifirlaKomutu(kit::TdxBarItem *sender);
