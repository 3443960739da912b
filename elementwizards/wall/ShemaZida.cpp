#include "elementwizards/wall/ShemaZida.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/AcadLineStyle.h"
#include "settings/ReportSettings.h"

#include <initializer_list>
#include <numbers>
#include <utility>

CShemaZida::CShemaZida(CConfigSetArmBetZid& skupovi) : m_pData(&skupovi.getW()) {}

bool CShemaZida::PostaviIzDokumenta()
{
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return false;
    TOtvoreno<const CDokument> d(mgr, idDokumenta);
    if (!d) return false;
    m_dM = d->GetKolikoJeMetaraACADUnit();
    m_dK = d->GetRazmera() / m_dM / 10000;
    const CReportBojeIFontovi& bf = d->GetReportSettingsR().m_BojeIFontovi;
    m_fontTeksta = bf.m_acadFontTabela;
    m_fontTeksta.m_nBoja = bf.m_nAcadBojaTabele;
    m_fontTeksta.m_dVisina *= m_dK * 10000;
    return true;
}

void CShemaZida::Otvori(const CTransform& polozaj, CString stil, epgFont font)
{
    m_dCetvrtina = std::numbers::pi / 2;
    m_dPoluprecnikTacke = 0.01 / m_dM * 0.8;
    m_polozaj = polozaj;
    m_fontCrteza = font;
    m_stilKote = NadjiStilKote(stil);
    m_model = std::make_unique<CModelCrteza>();
}

void CShemaZida::Zatvori()
{
    m_model.reset();
}

CTacka CShemaZida::Tacka(double x, double y) const
{
    CTacka t(x, y, 0);
    t.Transformisi(m_polozaj);
    return t;
}

void CShemaZida::DodajLiniju(const CTacka& a, const CTacka& b)
{
    CTacka p = a, q = b;
    p.Transformisi(m_polozaj);
    q.Transformisi(m_polozaj);
    if (m_model) DodajLinijuModela(*m_model, p, q);
}

void CShemaZida::DodajIsprekidanuLiniju(const CTacka& a, const CTacka& b)
{
    CTacka p = a, q = b;
    p.Transformisi(m_polozaj);
    q.Transformisi(m_polozaj);
    if (m_model) DodajLinijuModela(*m_model, p, q, -1, LineStyleId(eslsPomocna));
}

void CShemaZida::DodajTacku(const CTacka& t)
{
    CTacka c = t;
    c.Transformisi(m_polozaj);
    if (m_model) DodajKrugModela(*m_model, c, m_dPoluprecnikTacke, m_dPoluprecnikTacke / 2);
}

void CShemaZida::NacrtajTacke()
{
    for (int i = 0; i < m_aTacke.GetSize(); ++i)
        DodajTacku(m_aTacke[i]);
    m_aTacke.RemoveAll();
}

void CShemaZida::DodajKotu(int horizontalna, const CTacka& p1, const CTacka& p2, const CTacka& linija,
                           CString tekst)
{
    if (!m_model) return;
    CTacka a = p1, b = p2, c = linija;
    a.Transformisi(m_polozaj);
    b.Transformisi(m_polozaj);
    c.Transformisi(m_polozaj);
    DodajKotuModela(*m_model, horizontalna != 0, a, b, c, tekst, m_stilKote);
}

void CShemaZida::DodajPoliliniju(const CPoliLinija3d& poli)
{
    // One that does not convert is left out; the scheme goes on.
    if (m_model) DodajPolilinijuModela(*m_model, poli);
}

void CShemaZida::DodajTekst(const CString& tekst, CTacka2d polozaj, int n)
{
    if (m_model)
        DodajTekstModela(*m_model, tekst, polozaj, 1, m_fontCrteza.m_dVisina / 3, m_fontCrteza.m_nBoja,
                         n * m_dCetvrtina);
}

void CShemaZida::NacrtajSipku(const CPoliLinija3d& poli, EGrupa grupa, int pocetak, int kraj)
{
    const CEtazniZid* e = nullptr;
    if (m_pData->m_zidovi.GetSize() > 0 && m_pData->m_zidovi[0].m_aObjekti.GetSize() > 0)
        e = &m_pData->m_zidovi[0].m_aObjekti[0];
    const CString* celik = !e             ? nullptr
                           : grupa == egH ? &e->m_strCelikH
                           : grupa == egV ? &e->m_strCelikV
                                          : &e->m_strCelikS;
    const CString* precnik = !e             ? nullptr
                             : grupa == egH ? &e->m_strPrecnikH
                             : grupa == egV ? &e->m_strPrecnikV
                                            : &e->m_strPrecnikS;
    if (m_model)
        DodajSavijenuSipkuModela(*m_model, poli, OblikSipkeSheme(celik, precnik),
                                 m_dK * m_pData->m_settings.m_dProcenatSkaliranja * m_dM, m_dM, pocetak,
                                 kraj);
}

