// The section entities of a whole section placed through the section jig (groups, all in one,
// dimensioning types carried from jig to jig, a cancel) and the stirrups in section coordinates.
#include "CeoPresekFixture.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "entitystore/PoprecniPresek.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbLine.h"
#include "host/DbSymbolTable.h"

#include <string>
#include <vector>

namespace PreseciCelogPresekaTests
{
namespace
{
struct SPresek
{
    CId pozicija;
    std::vector<CTacka> tacke;
    int tip;
    double razmera;
    CVektor normala;
    int specifikacija = -1;
    std::wstring stil;
};

class PreseciCelogPreseka : public CeoPresekFixture
{
protected:
    // Template 0 on a hooked 30 x 50 stirrup: position A (20 mm) in the four corners, B (12 mm)
    // in the two bars of the bottom line.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CeoPresekFixture::SetUp());
        ASSERT_TRUE(Raspored(Pravougaonik(), Uzengija(Pravougaonik(), etkKuka, etkKuka), m_r, true));
        m_A = Sipka(20);
        m_B = m_pozicija;
        m_r.PostaviPozicijuUglova(m_A, m_tol, false);
        CLinijaArm l = m_r.m_aLinije[0];
        l.SetSipkiURedu(2);
        m_r.PostaviLiniju(0, l);
        for (int i = 0; i < 4; ++i)
            m_r.m_Dodela.Postavi(KljucMesta::Ugao(i), m_A, 2.0, 0);
        for (int i = 0; i < 2; ++i)
            m_r.m_Dodela.Postavi(KljucMesta::Napravi(0, 0, i), m_B, 1.2, 0);
        m_t1.Transliraj(CVektor(100, 0, 0));
        m_t2.Skaliraj(CTacka(0, 0, 0), 2);
    }

    static std::vector<SPresek> Preseci(CArray<AcDbObjectId> const& ids)
    {
        std::vector<SPresek> v;
        CBaseManager mgr;
        for (int i = 0; i < ids.GetSize(); ++i)
        {
            auto const* p = dynamic_cast<CPoprecniPresek const*>(mgr.getentR(CId(ids[i])));
            EXPECT_TRUE(p);
            if (!p) continue;
            SPresek s{p->GetParent(),
                      {},
                      p->GetTipKotiranja(),
                      p->GetScaleFactor(),
                      p->GetNormala(),
                      p->GetSpecifikacija(),
                      p->GetStilKotiranja().GetString()};
            for (int k = 0; k < p->BrojPreseka(); ++k)
                s.tacke.push_back(p->GetPresek(k));
            mgr.closeent(p);
            v.push_back(s);
        }
        return v;
    }

    // The bar of a key through both transforms.
    CTacka Postavljena(int kljuc) const
    {
        OCArray<CTacka> t;
        CArray<int, int> k;
        CArray<double, double> d;
        m_r.DajTackeSipki(t, k, d, m_tol);
        for (int i = 0; i < k.GetSize(); ++i)
            if (k[i] == kljuc)
            {
                CTacka p = t[i];
                p.Transformisi(m_t1);
                p.Transformisi(m_t2);
                return p;
            }
        ADD_FAILURE() << "no bar of key " << kljuc;
        return CTacka();
    }

    CRasporedSipkiPreseka m_r;
    CId m_A, m_B;
    CTransform m_t1, m_t2;
};
} // namespace

