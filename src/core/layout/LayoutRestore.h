// Restoring a stored layout onto the columns a view has: the stored values replace the present ones
// column by column, matched by the stored name; no column is ever added or removed.
#pragma once
#include "core/layout/ViewLayout.h"

namespace core::layout {

// The layout the view takes when `stored` is restored onto it.
// `current` describes the view as it is now: every existing column, each with its Name and present values
// (widths at `targetDpi`). The result holds the same columns in the same order, with:
//  - each value that `stored` holds for the view, or for the column of the same Name, in place of the
//    present one; stored columns that match no existing column are ignored;
//  - stored widths converted from their SourceDPI (the column's, else the view's, else 96) to `targetDpi`
//    (96 when not above 0); a negative width is ignored; SourceDPI set to `targetDpi`;
//  - Index renumbered 0..n-1 in the order of the resulting Index values (on a tie a column with a stored
//    Index comes first, then the present order), so the positions stay a permutation even when the file
//    names only some of the columns or repeats a position;
//  - the grouped columns (GroupIndex >= 0) renumbered 0..k-1 in the order of their GroupIndex, the others -1;
//  - the sorted columns (SortOrder other than soNone) renumbered 0..k-1 in the order of their SortIndex
//    (a column without one last), the others -1.
// The view's Version and ConditionalFormattingCount stay as they are.
ViewLayout RestoreLayout(const ViewLayout &current, const ViewLayout &stored, int targetDpi);

// `value` measured at `fromDpi`, at `toDpi`, rounded to the nearest; a resolution not above 0 counts as 96.
int ScaleToDpi(int value, int fromDpi, int toDpi);

}  // namespace core::layout
