#pragma once
// The verdict on the sheet's first page: a band across the page above the
// sheet block, the lift as a whole in its heading, a cell per check with
// its word and the figure that decides it, then a critical lift's reasons
// and a drawing cut by its scale. Green for OK, red for NOT OK, grey for
// not checked, in type no smaller than the title block's values, so that
// nobody signs past a failed check.
#include "platform/Canvas.h"
#include "platform/PixelRect.h"
#include "sheet/VerdictLines.h"

// The band's height for its width at a cell height of font pixels, pad
// pixels inside each cell.
int VerdictBandHeight(Canvas& canvas, const VerdictText& verdict, int width, int font, int pad);

void DrawVerdictBand(Canvas& canvas, const PixelRect& band, const VerdictText& verdict, int font, int pad);

// The colours of a verdict: the cell's fill and its word's ink (0x00BBGGRR).
int VerdictFill(CheckVerdict verdict);
int VerdictInk(CheckVerdict verdict);
