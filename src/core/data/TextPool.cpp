/*
 * Gives each distinct text a sequential 32-bit id and keeps its characters once, in append-only
 * blocks. Intern and InternMany both end in InternHashed, which probes a power-of-two table with
 * linear probing, stores a new text through Store, then either places its slot with Insert or
 * doubles the table through Rehash. Compact builds a fresh pool from the texts still in use and
 * moves it over this one, so every old view and id is replaced by the returned remap.
 */
#include "core/data/TextPool.h"

#include <algorithm>
#include <cstring>

namespace core {
namespace {

constexpr std::size_t kBlockChars = 16384;

// Equal texts, compared here rather than by the C library's wmemcmp (a call per text, and a slow one
// under Wine).
bool Same(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

std::uint32_t TextPool::Hash(std::wstring_view text) {
  return HashBytes(text.data(), text.size() * sizeof(wchar_t));
}

std::wstring_view TextPool::Store(std::wstring_view text) {
  const std::size_t n = text.size();
  if (n == 0) return {};
  if (blocks_.empty() || blockSize_ - blockUsed_ < n) {
    // A long text gets a block of its own, so that the free end of the current block is not lost.
    if (n > kBlockChars / 4 && !blocks_.empty()) {
      auto own = std::make_unique<wchar_t[]>(n);
      std::memcpy(own.get(), text.data(), n * sizeof(wchar_t));
      const std::wstring_view stored(own.get(), n);
      blocks_.insert(blocks_.end() - 1, std::move(own));
      return stored;
    }
    // The first block, or a new current block, is at least n long, so a text longer than
    // kBlockChars fills a block exactly.
    blockSize_ = std::max(kBlockChars, n);
    blocks_.push_back(std::make_unique<wchar_t[]>(blockSize_));
    blockUsed_ = 0;
  }
  wchar_t *at = blocks_.back().get() + blockUsed_;
  std::memcpy(at, text.data(), n * sizeof(wchar_t));
  blockUsed_ += n;
  return {at, n};
}

void TextPool::Insert(std::uint32_t hash, std::uint32_t id) {
  // The mask works because slots_ sizes are 16 doubled. The loop ends because the load is kept at
  // most half.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    if (slots_[i] == 0) {
      // Adding 1 to the id keeps 0 free to mean an empty slot.
      slots_[i] = (std::uint64_t{hash} << 32) | (std::uint64_t{id} + 1);
      return;
    }
  }
}

void TextPool::Rehash(std::size_t capacity) {
  slots_.assign(capacity, 0);
  // Rebuilds from views_, rehashing every text, so the newest id is placed too.
  for (std::uint32_t id = 0; id < views_.size(); ++id) Insert(Hash(views_[id]), id);
}

std::uint32_t TextPool::Intern(std::wstring_view text) {
  if (slots_.empty()) slots_.assign(16, 0);
  return InternHashed(text, Hash(text));
}

void TextPool::InternMany(const std::wstring_view *texts, std::size_t n, std::uint32_t *ids) {
  if (slots_.empty()) slots_.assign(16, 0);
  constexpr std::size_t kAhead = 64;
  std::uint32_t hashes[kAhead];
  // Works in batches of 64: hash and prefetch each home slot, then look up. The mask is re-read
  // per batch because InternHashed may grow the table mid-batch; a stale prefetch only costs time.
  for (std::size_t done = 0; done < n;) {
    const std::size_t count = std::min(kAhead, n - done);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = 0; k < count; ++k) {
      hashes[k] = Hash(texts[done + k]);
      __builtin_prefetch(&slots_[hashes[k] & mask]);
    }
    for (std::size_t k = 0; k < count; ++k) ids[done + k] = InternHashed(texts[done + k], hashes[k]);
    done += count;
  }
}

void TextPool::Reserve(std::size_t more) {
  const std::size_t total = views_.size() + more;
  if (total > 0xFFFFFFFFu / 2) return;  // ids are 32-bit: such a pool grows as it goes
  views_.reserve(total);
  std::size_t capacity = std::max<std::size_t>(slots_.size(), 16);
  while (capacity < total * 2) capacity *= 2;
  if (capacity != slots_.size()) Rehash(capacity);
}

std::uint32_t TextPool::InternHashed(std::wstring_view text, std::uint32_t hash) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t slot = slots_[i];
    if (slot == 0) break;
    if (static_cast<std::uint32_t>(slot >> 32) == hash) {
      const auto id = static_cast<std::uint32_t>(slot & 0xFFFFFFFFu) - 1;
      if (Same(views_[id], text)) return id;
    }
  }
  const auto id = static_cast<std::uint32_t>(views_.size());
  views_.push_back(Store(text));
  // Doubles once the table is more than half full. Example: the 9th text of a 16-slot table gives
  // 18 > 16, so the table becomes 32 slots.
  if (views_.size() * 2 > slots_.size()) Rehash(slots_.size() * 2);
  else Insert(hash, id);
  return id;
}

std::vector<std::int32_t> TextPool::Compact(const std::vector<bool> &used) {
  std::vector<std::int32_t> remap(views_.size(), -1);
  TextPool kept;
  for (std::size_t id = 0; id < views_.size(); ++id) {
    // Ids past the end of `used` are dropped.
    if (id < used.size() && used[id]) {
      remap[id] = static_cast<std::int32_t>(kept.views_.size());
      kept.views_.push_back(kept.Store(views_[id]));
    }
  }
  std::size_t capacity = 16;
  while (capacity < kept.views_.size() * 2) capacity *= 2;
  kept.Rehash(capacity);
  *this = std::move(kept);
  return remap;
}

void TextPool::Clear() { *this = TextPool(); }

}  // namespace core
