// Sorting texts in the user's collation through sort keys (one LCMapStringW key per distinct text)
// must give exactly the order of comparing the texts with CompareStringW, then with the library's own
// comparison where the collation calls two texts equal.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/data/DataController.h"
#include "kit/grid/CellText.h"
#include "kit/grid/Collation.h"

namespace {

// Texts the collation treats specially: Turkish letters in both cases, texts that differ only in
// letter case or in a diacritic, hyphens and apostrophes (which string sort counts), digits, blanks,
// control characters and NUL, combining marks, expansions (ß, æ), the empty text, and texts with long
// shared beginnings; then random texts over the same letters.
std::vector<std::wstring> TrickyTexts() {
  std::vector<std::wstring> texts = {
      L"", L" ", L"ı", L"I", L"i", L"İ", L"ş", L"Ş", L"s", L"S", L"ç", L"Ç", L"c", L"ğ", L"Ğ", L"g", L"ö", L"Ö",
      L"o", L"ü", L"Ü", L"u", L"ONAYLANDI", L"onaylandı", L"Onaylandi", L"onaylandi", L"İrsaliye", L"IRSALIYE",
      L"irsaliye", L"Irsaliye", L"ırsaliye", L"co-op", L"coop", L"co'op", L"Co-op", L"10", L"9", L"1 0", L"01",
      L"a b", L"ab", L"a\tb", std::wstring(L"a\0b", 3), L"\x01", L"e\x0301", L"é", L"E", L"ß", L"ss", L"SS",
      L"æ", L"ae", L"Æ", L"straße", L"strasse", L"ÇAĞRI", L"çağrı", L"Çağrı", L"çagri",
      L"Müşteri Ticaret Anonim Şirketi 1", L"Müşteri Ticaret Anonim Şirketi 10", L"MÜŞTERİ TİCARET ANONİM ŞİRKETİ 2",
      L"müşteri ticaret anonim şirketi 2", std::wstring(600, L'a'), std::wstring(600, L'a') + L"b",
      std::wstring(599, L'a') + L"B", std::wstring(600, L'A')};
  const std::wstring letters = L"aAıIiİşŞsSçÇgğĞoöÖuüÜ -'.09é\x0301ßæ";
  std::mt19937 rng(1055);
  for (int i = 0; i < 600; ++i) {
    std::wstring t;
    for (std::size_t n = rng() % 7; n > 0; --n) t += letters[rng() % letters.size()];
    texts.push_back(t);
  }
  return texts;
}

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(Collation, SortKeysOrderTextsAsCompareStringDoes) {
  const std::vector<std::wstring> texts = TrickyTexts();
  std::vector<std::string> keys(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_TRUE(kit::UserSortKey(texts[i], keys[i])) << i;
  for (std::size_t a = 0; a < texts.size(); ++a) {
    for (std::size_t b = 0; b < texts.size(); ++b) {
      const int compared = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE | SORT_STRINGSORT, texts[a].data(),
                                          static_cast<int>(texts[a].size()), texts[b].data(),
                                          static_cast<int>(texts[b].size())) - CSTR_EQUAL;
      ASSERT_EQ(Sign(keys[a].compare(keys[b])), compared) << a << " " << b;
    }
  }
}

// The record indexes in display order after sorting by item 0, and the number of groups when grouped by it.
std::pair<std::vector<int>, int> SortAndGroup(const core::DataLocale &locale, const std::vector<std::wstring> &texts) {
  core::DataController dc;
  dc.SetLocale(locale);
  dc.AddItem(core::ItemType::Text);
  dc.SetRecordCount(static_cast<int>(texts.size()));
  for (std::size_t r = 0; r < texts.size(); ++r) dc.SetValue(static_cast<int>(r), 0, core::Variant::Str(texts[r]));
  dc.SetSortOrder(0, core::soAscending);
  std::vector<int> order;
  for (int row = 0; row < dc.RowCount(); ++row) order.push_back(dc.Row(row).RecordIndex);
  dc.SetGroupIndex(0, 0);
  return {order, dc.Groups.DataGroupCount()};
}

TEST(Collation, SortingByKeysKeepsTheOrderOfComparing) {
  // Each text twice (equal texts must share a group) and in shuffled order.
  std::vector<std::wstring> texts = TrickyTexts();
  const std::size_t distinct = texts.size();
  texts.insert(texts.end(), texts.begin(), texts.end());
  std::shuffle(texts.begin(), texts.end(), std::mt19937(7));
  const core::DataLocale withKeys = kit::UserDataLocale();
  ASSERT_TRUE(withKeys.SortKey);
  core::DataLocale comparing = withKeys;
  comparing.SortKey = nullptr;
  const auto [keyed, keyedGroups] = SortAndGroup(withKeys, texts);
  const auto [compared, comparedGroups] = SortAndGroup(comparing, texts);
  EXPECT_EQ(keyed, compared);
  EXPECT_EQ(keyedGroups, comparedGroups);
  EXPECT_LT(keyedGroups, static_cast<int>(distinct));  // texts that differ only in letter case share one
  // And the order is that of a stable sort with the comparison itself.
  std::vector<int> expected(texts.size());
  std::iota(expected.begin(), expected.end(), 0);
  std::stable_sort(expected.begin(), expected.end(),
                   [&](int a, int b) { return kit::CompareUserText(texts[static_cast<std::size_t>(a)], texts[static_cast<std::size_t>(b)]) < 0; });
  EXPECT_EQ(keyed, expected);
}

}  // namespace
