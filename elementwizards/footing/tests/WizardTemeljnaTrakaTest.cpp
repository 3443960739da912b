// The strip footing's input: its record pinned by the factory image, unknown versions and short
// images, the covers, its series lines, the names checked against the drawing, the bar marks it
// reserves and its default sets file.
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/footing/tests/ZauzetiBrojevi.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "testkit/Zapis.h"
#include "entitystore/CelikItem.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "coresvc/FilerUser.h"
#include "coresvc/Path.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

namespace WizardTemeljnaTrakaTests
{
namespace
{
constexpr double u = 0.01;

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

class TemeljnaTrakaTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        // Centimetres: every length goes through the unit.
        PostaviRazmeruCrteza(50, u);
        CPropis::GetTekuciCelikIOblArm(m_strCelik, m_strOznaka);
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        m_item = d->GetPropis().GetOblArm(m_strCelik, m_strOznaka);
        const CCelikItem* celik = d->GetPropis().GetCelik(m_strCelik);
        m_nKuka = celik && celik->GetKuka() != 0 ? 1 : 0;
        mgr.closeobj(d);
    }

    static CWizardTemeljnaTraka Fabricka()
    {
        CWizardTemeljnaTraka w;
        w.SetFabrickeVrednosti();
        return w;
    }

    CString m_strCelik, m_strOznaka;
    COblikovanjeArmatureItem m_item;
    int m_nKuka = 0;
};

void ZapisOblika(CZapis& z, int tip, bool uzengija, bool krajevi, int kuka, double h, double l, int s1,
                 int s2)
{
    z.I(1).I(tip).B(uzengija).B(krajevi).B(krajevi).I(kuka).I(kuka).D(h).D(h).D(l).D(l).I(s1).I(s2);
}
} // namespace

// The factory set, byte by byte: version 1, the name, the eleven numbers, the steel, the two
// flags, the four shapes and five series each with its version, then the display flags and the
// six style names.
TEST_F(TemeljnaTrakaTest, TheFactorySetIsPinnedByItsImage)
{
    CWizardTemeljnaTraka w = Fabricka();
    w.m_strNaziv = L"A";
    const std::u16string oznaka = U16(m_strOznaka);
    const double d = m_item.GetPrecnik();
    CZapis z;
    z.I(1).S(u"A");
    for (double v : {1.0, 3.0, 0.3, 0.1, 0.4, 0.2, 0.0, 0.0, 0.02, 0.02, 0.02})
        z.D(v);
    z.S(U16(m_strCelik)).I(1).I(0);
    ZapisOblika(z, 0, true, true, m_nKuka, 0.202, 0.2, -1, -1);
    ZapisOblika(z, 0, true, true, m_nKuka, 0.202, 0.2, -1, -1);
    z.I(1).D(0.02).D(0.02).S(oznaka).D(d).D(0.2).I(16).I(0).B(0);
    z.I(1).D(0.12).D(0.12).S(oznaka).D(d).D(0.4).I(8).I(0).B(0);
    ZapisOblika(z, etoUSKukama, false, false, m_nKuka, 0.178, 0.222, 0, 4);
    ZapisOblika(z, etoPrava, false, true, m_nKuka, 0.0, 0.0, -1, -1);
    z.I(1).S(oznaka).D(d).D(0.2).I(4).I(8).D(0.4);
    for (int i = 0; i < 2; ++i)
        z.I(1).S(oznaka).D(d).D(0.2).I(2).I(2).D(0.4);
    z.B(1).B(1).S(u"").B(1).B(1).B(1).S(u"").S(u"").B(1).B(1).S(u"").S(u"").S(u"");
    EXPECT_EQ(z.Bajtovi(), Bajtovi(w));
    EXPECT_EQ(z.Bajtovi(), Slika([&](AFiler& f) { EXPECT_EQ(1, w.ToFiler2005(f)); }));

    // The worked-out fields never enter it; a copy read back writes the same bytes.
    CWizardTemeljnaTraka izracunata = w;
    ASSERT_TRUE(izracunata.IzracunajSerije(false));
    ASSERT_TRUE(izracunata.DodeliPozicije());
    izracunata.m_serijaPoprecna1.m_dDuzinaSipke = 1.5;
    izracunata.m_serijaPoduznaDonja.m_poliLinijaSipke.DodajSegment(CDuz(CTacka(1, 2, 0), CTacka(3, 2, 0)),
                                                                   TPL_BILO_KOJI, 1, CToler::gDefltTol);
    EXPECT_EQ(z.Bajtovi(), Bajtovi(izracunata));
    CWizardTemeljnaTraka procitana;
    CUcitanFiler f(z.Bajtovi());
    ASSERT_EQ(1, procitana.FromFiler(f));
    EXPECT_EQ(z.Bajtovi(), Bajtovi(procitana));
    EXPECT_TRUE(procitana == w);
}

