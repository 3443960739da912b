// The pad footing's input: its record with the built-in values, older and unknown versions, its
// copy in a drawing, its leg heights, its names checked against the drawing, the bar marks it
// reserves and its default sets file.
#include "elementwizards/footing/SkupoviTemeljneStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/footing/tests/ZauzetiBrojevi.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "testkit/Zapis.h"
#include "entitystore/CelikItem.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "coresvc/FilerUser.h"
#include "coresvc/Path.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace WizardTemeljnaStopaTests
{
namespace
{
std::string Bajtovi(const CFilerUser& w)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, w.ToFiler(f)); });
}

std::u16string U16(const CString& s)
{
    std::u16string t;
    for (const wchar_t* p = s; *p; ++p)
        t.push_back((char16_t)*p);
    return t;
}

std::string Procitaj(const std::filesystem::path& fajl)
{
    std::ifstream in(fajl, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TemeljnaStopaTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 0.01);
        CPropis::GetTekuciCelikIOblArm(m_strCelik, m_strOznaka);
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        m_item = d->GetPropis().GetOblArm(m_strCelik, m_strOznaka);
        const CCelikItem* celik = d->GetPropis().GetCelik(m_strCelik);
        m_nKuka = celik && celik->GetKuka() != 0 ? 1 : 0;
        mgr.closeobj(d);
    }

    CString m_strCelik, m_strOznaka;
    COblikovanjeArmatureItem m_item;
    int m_nKuka = 0;
};

struct SSegment
{
    double l, e;
    int n, iskljuceno;
};

// The image of a bar shape of kind 0: no stirrup, both ends free of bends.
void ZapisOblika(CZapis& z, int kuka, double h)
{
    z.I(1).I(0).B(0).B(1).B(1).I(kuka).I(kuka).D(h).D(h).D(0.4).D(0.4).I(-1).I(-1);
}

void ZapisSerije(CZapis& z, bool glavna, const std::u16string& oznaka, double d,
                 const std::array<SSegment, 3>& s)
{
    z.I(1).B(glavna ? 1 : 0);
    for (const SSegment& g : s)
        z.I(1).D(g.l).S(oznaka).D(d).D(g.e).I(g.n).I(g.iskljuceno).B(0);
}

// A footing with every field set apart from the built-in values.
CWizardTemeljnaStopa Primer()
{
    CWizardTemeljnaStopa w;
    w.m_strNaziv = L"primer";
    w.m_dA = 3.0;
    w.m_dB = 2.5;
    w.m_dC = 0.6;
    w.m_dD = 0.2;
    w.m_dZastitniSlojV = 0.03;
    w.m_strCelik = L"B500";
    w.m_serija1.PostaviSegment(2, 0.9, L"16", 0.016, 0.15, 6, 1, true);
    w.m_oblik2.SetTipOblika(etoU);
    w.m_oblik2.m_dH1 = 0.5;
    w.m_bPunPrikaz = true;
    w.m_strStilKotePoduzneSipke = L"stil";
    return w;
}
} // namespace

