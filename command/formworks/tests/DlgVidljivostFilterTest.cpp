// The additional filter of the visibility dialog: which instances each of the sixteen filters
// leaves visible, which instances it writes, orphans and a document without cutting-plan data,
// the drawing rule of a switched-off instance and the filter applied at the dialog's OK.
#include "command/formworks/DlgVidljivost.h"
#include "testkit/ArmaturaFixture.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Reprezent.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"
#include "ui/TestDriver.h"
#include "uicontrols/grid/GridCtrl.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace DlgVidljivostFilterTests
{
namespace
{
using Dlg = CDlgVidljivost;
using Skup = std::set<std::string>;

const CToler& tol = CToler::gDefltTol;

// The formwork of the drawing holds, by name:
//   s7  a bar of a 7.00 m B500B "12" position, in the schedule, dimensioned;
//   s5  a bar of a 5.00 m B500B "12" position, out of the schedule;
//   s1  a bar of a 1.00005 m B500B "16" position;
//   u   a bar of a B500B "8" stirrup position;
//   r   a representative of the 7 m position;
//   vk  a series in plan of a variable position whose laws are all constant;
//   vv  a series in plan of a variable position with a varying law;
//   ks  a constant series in plan set two-sided, and
//   pp  a cross-section series with no height, set two-sided, both of a 3 m B500B "10" position;
//   m   a two-sided mesh and mp a mesh in section of the mesh position;
//   ma  assembly reinforcement of the formwork, not two-sided.
// The cutting-plan data give a stock length of 6.0 m for B500B "12" only.
class DlgVidljivostFilterTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        {
            CBaseManager mgr(&m_db);
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            m_dJedinicaPoMetru = 1 / d->GetKolikoJeMetaraACADUnit();
            CPodaciSipkiPlanaSecenja plan = d->DajPodatkePlanaSecenja();
            ASSERT_TRUE(plan.PostaviDuzinu(L"B500B", L"12", 6.0));
            d->PostaviPodatkePlanaSecenja(plan);
            mgr.closeobj(d);
        }
        const CId p7 = Pozicija(new CPozicijaSipke, 7.0, L"12");
        const CId p5 = Pozicija(new CPozicijaSipke, 5.0, L"12");
        const CId p1 = Pozicija(new CPozicijaSipke, 1.00005, L"16");
        auto* uzengija = new CPozicijaSipke;
        uzengija->SetUzengija(1);
        const CId pu = Pozicija(uzengija, 2.0, L"8");
        const CId pvk = Varijabilna(300);
        const CId pvv = Varijabilna(450);
        const CId ps = Pozicija(new CPozicijaSipke, 3.0, L"10");

        Ubaci("s7", p7, NovaSipka(2, 1));
        Ubaci("s5", p5, NovaSipka(2, 0));
        Ubaci("s1", p1, NovaSipka(1, 1));
        Ubaci("u", pu, NovaSipka(1, 1));
        Ubaci("r", p7, new CReprezent);
        Ubaci("vk", pvk, new CPromSerijaUosnovi);
        Ubaci("vv", pvv, new CPromSerijaUosnovi);
        auto* ks = new CKonstSerijaUosnovi;
        ks->SetObostrano(1);
        Ubaci("ks", ps, ks);
        auto* pp = new CKonstSerijaUpoprecnomPreseku;
        pp->SetObostrano(1);
        Ubaci("pp", ps, pp);
        auto* m = new CMreza;
        m->SetObostrano(1);
        Ubaci("m", m_mreze, m);
        Ubaci("mp", m_mreze, new CMrezaUPreseku);
        Ubaci("ma", m_oplata, new CMontaznaArmatura);
        Kota(Sipka, m_id["s7"]);
    }
    void TearDown() override
    {
        S4Entity::StatusSakrivanja(S4Entity::essNeRadi, false);
        ArmaturaFixture::TearDown();
    }

    CId Pozicija(APozicijaSipke* p, double metara, const wchar_t* oblik)
    {
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(oblik);
        CGeometrijaSipke g;
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(metara * m_dJedinicaPoMetru, 0, 0)), TPL_KRAJ, 0, tol);
        g.SetPoliLinija3d(poli, tol);
        p->SetGeometrijuSipke(g);
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    // A variable position of a 3 m bar whose one law runs from pocetak to 300.
    CId Varijabilna(double pocetak)
    {
        auto* p = new CVarPozicijaSipke;
        const CId id = Pozicija(p, 3.0, L"10");
        CBaseManager mgr(&m_db);
        auto* v = static_cast<CVarPozicijaSipke*>(mgr.getobjW(id));
        CFunkcijaSegmenta f;
        EXPECT_EQ(1, f.Init(pocetak, 300, 0, 0, 500, tol));
        EXPECT_EQ(1, v->SetFunSeg(0, f));
        mgr.closeobj(v);
        return id;
    }
    static CSipka* NovaSipka(int komada, int specifikacija)
    {
        auto* s = new CSipka;
        s->SetKolicina(komada);
        s->SetSpecifikacija(specifikacija);
        return s;
    }
    // Into the parent's list: series and meshes in section in list 1.
    void Ubaci(const std::string& ime, const CId& roditelj, S4Entity* e)
    {
        const bool lista1 = dynamic_cast<ASerija*>(e) || dynamic_cast<CMrezaUPreseku*>(e);
        const CId id = U(roditelj, lista1 ? 1 : 0, e);
        ASSERT_FALSE(id.IsNull()) << ime;
        m_id[ime] = id;
        m_ime[id] = ime;
    }

    // The names of the instances visible of their own.
    Skup Vidljive()
    {
        Skup s;
        CBaseManager mgr(&m_db);
        for (const auto& [ime, id] : m_id)
        {
            auto* i = dynamic_cast<const AInstanca*>(mgr.getentR(id));
            EXPECT_TRUE(i) << ime;
            if (i && i->GetVidljiv()) s.insert(ime);
            mgr.closeent(i);
        }
        return s;
    }
    void PostaviVidljive(const Skup& vidljive)
    {
        CBaseManager mgr(&m_db);
        for (const auto& [ime, id] : m_id)
        {
            auto* i = dynamic_cast<AInstanca*>(mgr.getentW(id));
            ASSERT_TRUE(i);
            i->SetVidljiv(vidljive.count(ime) ? 1 : 0);
            mgr.closeent(i);
        }
    }
    Skup Sve() const
    {
        Skup s;
        for (const auto& [ime, id] : m_id)
            s.insert(ime);
        return s;
    }
    static SDodatniFilter Filter(int f, double L = 1, const wchar_t* celik = L"",
                                 std::vector<CString> precnici = {})
    {
        SDodatniFilter filter;
        filter.nFilter = f;
        filter.dDuzina = L;
        filter.strCelik = celik;
        filter.izabraniPrecnici = std::move(precnici);
        return filter;
    }
    size_t Nacrtano(const std::string& ime)
    {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, m_id[ime].GetObjectId(), AcDb::kForRead) != Acad::eOk) return 0;
        AcGiWorldDraw wd;
        e->worldDraw(&wd);
        e->close();
        return wd.geometry().primitives().size();
    }

    double m_dJedinicaPoMetru = 100;
    std::map<std::string, CId> m_id;
    std::map<CId, std::string> m_ime;
};

