/*
 * Builds the chart form, manages its summary lists and saves its chart. The constructor registers
 * the chart classes, maps each handler name to a member, loads the layout and binds each named
 * control, failing on any missing one. Each list button runs through GrideUygula: it finds the
 * grid again by number, applies the summary change and rebuilds the chart from the grid's active
 * view with the chooser's current chart type. A WndProc override closes the form on the Cancel
 * command.
 */
#include "commands/GrafikFormu.h"

#include "commands/GrafikOlusturucu.h"
#include "core/Exception.h"
#include "frame/Sinir.h"
#include "grid/GridTanimlar.h"
#include "grid/Gridislemler.h"
#include "kit/Dialogs.h"
#include "kit/Files.h"
#include "kit/chart/ChartPicture.h"

namespace {

// The dynamic_cast means a component of the wrong class counts as missing too, and it throws the
// same core::Exception.
template <class T>
void Bul(const kit::TComponent &form, const wchar_t *ad, T *&alan) {
  alan = dynamic_cast<T *>(form.FindComponent(ad));
  if (!alan) throw core::Exception(std::wstring(L"TForm3: ") + ad + L" eksik");
}

}  // namespace

TForm3::TForm3(kit::TComponent *owner) : kit::TForm(owner) {
  // Chart classes are registered before LoadLayout, which creates dxChartControl1 from the layout.
  kit::RegisterChartClasses();
  using Handler = void (TForm3::*)(kit::TComponent *);
  const std::pair<const wchar_t *, Handler> handlers[] = {
      {L"BitBtn1Click", &TForm3::BitBtn1Click}, {L"dxImageComboBox1Change", &TForm3::dxImageComboBox1Change},
      {L"BitBtn2Click", &TForm3::BitBtn2Click}, {L"BitBtn3Click", &TForm3::BitBtn3Click},
      {L"BitBtn4Click", &TForm3::BitBtn4Click}, {L"BitBtn7Click", &TForm3::BitBtn7Click},
      {L"BitBtn6Click", &TForm3::BitBtn6Click}, {L"BitBtn5Click", &TForm3::BitBtn5Click},
      {L"BitBtn9Click", &TForm3::BitBtn9Click}, {L"BitBtn8Click", &TForm3::BitBtn8Click},
  };
  // Each table entry captures this and its member pointer, so the layout's events call members of
  // this form.
  kit::LayoutHandlers table;
  for (const auto &[name, handler] : handlers)
    table[name] = [this, handler](kit::TComponent *sender) { (this->*handler)(sender); };
  LoadLayout(L"TFORM3", table);

  Bul(*this, L"dxChartControl1", dxChartControl1);
  Bul(*this, L"cxImageList1", cxImageList1);
  Bul(*this, L"cxImageList2", cxImageList2);
  Bul(*this, L"Panel1", Panel1);
  Bul(*this, L"Splitter1", Splitter1);
  Bul(*this, L"dxImageComboBox1", dxImageComboBox1);
  Bul(*this, L"BitBtn1", BitBtn1);
  Bul(*this, L"ListBox3", ListBox3);
  Bul(*this, L"Label3", Label3);
  Bul(*this, L"BitBtn9", BitBtn9);
  Bul(*this, L"BitBtn8", BitBtn8);
  Bul(*this, L"ListBox2", ListBox2);
  Bul(*this, L"BitBtn4", BitBtn4);
  Bul(*this, L"BitBtn3", BitBtn3);
  Bul(*this, L"BitBtn2", BitBtn2);
  Bul(*this, L"BitBtn7", BitBtn7);
  Bul(*this, L"BitBtn6", BitBtn6);
  Bul(*this, L"BitBtn5", BitBtn5);
  Bul(*this, L"ListBox1", ListBox1);
  Bul(*this, L"Label2", Label2);
  Bul(*this, L"Label1", Label1);
  Bul(*this, L"cxImageList3", cxImageList3);
}

// Frees the layout's components while the TForm3 part of the object still exists, before the base
// destructor runs.
TForm3::~TForm3() { DestroyComponents(); }

// The diagram is looked up on every call rather than stored, because GrafigiKur frees diagram 0
// when the chart type needs another kind.
kit::TdxChartXYDiagram *TForm3::dxChartControl1XYDiagram1() const {
  return dynamic_cast<kit::TdxChartXYDiagram *>(FindComponent(L"dxChartControl1XYDiagram1"));
}