void CShemaZida::NacrtajHorizontalnuSipku(const CPoliLinija3d& poli, int oba)
{
    NacrtajSipku(poli, egH, oba ? 2 : 1, oba ? 2 : 1);
}

void CShemaZida::NacrtajVertikalnuSipku(const CPoliLinija3d& poli, int tip)
{
    switch (tip)
    {
    case 0:
        return NacrtajSipku(poli, egV, 1, 1);
    case 2:
        return NacrtajSipku(poli, egV, 1, 0);
    case 3:
        return NacrtajSipku(poli, egV, 2, 0);
    default:
        return NacrtajSipku(poli, egV, 2, 2);
    }
}

void CShemaZida::NacrtajZatvorenuSSipku(const CPoliLinija3d& poli)
{
    NacrtajSipku(poli, egS, 1, 1);
}

void CShemaZida::NacrtajSSipku(const CPoliLinija3d& poli, int oba)
{
    NacrtajSipku(poli, egS, oba ? 2 : 1, oba ? 2 : 1);
}

namespace
{
struct SKota
{
    const wchar_t* tekst;
    int horizontalna;
    double x1, y1, x2, y2, x3, y3;
};

constexpr SKota kKote[] = {
    {L"a", 0, 200, -200, 200, -208.4, 230, 250},
    {L"a", 1, 700, 260, 706.4, 260, 700, 280},
    {L"Lpr", 0, 230, 100, 230, 150, 160, 50},
    {L"Lpr", 0, 250, 500, 250, 550, 230, 250},
    {L"Lpr", 0, 750, 100, 750, 150, 780, 50},
    {L"Lpr", 0, 750, 500, 750, 550, 780, 250},
    {L"x", 1, 0, 30, 20, 30, 10, 60},
    {L"x", 1, 0, 170, 20, 170, 10, 200},
    {L"x", 1, 480, 30, 500, 30, 10, 60},
    {L"x", 1, 480, 170, 500, 170, 10, 200},
    {L"Lsa", 1, 120, -200, 190, -200, 170, -170},
    {L"Lsa", 1, 190, -200, 260, -200, 240, -170},
    {L"Lsa", 0, 760, 240, 760, 310, 780, 310},
    {L"Lsa", 0, 760, 310, 760, 380, 780, 380},
    {L"H", 0, 0, 100, 0, 500, -50, 500},
    {L"B", 0, 0, -200, 0, -260, -50, -200},
    {L"H", 0, 700, 100, 700, 500, 650, 100},
    {L"Hc", 1, 0, 0, 80, 0, 0, -40},
    {L"Hc", 1, 420, 0, 500, 0, 420, -40},
    {L"L", 1, 0, 0, 500, 0, 0, -80},
    {L"B", 1, 700, 0, 760, 0, 700, -40},
    {L"Hc", 1, 0, -260, 80, -260, 0, -300},
    {L"Hc", 1, 420, -260, 500, -260, 420, -300},
    {L"L", 1, 0, -260, 500, -260, 0, -340},
    {L" ", 1, 80, 50, 420, 50, 80, 50},
    {L" ", 1, 80, 350, 420, 350, 80, 350},
    {L" ", 1, 80, 570, 420, 570, 80, 570},
    {L" ", 0, 400, 0, 400, 100, 400, 0},
    {L" ", 0, 400, 100, 400, 500, 400, 100},
};

CPoliLinija3d Duz(const CShemaZida& s, std::initializer_list<std::pair<double, double>> tacke)
{
    CPoliLinija3d poli;
    const std::pair<double, double>* prethodna = nullptr;
    for (const auto& t : tacke)
    {
        if (prethodna)
            poli.DodajSegment(CDuz(s.Tacka(prethodna->first, prethodna->second), s.Tacka(t.first, t.second)),
                              TPL_KRAJ, 0, CToler::gDefltTol);
        prethodna = &t;
    }
    return poli;
}
} // namespace

