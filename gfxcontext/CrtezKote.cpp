/*
 * Measures dimension labels and draws their symbols in the 2D view. Points and directions are
 * projected with To2d first, and all later geometry is built from the projected leader direction.
 * For bar dimensions, _Postavi has to succeed before the length and label helpers run, because
 * they use the settings it checks. The symbol is drawn in two passes, first a stroke in the
 * pointer colour and then the shape in the line's colour.
 */
#include "gfxcontext/CrtezKote.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityPropertyGroups.h"

#include <algorithm>
#include <initializer_list>
#include <numbers>

namespace
{
// The unit vector along v; the x axis for a null v.
CVektor2d Jedinicni(CVektor2d v)
{
    // A null vector has no direction to normalise, so the fixed axis keeps callers supplied with a
    // unit vector.
    if (v.IsNull(CToler::gDefltTol)) return CVektor2d(1, 0);
    v.Normalizuj(CToler::gDefltTol);
    return v;
}

// Works on a copy, so the caller's vector keeps its direction; the angle is in radians.
CVektor2d Zarotiran(CVektor2d v, double ugao)
{
    v.Rotacija(ugao);
    return v;
}

// A shape the geometry cannot make an area of is left out.
void NacrtajPovrsinu(CCmndGfxContext* gc, CPoliLinija2d const& kontura)
{
    int greska = 0;
    const CPovrsina2d povrsina(kontura, greska);
    if (!greska) gc->Polyarea(povrsina, nullptr);
}

// Needs at least one vertex, since the closing edge reads the first and last. Three vertices give
// two edges in the loop and the third after it.
void NacrtajMnogougao(CCmndGfxContext* gc, std::initializer_list<CTacka2d> temena)
{
    CPoliLinija2d kontura;
    CTacka2d const* prethodno = nullptr;
    for (CTacka2d const& teme : temena)
    {
        if (prethodno)
            kontura.DodajDuzBezProvereSamopresec(CDuz2d(*prethodno, teme), CToler::gDefltTol, false);
        prethodno = &teme;
    }
    kontura.DodajDuzBezProvereSamopresec(CDuz2d(*prethodno, *temena.begin()), CToler::gDefltTol, false);
    NacrtajPovrsinu(gc, kontura);
}

void NacrtajKrug(CCmndGfxContext* gc, CTacka2d const& L, double h)
{
    // Two half circles, each through three points, meet at L + x and L - x. The second starts
    // where the first ends, so the contour runs one way round and closes.
    const CVektor2d x(h, 0), y(0, h);
    int greska1 = 0, greska2 = 0;
    const CLuk2d gornji(L + x, L + y, L - x, greska1);
    const CLuk2d donji(L - x, L - y, L + x, greska2);
    if (greska1 || greska2) return;
    CPoliLinija2d kontura;
    kontura.DodajLukBezProvereSamopresec(gornji, CToler::gDefltTol, false);
    kontura.DodajLukBezProvereSamopresec(donji, CToler::gDefltTol, false);
    NacrtajPovrsinu(gc, kontura);
}

// There and back.
void Crta(CCmndGfxContext* gc, CTacka2d const& p, CTacka2d const& q)
{
    gc->Line(p, q);
    gc->Line(q, p);
}

// The symbol types whose shape gets a solid brush; the others are drawn with the null brush, as
// outlines or plain lines.
bool Ispunjen(int k)
{
    return k == 4 || k == 7 || k == 10 || k == 12 || k == 14 || k == 16 || k == 18 || k == 20;
}
} // namespace

ACrtezKote* ACrtezKote::Factory(ETipCrtezaKote tip)
{
    // etckMedjukoteSerije has no class of its own here and also gets the standard drawing.
    if (tip == etckSpirala) return new CCrtezKoteSipkeSpirala;
    return new CCrtezKoteSipkeStd;
}

