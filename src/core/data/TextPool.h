// TextPool: the texts of one text item, each stored once, found again through an open-addressing
// table of (hash, id) pairs so that a lookup touches one flat array and compares texts only when
// their hashes match.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace core {

class TextPool {
 public:
  // The id of a text, added when new.
  std::uint32_t Intern(const std::wstring &text);
  const std::wstring &Text(std::uint32_t id) const { return texts_[id]; }
  std::uint32_t Count() const { return static_cast<std::uint32_t>(texts_.size()); }
  // Keeps the texts whose `used` entry is set, in id order; returns the new id of every old id
  // (or -1 for a dropped one).
  std::vector<std::int32_t> Compact(const std::vector<bool> &used);
  void Clear();

 private:
  std::vector<std::wstring> texts_;
  std::vector<std::uint64_t> slots_;  // (hash << 32) | (id + 1); 0 = free
  std::uint32_t lastId_ = 0xFFFFFFFFu; // the text found last: loaded data repeats values in runs

  static std::uint32_t Hash(const std::wstring &text);
  void Insert(std::uint32_t hash, std::uint32_t id);
  void Rehash(size_t capacity);
};

}  // namespace core
