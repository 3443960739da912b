// The strip footing's formwork values, entered on the first page or measured in the drawing,
// with the rules that keep the wall on the footing: one path for both.
#pragma once

#include "elementwizards/footing/MereTemeljneStope.h"

class CWizardTemeljnaTraka;

// The values in the order of their pick buttons.
enum EMeraTemeljneTrake : int
{
    emttA = 0,
    emttC = 1,
    emttD = 2,
    emttL = 3,
    emttX = 4,
    emttB = 5,
    emttBroj = 6
};

// Takes the value (metres) of the kind as the first page does. The same a or L again, L up to
// 0.1, and b or x that would put the wall past the far edge are refused. A value whose series
// cannot be built is restored. A smaller a that the wall no longer fits makes the wall a/4 wide
// and centred. The slope angles are derived again after every value not refused.
ERezultatMere PostaviMeruTemeljneTrake(CWizardTemeljnaTraka& w, int mera, double vrednost);

// A length measured in the drawing for the kind (metres): a taken only above x + b, L only above
// 2a, x and b only while the wall stays short of the far edge, c and d always; then as typed.
ERezultatMere PrimeniIzmerenuDuzinuTrake(CWizardTemeljnaTraka& w, int mera, double vrednost);

// The slope angles from the rise and the wall's distances to the edges: pi/2 at no distance.
void IzracunajUgloveTemeljneTrake(CWizardTemeljnaTraka& w);
