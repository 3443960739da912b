// Intermediate dimensions of a series line: their places per segment, set from picked points,
// copied from another line, and the records their drawing reads.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/PodaciMedjukoteSerije.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// The series in plan label the segments themselves, the others the dimension line.
bool MedjukoteUOsnovi(EtipSerije tip)
{
    return tip == eKonstSerijaUOsnovi || tip == ePromSerijaUOsnovi;
}

// Left of the line from its start seen along the normal: n x d, unit.
CVektor MedjukoteLevo(CDuz const& duz, CVektor const& n, CToler const& tol)
{
    CVektor d = duz.GetVektor();
    d.Normalizuj(tol);
    // The order of the product fixes the sign of every stored distance. MedjukotaIzTacke measures
    // with this vector and PopuniMedjukotu places with it, so reversing it would mirror the
    // existing labels.
    CVektor p = n * d;
    p.Normalizuj(tol);
    return p;
}

CPoliLinija3d MedjukoteKaoPoli(ASegment3d const& s, CToler const& tol)
{
    CPoliLinija3d p;
    p.DodajSegment(s, TPL_KRAJ, 0, tol);
    return p;
}
} // namespace

void CLinijaSerije::SetPodatkeMedjukoteSegmenta(int i, double param, double odstojanje)
{
    m_nizSegmenata[i].SetPodatkeMedjukote(param, odstojanje);
}

// Kept apart from the label's own place; PopuniMedjukotu turns it into m_TackaNaSegmentu.
void CLinijaSerije::SetPodatkeMedjukoteSegmenta2(int i, double t)
{
    m_nizSegmenata[i].SetParamTackeNaSeg(t);
}

// An angle about the label's normal, counted from the direction of the segment; 0 leaves the text
// along it.
void CLinijaSerije::PostaviNagibLinijeTeksta(int i, double nagib)
{
    m_nizSegmenata[i].PostaviNagibLinijeTeksta(nagib);
}

void CLinijaSerije::PostaviNacinCrtanjaLinijeKote(int i, CSegmentLinijeSerije::ENacinCrtanjaVezneLinije nacin)
{
    m_nizSegmenata[i].PostaviNacinCrtanjaLinijeKote(nacin);
}

// The order matters: places are reset first, then moved out of the strip, and the single arc is
// shifted last, because PomeriDefaultMedjukoticeVanOblasti recognises default labels by a
// parameter of exactly 0.5.
void CLinijaSerije::ResetPolozajeMedjukota(double x)
{
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
    {
        CSegmentLinijeSerije& s = m_nizSegmenata[i];
        s.ResetPodatkeMedjukote();
        s.SetParamTackeNaSeg(0.5);
        s.PostaviNagibLinijeTeksta(0.0);
    }
    PomeriDefaultMedjukoticeVanOblasti(x);
    if (m_eTipGeomLinije == eLuk && m_nizSegmenata.GetSize() == 1)
    {
        CSegmentLinijeSerije& s = m_nizSegmenata[0];
        // Moves just the parameter; the distance found by the previous step is kept.
        s.SetPodatkeMedjukote(0.45, s.GetOdstojanje());
        s.SetParamTackeNaSeg(0.45);
    }
}

// Shifts labels out of the strip when the dimension line lies inside it. With upright bars, flag
// 1, an offset of 0.5 and x = 2, the distance becomes -2.5 from the dimension line, which is 2
// beyond the edge.
void CLinijaSerije::PomeriDefaultMedjukoticeVanOblasti(double x)
{
    if (m_dVisina == 0.0 || !KotnaLinijaUnutarVisine()) return;
    const double pi = std::numbers::pi;
    // The offset runs along the bars while labels are placed at right angles to the line: an
    // offset of 4 at 30 degrees is a distance of 2.
    const double k = m_bRadijalno ? m_dParamKL2 : std::sin(m_dUgao) * m_dParamKL2;
    // The side of the strip the dimension line is measured from, by the direction of the bars.
    const bool premaUnutra = m_bRadijalno ? m_dUgao == pi / 2 : (m_dUgao > 0.0 && m_dUgao < pi);
    // The two edges of the strip have their outer sides in opposite directions, so the sign
    // depends both on where the bars point and on which edge is the base.
    const double s = (premaUnutra == (m_bUodnosuNaLS != 0)) ? -1.0 : 1.0;
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
    {
        CSegmentLinijeSerije& seg = m_nizSegmenata[i];
        // Exact comparison on purpose: a label that has been placed elsewhere keeps its place.
        if (seg.GetParamMKnaSegmentu() == 0.5 && seg.GetOdstojanje() == 0.0)
            seg.SetPodatkeMedjukote(0.5, s * x - k);
    }
}