const Skup kSipkeIPozicije = {"s7", "s5", "s1", "u", "r", "vk", "vv", "ks", "pp"};
} // namespace

TEST_F(DlgVidljivostFilterTest, EachFilterShowsItsInstancesWhateverWasHiddenBefore)
{
    const struct
    {
        const char* ime;
        SDodatniFilter filter;
        Skup vidljive;
    } slucajevi[] = {
        {"0 none", Filter(0), Sve()},
        {"3 representatives", Filter(3), {"r"}},
        {"4 variable positions", Filter(4), {"vk", "vv"}},
        {"6 series", Filter(6), {"vk", "vv", "ks", "pp"}},
        {"7 all but series", Filter(7), {"s7", "s5", "s1", "u", "r", "m", "mp", "ma"}},
        {"8 longer than 1 m", Filter(8, 1.0), {"s7", "s5", "r", "u", "vk", "vv", "ks", "pp"}},
        {"8 longer than 5 m", Filter(8, 5.0), {"s7", "r"}},
        {"8 longer than 7 m", Filter(8, 7.0), {}},
        {"9 meshes", Filter(9), {"m", "mp"}},
        {"10 all but meshes", Filter(10), {"s7", "s5", "s1", "u", "r", "vk", "vv", "ks", "pp", "ma"}},
        {"11 every grade", Filter(11, 1, L""), kSipkeIPozicije},
        {"11 B500B 12", Filter(11, 1, L"B500B", {L"12"}), {"s7", "s5", "r"}},
        {"11 B500B 10 and 16", Filter(11, 1, L"B500B", {L"10", L"16"}), {"s1", "vk", "vv", "ks", "pp"}},
        {"11 grade compared exactly", Filter(11, 1, L"b500b", {L"12"}), {}},
        {"11 no diameter", Filter(11, 1, L"B500B"), {}},
        {"12 above the stock length", Filter(12), {"s7", "r"}},
        {"13 stirrups", Filter(13), {"u"}},
        {"14 not dimensioned", Filter(14), {"s5", "s1", "u", "r", "vk", "vv", "ks"}},
        {"15 two-sided", Filter(15), {"ks", "m"}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        // From all visible and from all hidden: the filter decides alone.
        for (bool sveVidljive : {true, false})
        {
            PostaviVidljive(sveVidljive ? Sve() : Skup{});
            Dlg::PrimeniDodatniFilter(c.filter);
            EXPECT_EQ(c.vidljive, Vidljive()) << (sveVidljive ? "from visible" : "from hidden");
        }
    }
}

TEST_F(DlgVidljivostFilterTest, TheScheduleFiltersSplitTheInstances)
{
    Dlg::PrimeniDodatniFilter(Filter(1));
    const Skup u = Vidljive();
    Dlg::PrimeniDodatniFilter(Filter(2));
    const Skup van = Vidljive();
    EXPECT_TRUE(u.count("s7"));
    EXPECT_TRUE(van.count("s5"));
    Skup oba;
    for (const Skup* s : {&u, &van})
        for (const std::string& ime : *s)
            EXPECT_TRUE(oba.insert(ime).second) << ime << " passes both";
    EXPECT_EQ(Sve(), oba);
}

TEST_F(DlgVidljivostFilterTest, TheConstantVariableFilterKeepsAHiddenInstanceHidden)
{
    PostaviVidljive(Sve());
    Dlg::PrimeniDodatniFilter(Filter(5));
    EXPECT_EQ((Skup{"vk"}), Vidljive());
    PostaviVidljive({"s7", "vv"});
    Dlg::PrimeniDodatniFilter(Filter(5));
    EXPECT_EQ(Skup{}, Vidljive());
}

TEST_F(DlgVidljivostFilterTest, OnlyChangedInstancesAreWrittenButUnderTheLengthFilters)
{
    const int sve = (int)Sve().size();
    PostaviVidljive(Sve());
    EXPECT_EQ(0, Dlg::PrimeniDodatniFilter(Filter(0)));
    // All but the representative hidden, then nothing to change.
    EXPECT_EQ(sve - 1, Dlg::PrimeniDodatniFilter(Filter(3)));
    EXPECT_EQ(0, Dlg::PrimeniDodatniFilter(Filter(3)));
    EXPECT_EQ(sve - 1, Dlg::PrimeniDodatniFilter(Filter(0)));
    for (int f : {8, 12})
    {
        SCOPED_TRACE(f);
        EXPECT_EQ(sve, Dlg::PrimeniDodatniFilter(Filter(f)));
        EXPECT_EQ(sve, Dlg::PrimeniDodatniFilter(Filter(f)));
    }
}

// An instance whose parent does not open is of no parent kind: hidden by every filter that
// looks at the parent, shown by the others.
TEST_F(DlgVidljivostFilterTest, AnOrphanIsHiddenByTheParentFilters)
{
    {
        CBaseManager mgr(&m_db);
        for (const char* ime : {"s7", "ks", "m", "ma"})
        {
            S4Entity* e = mgr.getentW(m_id[ime]);
            ASSERT_TRUE(e);
            e->SetParent(CId());
            mgr.closeent(e);
        }
    }
    for (int f : {4, 5, 8, 11, 12, 13, 14, 15})
    {
        SCOPED_TRACE(f);
        PostaviVidljive(Sve());
        Dlg::PrimeniDodatniFilter(Filter(f));
        for (const char* ime : {"s7", "ks", "m", "ma"})
            EXPECT_FALSE(Vidljive().count(ime)) << ime;
    }
    Dlg::PrimeniDodatniFilter(Filter(0));
    EXPECT_EQ(Sve(), Vidljive());
}

TEST_F(DlgVidljivostFilterTest, WithoutStockLengthsTheStockFilterHidesEveryInstance)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->PostaviPodatkePlanaSecenja(CPodaciSipkiPlanaSecenja());
        mgr.closeobj(d);
    }
    PostaviVidljive(Sve());
    Dlg::PrimeniDodatniFilter(Filter(12));
    EXPECT_EQ(Skup{}, Vidljive());
}

