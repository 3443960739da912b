// The wall table: the counts with their tolerance, the layout of headers and cells, the bars and
// representatives of a storey, the formworks by walls and by levels with positions found again,
// a formwork conflict, and the stored input found again.
#include "elementwizards/wall/ZidMaterijalizator.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "coresvc/Translator.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "host/AcDbLine.h"
#include "host/AcDbText.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ZidMaterijalizatorTests
{
namespace
{
CObjectsAndLevels<CEtazniZid> Zid(const wchar_t* ime, int komada, std::vector<double> nivoi,
                                  const CEtazniZid& e)
{
    CObjectsAndLevels<CEtazniZid> z;
    z.m_strNaziv = ime;
    z.m_nKomada = komada;
    z.m_Nivoi.m_aKote.RemoveAll();
    z.m_aObjekti.RemoveAll();
    for (double n : nivoi)
        z.m_Nivoi.m_aKote.Add(n);
    for (size_t i = 1; i < nivoi.size(); ++i)
        z.m_aObjekti.Add(e);
    return z;
}

CEtazniZid Etaza()
{
    CEtazniZid e;
    e.PostaviPodrazumevano();
    e.m_dSirina = 1.0;
    e.m_dRazmakH = 0.2;
    e.m_dRazmakV = 0.2;
    e.m_dLsa = 0.3;
    return e;
}

struct STekst
{
    std::wstring tekst;
    AcGePoint3d tacka;
    double visina = 0;
    int boja = 0;
};

struct SPozicija
{
    CId id;
    int broj = 0;
    double duzina = 0;
    int kuka1 = 0, kuka2 = 0;
    std::vector<CId> reprezenti;
};

class ZidMaterijalizatorTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 0.01);
        PostaviOplate({});
        m_skupovi = std::make_unique<CConfigSetArmBetZid>(false);
        m_m = std::make_unique<CZidMaterijalizator>(*m_skupovi);
        Data().m_zidovi.RemoveAll();
    }
    void TearDown() override
    {
        m_m.reset();
        m_skupovi.reset();
        CCrtezSaLokalnimFolderomTest::TearDown();
    }
    CWizardArmBetZid& Data() { return *m_m->m_pData; }

    // The table at (0, 0) computed and written; the wizard id it stores.
    CId Nacrtaj(STabelaZida& t)
    {
        EXPECT_TRUE(m_m->PostaviIzDokumenta());
        CBaseManager mgr(nullptr, etlLevel3);
        const CId wizard = NadjiIliDodajWizardZida(mgr, Data());
        EXPECT_FALSE(wizard.IsNull());
        IzracunajTabeluZidova(*m_m, CTacka2d(0, 0), wizard, t);
        EXPECT_TRUE(UpisiTabeluZidova(mgr, t));
        mgr.commit(true);
        return wizard;
    }

    template <class T> std::vector<T*> Model()
    {
        std::vector<T*> out;
        AcDbBlockTable* bt = nullptr;
        m_db.getBlockTable(bt, AcDb::kForRead);
        AcDbBlockTableRecord* ms = nullptr;
        bt->getAt(ACDB_MODEL_SPACE, ms, AcDb::kForRead);
        bt->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        ms->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            it->getEntity(e, AcDb::kForRead);
            if (auto* t = T::cast(e))
                out.push_back(t);
            else if (e)
                e->close();
        }
        delete it;
        ms->close();
        return out;
    }
    std::vector<STekst> Tekstovi()
    {
        std::vector<STekst> out;
        for (AcDbText* t : Model<AcDbText>())
        {
            out.push_back({t->textString(), t->position(), t->height(), t->colorIndex()});
            t->close();
        }
        return out;
    }
    const STekst* Nadji(const std::vector<STekst>& t, const std::wstring& s)
    {
        for (const STekst& x : t)
            if (x.tekst == s) return &x;
        return nullptr;
    }

    std::vector<SPozicija> Pozicije(const CId& oplata)
    {
        std::vector<SPozicija> out;
        CBaseManager mgr;
        TOtvoreno<const COplata> o(mgr, oplata);
        EXPECT_TRUE(o);
        if (!o) return out;
        std::unique_ptr<AObjectIdArray> niz(o->ObjectArrayR(0));
        for (int i = 0; niz && i < niz->BrojElemenata(); ++i)
        {
            TOtvoreno<const APozicijaSipke> p(mgr, niz->DajId(i));
            EXPECT_TRUE(p);
            SPozicija s{niz->DajId(i),    p->GetRedniBroj(), p->GetGeometrijuSipke().Duzina(),
                        p->GetTipKuke(1), p->GetTipKuke(2),  {}};
            std::unique_ptr<AEntityIdArray> r(p->EntityArrayR(0));
            for (int k = 0; r && k < r->BrojElemenata(); ++k)
                s.reprezenti.push_back(r->DajId(k));
            out.push_back(s);
        }
        return out;
    }
    int BrojWizarda()
    {
        CBaseManager mgr;
        TOtvoreno<const CDokument> d(mgr,
                                     [&]
                                     {
                                         CId id;
                                         CDokument::exists(mgr, id);
                                         return id;
                                     }());
        std::unique_ptr<AObjectIdArray> niz(d->ObjectArrayR(1));
        return niz ? niz->BrojElemenata() : 0;
    }

    std::unique_ptr<CConfigSetArmBetZid> m_skupovi;
    std::unique_ptr<CZidMaterijalizator> m_m;
};

