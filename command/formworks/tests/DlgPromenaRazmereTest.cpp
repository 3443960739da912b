// The scale change dialog: the common factor of a selection, the dimensions that go with it, the
// scale offered and the scaling applied about the base point.
#include "testkit/Uzorak.h"
#include "testkit/StanjeDijaloga.h"
#include "command/formworks/DlgPromenaRazmere.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "testkit/ArmaturaFixture.h"
#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "entitystore/Simbol.h"
#include "host/DbSymbolTable.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace DlgPromenaRazmereTests
{
namespace
{
class DlgPromenaRazmereTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        PostaviRazmeru(50, 0.01);
    }

    CId Sipka(double faktor)
    {
        auto* s = new CSipka;
        s->SetScaleFactor(faktor);
        return U(m_poli, 0, s);
    }
    CId KotaEntiteta(std::initializer_list<CId> entiteti)
    {
        auto* k = new CKota;
        for (const CId& e : entiteti)
            k->AddEntity(e, AcGePoint3d(1, 1, 0));
        k->SetPolozajTeksta(AcGePoint3d(10, 10, 0));
        return Dodaj(k);
    }
    static AcDbObjectId Host(AcDbEntity* e, const wchar_t* sloj = nullptr)
    {
        AcDbObjectId id;
        EXPECT_TRUE(DodajUModelSpace(e, id));
        if (sloj) e->setLayer(sloj);
        e->close();
        return id;
    }
    static AcDbObjectId Linija() { return Host(new AcDbLine(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0))); }
    void Sloj(const wchar_t* ime, bool zakljucan, bool tekuci)
    {
        AcDbLayerTable* slojevi = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getLayerTable(slojevi, AcDb::kForWrite));
        auto* sloj = new AcDbLayerTableRecord;
        sloj->setName(ime);
        sloj->setIsLocked(zakljucan);
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, slojevi->add(id, sloj));
        sloj->close();
        slojevi->close();
        if (tekuci) m_db.setClayer(id);
    }
    void Zakljucaj(const wchar_t* ime)
    {
        AcDbLayerTable* slojevi = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getLayerTable(slojevi, AcDb::kForRead));
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, slojevi->getAt(ime, id));
        slojevi->close();
        AcDbLayerTableRecord* sloj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, id, AcDb::kForWrite));
        sloj->setIsLocked(true);
        sloj->close();
    }
    static AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids)
    {
        AcDbObjectIdArray niz;
        for (const AcDbObjectId& id : ids)
            niz.append(id);
        return niz;
    }
    // Shows the dialog of the analysed selection with the base point; steps act on it and end it.
    void Prikazi(CDlgPromenaRazmere& dlg, const std::function<void(CDialog&)>& koraci)
    {
        ui::test::Driver vozac;
        vozac.ExpectDialog(CDlgPromenaRazmere::IDD, koraci);
        dlg.DoModal();
        EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
        EXPECT_EQ(0u, vozac.Pending());
    }
    // The selection analysed and shown, the scale text typed and OK pressed.
    void Promeni(std::initializer_list<AcDbObjectId> selekcija, const wchar_t* razmera,
                 CTacka bazna = CTacka())
    {
        CDlgPromenaRazmere dlg(Ids(selekcija), nullptr);
        dlg.AnalizirajSelekciju();
        dlg.m_ptBazna = bazna;
        Prikazi(dlg,
                [&](CDialog& d)
                {
                    ui::test::ReplaceText(d.GetDlgItem(CDlgPromenaRazmere::kIdRazmera)->m_hWnd, razmera);
                    ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                });
    }
    // What f reads of the entity of class T.
    template <class T, class F> static auto Procitaj(const CId& id, F f)
    {
        CBaseManager mgr;
        const auto* e = static_cast<const T*>(mgr.getentR(id));
        const auto vrednost = f(*e);
        mgr.closeent(e);
        return vrednost;
    }
    static CTransform TransformSipke(const CId& id)
    {
        return Procitaj<CSipka>(id, [](const CSipka& s) { return s.GetTransform(); });
    }
    static AcGePoint3d PocetakLinije(const AcDbObjectId& id)
    {
        AcDbLine* l = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(l, id, AcDb::kForRead));
        const AcGePoint3d p = l->startPoint();
        l->close();
        return p;
    }
    static AcGePoint3d TekstKote(const CId& id)
    {
        return Procitaj<CKota>(id, [](const CKota& k) { return k.GetPolozajTeksta(); });
    }
    static CTransform Skala(double s, CTacka oko = CTacka())
    {
        CTransform t;
        t.Skaliraj(oko, s);
        return t;
    }
};

