// The command PPSes on a 6 x 4 m slab drawn in centimetres: the area and the openings from the
// host's input queue, the tiling dialog worked by a driver showing by showing.
#include "cmdbarseries/KomandaPoplocavanjePloceSerijama.h"
#include "cmdbarseries/PoplocavanjeSerijamaDlg.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/AcadLayers.h"
#include "host/AcDbEntity.h"
#include "host/DbSymbolTable.h"
#include "ui/Driver.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"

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
        if (dialog.GetTemplateId() == CStavrixMessageBoxA::IDD)
        {
            auto& box = static_cast<CStavrixMessageBoxA&>(dialog);
            m_poruke.push_back({box.m_strPoruka, box.m_strNaslov, box.m_nStilIkone});
            dialog.EndDialog(IDOK);
            return;
        }
        if (dialog.GetTemplateId() != Dlg::IDD) return;
        ++m_nPrikaza;
        if (m_koraci.empty()) return;
        Koraci k = m_koraci.front();
        m_koraci.erase(m_koraci.begin());
        k(static_cast<Dlg&>(dialog), *m_pKomanda);
        uit::Pump();
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }
    // The product's message boxes come to OnDialog.
    bool TakesDialog(const CDialog& dialog) const override
    {
        return dialog.GetTemplateId() == CStavrixMessageBoxA::IDD;
    }

    struct SPoruka
    {
        CString poruka, naslov;
        int ikona;
    };
    std::vector<Koraci> m_koraci;
    // The message boxes shown, in order.
    std::vector<SPoruka> m_poruke;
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

    static bool Iskljucen(AcDbObjectId lejer)
    {
        AcDbLayerTableRecord* z = nullptr;
        if (acdbOpenObject(z, lejer, AcDb::kForRead) != Acad::eOk) return false;
        const bool off = z->isOff();
        z->close();
        return off;
    }
    static void Iskljuci(AcDbObjectId lejer)
    {
        AcDbLayerTableRecord* z = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(z, lejer, AcDb::kForWrite));
        z->setIsOff(true);
        z->close();
    }

    // The series and the dimensions of model space.
    void Procitaj(std::vector<CId>& serije, std::vector<CId>& kote)
    {
        CBaseManager mgr;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
            if (S4Entity* e = mgr.getentR(CId(id)))
            {
                if (dynamic_cast<ASerija*>(e)) serije.push_back(CId(id));
                if (dynamic_cast<CKota*>(e)) kote.push_back(CId(id));
                mgr.closeent(e);
            }
    }

    // The slab tiled with the dialog's defaults in the zone (0 bottom, 1 top), the zone's layer
    // switched off before: the series and dimensions made, and the layer, switched on again.
    AcDbObjectId Poplocaj(int zona, std::vector<CId>& serije, std::vector<CId>& kote)
    {
        const AcDbObjectId lejer = StandardniLejerId(zona ? eslGornjaZona : eslDonjaZona);
        Iskljuci(lejer);
        Ploca();
        m_vozac.m_koraci.push_back(
            [zona](Dlg& d, Komanda&)
            {
                if (zona) uit::SelectItem(d.GetDlgItem(23034)->m_hWnd, zona);
                // With distribution bars under the bent ends.
                if (d.m_chkGenKon.GetCheck() != BST_CHECKED) Klik(d, 23074);
                Klik(d, IDOK);
            });
        Komanda k;
        Pokreni(k);
        m_strStil = k.m_Podaci.m_strStilKote;
        EXPECT_FALSE(Iskljucen(lejer));
        Procitaj(serije, kote);
        return lejer;
    }

    Vozac m_vozac;
    CString m_strStil;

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
// Each series carries one dimension of the series class on the dimension layer, at a point of
// its first bar, its text along that bar reading left to right; the record reads back whole.
void ProveriOznake(AcDbDatabase& db, const std::vector<CId>& serije, const std::vector<CId>& kote,
                   const CString& stil, AcDbObjectId lejer, AcDbDatabase& procitan)
{
    const CToler& tol = CToler::gDefltTol;
    std::vector<CId> oznacene;
    CBaseManager mgr(&db);
    for (const CId& id : kote)
    {
        auto* kota = dynamic_cast<CKota*>(mgr.getentR(id));
        ASSERT_TRUE(kota);
        EXPECT_EQ(lejer, kota->layerId());
        EXPECT_EQ(SerijaUOsnovi, kota->GetKlasaStilaKotiranja());
        EXPECT_EQ(stil, kota->GetStilKotiranja());
        ASSERT_EQ(1, kota->CountEntities());
        oznacene.push_back(kota->GetEntity(0));
        const AcGePoint3d tacka = kota->GetTacka(0);
        EXPECT_TRUE(tacka.isEqualTo(kota->GetPolozajTeksta()));
        const AcGeVector3d pravac = kota->GetPravacTeksta();
        EXPECT_TRUE(pravac.x > 0 || (pravac.x == 0 && pravac.y > 0));
        auto* serija = dynamic_cast<ASerija*>(mgr.getentR(kota->GetEntity(0)));
        ASSERT_TRUE(serija);
        std::vector<CPoliLinija3d> sipke;
        serija->DajSipke(sipke);
        ASSERT_FALSE(sipke.empty());
        EXPECT_TRUE(sipke[0].PripadaTacka(CTacka(tacka), tol));
        // The label lies on the bar's long straight piece, the bent ends being short.
        CVektor duz;
        for (int k = 0; k < sipke[0].BrojSegmenata(); ++k)
        {
            const CVektor v = sipke[0].GetCvor(k + 1) - sipke[0].GetCvor(k);
            if (v.Duzina() > duz.Duzina()) duz = v;
        }
        EXPECT_GT(pravac.length(), 0);
        EXPECT_TRUE(CVektor(pravac).Kolinearan(duz, tol));
        mgr.closeent(serija);

        AcDbObjectId uProcitanom;
        ASSERT_EQ(Acad::eOk, procitan.getAcDbObjectId(uProcitanom, false, id.GetObjectId().handle()));
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, uProcitanom, AcDb::kForRead));
        auto* procitana = dynamic_cast<CKota*>(e);
        ASSERT_TRUE(procitana);
        EXPECT_TRUE(procitana->GetPolozajTeksta().isEqualTo(kota->GetPolozajTeksta()));
        EXPECT_TRUE(procitana->GetPravacTeksta().isEqualTo(kota->GetPravacTeksta()));
        e->close();
        mgr.closeent(kota);
    }
    std::vector<CId> sve = serije;
    std::sort(sve.begin(), sve.end());
    std::sort(oznacene.begin(), oznacene.end());
    EXPECT_EQ(sve, oznacene);
}

