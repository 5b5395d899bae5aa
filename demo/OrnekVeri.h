// The demo host's sample data: the settings file made from the library's default settings, and two
// generated queries (account and stock movements) declared and loaded through the exports.
#pragma once
#include <windows.h>

#include <string>

#include "velmora.h"

namespace ornek {

struct Api {
  decltype(&GridSutunEkle) SutunEkle = nullptr;
  decltype(&GridHafizadanVeriYukle) HafizadanYukle = nullptr;
};

// Writes "Velmora_Ayarlari.ini" beside the demo from the default settings that Velmora.dll carries,
// when the file is missing or fresh is set. The stored layouts of the two grids are left out: they
// were stored for the full queries of these grids, while the demo's queries are shorter.
// `ek` (UTF-8 settings text) is appended to what is written.
void AyarDosyasiHazirla(HMODULE dll, const std::wstring &folder, bool fresh, const std::string &ek = {});

// Settings text that groups the account movements by their city when their layout is restored after
// loading (the layout section of the column "İli", the column created 11th).
extern const char *const kCariSehreGore;
// Settings text that gives the stock movements' "Kpb Tutarı" (the column created 9th) room for its
// footer total, which the default column width shows as "#########".
extern const char *const kStokTutariGenis;

// Declares the columns of the account movements and loads `count` generated records into grid.
void CariHareketleri(const Api &api, int grid, int count);
// The same for the stock movements.
void StokHareketleri(const Api &api, int grid, int count);

}  // namespace ornek