// What the dialog shows for a selection: the global scale, the scale of the selection's common
// factor, and the scales offered.
TEST_F(DlgPromenaRazmereTest, TheCommonFactorAndTheScalesShown)
{
    struct Slucaj
    {
        double razmera;
        std::initializer_list<double> faktori; // of the bars selected
        bool saLinijom;
        double faktor;
        const wchar_t *globalna, *izabrana;
    };
    const Slucaj slucajevi[] = {
        {50, {}, true, 1, L"1 : 50", L"50"},
        {50, {2.5}, false, 2.5, L"1 : 50", L"20"},
        {50, {2.5, 2.5}, true, 2.5, L"1 : 50", L"20"},
        {50, {1, 1.00005}, false, 1, L"1 : 50", L"50"}, // within the tolerance
        {50, {1, 2.5}, false, -1, L"1 : 50", L""},
        {37.5, {1}, false, 1, L"1 : 37.5", L"37.5"},
        {37.5, {0.5}, false, 0.5, L"1 : 37.5", L"75"},
        {100.126, {}, true, 1, L"1 : 100.13", L"100.13"},
    };
    for (const Slucaj& s : slucajevi)
    {
        PostaviRazmeru(s.razmera, 0.01);
        AcDbObjectIdArray ids;
        for (double f : s.faktori)
            ids.append(Sipka(f).GetObjectId());
        const AcDbObjectId linija = Linija();
        if (s.saLinijom) ids.append(linija);
        CDlgPromenaRazmere dlg(ids, nullptr);
        dlg.AnalizirajSelekciju();
        EXPECT_DOUBLE_EQ(s.faktor, dlg.m_dFaktor) << s.izabrana;
        EXPECT_EQ(s.saLinijom ? 1 : 0, dlg.m_idsEntiteti.length());
        EXPECT_EQ(s.faktori.size(), dlg.m_mapFaktori.size());
        Prikazi(dlg,
                [&](CDialog& d)
                {
                    CString tekst;
                    d.GetDlgItem(CDlgPromenaRazmere::kIdGlobalna)->GetWindowText(tekst);
                    EXPECT_EQ(std::wstring(s.globalna), tekst.GetString());
                    d.GetDlgItem(CDlgPromenaRazmere::kIdRazmera)->GetWindowText(tekst);
                    EXPECT_EQ(std::wstring(s.izabrana), tekst.GetString());
                    auto& kombo = static_cast<CDlgPromenaRazmere&>(d).m_cmbRazmera;
                    EXPECT_EQ(-1, kombo.GetCurSel());
                    std::wstring ponuda;
                    for (int i = 0; i < kombo.GetCount(); ++i)
                    {
                        kombo.GetLBText(i, tekst);
                        ponuda += std::wstring(tekst.GetString()) + L" ";
                    }
                    EXPECT_EQ(L"10 20 25 30 40 50 100 200 300 400 500 1000 ", ponuda);
                    ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
                });
    }
}

