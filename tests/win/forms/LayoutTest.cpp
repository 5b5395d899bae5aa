// The layout reader: a layout builds the components it declares with their properties, events and
// references; anything it cannot take is an ELayoutError that names the line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "kit/forms/BitBtn.h"
#include "kit/forms/ImageComboBox.h"
#include "kit/forms/ImageListComponent.h"
#include "kit/forms/ListBox.h"
#include "kit/forms/Panel.h"
#include "kit/forms/Splitter.h"
#include "win/forms/FormKitFixture.h"

namespace formstest {
namespace {

const char *const kLayout = R"(// a form of every kind of control
object Form1: TTestForm
  Caption = 'Grafik Gösterim'
  ClientWidth = 400
  ClientHeight = 300
  Color = clBtnFace
  Font.Name = 'Segoe UI'
  Font.Height = -12
  object Panel1: TPanel
    Left = 0
    Width = 150
    Align = alLeft
    TabOrder = 1
    object ListBox2: TListBox
      Left = 6
      Top = 96
      Width = 100
      Height = 120
      ItemHeight = 15
      Items = ('a' 'it''s')
      TabOrder = 5
    end
    object BitBtn1: TBitBtn
      Left = 6
      Top = 37
      Caption = 'Grafiği Kaydet'
      Images = cxImageList1
      ImageIndex = 0
      DisabledImageIndex = 1
      OnClick = BitBtn1Click
    end
    object dxImageComboBox1: TdxImageComboBox
      Images = cxImageList1
      Items = (('Bar Grafik' 2) ('Çizgi Grafik' 3))
      OnChange = dxImageComboBox1Change
    end
  end
  object Splitter1: TSplitter
    Left = 150
    Width = 5
  end
  object Label1: TLabel
    Caption = 'Sütün Listesi'
  end
  object cxImageList1: TcxImageList
    Images = ('ICON_Ok_Sol' 'ICON_Ok_Sag')
  end
end
)";

TEST(Layout, BuildsComponentsWithPropertiesEventsAndReferences) {
  TTestForm form;
  int clicks = 0, changes = 0;
  form.Read(kLayout, {{L"BitBtn1Click", [&](kit::TComponent *) { ++clicks; }},
                      {L"dxImageComboBox1Change", [&](kit::TComponent *) { ++changes; }}});
  EXPECT_EQ(form.Name(), L"Form1");
  EXPECT_EQ(form.Caption(), L"Grafik Gösterim");
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(form.ClientHeight(), 300);
  EXPECT_EQ(form.Font.Name, L"Segoe UI");
  EXPECT_EQ(form.Font.Height, -12);
  EXPECT_EQ(form.ComponentCount(), 7);

  auto *panel = form.Find<kit::TPanel>(L"Panel1");
  auto *list = form.Find<kit::TListBox>(L"ListBox2");
  auto *button = form.Find<kit::TBitBtn>(L"BitBtn1");
  auto *combo = form.Find<kit::TdxImageComboBox>(L"dxImageComboBox1");
  auto *images = form.Find<kit::TImageListComponent>(L"cxImageList1");
  ASSERT_TRUE(panel && list && button && combo && images);
  EXPECT_EQ(list->Owner(), &form);      // every component belongs to the form
  EXPECT_EQ(list->Parent(), panel);     // and sits in the object that encloses it
  EXPECT_EQ(panel->Parent(), &form);
  EXPECT_EQ(panel->Height(), 300);      // docked left over the whole height
  EXPECT_EQ(list->Left(), 6);
  EXPECT_EQ(list->Height(), 120);
  EXPECT_EQ(list->TabOrder(), 5);
  EXPECT_EQ(list->ItemHeight(), 15);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Items(1), L"it's");
  EXPECT_EQ(button->Caption(), L"Grafiği Kaydet");
  EXPECT_EQ(button->Images, images);    // declared further down, resolved at the end
  EXPECT_EQ(button->DisabledImageIndex, 1);
  EXPECT_EQ(combo->Images, images);
  ASSERT_EQ(combo->Count(), 2);
  EXPECT_EQ(combo->Items(1).Description, L"Çizgi Grafik");
  EXPECT_EQ(combo->Items(1).ImageIndex, 3);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(images->List.Count(), 2);   // blank images keep their indexes when a resource is missing

