// The texts of one text item met during one load, keyed by their bytes as they stand in the 8-bit text:
// a text that comes again is found by one cheap hash of its bytes, without decoding it or touching the
// item's pool; only a text seen for the first time is decoded and added to the pool. Bytes are compared
// only when the full 32-bit hashes match. An item whose texts are nearly all distinct (more than 19 in
// 20 of its first 16,384 texts) gains nothing from the cache: it is dropped (Off), and every further
// text of that item goes to the pool, which finds it or adds it.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TextPool.h"

namespace core::loading {

class TextCache {
 public:
  // The pool id of the text of these bytes; addNew() is called to decode and add it when it is new.
  bool Off() const { return off_; }
  std::size_t Lookups() const { return lookups_; }

  template <class AddNew>
  std::uint32_t Find(std::string_view bytes, AddNew &&addNew) {
    if (off_) return addNew();
    if (++lookups_ == kTrial && count_ * 20 > kTrial * 19) {
      off_ = true;
      slots_ = {};
      chars_ = {};
      return addNew();
    }
    if (slots_.empty()) slots_.resize(64);
    const std::uint32_t hash = HashBytes(bytes.data(), bytes.size());
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot &s = slots_[i];
      if (s.id == 0) break;
      if (s.hash == hash && s.length == bytes.size() && SameBytes(chars_.data() + s.offset, bytes.data(), bytes.size()))
        return s.id - 1;
    }
    const std::uint32_t id = addNew();
    Add(hash, bytes, id);
    return id;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t id = 0;  // the pool id + 1; 0 = free
    std::uint32_t offset = 0, length = 0;
  };
  std::vector<Slot> slots_;
  std::string chars_;  // the bytes of every text met, one after another
  std::size_t count_ = 0, lookups_ = 0;
  bool off_ = false;
  static constexpr std::size_t kTrial = 16384;

  static bool SameBytes(const char *a, const char *b, std::size_t n) {
    for (; n >= 8; a += 8, b += 8, n -= 8) {
      std::uint64_t x, y;
      std::memcpy(&x, a, 8);
      std::memcpy(&y, b, 8);
      if (x != y) return false;
    }
    for (; n > 0; --n)
      if (*a++ != *b++) return false;
    return true;
  }

  void Insert(const Slot &slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slot.hash & mask;
    while (slots_[i].id != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }

  void Add(std::uint32_t hash, std::string_view bytes, std::uint32_t id) {
    // Beyond 4 GB of distinct texts the offsets would not fit: such texts are looked up in the pool.
    if (id == 0xFFFFFFFFu || chars_.size() + bytes.size() > 0xFFFFFFFFu) return;
    const Slot slot{hash, id + 1, static_cast<std::uint32_t>(chars_.size()), static_cast<std::uint32_t>(bytes.size())};
    chars_.append(bytes);
    if (++count_ * 2 > slots_.size()) {
      std::vector<Slot> old(slots_.size() * 2);
      old.swap(slots_);
      for (const Slot &s : old)
        if (s.id != 0) Insert(s);
    }
    Insert(slot);
  }
};

}  // namespace core::loading
