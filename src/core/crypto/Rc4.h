// The RC4 stream cipher as published, with a configurable number of leading keystream bytes
// discarded (the settings files drop the first 3072). One object is one continuous keystream:
// successive calls of Apply carry on where the previous one stopped, so data may be fed in blocks
// of any size and the result equals one call over the whole data. Enciphering and deciphering are
// the same transformation.
#pragma once
#include <cstddef>
#include <cstdint>

namespace core {

class Rc4 {
 public:
  // Keystream bytes the settings-file cipher discards before the first byte it uses.
  static constexpr std::size_t kDiscarded = 3072;

  // key: the key bytes, at least one (an empty key throws EArgumentError); any length is accepted,
  // the key schedule cycles through it. discard: keystream bytes produced and dropped up front.
  Rc4(const std::uint8_t *key, std::size_t keyLength, std::size_t discard = kDiscarded);

  // The next keystream byte.
  std::uint8_t Next();
  // Combines length bytes of data in place, by exclusive or, with the next keystream bytes.
  void Apply(std::uint8_t *data, std::size_t length);

 private:
  std::uint8_t s_[256];
  std::uint8_t i_ = 0;
  std::uint8_t j_ = 0;
};

}  // namespace core
