#include "gfxcontext/CrtezSimbolaPreseka.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "coresvc/Assert.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityPropertyGroups.h"

#include <initializer_list>

namespace
{
CVektor Jedinicni(CVektor const& v)
{
    const double n = v.Duzina();
    return n > 0 ? v * (1 / n) : v;
}

CVektor2d Jedinicni(CVektor2d const& v)
{
    const double n = v.Duzina();
    return n > 0 ? v / n : v;
}

CPoliLinija3d Poli(std::initializer_list<CTacka> tacke)
{
    CPoliLinija3d p;
    CTacka const* prethodna = nullptr;
    for (CTacka const& t : tacke)
    {
        if (prethodna) p.DodajSegment(CDuz(*prethodna, t), TPL_KRAJ, 0, CToler::gDefltTol);
        prethodna = &t;
    }
    return p;
}
} // namespace

CCrtezSimbolPresekaZavrsetakIzvorista::SOsnova CCrtezSimbolPresekaZavrsetakIzvorista::_Osnova() const
{
    S4_ASSERT(m_pPodesavanja && "section symbol settings set before drawing");
    SOsnova o;
    o.T = m_tTacka;
    o.A = Jedinicni(m_vLinija);
    o.N = Jedinicni(m_vNormala) * o.A;
    if (m_nSimbol == 2) o.N = o.N * -1.0;
    const double k = m_dFaktorSimbola / m_dRazmera;
    o.s1 = m_pPodesavanja->m_Zavrsetak.m_dVisina * k;
    o.s2 = m_pPodesavanja->m_Zavrsetak.m_dSirina * k;
    o.h = m_pPodesavanja->m_Font.m_dVisina * 0.5 * k;
    return o;
}

void CCrtezSimbolPresekaZavrsetakIzvorista::DajGeometrijuSimbola(OCArray<CPoliLinija3d>& linije,
                                                                 OCArray<CPoliLinija3d>& ispune) const
{
    linije.RemoveAll();
    ispune.RemoveAll();
    const SOsnova o = _Osnova();
    CTacka const& T = o.T;
    CVektor const &A = o.A, &N = o.N;
    const double s1 = o.s1, s2 = o.s2;
    const int vrsta = m_pPodesavanja->m_Zavrsetak.m_nTipSimbola;
    switch (vrsta)
    {
    case 1:
    case 2:
    {
        const CTacka P = T + A * (s2 / 2) + N * s1, Q = T + N * (s1 / 4), R = T + A * s2 + N * (s1 / 4);
        (vrsta == 1 ? linije : ispune).Add(Poli({P, Q, R, P}));
        break;
    }
    case 3:
    case 4:
    case 5:
    case 6:
    {
        const CTacka W = T + N * s1, L = T - A * (s2 / 2) + N * (s1 / 2), R = T + A * (s2 / 2) + N * (s1 / 2);
        if (vrsta == 3)
        {
            linije.Add(Poli({T, W, R}));
            linije.Add(Poli({W, L}));
        }
        else if (vrsta == 4)
            linije.Add(Poli({T, W, L, R, W}));
        else if (vrsta == 5)
        {
            linije.Add(Poli({T, W}));
            ispune.Add(Poli({W, L, R, W}));
        }
        else
            linije.Add(Poli({T, T + N * (s1 / 2), L, W, R}));
        break;
    }
    case 7:
    case 8:
    {
        const CTacka W = T + N * s1, M = T + N * (s1 / 2), R = T + A * (s2 / 2) + N * (s1 / 2);
        linije.Add(Poli({T, M}));
        (vrsta == 7 ? linije : ispune).Add(Poli({W, M, R, W}));
        break;
    }
    case 9:
    case 10:
    {
        const CTacka W = T + N * s1, R = T + A * s2;
        (vrsta == 9 ? linije : ispune).Add(Poli({W, T, R, W}));
        break;
    }
    default:
        break;
    }
}

