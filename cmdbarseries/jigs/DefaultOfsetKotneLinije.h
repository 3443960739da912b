// The default distance of a new series' dimension line from the series line.
#pragma once

// In drawing units, from the drawing properties of series in longitudinal section (kinds 1 and
// 4) or in cross section (kinds 2 and 5); 0 for the series in plan (kinds 0 and 3).
double gfnDefaultOfsetKotneLinije(int tipSerije, double razmera, double metaraPoJedinici);

// The same with the scale and the unit of the current drawing.
double gfnDefaultOfsetKotneLinije(int tipSerije);