// The built-in set, byte by byte: version 2, the section along Y, the name, the twelve numbers,
// the steel, the two shapes, the two directions, then the display flags and style names.
TEST_F(TemeljnaStopaTest, TheBuiltInSetIsPinnedByItsImage)
{
    const CWizardTemeljnaStopa& w = GetDefaultWizardTemeljnaStopa();
    const std::u16string stil = U16(CEntityStoreUtils::GetDefaultIdStilDimenz());
    const std::u16string oznaka = U16(m_strOznaka);
    const double d = m_item.GetPrecnik();
    ASSERT_GT(d, 0);
    const std::array<SSegment, 3> segmenti = {{{0.6, 0.2, 4, 1}, {0.8, 0.1, 9, 0}, {0.6, 0.2, 4, 1}}};
    CZapis z;
    z.I(2).B(1).S(u"");
    for (double v : {2.0, 2.0, 0.4, 0.15, 0.3, 0.2, 1.0, 1.0, 0.0, 0.0, 0.02, 0.02})
        z.D(v);
    z.S(U16(m_strCelik));
    ZapisOblika(z, m_nKuka, 0.4 - 2 * 0.02);
    ZapisOblika(z, m_nKuka, 0.4 - 2 * 0.02 - 2 * d);
    ZapisSerije(z, true, oznaka, d, segmenti);
    ZapisSerije(z, false, oznaka, d, segmenti);
    z.B(1).B(1).S(stil).B(1).B(1).S(stil).B(1).B(0).B(1).B(0).S(stil).B(1).S(stil);
    const std::string ocekivano = z.Bajtovi();

    // The series were computed: the lines exist, the stored values are the factory values.
    EXPECT_GT(w.m_serija1.m_linijaSerije.GetPoli3d().BrojCvorova(), 0);
    EXPECT_GT(w.m_serija2.m_linijaSerije.GetPoli3d().BrojCvorova(), 0);
    EXPECT_EQ(ocekivano, Bajtovi(w));
    EXPECT_EQ(ocekivano, Slika([&](AFiler& f) { EXPECT_EQ(1, w.ToFiler2005(f)); }));
    {
        const CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(ocekivano, Bajtovi(w));
    }

    // What is worked out never enters the image.
    CWizardTemeljnaStopa kopija = w;
    kopija.m_serija1.m_linijaSerije = CLinijaSerije();
    kopija.m_serija2.m_konturaUPreseku.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(1, 0, 0)), TPL_KRAJ, 0,
                                                    CToler::gDefltTol);
    kopija.m_serija1.m_segmenti[1].m_nPozicija = 7;
    kopija.m_serija2.m_segmenti[2].m_dDuzinaSipke = 1.9;
    kopija.m_serija2.m_segmenti[2].m_sipka = kopija.m_serija2.m_konturaUPreseku;
    EXPECT_EQ(ocekivano, Bajtovi(kopija));
    ASSERT_TRUE(kopija.IzracunajSerije(false));
    EXPECT_EQ(ocekivano, Bajtovi(kopija));

    // Read back: every stored field, nothing worked out.
    CWizardTemeljnaStopa procitana;
    CUcitanFiler f(ocekivano);
    ASSERT_EQ(1, procitana.FromFiler(f));
    EXPECT_TRUE(procitana.generic_is_equal(w));
    EXPECT_TRUE(procitana.m_serija1.m_linijaSerije.GetPoli3d() == CLinijaSerije().GetPoli3d());
}

// A copy takes the stored and the worked-out fields; a clone has an equal image.
TEST_F(TemeljnaStopaTest, CopiesTakeTheWorkedOutFieldsToo)
{
    CWizardTemeljnaStopa w = GetDefaultWizardTemeljnaStopa();
    w.m_serija1.m_segmenti[0].m_sipka.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 5, 0)), TPL_KRAJ, 0,
                                                   CToler::gDefltTol);
    w.m_serija2.m_konturaUPreseku = w.m_serija1.m_segmenti[0].m_sipka;
    CWizardTemeljnaStopa kopija = Primer();
    kopija = w;
    EXPECT_EQ(Bajtovi(w), Bajtovi(kopija));
    EXPECT_TRUE(kopija.m_serija1.m_linijaSerije.GetPoli3d() == w.m_serija1.m_linijaSerije.GetPoli3d());
    EXPECT_TRUE(kopija.m_serija2.m_linijaSerije.GetPoli3d() == w.m_serija2.m_linijaSerije.GetPoli3d());
    EXPECT_TRUE(kopija.m_serija1.m_segmenti[0].m_sipka == w.m_serija1.m_segmenti[0].m_sipka);
    EXPECT_TRUE(kopija.m_serija2.m_konturaUPreseku == w.m_serija2.m_konturaUPreseku);

    const CWizardTemeljnaStopa primer = Primer();
    std::unique_ptr<AWizardData> klon(primer.Clone());
    ASSERT_TRUE(klon);
    EXPECT_EQ(ewiTemeljnaStopa, klon->GetWizardID());
    EXPECT_EQ(Bajtovi(primer), Bajtovi(*klon));
    EXPECT_TRUE(*klon == primer);
}