TEST_F(ZidMaterijalizatorTest, CountsTruncateWithATolerance)
{
    CEtazniZid e = Etaza();
    Data().m_zidovi.Add(Zid(L"A", 1, {0, 3}, e));
    Data().m_zidovi.Add(Zid(L"B", 1, {0, 3, 6, 9}, e));
    CEtazniZid niska = Etaza();
    niska.m_dRazmakH = 0.3;
    niska.m_dLsa = 0.05;
    Data().m_zidovi.Add(Zid(L"C", 1, {0, 3, 3.1, 6}, niska));
    CEtazniZid nula = Etaza();
    nula.m_dRazmakH = 0;
    nula.m_dRazmakV = 0;
    Data().m_zidovi.Add(Zid(L"D", 1, {0, 3}, nula));

    const struct
    {
        int zid, etaza, broj;
        double duzina;
    } horizontalne[] = {
        {0, 0, 16, 3.0}, // one storey: both halves added
        {1, 1, 15, 2.8}, // 2.8 / 0.2 is 13.999999999999998
        {1, 0, 15, 2.9}, // the first of several
        {1, 2, 15, 2.9}, // the last of several
        {2, 1, 0, -0.2}, // a storey shorter than the spacing
        {3, 0, 0, 3.0},  // spacing 0
    };
    for (const auto& c : horizontalne)
    {
        SCOPED_TRACE(testing::Message() << c.zid << "/" << c.etaza);
        int n = -1;
        double L = 0;
        m_m->BrojHorizontalnihSipki(c.zid, c.etaza, n, L);
        EXPECT_EQ(c.broj, n);
        EXPECT_NEAR(c.duzina, L, 1e-12);
    }

    int n = -1;
    double L = 0;
    m_m->BrojVertikalnihSipki(0, 0, n, L);
    EXPECT_EQ(5, n);
    EXPECT_NEAR(0.8, L, 1e-12);
    m_m->BrojVertikalnihSipki(3, 0, n, L);
    EXPECT_EQ(0, n);

    // Ties: (3.0 - 0.2) / 0.05 is 55.99999999999999, 57 rows with the tolerance.
    CEtazniZid veze = Etaza();
    veze.m_dLsa = 0.05;
    Data().m_zidovi.Add(Zid(L"E", 1, {0, 3}, veze));
    int redovi = 0, kolone = 0;
    m_m->BrojSSipki(4, 0, n, redovi, kolone);
    EXPECT_EQ(57, redovi);
    EXPECT_EQ(17, kolone);
    EXPECT_EQ(57 * 17, n);
    // A storey of 0.1 with spacing 0.3: no rows, never a negative count.
    m_m->BrojSSipki(2, 1, n, redovi, kolone);
    EXPECT_EQ(0, redovi);
    EXPECT_EQ(0, n);
}