// Bottom zone, with distribution bars: the switched-off dimension layer comes on, and every
// series, distribution series too, gets its label.
TEST_F(KomandaPoplocavanjePloceSerijamaTest, BottomZoneLabelsEverySeriesOnItsLayer)
{
    std::vector<CId> serije, kote;
    const AcDbObjectId lejer = Poplocaj(0, serije, kote);
    // Two main series on the zone's layer, four distribution series on the top-zone layer.
    ASSERT_EQ(6u, serije.size());
    int naLejeru = 0;
    {
        CBaseManager mgr;
        for (const CId& id : serije)
        {
            S4Entity* e = mgr.getentR(id);
            naLejeru += e->layerId() == lejer;
            mgr.closeent(e);
        }
    }
    EXPECT_EQ(2, naLejeru);
    auto procitan = SavedAndRead();
    ProveriOznake(*m_db, serije, kote, m_strStil, lejer, *procitan);
}

// A trapezoid 6 m long, 4 m and 3 m high, tiled both ways: the bars across the slanted edge and
// those above the lower corner change their length. Each variable series defines its position
// and is counted: 31 bars 20 cm apart from x = 2 to 598 cm, and 5 between y = 3 and 4 m; the
// labels show them.
TEST_F(KomandaPoplocavanjePloceSerijamaTest, TheVariableSeriesOfATrapezoidIsLabelledWithItsCount)
{
    for (const wchar_t* t : {L"pt 0,0,0", L"pt 600,0,0", L"pt 600,300,0", L"pt 0,400,0"})
        host::Input().Push(t);
    Answer({L"kw Zatvori"});
    m_vozac.m_koraci.push_back([](Dlg& d, Komanda&) { Klik(d, IDOK); });
    Komanda k;
    Pokreni(k);
    std::vector<CId> serije, kote;
    Procitaj(serije, kote);
    std::vector<int> komada;
    CBaseManager mgr;
    for (const CId& id : serije)
    {
        auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(id));
        if (!s) continue;
        EXPECT_TRUE(s->GetOriginalna());
        komada.push_back(s->KolicinaZaSpecifikaciju());
        mgr.closeent(s);
    }
    std::sort(komada.begin(), komada.end());
    EXPECT_EQ((std::vector<int>{5, 31}), komada);
    // Position, count, diameter and spacing: 1 of 31 and 2 of 5 bars Ø12 / 20 cm, 3 the 16 constant
    // bars below the lower corner.
    std::vector<std::wstring> oznake;
    for (const CId& id : kote)
    {
        auto* kota = dynamic_cast<CKota*>(mgr.getentR(id));
        ASSERT_TRUE(kota);
        oznake.push_back(kota->TekstualniOpis().GetString());
        mgr.closeent(kota);
    }
    std::sort(oznake.begin(), oznake.end());
    EXPECT_EQ((std::vector<std::wstring>{L"131%%c12/20 cm", L"25%%c12/20 cm", L"316%%c12/20 cm"}), oznake);
}

