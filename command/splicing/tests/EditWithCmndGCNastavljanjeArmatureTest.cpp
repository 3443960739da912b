// The splicing dialog's preview, painted in the dialog: the parts of a single bar with their end
// pointers, the start marker, the bar drawing's sizes and colours, the series a constant series
// is cut into, the pieces of a variable series, the notices, and that a paint leaves the drawing
// as it was.
#include "command/splicing/DlgNastavljanjeArmature.h"
#include "command/splicing/EditWithCmndGCNastavljanjeArmature.h"
#include "command/splicing/tests/DlgNastavljanjeFixture.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CmndPreview.h"
#include "testkit/PromSerijaUCrtezu.h"
#include "testkit/Uzorak.h"
#include "testkit/VozacDijaloga.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace EditWithCmndGCNastavljanjeArmatureTests
{
using D = CDlgNastavljanjeArmature;
using G = CEditWithCmndGCNastavljanjeArmature;
using vozacdijaloga::Izaberi;

// The preview's context and drawing, protected in the preview.
struct Pristup : G
{
    static CCmndGfxContext* GC(G& p)
    {
        return (p.*static_cast<CCmndGfxContext* (CEditWithCmndGC::*)()>(&Pristup::GetGC))();
    }
    static void Crtaj(G& p) { (p.*&Pristup::Draw)(); }
};

class PregledNastavljanjaTest : public DlgNastavljanjeFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DlgNastavljanjeFixture::SetUp());
        m_sett = gEntDrawSett.getW();
    }
    void TearDown() override
    {
        gEntDrawSett.getW() = m_sett;
        DlgNastavljanjeFixture::TearDown();
    }
    CPodaciZaDlgNastavljanjeArm Zapis(const CId& pozicija, const CId& entitet, const CPoliLinija3d& bar,
                                      int n)
    {
        CPodaciZaDlgNastavljanjeArm P;
        P.m_idPozicije = pozicija;
        P.m_idEntiteta = entitet;
        P.m_strCelik = L"B500B";
        P.m_strOblArm = L"12";
        P.m_nBrojPozicije = 7;
        P.m_nBrojKomada = n;
        P.m_geomSipke = CGeometrijaSipke(bar);
        P.m_dDuzinaSipke = CPoliLinija3d(bar).Duzina();
        return P;
    }
    // Position 7 of one drawn bar along the polyline, that bar picked.
    CPodaciZaDlgNastavljanjeArm JednaSipka(const CPoliLinija3d& bar)
    {
        const CId poz = Pozicija(bar, 7);
        return Zapis(poz, NastavljanjeFixture::Sipka(poz), bar, 1);
    }
    // The dialog over P with the steps, cancelled after them.
    void Otvori(CPodaciZaDlgNastavljanjeArm const& P, std::function<void(D&)> koraci)
    {
        m_P = P;
        ui::test::Driver vozac;
        vozac.ExpectDialog(D::IDD,
                           [&](CDialog& d)
                           {
                               ui::test::Pump();
                               koraci(static_cast<D&>(d));
                               ::SendMessageW(d.m_hWnd, WM_COMMAND, IDCANCEL, 0);
                           });
        int r = 0, r2 = 0;
        gfnPokreniDlgNastavljanjeArmature(m_P, r, r2);
        EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
    }
    static const G::SNacrtano& Oboji(D& d)
    {
        d.m_pregled.SetZoomAllGabarit(1);
        ui::test::Paint(d.m_pregled.m_hWnd);
        return d.m_pregled.Nacrtano();
    }
    // The end code picked, the preview painted and its picture kept.
    static const G::SNacrtano& SaKrajem(D& d, int kod, const std::string& slika)
    {
        Izaberi(d, D::kKraj, kod);
        const G::SNacrtano& n = Oboji(d);
        Slika(d, slika + std::to_string(kod));
        return n;
    }
    // The picture kept for a person to look at, in the build tree's png/splicing folder.
    static void Slika(D& d, const std::string& ime)
    {
        const std::filesystem::path folder =
            std::filesystem::path(STV_BIN_DIR).parent_path() / "png" / "splicing";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(ui::test::SavePng(d.m_pregled.m_hWnd, (folder / (ime + ".png")).string()));
    }
    // Pixels of the notice's underline near the top of the preview.
    static int Podvucenih(D& d)
    {
        int n = 0;
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 200; x++)
                n += ui::test::GetPixel(d.m_pregled.m_hWnd, x, y) == 0x0000E0;
        return n;
    }
    static std::vector<double> Duzine(const G::SNacrtano& n)
    {
        std::vector<double> v;
        for (const CGeometrijaSipke& g : n.geometrije)
            v.push_back(std::round(g.Duzina() * 100) / 100);
        return v;
    }
    int BrojPozicija() { return static_cast<int>(Ids(m_idOplata, 0).size()); }
    // The variable position of the trapezoid 5 m wide rising from 3 m to 4.5 m, its series of 11
    // bars across it every 0.5 m, along a straight line or an arc.
    static CPoliLinija3d TrapezSipka() { return Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}); }
    void Trapez(bool luk, CId& poz, CId& serija)
    {
        COblastSerije oblast;
        CLinijaSerije linija;
        const CTacka a(0, 0, 0), b(500, 0, 0), c(500, 450, 0), e(0, 300, 0);
        ASSERT_EQ(1, oblast.Init(Poli({a, b, c, e, a}), 1, Tol()));
        linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor(0, 0, 1), Tol());
        ASSERT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, Tol(), 0));
        if (luk)
        {
            int greska = 0;
            ASSERT_EQ(1,
                      linija.SetLuk(CLuk(CTacka(500, 150, 0), CTacka(250, 200, 0), CTacka(0, 150, 0), greska),
                                    Tol()));
        }
        ASSERT_EQ(1, linija.SetRazmakNaSegmentu(0, 50));
        PromSerijaUCrtezu(m_idOplata, oblast, linija, TrapezSipka(), poz, serija);
        ASSERT_FALSE(serija.IsNull());
    }

    CPodaciZaDlgNastavljanjeArm m_P;
    CEntityPropertyDataSet m_sett;
};

