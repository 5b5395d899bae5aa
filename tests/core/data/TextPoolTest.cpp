#include "core/data/TextPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace core {
namespace {

TEST(TextPool, EachTextOnceAndItsViewStaysPut) {
  // Short and long texts over many blocks (a long one gets a block of its own), the empty text, texts
  // that differ only at their end; views taken early must still show their texts at the end (the
  // characters never move).
  std::vector<std::wstring> texts = {L"", std::wstring(100000, L'x'), std::wstring(100000, L'x') + L"y"};
  for (int i = 0; i < 30000; ++i) texts.push_back(std::wstring(static_cast<std::size_t>(i % 97), L'a') + std::to_wstring(i));
  TextPool pool;
  std::vector<std::wstring_view> views;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(pool.Intern(texts[i]), i);
    views.push_back(pool.Text(static_cast<std::uint32_t>(i)));
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(pool.Intern(texts[i]), i);
    EXPECT_EQ(views[i], texts[i]);
  }
  EXPECT_EQ(pool.Count(), texts.size());
}

TEST(TextPool, ManyAtOnceGiveTheIdsOfOneAtATime) {
  // Batches longer and shorter than the look-ahead, texts repeated inside a batch and across batches,
  // with and without room made first.
  std::vector<std::wstring> texts;
  for (int i = 0; i < 3000; ++i) texts.push_back(L"k" + std::to_wstring(i % 3 == 0 ? i / 3 : i * 31 % 1777));
  for (const bool reserve : {false, true}) {
    TextPool one, many;
    std::vector<std::uint32_t> expected;
    for (const std::wstring &t : texts) expected.push_back(one.Intern(t));
    if (reserve) many.Reserve(texts.size());
    std::vector<std::wstring_view> views(texts.begin(), texts.end());
    std::vector<std::uint32_t> ids(texts.size());
    for (std::size_t done = 0, step = 1; done < texts.size(); done += step, step = step * 3 % 200 + 1)
      many.InternMany(views.data() + done, std::min(step, texts.size() - done), ids.data() + done);
    EXPECT_EQ(ids, expected) << reserve;
    EXPECT_EQ(many.Count(), one.Count());
    for (std::uint32_t id = 0; id < many.Count(); ++id) ASSERT_EQ(many.Text(id), one.Text(id));
  }
}

TEST(TextPool, TextsWithTheSameHashStayApart) {
  std::unordered_map<std::uint32_t, std::wstring> seen;
  std::wstring a, b;
  for (int i = 0; a.empty(); ++i) {
    const std::wstring name = L"n" + std::to_wstring(i);
    const auto [it, added] = seen.emplace(TextPool::Hash(name), name);
    if (!added) a = it->second, b = name;
  }
  TextPool pool;
  const std::uint32_t ia = pool.Intern(a), ib = pool.Intern(b);
  EXPECT_NE(ia, ib);
  EXPECT_EQ(pool.Intern(a), ia);
  EXPECT_EQ(pool.Intern(b), ib);
  EXPECT_EQ(pool.Text(ib), b);
}

TEST(TextPool, CompactKeepsTheUsedTextsFindable) {
  TextPool pool;
  for (int i = 0; i < 5000; ++i) pool.Intern(L"text " + std::to_wstring(i));
  std::vector<bool> used(5000);
  for (int i = 0; i < 5000; i += 3) used[static_cast<std::size_t>(i)] = true;
  const std::vector<std::int32_t> remap = pool.Compact(used);
  for (int i = 0; i < 5000; ++i) {
    if (i % 3) {
      EXPECT_EQ(remap[static_cast<std::size_t>(i)], -1);
      continue;
    }
    const auto id = static_cast<std::uint32_t>(remap[static_cast<std::size_t>(i)]);
    EXPECT_EQ(pool.Text(id), L"text " + std::to_wstring(i));
    EXPECT_EQ(pool.Intern(L"text " + std::to_wstring(i)), id);
  }
  EXPECT_EQ(pool.Count(), 1667u);
  EXPECT_EQ(pool.Intern(L"new"), 1667u);
}

}  // namespace
}  // namespace core