// Another version of the record or of a record inside it is told once with the strip footing's
// name and the object stays as it was; a short image fails without a word.
TEST_F(TemeljnaTrakaTest, UnknownVersionsAndShortImagesLeaveTheObject)
{
    CWizardTemeljnaTraka primer = Fabricka();
    primer.m_strNaziv = L"primer";
    primer.m_dSirina = 1.4;
    primer.m_bDrugaPoprecna = 1;
    const std::string slika = Bajtovi(primer);
    // The first series record, after the two shape records.
    const size_t serija = slika.find(Bajtovi(primer.m_serijaPoprecna1));
    ASSERT_NE(std::string::npos, serija);
    std::string ugnezdena = slika;
    ugnezdena[serija] = 2;
    struct
    {
        const char* sta;
        std::string bajtovi;
        const wchar_t* poruka;
    } const slucajevi[] = {
        {"version 2", std::string(1, '\2') + slika.substr(1), L"Object version error! Version: 2"},
        {"version 0", std::string(4, '\0') + slika.substr(4), L"Object version error! Version: 0"},
        {"version -1", std::string(4, '\xff') + slika.substr(4), L"Object version error! Version: -1"},
        {"a series record of version 2", ugnezdena, L"Object version error! Version: 2"},
        {"one byte short", slika.substr(0, slika.size() - 1), nullptr},
        {"in the middle", slika.substr(0, slika.size() / 2), nullptr},
        {"version only", slika.substr(0, 4), nullptr},
        {"empty", "", nullptr},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        os::ClearMessageBoxLog();
        CWizardTemeljnaTraka w = Fabricka();
        w.m_dDuzina = 7.0;
        const std::string pre = Bajtovi(w);
        CUcitanFiler f(c.bajtovi);
        EXPECT_EQ(0, w.FromFiler(f));
        EXPECT_EQ(pre, Bajtovi(w));
        if (c.poruka)
        {
            ASSERT_EQ(1u, os::MessageBoxLog().size());
            const std::wstring& tekst = os::MessageBoxLog()[0].text;
            EXPECT_NE(std::wstring::npos, tekst.find(c.poruka)) << std::string(tekst.begin(), tekst.end());
            EXPECT_NE(std::wstring::npos, tekst.find(L"WizardTemeljnaTraka"));
        }
        else
            EXPECT_TRUE(os::MessageBoxLog().empty());
    }
    // Every shorter image fails and leaves the object as it was.
    const CWizardTemeljnaTraka pre = Fabricka();
    const std::string slikaPre = Bajtovi(pre);
    for (size_t n = 0; n < slika.size(); ++n)
    {
        CWizardTemeljnaTraka w = pre;
        CUcitanFiler f(slika.substr(0, n));
        ASSERT_EQ(0, w.FromFiler(f)) << n;
        ASSERT_EQ(slikaPre, Bajtovi(w)) << n;
    }
}

