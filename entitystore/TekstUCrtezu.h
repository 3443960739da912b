// Texts and lines that entities write into the drawing: how wide the host boxes a text, one line
// of text, one polyline.
#pragma once

#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "classlib/CString.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"

#include <vector>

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
} // namespace TekstUCrtezu