void CCrtezSimbolPresekaZavrsetakIzvorista::DajCrtackePodatkeZaLabelu(
    CTacka& tacka, CVektor& pravac, CNizOznacenihTekstova::ERavnanje& ravnanje) const
{
    const SOsnova o = _Osnova();
    CTacka const& T = o.T;
    CVektor const &A = o.A, &N = o.N;
    const double B = o.s1, D = o.s2, h = o.h;
    const int vrsta = m_pPodesavanja->m_Zavrsetak.m_nTipSimbola;
    const bool strelica = vrsta >= 3 && vrsta <= 8;
    CTacka p[4];
    if (strelica && m_bTekstDuzStrelice)
    {
        p[1] = T - A * (D / 2) + N * (B / 2);
        p[2] = T - A * (D / 2) - N * h;
        p[3] = T + A * (D / 2) + N * (B / 2);
        p[0] = T - A * (D / 2) + N * (h + B);
    }
    else if (strelica)
    {
        p[1] = T - A * (D / 2 + h);
        p[2] = T;
        p[3] = T + A * (D / 2 + h);
        p[0] = T + N * B;
    }
    else if (m_bTekstDuzStrelice)
    {
        p[1] = T + N * (B / 2);
        p[2] = T - N * h;
        p[3] = T + A * D + N * (B / 2);
        p[0] = T + N * (h + B);
    }
    else
    {
        p[1] = T - A * h;
        p[2] = T + A * (D / 2);
        p[3] = T + A * (D + h);
        p[0] = T + A * (D / 2) + N * B;
    }
    const int polozaj = m_ePolozajLabele >= 1 && m_ePolozajLabele <= 3 ? m_ePolozajLabele : 0;
    tacka = p[polozaj];
    using R = CNizOznacenihTekstova;
    if (m_bTekstDuzStrelice)
    {
        pravac = polozaj == 2 ? N * -1.0 : N;
        ravnanje = polozaj == 1 ? R::eIznad : R::eIspod;
    }
    else
    {
        pravac = polozaj == 1 ? m_vLinija * -1.0 : m_vLinija;
        ravnanje = polozaj == 2 ? R::eIspod : R::eIznad;
    }
}

void CCrtezSimbolPresekaZavrsetakIzvorista::Crtaj(CCmndGfxContext* gc) const
{
    if (m_nSimbol == 0) return;
    CToler const& tol = CToler::gDefltTol;
    OCArray<CPoliLinija3d> linije, ispune;
    DajGeometrijuSimbola(linije, ispune);
    if (linije.GetSize() || ispune.GetSize())
    {
        pgLinija olovka;
        acadColor_to_pgLinija(m_pPodesavanja->m_Zavrsetak.m_nBoja, olovka);
        gc->SelectPen(olovka);
        if (ispune.GetSize())
        {
            pgSrafura cetka;
            cetka.m_bProvidna = 0;
            cetka.m_crIspuna = cetka.m_crSrafura = olovka.m_crBoja;
            gc->SelectBrush(cetka);
        }
        for (int i = 0; i < linije.GetSize(); ++i)
            gc->Polyline3d(linije[i], CGfxContext::Plain);
        for (int i = 0; i < ispune.GetSize(); ++i)
        {
            CPoliLinija3d p = ispune[i];
            p.Transformisi(gc->GetMapping2d3d().GetInvTransform());
            CPoliLinija2d p2;
            p.GetProjektovanuPoli2d(p2, tol);
            CPovrsina2d povrsina;
            if (povrsina.SetKontura(p2, tol)) gc->Polyarea(povrsina, nullptr);
        }
    }
    if (m_nizTekstova.GetSize() == 0) return;

    CTacka tacka;
    CVektor pravac;
    CNizOznacenihTekstova::ERavnanje ravnanje;
    DajCrtackePodatkeZaLabelu(tacka, pravac, ravnanje);
    pgTekstSaImenomFonta font;
    epgFont_to_pgFont(m_pPodesavanja->m_Font, font, m_dRazmera);
    CTacka2d p = gc->To2d(tacka);
    CVektor2d d = gc->To2d(tacka + pravac) - p;
    d = d.IsNull(tol) ? CVektor2d(1, 0) : Jedinicni(d);
    CVektor2d u = Tekst::CitljiviPravac(d);
    u = CVektor2d(-u.GetY(), u.GetX());
    const SOsnova o = _Osnova();
    const CTacka nula(0, 0, 0);
    const CVektor spolja = m_bTekstDuzStrelice ? o.A * -1.0 : o.N;
    const CVektor2d w = Jedinicni(gc->To2d(nula + spolja) - gc->To2d(nula));
    if (CVektor2d::SkalarniProizvod(u, w) < 0)
        p += w * m_nizTekstova.VertikalniGabarit(gc, d, ravnanje, font, font, 1.0) *
             (ravnanje == CNizOznacenihTekstova::eIznad ? 1 : -1);
    const double L = m_nizTekstova.Duzina(gc, d, ravnanje, font, font, 0, 1.0, 0, 1.0);
    const int polozaj = m_ePolozajLabele >= 1 && m_ePolozajLabele <= 3 ? m_ePolozajLabele : 0;
    if (m_bTekstDuzStrelice ? (polozaj == 1 || polozaj == 3) : (polozaj == 0 || polozaj == 2))
        p -= d * (L / 2);
    pgLinija olovka;
    olovka.m_crBoja = font.m_crBoja;
    m_nizTekstova.Crtaj(gc, p, d, L, ravnanje, font, font, olovka, STipSimbolaTekstaKote::etsKrug, 0, 1.0, 0,
                        1.0);
}