// Version 1 has no section along Y and leaves it; version 3 is refused with the warning; a short
// image fails without one. A refused read leaves the data as it was.
TEST(TemeljnaStopaRecordTest, OldUnknownAndShortImages)
{
    const CWizardTemeljnaStopa primer = Primer();
    const std::string v2 = Bajtovi(primer);
    std::string v1 = v2.substr(0, 4) + v2.substr(5);
    v1[0] = 1;
    for (bool vertikalni : {true, false})
    {
        SCOPED_TRACE(vertikalni);
        CWizardTemeljnaStopa w;
        w.m_bVertikalniPresek = vertikalni;
        CUcitanFiler f(v1);
        ASSERT_EQ(1, w.FromFiler(f));
        EXPECT_EQ(vertikalni, w.m_bVertikalniPresek);
        w.m_bVertikalniPresek = primer.m_bVertikalniPresek;
        EXPECT_EQ(v2, Bajtovi(w));
    }

    std::string v3 = v2;
    v3[0] = 3;
    struct
    {
        const char* sta;
        std::string bajtovi;
        bool poruka;
    } const slucajevi[] = {
        {"version 3", v3, true},
        {"version 0", std::string(4, '\0') + v2.substr(4), true},
        {"one byte short", v2.substr(0, v2.size() - 1), false},
        {"in the middle", v2.substr(0, v2.size() / 2), false},
        {"version only", v2.substr(0, 4), false},
        {"version 1 short", v1.substr(0, v1.size() - 3), false},
        {"empty", "", false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        os::ClearMessageBoxLog();
        CWizardTemeljnaStopa w = Primer();
        w.m_dA = 7.0;
        const std::string pre = Bajtovi(w);
        CUcitanFiler f(c.bajtovi);
        EXPECT_EQ(0, w.FromFiler(f));
        EXPECT_EQ(pre, Bajtovi(w));
        if (c.poruka)
        {
            ASSERT_EQ(1u, os::MessageBoxLog().size());
            const std::wstring& tekst = os::MessageBoxLog()[0].text;
            EXPECT_NE(std::wstring::npos, tekst.find(std::wstring(L"Object version error! Version: ") +
                                                     (c.bajtovi[0] == 3 ? L"3" : L"0")));
            EXPECT_NE(std::wstring::npos, tekst.find(L"WizardTemeljnaStopa"));
        }
        else
            EXPECT_TRUE(os::MessageBoxLog().empty());
    }
}

// Stored in a drawing, saved as DXF and opened again: the factory rebuilds it, and a second save
// writes the same file.
TEST_F(TemeljnaStopaTest, ADrawingRebuildsItsStoredFooting)
{
    const CWizardTemeljnaStopa stopa = Primer();
    {
        CBaseManager mgr(&m_db);
        ASSERT_FALSE(CWizard::NadjiIliDodaj(mgr, stopa).IsNull());
    }
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("stopa.dxf")));
    AcDbDatabase procitan(false);
    ASSERT_EQ(Acad::eOk, procitan.dxfIn(WidePath("stopa.dxf")));
    {
        CBaseManager mgr(&procitan);
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(1));
        mgr.closeobj(d);
        ASSERT_TRUE(lista);
        ASSERT_EQ(1, lista->BrojElemenata());
        TOtvoreno<const CWizard> w(mgr, lista->DajId(0));
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->HasData());
        ASSERT_TRUE(dynamic_cast<const CWizardTemeljnaStopa*>(&w->GetData()));
        EXPECT_TRUE(stopa.generic_is_equal(w->GetData()));
    }
    ASSERT_EQ(Acad::eOk, procitan.dxfOut(WidePath("stopa2.dxf")));
    EXPECT_EQ(Procitaj(Path("stopa.dxf")), Procitaj(Path("stopa2.dxf")));
}