// A section's target symbol takes part with its own factor (that of the uniform scaling it was
// drawn with): shown alone, common with a bar of that factor, mixed with another; OK scales it
// to the scale typed about the base point.
TEST_F(DlgPromenaRazmereTest, ASectionTargetTakesPartWithItsFactor)
{
    auto simbol = [&](double faktor)
    {
        auto* o = new CSimbolPresekaOdrediste;
        o->SetLabela(L"A");
        o->SetPozicijaOdredista(CTacka(2, 5, 0));
        o->SetPravacOdredista(CVektor(1, 0, 0));
        o->transformBy(AcGeMatrix3d::scaling(faktor, AcGePoint3d(2, 5, 0)));
        return Dodaj(o);
    };
    const struct
    {
        const char* opis;
        double simbola, sipke; // 0: no bar
        double faktor;
    } slucajevi[] = {
        {"alone", 2.5, 0, 2.5},
        {"with a bar of its factor", 2.5, 2.5, 2.5},
        {"with a bar of another", 2.5, 1, -1},
        {"unscaled with a scaled bar", 1, 2.5, -1},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        AcDbObjectIdArray ids;
        ids.append(simbol(c.simbola).GetObjectId());
        if (c.sipke > 0) ids.append(Sipka(c.sipke).GetObjectId());
        CDlgPromenaRazmere dlg(ids, nullptr);
        dlg.AnalizirajSelekciju();
        EXPECT_DOUBLE_EQ(c.faktor, dlg.m_dFaktor);
        EXPECT_EQ(c.sipke > 0 ? 2u : 1u, dlg.m_mapFaktori.size());
    }
    const CId s = simbol(2.5);
    Promeni({s.GetObjectId()}, L"40", CTacka(0, 5, 0));
    Procitaj<CSimbolPresekaOdrediste>(
        s,
        [](const CSimbolPresekaOdrediste& o)
        {
            EXPECT_NEAR(1.25, o.GetScaleFactor(), 1e-9);
            EXPECT_TRUE(o.GetPozicijaOdredista().IsEqual(CTacka(1, 5, 0), CToler::gDefltTol));
            return 0;
        });
}

// Dimensions follow the entities to scale: a dimension of a selected bar comes with its other
// bar, a chain of dimensions brings in the bars further on, a selected dimension whose bar is
// not selected stays out, and neither dimensions nor kind 12 take a factor.
TEST_F(DlgPromenaRazmereTest, DimensionsAndTheirOtherEntitiesJoinTheSelection)
{
    const CId b1 = Sipka(1), b2 = Sipka(1), b3 = Sipka(1), b4 = Sipka(1), b5 = Sipka(1);
    const CId oblast = Dodaj(new COblastZaPravljenjeBamTecProstiraka);
    const CId a = KotaEntiteta({b1, b2}), b = KotaEntiteta({b3, b2}), c = KotaEntiteta({b3, b4, oblast});
    const CId sama = KotaEntiteta({b5});
    const CId kotaKote = KotaEntiteta({sama, b4});
    CDlgPromenaRazmere dlg(Ids({b1.GetObjectId(), sama.GetObjectId(), oblast.GetObjectId()}), nullptr);
    dlg.AnalizirajSelekciju();
    std::set<AcDbObjectId> faktori, kote;
    for (const auto& [id, f] : dlg.m_mapFaktori)
        faktori.insert(id);
    for (const auto& [id, n] : dlg.m_mapKote)
        kote.insert(id);
    EXPECT_EQ(
        (std::set<AcDbObjectId>{b1.GetObjectId(), b2.GetObjectId(), b3.GetObjectId(), b4.GetObjectId()}),
        faktori);
    EXPECT_EQ(
        (std::set<AcDbObjectId>{a.GetObjectId(), b.GetObjectId(), c.GetObjectId(), kotaKote.GetObjectId()}),
        kote);
    EXPECT_EQ(0, dlg.m_idsEntiteti.length());
    EXPECT_DOUBLE_EQ(1, dlg.m_dFaktor);
}