TEST_F(ZidMaterijalizatorTest, TheTableHasAColumnPerWallAndARowPerStorey)
{
    const CEtazniZid e = Etaza();
    Data().m_zidovi.Add(Zid(L"noname", 1, {0, 3, 6}, e));
    Data().m_zidovi.Add(Zid(L"Z2", 2, {0, 3, 6, 9, 12}, e));
    ASSERT_TRUE(m_m->PostaviIzDokumenta());
    EXPECT_DOUBLE_EQ(5000, m_m->m_dK);
    const CWizardArmBetZidSettings& s = Data().m_settings;
    const double W = s.m_dSirinaTabele * 5000, R = s.m_dVisinaTabele * 5000, Hh = s.m_dVisinaZaglavlja * 5000;
    const CTacka2d v = m_m->VelicinaTabele();
    EXPECT_NEAR(2 * W, v.GetX(), 1e-9);
    EXPECT_NEAR(4 * R + Hh, v.GetY(), 1e-9);

    STabelaZida t;
    Nacrtaj(t);
    EXPECT_EQ(-1, t.zidSaSukobom);
    // Two headers of 7 lines, 2 + 4 cells of 7.
    EXPECT_EQ(2u * 7 + 6u * 7, t.linije.size());
    const std::vector<STekst> tekstovi = Tekstovi();
    const double visina = epgFont().m_dVisina * 5000;
    const STekst* naslov = Nadji(tekstovi, L"noname - 1kom");
    ASSERT_TRUE(naslov);
    EXPECT_NEAR(0.5 * W, naslov->tacka.x, 1e-9);
    EXPECT_NEAR(-Hh / 6, naslov->tacka.y, 1e-9);
    EXPECT_NEAR(visina, naslov->visina, 1e-9);
    EXPECT_EQ(7, naslov->boja);
    EXPECT_TRUE(Nadji(tekstovi, L"Z2 - 2kom"));
    EXPECT_TRUE(Nadji(tekstovi, L"Od kote (m)"));
    EXPECT_TRUE(Nadji(tekstovi, L"Do kote (m)"));
    EXPECT_TRUE(Nadji(tekstovi, L"Vertikalna"));
    EXPECT_TRUE(Nadji(tekstovi, L"armatura"));
    const auto saNivoom = [](const wchar_t* rec, const wchar_t* nivo)
    { return std::wstring(gPyLang.Do(rec)) + L" " + nivo; };
    const STekst* od = Nadji(tekstovi, saNivoom(L"od", L"0.00"));
    ASSERT_TRUE(od);
    EXPECT_NEAR(0.12 * W, od->tacka.x, 1e-9);
    EXPECT_NEAR(-Hh - R / 10, od->tacka.y, 1e-9);
    EXPECT_TRUE(Nadji(tekstovi, saNivoom(L"do", L"3.00")));
    EXPECT_TRUE(Nadji(tekstovi, L"h= 3.00"));
    // The second wall's last storey, four rows down.
    const STekst* dole = Nadji(tekstovi, saNivoom(L"do", L"12.00"));
    ASSERT_TRUE(dole);
    EXPECT_NEAR(W + 0.12 * W, dole->tacka.x, 1e-9);
    EXPECT_NEAR(-Hh - 3 * R - R / 4, dole->tacka.y, 1e-9);
    // Lines: the cell separator at 0.62W of the first cell, down to -0.65R.
    bool separator = false;
    for (const SLinijaTabele& l : t.linije)
        separator |= std::abs(l.a.GetX() - 0.62 * W) < 1e-9 && std::abs(l.a.GetY() + Hh) < 1e-9 &&
                     std::abs(l.b.GetY() + Hh + 0.65 * R) < 1e-9;
    EXPECT_TRUE(separator);
    std::vector<AcDbLine*> linije = Model<AcDbLine>();
    EXPECT_EQ(t.linije.size(), linije.size());
    for (AcDbLine* l : linije)
        l->close();
}

