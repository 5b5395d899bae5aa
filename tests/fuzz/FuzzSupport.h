// What the fuzz harnesses share: a check that stops the run as a finding, and texts made from the
// fuzzer's bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/text/Utf.h"

namespace fuzz {

// A broken property is a finding like a crash: libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                                  \
  do {                                                                                         \
    if (!(condition)) {                                                                        \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                            \
    }                                                                                          \
  } while (0)

inline std::string_view Bytes(const std::uint8_t *data, std::size_t size) {
  return {reinterpret_cast<const char *>(data), size};
}

// A text of up to maxLength bytes, read as UTF-8 as the library reads its files (so every character is
// a Unicode scalar value; malformed bytes become U+FFFD).
inline std::wstring Text(FuzzedDataProvider &in, std::size_t maxLength = 64) {
  return core::text::Utf8ToWide(in.ConsumeRandomLengthString(maxLength));
}

}  // namespace fuzz
