// Names of the library's SVG icons: raw-data resources of the module, one SVG document each,
// 16 x 16 pictures. TcxImageList::AddFromResource loads them.
#pragma once

namespace kit::icons {

// Popup menu.
inline constexpr const wchar_t *Kaydet = L"ICON_Kaydet";                  // a disk with a green arrow
inline constexpr const wchar_t *Excel = L"ICON_Excel";                    // a spreadsheet workbook
inline constexpr const wchar_t *GrafikBar = L"ICON_Grafik_Bar";           // a bar (column) chart
inline constexpr const wchar_t *GrafikLines = L"ICON_Grafik_Lines";       // a line chart
inline constexpr const wchar_t *GrafikPasta = L"ICON_Grafik_Pasta";       // a pie chart
inline constexpr const wchar_t *GrafikSimit = L"ICON_Grafik_Simit";       // a doughnut chart
inline constexpr const wchar_t *Takvim = L"ICON_Takvim";                  // a calendar
inline constexpr const wchar_t *Ayar = L"ICON_Ayar";                      // a page with a wrench
inline constexpr const wchar_t *VarsayilanAyar = L"ICON_Varsayilan_Ayar";  // an open folder, circular arrow

// Forms. They also use GrafikBar for the column chart and Kaydet for saving.
inline constexpr const wchar_t *GrafikAlan = L"ICON_Grafik_Alan";  // an area chart
inline constexpr const wchar_t *OkSol = L"ICON_Ok_Sol";            // arrow pointing left
inline constexpr const wchar_t *OkSag = L"ICON_Ok_Sag";            // arrow pointing right
inline constexpr const wchar_t *OkYukari = L"ICON_Ok_Yukari";      // arrow pointing up
inline constexpr const wchar_t *OkAsagi = L"ICON_Ok_Asagi";        // arrow pointing down
inline constexpr const wchar_t *Yenile = L"ICON_Yenile";           // a circular arrow
inline constexpr const wchar_t *Tamam = L"ICON_Tamam";             // a tick
inline constexpr const wchar_t *Iptal = L"ICON_Iptal";             // a cross

// The popup menu's icons in image-list order.
inline constexpr const wchar_t *MenuIcons[] = {Kaydet,      Excel,  GrafikBar, GrafikLines,   GrafikPasta,
                                               GrafikSimit, Takvim, Ayar,      VarsayilanAyar};

}  // namespace kit::icons
