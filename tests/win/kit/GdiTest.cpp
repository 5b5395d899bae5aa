// The GDI owners release what they own and put back what they selected.
#include <gtest/gtest.h>
#include <windows.h>

#include "kit/Color.h"
#include "kit/Gdi.h"

namespace {

// Moving one brush owner into another leaves the source empty, and the brush stays alive for as
// long as an owner holds it.
TEST(Gdi, OwnersDeleteTheirObjectAndMoveOwnership) {
  HBRUSH raw = CreateSolidBrush(RGB(1, 2, 3));
  {
    kit::UniqueBrush a(raw);
    kit::UniqueBrush b(std::move(a));
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), raw);
    EXPECT_EQ(GetObjectType(raw), static_cast<DWORD>(OBJ_BRUSH));
  }
  // GetObjectType gives 0 for a handle that is no longer a GDI object, so b deleted the brush when
  // it left scope, and the emptied a did not touch it.
  EXPECT_EQ(GetObjectType(raw), 0u);

  HFONT font = CreateFontW(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
  kit::UniqueFont owner(font);
  // release hands back the handle without deleting it, so the font is still live and the test must
  // delete it itself.
  EXPECT_EQ(owner.release(), font);
  EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
  DeleteObject(font);
}

TEST(Gdi, SelectionIsRestoredAndTheBackBufferIsUsable) {
  kit::WindowDC screen(nullptr);
  kit::BackBuffer buffer(screen.dc(), 8, 8);
  ASSERT_TRUE(buffer);
  // This is whatever font the new buffer DC starts with, so the check after the scope can see that
  // it was put back.
  HGDIOBJ before = GetCurrentObject(buffer.dc(), OBJ_FONT);
  kit::UniqueFont font(CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
  {
    kit::SelectObjectScope sel(buffer.dc(), font.get());
    EXPECT_EQ(GetCurrentObject(buffer.dc(), OBJ_FONT), font.get());
  }
  // The scope's destructor has selected the previous font back into the DC.
  EXPECT_EQ(GetCurrentObject(buffer.dc(), OBJ_FONT), before);
  EXPECT_EQ(GetCurrentObject(buffer.dc(), OBJ_BITMAP), buffer.bitmap());
}

TEST(Gdi, ScopeExitRunsUnlessDismissed) {
  int runs = 0;
  { auto a = kit::MakeScopeExit([&] { ++runs; }); }
  {
    auto b = kit::MakeScopeExit([&] { ++runs; });
    // Dismiss cancels the action, so of the two scopes only the first one counts: runs ends at 1.
    b.Dismiss();
  }
  EXPECT_EQ(runs, 1);
}

TEST(Color, SpecialAndSystemColoursBecomeScreenColours) {
  struct Case {
    kit::TColor color;
    COLORREF expected;
  };
  const COLORREF fallback = RGB(9, 8, 7);
  // Plain colours pass through, clNone and clDefault give the fallback, system colours follow
  // GetSysColor, and an unknown system index also falls back. For 0x12345678 only the low three
  // bytes survive.
  const Case cases[] = {
      {0x502000, 0x502000},
      {kit::clNone, fallback},
      {kit::clDefault, fallback},
      {kit::clWindow, GetSysColor(COLOR_WINDOW)},
      {kit::clHighlight, GetSysColor(COLOR_HIGHLIGHT)},
      {static_cast<kit::TColor>(0xFF0000FF), fallback},  // no such system colour
      {0x12345678, 0x345678},
  };
  for (const Case &c : cases) EXPECT_EQ(kit::ColorToRGB(c.color, fallback), c.expected) << std::hex << c.color;
}

// A file owner owns nothing when CreateFileW failed, and closes the file it owns.
TEST(Gdi, AFileOwnerTakesTheInvalidHandleForNoneAndClosesItsFile) {
  // INVALID_HANDLE_VALUE, which CreateFileW returns on failure, counts as owning nothing, just as
  // a default-constructed owner does.
  kit::UniqueFile none(INVALID_HANDLE_VALUE);
  EXPECT_FALSE(none);
  EXPECT_FALSE(kit::UniqueFile());
  const wchar_t *path = L"owned.bin";
  {
    kit::UniqueFile file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file);
    // A share mode of 0 makes this second open fail while the first handle is open.
    kit::UniqueFile again(CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_FALSE(again);  // shared with no one while open
  }
  kit::UniqueFile reopened(CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_TRUE(reopened);  // the first owner closed it
  // The handle is closed before DeleteFileW, because the open handle was opened without delete
  // sharing.
  reopened.reset();
  DeleteFileW(path);
}

}  // namespace