TEST_F(PreseciCelogPreseka, OneSectionPerPositionAndSideGroupOrPerPositionAllInOne)
{
    struct
    {
        char const* ime;
        int sveUJedan;
        std::vector<CId> pozicije;
        std::vector<size_t> tacaka;
    } const slucajevi[] = {{"by side groups", 0, {m_A, m_A, m_B}, {2, 2, 2}},
                           {"all in one", 1, {m_A, m_B}, {4, 2}}};
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CArray<AcDbObjectId> ids;
        EXPECT_TRUE(m_r.NapraviPreseke(m_t1, m_t2, ETipKotiranjaPoprecnogPreseka(7), 1, s.sveUJedan, L"Stil",
                                       ids, m_tol));
        std::vector<SPresek> const p = Preseci(ids);
        ASSERT_EQ(s.pozicije.size(), p.size());
        for (size_t i = 0; i < p.size(); ++i)
        {
            EXPECT_EQ(s.pozicije[i], p[i].pozicija) << i;
            EXPECT_EQ(s.tacaka[i], p[i].tacke.size()) << i;
            // Any type beyond the four dimensioned ones is none.
            EXPECT_EQ(tkppBezKote, p[i].tip);
            EXPECT_EQ(2.0, p[i].razmera);
            EXPECT_EQ(CVektor(0, 0, 1), p[i].normala);
            // The schedule flag and the style as the dialog gave them.
            EXPECT_EQ(1, p[i].specifikacija) << i;
            EXPECT_EQ(L"Stil", p[i].stil) << i;
        }
    }
    // Group 0 is the top line with its two corners, group 1 the bottom line.
    CArray<AcDbObjectId> ids;
    m_r.NapraviPreseke(m_t1, m_t2, tkppBezKote, 1, 0, L"Stil", ids, m_tol);
    std::vector<SPresek> const p = Preseci(ids);
    ASSERT_EQ(3u, p.size());
    int const vrh0 = m_r.m_aLinije[2].GetKrsticPocetka(), dno0 = m_r.m_aLinije[0].GetKrsticPocetka();
    EXPECT_TRUE(p[0].tacke[0].IsEqual(
        Postavljena(KljucMesta::Ugao(std::min(vrh0, m_r.m_aLinije[2].GetKrsticKraja()))), m_tol));
    EXPECT_TRUE(p[1].tacke[0].IsEqual(
        Postavljena(KljucMesta::Ugao(std::min(dno0, m_r.m_aLinije[0].GetKrsticKraja()))), m_tol));
    EXPECT_TRUE(p[2].tacke[1].IsEqual(Postavljena(KljucMesta::Napravi(0, 0, 1)), m_tol));
}

TEST_F(PreseciCelogPreseka, TheTypeLeftInOneJigIsPresetInTheNext)
{
    // The first jig lays one label, then the user turns the dimensioning off: the later jigs
    // ask nothing.
    Answer({L"pt 1,5", L"kw B"});
    CArray<AcDbObjectId> ids;
    EXPECT_TRUE(m_r.NapraviPreseke(m_t1, m_t2, tkppPojedinacno, 0, 0, L"Stil", ids, m_tol));
    std::vector<SPresek> const p = Preseci(ids);
    ASSERT_EQ(3u, p.size());
    for (auto const& s : p)
        EXPECT_EQ(tkppBezKote, s.tip);
    EXPECT_TRUE(host::Input().Empty());
}

