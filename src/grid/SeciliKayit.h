// The focused record and the document chosen by a double-click, kept for the host to poll. Both are
// process-wide, shared by all grids, start empty and are never reset: a value recorded by a grid that
// is destroyed before the host polls is still handed out.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// A document: its kind (1 invoice, 2 delivery note, 3 offer, 4 any other row) and its number.
struct Belge {
  std::int32_t Tur = 0;
  std::int32_t No = 0;
  bool operator==(const Belge &) const = default;
};

// The document of a double-clicked row, from its integration text (the value of the column
// "col_entegrasyon" as text; empty without that column) and its key text (the value of the column
// "col_blkodu" as text). The kind is the first tag found in the trimmed integration text, in this
// order, letters compared exactly: "FT_" 1, "FTO_" 1, "IRS_" 2, "teklif" 3. For these the number is
// the text after the first underscore (the whole text when it has none) as a 32-bit integer; only a
// number above 0 makes a document, otherwise there is none. Without a tag the kind is 4 and the
// number is the trimmed key text as an integer, 0 when it is none: the host gets the row's key.
std::optional<Belge> BelgeyiBelirle(std::wstring_view entegrasyonMetni, std::wstring_view anahtarMetni);

// Records a value for the host: it replaces a value the host has not collected yet.
void BekleyenBelgeyiYaz(const Belge &belge);
void SeciliKayitNoYaz(std::int32_t kayitNo);

// When a value waits: writes it (the kind before the number), clears the wait and returns true.
// Otherwise, or when an address is null, returns false and writes nothing.
bool BekleyenBelgeyiAlW(int *belgeTuru, int *belgeNo);
bool SeciliKayitNoAlW(int *kayitNo);