bool TForm3::WndProc(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) {
  // Only a Cancel command with notification code 0 and no control handle closes the form; every
  // other message goes to the base.
  if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL && HIWORD(wp) == 0 && lp == 0) {
    Close();
    result = 0;
    return true;
  }
  return kit::TForm::WndProc(msg, wp, lp, result);
}

kit::TcxGrid *TForm3::GecerliGrid() const { return NumaraliGrid(GridNo); }

void TForm3::GrafikYenile() {
  kit::TcxGrid *grid = GecerliGrid();
  // A vanished grid or one without an active view leaves the chart as it is.
  kit::TcxGridTableView *view = grid ? grid->ActiveView() : nullptr;
  if (!view) return;
  GrafikOlustur(this, view, dxChartControl1, dxImageComboBox1->Text());
}

// No liveness check inside the loop: nothing here lets messages through, and GrideUygula checked
// the grid before the call.
void TForm3::ListeyiBosalt(kit::TcxGrid *grid, kit::TListBox *ozetListesi) {
  // A pass that leaves its entry in the list ends the loop.
  while (ozetListesi->Count() > 0) {
    const int once = ozetListesi->Count();
    ozetListesi->SetItemIndex(0);
    OzettenCikar(grid, ListBox1, ozetListesi);
    // E.g. 2 entries before a pass and 2 after means the entry stayed, so the loop ends.
    if (ozetListesi->Count() >= once) break;
  }
}

void TForm3::BitBtn1Click(kit::TComponent *) {
  std::wstring dosya;
  // A cancelled dialog returns before anything is written.
  if (!kit::Dialogs().SaveDialog(L"Resim Olarak Kaydet", L"Resim (*.bmp)|*.bmp|Tüm Dosyalar (*.*)|*.*", L"bmp", dosya))
    return;
  try {
    // Errors of every class while the bitmap is made or written are shown, not passed on.
    kit::WriteWholeFile(dosya, kit::ChartBitmapFile(*dxChartControl1));
  } catch (...) {
    kit::Dialogs().ShowMessage(L"Dosya kaydedilirken hata oluştu: " + YakalananMesaj());
  }
}

void TForm3::dxImageComboBox1Change(kit::TComponent *) { GrafikYenile(); }

// The change runs first and the chart is rebuilt after it, so the series and the lists match the
// grid's new summaries.
void TForm3::GrideUygula(const std::function<void(kit::TcxGrid *)> &islem) {
  kit::TcxGrid *grid = GecerliGrid();
  if (!grid) return;
  islem(grid);
  GrafikYenile();
}

void TForm3::BitBtn2Click(kit::TComponent *) {
  // Sums here always use ",0.00", whatever the grid's decimal setting is.
  GrideUygula([&](kit::TcxGrid *grid) { OzeteTasi(grid, ListBox1, ListBox2, kit::skSum, L",0.00"); });
}

void TForm3::BitBtn3Click(kit::TComponent *) {
  GrideUygula([&](kit::TcxGrid *grid) { OzettenCikar(grid, ListBox1, ListBox2); });
}

void TForm3::BitBtn4Click(kit::TComponent *) {
  GrideUygula([&](kit::TcxGrid *grid) { ListeyiBosalt(grid, ListBox2); });
}

void TForm3::BitBtn7Click(kit::TComponent *) {
  GrideUygula([&](kit::TcxGrid *grid) { OzeteTasi(grid, ListBox1, ListBox3, kit::skCount, L",0"); });
}

void TForm3::BitBtn6Click(kit::TComponent *) {
  GrideUygula([&](kit::TcxGrid *grid) { OzettenCikar(grid, ListBox1, ListBox3); });
}

void TForm3::BitBtn5Click(kit::TComponent *) {
  GrideUygula([&](kit::TcxGrid *grid) { ListeyiBosalt(grid, ListBox3); });
}

void TForm3::BitBtn9Click(kit::TComponent *) {
  GrideUygula([&](kit::TcxGrid *grid) { OzetTuruDegistir(grid, ListBox2, ListBox3, kit::skCount, L",0"); });
}

void TForm3::BitBtn8Click(kit::TComponent *) {
  GrideUygula([&](kit::TcxGrid *grid) { OzetTuruDegistir(grid, ListBox3, ListBox2, kit::skSum, L",0.00"); });
}