// A cover is taken while the dimension less twice the cover exceeds 0.02 m, compared plainly.
TEST_F(TemeljnaTrakaTest, CoversLeaveMoreThanTwoCentimetres)
{
    struct
    {
        int (CWizardTemeljnaTraka::*postavi)(double);
        double CWizardTemeljnaTraka::*pokrivac;
        double v;
        int prima;
    } const slucajevi[] = {
        // a = 1.0
        {&CWizardTemeljnaTraka::PostaviZastitniSloj1, &CWizardTemeljnaTraka::m_dZastitniSloj1, 0.495, 0},
        {&CWizardTemeljnaTraka::PostaviZastitniSloj1, &CWizardTemeljnaTraka::m_dZastitniSloj1, 0.48, 1},
        {&CWizardTemeljnaTraka::PostaviZastitniSloj1, &CWizardTemeljnaTraka::m_dZastitniSloj1, 0.0, 1},
        {&CWizardTemeljnaTraka::PostaviZastitniSloj1, &CWizardTemeljnaTraka::m_dZastitniSloj1, -0.01, 0},
        // c = 0.3: 0.3 - 0.28 is a little under 0.02 in doubles
        {&CWizardTemeljnaTraka::PostaviZastitniSloj2, &CWizardTemeljnaTraka::m_dZastitniSloj2, 0.14, 0},
        {&CWizardTemeljnaTraka::PostaviZastitniSloj2, &CWizardTemeljnaTraka::m_dZastitniSloj2, 0.13, 1},
        // L = 3.0
        {&CWizardTemeljnaTraka::PostaviZastitniSloj3, &CWizardTemeljnaTraka::m_dZastitniSloj3, 1.5, 0},
        {&CWizardTemeljnaTraka::PostaviZastitniSloj3, &CWizardTemeljnaTraka::m_dZastitniSloj3, 1.45, 1},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.v);
        CWizardTemeljnaTraka w = Fabricka();
        EXPECT_EQ(c.prima, (w.*c.postavi)(c.v));
        EXPECT_EQ(c.prima ? c.v : 0.02, w.*c.pokrivac);
    }
}

// The factory series come back from their lines: along the side view the transverse sets keep
// their spacing (CLinijaSerije puts ceil(length / e) + 1 bars: (3.0 - 0.04) / 0.2 = 14.8 gives 16
// and (3.0 - 0.24) / 0.4 = 6.9 gives 8), the bottom series its zones; a footing too short for a
// bar leaves everything as it was.
TEST_F(TemeljnaTrakaTest, TheFactorySeriesComeBackFromTheirLines)
{
    CWizardTemeljnaTraka w = Fabricka();
    ASSERT_TRUE(w.IzracunajSerije(false));
    EXPECT_EQ(16, w.m_serijaPoprecna1.m_nBrojKomada);
    EXPECT_NEAR(0.2, w.m_serijaPoprecna1.m_dRazmak, 1e-12);
    EXPECT_EQ(8, w.m_serijaPoprecna2.m_nBrojKomada);
    EXPECT_NEAR(0.4, w.m_serijaPoprecna2.m_dRazmak, 1e-12);
    EXPECT_EQ(4, w.m_serijaPoduznaDonja.m_nBrojKomada);
    EXPECT_EQ(8, w.m_serijaPoduznaDonja.m_nUkupnoSipki);
    EXPECT_NEAR(0.2, w.m_serijaPoduznaDonja.m_dRazmak, 1e-12);
    // Set 1 starts apoc after the start of the side view, 0.45 m right of the section, at the
    // bottom cover, and ends akraj before its end (centimetres).
    const CPoliLinija3d& p = w.m_serijaPoprecna1.m_linijaSerije.GetPoli3d();
    ASSERT_GE(p.BrojCvorova(), 2);
    EXPECT_NEAR(147, p.GetCvor(0).GetX(), 1e-9);
    EXPECT_NEAR(2, p.GetCvor(0).GetY(), 1e-9);
    EXPECT_NEAR(443, p.GetCvor(p.BrojCvorova() - 1).GetX(), 1e-9);
    // With the counts kept the spacing follows.
    CWizardTemeljnaTraka broj = Fabricka();
    broj.m_serijaPoprecna1.m_nBrojKomada = 5;
    ASSERT_TRUE(broj.IzracunajSerije(true));
    EXPECT_EQ(5, broj.m_serijaPoprecna1.m_nBrojKomada);
    EXPECT_NEAR(broj.m_serijaPoprecna1.m_linijaSerije.GetSegmenteLS()[0].GetRazmak() * u,
                broj.m_serijaPoprecna1.m_dRazmak, 1e-12);
    EXPECT_GT(broj.m_serijaPoprecna1.m_dRazmak, 0.7);

    CWizardTemeljnaTraka kratka = w;
    kratka.m_dDuzina = 0.03;
    const std::string pre = Bajtovi(kratka);
    const int cvorova = kratka.m_serijaPoprecna1.m_linijaSerije.GetPoli3d().BrojCvorova();
    EXPECT_FALSE(kratka.IzracunajSerije(false));
    EXPECT_EQ(pre, Bajtovi(kratka));
    EXPECT_EQ(cvorova, kratka.m_serijaPoprecna1.m_linijaSerije.GetPoli3d().BrojCvorova());
    EXPECT_NEAR(147, kratka.m_serijaPoprecna1.m_linijaSerije.GetPoli3d().GetCvor(0).GetX(), 1e-9);
}