// The end pointers of the parts of a single bar: the bar's own at its two ends, at a cut the
// splice pointer for a plain end, 10 at the end and 0 at the start for a thread, 0 for a hook.
// Each part lies where its part transform and then the bar's transform put it.
TEST_F(PregledNastavljanjaTest, PartsOfABarWithTheirEndPointers)
{
    struct Slucaj
    {
        int kod;
        std::vector<double> duzine;
        int krajUnutra, pocetakUnutra;
    } const slucajevi[] = {
        {1, {742, 1200, 1200}, -1, -1},
        {6, {596, 1200, 1200}, 10, 0},
        // The hooks at the cuts lengthen the parts.
        {0, {}, 0, 0},
    };
    CPodaciZaDlgNastavljanjeArm P = JednaSipka(Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)}));
    P.m_tipPokazivacaPocetka = 2;
    P.m_tipPokazivacaKraja = 5;
    // The drawn bar 1000 above its position's bar.
    P.m_trSipke.Transliraj(CVektor(0, 1000, 0));
    P.m_geomSipke.Transformisi(P.m_trSipke);
    Otvori(P,
           [&](D& d)
           {
               for (const Slucaj& c : slucajevi)
               {
                   SCOPED_TRACE(c.kod);
                   const G::SNacrtano& n = SaKrajem(d, c.kod, "bar_end_");
                   ASSERT_TRUE(d.Ispravno());
                   std::vector<double> delovi;
                   for (int i = 0; i < d.m_podaci.m_geomDelova.GetSize(); i++)
                       delovi.push_back(std::round(d.m_podaci.m_geomDelova[i].Duzina() * 100) / 100);
                   if (!c.duzine.empty())
                   {
                       EXPECT_EQ(c.duzine, delovi);
                   }
                   ASSERT_EQ(delovi, Duzine(n));
                   ASSERT_EQ(3u, delovi.size());
                   const int nastavka = d.m_podaci.m_tipPokazivacaNastavka;
                   const int kraj = c.krajUnutra < 0 ? nastavka : c.krajUnutra;
                   const int pocetak = c.pocetakUnutra < 0 ? nastavka : c.pocetakUnutra;
                   if (c.kod == 1)
                   {
                       EXPECT_NE(0, nastavka);
                   }
                   const std::vector<int> p1{2, pocetak, pocetak}, p2{kraj, kraj, 5};
                   for (int i = 0; i < 3; i++)
                   {
                       EXPECT_EQ(p1[i], n.sipke[i].m_ePokazivacPocetka) << i;
                       EXPECT_EQ(p2[i], n.sipke[i].m_ePokazivacKraja) << i;
                       CTacka ocekivana = d.m_podaci.m_geomDelova[i].GetPoliLinija3d().GetCvor(0);
                       ocekivana.Transformisi(d.m_podaci.m_trDelova[i]);
                       ocekivana.Transformisi(P.m_trSipke);
                       EXPECT_TRUE(ocekivana.IsEqual(n.geometrije[i].GetPoliLinija3d().GetCvor(0), Tol()))
                           << i;
                   }
                   EXPECT_EQ(0, Podvucenih(d));
               }
           });
}

