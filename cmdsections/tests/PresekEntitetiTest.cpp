// The section entities made from an arranged beam section: gathered by position, placed by the
// user with the jig (and undone on a cancel), handed to the caller unplaced, listed for a
// preview; the stirrup drawn as a representative bar; the sections of a cut slab record.
#include "cmdsections/engine/MaterijalizujReprezenta.h"
#include "cmdsections/engine/PodaciTackeZaCrtanje.h"
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "BrojPojava.h"
#include "PresekFixture.h"
#include "entitystore/PodaciVagjenjePresekaPloce.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbSymbolTable.h"
#include "settings/Funkcionalnost.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace PresekEntitetiTests
{
namespace
{
CTacka T(double x, double y)
{
    return CTacka(x, y, 0);
}

const wchar_t kPocetakLinije[] = L"Pocetna tacka kotne linije";

// A beam of 30 x 50 at 0.01 m per unit cut at x = 150: stirrups of position 3 (Ø8, hooks at both
// ends, axis rectangle 24 x 44) in a constant longitudinal series; 4Ø16 of position 1 at the
// bottom and 2Ø12 of position 2 at the top.
class PresekEntitetiTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        m_staraTol = CFunkcionalnost::getR().m_PoprecniPresek.m_VadjenjePreseka.m_dTolerancija;
        CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_dTolerancija = 0.1;
        Prenumerisi(m_pozicija, 99);
        m_nSledeciBroj = 1;
        m_p16 = Pozicija(L"B500B", L"16");
        m_p12 = Pozicija(L"B500B", L"12");
        const CGeometrijaSipke uzengija(m_obrisUzengije);
        m_uzengija = Pozicija(L"B500B", L"8", &uzengija);
        {
            CBaseManager mgr;
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_uzengija));
            p->SetTipKuke(1, etkKuka);
            p->SetTipKuke(2, etkKuka);
            mgr.closeobj(p);
        }
        auto* serija = new CKonstSerijaUpoduznomPreseku;
        serija->SetUgao(-std::numbers::pi / 2);
        CPodaciSerijeZaPresek zapis;
        zapis.m_idSerije = U(m_uzengija, 1, serija);
        m_serije.Add(zapis);
        m_dole16 = Sipka(m_p16, 4);
        m_gore12 = Sipka(m_p12, 2);
        m_t1.Transliraj(CVektor(800, 0, 0));
        m_t2.Skaliraj(T(800, 0), 2);
    }
    void TearDown() override
    {
        CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_dTolerancija = m_staraTol;
        PresekFixture::TearDown();
    }

    CId Sipka(const CId& pozicija, int kolicina)
    {
        auto* s = new CSipka;
        s->SetKolicina(kolicina);
        return U(pozicija, 0, s);
    }

    // The engine on the bars at the relative heights (bottom 1.2, top 43 of 44).
    void Vaspostavi(CPreseciSipkiSaUzengijom& e, std::vector<std::pair<CId, bool>> sipke) const
    {
        OCArray<CId> ids;
        CArray<double> visine;
        for (const auto& [id, gore] : sipke)
        {
            ids.Add(id);
            visine.Add(gore ? 43.0 / 44 : 1.2 / 44);
        }
        e.Vaspostavi(m_serije, ids, visine, 0, CToler::gDefltTol);
    }

    static std::vector<CTacka> Tacke(const CPoprecniPresek& p)
    {
        std::vector<CTacka> t;
        for (int i = 0; i < p.BrojPreseka(); ++i)
            t.push_back(p.GetPresek(i));
        return t;
    }
    template <class F> static void Otvori(const AcDbObjectId& id, F f)
    {
        CBaseManager mgr;
        const auto* p = dynamic_cast<const CPoprecniPresek*>(mgr.getentR(CId(id)));
        ASSERT_TRUE(p);
        f(*p);
        mgr.closeent(p);
    }
    static bool Obrisan(const AcDbObjectId& id)
    {
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, id, AcDb::kForRead, false) != Acad::eOk) return true;
        o->close();
        return false;
    }
    void ZakljucajTekuciSloj(bool zakljucan)
    {
        AcDbLayerTableRecord* sloj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, m_db->clayer(), AcDb::kForWrite));
        sloj->setIsLocked(zakljucan);
        sloj->close();
    }
    bool TekuciSlojZakljucan() const
    {
        AcDbLayerTableRecord* sloj = nullptr;
        if (acdbOpenObject(sloj, m_db->clayer(), AcDb::kForRead) != Acad::eOk) return false;
        const bool z = sloj->isLocked();
        sloj->close();
        return z;
    }

    const CPoliLinija3d m_obrisUzengije = Poli({T(0, 44), T(0, 0), T(24, 0), T(24, 44), T(0, 44)});
    OCArray<CPodaciSerijeZaPresek> m_serije;
    CId m_p16, m_p12, m_uzengija, m_dole16, m_gore12;
    CTransform m_t1, m_t2;
    double m_staraTol = 0;
};