// The bottom series over the zones left of the wall, under it and right of it: a zone of no
// length is left out, the zone under the wall keeps its count and the outer zones their spacing.
TEST_F(TemeljnaTrakaTest, TheBottomSeriesZones)
{
    struct
    {
        const char* sta;
        double x, b;
        int segmenata, n;
    } const slucajevi[] = {
        {"both outer zones", 0.4, 0.2, 3, 4},
        {"x = 0", 0.0, 0.2, 2, 4},
        {"x + b = a", 0.8, 0.2, 2, 4},
        {"both: the wall over the whole width", 0.0, 1.0, 1, 4},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CWizardTemeljnaTraka w = Fabricka();
        w.m_dPolozajZida = c.x;
        w.m_dSirinaZida = c.b;
        ASSERT_TRUE(w.IzracunajSerije(false));
        const CPodaciSerijePoduzne& s = w.m_serijaPoduznaDonja;
        const OCArray<CSegmentLinijeSerije>& segmenti = s.m_linijaSerije.GetSegmenteLS();
        ASSERT_EQ(c.segmenata, segmenti.GetSize());
        EXPECT_EQ(c.n, s.m_nBrojKomada);
        int ukupno = 0;
        for (int k = 0; k < segmenti.GetSize(); ++k)
            ukupno += segmenti[k].GetBrojKomada() -
                      (c.segmenata > 1 ? segmenti[k].GetBrojIskljucenihSipkiIzBroja() : 0);
        EXPECT_EQ(ukupno, s.m_nUkupnoSipki);
        if (c.segmenata == 1)
        {
            EXPECT_EQ(c.n, s.m_nUkupnoSipki);
        }
        // The line spans the width inside the side covers, at the bottom cover over the
        // transverse bar.
        const CPoliLinija3d& p = s.m_linijaSerije.GetPoli3d();
        const double uvlaka = m_nKuka ? m_item.GetR3() / 0.01 / 2 : 0.0;
        EXPECT_NEAR(2 + uvlaka, p.GetCvor(0).GetX(), 1e-9);
        EXPECT_NEAR(98 - uvlaka, p.GetCvor(p.BrojCvorova() - 1).GetX(), 1e-9);
        EXPECT_NEAR(2 + m_item.GetPrecnik() / 0.01, p.GetCvor(0).GetY(), 1e-9);
    }
}