void NacrtajShemuZida(CShemaZida& s, CTacka2d p)
{
    CTransform polozaj;
    polozaj.Transliraj(CVektor(p.GetX(), p.GetY() - 700 * s.m_dK, 0));
    s.Otvori(polozaj, s.m_pData->m_settings.m_strStilKoteSheme, s.m_fontTeksta);
    // The transform takes scheme units to drawing units.
    CTransform razmera;
    razmera.Skaliraj(CTacka(0, 0, 0), s.m_dK);
    razmera.DodajTransform(polozaj);
    s.m_polozaj = razmera;

    const auto L = [](double x, double y) { return CTacka(x, y, 0); };
    const CTacka E[] = {L(0, 0),   L(500, 0),   L(500, 100), L(0, 100),
                        L(0, 500), L(500, 500), L(500, 700), L(0, 700)};
    const CTacka S[] = {L(0, -200), L(0, -260), L(500, -260), L(500, -200)};
    const CTacka V[] = {L(700, 100), L(760, 100), L(760, 700), L(700, 700)};
    for (const auto& [a, b] : {std::pair(E[0], E[1]),
                               {E[1], E[2]},
                               {E[2], E[3]},
                               {E[3], E[0]},
                               {E[3], E[4]},
                               {E[4], E[5]},
                               {E[2], E[5]},
                               {E[4], E[7]},
                               {E[5], E[6]},
                               {S[0], S[1]},
                               {S[1], S[2]},
                               {S[2], S[3]},
                               {S[3], S[0]},
                               {V[1], V[2]},
                               {V[0], V[3]}})
        s.DodajLiniju(a, b);

    s.DodajIsprekidanuLiniju(L(80, 0), L(80, 700));
    s.DodajIsprekidanuLiniju(L(420, 0), L(420, 700));
    s.DodajIsprekidanuLiniju(L(-50, 700), L(550, 700));
    s.DodajIsprekidanuLiniju(L(680, 700), L(780, 700));

    // Each pair of rows shares its points but the second coordinate.
    const auto redovi = [&](double x0, double y0, double dx, double dy, int n, double drugi)
    {
        for (double c : {dx == 0 ? x0 : y0, drugi})
        {
            for (int i = 0; i < n; ++i)
                s.m_aTacke.Add(dx == 0 ? L(c, y0 + dy * i) : L(x0 + dx * i, c));
            s.NacrtajTacke();
        }
    };
    redovi(120, -210, 70, 0, 5, -250);
    redovi(94, -210, 70, 0, 5, -250);
    redovi(141, -210, 70, 0, 4, -250);
    redovi(5, -205, 35, 0, 3, -255);
    redovi(425, -205, 35, 0, 3, -255);
    redovi(708, 170, 0, 70, 6, 752);
    redovi(710, 590, 0, 70, 2, 750);
    redovi(712, 150, 0, -20, 4, 748);
    redovi(708, 193, 0, 70, 5, 752);
    redovi(708, 216, 0, 70, 5, 752);
    redovi(710, 543, 0, 70, 3, 750);
    redovi(710, 566, 0, 70, 2, 750);

    for (const SKota& k : kKote)
        s.DodajKotu(k.horizontalna, L(k.x1, k.y1), L(k.x2, k.y2), L(k.x3, k.y3), k.tekst);

    s.NacrtajHorizontalnuSipku(Duz(s, {{20, -207}, {480, -207}}), 1);
    s.NacrtajHorizontalnuSipku(Duz(s, {{20, -253}, {480, -253}}), 0);
    for (double x : {124, 194, 264, 334, 404})
        s.NacrtajSSipku(Duz(s, {{x, -205}, {x, -255}}), 1);
    s.NacrtajVertikalnuSipku(Duz(s, {{708, 0}, {708, 150}}), 1);
    s.NacrtajVertikalnuSipku(Duz(s, {{752, 0}, {752, 150}}), 0);
    s.NacrtajVertikalnuSipku(Duz(s, {{705, 100}, {705, 550}}), 1);
    s.NacrtajVertikalnuSipku(Duz(s, {{755, 100}, {755, 550}}), 0);
    s.NacrtajVertikalnuSipku(Duz(s, {{708, 500}, {708, 700}}), 3);
    s.NacrtajVertikalnuSipku(Duz(s, {{752, 500}, {752, 700}}), 2);
    for (double y : {166, 236, 306, 376, 446, 516, 586, 656})
        s.NacrtajSSipku(Duz(s, {{702, y}, {758, y}}), 0);
    s.NacrtajHorizontalnuSipku(Duz(s, {{20, 30}, {480, 30}}), 0);
    s.NacrtajHorizontalnuSipku(Duz(s, {{20, 170}, {480, 170}}), 0);
    s.NacrtajVertikalnuSipku(Duz(s, {{250, 100}, {250, 550}}), 0);
    s.NacrtajVertikalnuSipku(Duz(s, {{230, 0}, {230, 150}}), 0);
    s.NacrtajVertikalnuSipku(Duz(s, {{270, 500}, {270, 700}}), 0);

    const auto T = [&](double x, double y)
    {
        const CTacka t = s.Tacka(x, y);
        return CTacka2d(t.GetX(), t.GetY());
    };
    const CString h = gPyLang.Do(L"Horizontalna armatura"), v = gPyLang.Do(L"Vertikalna armatura");
    s.DodajTekst(h, T(350, 20), 0);
    s.DodajTekst(h, T(330, 160), 0);
    s.DodajTekst(v, T(240, 70), 1);
    s.DodajTekst(v, T(260, 300), 1);
    s.DodajTekst(v, T(280, 600), 1);

    s.NacrtajZatvorenuSSipku(Duz(s, {{78, -202}, {2, -202}, {2, -258}, {78, -258}, {78, -202}}));
    s.NacrtajZatvorenuSSipku(Duz(s, {{498, -202}, {422, -202}, {422, -258}, {498, -258}, {498, -202}}));
    s.Zatvori();
}
