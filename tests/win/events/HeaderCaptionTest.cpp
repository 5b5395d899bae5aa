// Caption renaming by Ctrl+click on a header, answered by a scripted input box.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "grid/GridTanimlar.h"
#include "kit/Dialogs.h"
#include "support/ScriptedDialogs.h"
#include "win/events/EventsFixture.h"

using core::Variant;

namespace {

const wchar_t kCaption[] = L"Sütun Başlığı Değiştir";

class HeaderCaption : public eventstest::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    CreateGrid();
    tutar = AddColumn(L"TUTAR", L"Tutar", kit::TcxFloatValueType);
    isimsiz = view->CreateColumn();
    isimsiz->SetName(L"Col_Idx_1");
    isimsiz->SetCaption(L"İsimsiz");
    Load({{Variant::Dbl(2), Variant::Str(L"b")}, {Variant::Dbl(1), Variant::Str(L"a")}});
  }
  kit::TcxGridColumn *tutar = nullptr, *isimsiz = nullptr;
  sandbox::ScriptedDialogs dialogs;
};

TEST_F(HeaderCaption, APlainClickAsksNothing) {
  kit::ScopedDialogs scope(dialogs);
  HeaderClick(tutar, false);
  EXPECT_TRUE(dialogs.inputs.empty());
  EXPECT_EQ(tutar->Caption(), L"Tutar");
  EXPECT_EQ(tutar->SortOrder(), kit::soAscending);  // the grid's own effect of the click
}

TEST_F(HeaderCaption, CtrlClickAsksForTheCaptionAndSetsTheAnswer) {
  kit::ScopedDialogs scope(dialogs);
  dialogs.inputAnswers = {L"Toplam Tutar"};
  HeaderClick(tutar, true);
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].caption, kCaption);
  EXPECT_EQ(dialogs.inputs[0].prompt, L"TUTAR Başlığını Giriniz:");
  EXPECT_EQ(dialogs.inputs[0].initial, L"Tutar");
  EXPECT_EQ(tutar->Caption(), L"Toplam Tutar");
  EXPECT_EQ(tutar->SortOrder(), kit::soNone);

  HeaderClick(isimsiz, true);  // Cancel
  ASSERT_EQ(dialogs.inputs.size(), 2u);
  EXPECT_EQ(dialogs.inputs[1].prompt, L"Idx_1 Başlığını Giriniz:");
  EXPECT_EQ(isimsiz->Caption(), L"İsimsiz");
}

TEST_F(HeaderCaption, OnlyANonEmptyChangedTextIsSet) {
  kit::ScopedDialogs scope(dialogs);
  const struct {
    std::optional<std::wstring> answer;
    const wchar_t *caption;
  } cases[] = {
      {std::nullopt, L"Tutar"},   // Cancel
      {L"", L"Tutar"},            // emptied
      {L"Tutar", L"Tutar"},       // unchanged
      {L"tutar", L"tutar"},       // letter case counts
      {L"   ", L"   "},           // blanks are a caption
      {L" Net ", L" Net "},       // set as entered
  };
  for (const auto &c : cases) {
    tutar->SetCaption(L"Tutar");
    dialogs.inputAnswers = {c.answer};
    HeaderClick(tutar, true);
    EXPECT_EQ(tutar->Caption(), c.caption) << testing::PrintToString(c.answer.value_or(L"<cancel>"));
  }
}

// The input box lets the host's windows run; a host that destroys the grid meanwhile takes the
// column and the grid's window with it: nothing of them is touched afterwards.
TEST_F(HeaderCaption, AGridDestroyedWhileTheBoxIsOpenIsLeftAlone) {
  struct HostDestroysGrid : sandbox::ScriptedDialogs {
    bool InputQuery(const std::wstring &caption, const std::wstring &prompt, std::wstring &value) override {
      ScriptedDialogs::InputQuery(caption, prompt, value);
      GridSil(0);
      value = L"Yeni";
      return true;
    }
  } destroying;
  kit::ScopedDialogs scope(destroying);
  HeaderClick(tutar, true);
  EXPECT_EQ(destroying.inputs.size(), 1u);
  EXPECT_EQ(GridAl(0), nullptr);
}

}  // namespace
