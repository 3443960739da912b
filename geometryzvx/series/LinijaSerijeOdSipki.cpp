// Series lines whose bars stand at given positions: segments for given bar parameters, a
// straight line over some bars of this one, a constant series recognised from drawn bars and
// the split into two alternating series.
#include "geometryzvx/series/LinijaSerije.h"

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const double kPi = 3.14159265358979323846;
// Spacings of a run are compared with this, whatever the tolerance.
const double kJednakRazmak = 0.0001;

// The parameter of the projection of p on the segment's line.
double ParamNaDuzi(CDuz2d const& d, CTacka2d const& p)
{
    // The result is 0 at the first end, 1 at the second and outside that range beyond them. For a
    // segment from (0, 0) to (4, 0) and p at (1, 3) it is 4 / 16 = 0.25. A segment without length
    // gives 0 instead of a division by zero.
    const CVektor2d v = d.GetTeme2() - d.GetTeme1();
    const double kvadrat = CVektor2d::SkalarniProizvod(v, v);
    return kvadrat > 0.0 ? CVektor2d::SkalarniProizvod(p - d.GetTeme1(), v) / kvadrat : 0.0;
}

// Where the lines through the two segments meet.
bool PresekPravih(CDuz2d const& a, CDuz2d const& b, CTacka2d& p, CToler const& tol)
{
    // The crossing may lie outside both segments. One without length has no direction to extend,
    // so it is refused first.
    if (a.IsEmpty(tol) || b.IsEmpty(tol)) return false;
    return CPrava2d::PresekPrava(a.GetPrava(tol), b.GetPrava(tol), p, tol);
}

void Obuhvati(CGabarit2d& g, CGabarit2d const& h, bool prvi)
{
    // The first box replaces g outright, so what a new box holds cannot widen the result.
    if (prvi)
    {
        g = h;
        return;
    }
    g.SetTemena(CTacka2d(std::min(g.GetMinTeme().GetX(), h.GetMinTeme().GetX()),
                         std::min(g.GetMinTeme().GetY(), h.GetMinTeme().GetY())),
                CTacka2d(std::max(g.GetMaxTeme().GetX(), h.GetMaxTeme().GetX()),
                         std::max(g.GetMaxTeme().GetY(), h.GetMaxTeme().GetY())));
}

// The start curve of the drawn bars: a segment or an arc.
struct SKriva
{
    // Both shapes are stored and jeLuk says which one counts. Seg hides the choice from the
    // callers.
    CDuz2d duz;
    CLuk2d luk;
    bool jeLuk = false;

    // The reference points into this object and is valid as long as the object is.
    CSegment2d const& Seg() const
    {
        if (jeLuk) return luk;
        return duz;
    }
    CGabarit2d Gabarit() const
    {
        CGabarit2d g;
        Seg().GetGabarit(g);
        return g;
    }
    void Transformisi(CTransform2d const& T)
    {
        // Both shapes are moved without asking which is in use; Seg reads just the chosen one.
        duz.Transformisi(T);
        luk.Transformisi(T);
    }
};
} // namespace

// Splits the bar parameters into runs of equal spacing and makes each run a segment. For 0, 0.25,
// 0.5, 1 the spacing changes at 0.5: podela becomes 0, 0.5 and the segments get 3 and 2 bars, both
// counting the one at 0.5.
void CLinijaSerije::NapraviSegmenteZaZadateParametreRepr(CArray<double, double> const& p, CToler const& tol)
{
    const int n = p.GetSize();
    if (n < 2) return;
    // The first segment starts at 0 whatever p[0] holds, so the parameters should start there too.
    CArray<double, double> podela;
    podela.Add(0.0);
    std::vector<int> segmentSipke(n, 0);
    double e = p[1] - p[0];
    for (int i = 1; i + 1 < n; ++i)
    {
        const double d = p[i + 1] - p[i];
        if (std::fabs(d - e) > tol.GetTackaToler())
        {
            podela.Add(p[i]);
            e = d;
        }
        segmentSipke[i + 1] = podela.GetSize() - 1;
    }
    // A later segment's first bar is the previous segment's last.
    std::vector<int> komada(podela.GetSize(), 1);
    // Later segments begin at 1 for the bar they share with the one before. The first shares none,
    // and its bars are counted in full below.
    komada[0] = 0;
    for (int s : segmentSipke)
        ++komada[s];

    // The angle is kept aside and put back, so the bar direction set by the caller survives the
    // new division.
    const double ugao = m_dUgao;
    NapraviPodeluSegmenata(podela, tol);
    m_dUgao = ugao;
    for (int i = 0; i < m_nizSegmenata.GetSize() && i < (int)komada.size(); ++i)
        SetBrojKomadaNaSegmentu(i, komada[i]);
}