// An 11 m bar under a 12 m stock length stays whole: one drawing with its own pointers, no
// notice. A division refused (-9, a U-bar in mode 0) draws the whole bar under its notice.
TEST_F(PregledNastavljanjaTest, AWholeBarWithOrWithoutANotice)
{
    CPodaciZaDlgNastavljanjeArm P = JednaSipka(Poli({CTacka(0, 0, 0), CTacka(1100, 0, 0)}));
    P.m_tipPokazivacaPocetka = 2;
    P.m_tipPokazivacaKraja = 5;
    Otvori(P,
           [&](D& d)
           {
               ASSERT_EQ(4, d.m_nRezultat);
               const G::SNacrtano& n = Oboji(d);
               Slika(d, "bar_whole");
               ASSERT_EQ(std::vector<double>{1100}, Duzine(n));
               EXPECT_EQ(2, n.sipke[0].m_ePokazivacPocetka);
               EXPECT_EQ(5, n.sipke[0].m_ePokazivacKraja);
               EXPECT_EQ(0, Podvucenih(d));
           });
    Otvori(JednaSipka(Poli({CTacka(0, 200, 0), CTacka(0, 0, 0), CTacka(2000, 0, 0), CTacka(2000, 200, 0)})),
           [&](D& d)
           {
               ASSERT_EQ(-9, d.m_nGreska);
               const G::SNacrtano& n = Oboji(d);
               Slika(d, "bar_refused");
               EXPECT_EQ(std::vector<double>{2400}, Duzine(n));
               EXPECT_GT(Podvucenih(d), 0);
           });
}

// The start marker: a green circle of radius 6 around the device point of the first node; a
// bar without nodes draws nothing and no marker.
TEST_F(PregledNastavljanjaTest, StartMarker)
{
    Otvori(JednaSipka(Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)})),
           [&](D& d)
           {
               const G::SNacrtano& n = Oboji(d);
               ASSERT_EQ(1, n.marker);
               CRect r;
               d.m_pregled.GetClientRect(&r);
               // The first node is the bar's left end.
               EXPECT_LT(n.tackaMarkera.x, r.Width() / 3);
               EXPECT_NEAR(r.Height() / 2, n.tackaMarkera.y, r.Height() / 4);
               const int x = n.tackaMarkera.x, y = n.tackaMarkera.y;
               EXPECT_EQ(G::kBojaMarkera, ui::test::GetPixel(d.m_pregled.m_hWnd, x + 6, y));
               EXPECT_EQ(G::kBojaMarkera, ui::test::GetPixel(d.m_pregled.m_hWnd, x, y - 6));
               EXPECT_NE(G::kBojaMarkera, ui::test::GetPixel(d.m_pregled.m_hWnd, x + 3, y));
           });
    CPodaciZaDlgNastavljanjeArm prazan = JednaSipka(Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)}));
    prazan.m_geomSipke = CGeometrijaSipke();
    Otvori(prazan,
           [&](D& d)
           {
               const G::SNacrtano& n = Oboji(d);
               EXPECT_TRUE(n.sipke.empty());
               EXPECT_EQ(0, n.marker);
           });
}