// c 0.4 less 2 cm covers for the main layer, less twice its 12 mm bar for the other; heights
// that would not be positive change nothing.
TEST(TemeljnaStopaVisineTest, LegHeights)
{
    struct
    {
        const char* sta;
        bool glavna1;
        double c, ah, d1, d2;
        bool uspeh;
        double h1, h2;
    } const slucajevi[] = {
        {"direction 1 main", true, 0.4, 0.02, 0.012, 0.016, true, 0.36, 0.336},
        {"direction 2 main", false, 0.4, 0.02, 0.012, 0.016, true, 0.328, 0.36},
        {"cover half the height", true, 0.4, 0.2, 0.012, 0.012, false, 0.5, 0.6},
        {"upper layer without room", true, 0.05, 0.02, 0.006, 0.012, false, 0.5, 0.6},
        {"upper layer just in", true, 0.05, 0.02, 0.004, 0.012, true, 0.01, 0.002},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CWizardTemeljnaStopa w;
        w.m_dC = c.c;
        w.m_dZastitniSlojH = c.ah;
        w.m_serija1.m_bGlavna = c.glavna1;
        w.m_serija2.m_bGlavna = !c.glavna1;
        for (int k = 1; k <= 3; ++k)
        {
            w.m_serija1.PostaviSegment(k, 0.5, L"x", c.d1, 0.1, 5, 0, false);
            w.m_serija2.PostaviSegment(k, 0.5, L"x", c.d2, 0.1, 5, 0, false);
        }
        w.m_oblik1.m_dH1 = w.m_oblik1.m_dH2 = 0.5;
        w.m_oblik2.m_dH1 = w.m_oblik2.m_dH2 = 0.6;
        EXPECT_EQ(c.uspeh, w.IzracunajVisineKraka());
        EXPECT_NEAR(c.h1, w.m_oblik1.m_dH1, 1e-12);
        EXPECT_NEAR(c.h1, w.m_oblik1.m_dH2, 1e-12);
        EXPECT_NEAR(c.h2, w.m_oblik2.m_dH1, 1e-12);
        EXPECT_NEAR(c.h2, w.m_oblik2.m_dH2, 1e-12);
    }
}

// Names the drawing's standard does not know are replaced in place, direction 1 first; styles the
// drawing lacks, an empty name too, become its default style.
TEST_F(TemeljnaStopaTest, NamesAreCheckedAgainstTheDrawing)
{
    CWizardTemeljnaStopa w;
    w.m_strCelik = m_strCelik;
    for (int k = 1; k <= 3; ++k)
    {
        w.m_serija1.PostaviSegment(k, 0.5, m_strOznaka, 0.012, 0.1, 5, 0, false);
        w.m_serija2.PostaviSegment(k, 0.5, m_strOznaka, 0.012, 0.1, 5, 0, false);
    }
    w.m_serija1.m_segmenti[1].m_strOznaka = L"nema";
    w.m_serija2.m_segmenti[2].m_strOznaka = L"ni ovog";
    const CString podrazumevani = CEntityStoreUtils::GetDefaultIdStilDimenz();
    w.m_strStilKoteOplate = L"";
    w.m_strStilKoteSerijeUOsnovi = L"nepostojeci";
    w.m_strStilKoteSerijeUPreseku = podrazumevani;
    w.m_strStilKotePoduzneSipke = L"ni on";
    w.ProveriNazive();

    CString celik = m_strCelik, ocekivana = L"nema";
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        d->GetPropis().ValidCelikIOblArm(celik, ocekivana);
        mgr.closeobj(d);
    }
    EXPECT_EQ(m_strCelik, w.m_strCelik);
    EXPECT_EQ(ocekivana, w.m_serija1.m_segmenti[1].m_strOznaka);
    EXPECT_EQ(ocekivana, w.m_serija2.m_segmenti[2].m_strOznaka);
    EXPECT_EQ(m_strOznaka, w.m_serija1.m_segmenti[0].m_strOznaka);
    for (const CString* s : {&w.m_strStilKoteOplate, &w.m_strStilKoteSerijeUOsnovi,
                             &w.m_strStilKoteSerijeUPreseku, &w.m_strStilKotePoduzneSipke})
        EXPECT_EQ(podrazumevani, *s);

    // An unknown steel is replaced by the standard's example at the first pair.
    w.m_strCelik = L"nepoznat";
    w.ProveriNazive();
    CString primer = L"nepoznat", oznaka = m_strOznaka;
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        d->GetPropis().ValidCelikIOblArm(primer, oznaka);
        mgr.closeobj(d);
    }
    EXPECT_EQ(primer, w.m_strCelik);
}