// A switched-off instance draws nothing, also while the hiding command shows hidden entities.
TEST_F(DlgVidljivostFilterTest, ASwitchedOffInstanceDrawsNothing)
{
    const size_t crta = Nacrtano("s7");
    ASSERT_GT(crta, 0u);
    PostaviVidljive({"s5"});
    EXPECT_EQ(0u, Nacrtano("s7"));
    S4Entity::StatusSakrivanja(S4Entity::essOtkrivanje, false);
    EXPECT_EQ(0u, Nacrtano("s7"));
    S4Entity::StatusSakrivanja(S4Entity::essNeRadi, false);
    PostaviVidljive(Sve());
    EXPECT_EQ(crta, Nacrtano("s7"));
}

// The dialog's OK applies the chosen filter with the chosen grade and diameters and remembers
// the grade.
TEST_F(DlgVidljivostFilterTest, OkAppliesTheChosenFilter)
{
    Dlg::gm_strCelik.Empty();
    Dlg::gm_arrPrecnici.RemoveAll();
    Dlg::gm_nDodatniFilter = 0;
    ui::test::Driver vozac;
    vozac.ExpectDialog(Dlg::IDD,
                       [](CDialog& dialog)
                       {
                           auto& d = static_cast<Dlg&>(dialog);
                           d.m_cmbFilter.SetCurSel(11);
                           d.m_cmbCelik.SetCurSel(d.m_cmbCelik.FindStringExact(-1, L"B500B"));
                           d.PopuniPrecnike(false);
                           for (int i = 0; i < d.m_arrPrecnici.GetSize(); ++i)
                               d.m_arrPrecnici[i].m_bIzabran = d.m_arrPrecnici[i].m_strNaziv == L"12";
                           ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                       });
    KomandaVidljivostEntiteta();
    EXPECT_EQ(0u, vozac.Pending());
    EXPECT_TRUE(vozac.Failures().empty());
    EXPECT_EQ((Skup{"s7", "s5", "r"}), Vidljive());
    EXPECT_EQ(L"B500B", Dlg::gm_strCelik);
    EXPECT_EQ(11, Dlg::gm_nDodatniFilter);
    // Opened again and confirmed with filter 0: everything shows.
    vozac.ExpectDialog(Dlg::IDD,
                       [](CDialog& dialog)
                       {
                           auto& d = static_cast<Dlg&>(dialog);
                           d.m_cmbFilter.SetCurSel(0);
                           ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                       });
    KomandaVidljivostEntiteta();
    EXPECT_EQ(Sve(), Vidljive());
    Dlg::gm_nDodatniFilter = 0;
    Dlg::gm_strCelik.Empty();
    Dlg::gm_arrPrecnici.RemoveAll();
}
// A length typed and confirmed with OK at once is the one the filter takes, and the one the
// dialog offers the next time.
TEST_F(DlgVidljivostFilterTest, OkTakesTheTypedLength)
{
    Dlg::gm_nDodatniFilter = 0;
    ui::test::Driver vozac;
    vozac.ExpectDialog(Dlg::IDD,
                       [](CDialog& dialog)
                       {
                           auto& d = static_cast<Dlg&>(dialog);
                           ui::test::SelectItem(d.m_cmbFilter.m_hWnd, 8);
                           ASSERT_TRUE(d.m_editDuzina.IsWindowEnabled());
                           // In the drawing's unit, centimetres: 5 m.
                           ui::test::ReplaceText(d.m_editDuzina.m_hWnd, L"500");
                           ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                       });
    KomandaVidljivostEntiteta();
    EXPECT_EQ(0u, vozac.Pending());
    EXPECT_EQ((Skup{"s7", "r"}), Vidljive());
    double ponudjena = 0;
    vozac.ExpectDialog(Dlg::IDD,
                       [&](CDialog& dialog)
                       {
                           auto& d = static_cast<Dlg&>(dialog);
                           ponudjena = d.m_editDuzina.GetValue();
                           ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
                       });
    KomandaVidljivostEntiteta();
    EXPECT_DOUBLE_EQ(5.0, ponudjena);
    Dlg::gm_nDodatniFilter = 0;
}