void CCrtezSimbolaPresekaIzvorista::Crtaj(CCmndGfxContext* gc) const
{
    S4_ASSERT(m_pPodesavanja && "section symbol settings set before drawing");
    CToler const& tol = CToler::gDefltTol;
    pgLinija olovka;
    acadColor_to_pgLinija(m_pPodesavanja->m_Linija.m_nBoja, olovka);
    switch (m_pPodesavanja->m_Linija.m_nTipLinije)
    {
    case 1:
        olovka.m_nTip = 1;
        break;
    case 2:
        olovka.m_nTip = 3;
        break;
    case 3:
        olovka.m_nTip = 4;
        break;
    case 4:
        olovka.m_nTip = 2;
        break;
    default:
        olovka.m_nTip = 0;
        break;
    }
    gc->SelectPen(olovka);
    const CVektor linija = m_tKraj - m_tPocetak;
    const double a = m_dPocetakPrekida, b = m_dPocetakPrekida + m_dDuzinaPrekida;
    if (CToler::Veci(a, 0, tol) && CToler::Manji(b, 1, tol) && CToler::Veci(m_dDuzinaPrekida, 0, tol))
    {
        gc->Line(gc->To2d(m_tPocetak), gc->To2d(m_tPocetak + linija * a));
        gc->Line(gc->To2d(m_tPocetak + linija * b), gc->To2d(m_tKraj));
    }
    else
        gc->Line(gc->To2d(m_tPocetak), gc->To2d(m_tKraj));

    CCrtezSimbolPresekaZavrsetakIzvorista E;
    E.m_pPodesavanja = m_pPodesavanja;
    E.m_dRazmera = m_dRazmera;
    E.m_dFaktorSimbola = m_dFaktorSimbola;
    E.m_ePolozajLabele = m_ePolozajLabele;
    E.m_bTekstDuzStrelice = m_bTekstDuzStrelice;
    E.m_nizTekstova = m_nizTekstova;
    E.m_nSimbol = m_nSimbolPocetka;
    E.m_tTacka = m_tPocetak;
    E.m_vNormala = Jedinicni(m_vNormala);
    E.m_vLinija = Jedinicni(linija);
    E.Crtaj(gc);
    E.m_nSimbol = m_nSimbolKraja;
    E.m_tTacka = m_tKraj;
    E.m_vNormala = E.m_vNormala * -1.0;
    E.m_vLinija = E.m_vLinija * -1.0;
    E.Crtaj(gc);
}

void CCrtezSimbolaPresekaOdredista::Crtaj(CCmndGfxContext* gc) const
{
    S4_ASSERT(m_pPodesavanja && "section symbol settings set before drawing");
    epgKotnaLinija linija;
    linija.m_nBoja = m_pPodesavanja->m_nBojaLinije;
    linija.m_nTipSimbola = 0;
    linija.m_dVelicinaSimbola = 0.1;
    epgTekstKote tekst;
    tekst.m_FontKote = m_pPodesavanja->m_Font;
    tekst.m_FontPozicije = m_pPodesavanja->m_Font;
    tekst.m_eTipSimbola = STipSimbolaTekstaKote::etsBezSimbola;
    tekst.m_dRelVelicinaSimbola = 1.2;
    tekst.m_nBojaSimbola = m_pPodesavanja->m_nBojaLinije;

    CCrtezKoteSipkeStd S;
    S.m_dRazmera = m_dRazmera;
    S.m_bCrtajLinijuISimbol = m_bCrtajLiniju;
    S.m_pKotnaLinija = &linija;
    S.m_pTekstKote = &tekst;
    S.m_nizTekstovaGore = m_nizTekstovaGore;
    S.m_nizTekstovaDole = m_nizTekstovaDole;
    S.m_tPocetak = m_tacka;
    S.m_tSimbol = m_tacka;
    S.m_vPravac = m_vPravac;
    S.m_vSmerElementa = m_vPravac;
    S.Crtaj(gc);
    gc->UpdateZoomAllGabarit(gc->To2d(m_tacka));
}