// The drawn bar at scale 50, its bending sizes times its length over 300, the angle and colour
// of a bar or of a stirrup.
TEST_F(PregledNastavljanjaTest, BarDrawingSizesAndColours)
{
    gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaSipke = 1;
    gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaUzengije = 3;
    for (int uzengija : {0, 1})
    {
        SCOPED_TRACE(uzengija);
        CPodaciZaDlgNastavljanjeArm P = JednaSipka(Poli({CTacka(0, 0, 0), CTacka(2996, 0, 0)}));
        P.m_bUzengija = uzengija;
        Otvori(P,
               [&](D& d)
               {
                   const G::SNacrtano& n = Oboji(d);
                   ASSERT_EQ(3u, n.sipke.size());
                   const COblikovanjeArmatureItem item = d.m_propis.GetOblArm(L"B500B", L"12");
                   const double k = 2996.0 / 300 / 0.01;
                   for (const CCrtezSipke& c : n.sipke)
                   {
                       EXPECT_NEAR(50, c.m_dRazmera, 1e-9);
                       EXPECT_NEAR((uzengija ? item.GetR3() : item.GetR2()) / 2 * k,
                                   c.m_dPoluprecnikSavijanja, 1e-9);
                       EXPECT_NEAR(item.GetPrecnik() / 2 * k, c.m_dPoluprecnikSipke, 1e-9);
                       EXPECT_NEAR((uzengija ? item.GetL2() : item.GetL1()) * k, c.m_dDuzinaKuke, 1e-9);
                       EXPECT_NEAR(uzengija ? item.GetAlfa_u() : item.GetAlfa(), c.m_dUgaoKuke, 1e-12);
                       EXPECT_EQ(AcedGetRGB(uzengija ? 3 : 1), c.m_olovka.m_crBoja);
                   }
                   EXPECT_GT(item.GetPrecnik(), 0);
               });
    }
}

// A constant series in plan: without parts (a stock length shorter than the lap) it is drawn as
// it is with its position; cut in
// the staggered mode it is drawn as the four series of the cut, none of them entering the
// drawing, paint after paint.
TEST_F(PregledNastavljanjaTest, AConstantSeriesWholeOrCut)
{
    const CPoliLinija3d bar = Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)});
    const CId poz = Pozicija(bar, 1);
    NastavljanjeFixture::Sipka(poz);
    const CId serija = Serija(poz, 300, 500, 50);
    Nabavna(0.5);
    Otvori(Zapis(poz, serija, bar, 12),
           [&](D& d)
           {
               ASSERT_FALSE(d.Ispravno());
               ASSERT_EQ(0, d.m_podaci.m_geomDelova.GetSize());
               const G::SNacrtano& n = Oboji(d);
               Slika(d, "series_whole");
               ASSERT_EQ(1u, n.serije.size());
               EXPECT_EQ(1, n.serije[0].postojeci);
               EXPECT_EQ(1, n.serije[0].brojPozicije);
               EXPECT_EQ(11, n.serije[0].sipki);
               EXPECT_EQ(1, n.marker);
           });
    Nabavna(2.0);
    gDefaultNastavljanjeArm.m_eNacinNastavljanja = 2;
    const std::string pre = Dxf();
    const int pozicija = BrojPozicija();
    Otvori(Zapis(poz, serija, bar, 12),
           [&](D& d)
           {
               ASSERT_EQ(2, d.m_podaci.m_eNacinNastavljanja);
               ASSERT_TRUE(d.Ispravno());
               for (int i = 0; i < 10; i++)
               {
                   const G::SNacrtano& n = Oboji(d);
                   ASSERT_EQ(4u, n.serije.size());
                   int sipki = 0;
                   for (const G::SSerija& s : n.serije)
                   {
                       EXPECT_EQ(0, s.postojeci);
                       EXPECT_GT(s.brojPozicije, 1);
                       sipki += s.sipki;
                   }
                   EXPECT_EQ(22, sipki);
                   ASSERT_EQ(pre, Dxf()) << i;
                   ASSERT_EQ(pozicija, BrojPozicija());
               }
               Slika(d, "series_staggered");
           });
}