void OcekujTacke(const std::vector<CTacka>& ocekivane, const std::vector<CTacka>& tacke)
{
    ASSERT_EQ(ocekivane.size(), tacke.size());
    for (size_t i = 0; i < tacke.size(); ++i)
    {
        EXPECT_NEAR(ocekivane[i].GetX(), tacke[i].GetX(), 5e-4) << i;
        EXPECT_NEAR(ocekivane[i].GetY(), tacke[i].GetY(), 5e-4) << i;
        EXPECT_NEAR(ocekivane[i].GetZ(), tacke[i].GetZ(), 5e-4) << i;
    }
}

const std::vector<CTacka> kGore12 = {T(802.586, 85.414), T(845.414, 85.414)};
const std::vector<CTacka> kDole16 = {T(802.869, 2.869), T(816.956, 2.400), T(831.044, 2.400),
                                     T(845.131, 2.869)};
} // namespace

// A row P, Q, P with an empty place: P lists the first and third bar in row order, then Q; the
// empty place leaves the row.
TEST_F(PresekEntitetiTest, GatheringByPosition)
{
    CPravac red;
    red.m_nizSipki.Add(m_dole16);
    red.m_nizSipki.Add(m_gore12);
    const int bar[] = {0, -1, 1, 0};
    for (int i = 0; i < 4; ++i)
    {
        CPodaciTackePravca t;
        t.m_nSipka = bar[i];
        t.PostaviTacku(T(10.0 * i, 0));
        t.PostaviIndeksSkupine(i);
        red.m_nizPodatakaTacaka.Add(t);
    }
    OCArray<CId> pozicije;
    CArray<int> brojevi, skupine;
    OCArray<CTacka> tacke;
    red.GetTackePoPozicijah(pozicije, brojevi, tacke, skupine);
    EXPECT_EQ(3, red.DajNizPodatakaTacaka().GetSize());
    ASSERT_EQ(2, pozicije.GetSize());
    EXPECT_EQ(m_p16, pozicije[0]);
    EXPECT_EQ(m_p12, pozicije[1]);
    ASSERT_EQ(2, brojevi.GetSize());
    EXPECT_EQ(2, brojevi[0]);
    EXPECT_EQ(1, brojevi[1]);
    ASSERT_EQ(3, tacke.GetSize());
    const double x[] = {0, 30, 20};
    const int s[] = {0, 3, 2};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_DOUBLE_EQ(x[i], tacke[i].GetX()) << i;
        EXPECT_EQ(s[i], skupine[i]) << i;
    }
    // Called again on the same row it gives the same lists, not more.
    red.GetTackePoPozicijah(pozicije, brojevi, tacke, skupine);
    EXPECT_EQ(3, tacke.GetSize());
}

