// The pad footing's formwork values, entered on the first page or measured in the drawing, with
// the rules that keep the column on the footing: one path for both.
#pragma once

class CWizardTemeljnaStopa;

// The values in the order of their pick buttons.
enum EMeraTemeljneStope : int
{
    emtsA = 0,
    emtsB = 1,
    emtsC = 2,
    emtsD = 3,
    emtsAs = 4,
    emtsBs = 5,
    emtsXs = 6,
    emtsYs = 7,
    emtsBroj = 8
};

enum ERezultatMere : int
{
    // Refused by its first test (or the same a or b again): nothing changed.
    ermOdbijena = 0,
    // Stored; the column moved or shrunk where it no longer fitted, the angles derived again.
    ermPrimljena = 1,
    // a or b whose series cannot be built: it and the direction's segment lengths restored.
    ermBezSerije = 2,
};

// Takes the value (metres) of the kind. A new a or b sets the segments of its direction to
// 30, 40 and 30 % of it and builds the series; a column that no longer fits is centred, then,
// still too long, made a quarter of the side. A new rise (stored one above 0, new one not 0)
// turns the hooked U shapes back into straight bars. as, bs, xs and ys that would put the
// column past an edge are refused, and so is a value outside the first page's range (sides and
// heights from 0.05, the rise and the centre from 0, up to 1000000).
ERezultatMere PostaviMeruTemeljneStope(CWizardTemeljnaStopa& w, int mera, double vrednost);

// The slope angles from the rise and the column's distance to the edges: pi/2 at no distance.
void IzracunajUgloveTemeljneStope(CWizardTemeljnaStopa& w);