// Bars at factor 1 at the scale 20 of a drawing at 50: bars, a line and the dimension of a bar
// scaled by 2.5 about the base point; host dimensions without their own text keep showing the
// true length, the one with its text keeps its factor.
TEST_F(DlgPromenaRazmereTest, ScalingAboutTheBasePointKeepsHostDimensionsTrue)
{
    const CId b1 = Sipka(1), b2 = Sipka(1);
    const CId kota = KotaEntiteta({b1});
    const AcDbObjectId linija = Linija();
    const AcDbObjectId rotirana = Host(
        new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0), AcGePoint3d(20, 10, 0)));
    const AcDbObjectId poravnata = Host(
        new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 0), AcGePoint3d(0, 10, 0), L""));
    const AcDbObjectId saTekstom = Host(new AcDbRotatedDimension(
        0, AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0), AcGePoint3d(20, 10, 0), L"L = <>"));
    const CTacka bazna(10, 20, 0);
    Promeni({b1.GetObjectId(), b2.GetObjectId(), linija, rotirana, poravnata, saTekstom}, L"20", bazna);

    for (const CId& b : {b1, b2})
        EXPECT_TRUE(TransformSipke(b) == Skala(2.5, bazna));
    EXPECT_TRUE(PocetakLinije(linija).isEqualTo(AcGePoint3d(10, -30, 0)));
    EXPECT_TRUE(TekstKote(kota).isEqualTo(AcGePoint3d(10, -5, 0)));
    struct Ocekivano
    {
        AcDbObjectId id;
        double duzina, dimlfac;
        const wchar_t* tekst;
    };
    for (const Ocekivano& o : {Ocekivano{rotirana, 100, 0.4, L"40"}, Ocekivano{poravnata, 125, 0.4, L"50"},
                               Ocekivano{saTekstom, 100, 1, L"L = 100"}})
    {
        AcDbDimension* d = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(d, o.id, AcDb::kForRead));
        EXPECT_NEAR(o.duzina, d->measurement(), 1e-9);
        EXPECT_NEAR(o.dimlfac, d->dimlfac(), 1e-12);
        EXPECT_EQ(std::wstring(o.tekst), d->formattedText());
        d->close();
    }
}

// The current layer is unlocked for the host entities; a host entity on another locked layer is
// skipped, and so is a bar there, with the dimension that refers to it and to a scaled bar.
TEST_F(DlgPromenaRazmereTest, EntitiesOnLockedLayersAreSkippedWithTheirDimensions)
{
    Sloj(L"Tekuci", false, true);
    Sloj(L"Zakljucan", false, false);
    const AcDbObjectId naTekucem = Linija();
    const AcDbObjectId naZakljucanom =
        Host(new AcDbLine(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0)), L"Zakljucan");
    const CId slobodna = Sipka(1), zakljucana = Sipka(1);
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, zakljucana.GetObjectId(), AcDb::kForWrite));
        e->setLayer(L"Zakljucan");
        e->close();
    }
    const CId obe = KotaEntiteta({slobodna, zakljucana}), jedna = KotaEntiteta({slobodna});
    Zakljucaj(L"Tekuci");
    Zakljucaj(L"Zakljucan");

    Promeni({naTekucem, naZakljucanom, slobodna.GetObjectId(), zakljucana.GetObjectId()}, L"20");
    EXPECT_FALSE(m_db.isLayerLocked(L"Tekuci"));
    EXPECT_TRUE(m_db.isLayerLocked(L"Zakljucan"));
    EXPECT_TRUE(PocetakLinije(naTekucem).isEqualTo(AcGePoint3d(25, 0, 0)));
    EXPECT_TRUE(PocetakLinije(naZakljucanom).isEqualTo(AcGePoint3d(10, 0, 0)));
    EXPECT_TRUE(TransformSipke(slobodna) == Skala(2.5));
    EXPECT_TRUE(TransformSipke(zakljucana) == CTransform());
    EXPECT_TRUE(TekstKote(jedna).isEqualTo(AcGePoint3d(25, 25, 0)));
    EXPECT_TRUE(TekstKote(obe).isEqualTo(AcGePoint3d(10, 10, 0)));
}