// The dialog's OK filters by each picked diameter, the grade's first and last ones too.
TEST_F(DlgVidljivostFilterTest, OkFiltersByEveryPickedDiameter)
{
    Ubaci("s6", Pozicija(new CPozicijaSipke, 2.0, L"6"), NovaSipka(1, 1));
    Ubaci("s32", Pozicija(new CPozicijaSipke, 2.0, L"32"), NovaSipka(1, 1));
    const struct
    {
        std::set<std::wstring> precnici;
        Skup vidljive;
    } slucajevi[] = {
        {{L"6"}, {"s6"}},
        {{L"32"}, {"s32"}},
        {{L"6", L"12", L"32"}, {"s6", "s7", "s5", "r", "s32"}},
    };
    for (const auto& c : slucajevi)
    {
        PostaviVidljive(Sve());
        ui::test::Driver vozac;
        vozac.ExpectDialog(Dlg::IDD,
                           [&](CDialog& dialog)
                           {
                               auto& d = static_cast<Dlg&>(dialog);
                               d.m_cmbFilter.SetCurSel(11);
                               d.m_cmbCelik.SetCurSel(d.m_cmbCelik.FindStringExact(-1, L"B500B"));
                               d.PopuniPrecnike(false);
                               for (int i = 0; i < d.m_arrPrecnici.GetSize(); ++i)
                                   d.m_arrPrecnici[i].m_bIzabran =
                                       c.precnici.count(d.m_arrPrecnici[i].m_strNaziv.GetString()) ? 1 : 0;
                               ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                           });
        KomandaVidljivostEntiteta();
        EXPECT_EQ(0u, vozac.Pending());
        EXPECT_EQ(c.vidljive, Vidljive());
    }
    Dlg::gm_nDodatniFilter = 0;
    Dlg::gm_strCelik.Empty();
    Dlg::gm_arrPrecnici.RemoveAll();
}