  button->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 0);
}

struct BadLayout {
  const char *name;
  const char *text;
  const wchar_t *message;  // a part of the error's message
};

void PrintTo(const BadLayout &b, std::ostream *os) { *os << b.name; }

class LayoutErrors : public ::testing::TestWithParam<BadLayout> {};

TEST_P(LayoutErrors, AreClearErrors) {
  TTestForm form;
  try {
    form.Read(GetParam().text, {{L"Known", [](kit::TComponent *) {}}});
    FAIL() << "no error";
  } catch (const kit::ELayoutError &e) {
    EXPECT_NE(e.Message().find(GetParam().message), std::wstring::npos) << std::string(e.Message().begin(), e.Message().end());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutErrors,
    ::testing::Values(
        BadLayout{"UnknownClass", "object F: TTestForm\n  object X1: TFooBar\n  end\nend\n",
                  L"TEST, line 2: unknown class TFooBar"},
        BadLayout{"UnknownProperty", "object F: TTestForm\n  object L1: TListBox\n    Colour = 5\n  end\nend\n",
                  L"line 3: L1.Colour: TListBox has no property Colour"},
        BadLayout{"NumberWhereTextBelongs", "object F: TTestForm\n  Caption = 12\nend\n", L"line 2: F.Caption: a quoted text"},
        BadLayout{"UnknownAlignment", "object F: TTestForm\n  object P: TPanel\n    Align = alMiddle\n  end\nend\n",
                  L"unknown alignment alMiddle"},
        BadLayout{"UnknownHandler", "object F: TTestForm\n  object B: TBitBtn\n    OnClick = Missing\n  end\nend\n",
                  L"line 3: B.OnClick: the form has no handler Missing"},
        BadLayout{"UnknownReference", "object F: TTestForm\n  object B: TBitBtn\n    Images = NoList\n  end\nend\n",
                  L"line 3: no component named NoList"},
        BadLayout{"ReferenceOfWrongClass", "object F: TTestForm\n  object B: TBitBtn\n    Images = B\n  end\nend\n",
                  L"B is no image list"},
        BadLayout{"MissingEnd", "object F: TTestForm\n  object B: TBitBtn\nend\n", L"has no \"end\""},
        BadLayout{"OpenText", "object F: TTestForm\n  Caption = 'abc\nend\n", L"line 2: text not closed"},
        BadLayout{"OtherFormsLayout", "object F: TForm4\nend\n", L"the layout is for TForm4, not TTestForm"},
        BadLayout{"SameNameTwice", "object F: TTestForm\n  object A: TLabel\n  end\n  object A: TLabel\n  end\nend\n",
                  L"line 4: A component named A already exists"},
        BadLayout{"ControlInsideLabel", "object F: TTestForm\n  object A: TLabel\n    object B: TListBox\n    end\n  end\nend\n",
                  L"line 3: TLabel cannot hold TListBox"},
        BadLayout{"GarbageCharacter", "object F: TTestForm\n  Left = 1 ;\nend\n", L"unexpected character ';'"},
        BadLayout{"TextAfterEnd", "object F: TTestForm\nend\nobject G: TTestForm\nend\n", L"line 3: text after the end"},
        BadLayout{"ItemWithoutImage", "object F: TTestForm\n  object C: TdxImageComboBox\n    Items = (('a'))\n  end\nend\n",
                  L"an item is ('text' imageIndex)"}),
    [](const ::testing::TestParamInfo<BadLayout> &info) { return std::string(info.param.name); });

TEST(Layout, RegisteredClassesComeFromTheRegistry) {
  struct TGauge : kit::TComponent {
    using kit::TComponent::TComponent;
    const wchar_t *ClassName() const override { return L"TTestGauge"; }
  };
  kit::RegisterComponentClass(L"TTestGauge", [](kit::TComponent *owner) { return new TGauge(owner); });
  TTestForm form;
  form.Read("object F: TTestForm\n  object Gauge1: TTestGauge\n  end\nend\n");
  EXPECT_NE(form.Find<TGauge>(L"Gauge1"), nullptr);
}

}  // namespace
}  // namespace formstest
