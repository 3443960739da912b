// The series line and its segments as values: defaults, equality and the diagnostic text.
#include "geometryzvx/series/LinijaSerije.h"

#include "classlib/CString.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

namespace
{
// Radians to degrees. Angles are held and compared in radians; only the diagnostic text is
// converted.
const double kStepeni = 57.29577951308232;
}

// In radians: 0.0872665 * 57.29578 gives 5 degrees.
const double CLinijaSerije::gm_cdMinDozvoljeniUgao = 0.08726646259971647;
// Shared by all lines in the process and changeable at run time; 10 holds until something assigns
// another spacing.
double CLinijaSerije::gm_dPoslednjiZadatRazmak = 10.0;

// Builds one geometric segment and one series segment, so the polyline and the segment array start
// out in step. The line runs along x, perpendicular to the default normal (0,0,1).
CLinijaSerije::CLinijaSerije()
{
    m_Poli3d.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), TPL_BILO_KOJI, 0, CToler::gDefltTol);
    CSegmentLinijeSerije segment;
    segment.PodrazumevaneVrednostiIndeksovZaRedakPrikaz(0);
    m_nizSegmenata.Add(segment);
}

// Kind, nodes and segment count are checked before the scalar fields, and the first mismatch
// answers 0. Angles are compared as plain numbers, so two that differ by a full turn count as
// different.
int CLinijaSerije::Jednake(CLinijaSerije const& l, CToler const& tol) const
{
    if (this == &l) return 1;
    if (m_eTipGeomLinije != l.m_eTipGeomLinije || !m_Poli3d.PodudarniCvorovi(l.m_Poli3d, tol)) return 0;
    // Must come before the loop, which uses one index for both arrays.
    if (m_nizSegmenata.GetSize() != l.m_nizSegmenata.GetSize()) return 0;
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
        if (!m_nizSegmenata[i].Jednake(l.m_nizSegmenata[i], tol)) return 0;
    // One tolerance serves lengths, parameters and angles alike.
    auto jednaki = [&](double a, double b) { return CToler::Jednaki(a, b, tol); };
    return m_bRadijalno == l.m_bRadijalno && jednaki(m_dVisina, l.m_dVisina) &&
           m_Normala.IsEqual(l.m_Normala, tol) && jednaki(m_dUgao, l.m_dUgao) &&
           jednaki(m_dParamPresekaLS, l.m_dParamPresekaLS) &&
           jednaki(m_dParamPresekaSipkeSred, l.m_dParamPresekaSipkeSred) &&
           jednaki(m_dParamPresekaSipkePoc, l.m_dParamPresekaSipkePoc) &&
           jednaki(m_dParamPresekaSipkeKraj, l.m_dParamPresekaSipkeKraj) &&
           jednaki(m_dParamKL1, l.m_dParamKL1) && jednaki(m_dParamKL2, l.m_dParamKL2) &&
           m_bUodnosuNaLS == l.m_bUodnosuNaLS && m_nIndexFiksneTacke == l.m_nIndexFiksneTacke &&
           jednaki(m_dNagib, l.m_dNagib);
}

