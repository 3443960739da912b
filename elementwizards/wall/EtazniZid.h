// One wall on one storey: its length, thickness, cover and distance x, the horizontal, vertical
// and "S" bars (diameter, steel grade, end, spacing) and the lap length. Lengths in metres.
#pragma once

#include "coresvc/FilerUser.h"
#include "classlib/CString.h"

class CPropis;

class CEtazniZid : public CFilerUser
{
public:
    // Bar ends, in the order of the page's list.
    enum
    {
        ekKuka = 0,
        ekPokazivac = 1,
        ekSlobodan = 2,
    };

    // The distance x is stored before the cover a; the "S" shape flag in one byte.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // The defaults, with the steel of the drawing's standard: its example grade for all bars, the
    // grade's example bar shape for the horizontal and vertical bars and its stirrup shape for
    // the "S" bars; hooked ends when the grade has hooks, else free ends.
    void PostaviPodrazumevano();
    // Grades and diameters the standard lacks are replaced by its own.
    void ProveriCelikIPrecnike(const CPropis& propis);

    double m_dSirina = 1.0;
    double m_dRezerva = 1.0;
    double m_dDebljina = 0.2;
    double m_dZastitniSloj = 0.015;
    double m_dRastojanje = 0.03;
    CString m_strPrecnikH;
    CString m_strCelikH;
    int m_nKrajH = ekKuka;
    double m_dRazmakH = 0.1;
    CString m_strPrecnikV;
    CString m_strCelikV;
    int m_nKrajV = ekKuka;
    double m_dRazmakV = 0.1;
    double m_dLpr = 0.2;
    bool m_bOblikC = false;
    CString m_strPrecnikS;
    CString m_strCelikS;
    double m_dLsa = 0.3;

    template <class O, class Op> static bool Polja(O& o, Op& op);
};