// Both jigs answered Zvezdasto with two points: the top row's section first, placed by T1 then
// scaled by T2, each in list 2 of its position with the given values; ids after the caller's.
TEST_F(PresekEntitetiTest, SectionsPlacedWithTheJig)
{
    CPreseciSipkiSaUzengijom e;
    Vaspostavi(e, {{m_dole16, false}, {m_gore12, true}});
    OCArray<AcDbObjectId> ids;
    const CId pozivaoca = Sipka(m_pozicija, 1);
    ids.Add(pozivaoca.GetObjectId());
    Answer({L"pt 810,100", L"pt 830,100", L"pt 810,-10", L"pt 830,-10"});
    EXPECT_EQ(0, e.NapraviPreseke(m_t1, m_t2, tkppZvezdasto, 5, L"Stil", ids, CToler::gDefltTol, 1));
    ASSERT_EQ(3, ids.GetSize());
    EXPECT_EQ(pozivaoca.GetObjectId(), ids[0]);
    ASSERT_EQ(std::vector<CId>{CId(ids[1])}, Lista(m_p12, 2));
    ASSERT_EQ(std::vector<CId>{CId(ids[2])}, Lista(m_p16, 2));
    struct SOcekivano
    {
        std::vector<CTacka> tacke;
        const wchar_t* broj;
        const wchar_t* precnik;
    };
    const SOcekivano ocekivani[] = {{kGore12, L"2", L"12"}, {kDole16, L"1", L"16"}};
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        Otvori(ids[i + 1],
               [&](const CPoprecniPresek& p)
               {
                   OcekujTacke(ocekivani[i].tacke, Tacke(p));
                   EXPECT_TRUE(p.GetNormala().IsEqual(CVektor::zVektor, CToler::gDefltTol));
                   EXPECT_EQ(CString(L"Stil"), p.GetStilKotiranja());
                   EXPECT_EQ(tkppZvezdasto, p.GetTipKotiranja());
                   EXPECT_EQ(1, p.GetSpecifikacija());
                   EXPECT_DOUBLE_EQ(2, p.GetScaleFactor());
                   EXPECT_EQ(CString(), p.GetKomentar());
                   EXPECT_EQ(2, p.BrojKota());
                   // The discs of the bars are scaled with the section.
                   AcGiWorldDraw crtez;
                   const_cast<CPoprecniPresek&>(p).worldDraw(&crtez);
                   int krugova = 0;
                   for (const auto& prim : crtez.geometry().primitives())
                       if (prim.kind == AcGiWorldGeometry::Primitive::kCircle)
                       {
                           ++krugova;
                           EXPECT_NEAR(i == 0 ? 1.2 : 1.6, prim.radius, 1e-9);
                       }
                   EXPECT_EQ(static_cast<int>(ocekivani[i].tacke.size()), krugova);
                   OCArray<COznaceniTekst> prvi, drugi;
                   p.DajTekstoveKote(1, prvi, drugi);
                   ASSERT_EQ(3, prvi.GetSize());
                   EXPECT_EQ(CString(ocekivani[i].broj), prvi[0].m_sTekst);
                   EXPECT_EQ(CString(L"%%c"), prvi[1].m_sTekst);
                   EXPECT_EQ(CString(ocekivani[i].precnik), prvi[2].m_sTekst);
               });
    }
    EXPECT_EQ(2, Broj(Output(), kPocetakLinije));
}

// A type chosen by keyword in the first jig is the second jig's default; grouping by row on two
// rows that hold P gives two sections of P, the upper one first.
TEST_F(PresekEntitetiTest, KeywordTypeCarriesOverAndRowsGroupApart)
{
    const CId gore16 = Sipka(m_p16, 2);
    CPreseciSipkiSaUzengijom e;
    Vaspostavi(e, {{m_dole16, false}, {m_gore12, true}, {gore16, true}});
    OCArray<AcDbObjectId> ids;
    Answer({L"kw P", L"pt 810,100", L"pt 830,100", L"pt 790,60", L"pt 790,40", L"pt 790,-10", L"pt 780,-10"});
    EXPECT_EQ(0, e.NapraviPreseke(m_t1, m_t2, tkppZvezdasto, 0, L"Stil", ids, CToler::gDefltTol, 1));
    ASSERT_EQ(3, ids.GetSize());
    const std::wstring izlaz = Output();
    EXPECT_EQ(1, Broj(izlaz, L"<Zvezdasto>"));
    EXPECT_LE(2, Broj(izlaz, L"<Paralelno>"));
    std::vector<double> visine16;
    for (int i = 0; i < 3; ++i)
        Otvori(ids[i],
               [&](const CPoprecniPresek& p)
               {
                   EXPECT_EQ(tkppParalelno, p.GetTipKotiranja()) << i;
                   EXPECT_EQ(0, p.GetSpecifikacija());
                   if (p.GetParent() == m_p16) visine16.push_back(p.GetPresek(0).GetY());
               });
    ASSERT_EQ(2u, visine16.size());
    EXPECT_GT(visine16[0], 80);
    EXPECT_LT(visine16[1], 10);
}