CString CLinijaSerije::Dump(int nivo) const
{
    // Two spaces per level: level 2 indents every line by four.
    const CString uvlaka(L' ', 2 * nivo);
    const wchar_t* tip = m_eTipGeomLinije == eDuz    ? L"duz"
                         : m_eTipGeomLinije == eLuk  ? L"luk"
                         : m_eTipGeomLinije == eKrug ? L"krug"
                                                     : L"???";
    CString tekst;
    // The casts are needed because a variadic call takes a plain pointer for %s, not a string
    // object.
    tekst.AppendFormat(L"%s*LinSer T:%s Sg:%d G:%s\n", (const wchar_t*)uvlaka, tip, m_nizSegmenata.GetSize(),
                       (const wchar_t*)m_Poli3d.Dump());
    // Printed numbers start at 1, so S1 is the segment at index 0.
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
        tekst.AppendFormat(L"%sS%d. %s\n", (const wchar_t*)uvlaka, i + 1,
                           (const wchar_t*)m_nizSegmenata[i].Dump());
    if (m_eTipGeomLinije == eDuz)
        tekst.AppendFormat(L"%svN=(%g,%g,%g)\n", (const wchar_t*)uvlaka, m_Normala.GetX(), m_Normala.GetY(),
                           m_Normala.GetZ());
    // The start and end bar crossing parameters are not printed, so lines with the same text can
    // still be unequal in Jednake.
    tekst.AppendFormat(L"%sR:%d Vs=%g Ug=%g pLS=%g pSip=%g\n", (const wchar_t*)uvlaka, m_bRadijalno,
                       m_dVisina, m_dUgao * kStepeni, m_dParamPresekaLS, m_dParamPresekaSipkeSred);
    tekst.AppendFormat(L"%spKL1=%g pKL2=%g LS:%d iF=%d Ng=%g\n", (const wchar_t*)uvlaka, m_dParamKL1,
                       m_dParamKL2, m_bUodnosuNaLS, m_nIndexFiksneTacke, m_dNagib * kStepeni);
    return tekst;
}

int CSegmentLinijeSerije::Jednake(CSegmentLinijeSerije const& s, CToler const& tol) const
{
    auto jednaki = [&](double a, double b) { return CToler::Jednaki(a, b, tol); };
    if (!jednaki(m_dPocParam, s.m_dPocParam) || m_nBrojKomada != s.m_nBrojKomada ||
        !jednaki(m_dRazmak, s.m_dRazmak))
        return 0;
    // Only the bits in kSviBiti decide; a difference in any other bit is ignored.
    if ((m_nZastavice & kSviBiti) != (s.m_nZastavice & kSviBiti)) return 0;
    if (!jednaki(m_dParamMK, s.m_dParamMK) || !jednaki(m_dOdstojanjeMK, s.m_dOdstojanjeMK) ||
        !jednaki(m_dParamTackeNaSeg, s.m_dParamTackeNaSeg))
        return 0;
    // The index lists must match in order too: 1, 3 and 3, 1 are different.
    if (m_nizIndeksaZaRedakPrikaz.GetSize() != s.m_nizIndeksaZaRedakPrikaz.GetSize()) return 0;
    for (int i = 0; i < m_nizIndeksaZaRedakPrikaz.GetSize(); ++i)
        if (m_nizIndeksaZaRedakPrikaz[i] != s.m_nizIndeksaZaRedakPrikaz[i]) return 0;
    return m_dNagibLinijeTeksta == s.m_dNagibLinijeTeksta &&
           m_eNacinCrtanjaLinijeKote == s.m_eNacinCrtanjaLinijeKote;
}

CString CSegmentLinijeSerije::Dump() const
{
    CString tekst;
    // The four digits after PKNB follow the order of the getters: 1001 means the start bar is
    // owned and the last flag is set.
    tekst.Format(L"pLS0=%g N=%d e=%g PKNB:%d%d%d%d pMK=%g oMK=%g pTSG=%g", m_dPocParam, m_nBrojKomada,
                 m_dRazmak, GetPripadaPocSipka(), GetPripadaKrajSipka(), ImaNulaKomada(),
                 GetZadnjiSetBrojKomada(), m_dParamMK, m_dOdstojanjeMK, m_dParamTackeNaSeg);
    return tekst;
}

void CSegmentLinijeSerije::SetParamTackeNaSeg(double p)
{
    // Clamps to the segment: 1.2 is stored as 1, -0.3 as 0.
    m_dParamTackeNaSeg = p > 1.0 ? 1.0 : p < 0.0 ? 0.0 : p;
}

// Stores both values as given; unlike SetParamTackeNaSeg, it does not clamp the parameter to 0..1.
void CSegmentLinijeSerije::SetPodatkeMedjukote(double param, double odstojanje)
{
    m_dParamMK = param;
    m_dOdstojanjeMK = odstojanje;
}
