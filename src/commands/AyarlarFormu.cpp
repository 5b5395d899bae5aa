/*
 * Builds the settings form from its layout and runs its buttons, which move grid columns between
 * the column list, the summed list and the counted list. Every button first finds the form's grid
 * again by its number, so once the host has destroyed that grid the buttons do nothing. Add,
 * remove and switch hand the grid and two lists to OzeteTasi, OzettenCikar and OzetTuruDegistir,
 * which change the grid's summaries and the lists together. Sums take the format from the grid's
 * decimal places, and counts take ",0". Saving joins the summed and counted lists into comma lists
 * in the grid's "_Ayarlar" section.
 */
#include "commands/AyarlarFormu.h"

#include <vector>

#include "core/text/CommaList.h"
#include "grid/Duzen.h"
#include "grid/GridAyarlari.h"
#include "grid/GridSutunlari.h"
#include "grid/GridTanimlar.h"
#include "grid/Gridislemler.h"
#include "kit/Dialogs.h"

TForm4::TForm4(kit::TComponent *owner) : kit::TForm(owner) {
  // Turns a member-function pointer into a callable that the layout can call with the sender; it
  // captures this, so the form must outlive its controls' events.
  auto handler = [this](void (TForm4::*method)(kit::TComponent *)) {
    return [this, method](kit::TComponent *sender) { (this->*method)(sender); };
  };
  LoadLayout(L"TFORM4", {{L"BitBtn2Click", handler(&TForm4::BitBtn2Click)},
                         {L"BitBtn3Click", handler(&TForm4::BitBtn3Click)},
                         {L"BitBtn1Click", handler(&TForm4::BitBtn1Click)},
                         {L"BitBtn4Click", handler(&TForm4::BitBtn4Click)},
                         {L"BitBtn7Click", handler(&TForm4::BitBtn7Click)},
                         {L"BitBtn6Click", handler(&TForm4::BitBtn6Click)},
                         {L"BitBtn5Click", handler(&TForm4::BitBtn5Click)},
                         {L"BitBtn10Click", handler(&TForm4::BitBtn10Click)},
                         {L"BitBtn9Click", handler(&TForm4::BitBtn9Click)},
                         {L"BitBtn8Click", handler(&TForm4::BitBtn8Click)}});
  // Binds a field to the control of that name in the loaded layout, so it must run after
  // LoadLayout. A missing control throws ELayoutError, which stops the constructor.
  auto field = [this]<class T>(T *&f, const wchar_t *name) {
    f = Find<T>(name);
    if (!f) throw kit::ELayoutError(std::wstring(L"TFORM4 has no ") + name);
  };
  field(ListBox1, L"ListBox1");
  field(ListBox2, L"ListBox2");
  field(ListBox3, L"ListBox3");
  field(BitBtn1, L"BitBtn1");
  field(Label1, L"Label1");
  field(Label2, L"Label2");
  field(Label3, L"Label3");
  field(BitBtn2, L"BitBtn2");
  field(cxImageList1, L"cxImageList1");
  field(BitBtn3, L"BitBtn3");
  field(BitBtn4, L"BitBtn4");
  field(BitBtn5, L"BitBtn5");
  field(BitBtn6, L"BitBtn6");
  field(BitBtn7, L"BitBtn7");
  field(BitBtn8, L"BitBtn8");
  field(BitBtn9, L"BitBtn9");
  field(BitBtn10, L"BitBtn10");
}

TForm4::~TForm4() = default;

// The grid is looked up by number on every call instead of being kept as a pointer, so a grid the
// host has freed gives null rather than a dangling address.
kit::TcxGrid *TForm4::CanliGrid() const { return NumaraliGrid(GridNo); }

void TForm4::BitBtn2Click(kit::TComponent *) {
  // The sum format is read from the grid's settings entry on each click, e.g. 3 decimal places
  // give ",0.000".
  if (kit::TcxGrid *grid = CanliGrid()) OzeteTasi(grid, ListBox1, ListBox2, core::skSum, ToplamFormatiAl(grid->Name()));
}

void TForm4::BitBtn3Click(kit::TComponent *) {
  if (kit::TcxGrid *grid = CanliGrid()) OzettenCikar(grid, ListBox1, ListBox2);
}

void TForm4::BitBtn4Click(kit::TComponent *) { ListeyiBosalt(ListBox2, false); }

void TForm4::BitBtn7Click(kit::TComponent *) {
  if (kit::TcxGrid *grid = CanliGrid()) OzeteTasi(grid, ListBox1, ListBox3, core::skCount, L",0");
}

void TForm4::BitBtn6Click(kit::TComponent *) {
  if (kit::TcxGrid *grid = CanliGrid()) OzettenCikar(grid, ListBox1, ListBox3);
}

void TForm4::BitBtn5Click(kit::TComponent *) { ListeyiBosalt(ListBox3, true); }

void TForm4::BitBtn10Click(kit::TComponent *) { Close(); }

void TForm4::BitBtn9Click(kit::TComponent *) {
  if (kit::TcxGrid *grid = CanliGrid()) OzetTuruDegistir(grid, ListBox2, ListBox3, core::skCount, L",0");
}

void TForm4::BitBtn8Click(kit::TComponent *) {
  if (kit::TcxGrid *grid = CanliGrid())
    OzetTuruDegistir(grid, ListBox3, ListBox2, core::skSum, ToplamFormatiAl(grid->Name()));
}

void TForm4::BitBtn1Click(kit::TComponent *) {
  // The lists belong to the grid the form was opened for: once it is gone they are stored nowhere.
  if (!CanliGrid()) return;
  // Uses the name stored when the form opened, e.g. "Grid1" gives the section "Grid1_Ayarlar".
  const std::wstring bolum = GridAdi + L"_Ayarlar";
  IniAyarIslem(kAyarDosyasi, L"KAYDET", bolum, L"ToplanacakSutunlar", ListeyiBirlestir(ListBox2));
  IniAyarIslem(kAyarDosyasi, L"KAYDET", bolum, L"SayilacakSutunlar", ListeyiBirlestir(ListBox3));
  kit::Dialogs().ShowMessage(L"Ayarlar Kayıt Edildi");
}

void TForm4::ListeyiBosalt(kit::TListBox *list, bool showEach) {
  // Each pass moves the first entry, and the grid is checked before every pass.
  while (list->Count() > 0 && CanliGrid()) {
    int before = list->Count();
    list->SetItemIndex(0);
    if (showEach) kit::Dialogs().ShowMessage(list->Items(0));
    // Checked again: while the message box is open the host's windows get their messages.
    kit::TcxGrid *grid = CanliGrid();
    if (!grid) return;
    OzettenCikar(grid, ListBox1, list);
    // A pass that left the count as it was (e.g. 3 before, 3 after) means the entry could not
    // move; returning stops an endless loop.
    if (list->Count() >= before) return;
  }
}

std::wstring ListeyiBirlestir(kit::TListBox *list) {
  std::vector<std::wstring> entries;
  // A null list gives no entries, so the joined result is "".
  for (int i = 0; list && i < list->Count(); ++i) entries.push_back(list->Items(i));
  return core::text::JoinCommaList(entries);
}

std::wstring ToplamFormatiAl(const std::wstring &gridAdi) {
  const core::GridAyarlari *ayarlar = GridAyarlariniBul(gridAdi);
  // A grid without a settings entry counts as 2 decimal places, which gives ",0.00".
  return SayiFormati(ayarlar ? ayarlar->OndalikBasamak : 2);
}