// Esc in the second jig erases the first section and what the caller listed, on a locked
// current layer that is locked again afterwards; no further jig runs and the answer is not 0.
TEST_F(PresekEntitetiTest, EscapeInTheSecondJigUndoesEverything)
{
    const CId gore16 = Sipka(m_p16, 2);
    CPreseciSipkiSaUzengijom e;
    Vaspostavi(e, {{m_dole16, false}, {m_gore12, true}, {gore16, true}});
    OCArray<AcDbObjectId> ids;
    MaterijalizujReprezenta(CGeometrijaSipke(m_obrisUzengije), m_uzengija, 15, 1, CTransform(), ids, 0);
    ASSERT_EQ(1, ids.GetSize());
    const AcDbObjectId reprezent = ids[0];
    ASSERT_NO_FATAL_FAILURE(ZakljucajTekuciSloj(true));
    Answer({L"pt 810,100", L"pt 830,100", L"esc"});
    EXPECT_NE(0, e.NapraviPreseke(m_t1, m_t2, tkppZvezdasto, 1, L"Stil", ids, CToler::gDefltTol, 1));
    ASSERT_EQ(2, ids.GetSize());
    EXPECT_EQ(reprezent, ids[0]);
    EXPECT_TRUE(Obrisan(ids[0]));
    EXPECT_TRUE(Obrisan(ids[1]));
    EXPECT_TRUE(Lista(m_p12, 2).empty());
    EXPECT_TRUE(Lista(m_p16, 2).empty());
    EXPECT_EQ(2, Broj(Output(), kPocetakLinije));
    EXPECT_TRUE(TekuciSlojZakljucan());

    // An unlocked layer stays unlocked.
    ASSERT_NO_FATAL_FAILURE(ZakljucajTekuciSloj(false));
    CPreseciSipkiSaUzengijom drugi;
    Vaspostavi(drugi, {{m_dole16, false}, {m_gore12, true}});
    OCArray<AcDbObjectId> prazna;
    Answer({L"esc"});
    EXPECT_NE(0, drugi.NapraviPreseke(m_t1, m_t2, tkppZvezdasto, 1, L"Stil", prazna, CToler::gDefltTol, 1));
    EXPECT_EQ(0, prazna.GetSize());
    EXPECT_FALSE(TekuciSlojZakljucan());

    CPreseciSipkiSaUzengijom bezRedova;
    EXPECT_EQ(0,
              bezRedova.NapraviPreseke(m_t1, m_t2, tkppZvezdasto, 1, L"Stil", prazna, CToler::gDefltTol, 1));
}

