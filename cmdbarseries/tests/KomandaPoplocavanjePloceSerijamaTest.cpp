// The command PPSes on a 6 x 4 m slab drawn in centimetres: the area and the openings from the
// host's input queue, the tiling dialog worked by a driver showing by showing.
#include "cmdbarseries/KomandaPoplocavanjePloceSerijama.h"
#include "cmdbarseries/PoplocavanjeSerijamaDlg.h"
#include "command/tests/CrtezFixture.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/AcadLayers.h"
#include "host/AcDbEntity.h"
#include "host/DbSymbolTable.h"
#include "ui/Driver.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace KomandaPoplocavanjePloceSerijamaTests
{
namespace uit = ui::test;
typedef CPoplocavanjeSerijamaDlg Dlg;
typedef CKomandaPoplocavanjePloceSerijama Komanda;
typedef std::function<void(Dlg&, Komanda&)> Koraci;

const int kModul = 0;
const double kPi = std::numbers::pi;

// Works each showing of the tiling dialog with the next steps; without steps left the dialog
// gets Cancel.
class Vozac : public ui::Driver
{
public:
    Vozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~Vozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        if (dialog.GetTemplateId() != Dlg::IDD) return;
        ++m_nPrikaza;
        if (m_koraci.empty()) return;
        Koraci k = m_koraci.front();
        m_koraci.erase(m_koraci.begin());
        k(static_cast<Dlg&>(dialog), *m_pKomanda);
        uit::Pump();
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }

    std::vector<Koraci> m_koraci;
    Komanda* m_pKomanda = nullptr;
    int m_nPrikaza = 0;

private:
    ui::Driver* m_pre;
};

void Klik(Dlg& d, int id)
{
    uit::Click(d.GetDlgItem(id)->m_hWnd);
}

// The keys of the segment map, in order.
std::vector<unsigned long> Kljucevi(const CPodaciZaPoplSerSipki& p)
{
    std::vector<unsigned long> k;
    POSITION pos = p.m_mapSegmenti.GetStartPosition();
    while (pos)
    {
        unsigned long kljuc = 0;
        CPodaciSegmentaOblArm s;
        p.m_mapSegmenti.GetNextAssoc(pos, kljuc, s);
        k.push_back(kljuc);
    }
    std::sort(k.begin(), k.end());
    return k;
}

// Keys 0..n-1 of each contour in turn.
std::vector<unsigned long> Ocekivani(std::vector<int> segmenti)
{
    std::vector<unsigned long> k;
    for (size_t c = 0; c < segmenti.size(); ++c)
        for (int s = 0; s < segmenti[c]; ++s)
            k.push_back(CPodaciZaPoplSerSipki::KljucSegmenta((int)c, s));
    return k;
}

class KomandaPoplocavanjePloceSerijamaTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        m_strTipSidrenja = CPodaciZaPoplSerSipki::m_strTipSidrenja;
        CPodaciZaPoplSerSipki::m_strTipSidrenja.Empty();
        ::SetCursorPos(-500, -500);
    }
    void TearDown() override
    {
        CPodaciZaPoplSerSipki::m_strTipSidrenja = m_strTipSidrenja;
        CrtezFixture::TearDown();
    }

    // The slab's outline at the prompts "Oblast".
    static void Ploca() { Pravougaonik(0, 0, 600, 400); }
    static void Pravougaonik(double x1, double y1, double x2, double y2, double z = 0)
    {
        auto pt = [z](double x, double y)
        {
            CString s;
            s.Format(L"pt %g,%g,%g", x, y, z);
            host::Input().Push(s.GetString());
        };
        pt(x1, y1);
        pt(x2, y1);
        pt(x2, y2);
        pt(x1, y2);
        Answer({L"kw Zatvori"});
    }

    void Pokreni(Komanda& k)
    {
        m_vozac.m_pKomanda = &k;
        k.Izvrsi();
        EXPECT_TRUE(m_vozac.m_koraci.empty());
    }

    // The entities of model space of a DXF kind.
    std::vector<AcDbObjectId> Entiteti(const wchar_t* dxf)
    {
        std::vector<AcDbObjectId> ids;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbEntity* e = nullptr;
            if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
            if (CString(e->isA()->dxfName()) == dxf) ids.push_back(id);
            e->close();
        }
        return ids;
    }

    Vozac m_vozac;

