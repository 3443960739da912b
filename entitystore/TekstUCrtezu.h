// Texts and lines that entities write into the drawing: how wide the host boxes a text, one line
// of text, one polyline.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "classlib/CString.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"
#include "coresvc/OCArray.h"
#include "settings/OznaceniTekst.h"
#include "settings/TipSimbolaTekstaKote.h"

#include <vector>

class epgTekstKote;

namespace TekstUCrtezu
{
// A character of text is this wide, in text heights, as the host boxes the text it draws.
constexpr double kSirinaZnaka = 0.9;

inline double SirinaTeksta(const CString& tekst, double visina, double faktorSirine)
{
    return tekst.GetLength() * visina * faktorSirine * kSirinaZnaka;
}

// An empty text writes nothing.
inline void NapisiTekst(AcGiWorldDraw* wd, const CTacka& t, const CVektor& normala, const CVektor& pravac,
                        double visina, const CString& tekst, double faktorSirine = 1.0)
{
    if (!tekst.IsEmpty())
        wd->geometry().text(t.GetAcGePoint(), normala.GetAcGeVector(), pravac.GetAcGeVector(), visina,
                            faktorSirine, 0.0, tekst);
}

// A polyline through the points, repeated points dropped; a single point draws as a dot.
inline void Linija(AcGiWorldDraw* wd, const std::vector<CTacka>& tacke)
{
    std::vector<AcGePoint3d> t;
    for (const CTacka& p : tacke)
        if (t.empty() || !CTacka(t.back()).IsEqual(p, CToler::gDefltTol)) t.push_back(p.GetAcGePoint());
    if (t.size() == 1) t.push_back(t.back());
    if (!t.empty()) wd->geometry().polyline((Adesk::UInt32)t.size(), t.data());
}

// One row of a label in drawing units: plain pieces in the text height, the marked piece (the
// position number) in the position height inside its mark.
struct SStilReda
{
    double visina = 0;
    double visinaOznacenog = 0;
    double faktorSirine = 1.0;
    STipSimbolaTekstaKote::ETipSimbola tip = STipSimbolaTekstaKote::etsBezSimbola;
    // The mark against one character cell of the marked height; the gap after it against the
    // gap before it.
    double velicinaSimbola = 1.0;
    double razmakPosle = 1.0;
    int bojaTeksta = 7;
    int bojaPozicije = 7;
    int bojaSimbola = 7;
};

// The style's fonts and mark, its heights times k.
ENTITYSTORE_API SStilReda StilReda(const epgTekstKote& tekst, double k);
// The length of the row along its direction.
ENTITYSTORE_API double DuzinaReda(const OCArray<COznaceniTekst>& komadi, const SStilReda& stil);
// How far a row stands off its line: the label layout's spacing of its pieces, marks included.
ENTITYSTORE_API double OdmakReda(const OCArray<COznaceniTekst>& komadi, const SStilReda& stil);
// The row from the point along pravac, above the line through it (gore the unit across the line
// towards the upper side) or hanging below it, OdmakReda off the line; an empty row writes
// nothing.
ENTITYSTORE_API void NapisiRed(AcGiWorldDraw* wd, const OCArray<COznaceniTekst>& komadi, const CTacka& tacka,
                               const CVektor& normala, const CVektor& pravac, const CVektor& gore, bool iznad,
                               const SStilReda& stil);
} // namespace TekstUCrtezu
