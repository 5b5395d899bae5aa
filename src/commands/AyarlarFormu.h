// TForm4: the settings form of a grid. The user moves the grid's columns between the column list,
// the summed list and the counted list; every move changes the grid's summaries at once, and
// "Kaydet" stores the two lists in the grid's section of the settings file. The layout is the
// resource "TFORM4".
#pragma once
#include <string>

#include "commands/MenuKomutlari.h"
#include "grid/GridTanimlar.h"
#include "kit/forms/BitBtn.h"
#include "kit/forms/Form.h"
#include "kit/forms/ImageListComponent.h"
#include "kit/forms/ListBox.h"
#include "kit/forms/Panel.h"
#include "kit/grid/Grid.h"


class TForm4 : public kit::TForm {
 public:
  explicit TForm4(kit::TComponent *owner);
  ~TForm4() override;
  const wchar_t *ClassName() const override { return L"TForm4"; }

  kit::TListBox *ListBox1 = nullptr;  // columns in neither list
  kit::TListBox *ListBox2 = nullptr;  // summed columns
  kit::TListBox *ListBox3 = nullptr;  // counted columns
  kit::TBitBtn *BitBtn1 = nullptr;    // "Kaydet"
  kit::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  kit::TBitBtn *BitBtn2 = nullptr;  // "Ekle" to the summed list
  kit::TImageListComponent *cxImageList1 = nullptr;
  kit::TBitBtn *BitBtn3 = nullptr, *BitBtn4 = nullptr;  // "Çıkar", "Sil" of the summed list
  kit::TBitBtn *BitBtn5 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr;  // "Sil", "Çıkar", "Ekle" of the counted list
  kit::TBitBtn *BitBtn8 = nullptr, *BitBtn9 = nullptr;  // up (counted to summed), down (summed to counted)
  kit::TBitBtn *BitBtn10 = nullptr;  // "Vazgeç"

  void BitBtn2Click(kit::TComponent *Sender);
  void BitBtn3Click(kit::TComponent *Sender);
  void BitBtn1Click(kit::TComponent *Sender);
  void BitBtn4Click(kit::TComponent *Sender);
  void BitBtn7Click(kit::TComponent *Sender);
  void BitBtn6Click(kit::TComponent *Sender);
  void BitBtn5Click(kit::TComponent *Sender);
  void BitBtn10Click(kit::TComponent *Sender);
  void BitBtn9Click(kit::TComponent *Sender);
  void BitBtn8Click(kit::TComponent *Sender);

 private:
  friend void AyarlarKomutu(kit::TdxBarItem *sender);
  std::wstring GridAdi;  // the Name of the grid whose lists the form edits
  GridNumarasi GridNo = 0;  // the grid the form was opened for

  // The form's grid while it is still in the grid list; null once the host has destroyed it (also
  // when another grid has since been made at its address).
  kit::TcxGrid *CanliGrid() const;
  // Empties a summary list back into the column list, one entry at a time; stops when a pass
  // removes nothing. When showEach, each name is shown in a message box before it moves.
  void ListeyiBosalt(kit::TListBox *list, bool showEach);
};

// The entries of the list, in order, joined by "," ("" for an empty list) as a comma list of the
// settings file: an entry holding a comma or beginning with a double quote is quoted, so the list reads
// back as it was (core/text/CommaList.h); other entries are written as they are.
std::wstring ListeyiBirlestir(kit::TListBox *list);
// The display format of sums for a grid: ",0", then "." and the grid's decimal places in zeros when
// they are above 0 (2 for a grid without settings entry).
std::wstring ToplamFormatiAl(const std::wstring &gridAdi);