// Marks from the current formwork's first free numbers: the bottom series, both top series on
// one when the transverse shape has a top segment, transverse set 1, then set 2 on set 1's when
// both sets are equal, else on the next.
TEST_F(TemeljnaTrakaTest, MarksInTheirOrder)
{
    // Taken 1, 2 and 4: free 3, 5, 6, 7, ...
    ZauzmiBrojeve(m_db, {1, 2, 4});
    struct
    {
        const char* sta;
        int slika1, slika2;
        int druga;
        const wchar_t* oblArm2;
        int donja, gornja, prva, drugaBroj;
    } const slucajevi[] = {
        {"straight, one set", 0, 0, 0, nullptr, 3, -1, 5, -1},
        {"U, one set", 1, 1, 0, nullptr, 3, -1, 5, -1},
        {"hooked U: two top segments", 2, 2, 0, nullptr, 3, 5, 6, -1},
        {"closed: one top segment", 4, 4, 0, nullptr, 3, 5, 6, -1},
        {"straight, two equal sets", 0, 0, 1, nullptr, 3, -1, 5, 5},
        {"closed, two equal sets", 4, 4, 1, nullptr, 3, 5, 6, 6},
        {"set 2 of another shape", 4, 5, 1, nullptr, 3, 5, 6, 7},
        {"set 2 of another item", 0, 0, 1, L"other", 3, -1, 5, 6},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CWizardTemeljnaTraka w = Fabricka();
        w.m_oblikPoprecne1.SetTipOblika(c.slika1);
        w.m_oblikPoprecne2.SetTipOblika(c.slika2);
        w.m_bDrugaPoprecna = c.druga;
        if (c.oblArm2) w.m_serijaPoprecna2.m_strOblArm = c.oblArm2;
        // The sketch marks the top segments.
        ASSERT_TRUE(w.IzracunajSerije(false));
        ASSERT_TRUE(w.DodeliPozicije());
        EXPECT_EQ(c.donja, w.m_serijaPoduznaDonja.m_nRedniBroj);
        EXPECT_EQ(c.gornja, w.m_serijaPoduznaGornja1.m_nRedniBroj);
        EXPECT_EQ(c.gornja, w.m_serijaPoduznaGornja2.m_nRedniBroj);
        EXPECT_EQ(c.prva, w.m_serijaPoprecna1.m_nRedniBroj);
        EXPECT_EQ(c.drugaBroj, w.m_serijaPoprecna2.m_nRedniBroj);
    }
}

// Too few free numbers: false and every mark as it was.
TEST_F(TemeljnaTrakaTest, TooFewFreeNumbersChangeNothing)
{
    std::vector<int> zauzeti;
    for (int broj = 1; broj <= 9999; ++broj)
        if (broj != 4 && broj != 9000) zauzeti.push_back(broj);
    ZauzmiBrojeve(m_db, zauzeti);
    CWizardTemeljnaTraka w = Fabricka();
    w.m_bDrugaPoprecna = 1;
    w.m_serijaPoprecna2.m_strOblArm = L"other";
    for (int* broj : {&w.m_serijaPoduznaDonja.m_nRedniBroj, &w.m_serijaPoprecna1.m_nRedniBroj,
                      &w.m_serijaPoprecna2.m_nRedniBroj})
        *broj = 77;
    EXPECT_EQ(3, w.BrojPozicija());
    EXPECT_FALSE(w.DodeliPozicije());
    EXPECT_EQ(77, w.m_serijaPoduznaDonja.m_nRedniBroj);
    EXPECT_EQ(77, w.m_serijaPoprecna1.m_nRedniBroj);
    EXPECT_EQ(77, w.m_serijaPoprecna2.m_nRedniBroj);
    // Two are enough without set 2.
    w.m_bDrugaPoprecna = 0;
    ASSERT_TRUE(w.DodeliPozicije());
    EXPECT_EQ(4, w.m_serijaPoduznaDonja.m_nRedniBroj);
    EXPECT_EQ(9000, w.m_serijaPoprecna1.m_nRedniBroj);
}

