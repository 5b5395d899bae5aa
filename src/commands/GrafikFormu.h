// TForm3: the chart form. A chart of a grid's grouped rows, a chooser for the chart type, a button
// that saves the chart as a bitmap picture, and the lists of summed and counted columns with the
// buttons that add, remove and switch the grid's summaries. Every change applies to the grid at once
// and rebuilds the chart. Built from the layout resource "TFORM3".
#pragma once
#include <functional>

#include "grid/GridTanimlar.h"
#include "kit/chart/ChartControl.h"
#include "kit/forms/BitBtn.h"
#include "kit/forms/Form.h"
#include "kit/forms/ImageComboBox.h"
#include "kit/forms/ImageListComponent.h"
#include "kit/forms/ListBox.h"
#include "kit/forms/Panel.h"
#include "kit/forms/Splitter.h"
#include "kit/grid/Grid.h"

class TForm3 : public kit::TForm {
 public:
  explicit TForm3(kit::TComponent *owner = nullptr);
  ~TForm3() override;
  const wchar_t *ClassName() const override { return L"TForm3"; }

  kit::TdxChartControl *dxChartControl1 = nullptr;
  // The layout's XY diagram while it exists (a pie or doughnut chart replaces it).
  kit::TdxChartXYDiagram *dxChartControl1XYDiagram1() const;
  kit::TImageListComponent *cxImageList1 = nullptr, *cxImageList2 = nullptr;
  kit::TPanel *Panel1 = nullptr;
  kit::TSplitter *Splitter1 = nullptr;
  kit::TdxImageComboBox *dxImageComboBox1 = nullptr;
  kit::TBitBtn *BitBtn1 = nullptr;
  kit::TListBox *ListBox3 = nullptr;
  kit::TLabel *Label3 = nullptr;
  kit::TBitBtn *BitBtn9 = nullptr, *BitBtn8 = nullptr;
  kit::TListBox *ListBox2 = nullptr;
  kit::TBitBtn *BitBtn4 = nullptr, *BitBtn3 = nullptr, *BitBtn2 = nullptr, *BitBtn7 = nullptr, *BitBtn6 = nullptr,
               *BitBtn5 = nullptr;
  kit::TListBox *ListBox1 = nullptr;
  kit::TLabel *Label2 = nullptr, *Label1 = nullptr;
  kit::TImageListComponent *cxImageList3 = nullptr;

  // The grid the form was opened for. The form acts on it only while it is in the grid list: once
  // the host has destroyed it (even when another grid has since been made at its address), the
  // buttons and the chooser do nothing.
  GridNumarasi GridNo = 0;

  void BitBtn1Click(kit::TComponent *Sender);
  void dxImageComboBox1Change(kit::TComponent *Sender);
  void BitBtn2Click(kit::TComponent *Sender);
  void BitBtn3Click(kit::TComponent *Sender);
  void BitBtn4Click(kit::TComponent *Sender);
  void BitBtn7Click(kit::TComponent *Sender);
  void BitBtn6Click(kit::TComponent *Sender);
  void BitBtn5Click(kit::TComponent *Sender);
  void BitBtn9Click(kit::TComponent *Sender);
  void BitBtn8Click(kit::TComponent *Sender);

 protected:
  // Esc closes the form, as its close box does (the dialog keys send it as the Cancel command).
  bool WndProc(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) override;

 private:
  void GrafikYenile();
  // The grid while it is in the grid list, else null.
  kit::TcxGrid *GecerliGrid() const;
  // Runs a change of the grid's summaries while the grid is in the grid list, then rebuilds the chart.
  void GrideUygula(const std::function<void(kit::TcxGrid *)> &islem);
  // Empties a summary list into the column list, one selected entry at a time.
  void ListeyiBosalt(kit::TcxGrid *grid, kit::TListBox *ozetListesi);
};
