// The commands PRazm and PUcs: selections until an empty one, the error of mixed factors, the
// base point before the dialog; the world system or the system turned about its Z axis.
#include "command/formworks/KomandaPromenaRazmere.h"
#include "command/formworks/DlgPromenaRazmere.h"
#include "testkit/ArmaturaFixture.h"
#include "host/CoordSystems.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KomandaPromenaRazmereTests
{
namespace
{
const wchar_t kIzbor[] = L"Selektovanje entiteta za promenu razmere";
const wchar_t kBazna[] = L"Polozaj bazne tacke skaliranja";

size_t Broj(const std::wstring& tekst, const std::wstring& deo)
{
    size_t n = 0;
    for (size_t p = tekst.find(deo); p != std::wstring::npos; p = tekst.find(deo, p + 1))
        ++n;
    return n;
}

class KomandaPromenaRazmereTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        PostaviRazmeru(50, 0.01);
    }
    void TearDown() override
    {
        acedSetCurrentUCS(AcGeMatrix3d());
        ArmaturaFixture::TearDown();
    }
    std::wstring Sipka(double faktor)
    {
        auto* s = new CSipka;
        s->SetScaleFactor(faktor);
        return U(m_poli, 0, s).GetObjectId().handle().text();
    }
    CTransform TransformSipke(const std::wstring& handle)
    {
        AcDbHandle h;
        AcDbHandle::fromText(handle.c_str(), h);
        AcDbObjectId id;
        m_db.getAcDbObjectId(id, false, h);
        CBaseManager mgr;
        const auto* s = static_cast<const CSipka*>(mgr.getentR(id));
        const CTransform t = s ? s->GetTransform() : CTransform();
        mgr.closeent(s);
        return t;
    }
};

// Mixed factors give the error and the next selection; a selection without a base point asks
// for the next one without the dialog; a base point and a scale scale the selection; an empty
// selection ends the command.
TEST_F(KomandaPromenaRazmereTest, SelectionsUntilAnEmptyOne)
{
    const std::wstring a = Sipka(1), b = Sipka(2.5), c = Sipka(1);
    Answer({(L"select " + a + L" " + b).c_str(), (L"select " + a).c_str(), L"esc", (L"select " + c).c_str(),
            L"pt 0,0", L"enter"});
    ui::test::Driver vozac;
    int greske = 0;
    vozac.ExpectDialog(CStavrixMessageBoxA::IDD,
                       [&](CDialog& d)
                       {
                           ++greske;
                           auto& poruka = static_cast<CStavrixMessageBoxA&>(d);
                           EXPECT_EQ(CString(L"Selektovani su elementi sa razlicitom razmerom. Zajednicka "
                                             L"promena razmere ne moze biti izvrsena."),
                                     poruka.m_strPoruka);
                           EXPECT_EQ(CString(L"Greska"), poruka.m_strNaslov);
                           EXPECT_EQ(16, poruka.m_nStilIkone);
                           d.EndDialog(IDOK);
                       });
    vozac.ExpectDialog(CDlgPromenaRazmere::IDD,
                       [](CDialog& d)
                       {
                           ui::test::ReplaceText(d.GetDlgItem(CDlgPromenaRazmere::kIdRazmera)->m_hWnd, L"20");
                           ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                       });
    KomandaPromenaRazmere();
    EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
    EXPECT_EQ(0u, vozac.Pending());
    EXPECT_EQ(1, greske);
    const std::wstring izlaz = Output();
    EXPECT_EQ(4u, Broj(izlaz, kIzbor)) << izlaz;
    EXPECT_EQ(2u, Broj(izlaz, kBazna)) << izlaz;
    EXPECT_TRUE(TransformSipke(a) == CTransform());
    EXPECT_TRUE(TransformSipke(b) == CTransform());
    CTransform skala;
    skala.Skaliraj(CTacka(), 2.5);
    EXPECT_TRUE(TransformSipke(c) == skala);
}

struct SUcs
{
    AcGePoint3d ishodiste;
    AcGeVector3d x, y, z;
};

SUcs TekuciUcs()
{
    AcGeMatrix3d m;
    acdbUcsMatrix(m);
    SUcs u;
    m.getCoordSystem(u.ishodiste, u.x, u.y, u.z);
    return u;
}

// From a system moved to (5, 5): Enter and "World" give the world; a point and an angle turn
// the axes about Z at the same origin; a cancel at either prompt changes nothing.
TEST_F(KomandaPromenaRazmereTest, TheUcsBackToTheWorldOrTurned)
{
    const AcGePoint3d pomereno(5, 5, 0);
    const AcGeVector3d X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    struct Slucaj
    {
        std::initializer_list<const wchar_t*> odgovori;
        SUcs ucs;
        const wchar_t* ispis; // after the point prompt, or null
    };
    const Slucaj slucajevi[] = {
        {{L"enter"}, {AcGePoint3d(), X, Y, Z}, nullptr},
        {{L"kw World"}, {AcGePoint3d(), X, Y, Z}, nullptr},
        {{L"kw w"}, {AcGePoint3d(), X, Y, Z}, nullptr},
        {{L"pt 10,0", L"angle 90"}, {pomereno, Y, -X, Z}, L"\nbt = (10, 0, 0)\nUgao X ose:"},
        {{L"pt 10,0", L"pt 10,-5"}, {pomereno, -Y, X, Z}, L"\nbt = (10, 0, 0)\nUgao X ose:"},
        {{L"pt 10,0", L"esc"}, {pomereno, X, Y, Z}, L"\nbt = (10, 0, 0)\nUgao X ose:"},
        {{L"pt 10,0", L"enter"}, {pomereno, X, Y, Z}, L"\nbt = (10, 0, 0)\nUgao X ose:"},
        {{L"esc"}, {pomereno, X, Y, Z}, nullptr},
    };
    for (const Slucaj& s : slucajevi)
    {
        acedSetCurrentUCS(AcGeMatrix3d::alignCoordSys(AcGePoint3d(), X, Y, Z, pomereno, X, Y, Z));
        Output();
        Answer(s.odgovori);
        KomandaPromenaUcs();
        const std::wstring izlaz = Output();
        EXPECT_EQ(0u, izlaz.find(L"\nPolozaj bazne tacke [World] <World>:")) << izlaz;
        if (s.ispis)
        {
            EXPECT_NE(std::wstring::npos, izlaz.find(s.ispis)) << izlaz;
        }
        const SUcs u = TekuciUcs();
        EXPECT_TRUE(u.ishodiste.isEqualTo(s.ucs.ishodiste)) << izlaz;
        EXPECT_TRUE(u.x.isEqualTo(s.ucs.x) && u.y.isEqualTo(s.ucs.y) && u.z.isEqualTo(s.ucs.z)) << izlaz;
    }
}
} // namespace
} // namespace KomandaPromenaRazmereTests
