// The summary-column operations of the chart and settings forms: the three list boxes of a form
// ("ListBox1" columns, "ListBox2" summed, "ListBox3" counted) and the footer and default group
// summaries of the grid's table view, changed together.
#pragma once
#include <string>

#include "kit/forms/Component.h"
#include "kit/forms/ListBox.h"
#include "kit/grid/Grid.h"

// The column whose Name is "Col_" + name (compared exactly, the first in index order), or null; null
// also without a view.
kit::TcxGridColumn *SutunBul(kit::TcxGridTableView *view, const std::wstring &name);

// Frees every footer and default group summary item linked to the column.
void OzetleriKaldir(kit::TcxGridTableView *view, kit::TcxGridColumn *column);

// Replaces the column's summaries by one footer item and one default group item (position spGroup)
// of the kind and display format given.
void OzetEkle(kit::TcxGridTableView *view, kit::TcxGridColumn *column, core::TcxSummaryKind kind,
              const std::wstring &format);

// The three move operations read the selected entry of their source list; without one, or without a
// grid with a table view, they do nothing. Otherwise the column named by the entry (when the grid has
// one) gets its summaries changed inside one update of the view's data controller, and then the name
// is appended to the target list and deleted from the source list. An error while the summaries
// change passes on, after the update has ended, and leaves the lists as they were.

// Summed or counted: the column gets summaries of the kind and format.
void OzeteTasi(kit::TcxGrid *grid, kit::TListBox *source, kit::TListBox *target, core::TcxSummaryKind kind,
               const std::wstring &format);
// Back to the end of the column list: the column loses its summaries.
void OzettenCikar(kit::TcxGrid *grid, kit::TListBox *columnList, kit::TListBox *summaryList);
// Between the summed and the counted list: the column's summaries change to the kind and format.
void OzetTuruDegistir(kit::TcxGrid *grid, kit::TListBox *source, kit::TListBox *target, core::TcxSummaryKind kind,
                      const std::wstring &format);

// Fills the form's "ListBox1" with the bare names of the view's columns (Name without its first four
// characters) and "ListBox2"/"ListBox3" with the lists ToplanacakSutunlar/SayilacakSutunlar stored in
// the settings file's section gridName + "_Ayarlar". Nothing happens when one of the three list boxes
// is missing. The library's errors are dropped; the lists keep what was filled up to then.
void SutunListeleriniDoldur(const std::wstring &gridName, kit::TcxGridTableView *view, kit::TComponent *form);

// Replaces the target list by the names of a comma list (settings-file comma list rules: quoted
// pieces, empty pieces kept) and deletes from the column list, for each name, the first entry that
// equals it without regard to letter case. The library's errors are dropped.
void ListeyeAktar(kit::TListBox *columnList, kit::TListBox *target, const std::wstring &text);