// A whole constant series is drawn with its own position's number; a series whose position
// cannot be opened is still drawn whole, numbered 0, with no marker.
TEST_F(PregledNastavljanjaTest, AWholeConstantSeriesNumberedByItsPosition)
{
    const CPoliLinija3d bar = Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)});
    for (const bool otvara : {true, false})
    {
        SCOPED_TRACE(otvara ? "position opens" : "position missing");
        const CId poz = Pozicija(bar, 4);
        NastavljanjeFixture::Sipka(poz);
        const CId serija = Serija(poz, 300, 500, 50);
        if (!otvara)
        {
            CBaseManager mgr;
            S4Entity* s = mgr.getentW(serija);
            ASSERT_TRUE(s);
            s->SetParent(CId());
            mgr.closeent(s);
        }
        Nabavna(0.5);
        Otvori(Zapis(poz, serija, bar, 12),
               [&](D& d)
               {
                   ASSERT_EQ(0, d.m_podaci.m_geomDelova.GetSize());
                   const G::SNacrtano& n = Oboji(d);
                   ASSERT_EQ(1u, n.serije.size());
                   EXPECT_EQ(0, n.serije[0].promenljiva);
                   EXPECT_EQ(1, n.serije[0].postojeci);
                   EXPECT_EQ(otvara ? 4 : 0, n.serije[0].brojPozicije);
                   EXPECT_EQ(11, n.serije[0].sipki);
                   // The marker lies on the bar's symbol, which needs the position.
                   EXPECT_EQ(otvara ? 1 : 0, n.marker);
               });
    }
}

// The series a staggered cut makes are drawn each with its built position: the position's
// label and its bars, as a record of what one pass outputs (points in pixels).
TEST_F(PregledNastavljanjaTest, TheCutSeriesDrawnWithTheirPositions)
{
    const CPoliLinija3d bar = Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)});
    const CId poz = Pozicija(bar, 1);
    NastavljanjeFixture::Sipka(poz);
    const CId serija = Serija(poz, 300, 500, 50);
    Nabavna(2.0);
    gDefaultNastavljanjeArm.m_eNacinNastavljanja = 2;
    std::string zapis;
    Otvori(Zapis(poz, serija, bar, 12),
           [&](D& d)
           {
               ASSERT_TRUE(d.Ispravno());
               d.m_pregled.SetZoomAllGabarit(1);
               ui::test::Paint(d.m_pregled.m_hWnd);
               CCmndGfxContext& gc = *Pristup::GC(d.m_pregled);
               for (const gfx::SOutputCall& c :
                    cmnd_preview::OutputCallsOfPass(gc, d.m_pregled, [&] { Pristup::Crtaj(d.m_pregled); }))
               {
                   zapis += c.name;
                   for (const POINT& t : c.points)
                       zapis += " " + std::to_string(t.x) + "," + std::to_string(t.y);
                   if (c.name == "TextOut") zapis += " " + uzorak::Utf8(c.text.text);
                   zapis += "\n";
               }
           });
    uzorak::Proveri("command/splicing/tests/uzorci/PregledSeckaneSerije.txt", zapis);
}