double ACrtezKote::VertikalniGabarit(CCmndGfxContext* gc, double razmera) const
{
    if (!gc || !m_pTekstKote) return 0.0;
    pgTekstSaImenomFonta normalni, oznaceni;
    epgFont_to_pgFont(m_pTekstKote->m_FontKote, normalni, razmera);
    epgFont_to_pgFont(m_pTekstKote->m_FontPozicije, oznaceni, razmera);
    const CVektor2d x(1, 0);
    const double f = m_pTekstKote->m_dRelVelicinaSimbola;
    // The sequences lie on opposite sides of the line, so their heights add up: 3 above and 2
    // below give 5. An unset context or text setting gives 0.
    return m_nizTekstovaGore.VertikalniGabarit(gc, x, CNizOznacenihTekstova::eIznad, normalni, oznaceni, f) +
           m_nizTekstovaDole.VertikalniGabarit(gc, x, CNizOznacenihTekstova::eIspod, normalni, oznaceni, f);
}

void ACrtezKote::CrtajSimbolKote(CCmndGfxContext* gc, CTacka const& tacka, CVektor const& kaTekstu,
                                 CVektor const& smerElementa, double razmera) const
{
    if (!gc || !m_pKotnaLinija || !m_pTekstKote) return;
    epgKotnaLinija const& linija = *m_pKotnaLinija;
    const int k = linija.m_nTipSimbola;
    const CTacka2d L = gc->To2d(tacka);
    const CTacka2d M = gc->To2d(tacka + kaTekstu);
    // s is the full symbol size and h its half. Arrow legs are s long, while circles, squares and
    // diamonds reach h from the point.
    const double s = gc->MilimetersToMeters(linija.m_dVelicinaSimbola) / razmera;
    const double h = s / 2;
    const double a = linija.m_dUgaoStrelice;
    const double pi = std::numbers::pi;

    const CVektor2d u = Jedinicni(M - L);
    CVektor2d v, w;
    if (k == 1)
    {
        // Bisects leader and element on the side away from the label.
        CVektor2d e = Jedinicni(gc->To2d(tacka + smerElementa) - L);
        // The element's direction has no preferred sense, so it is turned until it no longer leans
        // towards the label.
        if (CToler::Veci(CVektor2d::SkalarniProizvod(u, e), 0, CToler::gDefltTol)) e = -e;
        v = e + u;
        // An element parallel to the leader cancels out: u = (1, 0) and e = (-1, 0) sum to null,
        // and the stroke becomes perpendicular to the leader. With e = (0, 1) it runs along (1, 1)
        // before normalising.
        if (v.IsNull(CToler::gDefltTol)) v = Zarotiran(u, pi / 2);
        v.Normalizuj(CToler::gDefltTol);
    }
    else if (k == 8)
    {
        // Two strokes at 45 and 135 degrees to the leader form a cross.
        v = Zarotiran(u, pi / 4);
        w = Zarotiran(v, pi / 2);
    }
    else
        v = Zarotiran(u, pi / 2);

    pgLinija olovka;
    acadColor_to_pgLinija(linija.m_nBojaPokazivaca, olovka);
    gc->SelectPen(olovka);
    if (Ispunjen(k))
    {
        pgSrafura ispuna;
        ispuna.m_nTip = 0;
        ispuna.m_bProvidna = 0;
        ispuna.m_crIspuna = ispuna.m_crSrafura = AcedGetRGB(linija.m_nBoja);
        gc->SelectBrush(ispuna);
    }
    else
        gc->SelectNullBrush();

    // These strokes go first, while the pointer pen is selected, so that the shape is drawn over
    // them. The next group uses s instead of h, making its strokes 2s long so that they stick out
    // by h on either side of the shape.
    if (k == 1 || k == 5 || k == 6 || k == 7) Crta(gc, L - v * h, L + v * h);
    if (k == 11 || k == 12 || k == 15 || k == 16 || k == 19 || k == 20) Crta(gc, L - v * s, L + v * s);

    acadColor_to_pgLinija(linija.m_nBoja, olovka);
    gc->SelectPen(olovka);
    // The arrow tip is on the dimensioned point and its legs open towards the label by a on either
    // side of u. With u = (1, 0), s = 2 and a = pi / 6, P is about (1.73, 1) and Q about (1.73,
    // -1).
    const CTacka2d P = L + Zarotiran(u, a) * s;
    const CTacka2d Q = L + Zarotiran(u, -a) * s;
    switch (k)
    {
    case 2:
    case 5:
        gc->Line(L, P);
        gc->Line(L, Q);
        break;
    case 3:
    case 6:
        gc->Line(P, Q);
        gc->Line(L, P);
        gc->Line(L, Q);
        break;
    case 4:
    case 7:
        NacrtajMnogougao(gc, {L, P, Q});
        break;
    case 8:
        Crta(gc, L - v * h, L + v * h);
        Crta(gc, L - w * h, L + w * h);
        break;
    case 9:
    case 10:
    case 11:
    case 12:
        NacrtajKrug(gc, L, h);
        break;
    case 13:
    case 14:
    case 15:
    case 16:
        // A square of side s with two sides parallel to the leader.
        NacrtajMnogougao(gc, {L - u * h - v * h, L + u * h - v * h, L + u * h + v * h, L - u * h + v * h});
        break;
    case 17:
    case 18:
    case 19:
    case 20:
        // A diamond with its corners h from the point, two of them on the leader's axis.
        NacrtajMnogougao(gc, {L + u * h, L + v * h, L - u * h, L - v * h});
        break;
    default:
        break;
    }
    // Deselects the fill so that it does not carry over into what the caller draws next.
    gc->SelectNullBrush();
}