// Names the drawing's standard does not know: an unknown steel becomes the example steel, an
// unknown bending item the steel's nearest one by diameter; dimension styles the drawing lacks
// become the defaults of their classes.
TEST_F(TemeljnaTrakaTest, NamesAreBroughtInLineWithTheDrawing)
{
    CWizardTemeljnaTraka w = Fabricka();
    w.m_strCelik = L"no such steel";
    w.m_serijaPoduznaDonja.m_strOblArm = L"no such item";
    w.m_serijaPoduznaDonja.m_dPrecnik = m_item.GetPrecnik();
    w.UskladiSaPropisom();
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    const CCelikItem* primer = d->GetPropis().GetCelikExample();
    ASSERT_TRUE(primer);
    EXPECT_EQ(primer->GetNaziv(), w.m_strCelik);
    EXPECT_TRUE(primer->DaLiPostojiOblArm(w.m_serijaPoduznaDonja.m_strOblArm));
    EXPECT_DOUBLE_EQ(primer->GetOblArm(w.m_serijaPoduznaDonja.m_strOblArm)->GetPrecnik(),
                     w.m_serijaPoduznaDonja.m_dPrecnik);
    EXPECT_EQ(m_strOznaka, w.m_serijaPoprecna1.m_strOblArm);

    w.m_strStilSerijePP = L"none";
    w.m_strStilSipkePodP = L"none";
    w.m_strStilSerijePoduznePodP = L"none";
    w.m_strStilKoteOplate = L"none";
    const CDokumentStilKote& stilovi = d->GetStilKoteR();
    const CString serija = stilovi.DajDefaultNazivStila(EKlasaStilaKotiranja::SerijaUPoprecnomPreseku, 0);
    const CString poduzna = stilovi.DajDefaultNazivStila(EKlasaStilaKotiranja::SerijaUPoduznomPreseku, 0);
    const CString sipka = stilovi.DajDefaultNazivStila(EKlasaStilaKotiranja::Sipka, 0);
    mgr.closeobj(d);
    w.ProveriNazive();
    EXPECT_EQ(serija, w.m_strStilSerijePP);
    EXPECT_EQ(serija, w.m_strStilSerijePoprecnePodP);
    EXPECT_EQ(poduzna, w.m_strStilSerijePoduznePodP);
    EXPECT_EQ(sipka, w.m_strStilSipkePodP);
    EXPECT_EQ(CEntityStoreUtils::GetDefaultIdStilDimenz(), w.m_strStilKoteOplate);
}

// The named sets go to "Stavrix7.$rtt" in the local folder; index -1 is the factory set.
TEST_F(TemeljnaTrakaTest, TheSetsFile)
{
    const std::filesystem::path fajl((const wchar_t*)(GetLocalPath() + L"Stavrix7.$rtt"));
    CWizardTemeljnaTraka izmenjena = Fabricka();
    izmenjena.ProveriNazive();
    const std::string fabricka = Bajtovi(izmenjena);
    izmenjena.m_dSirina = 1.5;
    {
        CConfigSetTemeljnaTraka skup(true);
        EXPECT_EQ(fabricka, Bajtovi(skup.getR()));
        skup.getW() = izmenjena;
        ASSERT_TRUE(skup.ArrayAdd(L"A"));
        ASSERT_TRUE(skup.Save(nullptr));
    }
    EXPECT_TRUE(std::filesystem::exists(fajl));
    CConfigSetTemeljnaTraka skup(true);
    ASSERT_EQ(1, skup.CountDataSets(nullptr));
    ASSERT_TRUE(skup.SetCurrent(0));
    izmenjena.m_strNaziv = skup.getR().m_strNaziv;
    EXPECT_EQ(Bajtovi(izmenjena), Bajtovi(skup.getR()));
    ASSERT_TRUE(skup.SetCurrent(-1));
    EXPECT_EQ(fabricka, Bajtovi(skup.getR()));
}
} // namespace WizardTemeljnaTrakaTests