TEST_F(PreseciCelogPreseka, ACancelInTheSecondJigErasesWhatTheRunMadeAndPlacesNoMore)
{
    AcDbObjectId linija;
    {
        AcDbBlockTable* blocks = nullptr;
        m_db->getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(linija, l));
        l->close();
        model->close();
    }
    CArray<AcDbObjectId> ids;
    ids.Add(linija);
    Answer({L"pt 10,10", L"pt 20,20", L"esc", L"pt 10,10", L"pt 20,20"});
    EXPECT_FALSE(m_r.NapraviPreseke(m_t1, m_t2, tkppZvezdasto, 0, 0, L"Stil", ids, m_tol));
    ASSERT_EQ(2, ids.GetSize());
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        AcDbEntity* e = nullptr;
        EXPECT_NE(Acad::eOk, acdbOpenAcDbEntity(e, ids[i], AcDb::kForRead)) << i;
        if (e) e->close();
    }
    // The third jig never asked.
    EXPECT_FALSE(host::Input().Empty());
    host::Input().Clear();

    // What the run is to erase may lie on the current layer, locked meanwhile.
    AcDbObjectId druga;
    {
        AcDbBlockTable* blocks = nullptr;
        m_db->getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(druga, l));
        l->close();
        model->close();
        AcDbLayerTableRecord* sloj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, m_db->clayer(), AcDb::kForWrite));
        sloj->setIsLocked(true);
        sloj->close();
    }
    ids.RemoveAll();
    ids.Add(druga);
    Answer({L"esc"});
    EXPECT_FALSE(m_r.NapraviPreseke(m_t1, m_t2, tkppZvezdasto, 0, 0, L"Stil", ids, m_tol));
    AcDbEntity* e = nullptr;
    EXPECT_NE(Acad::eOk, acdbOpenAcDbEntity(e, druga, AcDb::kForRead));
    if (e) e->close();
    // The layer is locked again.
    {
        AcDbLayerTableRecord* sloj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, m_db->clayer(), AcDb::kForRead));
        EXPECT_TRUE(sloj->isLocked());
        sloj->close();
    }
    // Nothing of the run is left in model space.
    for (AcDbObjectId const& id : ModelSpace(*m_db))
    {
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
        EXPECT_EQ(nullptr, dynamic_cast<CPoprecniPresek*>(e));
        e->close();
    }
}

TEST_F(PreseciCelogPreseka, StirrupsMoveSoThatTheLeftmostBottomTouchIsTheOrigin)
{
    struct
    {
        char const* ime;
        CPoliLinija3d uzengija;
        CTacka referentna;
    } const slucajevi[] = {
        {"rectangle",
         Poli(
             {CTacka(10, 20, 0), CTacka(40, 20, 0), CTacka(40, 70, 0), CTacka(10, 70, 0), CTacka(10, 20, 0)}),
         CTacka(10, 20, 0)},
        // The extents' corner (5, 5) is no stirrup point; the lowest vertex is.
        {"diamond",
         Poli({CTacka(20, 5, 0), CTacka(35, 30, 0), CTacka(20, 55, 0), CTacka(5, 30, 0), CTacka(20, 5, 0)}),
         CTacka(20, 5, 0)},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CRasporedSipkiPreseka r;
        CId const u = Uzengija(s.uzengija, etkKuka, etkKuka);
        ASSERT_TRUE(Raspored(s.uzengija, u, r));
        CTransform t;
        t.Transliraj(CVektor(7, 3, 0));
        OCArray<CPoliLinija3d> ose, savijene;
        OCArray<CId> ids;
        r.DajUzengijeZaPrikaz(t, ose, savijene, ids, m_tol);
        ASSERT_EQ(1, ose.GetSize());
        ASSERT_EQ(1, savijene.GetSize());
        ASSERT_EQ(1, ids.GetSize());
        EXPECT_EQ(u, ids[0]);
        // The section transform takes the stirrup where the axes went.
        for (int n = 0; n < s.uzengija.BrojCvorova(); ++n)
        {
            CTacka p = s.uzengija.GetCvor(n);
            p.Transformisi(t);
            EXPECT_TRUE(p.IsEqual(ose[0].GetCvor(n), m_tol)) << n;
        }
        CTacka r0 = s.referentna;
        r0.Transformisi(t);
        EXPECT_TRUE(r0.IsEqual(CTacka(0, 0, 0), m_tol));
        // The bent stirrup lies on its axis, not in the canonical position: its extents differ
        // only by the rounded corners.
        CGabarit const& go = ose[0].GetGabarit();
        CGabarit const& gs = savijene[0].GetGabarit();
        for (int i = 0; i < 2; ++i)
        {
            CTacka const& a = i ? go.GetMaxTeme() : go.GetMinTeme();
            CTacka const& b = i ? gs.GetMaxTeme() : gs.GetMinTeme();
            EXPECT_NEAR(a.GetX(), b.GetX(), 2.5);
            EXPECT_NEAR(a.GetY(), b.GetY(), 2.5);
        }
    }
}
} // namespace PreseciCelogPresekaTests