namespace
{
struct SSerija
{
    std::array<const wchar_t*, 3> oznake;
    std::array<int, 3> komada, iskljuceno;
};

void Postavi(CPodaciTriSegmentaSerije& s, const SSerija& z)
{
    for (int k = 1; k <= 3; ++k)
        s.PostaviSegment(k, 0.5, z.oznake[k - 1], 0.012, 0.1, z.komada[k - 1], z.iskljuceno[k - 1], false);
}

std::array<int, 3> Pozicije(const CPodaciTriSegmentaSerije& s)
{
    return {s.m_segmenti[0].m_nPozicija, s.m_segmenti[1].m_nPozicija, s.m_segmenti[2].m_nPozicija};
}

class TemeljnaStopaPozicijeTest : public TemeljnaStopaTest
{
protected:
    void Zauzmi(const std::vector<int>& brojevi) { ZauzmiBrojeve(m_db, brojevi); }
};
} // namespace

// Direction 2 takes the first free numbers; one mark per designation among the segments with
// bars left, shared by the segments of that designation; a segment without bars keeps -1.
TEST_F(TemeljnaStopaPozicijeTest, MarksPerDesignationDirectionTwoFirst)
{
    // Numbers 1, 2 and 4 are taken: free 3, 5, 6, 7, ...
    Zauzmi({1, 2, 4});
    const SSerija jednaka = {{L"a", L"a", L"a"}, {4, 9, 4}, {1, 0, 1}};
    struct
    {
        const char* sta;
        SSerija s2, s1;
        std::array<int, 3> p2, p1;
    } const slucajevi[] = {
        {"(t,t,t) both", jednaka, jednaka, {3, 3, 3}, {5, 5, 5}},
        {"(t1,t2,t1)", {{L"a", L"b", L"a"}, {4, 9, 4}, {1, 0, 1}}, jednaka, {3, 5, 3}, {6, 6, 6}},
        {"(t1,t2,t2)", jednaka, {{L"a", L"b", L"b"}, {4, 9, 4}, {1, 0, 1}}, {3, 3, 3}, {5, 6, 6}},
        {"(t1,t2,t3)", {{L"a", L"b", L"c"}, {4, 9, 4}, {1, 0, 1}}, jednaka, {3, 5, 6}, {7, 7, 7}},
        {"letter case counts", {{L"a", L"A", L"a"}, {4, 9, 4}, {1, 0, 1}}, jednaka, {3, 5, 3}, {6, 6, 6}},
        // Segment 2 of its own designation without bars left, segment 3 a third one: two marks.
        {"(t1, empty t2, t3)", {{L"a", L"b", L"c"}, {4, 2, 4}, {1, 2, 1}}, jednaka, {3, -1, 5}, {6, 6, 6}},
        // Segment 3 with segment 2's designation, segment 2 empty: segment 3 has its own mark.
        {"(t1, empty t2, t2)", {{L"a", L"b", L"b"}, {4, 0, 4}, {1, 0, 1}}, jednaka, {3, -1, 5}, {6, 6, 6}},
        {"segment 3 all excluded",
         jednaka,
         {{L"a", L"b", L"c"}, {4, 9, 1}, {1, 0, 1}},
         {3, 3, 3},
         {5, 6, -1}},
        {"no bars in direction 2",
         {{L"a", L"b", L"c"}, {0, 0, 0}, {0, 0, 0}},
         jednaka,
         {-1, -1, -1},
         {3, 3, 3}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CWizardTemeljnaStopa w;
        Postavi(w.m_serija2, c.s2);
        Postavi(w.m_serija1, c.s1);
        ASSERT_TRUE(w.DodeliPozicije());
        EXPECT_EQ(c.p2, Pozicije(w.m_serija2));
        EXPECT_EQ(c.p1, Pozicije(w.m_serija1));
    }
}

// Too few free numbers: false and the marks as they were.
TEST_F(TemeljnaStopaPozicijeTest, TooFewFreeNumbersChangeNothing)
{
    // Free only 4 and 9000.
    std::vector<int> zauzeti;
    for (int broj = 1; broj <= 9999; ++broj)
        if (broj != 4 && broj != 9000) zauzeti.push_back(broj);
    Zauzmi(zauzeti);
    CWizardTemeljnaStopa w;
    // Three marks needed.
    Postavi(w.m_serija2, {{L"a", L"b", L"a"}, {4, 9, 4}, {1, 0, 1}});
    Postavi(w.m_serija1, {{L"a", L"a", L"a"}, {4, 9, 4}, {1, 0, 1}});
    for (CPodaciTriSegmentaSerije* s : {&w.m_serija1, &w.m_serija2})
        for (CPodaciSegmentaSerije& g : s->m_segmenti)
            g.m_nPozicija = 77;
    EXPECT_FALSE(w.DodeliPozicije());
    EXPECT_EQ((std::array<int, 3>{77, 77, 77}), Pozicije(w.m_serija2));
    EXPECT_EQ((std::array<int, 3>{77, 77, 77}), Pozicije(w.m_serija1));
    // Two: the free numbers in rising order.
    Postavi(w.m_serija1, {{L"a", L"a", L"a"}, {1, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(w.DodeliPozicije());
    EXPECT_EQ((std::array<int, 3>{4, 9000, 4}), Pozicije(w.m_serija2));
    EXPECT_EQ((std::array<int, 3>{-1, -1, -1}), Pozicije(w.m_serija1));
}

TEST_F(TemeljnaStopaTest, TheSetsFile)
{
    const std::filesystem::path fajl((const wchar_t*)(GetLocalPath() + L"Stavrix7.$rts"));
    CWizardTemeljnaStopa izmenjena = GetDefaultWizardTemeljnaStopa();
    izmenjena.m_dA = 3.0;
    ASSERT_TRUE(izmenjena.IzracunajSerije(false));
    {
        CConfigSetTemeljnaStopa skup(true);
        EXPECT_EQ(Bajtovi(GetDefaultWizardTemeljnaStopa()), Bajtovi(skup.getR()));
        skup.getW() = izmenjena;
        ASSERT_TRUE(skup.ArrayAdd(L"A"));
        ASSERT_TRUE(skup.Save(nullptr));
    }
    EXPECT_TRUE(std::filesystem::exists(fajl));
    CConfigSetTemeljnaStopa skup(true);
    ASSERT_EQ(1, skup.CountDataSets(nullptr));
    ASSERT_TRUE(skup.SetCurrent(0));
    izmenjena.m_strNaziv = skup.getR().m_strNaziv;
    EXPECT_EQ(Bajtovi(izmenjena), Bajtovi(skup.getR()));
    ASSERT_TRUE(skup.SetCurrent(-1));
    EXPECT_EQ(Bajtovi(GetDefaultWizardTemeljnaStopa()), Bajtovi(skup.getR()));
}
} // namespace WizardTemeljnaStopaTests