// Unplaced sections: one per row and position in section-plane coordinates, normal z, factor
// 1, no schedule; two rows of P give two sections of P. The caller deletes them.
TEST_F(PresekEntitetiTest, SectionsWithoutAJig)
{
    const CId gore16 = Sipka(m_p16, 2);
    struct Slucaj
    {
        const char* ime;
        std::vector<std::pair<CId, bool>> sipke;
        std::vector<std::pair<CId, int>> preseci;
    };
    const std::vector<Slucaj> slucajevi = {
        {"beam", {{m_dole16, false}, {m_gore12, true}}, {{m_p12, 2}, {m_p16, 4}}},
        {"P in two rows",
         {{m_dole16, false}, {m_gore12, true}, {gore16, true}},
         {{m_p16, 2}, {m_p12, 2}, {m_p16, 4}}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPreseciSipkiSaUzengijom e;
        Vaspostavi(e, s.sipke);
        OCArray<CPoprecniPresek*> preseci;
        e.NapraviPresekeBezJiga(tkppPojedinacno, L"Stil", preseci, CToler::gDefltTol);
        std::vector<std::unique_ptr<CPoprecniPresek>> vlasnik;
        for (int i = 0; i < preseci.GetSize(); ++i)
            vlasnik.emplace_back(preseci[i]);
        ASSERT_EQ(s.preseci.size(), vlasnik.size());
        for (size_t i = 0; i < vlasnik.size(); ++i)
        {
            const CPoprecniPresek& p = *vlasnik[i];
            EXPECT_EQ(s.preseci[i].first, p.GetParent()) << i;
            EXPECT_EQ(s.preseci[i].second, p.BrojPreseka()) << i;
            EXPECT_TRUE(p.GetNormala() == CVektor::zVektor);
            EXPECT_DOUBLE_EQ(1, p.GetScaleFactor());
            EXPECT_EQ(0, p.GetSpecifikacija());
            EXPECT_EQ(tkppPojedinacno, p.GetTipKotiranja());
            EXPECT_EQ(CString(L"Stil"), p.GetStilKotiranja());
        }
        if (vlasnik.size() == 2)
        {
            OcekujTacke({T(1.293, 42.707), T(22.707, 42.707)}, Tacke(*vlasnik[0]));
            OcekujTacke({T(1.434, 1.434), T(8.478, 1.2), T(15.522, 1.2), T(22.566, 1.434)},
                        Tacke(*vlasnik[1]));
        }
    }
    OCArray<CPoprecniPresek*> prazno;
    prazno.Add(nullptr);
    CPreseciSipkiSaUzengijom bezRedova;
    bezRedova.NapraviPresekeBezJiga(tkppZvezdasto, L"Stil", prazno, CToler::gDefltTol);
    EXPECT_EQ(0, prazno.GetSize());
}

// The preview's points: every row in order with its start, each point with its position, the
// position's diameter, its index in the row, the row and the group.
TEST_F(PresekEntitetiTest, PointsForADialog)
{
    CPreseciSipkiSaUzengijom e;
    Vaspostavi(e, {{m_dole16, false}, {m_gore12, true}});
    OCArray<CPodaciTackeZaCrtanje> tacke;
    CArray<int> pocetci;
    e.NapraviPresekeZaDijalog(tacke, pocetci, CToler::gDefltTol, 1, 0);
    ASSERT_EQ(2, pocetci.GetSize());
    EXPECT_EQ(0, pocetci[0]);
    EXPECT_EQ(4, pocetci[1]);
    ASSERT_EQ(6, tacke.GetSize());
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        const bool dole = i < 4;
        EXPECT_EQ(dole ? m_p16 : m_p12, tacke[i].m_idPozicije);
        EXPECT_NEAR(dole ? 1.6 : 1.2, tacke[i].m_dPrecnik, 1e-9);
        EXPECT_EQ(dole ? i : i - 4, tacke[i].m_nIndeksURedu);
        EXPECT_EQ(dole ? 0 : 1, tacke[i].m_nRed);
        EXPECT_EQ(0, tacke[i].m_nSkupina);
    }
    EXPECT_NEAR(1.434, tacke[0].m_tacka.GetX(), 5e-4);
    EXPECT_NEAR(42.707, tacke[5].m_tacka.GetY(), 5e-4);

    // Without arranging the rows' places stay as built; without rows both lists are emptied.
    CPreseciSipkiSaUzengijom bezRedova;
    bezRedova.NapraviPresekeZaDijalog(tacke, pocetci, CToler::gDefltTol, 1, 0);
    EXPECT_EQ(0, tacke.GetSize());
    EXPECT_EQ(0, pocetci.GetSize());
}

