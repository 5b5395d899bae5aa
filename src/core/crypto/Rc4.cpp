#include "core/crypto/Rc4.h"

#include <utility>

#include "core/Exception.h"

namespace core {

Rc4::Rc4(const std::uint8_t *key, std::size_t keyLength, std::size_t discard) {
  if (!key || keyLength == 0) throw EArgumentError(L"The RC4 key is empty");
  for (int n = 0; n < 256; ++n) s_[n] = static_cast<std::uint8_t>(n);
  std::uint8_t j = 0;
  std::size_t k = 0;
  for (int n = 0; n < 256; ++n) {
    j = static_cast<std::uint8_t>(j + s_[n] + key[k]);
    std::swap(s_[n], s_[j]);
    if (++k == keyLength) k = 0;
  }
  for (std::size_t n = 0; n < discard; ++n) Next();
}


std::uint8_t Rc4::Next() {
  i_ = static_cast<std::uint8_t>(i_ + 1);
  j_ = static_cast<std::uint8_t>(j_ + s_[i_]);
  std::swap(s_[i_], s_[j_]);
  return s_[static_cast<std::uint8_t>(s_[i_] + s_[j_])];
}

void Rc4::Apply(std::uint8_t *data, std::size_t length) {
  // The counters live in locals for the loop: as members they would be stored and reloaded around
  // every byte, since the compiler cannot tell that the writes to data do not change them.
  std::uint8_t i = i_, j = j_;
  for (std::size_t n = 0; n < length; ++n) {
    i = static_cast<std::uint8_t>(i + 1);
    const std::uint8_t si = s_[i];
    j = static_cast<std::uint8_t>(j + si);
    const std::uint8_t sj = s_[j];
    s_[i] = sj;
    s_[j] = si;
    data[n] ^= s_[static_cast<std::uint8_t>(si + sj)];
  }
  i_ = i;
  j_ = j;
}

}  // namespace core