TEST_F(ZidMaterijalizatorTest, AStoreyMakesItsThreeKindsOfBarsWithTheirRepresentatives)
{
    CEtazniZid e = Etaza();
    e.m_dRastojanje = 0.03;
    e.m_dLpr = 0.2;
    e.m_dDebljina = 0.2;
    e.m_dZastitniSloj = 0.015;
    e.m_nKrajH = CEtazniZid::ekKuka;
    e.m_nKrajV = CEtazniZid::ekKuka;
    Data().m_zidovi.Add(Zid(L"noname", 1, {0, 3}, e));
    STabelaZida t;
    const CId wizard = Nacrtaj(t);
    ASSERT_FALSE(Data().m_idOplata.IsNull());
    const std::vector<SPozicija> p = Pozicije(Data().m_idOplata);
    ASSERT_EQ(3u, p.size());
    // Drawing units of 0.01 m.
    EXPECT_NEAR((1.0 - 0.06) / 0.01, p[0].duzina, 1e-6);
    EXPECT_NEAR((3.0 + 0.2) / 0.01, p[1].duzina, 1e-6);
    EXPECT_NEAR((0.2 - 0.03) / 0.01, p[2].duzina, 1e-6);
    EXPECT_EQ(2, p[0].kuka1);
    EXPECT_EQ(2, p[0].kuka2);
    EXPECT_EQ(1, p[1].kuka1);
    EXPECT_EQ(1, p[1].kuka2);
    EXPECT_EQ(1, p[2].kuka1);
    EXPECT_EQ(2, p[2].kuka2);
    EXPECT_EQ(1, p[0].broj);
    EXPECT_EQ(2, p[1].broj);
    EXPECT_EQ(3, p[2].broj);

    const CWizardArmBetZidSettings& s = Data().m_settings;
    const double W = s.m_dSirinaTabele * 5000, R = s.m_dVisinaTabele * 5000, Hh = s.m_dVisinaZaglavlja * 5000;
    CBaseManager mgr;
    const int brojevi[] = {16, 5, 10 * 3};
    const int obostrano[] = {1, 1, 0};
    for (int k = 0; k < 3; ++k)
    {
        SCOPED_TRACE(k);
        ASSERT_EQ(1u, p[k].reprezenti.size());
        TOtvoreno<const CReprezent> r(mgr, p[k].reprezenti[0]);
        ASSERT_TRUE(r);
        EXPECT_EQ(brojevi[k], r->GetKolicina());
        EXPECT_EQ(wizard, r->GetWizard());
        EXPECT_EQ(obostrano[k], r->GetObostrano());
        EXPECT_EQ(1, r->GetSpecifikacija());
        // Scaled by 0.5 about its middle, then back by 2: the table's segment, scale factor 2.
        EXPECT_DOUBLE_EQ(2.0, r->GetScaleFactor());
        EXPECT_EQ(p[k].kuka1, r->GetTipKuke(1));
    }
    TOtvoreno<const CReprezent> h(mgr, p[0].reprezenti[0]);
    const CGeometrijaSipke g = h->GetGeometrijuSipke();
    const CPoliLinija3d& poli = g.GetPoliLinija3d();
    EXPECT_NEAR(0.26 * W, h->GetGeometrijuSipke().Duzina(), 1e-6);
    EXPECT_NEAR(0.3 * W, poli.GetCvor(0).GetX(), 1e-6);
    EXPECT_NEAR(-Hh - 0.1 * R, poli.GetCvor(0).GetY(), 1e-6);

    // Labels carry the position numbers (the default templates show them).
    const std::vector<STekst> tekstovi = Tekstovi();
    int saBrojem = 0;
    for (const STekst& x : tekstovi)
        saBrojem += x.tekst.find(L"16") != std::wstring::npos;
    EXPECT_GE(saBrojem, 1);
}

TEST_F(ZidMaterijalizatorTest, EndTypesOtherThanHooksGiveFreeEndsAndAShapeCTieHooksBothEnds)
{
    const struct
    {
        int kraj;
        bool oblikC;
        int h, v, s2;
    } slucajevi[] = {
        {CEtazniZid::ekKuka, false, 2, 1, 2},
        {CEtazniZid::ekPokazivac, true, 0, 0, 1},
        {CEtazniZid::ekSlobodan, false, 0, 0, 2},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.kraj);
        PostaviOplate({});
        Data().m_zidovi.RemoveAll();
        CEtazniZid e = Etaza();
        e.m_nKrajH = e.m_nKrajV = c.kraj;
        e.m_bOblikC = c.oblikC;
        Data().m_zidovi.Add(Zid(L"noname", 1, {0, 3}, e));
        STabelaZida t;
        Nacrtaj(t);
        const std::vector<SPozicija> p = Pozicije(Data().m_idOplata);
        ASSERT_EQ(3u, p.size());
        EXPECT_EQ(c.h, p[0].kuka1);
        EXPECT_EQ(c.h, p[0].kuka2);
        EXPECT_EQ(c.v, p[1].kuka1);
        EXPECT_EQ(c.v, p[1].kuka2);
        EXPECT_EQ(1, p[2].kuka1);
        EXPECT_EQ(c.s2, p[2].kuka2);
    }
}

TEST_F(ZidMaterijalizatorTest, NoTieSpacingMakesNoTiePosition)
{
    CEtazniZid e = Etaza();
    e.m_dLsa = 0;
    Data().m_zidovi.Add(Zid(L"noname", 1, {0, 3}, e));
    STabelaZida t;
    Nacrtaj(t);
    EXPECT_EQ(2u, Pozicije(Data().m_idOplata).size());
    EXPECT_EQ(2u, t.oznake.size());
}

