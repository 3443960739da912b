// Texts that entities write into the drawing: how wide the host boxes them, and one line of text.
#pragma once

#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "classlib/CString.h"
#include "host/AcGiWorldDraw.h"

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
} // namespace TekstUCrtezu
