#include "elementwizards/column/ShemaStuba.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/AcadLineStyle.h"

#include <initializer_list>
#include <utility>

CShemaStuba::CShemaStuba(CConfigSetStub* skupovi) : m_pWizard(&skupovi->getW()) {}

bool CShemaStuba::PostaviIzDokumenta()
{
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return false;
    TOtvoreno<const CDokument> d(mgr, idDokumenta);
    if (!d) return false;
    m_dM = d->GetKolikoJeMetaraACADUnit();
    m_dS = d->GetRazmera() / m_dM / 10000;
    return true;
}

void CShemaStuba::Otvori(const CTransform& polozaj, const CString& stil)
{
    m_polozaj = polozaj;
    m_stilKote = NadjiStilKote(stil);
    m_model = std::make_unique<CModelCrteza>();
}

CTacka CShemaStuba::Tacka(double x, double y) const
{
    CTacka t(x, y, 0);
    t.Transformisi(m_polozaj);
    return t;
}

void CShemaStuba::DodajLiniju(const CTacka& a, const CTacka& b, bool isprekidana)
{
    if (m_model)
        DodajLinijuModela(*m_model, Tacka(a.GetX(), a.GetY()), Tacka(b.GetX(), b.GetY()), -1,
                          isprekidana ? LineStyleId(eslsPomocna) : AcDbObjectId());
}

void CShemaStuba::DodajKotu(bool horizontalna, const CTacka& p1, const CTacka& p2, const CTacka& linija,
                            const CString& tekst)
{
    if (m_model)
        DodajKotuModela(*m_model, horizontalna, Tacka(p1.GetX(), p1.GetY()), Tacka(p2.GetX(), p2.GetY()),
                        Tacka(linija.GetX(), linija.GetY()), tekst, m_stilKote);
}

void CShemaStuba::NacrtajSipku(CPoliLinija3d& poli, int vrsta)
{
    static constexpr std::pair<int, int> kKuke[] = {{1, 1}, {2, 2}, {1, 0}, {2, 0}, {2, 1}, {0, 0}};
    const std::pair<int, int> kuke = vrsta >= 0 && vrsta <= 5 ? kKuke[vrsta] : kKuke[1];
    // No group or storey: the example grade's bar item (the scheme is drawn whole).
    const CEtazniStub* e = nullptr;
    if (m_pWizard->m_stubovi.GetSize() > 0 && m_pWizard->m_stubovi[0].m_aObjekti.GetSize() > 0)
        e = &m_pWizard->m_stubovi[0].m_aObjekti[0];
    if (m_model)
        DodajSavijenuSipkuModela(
            *m_model, poli, OblikSipkeSheme(e ? &e->m_strCelik : nullptr, e ? &e->m_strOblArm : nullptr),
            m_dS * m_dM * m_pWizard->m_podesavanja.m_dProcenatSkaliranjaSipki, m_dM, kuke.first, kuke.second);
}

void CShemaStuba::NacrtajNizLinija(const CTacka& a, const CTacka& b, double razmak, int n)
{
    for (int i = 0; i < n; ++i)
        DodajLiniju(CTacka(a.GetX(), a.GetY() + i * razmak, 0), CTacka(b.GetX(), b.GetY() + i * razmak, 0));
}

namespace
{
struct SKota
{
    const wchar_t* tekst;
    double x1, y1, x2, y2, x3, y3;
    bool horizontalna;
};

constexpr SKota kKote[] = {
    {L"Ht", 0, 0, 0, 200, -40, 0, false},         {L"Ha", 0, 200, 0, 550, -40, 200, false},
    {L"Hs", 0, 550, 0, 850, -40, 550, false},     {L"Hb", 0, 850, 0, 1050, -40, 850, false},
    {L"H", 0, 200, 0, 1050, -80, 1050, false},    {L"Ha", 0, 1050, 0, 1400, -40, 1400, false},
    {L"Hs", 0, 1400, 0, 1700, -40, 1400, false},  {L"Hb", 0, 1700, 0, 1900, -40, 1700, false},
    {L"H", 0, 1050, 0, 1900, -80, 1050, false},   {L"L3", 330, 100, 410, 100, -50, 100, true},
    {L"L1", 550, 200, 550, 400, 590, 200, false}, {L"L1", 550, 1050, 550, 1250, 590, 1050, false},
    {L"L2", 550, 200, 550, 550, 630, 200, false}, {L"L2", 550, 1050, 550, 1400, 630, 1400, false},
    {L"a", 330, 580, 350, 580, 340, 620, true},   {L"Ht", 550, 0, 550, 200, 630, 200, false},
};

CPoliLinija3d Linija(const CShemaStuba& s, std::initializer_list<std::pair<double, double>> tacke)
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

void NacrtajShemuStuba(CShemaStuba& s, CTacka2d p)
{
    CTransform polozaj;
    polozaj.Skaliraj(CTacka(0, 0, 0), s.m_dS);
    CTransform pomak;
    pomak.Transliraj(CVektor(p.GetX(), p.GetY() - 1900 * s.m_dS, 0));
    polozaj.DodajTransform(pomak);
    s.Otvori(polozaj, s.m_pWizard->m_podesavanja.m_strStilKoteSheme);

    const auto L = [](double x, double y) { return CTacka(x, y, 0); };
    const double linije[][4] = {{0, 0, 550, 0},         {0, 200, 200, 200},     {200, 200, 200, 1000},
                                {200, 1000, 0, 1000},   {0, 1050, 200, 1050},   {200, 1050, 200, 1850},
                                {200, 1850, 0, 1850},   {550, 200, 350, 200},   {350, 200, 350, 1000},
                                {350, 1000, 550, 1000}, {550, 1050, 350, 1050}, {350, 1050, 350, 1850},
                                {350, 1850, 550, 1850}, {0, 1900, 550, 1900}};
    for (const auto& l : linije)
        s.DodajLiniju(L(l[0], l[1]), L(l[2], l[3]), &l == &linije[13]);

    for (const SKota& k : kKote)
        s.DodajKotu(k.horizontalna, L(k.x1, k.y1), L(k.x2, k.y2), L(k.x3, k.y3), k.tekst);

    const auto sipka = [&](std::initializer_list<std::pair<double, double>> tacke, int vrsta)
    {
        CPoliLinija3d poli = Linija(s, tacke);
        s.NacrtajSipku(poli, vrsta);
    };
    sipka({{220, 200}, {220, 1250}}, 1);
    sipka({{330, 200}, {330, 1400}}, 0);
    sipka({{220, 1050}, {220, 1900}}, 3);
    sipka({{330, 1050}, {330, 1900}}, 2);
    sipka({{220, 400}, {220, 35}, {140, 35}}, 4);
    sipka({{330, 550}, {330, 35}, {410, 35}}, 4);

    for (const auto& [y, razmak, n] : {std::tuple(200.0, 20.0, 17),
                                       {1050.0, 20.0, 17},
                                       {50.0, 40.0, 4},
                                       {550.0, 40.0, 8},
                                       {1400.0, 40.0, 8},
                                       {850.0, 30.0, 7},
                                       {1700.0, 30.0, 7}})
        s.NacrtajNizLinija(L(210, y), L(340, y), razmak, n);

    if (s.m_pWizard->m_podesavanja.m_dA != 0)
    {
        sipka({{500, 750}, {500, 840}, {540, 900}, {540, 960}}, 5);
        s.DodajKotu(false, L(500, 840), L(540, 900), L(480, 840), L"a");
        s.DodajKotu(true, L(500, 840), L(540, 900), L(500, 800), L"b");
    }
    s.Zatvori();
}