// Texts that are no new scale close the dialog without a change, as does the unchanged scale;
// the whole text must be a finite number greater than 0.
TEST_F(DlgPromenaRazmereTest, RefusedScalesChangeNothing)
{
    struct Slucaj
    {
        const wchar_t* tekst;
        double pocetakX; // of the line, from 10
    };
    const Slucaj slucajevi[] = {
        {L"", 10},        {L"abc", 10},   {L"0", 10},    {L"-5", 10},  {L"50", 10},
        {L"50.0001", 10}, {L"20abc", 10}, {L"inf", 10},  {L"nan", 10}, {L"1e999", 10},
        {L"1e-320", 10},  {L"20", 25},    {L" 25 ", 20}, {L"100", 5},
    };
    for (const Slucaj& s : slucajevi)
    {
        const AcDbObjectId linija = Linija();
        Promeni({linija}, s.tekst);
        EXPECT_NEAR(s.pocetakX, PocetakLinije(linija).x, 1e-9) << std::wstring(s.tekst).c_str();
    }
}

// A scale picked from the list is taken over the text of the edit field.
TEST_F(DlgPromenaRazmereTest, TheItemPickedFromTheList)
{
    const AcDbObjectId linija = Linija();
    CDlgPromenaRazmere dlg(Ids({linija}), nullptr);
    dlg.AnalizirajSelekciju();
    Prikazi(dlg,
            [&](CDialog& d)
            {
                ui::test::SelectItem(d.GetDlgItem(CDlgPromenaRazmere::kIdRazmera)->m_hWnd, 7); // "200"
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
    EXPECT_NEAR(2.5, PocetakLinije(linija).x, 1e-9);
}
} // namespace
// The whole dialog worked control by control on a selection of two bars of one factor and a host
// line (a dimension of one bar follows), then ended with OK: every control, the factors the
// dialog holds, and each entity's place after.
TEST_F(DlgPromenaRazmereTest, EveryControlWorkedInTurn)
{
    const CId a = Sipka(2.5), b = Sipka(2.5);
    const AcDbObjectId linija = Linija();
    const CId kota = KotaEntiteta({a});
    CDlgPromenaRazmere dlg(Ids({a.GetObjectId(), b.GetObjectId(), linija}), nullptr);
    dlg.AnalizirajSelekciju();
    dlg.m_ptBazna = CTacka(10, 0, 0);
    const auto broj = [](double x)
    {
        char t[32];
        std::snprintf(t, sizeof t, "%.6g", std::abs(x) < 5e-10 ? 0.0 : x);
        return std::string(t);
    };
    std::string zapis = "factor " + broj(dlg.m_dFaktor) + " entities " +
                        std::to_string(dlg.m_idsEntiteti.length()) + " factors " +
                        std::to_string(dlg.m_mapFaktori.size()) + "\n";
    Prikazi(dlg,
            [&](CDialog& d)
            {
                stanje::SOpcije o;
                o.stavki = 12;
                o.unosi = {L"0", L"12.5", L"-3", L"abc", L"25"};
                zapis += stanje::Isprobaj(d.m_hWnd, o);
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
    const auto tr = [&](const CTransform& t)
    {
        CTacka p(100, 50, 0);
        p.Transformisi(t);
        return broj(p.GetX()) + "," + broj(p.GetY());
    };
    zapis += "after OK: (100,50) of bar a at " + tr(TransformSipke(a)) + ", of bar b at " +
             tr(TransformSipke(b)) + "\nline from " + broj(PocetakLinije(linija).x) + "," +
             broj(PocetakLinije(linija).y) + "\ndimension text at " + broj(TekstKote(kota).x) + "," +
             broj(TekstKote(kota).y) + "\n";
    uzorak::Proveri("command/formworks/tests/uzorci/DlgPromenaRazmere.txt", zapis);
}

} // namespace DlgPromenaRazmereTests