// A formwork with room for one position: the tiling stops at the second direction, and the
// command shows the error the engine reported, once.
TEST_F(KomandaPoplocavanjePloceSerijamaTest, TheCommandTellsWhatTheTilingReported)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        TOtvoreno<COplata> o(mgr, d->GetTekucaOplata(), true);
        mgr.closeobj(d);
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->PostaviKapacitet(1);
    }
    std::vector<CId> serije, kote;
    Poplocaj(1, serije, kote);
    ASSERT_EQ(1u, m_vozac.m_poruke.size());
    EXPECT_EQ(CString(L"$$U tekucoj oplati nema mesta za novu poziciju."), m_vozac.m_poruke[0].poruka);
    EXPECT_EQ(CString(L"Greska"), m_vozac.m_poruke[0].naslov);
    EXPECT_EQ((int)MB_ICONERROR, m_vozac.m_poruke[0].ikona);
    EXPECT_EQ(1u, serije.size());
}

// Top zone: the series and their labels on "S4_GZ"; adjusted, each representative lies in the
// later of the two equal gaps the other series' line leaves.
TEST_F(KomandaPoplocavanjePloceSerijamaTest, TopZoneSeriesAndLabelsOnItsLayer)
{
    std::vector<CId> serije, kote;
    const AcDbObjectId lejer = Poplocaj(1, serije, kote);
    ASSERT_EQ(2u, serije.size());
    CBaseManager mgr;
    for (const CId& id : serije)
    {
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
        ASSERT_TRUE(s);
        EXPECT_EQ(lejer, s->layerId());
        EXPECT_NEAR(0.75, s->GetLinijaSerije().GetParamPresekaLS(), 1e-9);
        mgr.closeent(s);
    }
    auto procitan = SavedAndRead();
    ProveriOznake(*m_db, serije, kote, m_strStil, lejer, *procitan);
}
} // namespace KomandaPoplocavanjePloceSerijamaTests
