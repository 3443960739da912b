// A label written as a sequence of plain and marked pieces (a position number in a circle, a
// count in a frame): measured and drawn along a direction, above or below a reference line.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "settings/OznaceniTekst.h"
#include "settings/TipSimbolaTekstaKote.h"

class CGfxContext;
class CTacka2d;
class CVektor2d;
struct pgLinija;
struct pgTekstSaImenomFonta;

// d: mark factor, with f also the height factor of marked pieces; e: the gap after a marked
// piece against the gap before it; f: marked pieces small, centred across the line, no gaps;
// g: with f the layout's mark factor is d * g.
class GFXCONTEXT_API CNizOznacenihTekstova : public OCArray<COznaceniTekst>
{
public:
    enum ERavnanje : int
    {
        eIznad = 0, // above the line; any other value below it
        eIspod = 1,
    };

    CNizOznacenihTekstova() = default;
    CNizOznacenihTekstova(CNizOznacenihTekstova const& other) = default;
    CNizOznacenihTekstova& operator=(CNizOznacenihTekstova const& other) = default;
    ~CNizOznacenihTekstova() = default;

    // Marked pieces in the bracket pair of the mark kind; kinds without brackets none.
    CString TekstualniOpis(STipSimbolaTekstaKote::ETipSimbola tip) const;
    double DajVisinuPisanija(CGfxContext* gc, pgTekstSaImenomFonta const& normalni,
                             pgTekstSaImenomFonta const& oznaceni) const;
    double VertikalniGabarit(CGfxContext* gc, CVektor2d const& pravac, ERavnanje ravnanje,
                             pgTekstSaImenomFonta const& normalni, pgTekstSaImenomFonta const& oznaceni,
                             double faktor) const;
    // World units along the direction.
    double Duzina(CGfxContext* gc, CVektor2d const& pravac, ERavnanje ravnanje,
                  pgTekstSaImenomFonta const& normalni, pgTekstSaImenomFonta const& oznaceni, double d,
                  double e, int f, double g) const;
    // Centred on the width from the position; a simulated pass only widens the extents.
    void Crtaj(CGfxContext* gc, CTacka2d const& polozaj, CVektor2d const& pravac, double sirina,
               ERavnanje ravnanje, pgTekstSaImenomFonta const& normalni, pgTekstSaImenomFonta const& oznaceni,
               pgLinija const& olovka, STipSimbolaTekstaKote::ETipSimbola tip, double d, double e, int f,
               double g) const;

private:
    double _DuzinaSimulirano(CGfxContext* gc, pgTekstSaImenomFonta const& normalni,
                             pgTekstSaImenomFonta const& oznaceni) const;
};