// Makes out a straight series over the bars at p, measured along the line from the first to the
// second node. With fewer than two bars or no line out is left untouched.
void CLinijaSerije::NapraviLSOdParamSipki(CArray<double, double> const& p, CLinijaSerije& out) const
{
    const int n = p.GetSize();
    if (n < 2 || m_Poli3d.BrojSegmenata() < 1) return;
    // The copy carries over the settings that are not replaced below.
    out = *this;
    out.m_nizSegmenata.RemoveAll();
    const CDuz D(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(1));
    const double L = D.Duzina();
    const double p0 = p[0], pN = p[n - 1];
    CPoliLinija3d poli;
    poli.DodajSegment(CDuz(D.Linear(p0), D.Linear(pN)), TPL_BILO_KOJI, 0, CToler::gDefltTol);
    out.m_Poli3d = poli;
    // Only a straight line is meant; anything else comes out straight in its plane.
    out.m_eTipGeomLinije = eDuz;
    out.m_Normala = GetNormaluNaRavan();
    out.m_bRadijalno = 0;

    const double raspon = pN - p0;
    // The section position is moved to the scale of the new, shorter line: 0.35 between 0.2 and
    // 0.8 becomes 0.15 / 0.6 = 0.25. A place at or beyond an end falls back to the middle.
    double sredina = raspon != 0.0 ? (m_dParamPresekaLS - p0) / raspon : 0.5;
    if (sredina <= 0.0001 || sredina >= 0.9999) sredina = 0.5;
    out.m_dParamPresekaLS = sredina;

    double e = p[1] - p[0];
    int s = 0;
    // i runs up to n so that the last run is closed as well. For 0, 0.25, 0.5, 1 the first run
    // closes at i = 3 with 3 bars, and the second at i = 4 with 2 bars from 0.5.
    for (int i = 2; i <= n; ++i)
    {
        if (i < n && std::fabs(p[i] - p[i - 1] - e) < kJednakRazmak) continue;
        CSegmentLinijeSerije segment;
        segment.SetPocParam(raspon != 0.0 ? std::max(0.0, (p[s] - p0) / raspon) : 0.0);
        segment.SetBrojKomada(i - s, (p[i - 1] - p[s]) * L, 2);
        out.m_nizSegmenata.Add(segment);
        if (i < n)
        {
            e = p[i] - p[i - 1];
            // The last bar of one run is the first of the next, so s steps back by one.
            s = i - 1;
        }
    }
    // Neighbouring segments both count the bar between them, so this comes once all the segments
    // are in place.
    out.OdrediPripadnostSipkiNaIvicahSegmenata();
}