// A bar position whose schedule length law is chosen by its note: "n" undefined (holding 9 m
// in its first value), "k" stepping from 2 to 6.5 m, "o" ranging from 6.5 to 2 m, else
// constant 4 m.
class CPozicijaSaZakonom : public CPozicijaSipke
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPozicijaSaZakonom)
    SZakonPromene DuzinaGeometrijeZaSpecifikaciju(int) const override
    {
        const CString vrsta = GetStrKomentar();
        SZakonPromene z(4.0);
        if (vrsta == L"n")
        {
            z = SZakonPromene();
            z.m_dVrednosti[0][0] = 9;
        }
        else if (vrsta == L"k")
            z = SZakonPromene(2, 6.5, 0.5);
        else if (vrsta == L"o")
        {
            z = SZakonPromene(6.5, 2, 0.5);
            z.m_nTip = SZakonPromene::etOdDo;
        }
        return z;
    }
};
ACRX_DXF_DEFINE_MEMBERS(CPozicijaSaZakonom, CPozicijaSipke, 0, L"S4TESTPOZICIJASAZAKONOM", L"Stavrix7")

// The length filters take a law's larger end, whichever end it is, and an undefined law as no
// length at all; the stock-length filter the same against the 6 m stock length.
TEST_F(DlgVidljivostFilterTest, TheLengthFiltersTakeTheLargerEndOfALawAndNothingOfAnUndefinedOne)
{
    ASSERT_TRUE(acrxFindClass(L"CPozicijaSaZakonom") || CPozicijaSaZakonom::rxInit());
    const Skup zakoni = {"n", "k", "o", "c"};
    for (const std::string& ime : zakoni)
    {
        auto* p = new CPozicijaSaZakonom;
        p->SetStrKomentar(CString(ime.c_str()));
        Ubaci(ime, Pozicija(p, 1.0, L"12"), NovaSipka(1, 1));
    }
    const struct
    {
        const char* ime;
        SDodatniFilter filter;
        Skup vidljive;
    } slucajevi[] = {
        {"8 longer than 0", Filter(8, 0.0), {"k", "o", "c"}},
        {"8 longer than 4 m", Filter(8, 4.0), {"k", "o"}},
        {"8 longer than 6.4 m", Filter(8, 6.4), {"k", "o"}},
        {"8 longer than 6.5 m", Filter(8, 6.5), {}},
        {"8 longer than 9 m", Filter(8, 9.0), {}},
        {"12 above the stock length", Filter(12), {"k", "o"}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        PostaviVidljive(Sve());
        Dlg::PrimeniDodatniFilter(c.filter);
        Skup vidljive;
        for (const std::string& ime : Vidljive())
            if (zakoni.count(ime)) vidljive.insert(ime);
        EXPECT_EQ(c.vidljive, vidljive);
    }
}
} // namespace DlgVidljivostFilterTests
