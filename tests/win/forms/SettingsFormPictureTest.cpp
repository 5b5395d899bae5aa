// The settings form as it appears: its layout's image list holds the seven form icons and every
// button paints its picture in colour (greys when disabled). With VELMORA_SHOT set to a folder, the
// form's picture is saved there as TForm4.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "commands/AyarlarFormu.h"
#include "win/kit/GridFixture.h"

namespace formstest {
namespace {

// Pixels of r whose red, green and blue differ: painted in colour rather than in greys.
int ColouredPixels(const gridtest::Picture &p, const RECT &r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      COLORREF c = p.Pixel(x, y);
      int lo = std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
      int hi = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
      if (hi - lo > 40) ++n;
    }
  return n;
}

std::unique_ptr<gridtest::Picture> Snapshot(TForm4 &form, const wchar_t *shotName) {
  RECT client;
  GetClientRect(form.Handle(), &client);
  auto picture = std::make_unique<gridtest::Picture>(client.right, client.bottom);
  // What the display shows of the form: its window and those of its controls, painted now.
  SetWindowPos(form.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  HDC screen = GetDC(form.Handle());
  BitBlt(picture->dc(), 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
  ReleaseDC(form.Handle(), screen);
  wchar_t folder[MAX_PATH] = {};
  if (GetEnvironmentVariableW(L"VELMORA_SHOT", folder, MAX_PATH) > 0)
    picture->SavePng(std::wstring(folder) + L"\\" + shotName + L".png");
  return picture;
}

RECT BoundsOf(const kit::TControl *c) { return RECT{c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()}; }

TEST(SettingsFormPicture, ButtonsShowTheirIconsInColourAndGreyWhenDisabled) {
  TForm4 form(nullptr);
  ASSERT_EQ(form.cxImageList1->List.Count(), 7);
  form.ListBox1->Add(L"KPB_TUTAR");
  form.Show();
  auto picture = Snapshot(form, L"TForm4");
  for (kit::TBitBtn *b : {form.BitBtn1, form.BitBtn2, form.BitBtn3, form.BitBtn4, form.BitBtn5, form.BitBtn6,
                          form.BitBtn7, form.BitBtn8, form.BitBtn9, form.BitBtn10})
    EXPECT_GT(ColouredPixels(*picture, BoundsOf(b)), 8) << std::string(b->Name().begin(), b->Name().end());

  form.BitBtn2->SetEnabled(false);
  picture = Snapshot(form, L"TForm4_disabled");
  EXPECT_EQ(ColouredPixels(*picture, BoundsOf(form.BitBtn2)), 0);
  form.Hide();
}

}  // namespace
}  // namespace formstest