// Yields the geometry a label refers to: 1 for a line in duz, 0 for an arc in luk, -1 for none. A
// caller that goes through all segments can pass komadi, which saves splitting the dimension line
// anew for each one.
int CLinijaSerije::GeometrijaMedjukote(int i, EtipSerije tip, OCArray<CPoliLinija3d> const* komadi, CDuz& duz,
                                       CLuk& luk, CToler const& tol) const
{
    if (MedjukoteUOsnovi(tip)) return GetGeometrijuSegmenta(i, duz, luk, tol);
    // Declared outside the branch because komadi may point to it until the end of the method.
    OCArray<CPoliLinija3d> sopstveni;
    if (!komadi)
    {
        GetKotnuLinijuPodeljenuNaSegmente(sopstveni, tol);
        komadi = &sopstveni;
    }
    // Covers both an index past the pieces and a piece left empty because its ends coincide.
    if (i >= komadi->GetSize() || (*komadi)[i].BrojSegmenata() < 1) return -1;
    return (*komadi)[i].GetSegment(0, duz, luk, tol) == ASegment3d::SG_DUZ3D ? 1 : 0;
}

void CLinijaSerije::SetTackuMedjukoteSegmenta(int i, CTacka const& p, EtipSerije tip, CToler const& tol,
                                              int bTekst, double duzinaTeksta,
                                              CPodaciMedjukoteSerije const* podaci, int bSamoTekst)
{
    CDuz duz;
    CLuk luk;
    const int jeDuz = GeometrijaMedjukote(i, tip, nullptr, duz, luk, tol);
    if (jeDuz < 0) return;
    MedjukotaIzTacke(i, p, jeDuz, duz, luk, tol, bTekst, duzinaTeksta, podaci, bSamoTekst);
}

// Stores up to two things: with bTekst, the point on the segment nearest to the text, and unless
// bSamoTekst is also set, the place of the label as a parameter and a signed distance.
void CLinijaSerije::MedjukotaIzTacke(int i, CTacka const& p, int jeDuz, CDuz const& duz, CLuk const& luk,
                                     CToler const& tol, int bTekst, double duzinaTeksta,
                                     CPodaciMedjukoteSerije const* podaci, int bSamoTekst)
{
    CSegmentLinijeSerije& s = m_nizSegmenata[i];
    if (bTekst)
    {
        // The end of the text nearer the middle of the segment.
        const CVektor u = podaci ? podaci->m_PravacTeksta : CVektor();
        const CTacka E1 = p - u * (duzinaTeksta / 2), E2 = p + u * (duzinaTeksta / 2);
        const CTacka M = jeDuz ? duz.Linear(0.5) : luk.Linear(0.5);
        const double d1 = CVektor(M, E1).Duzina(), d2 = CVektor(M, E2).Duzina();
        // For a text of length 4 centred at 10 the ends are 8 and 12; with the middle of the
        // segment at 15, the end at 12 is taken.
        const CTacka E = CToler::ManjiJednak(d1 * d1, d2 * d2, tol) ? E1 : E2;
        double t = 0.0;
        if (jeDuz)
        {
            duz.ParamTacke(E, t, tol);
            // The point has to lie on the segment, so a text beyond an end is tied to that end.
            t = std::clamp(t, 0.0, 1.0);
        }
        else
        {
            double dr = 0.0;
            luk.GetRelativneKoordinateTacke(E, t, dr, tol);
            // Parameters from 1 to 2 lie on the rest of the circle, running from the arc's end
            // back to its start. The nearer end is taken: 1.2 becomes 1 and 1.7 becomes 0.
            if (t > 1.5)
                t = 0.0;
            else if (t > 1.0)
                t = 1.0;
        }
        s.SetParamTackeNaSeg(t);
    }
    if (bTekst && bSamoTekst) return;
    double polozaj = 0.0, odstojanje = 0.0;
    if (jeDuz)
    {
        // Not held to 0 to 1 here, so a label may stand beyond the ends of its segment.
        duz.ParamTacke(p, polozaj, CToler::gDefltTol);
        odstojanje = CVektor::SkalarniProizvod(CVektor(duz.GetTeme1(), p),
                                               MedjukoteLevo(duz, GetNormaluNaRavan(), tol));
    }
    else
        luk.GetRelativneKoordinateTacke(p, polozaj, odstojanje, tol);
    // PopuniMedjukotu reverses this pair, so both must read the parameter and the sign of the
    // distance alike.
    s.SetPodatkeMedjukote(polozaj, odstojanje);
}

