// Text items sorted through the locale's sort keys: one key per distinct text, the keys ordered as
// bytes, CompareText only between texts with equal keys; the order must be exactly that of sorting
// with CompareText alone.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/data/DataController.h"
#include "DataFixture.h"

namespace core {
namespace {

using test::DisplayOrder;

std::wstring Lower(std::wstring_view s) {
  std::wstring out(s);
  for (wchar_t &c : out)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return out;
}

// A collation that ignores ASCII letter case, then tells case variants apart; its keys are the
// lower-cased code units, two bytes each, most significant first (equal for case variants).
struct CaseBlindLocale {
  int keyCalls = 0;
  DataLocale Make(bool withKeys) {
    DataLocale locale;
    locale.CompareText = [](std::wstring_view a, std::wstring_view b) {
      const int r = Lower(a).compare(Lower(b));
      if (r != 0) return r < 0 ? -1 : 1;
      const int exact = a.compare(b);
      return (exact > 0) - (exact < 0);
    };
    if (withKeys) {
      locale.SortKey = [this](std::wstring_view text, std::string &key) {
        ++keyCalls;
        for (wchar_t c : Lower(text)) {
          key += static_cast<char>((static_cast<unsigned>(c) >> 8) & 0xFF);
          key += static_cast<char>(c & 0xFF);
        }
        return true;
      };
    }
    return locale;
  }
};

std::vector<std::wstring> Texts(std::size_t count) {
  // Long shared beginnings (keys agree over many eight-byte steps), case variants, prefixes of others,
  // the empty text, and repeats.
  std::mt19937 rng(42);
  const std::wstring stems[] = {L"", L"a", L"Ab", L"prefix shared by many texts ", L"PREFIX SHARED BY MANY TEXTS x"};
  std::vector<std::wstring> texts;
  for (std::size_t i = 0; i < count; ++i) {
    std::wstring t = stems[rng() % std::size(stems)];
    for (std::size_t n = rng() % 12; n > 0; --n) t += L"aAbBzZ ."[rng() % 8];
    texts.push_back(t);
  }
  return texts;
}

std::vector<int> Sorted(const DataLocale &locale, const std::vector<std::wstring> &texts, TcxDataSortOrder order) {
  DataController dc;
  dc.SetLocale(locale);
  dc.AddItem(ItemType::Text);
  dc.SetRecordCount(static_cast<int>(texts.size()));
  for (std::size_t r = 0; r < texts.size(); ++r) dc.SetValue(static_cast<int>(r), 0, Variant::Str(texts[r]));
  dc.SetSortOrder(0, order);
  return DisplayOrder(dc);
}

TEST(SortKeys, OrderAsComparingForFewAndManyTexts) {
  for (std::size_t count : {3u, 30u, 300u, 6000u}) {
    const std::vector<std::wstring> texts = Texts(count);
    CaseBlindLocale keyed, plain;
    for (TcxDataSortOrder order : {soAscending, soDescending})
      EXPECT_EQ(Sorted(keyed.Make(true), texts, order), Sorted(plain.Make(false), texts, order)) << count;
  }
}

TEST(SortKeys, OneKeyPerDistinctTextUntilTheTextsChange) {
  CaseBlindLocale locale;
  DataController dc;
  dc.SetLocale(locale.Make(true));
  dc.AddItem(ItemType::Text);
  dc.SetRecordCount(6);
  const wchar_t *texts[] = {L"b", L"a", L"B", L"a", L"c", L"b"};
  for (int r = 0; r < 6; ++r) dc.SetValue(r, 0, Variant::Str(texts[r]));
  dc.SetSortOrder(0, soAscending);
  EXPECT_EQ(DisplayOrder(dc), (std::vector<int>{1, 3, 2, 0, 5, 4}));  // "B" before "b": the tie-break
  EXPECT_EQ(locale.keyCalls, 4);
  dc.SetSortOrder(0, soDescending);
  EXPECT_EQ(DisplayOrder(dc), (std::vector<int>{4, 0, 5, 2, 1, 3}));
  EXPECT_EQ(locale.keyCalls, 4);
  dc.SetValue(4, 0, Variant::Str(L"A"));  // a new text: the keys are made again
  EXPECT_EQ(DisplayOrder(dc), (std::vector<int>{0, 5, 2, 1, 3, 4}));
  EXPECT_EQ(locale.keyCalls, 4 + 5);
}

TEST(SortKeys, ATextWithoutKeyFallsBackToComparing) {
  CaseBlindLocale keyed, plain;
  DataLocale locale = keyed.Make(true);
  locale.SortKey = [](std::wstring_view text, std::string &key) {
    key.append(text.begin(), text.end());
    return text != L"Ab";
  };
  const std::vector<std::wstring> texts = Texts(300);
  EXPECT_EQ(Sorted(locale, texts, soAscending), Sorted(plain.Make(false), texts, soAscending));
}

}  // namespace
}  // namespace core
