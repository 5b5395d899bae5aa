#include "core/data/TextPool.h"

namespace core {

std::uint32_t TextPool::Hash(const std::wstring &text) {
  std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a over the code units
  for (wchar_t c : text) {
    h ^= static_cast<std::uint32_t>(c);
    h *= 0x100000001B3ull;
  }
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

void TextPool::Insert(std::uint32_t hash, std::uint32_t id) {
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    if (slots_[i] == 0) {
      slots_[i] = (std::uint64_t{hash} << 32) | (std::uint64_t{id} + 1);
      return;
    }
  }
}

void TextPool::Rehash(size_t capacity) {
  slots_.assign(capacity, 0);
  for (std::uint32_t id = 0; id < texts_.size(); ++id) Insert(Hash(texts_[id]), id);
}

std::uint32_t TextPool::Intern(const std::wstring &text) {
  if (lastId_ < texts_.size() && texts_[lastId_] == text) return lastId_;
  if (slots_.empty()) slots_.assign(16, 0);
  const std::uint32_t hash = Hash(text);
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t slot = slots_[i];
    if (slot == 0) break;
    if (static_cast<std::uint32_t>(slot >> 32) == hash) {
      const auto id = static_cast<std::uint32_t>(slot & 0xFFFFFFFFu) - 1;
      if (texts_[id] == text) return lastId_ = id;
    }
  }
  const auto id = static_cast<std::uint32_t>(texts_.size());
  texts_.push_back(text);
  if (texts_.size() * 2 > slots_.size()) Rehash(slots_.size() * 2);
  else Insert(hash, id);
  return lastId_ = id;
}

std::vector<std::int32_t> TextPool::Compact(const std::vector<bool> &used) {
  std::vector<std::int32_t> remap(texts_.size(), -1);
  std::vector<std::wstring> kept;
  for (size_t id = 0; id < texts_.size(); ++id) {
    if (id < used.size() && used[id]) {
      remap[id] = static_cast<std::int32_t>(kept.size());
      kept.push_back(std::move(texts_[id]));
    }
  }
  texts_ = std::move(kept);
  lastId_ = 0xFFFFFFFFu;
  size_t capacity = 16;
  while (capacity < texts_.size() * 2) capacity *= 2;
  Rehash(capacity);
  return remap;
}

void TextPool::Clear() {
  texts_.clear();
  slots_.clear();
  lastId_ = 0xFFFFFFFFu;
}

}  // namespace core
