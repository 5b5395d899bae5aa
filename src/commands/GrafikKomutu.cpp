// The menu command that shows a grid's grouped rows as a chart.
#include <memory>

#include "commands/GrafikFormu.h"
#include "commands/GrafikOlusturucu.h"
#include "commands/KomutHedefi.h"
#include "commands/MenuKomutlari.h"
#include "grid/GridTanimlar.h"
#include "grid/Gridislemler.h"
#include "grid/OlayKorumasi.h"
#include "kit/menu/BarItems.h"

// One of the four chart buttons opens the chart form on the target grid, with the chooser on the
// button's chart type; the "Grafik" sub-item itself opens nothing. The form is modal and freed when
// it closes; an error of any class while it is prepared or shown frees it and is dropped.
void GrafikKomutu(kit::TdxBarItem *sender) {
  auto *dugme = dynamic_cast<kit::TdxBarButton *>(sender);
  if (!dugme) return;
  kit::TcxGrid *grid = nullptr;
  int indeks = -1;
  if (!KomutHedefiniBul(grid, indeks)) return;
  kit::TcxGridTableView *view = grid->ActiveView();
  if (!view) return;
  OlayiKoru([&] {
    auto form = std::make_unique<TForm3>(nullptr);
    form->Position = kit::poOwnerFormCenter;
    form->GridNo = GridNumarasiAl(grid);
    form->dxImageComboBox1->SetItemIndex(form->dxImageComboBox1->IndexOf(dugme->Caption));
    SutunListeleriniDoldur(grid->Name(), view, form.get());
    GrafikOlustur(form.get(), view, form->dxChartControl1, dugme->Caption);
    form->ShowModal();
  });
}