TEST_F(ZidMaterijalizatorTest, ByLevelsFormworksPerDistinctLevelAndEqualStoreysShareTheirPositions)
{
    Data().m_settings.m_nGrupisanjeOplata = CWizardArmBetZidSettings::egoPoNivoima;
    const CEtazniZid e = Etaza();
    Data().m_zidovi.Add(Zid(L"A", 3, {3, 6}, e));
    Data().m_zidovi.Add(Zid(L"B", 1, {0, 3}, e));
    Data().m_zidovi.Add(Zid(L"C", 1, {3, 6}, e));
    Data().m_zidovi.Add(Zid(L"D", 1, {3.00004, 6.5}, e));
    EXPECT_EQ(1, ProveriOplateZidova(*m_m));
    STabelaZida t;
    Nacrtaj(t);
    std::vector<std::wstring> imena;
    std::vector<CId> ids = IdoviOplata();
    for (const CId& id : ids)
    {
        CBaseManager mgr;
        TOtvoreno<const COplata> o(mgr, id);
        imena.push_back(o->GetNaziv().GetString());
        EXPECT_EQ(1, o->GetKolicina());
    }
    EXPECT_EQ((std::vector<std::wstring>{L"Nivo (0.00)", L"Nivo (3.00)"}), imena);

    // Walls A and C share the storey 3.00 to 6.00: one position per kind, two representatives.
    const std::vector<SPozicija> p = Pozicije(ids[1]);
    // Wall D's storey is 0.5 higher: the same horizontal bars and ties, its own vertical bars.
    ASSERT_EQ(4u, p.size());
    EXPECT_EQ(3u, p[2].reprezenti.size());
    EXPECT_EQ(1u, p[3].reprezenti.size());
    CBaseManager mgr;
    ASSERT_EQ(3u, p[0].reprezenti.size());
    TOtvoreno<const CReprezent> a(mgr, p[0].reprezenti[0]);
    TOtvoreno<const CReprezent> c(mgr, p[0].reprezenti[1]);
    EXPECT_EQ(48, a->GetKolicina()); // 16 bars of a wall of 3
    EXPECT_EQ(16, c->GetKolicina());
    EXPECT_EQ(3u, Pozicije(ids[0]).size());
}

TEST_F(ZidMaterijalizatorTest, AWallFormworkOfAnotherQuantityStopsTheTableAfterItsHeader)
{
    const CEtazniZid e = Etaza();
    Data().m_zidovi.Add(Zid(L"A", 1, {0, 3}, e));
    Data().m_zidovi.Add(Zid(L"B", 1, {0, 3}, e));
    PostaviOplate({{L"B", 2, 1}});
    EXPECT_EQ(0, ProveriOplateZidova(*m_m));
    STabelaZida t;
    Nacrtaj(t);
    EXPECT_EQ(1, t.zidSaSukobom);
    // Wall A whole, wall B's header only.
    EXPECT_EQ(7u + 7u + 7u, t.linije.size());
    EXPECT_TRUE(Nadji(Tekstovi(), L"B - 1kom"));
    EXPECT_EQ(2u, IdoviOplata().size());
}

TEST_F(ZidMaterijalizatorTest, TheSameInputIsStoredOnceAndAChangedFieldAgain)
{
    Data().m_zidovi.Add(Zid(L"A", 1, {0, 3}, Etaza()));
    CId prvi, drugi;
    {
        CBaseManager mgr;
        prvi = NadjiIliDodajWizardZida(mgr, Data());
        drugi = NadjiIliDodajWizardZida(mgr, Data());
    }
    EXPECT_EQ(prvi, drugi);
    EXPECT_EQ(1, BrojWizarda());
    Data().m_settings.m_strStilKoteSheme = L"drugi";
    {
        CBaseManager mgr;
        EXPECT_EQ(prvi, NadjiIliDodajWizardZida(mgr, Data()));
    }
    Data().m_settings.m_dProcenatSkaliranja = 50;
    {
        CBaseManager mgr;
        EXPECT_NE(prvi, NadjiIliDodajWizardZida(mgr, Data()));
    }
    EXPECT_EQ(2, BrojWizarda());
}
} // namespace
} // namespace ZidMaterijalizatorTests