bool ACrtezKoteSipke::_Postavi(CCmndGfxContext* gc, SPostavka& p) const
{
    if (!gc || !m_pKotnaLinija || !m_pTekstKote) return false;
    p.A = gc->To2d(m_tPocetak);
    p.S = gc->To2d(m_tSimbol);
    // The direction is the difference of two projected points. A text direction seen end-on
    // projects to null and falls back to the x axis.
    p.d = Jedinicni(gc->To2d(m_tPocetak + m_vPravac) - p.A);
    epgFont_to_pgFont(m_pTekstKote->m_FontKote, p.normalni, m_dRazmera);
    epgFont_to_pgFont(m_pTekstKote->m_FontPozicije, p.oznaceni, m_dRazmera);
    acadColor_to_pgLinija(m_pTekstKote->m_nBojaSimbola, p.olovka);
    return true;
}

// Reads m_pTekstKote unchecked, so p must come from a _Postavi that returned true. Sequences 12
// and 8 long give 12.
double ACrtezKoteSipke::_DuzinaNatpisa(CCmndGfxContext* gc, SPostavka const& p) const
{
    epgTekstKote const& tekst = *m_pTekstKote;
    const double gore =
        m_nizTekstovaGore.Duzina(gc, p.d, CNizOznacenihTekstova::eIznad, p.normalni, p.oznaceni,
                                 tekst.m_dRelVelicinaSimbola, tekst.m_dRelRazmakSimbola, 0, 1.0);
    const double dole =
        m_nizTekstovaDole.Duzina(gc, p.d, CNizOznacenihTekstova::eIspod, p.normalni, p.oznaceni,
                                 tekst.m_dRelVelicinaSimbola, tekst.m_dRelRazmakSimbola, 0, 1.0);
    return std::max(gore, dole);
}

void ACrtezKoteSipke::_CrtajNatpis(CCmndGfxContext* gc, SPostavka const& p, CTacka2d const& T,
                                   double len) const
{
    epgTekstKote const& tekst = *m_pTekstKote;
    // Both sequences get the same start and length, so the shorter one is laid out in the room of
    // the longer.
    m_nizTekstovaGore.Crtaj(gc, T, p.d, len, CNizOznacenihTekstova::eIznad, p.normalni, p.oznaceni, p.olovka,
                            tekst.m_eTipSimbola, tekst.m_dRelVelicinaSimbola, tekst.m_dRelRazmakSimbola, 0,
                            1.0);
    m_nizTekstovaDole.Crtaj(gc, T, p.d, len, CNizOznacenihTekstova::eIspod, p.normalni, p.oznaceni, p.olovka,
                            tekst.m_eTipSimbola, tekst.m_dRelVelicinaSimbola, tekst.m_dRelRazmakSimbola, 0,
                            1.0);
}

double ACrtezKoteSipke::Duzina(CCmndGfxContext* gc) const
{
    SPostavka p;
    if (!_Postavi(gc, p)) return 0.0;
    return _DuzinaNatpisa(gc, p);
}