// A variable series (the trapezoid rising from 3 m to 4.5 m, stock 4 m): two variable series
// and one constant series of the four bars above 4 m, none entering the drawing; when the
// division fails the lists are empty and the series is drawn as it is, under the notice.
TEST_F(PregledNastavljanjaTest, AVariableSeriesRegrouped)
{
    CId poz, serija;
    ASSERT_NO_FATAL_FAILURE(Trapez(false, poz, serija));
    Nabavna(4.0);
    gDefaultNastavljanjeArm.m_eNacinNastavljanja = 1;
    const std::string pre = Dxf();
    const int pozicija = BrojPozicija();
    Otvori(Zapis(poz, serija, TrapezSipka(), 11),
           [&](D& d)
           {
               ASSERT_TRUE(d.m_bPromenljiva);
               ASSERT_TRUE(d.Ispravno());
               for (int i = 0; i < 10; i++)
               {
                   const G::SNacrtano& n = Oboji(d);
                   ASSERT_EQ(3u, n.serije.size());
                   EXPECT_EQ(1, n.serije[0].promenljiva);
                   EXPECT_EQ(1, n.serije[1].promenljiva);
                   EXPECT_EQ(0, n.serije[2].promenljiva);
                   EXPECT_EQ(4, n.serije[2].sipki);
                   for (const G::SSerija& s : n.serije)
                       EXPECT_EQ(0, s.postojeci);
                   EXPECT_EQ(1, n.marker);
                   ASSERT_EQ(pre, Dxf()) << i;
                   ASSERT_EQ(pozicija, BrojPozicija());
               }
               Slika(d, "variable_regrouped");
               EXPECT_EQ(0, Podvucenih(d));
           });
    Nabavna(0.5);
    Otvori(Zapis(poz, serija, TrapezSipka(), 11),
           [&](D& d)
           {
               ASSERT_FALSE(d.Ispravno());
               const G::SNacrtano& n = Oboji(d);
               Slika(d, "variable_refused");
               ASSERT_EQ(1u, n.serije.size());
               EXPECT_EQ(1, n.serije[0].postojeci);
               EXPECT_EQ(1, n.serije[0].promenljiva);
               EXPECT_GT(Podvucenih(d), 0);
           });
}

// Every bar within a 5 m stock length: no piece is needed, and the series is drawn as it is.
TEST_F(PregledNastavljanjaTest, AVariableSeriesWithinTheStockLength)
{
    CId poz, serija;
    ASSERT_NO_FATAL_FAILURE(Trapez(false, poz, serija));
    Nabavna(5.0);
    gDefaultNastavljanjeArm.m_eNacinNastavljanja = 1;
    Otvori(Zapis(poz, serija, TrapezSipka(), 11),
           [&](D& d)
           {
               ASSERT_TRUE(d.Ispravno());
               const G::SNacrtano& n = Oboji(d);
               ASSERT_EQ(1u, n.serije.size());
               EXPECT_EQ(1, n.serije[0].postojeci);
               EXPECT_EQ(11, n.serije[0].sipki);
               EXPECT_EQ(1, n.marker);
               EXPECT_EQ(0, Podvucenih(d));
           });
}