// The stirrup as a representative bar of its position: placed by T1 and scaled by T2, the
// position's hooks, quantity 0, the spacing as comment in the unit of the default series style,
// pointer kinds by the hooks, the wizard, the schedule left alone while it is added.
TEST_F(PresekEntitetiTest, RepresentativeOfTheStirrup)
{
    CGeometrijaSipke g(m_obrisUzengije);
    g.Transformisi(m_t1);
    const int zapisPre = [&]
    {
        CBaseManager mgr;
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_uzengija));
        const int n = p->BrojOsvezavanjaZapisaTabele();
        mgr.closeobj(p);
        return n;
    }();
    OCArray<AcDbObjectId> ids;
    ids.Add(AcDbObjectId());
    const CId wizard = m_p16;
    MaterijalizujReprezenta(g, m_uzengija, 15, 1, m_t2, ids, 1, nullptr, nullptr, &wizard);
    ASSERT_EQ(2, ids.GetSize());
    ASSERT_EQ(std::vector<CId>{CId(ids[1])}, Lista(m_uzengija, 0));
    {
        CBaseManager mgr;
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_uzengija));
        EXPECT_EQ(zapisPre, p->BrojOsvezavanjaZapisaTabele());
        mgr.closeobj(p);
        const auto* r = dynamic_cast<const CReprezent*>(mgr.getentR(CId(ids[1])));
        ASSERT_TRUE(r);
        const CGabarit gab = r->GetGeometrijuSipke().GetPoliLinija3d().GetGabarit();
        EXPECT_TRUE(gab.GetMinTeme().IsEqual(T(800, 0), CToler::gDefltTol));
        EXPECT_TRUE(gab.GetMaxTeme().IsEqual(T(848, 88), CToler::gDefltTol));
        EXPECT_DOUBLE_EQ(2, r->GetScaleFactor());
        EXPECT_EQ(etkKuka, r->GetTipKuke(1));
        EXPECT_EQ(etkKuka, r->GetTipKuke(2));
        EXPECT_EQ(0, r->GetKolicina());
        EXPECT_EQ(1, r->GetSpecifikacija());
        EXPECT_EQ(1, r->GetPrikazZaobljen());
        EXPECT_EQ(CString(L"/15"), r->GetKomentar());
        EXPECT_EQ(wizard, r->GetWizard());
        mgr.closeent(r);
    }

    struct Slucaj
    {
        const char* ime;
        ELengthUnit jedinica;
        double razmak;
        const wchar_t* komentar;
    };
    const Slucaj slucajevi[] = {
        {"cm", eLength_cm, 15, L"/15"},    {"mm", eLength_mm, 15, L"/150"},
        {"m", eLength_m, 12.5, L"/0.125"}, {"spacing 0", eLength_cm, 0, L""},
        {"negative", eLength_cm, -5, L""},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            CDokumentStilKote& stilovi = d->GetStilKoteW();
            const int klasa = static_cast<int>(EKlasaStilaKotiranja::SerijaUPoduznomPreseku);
            auto* lista =
                dynamic_cast<CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(stilovi.ConfigListW(klasa));
            ASSERT_TRUE(lista && lista->Count() > 0);
            const int i = std::max(0, lista->Find(stilovi.DajDefaultNazivStila(klasa, 0)));
            lista->DataSetW(i).m_formatRazmaka.m_eJedinica = s.jedinica;
            mgr.closeobj(d);
        }
        OCArray<AcDbObjectId> r;
        MaterijalizujReprezenta(g, m_uzengija, s.razmak, 0, m_t2, r, 0);
        ASSERT_EQ(1, r.GetSize());
        CBaseManager mgr;
        const auto* e = dynamic_cast<const CReprezent*>(mgr.getentR(CId(r[0])));
        ASSERT_TRUE(e);
        EXPECT_EQ(CString(s.komentar), e->GetKomentar());
        mgr.closeent(e);
    }
}

// The pointer kind of end 1 is set only for an end 1 without hook, that of end 2 whenever given;
// the hook kinds given replace the position's. A missing position makes nothing.
TEST_F(PresekEntitetiTest, PointerKindsByTheHooks)
{
    const int neizmenjen = CReprezent().GetTipPokazivaca(1);
    const int p1 = 3, p2 = 5;
    struct Slucaj
    {
        const char* ime;
        bool saKukama;
        ETipKuke kuka1, kuka2;
        const int *pokazivac1, *pokazivac2;
        int ocekivan1, ocekivan2;
    };
    const Slucaj slucajevi[] = {
        {"position's hooks, both given", false, etkKuka, etkKuka, &p1, &p2, neizmenjen, p2},
        {"free end 1", true, etkSlobodan, etkKuka, &p1, &p2, p1, p2},
        {"hook kind 2 at end 1", true, etkKukaObrnuta, etkSlobodan, &p1, nullptr, neizmenjen, neizmenjen},
        {"none given", true, etkSlobodan, etkSlobodan, nullptr, nullptr, neizmenjen, neizmenjen},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        OCArray<AcDbObjectId> ids;
        const CGeometrijaSipke g(m_obrisUzengije);
        if (s.saKukama)
            MaterijalizujReprezentaSaKukama(g, m_uzengija, 0, 0, CTransform(), ids, s.kuka1, s.kuka2, 0,
                                            s.pokazivac1, s.pokazivac2);
        else
            MaterijalizujReprezenta(g, m_uzengija, 0, 0, CTransform(), ids, 0, s.pokazivac1, s.pokazivac2);
        ASSERT_EQ(1, ids.GetSize());
        CBaseManager mgr;
        const auto* r = dynamic_cast<const CReprezent*>(mgr.getentR(CId(ids[0])));
        ASSERT_TRUE(r);
        EXPECT_EQ(s.kuka1, r->GetTipKuke(1));
        EXPECT_EQ(s.kuka2, r->GetTipKuke(2));
        EXPECT_EQ(s.ocekivan1, r->GetTipPokazivaca(1));
        EXPECT_EQ(s.ocekivan2, r->GetTipPokazivaca(2));
        EXPECT_TRUE(r->GetWizard().IsNull());
        mgr.closeent(r);
    }
    OCArray<AcDbObjectId> ids;
    MaterijalizujReprezenta(CGeometrijaSipke(m_obrisUzengije), m_dole16, 15, 0, CTransform(), ids, 0);
    MaterijalizujReprezentaSaKukama(CGeometrijaSipke(m_obrisUzengije), CId(), 15, 0, CTransform(), ids,
                                    etkKuka, etkKuka, 0);
    EXPECT_EQ(0, ids.GetSize());
}