// Recognises a series from drawn bars: finds the curve of their first ends, lays a section line S
// across them and turns the crossings into segments. A 0 before SetDuz leaves this line as it was;
// the check at the end comes after the line has been rebuilt.
int CLinijaSerije::PokusajNapravitiLinSerKonstSerije(OCArray<CDuz2d> const& linije,
                                                     CPoliLinija3d const& sipka, double& sred, double& poc,
                                                     double& kraj, int okreni, CToler const& tol)
{
    const int n = linije.GetSize();
    if (n < 2) return 0;
    const double t = tol.GetTackaToler();
    auto pocetak = [&](int i) { return linije[i].GetTeme1(); };

    SKriva K;
    // The bars are expected in order along the curve. The middle one decides its kind: if its
    // start is off the line from first to last, an arc is tried. Two bars give a line.
    K.duz = CDuz2d(pocetak(0), pocetak(n - 1));
    if (n > 2 && !K.duz.PripadaTacka(pocetak(n / 2), tol))
    {
        if (!K.luk.Init(pocetak(0), pocetak(n / 2), pocetak(n - 1), tol)) return 0;
        K.jeLuk = true;
    }
    for (int i = 1; i + 1 < n; ++i)
        if (!K.Seg().PripadaTacka(pocetak(i), tol)) return 0;

    CGabarit2d G;
    for (int i = 0; i < n; ++i)
    {
        CGabarit2d g;
        linije[i].GetGabarit(g);
        Obuhvati(G, g, i == 0);
    }
    // The end curve is taken as the start curve moved along x by the length of the first bar, so
    // the bars are expected to run along x.
    const double L1 = linije[0].Duzina();
    SKriva K2 = K;
    CTransform2d pomak;
    pomak.SetJed();
    pomak.Transliraj(CVektor2d(L1, 0));
    K2.Transformisi(pomak);

    // The section line S runs across every bar between the start curve and the end curve.
    CDuz2d S;
    const CGabarit2d GK = K.Gabarit(), GK2 = K2.Gabarit();
    if (CToler::Veci(GK2.GetMinTeme().GetX() - GK.GetMaxTeme().GetX(), 10 * t, tol))
    {
        // The two curves leave a clear gap in x and a vertical section fits halfway. With the
        // start curve up to x = 2 and the end curve from x = 6 it stands at x = 4, over the full
        // height of the bars.
        const double x = GK.GetMaxTeme().GetX() + (GK2.GetMinTeme().GetX() - GK.GetMaxTeme().GetX()) / 2;
        S = CDuz2d(CTacka2d(x, G.GetMaxTeme().GetY()), CTacka2d(x, G.GetMinTeme().GetY()));
    }
    else
    {
        // The curves overlap in x, as with slanted rows. Everything is turned until the chord
        // points straight down, the gap is looked for there, and the section found is turned back.
        const CVektor2d tetiva = K.Seg().GetTeme2() - K.Seg().GetTeme1();
        if (tetiva.IsNull(tol)) return 0;
        const double fi = std::atan2(tetiva.GetY(), tetiva.GetX());
        CTransform2d R;
        R.SetJed();
        R.Rotiraj(CTacka2d(0, 0), -kPi / 2 - fi);
        SKriva Ka = K, Kb = K2;
        Ka.Transformisi(R);
        Kb.Transformisi(R);
        CGabarit2d Ga = Ka.Gabarit(), Gb = Kb.Gabarit();
        // The shift along x can land on either side after the turn, so the boxes are ordered
        // before the gap is measured.
        if (Gb.GetCentar().GetX() < Ga.GetCentar().GetX()) std::swap(Ga, Gb);
        if (!CToler::Veci(Gb.GetMinTeme().GetX() - Ga.GetMaxTeme().GetX(), 10 * t, tol)) return 0;
        const double x = Ga.GetMaxTeme().GetX() + (Gb.GetMinTeme().GetX() - Ga.GetMaxTeme().GetX()) / 2;
        CDuz2d osa(CTacka2d(x, 0), CTacka2d(x, 1));
        CTransform2d nazad;
        nazad.SetJed();
        nazad.Rotiraj(CTacka2d(0, 0), kPi / 2 + fi);
        osa.Transformisi(nazad);
        CTacka2d A, B;
        if (!PresekPravih(osa, linije[0], A, tol) || !PresekPravih(osa, linije[n - 1], B, tol)) return 0;
        // Runs from the upper to the lower point, as in the other branch, because the next step
        // counts on that.
        S = A.GetY() > B.GetY() ? CDuz2d(A, B) : CDuz2d(B, A);
    }
    // S has to start at the first bar, or the parameters would run backwards.
    if (pocetak(0).GetY() < pocetak(n - 1).GetY()) S = CDuz2d(S.GetTeme2(), S.GetTeme1());
    if (S.IsEmpty(tol)) return 0;

    // Where S crosses each bar; a bar it does not cross refuses the drawing.
    double p[3] = {0.5, 0.5, 0.5}; // first, middle, last
    const int m = n / 2;
    // With two bars the middle index is also the last, so the middle values keep their 0.5.
    double sigma = 0.5;
    CArray<double, double> parametri;
    parametri.SetSize(n);
    for (int i = 0; i < n; ++i)
    {
        CTacka2d X;
        if (!PresekPravih(S, linije[i], X, tol)) return 0;
        // Two measures are taken at each crossing: where the bar stands along S, and where S cuts
        // along the bar. The first gives the segments, the second the returned poc, sred and kraj.
        parametri[i] = ParamNaDuzi(S, X);
        const double naSipki = ParamNaDuzi(linije[i], X);
        if (i == 0)
            p[0] = naSipki;
        else if (i == n - 1)
            p[2] = naSipki;
        else if (i == m)
        {
            p[1] = naSipki;
            sigma = parametri[i];
        }
    }
    // The ends are set exactly, so rounding in the crossings cannot leave the first and last bar
    // off the ends of the line.
    parametri[0] = 0.0;
    parametri[n - 1] = 1.0;

    const CVektor Z(0, 0, 1);
    const CVektor pravac(S.GetTeme2().GetX() - S.GetTeme1().GetX(), S.GetTeme2().GetY() - S.GetTeme1().GetY(),
                         0);
    if (!SetDuz(CDuz(CTacka(S.GetTeme1().GetX(), S.GetTeme1().GetY(), 0),
                     CTacka(S.GetTeme2().GetX(), S.GetTeme2().GetY(), 0)),
                Z, tol))
        return 0;
    m_Normala = Z;
    m_bRadijalno = 0;
    // The bars lie along x, so their angle is the one between S and the x axis. It is set before
    // the segments are made, since that call keeps the angle it finds.
    m_dUgao = CVektor::UgaoRef(pravac, CVektor(1, 0, 0), Z);
    NapraviSegmenteZaZadateParametreRepr(parametri, tol);
    m_dParamPresekaLS = sigma;
    if (okreni)
    {
        // Half a turn makes the bars point the other way; the result is kept below a full turn, so
        // 3/2 pi becomes 1/2 pi.
        m_dUgao += kPi;
        if (!CToler::Manji(m_dUgao, 2 * kPi, tol)) m_dUgao -= 2 * kPi;
    }
    poc = p[0];
    sred = p[1];
    kraj = p[2];
    // This call takes the values as sred, poc, kraj and the next one as poc, sred, kraj.
    SracunajPresekeSipke(sipka, sred, poc, kraj, 1, tol, -1);
    return MoguBitiParametriPresekaReprezenta(poc, sred, kraj, L1, tol);
}