void CLinijaSerije::SetTackuMedjukote2(int i, CTacka const& p, EtipSerije tip, CToler const& tol)
{
    CDuz duz;
    CLuk luk;
    const int jeDuz = GeometrijaMedjukote(i, tip, nullptr, duz, luk, tol);
    if (jeDuz < 0) return;
    TackaNaSegmentuIzTacke(i, p, jeDuz, duz, luk, tol);
}

void CLinijaSerije::TackaNaSegmentuIzTacke(int i, CTacka const& p, int jeDuz, CDuz const& duz,
                                           CLuk const& luk, CToler const& tol)
{
    // Starts out of range, so a call that sets no parameter changes nothing.
    double t = -1.0;
    if (jeDuz)
        duz.ParamTacke(p, t, CToler::gDefltTol);
    else if (!luk.ParamTacke(luk.NajblizaTacka(p, tol), t, tol))
        return;
    // A point beyond the ends is ignored and the earlier value stays, unlike the text in
    // MedjukotaIzTacke, which is moved to the nearest end.
    if (t >= 0.0 && t <= 1.0) m_nizSegmenata[i].SetParamTackeNaSeg(t);
}

// Copies label places for the segments both lines have; any further segments here keep their own.
// The place of the dimension line is copied too, since the label distances are measured from it.
void CLinijaSerije::PrekopirajPodatkeMedjukota(CLinijaSerije const& izvor)
{
    const int n = std::min(m_nizSegmenata.GetSize(), izvor.m_nizSegmenata.GetSize());
    // A shorter source has no counts to agree with.
    bool istiBrojevi = n == m_nizSegmenata.GetSize();
    for (int i = 0; i < n; ++i)
    {
        CSegmentLinijeSerije& s = m_nizSegmenata[i];
        CSegmentLinijeSerije const& z = izvor.m_nizSegmenata[i];
        s.SetPodatkeMedjukote(z.GetParamMKnaSegmentu(), z.GetOdstojanje());
        s.SetParamTackeNaSeg(z.GetParamTackeNaSeg());
        s.PostaviNagibLinijeTeksta(z.DajNagibLinijeTeksta());
        s.PostaviNacinCrtanjaLinijeKote(z.DajNacinCrtanjaLinijeKote());
        if (s.GetBrojKomada() != z.GetBrojKomada()) istiBrojevi = false;
    }
    m_dParamKL1 = izvor.m_dParamKL1;
    m_dParamKL2 = izvor.m_dParamKL2;
    m_bUodnosuNaLS = izvor.m_bUodnosuNaLS;
    // The index lists name single bars, so they fit only when the piece counts agree: index 7 from
    // a segment of 8 pieces means nothing in one of 5.
    if (!istiBrojevi) return;
    for (int i = 0; i < n; ++i)
        m_nizSegmenata[i].PostaviNizIndeksovZaRedakPrikaz(
            izvor.m_nizSegmenata[i].DajNizIndeksovZaRedakPrikaz());
}

// Takes the middle of each segment on the reference edge and, for a series with height, moves it
// to the middle of the bar found there. centri has one entry per segment even when there is no
// reference line.
void CLinijaSerije::GetCentreSegmenata(OCArray<CTacka>& centri, CToler const& tol) const
{
    const int n = m_nizSegmenata.GetSize();
    centri.RemoveAll();
    centri.SetSize(n);
    CPoliLinija3d K, R;
    GetKotnuIrefPoli(K, R, tol);
    if (R.BrojSegmenata() < 1) return;
    const double L = R.Duzina();
    for (int i = 0; i < n; ++i)
    {
        int segment = 0;
        double u = 0.0;
        centri[i] =
            R.GetTackuOdParam((m_nizSegmenata[i].GetPocParam() + KrajSegmenta(i)) / 2, L, segment, u, tol);
        CDuz sipka;
        double q = 0.0;
        // If no bar is found at that point, the centre stays on the reference edge.
        if (m_dVisina > 0.0 && NadjiDuzSegmentaPodKursorom(centri[i], sipka, q, CToler::gDefltTol))
            centri[i] = sipka.Linear(0.5);
    }
}