// A cut slab record of five bars with three instance transforms: three jigs in order, each with
// the record's points (partial: the first and last two) moved by its instance transform and the
// given one; Esc in the second keeps the first section and answers 0.
TEST_F(PresekEntitetiTest, SlabSectionsPerInstance)
{
    CPodaciVagjenjePresekaPloce rez;
    std::vector<CPoliLinija3d> sipke;
    for (int i = 0; i < 5; ++i)
        sipke.push_back(Poli({T(10.0 * i, -10), T(10.0 * i, 10)}));
    CDuz linijaUravni;
    ASSERT_NE(0, rez.PresekPopreko(sipke, CVektor::zVektor, CDuz(T(-5, 0), T(45, 0)),
                                   CPodaciVagjenjePresekaPloce::kTolUgla, linijaUravni));
    ASSERT_EQ(5, rez.GetTacke().GetSize());
    rez.SetIdPoz(m_p12);
    OCArray<CTransform> instance;
    for (int i = 0; i < 3; ++i)
    {
        CTransform t;
        t.Transliraj(CVektor(0, 100.0 * i, 0));
        instance.Add(t);
    }
    rez.SetTransformacije(instance);
    CTransform t;
    t.Transliraj(CVektor(1000, 0, 0));
    t.Skaliraj(T(1000, 0), 2);

    for (int delimicno : {0, 1})
    {
        SCOPED_TRACE(delimicno);
        OCArray<CTacka> izvorne;
        if (delimicno)
            rez.GetDelimicneTacke(izvorne);
        else
            izvorne.Copy(rez.GetTacke());
        EXPECT_EQ(delimicno ? 4 : 5, izvorne.GetSize());
        OCArray<AcDbObjectId> ids;
        EXPECT_EQ(1, NapraviPresekePloce(delimicno, rez, t, tkppBezKote, L"Stil", ids));
        ASSERT_EQ(3, ids.GetSize());
        for (int i = 0; i < 3; ++i)
        {
            std::vector<CTacka> ocekivane;
            for (int k = 0; k < izvorne.GetSize(); ++k)
            {
                CTacka p = izvorne[k];
                p.Transformisi(instance[i]);
                p.Transformisi(t);
                ocekivane.push_back(p);
            }
            Otvori(ids[i],
                   [&](const CPoprecniPresek& p)
                   {
                       OcekujTacke(ocekivane, Tacke(p));
                       EXPECT_EQ(m_p12, p.GetParent());
                       EXPECT_EQ(tkppBezKote, p.GetTipKotiranja());
                       EXPECT_EQ(0, p.GetSpecifikacija());
                       EXPECT_DOUBLE_EQ(2, p.GetScaleFactor());
                   });
        }
    }

    // A turned placement turns the sections' normal with it.
    CTransform okret;
    okret.Rotiraj(T(0, 0), CVektor(1, 0, 0), std::numbers::pi / 2);
    OCArray<AcDbObjectId> okrenuti;
    EXPECT_EQ(1, NapraviPresekePloce(0, rez, okret, tkppBezKote, L"Stil", okrenuti));
    ASSERT_EQ(3, okrenuti.GetSize());
    for (int i = 0; i < 3; ++i)
        Otvori(okrenuti[i],
               [&](const CPoprecniPresek& p)
               {
                   const CVektor n = p.GetNormala();
                   EXPECT_NEAR(0, n.GetX(), 1e-9) << i;
                   EXPECT_NEAR(-1, n.GetY() / CVektor(n).Duzina(), 1e-9) << i;
                   EXPECT_NEAR(0, n.GetZ(), 1e-9) << i;
               });

    OCArray<AcDbObjectId> ids;
    Answer({L"pt 1,1", L"pt 2,2", L"esc"});
    EXPECT_EQ(0, NapraviPresekePloce(0, rez, t, tkppZvezdasto, L"Stil", ids));
    ASSERT_EQ(1, ids.GetSize());
    EXPECT_FALSE(Obrisan(ids[0]));
    EXPECT_EQ(2, Broj(Output(), kPocetakLinije));
}
} // namespace PresekEntitetiTests