// Deals the bars in turn to A and B, making a straight series of each. io[0] to io[2] are read;
// io[3] to io[5] receive the values for A and io[6] to io[8] those for B. After a 0 from the check
// in the loop A or both may already be filled.
int CLinijaSerije::PodeliLinijuSerijeNaCikCak(CLinijaSerije& A, CLinijaSerije& B, double io[9], double v,
                                              CToler const& tol) const
{
    CArray<double, double> liste[2];
    int k = 0;
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
    {
        CSegmentLinijeSerije const& s = m_nizSegmenata[i];
        if (s.ImaNulaKomada() || s.GetBrojKomada() < 1) continue;
        const int c = s.GetBrojKomada();
        const double b = s.GetPocParam(), e = KrajSegmenta(i);
        for (int j = 0; j < c; ++j)
        {
            // A border bar is skipped in the segment that does not own it. k does not change then,
            // so the alternation runs on across the border.
            if ((j == 0 && !s.GetPripadaPocSipka()) || (j == c - 1 && !s.GetPripadaKrajSipka())) continue;
            // Five bars give 0, 0.25, 0.5, 0.75 and 1. The last one gets exactly 1, and a lone bar
            // also stands at the segment's end.
            const double f = c > 1 && j < c - 1 ? (double)j / (c - 1) : 1.0;
            liste[k].Add(std::clamp(b + (e - b) * f, 0.0, 1.0));
            k = 1 - k;
        }
    }
    // A series needs two bars, so fewer than four in all cannot be split.
    if (liste[0].GetSize() < 2 || liste[1].GetSize() < 2) return 0;
    CLinijaSerije* nove[2] = {&A, &B};
    for (int x = 0; x < 2; ++x)
    {
        CArray<double, double> const& l = liste[x];
        NapraviLSOdParamSipki(l, *nove[x]);
        const double prvi = l[0], poslednji = l[l.GetUpperBound()];
        CArray<double, double> ls, out;
        ls.Add(prvi);
        // The section position of the new line is on its own scale and is brought back to this
        // one: 0.25 between 0.2 and 0.8 gives 0.35.
        ls.Add(prvi + (poslednji - prvi) * nove[x]->m_dParamPresekaLS);
        ls.Add(poslednji);
        GetParametrePresekaReprezenta(ls, out, io[0], io[1], io[2], v, tol);
        if (!nove[x]->MoguBitiParametriPresekaReprezenta(out[0], out[1], out[2], v, tol)) return 0;
        for (int j = 0; j < 3; ++j)
            io[3 + 3 * x + j] = out[j];
    }
    return 1;
}