// Places and geometry come from this line, while length, count and spacing come from brojevi, so a
// line can be labelled with the numbers of another one.
void CLinijaSerije::GetPodatkeZaMedjukote(CLinijaSerije const& brojevi, OCArray<CPodaciMedjukoteSerije>& out,
                                          EtipSerije tip, CToler const& tol) const
{
    const int n = m_nizSegmenata.GetSize();
    out.SetSize(n);
    const CVektor ni = GetNormaluNaRavan();
    CVektor z(0, 0, 1);
    z.Transformisi(CTransform::GetConvert2dTo3d());
    // The normal is turned to the side of the drawing plane's Z, so the tilt of the text has the
    // same sense for either orientation of the series. ni itself is passed on unturned, because
    // the stored distances were measured with it.
    const CVektor N = CVektor::SkalarniProizvod(ni, z) < 0.0 ? -ni : ni;
    OCArray<CPoliLinija3d> komadi;
    OCArray<CTacka> centri;
    const bool uOsnovi = MedjukoteUOsnovi(tip);
    // The series in plan use neither array, and PopuniMedjukotu gets its geometry from the
    // segments directly.
    if (!uOsnovi)
    {
        GetKotnuLinijuPodeljenuNaSegmente(komadi, tol);
        GetCentreSegmenata(centri, tol);
    }
    for (int i = 0; i < n; ++i)
    {
        CPodaciMedjukoteSerije& d = out[i];
        // Set before PopuniMedjukotu, which rotates the text about it.
        d.m_Normala = N;
        // The caller passes a line with at least as many segments; a shorter one labels none.
        if (i < brojevi.m_nizSegmenata.GetSize())
        {
            d.m_dDuzinaSegmenta = brojevi.GetDuzinaSegmenta(i, 0, tol);
            d.m_nBrojSipki = BrojSipki(brojevi.m_nizSegmenata[i], PoslednjiNaKrugu(i));
            d.m_dRazmak = brojevi.m_nizSegmenata[i].GetRazmak();
        }
        if (!uOsnovi) d.m_TackaSmeraVezneLinije = centri[i];

        CDuz duz;
        CLuk luk;
        const int jeDuz = GeometrijaMedjukote(i, tip, &komadi, duz, luk, tol);
        // A segment without geometry keeps its numbers and normal but gets no label place.
        if (jeDuz < 0) continue;
        PopuniMedjukotu(d, i, jeDuz, duz, luk, ni, 0, tol);
    }
}

void CLinijaSerije::PopuniMedjukotu(CPodaciMedjukoteSerije& d, int i, int jeDuz, CDuz const& duz,
                                    CLuk const& luk, CVektor const& ni, int zaOblast, CToler const& tol) const
{
    CSegmentLinijeSerije const& s = m_nizSegmenata[i];
    const double polozaj = s.GetParamMKnaSegmentu();
    if (jeDuz)
    {
        CVektor pravac = duz.GetVektor();
        pravac.Normalizuj(tol);
        // The reverse of MedjukotaIzTacke: a positive distance lies to the left of the segment as
        // seen along ni.
        d.m_TackaKote = duz.Linear(polozaj) + MedjukoteLevo(duz, ni, tol) * s.GetOdstojanje();
        d.m_PravacTeksta = pravac;
        d.m_TackaNaSegmentu = duz.Linear(s.GetParamTackeNaSeg());
        d.m_GeometrijaSegmenta = MedjukoteKaoPoli(duz, tol);
    }
    else
    {
        d.m_TackaKote = luk.GetTackuRelativnihKoordinata(polozaj, s.GetOdstojanje(), tol);
        CLuk komplement;
        // The text follows the tangent where the label stands. A parameter of 0.3 is read on the
        // arc itself, 1.25 on the complementary arc at 0.25, and anything outside 0 to 2 takes the
        // direction at the middle of the arc.
        if (polozaj >= 0.0 && polozaj <= 1.0)
            d.m_PravacTeksta = luk.TangentaNaTacku(luk.Linear(polozaj), tol);
        else if (polozaj > 1.0 && polozaj <= 2.0)
            d.m_PravacTeksta = luk.GetKomplementarniLuk(komplement, tol)
                                   ? komplement.TangentaNaTacku(komplement.Linear(polozaj - 1.0), tol)
                                   : luk.TangentaNaTacku(luk.GetTeme1(), tol);
        else
            d.m_PravacTeksta = luk.TangentaNaTacku(luk.Linear(0.5), tol);
        d.m_TackaNaSegmentu = luk.Linear(s.GetParamTackeNaSeg());
        d.m_GeometrijaSegmenta = MedjukoteKaoPoli(luk, tol);
    }
    // Saved before the tilt below, so m_PravacSegmenta keeps the direction of the segment while
    // m_PravacTeksta is turned.
    if (zaOblast) d.m_PravacSegmenta = d.m_PravacTeksta;
    if (s.DajNagibLinijeTeksta() != 0.0)
    {
        CTransform T;
        // A direction has no position, so the rotation can go about the origin.
        T.Rotiraj(CTacka(0, 0, 0), d.m_Normala, s.DajNagibLinijeTeksta());
        d.m_PravacTeksta.Transformisi(T);
    }
}
