// The menu command that opens the settings form of a grid.
#include <memory>

#include "commands/AyarlarFormu.h"
#include "commands/KomutHedefi.h"
#include "core/Exception.h"
#include "grid/GridOlaylari.h"
#include "grid/Gridislemler.h"

void TGridEvents::AyarlarClick(kit::TdxBarItem *) {
  kit::TcxGrid *grid = nullptr;
  int index = -1;
  if (!KomutHedefiniBul(grid, index)) return;
  kit::TcxGridTableView *view = grid->ActiveView();
  if (!view) return;
  try {
    auto form = std::make_unique<TForm4>(nullptr);
    form->Position = kit::poOwnerFormCenter;
    form->GridAdi = grid->Name();
    form->Grid = grid;
    SutunListeleriniDoldur(grid->Name(), view, form.get());
    form->ShowModal();
  } catch (const core::Exception &) {
  }
}