private:
    CString m_strTipSidrenja;
};

TEST_F(KomandaPoplocavanjePloceSerijamaTest, NothingPickedOrCancelCreatesNothing)
{
    {
        Komanda k;
        Pokreni(k);
        EXPECT_EQ(0, m_vozac.m_nPrikaza);
        EXPECT_EQ(0, k.m_Podaci.m_mapSegmenti.GetCount());
    }
    Output();
    Ploca();
    m_vozac.m_koraci.push_back([](Dlg& d, Komanda&) { Klik(d, IDCANCEL); });
    Komanda k;
    Pokreni(k);
    EXPECT_EQ(1, m_vozac.m_nPrikaza);
    EXPECT_EQ(Ocekivani({4}), Kljucevi(k.m_Podaci));
    POSITION pos = k.m_Podaci.m_mapSegmenti.GetStartPosition();
    while (pos)
    {
        unsigned long kljuc = 0;
        CPodaciSegmentaOblArm s;
        k.m_Podaci.m_mapSegmenti.GetNextAssoc(pos, kljuc, s);
        EXPECT_TRUE(s == CPodaciSegmentaOblArm()) << kljuc;
    }
    EXPECT_TRUE(ModelSpace(*m_db).empty());
}

TEST_F(KomandaPoplocavanjePloceSerijamaTest, OpeningsAddedToTheSlab)
{
    Ploca();
    // The first Otvor goes straight to adding: two openings, one outside the slab, one off its
    // plane, then Esc.
    Pravougaonik(100, 100, 200, 200);
    Pravougaonik(300, 100, 400, 200);
    Pravougaonik(700, 100, 800, 200);
    Pravougaonik(100, 250, 200, 350, 50);
    Answer({L"esc"});
    std::wstring prviIzlaz;
    m_vozac.m_koraci.push_back([](Dlg& d, Komanda&) { Klik(d, 23021); });
    m_vozac.m_koraci.push_back(
        [&](Dlg& d, Komanda& k)
        {
            prviIzlaz = Output();
            EXPECT_EQ(2, k.m_Podaci.m_arrDodateRupe.GetSize());
            EXPECT_EQ(2, k.m_Podaci.m_Povrsina.GetPovrsina2d().BrojRupa());
            EXPECT_EQ(Ocekivani({4, 4, 4}), Kljucevi(k.m_Podaci));
            // The temporary graphics are gone.
            EXPECT_TRUE(ModelSpace(*m_db).empty());
            Klik(d, IDCANCEL);
        });
    Komanda k;
    Pokreni(k);
    EXPECT_EQ(std::wstring::npos, prviIzlaz.find(L"Izaberite"));
    const std::wstring greska = L"\nGreska. Rupa ne moze da se doda.\n";
    const size_t i = prviIzlaz.find(greska);
    EXPECT_NE(std::wstring::npos, i) << prviIzlaz;
    EXPECT_EQ(std::wstring::npos, prviIzlaz.find(greska, i + 1)) << prviIzlaz;
    // The holes are the openings as picked, in the slab's frame.
    const CPoliLinija2d* rupa = k.m_Podaci.m_Povrsina.GetPovrsina2d().GetRupu(1);
    ASSERT_TRUE(rupa);
    CGabarit2d g = rupa->GetGabarit();
    EXPECT_NEAR(300, g.GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(400, g.GetMaxTeme().GetX(), 1e-9);
}

TEST_F(KomandaPoplocavanjePloceSerijamaTest, OnePickNearTwoOpeningsDeletesBoth)
{
    Ploca();
    Pravougaonik(100, 100, 200, 200);
    Pravougaonik(204, 100, 300, 200);
    Pravougaonik(400, 100, 500, 200);
    Answer({L"esc"});
    // Within the pick box (3 pixels) of the first two, then a pick that hits nothing.
    Answer({L"kw Brisanje", L"pick @202,150", L"pick @50,50"});
    m_vozac.m_koraci.push_back([](Dlg& d, Komanda&) { Klik(d, 23021); });
    m_vozac.m_koraci.push_back(
        [](Dlg& d, Komanda& k)
        {
            EXPECT_EQ(Ocekivani({4, 4, 4, 4}), Kljucevi(k.m_Podaci));
            k.m_Podaci.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(3, 2)].m_dOfset = 0.07;
            Output();
            Klik(d, 23021);
        });
    m_vozac.m_koraci.push_back(
        [](Dlg& d, Komanda& k)
        {
            EXPECT_NE(std::wstring::npos, Output().find(L"Izaberite [Dodavanje/Brisanje]"));
            const CPovrsina2d& oblast = k.m_Podaci.m_Povrsina.GetPovrsina2d();
            ASSERT_EQ(1, oblast.BrojRupa());
            ASSERT_EQ(1, k.m_Podaci.m_arrDodateRupe.GetSize());
            EXPECT_NEAR(400, oblast.GetRupu(0)->GetGabarit().GetMinTeme().GetX(), 1e-9);
            EXPECT_NEAR(400, k.m_Podaci.m_arrDodateRupe[0].GetCvor(0).GetX(), 1e-9);
            // The third opening's data moved to contour 1.
            EXPECT_EQ(Ocekivani({4, 4}), Kljucevi(k.m_Podaci));
            EXPECT_DOUBLE_EQ(0.07,
                             k.m_Podaci.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(1, 2)].m_dOfset);
            Klik(d, IDCANCEL);
        });
    Komanda k;
    Pokreni(k);
    EXPECT_TRUE(ModelSpace(*m_db).empty());
}

