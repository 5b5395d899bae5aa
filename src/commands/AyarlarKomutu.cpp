// The menu command that opens the settings form of a grid.
#include <memory>

#include "commands/AyarlarFormu.h"
#include "commands/KomutHedefi.h"
#include "commands/MenuKomutlari.h"
#include "grid/GridTanimlar.h"
#include "grid/Gridislemler.h"
#include "grid/OlayKorumasi.h"

// The form is modal and freed when it closes; an error of any class while it is prepared or shown
// frees it and is dropped.
void AyarlarKomutu(kit::TdxBarItem *) {
  kit::TcxGrid *grid = nullptr;
  int index = -1;
  if (!KomutHedefiniBul(grid, index)) return;
  kit::TcxGridTableView *view = grid->ActiveView();
  if (!view) return;
  OlayiKoru([&] {
    auto form = std::make_unique<TForm4>(nullptr);
    form->Position = kit::poOwnerFormCenter;
    form->GridAdi = grid->Name();
    form->GridNo = GridNumarasiAl(grid);
    SutunListeleriniDoldur(grid->Name(), view, form.get());
    form->ShowModal();
  });
}