// Along an arc every piece of the trapezoid's bars is a single bar, drawn at 50 times its own
// length over 300. Its end pointers: the splice pointer, but at a splice end of a thread none
// at the start and 10 at the end, of a coupler none at either.
TEST_F(PregledNastavljanjaTest, SingleBarsOfAVariableSeriesAlongAnArc)
{
    CId poz, serija;
    ASSERT_NO_FATAL_FAILURE(Trapez(true, poz, serija));
    Nabavna(4.0);
    gDefaultNastavljanjeArm.m_eNacinNastavljanja = 1;
    struct Slucaj
    {
        int kod;
        // At a splice end; -1 the splice pointer.
        int pocetak, kraj;
    } const slucajevi[] = {{1, -1, -1}, {6, 0, 10}, {7, 0, 0}};
    Otvori(Zapis(poz, serija, TrapezSipka(), 11),
           [&](D& d)
           {
               for (const Slucaj& c : slucajevi)
               {
                   SCOPED_TRACE(c.kod);
                   const G::SNacrtano& n = SaKrajem(d, c.kod, "variable_arc_");
                   ASSERT_TRUE(d.Ispravno());
                   const auto& zapisi = d.m_podaci.m_potrebneKonstSerije2;
                   EXPECT_TRUE(n.serije.empty());
                   ASSERT_EQ(13, zapisi.GetSize());
                   ASSERT_EQ(13u, n.sipke.size());
                   const int nastavka = d.m_podaci.m_tipPokazivacaNastavka;
                   int nastavaka = 0;
                   for (int k = 0; k < 13; k++)
                   {
                       const CCrtezSipke& s = n.sipke[k];
                       EXPECT_NEAR(50 * n.geometrije[k].Duzina() / 300, s.m_dRazmera, 1e-9) << k;
                       const int p1 = zapisi[k].m_nKraj1 || c.pocetak < 0 ? nastavka : c.pocetak;
                       const int p2 = zapisi[k].m_nKraj2 || c.kraj < 0 ? nastavka : c.kraj;
                       EXPECT_EQ(p1, s.m_ePokazivacPocetka) << k;
                       EXPECT_EQ(p2, s.m_ePokazivacKraja) << k;
                       nastavaka += !zapisi[k].m_nKraj1 + !zapisi[k].m_nKraj2;
                   }
                   // Three bars cut once: three splice ends at each side.
                   EXPECT_EQ(6, nastavaka);
               }
           });
}

// The notice of an invalid division by its codes.
TEST_F(PregledNastavljanjaTest, NoticeByCode)
{
    struct Slucaj
    {
        int r, r2, greska;
        const wchar_t* tekst;
    } const slucajevi[] = {
        {1, 1, -10, L"Predugacki pocetni ili krajnji deo sipke."},
        {1, 1, -5, L"Predugacki pocetni ili krajnji deo sipke."},
        {1, 1, -9, L"Sipka se ne moze podeliti na najvecem segmentu."},
        {1, 1, -8, L"Za ovaj nacin podele dobija se trostruko preklapanje sipki."},
        {1, 1, -6, L"Prevelika je duzina preklopa za neku od sipki."},
        {3, 2, -9, L"Serija se ne moze podeliti."},
        {0, 3, 0, L"Serija se ne moze podeliti."},
        {1, 1, -20, L"Promenjena geometrija je neispravna"},
        {1, 1, 0, L"Promenjena geometrija je neispravna"},
        {1, 1, -7, L"Promenjena geometrija je neispravna"},
        {1, 1, -11, L"Promenjena geometrija je neispravna"},
        {1, 1, -4, L"Promenjena geometrija je neispravna"},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(std::wstring(c.tekst), G::TekstObavestenja(c.r, c.r2, c.greska))
            << c.r << " " << c.r2 << " " << c.greska;
}

// Without its dialog the preview draws nothing.
TEST_F(PregledNastavljanjaTest, NothingWithoutTheDialog)
{
    CWnd roditelj;
    ASSERT_TRUE(
        roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    G pregled;
    ASSERT_TRUE(pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 250, 150), &roditelj, 1172));
    ui::test::Paint(pregled.m_hWnd);
    EXPECT_TRUE(pregled.Nacrtano().sipke.empty());
    EXPECT_TRUE(pregled.Nacrtano().serije.empty());
    EXPECT_EQ(0, pregled.Nacrtano().marker);
    pregled.DestroyWindow();
    roditelj.DestroyWindow();
}
} // namespace EditWithCmndGCNastavljanjeArmatureTests