TEST_F(KomandaPoplocavanjePloceSerijamaTest, DirectionPicksSetTheAngles)
{
    Ploca();
    Answer({L"pt 0,0", L"angle 300", L"pt 0,0", L"angle 45", L"pt 0,0", L"esc"});
    m_vozac.m_koraci.push_back([](Dlg& d, Komanda&) { Klik(d, 22007); });
    m_vozac.m_koraci.push_back(
        [](Dlg& d, Komanda& k)
        {
            EXPECT_NEAR(300 * kPi / 180, k.m_Podaci.m_Armatura2.m_dUgao, 1e-9);
            EXPECT_NEAR(30 * kPi / 180, k.m_Podaci.m_Armatura1.m_dUgao, 1e-9);
            Klik(d, 22005);
        });
    m_vozac.m_koraci.push_back(
        [](Dlg& d, Komanda& k)
        {
            EXPECT_NEAR(300 * kPi / 180, k.m_Podaci.m_Armatura2.m_dUgao, 1e-9);
            EXPECT_NEAR(45 * kPi / 180, k.m_Podaci.m_Armatura1.m_dUgao, 1e-9);
            Klik(d, 22005);
        });
    // A cancelled pick keeps the angles.
    m_vozac.m_koraci.push_back(
        [](Dlg& d, Komanda& k)
        {
            EXPECT_NEAR(45 * kPi / 180, k.m_Podaci.m_Armatura1.m_dUgao, 1e-9);
            Klik(d, IDCANCEL);
        });
    Komanda k;
    Pokreni(k);

    const struct
    {
        double stepeni, svedeno;
    } uglovi[] = {{-30, 330}, {0, 0}, {360, 0}, {730, 10}, {-390, 330}};
    for (const auto& u : uglovi)
        EXPECT_NEAR(u.svedeno * kPi / 180, Komanda::SvediUgao(u.stepeni * kPi / 180), 1e-9) << u.stepeni;
}
} // namespace KomandaPoplocavanjePloceSerijamaTests
