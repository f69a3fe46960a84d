#pragma once
// Where the help's parts go: the keys down the left of a panel over most of
// the window, each row's keys, pad buttons and words wrapped in their own
// columns (no pad column when no row has pad buttons), and
// the legend down its right, each texture swatch beside its words. Rows that
// do not fit are left out for a last line that says where all the keys are.
// A picture too narrow for both side by side (narrower than about 4:3) gets
// the legend below the keys, with as many of its entries as fit. Spacing
// scales as TextScale's panelScale says. Window pixels, origin top left,
// y down. No GL.

#include <vector>

#include "hud/HelpContent.h"
#include "hud/OverlayPage.h"

struct HelpPage {
    OverlayPage page;
    // How many of the rows the page shows, from the first.
    std::size_t rowsShown = 0;
};

HelpPage layoutHelp(const std::vector<HelpRow>& rows, const std::vector<LegendEntry>& legend, const TextWidth& widthOf,
                    float lineHeight, int windowWidth, int windowHeight);
