/*
 * Support for the grid tests. Picture is a top-down 32-bit DIB section selected into a memory DC,
 * so anything drawn into dc() lands in memory that Pixel reads directly; the counting, InkBox and
 * SamePixels helpers compare those pixels. GridTest builds a host window holding a grid with one
 * view level. AddColumns must run before Fill, whose value indices follow the column order. The
 * position helpers read the grid's layout, the input helpers send messages synchronously to the
 * site window, and Paint captures the client area through WM_PRINTCLIENT.
 */
#include "GridFixture.h"

#include <gdiplus.h>

#include <algorithm>

#include "core/data/ValueText.h"
#include "kit/Kit.h"

namespace gridtest {

Picture::Picture(int width, int height) : width_(width), height_(height) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so row y starts at y * width in bits_, which is what
  // Pixel assumes.
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  // At 32 bits per pixel rows need no padding. In an 8-wide picture, pixel (3, 2) is word 19.
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  bitmap_.reset(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  bits_ = static_cast<std::uint32_t *>(bits);
  dc_.reset(CreateCompatibleDC(nullptr));
  old_ = SelectObject(dc_.get(), bitmap_.get());
}

COLORREF Picture::Pixel(int x, int y) const {
  // GdiFlush completes batched GDI drawing before the memory is read directly.
  GdiFlush();
  // x and y must lie inside the picture; this line does no bounds check.
  std::uint32_t v = bits_[static_cast<size_t>(y) * width_ + x];  // 0x00RRGGBB
  // The 32-bit BI_RGB layout keeps blue in the low byte, while COLORREF keeps red there, so the
  // bytes are reordered through RGB.
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int Picture::CountOther(const RECT &r, COLORREF background) const {
  int n = 0;
  // The scan is clipped to the picture, with exclusive right and bottom edges. With left -5 and
  // right 3 on an 8-wide picture, x runs from 0 to 2.
  for (int y = std::max<LONG>(r.top, 0); y < std::min<LONG>(r.bottom, height_); ++y)
    for (int x = std::max<LONG>(r.left, 0); x < std::min<LONG>(r.right, width_); ++x)
      if (Pixel(x, y) != background) ++n;
  return n;
}

int Picture::Count(const RECT &r, COLORREF color) const {
  int n = 0;
  for (int y = std::max<LONG>(r.top, 0); y < std::min<LONG>(r.bottom, height_); ++y)
    for (int x = std::max<LONG>(r.left, 0); x < std::min<LONG>(r.right, width_); ++x)
      if (Pixel(x, y) == color) ++n;
  return n;
}

bool Picture::SavePng(const std::wstring &path) const {
  if (!kit::EnsureGdiplus()) return false;
  GdiFlush();
  Gdiplus::Bitmap bmp(bitmap_.get(), nullptr);
  UINT count = 0, size = 0;
  // The first call reports the size of the encoder array together with the strings it points into.
  // The second call fills a buffer of that size.
  Gdiplus::GetImageEncodersSize(&count, &size);
  std::vector<BYTE> buf(size);
  auto *codecs = reinterpret_cast<Gdiplus::ImageCodecInfo *>(buf.data());
  Gdiplus::GetImageEncoders(count, size, codecs);
  // The PNG encoder is picked by MIME type. If none is found, the function returns false without
  // saving.
  for (UINT i = 0; i < count; ++i)
    if (std::wstring(codecs[i].MimeType) == L"image/png")
      return bmp.Save(path.c_str(), &codecs[i].Clsid, nullptr) == Gdiplus::Ok;
  return false;
}

// The smallest rectangle around the pixels of r that differ from background (empty when none).
RECT InkBox(const Picture &p, const RECT &r, COLORREF background) {
  // The box starts inverted, so the first ink pixel sets it. An ink pixel only at (3, 4) gives {3,
  // 4, 4, 5}. This loop is not clipped, so r must lie inside the picture.
  RECT box{r.right, r.bottom, r.left, r.top};
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (p.Pixel(x, y) != background) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  // With no ink, right stays at or below left and an empty RECT is returned.
  if (box.right <= box.left) return RECT{};
  return box;
}

// Whether two ink boxes hold the same pixels.
bool SamePixels(const Picture &a, const RECT &ra, const Picture &b, const RECT &rb) {
  // Boxes of different sizes differ without reading a pixel. Otherwise pixels are compared at the
  // same offsets.
  if (ra.right - ra.left != rb.right - rb.left || ra.bottom - ra.top != rb.bottom - rb.top) return false;
  for (int y = 0; y < ra.bottom - ra.top; ++y)
    for (int x = 0; x < ra.right - ra.left; ++x)
      if (a.Pixel(ra.left + x, ra.top + y) != b.Pixel(rb.left + x, rb.top + y)) return false;
  return true;
}

// Text drawn by the canvas alone, left-aligned in a wide picture with nothing to cut it: the ink
// box of the result, in *alone.
RECT DrawnAlone(std::unique_ptr<Picture> &alone, const std::wstring &text, const kit::TcxFont &font,
                COLORREF background, int height, int dpi) {
  // At 700 wide, with text starting at x 20, the text is not clipped and the margins stay
  // background.
  alone = std::make_unique<Picture>(700, height);
  kit::FontCache fonts;
  kit::TcxCanvas canvas(alone->dc(), fonts, dpi, background, RGB(0, 0, 0));
  // Filling with the background first makes every other pixel ink.
  canvas.Brush.Color = static_cast<kit::TColor>(background);
  canvas.FillRect(RECT{0, 0, 700, height});
  canvas.Font = font;
  canvas.DrawTextAligned(text, RECT{20, 0, 680, height}, kit::taLeftJustify);
  return InkBox(*alone, RECT{0, 0, 700, height}, background);
}

void GridTest::SetUp() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VelmoraGridTestHost";
  wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  RegisterClassW(&wc);  // fails harmlessly when the class exists
  // AdjustWindowRect grows the client rectangle to a window size, so the host's client area starts
  // at kWidth by kHeight.
  RECT r{0, 0, kWidth, kHeight};
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
  host = CreateWindowExW(0, L"VelmoraGridTestHost", L"grid test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 40,
                         r.right - r.left, r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(host, nullptr);
  grid = std::make_unique<kit::TcxGrid>();
  grid->SetName(L"TestGrid");
  grid->SetParentWindow(host);
  grid->SetWidth(kWidth);
  grid->SetHeight(kHeight);
  view = grid->CreateView();
  // The view only takes part in the grid once a level shows it.
  grid->AddLevel()->GridView = view;
  ShowWindow(host, SW_SHOWNOACTIVATE);
  ASSERT_NE(Site(), nullptr);
}

void GridTest::TearDown() {
  // The grid is freed while the host may still exist; host is null when a test destroyed it
  // already.
  grid.reset();
  if (host) DestroyWindow(host);
}

void GridTest::AddColumns() {
  name = view->CreateColumn();
  name->SetCaption(L"Name");
  name->SetName(L"Col_NAME");
  city = view->CreateColumn();
  city->SetCaption(L"City");
  city->SetName(L"Col_CITY");
  amount = view->CreateColumn();
  amount->SetCaption(L"Amount");
  amount->SetName(L"Col_AMOUNT");
  amount->DataBinding.SetValueTypeClass(kit::TcxFloatValueType);
  amount->SetPropertiesClass(kit::TcxCurrencyEditProperties);
  amount->Properties.DisplayFormat = L",0.00";
  amount->HeaderAlignmentHorz = kit::taRightJustify;
  day = view->CreateColumn();
  day->SetCaption(L"Day");
  day->SetName(L"Col_DAY");
  day->DataBinding.SetValueTypeClass(kit::TcxDateTimeValueType);
  day->SetDateTimeGrouping(kit::dtgByDate);
  // Four columns of 140 fill 560 of the 640-pixel width.
  for (kit::TcxGridColumn *c : {name, city, amount, day}) c->SetWidth(140);
}

void GridTest::Fill(int n) {
  static const wchar_t *cities[] = {L"Ankara", L"Bursa", L"\u0130zmir", L"Adana"};
  core::DataController &dc = view->DataController;
  // SetRecordCount comes first so records 0 to n-1 exist before their values are set, all inside
  // one update.
  dc.BeginUpdate();
  dc.SetRecordCount(n);
  double jan1 = core::EncodeDate(2024, 1, 1);
  for (int i = 0; i < n; ++i) {
    // Value indices 0 to 3 follow the order AddColumns creates Name, City, Amount and Day.
    dc.SetValue(i, 0, core::Variant::Str(L"N" + std::to_wstring(i)));
    dc.SetValue(i, 1, core::Variant::Str(cities[i % 4]));
    // Record 3 gets 3.5 and record 13 gets 6.5. Record 45 gets day 5, which is 6 Jan, and
    // cities[1], Bursa.
    dc.SetValue(i, 2, core::Variant::Dbl(i % 7 + 0.5));
    dc.SetValue(i, 3, core::Variant::Date(jan1 + i % 40));
  }
  dc.EndUpdate();
}

POINT GridTest::CellCenter(int row, const kit::TcxGridColumn *column) {
  const kit::GridLayout &l = Layout();
  const kit::LayoutRow *r = l.FindRow(row);
  const kit::LayoutColumn *c = l.FindColumn(column);
  // This helper returns a value, so it uses EXPECT and then returns {-1, -1} rather than using
  // ASSERT.
  EXPECT_TRUE(r && c) << "row " << row << " or its column is not shown";
  if (!r || !c) return POINT{-1, -1};
  return POINT{(c->Left + c->Right) / 2, (r->Bounds.top + r->Bounds.bottom) / 2};
}

POINT GridTest::RowCenter(int row) {
  const kit::LayoutRow *r = Layout().FindRow(row);
  EXPECT_TRUE(r) << "row " << row << " is not shown";
  if (!r) return POINT{-1, -1};
  return POINT{(r->Bounds.left + r->Bounds.right) / 2, (r->Bounds.top + r->Bounds.bottom) / 2};
}

POINT GridTest::HeaderCenter(const kit::TcxGridColumn *column) {
  const kit::GridLayout &l = Layout();
  const kit::LayoutColumn *c = l.FindColumn(column);
  EXPECT_TRUE(c) << "the column's header is not shown";
  if (!c) return POINT{-1, -1};
  return POINT{(c->Left + c->Right) / 2, (l.Header.top + l.Header.bottom) / 2};
}

void GridTest::Click(POINT pt, WPARAM keys) {
  LPARAM lp = MAKELPARAM(pt.x, pt.y);
  // SendMessageW returns only after the site has handled the message. MK_LBUTTON is set on the
  // down message but not on the up message, since the button is released.
  SendMessageW(Site(), WM_LBUTTONDOWN, keys | MK_LBUTTON, lp);
  SendMessageW(Site(), WM_LBUTTONUP, keys, lp);
}

void GridTest::DoubleClick(POINT pt, WPARAM keys) {
  LPARAM lp = MAKELPARAM(pt.x, pt.y);
  // The pair follows the mouse order of down, up, double-click and up.
  Click(pt, keys);
  SendMessageW(Site(), WM_LBUTTONDBLCLK, keys | MK_LBUTTON, lp);
  SendMessageW(Site(), WM_LBUTTONUP, keys, lp);
}

void GridTest::Drag(POINT from, POINT to) {
  SendMessageW(Site(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  // Four moves from (0,0) to (100,40) pass through (25,10), (50,20), (75,30) and end at the
  // target.
  const int steps = 4;
  for (int i = 1; i <= steps; ++i) {
    int x = from.x + (to.x - from.x) * i / steps, y = from.y + (to.y - from.y) * i / steps;
    SendMessageW(Site(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
  }
  SendMessageW(Site(), WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

// An lParam of 1 is a repeat count of one.
void GridTest::Key(WPARAM vk) { SendMessageW(Site(), WM_KEYDOWN, vk, 1); }

void GridTest::Wheel(int notches) {
  RECT rc;
  GetWindowRect(Site(), &rc);
  // WM_MOUSEWHEEL carries screen coordinates, here a point inside the site's window rectangle.
  // Each notch is WHEEL_DELTA, and negative values turn the wheel towards the user.
  SendMessageW(Site(), WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), MAKELPARAM(rc.left + 50, rc.top + 120));
}

std::unique_ptr<Picture> GridTest::Paint() {
  Layout();  // settles the scroll bars, and so the client size, first
  RECT rc;
  GetClientRect(Site(), &rc);
  auto pic = std::make_unique<Picture>(rc.right, rc.bottom);
  // WM_PRINTCLIENT draws the client area into the picture's DC instead of the screen.
  SendMessageW(Site(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(pic->dc()), PRF_CLIENT);
  return pic;
}

}  // namespace gridtest
