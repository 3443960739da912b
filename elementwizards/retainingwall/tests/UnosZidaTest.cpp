// The retaining wall's input setters: the section's ranges and validity, the covers, the legs,
// the bottom zone and the bars' steel, each with the limits it runs; and the adaptation of the
// stored names to a drawing.
#include "elementwizards/retainingwall/tests/ZidZaTest.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityStoreUtils.h"
#include "settings/ConfigList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace UnosZidaTests
{
namespace
{
using Postavi = std::function<int(CWizardPotporniZid&, double)>;
using Daj = std::function<double(const CWizardPotporniZid&)>;

// Two of these strings are equal when everything ToFiler writes is equal, so one comparison covers
// the whole stored record and not just the field a test touched.
std::string Slika(const CWizardPotporniZid& z)
{
    // The leading :: is required: inside this namespace an unqualified Slika finds the overload
    // above first and lookup stops there, so the helper that takes a callable would not be
    // considered.
    return ::Slika([&](AFiler& f) { z.ToFiler(f); });
}

// The available wall length of the front anchorage bar.
double DuzinaZida(const CWizardPotporniZid& z)
{
    // The builder reports through its output arguments. Only zid is wanted here; the line, the
    // diameter, the footing length and the four integers exist to satisfy the call. Since zid
    // starts at 0, a builder that leaves it alone yields 0.
    CPoliLinija3d linija;
    double precnik = 0, zid = 0, stopa = 0;
    int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    z.NapraviPrednjuSipkuUkljestenja(0, linija, precnik, zid, stopa, p1, p2, k1, k2, nullptr);
    return zid;
}

// Vertical faces and a back foot 1.0 high: a base rising at 63 degrees stays below the foot
// (0.45 tan 63 = 0.883).
void VisokaPeta(CWizardPotporniZid& z)
{
    // The results of these setters are dropped. Were one refused, it would show up in the row that
    // expects -63 degrees to be accepted.
    z.PostaviUgaoPrednjeStrane(90 * kStepenZida);
    z.PostaviUgaoZadnjeStrane(90 * kStepenZida);
    z.PostaviVisinaZadnjegKraja2(1.0);
}
} // namespace

// Each row: the setter, the value, the result, the field after (a refusal leaves the whole record).
TEST(UnosZidaTest, TheSectionsSetters)
{
    // Angle rows are written in degrees and multiplied by this factor, so "A 27" passes 27 * A to
    // the setter.
    const double A = kStepenZida;
    struct Slucaj
    {
        const char* opis;
        // May be null. It runs before the record is captured, so its own changes do not count as a
        // change made by the refused setter.
        std::function<void(CWizardPotporniZid&)> pripremi;
        Postavi postavi;
        Daj daj;
        double vrednost;
        int rezultat;
    };
// Builds the setter's name by token pasting: SETTER(VisinaZida) calls z.PostaviVisinaZida(v). The
// lambda captures nothing and converts to Postavi; GETTER does the same for Daj. Both macros are
// undefined after the table.
#define SETTER(Ime) [](CWizardPotporniZid& z, double v) { return z.Postavi##Ime(v); }
#define GETTER(Ime) [](const CWizardPotporniZid& z) { return z.Daj##Ime(); }
    // Rows come in pairs on either side of a limit. For the height, 100 + 5e-5 passes and 100 +
    // 2e-4 does not, so the tolerance lies between those two excesses. The linked limits are
    // measured against the factory values: HP may reach HP2 = 0.28, and with a wall 1.68 high an
    // HZ2 of 1.66 leaves a back face of 0.02, which passes, while 1.67 leaves 0.01, which does
    // not. The two overhang lengths LP and LZ may each be 0, but not both at once.
    const Slucaj slucajevi[] = {
        {"H 100", nullptr, SETTER(VisinaZida), GETTER(VisinaZida), 100, 1},
        {"H 100 within the tolerance", nullptr, SETTER(VisinaZida), GETTER(VisinaZida), 100 + 5e-5, 1},
        {"H 100.0002", nullptr, SETTER(VisinaZida), GETTER(VisinaZida), 100 + 2e-4, 0},
        {"H 100.5", nullptr, SETTER(VisinaZida), GETTER(VisinaZida), 100.5, 0},
        {"H 0.1", nullptr, SETTER(VisinaZida), GETTER(VisinaZida), 0.1, 1},
        {"H 0.0998", nullptr, SETTER(VisinaZida), GETTER(VisinaZida), 0.1 - 2e-4, 0},
        {"D 0.02", nullptr, SETTER(DebljinaPriVrhu), GETTER(DebljinaPriVrhu), 0.02, 1},
        {"D 0.0198", nullptr, SETTER(DebljinaPriVrhu), GETTER(DebljinaPriVrhu), 0.0198, 0},
        {"D 20.1", nullptr, SETTER(DebljinaPriVrhu), GETTER(DebljinaPriVrhu), 20.1, 0},
        {"A 27", nullptr, SETTER(UgaoPrednjeStrane), GETTER(UgaoPrednjeStrane), 27 * A, 1},
        {"A 26.9", nullptr, SETTER(UgaoPrednjeStrane), GETTER(UgaoPrednjeStrane), 26.9 * A, 0},
        {"A 90", nullptr, SETTER(UgaoPrednjeStrane), GETTER(UgaoPrednjeStrane), 90 * A, 1},
        {"A 90.1", nullptr, SETTER(UgaoPrednjeStrane), GETTER(UgaoPrednjeStrane), 90.1 * A, 0},
        {"B 27", nullptr, SETTER(UgaoZadnjeStrane), GETTER(UgaoZadnjeStrane), 27 * A, 1},
        {"B 26.9", nullptr, SETTER(UgaoZadnjeStrane), GETTER(UgaoZadnjeStrane), 26.9 * A, 0},
        {"B 90.1", nullptr, SETTER(UgaoZadnjeStrane), GETTER(UgaoZadnjeStrane), 90.1 * A, 0},
        {"C -63 below a high foot", VisokaPeta, SETTER(NagibStope), GETTER(NagibStope), -63 * A, 1},
        {"C -63.1", VisokaPeta, SETTER(NagibStope), GETTER(NagibStope), -63.1 * A, 0},
        {"C 63", nullptr, SETTER(NagibStope), GETTER(NagibStope), 63 * A, 1},
        {"C 63.1", nullptr, SETTER(NagibStope), GETTER(NagibStope), 63.1 * A, 0},
        {"C -63 above the factory foot: invalid", nullptr, SETTER(NagibStope), GETTER(NagibStope), -63 * A,
         0},
        {"LP 0", nullptr, SETTER(DuzinaPrednjegKraja), GETTER(DuzinaPrednjegKraja), 0, 1},
        {"LP -0.0002", nullptr, SETTER(DuzinaPrednjegKraja), GETTER(DuzinaPrednjegKraja), -2e-4, 0},
        {"LP 20.1", nullptr, SETTER(DuzinaPrednjegKraja), GETTER(DuzinaPrednjegKraja), 20.1, 0},
        {"LP 0 while LZ is 0", [](CWizardPotporniZid& z) { ASSERT_EQ(1, z.PostaviDuzinaZadnjegKraja(0)); },
         SETTER(DuzinaPrednjegKraja), GETTER(DuzinaPrednjegKraja), 0, 0},
        {"LZ 0 while LP is 0", [](CWizardPotporniZid& z) { ASSERT_EQ(1, z.PostaviDuzinaPrednjegKraja(0)); },
         SETTER(DuzinaZadnjegKraja), GETTER(DuzinaZadnjegKraja), 0, 0},
        {"HP at HP2", nullptr, SETTER(VisinaPrednjegKraja), GETTER(VisinaPrednjegKraja), 0.28, 1},
        {"HP above HP2 within the tolerance", nullptr, SETTER(VisinaPrednjegKraja),
         GETTER(VisinaPrednjegKraja), 0.28 + 5e-5, 1},
        {"HP above HP2", nullptr, SETTER(VisinaPrednjegKraja), GETTER(VisinaPrednjegKraja), 0.29, 0},
        {"HP 0.0198", nullptr, SETTER(VisinaPrednjegKraja), GETTER(VisinaPrednjegKraja), 0.0198, 0},
        {"HP2 below HP", nullptr, SETTER(VisinaPrednjegKraja2), GETTER(VisinaPrednjegKraja2), 0.14, 0},
        {"HZ above HZ2", nullptr, SETTER(VisinaZadnjegKraja), GETTER(VisinaZadnjegKraja), 0.36, 0},
        {"HZ2 below HZ", nullptr, SETTER(VisinaZadnjegKraja2), GETTER(VisinaZadnjegKraja2), 0.19, 0},
        {"HZ2 20.1", nullptr, SETTER(VisinaZadnjegKraja2), GETTER(VisinaZadnjegKraja2), 20.1, 0},
        {"HZ2 leaving a back face 0.01 high", nullptr, SETTER(VisinaZadnjegKraja2),
         GETTER(VisinaZadnjegKraja2), 1.67, 0},
        {"HZ2 leaving 0.02", nullptr, SETTER(VisinaZadnjegKraja2), GETTER(VisinaZadnjegKraja2), 1.66, 1},
    };
#undef SETTER
#undef GETTER
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        // A fresh wall for each row, so an accepted value cannot shift the limits that the next
        // row meets.
        CWizardPotporniZid z = ZidZaTest();
        if (c.pripremi) c.pripremi(z);
        const std::string pre = Slika(z);
        EXPECT_EQ(c.rezultat, c.postavi(z, c.vrednost));
        if (c.rezultat)
        {
            // Exact equality is intended: a value accepted through the tolerance is stored as
            // given and not pulled back to the limit, so 100.00005 stays 100.00005.
            EXPECT_EQ(c.vrednost, c.daj(z));
            // The validity check has to agree with the setter, also for values that passed only by
            // the tolerance.
            EXPECT_EQ(1, z.IspravnaGeometrija());
        }
        else
        {
            EXPECT_EQ(pre, Slika(z));
        }
    }
}

// The legs follow an accepted section value down, never up.
TEST(UnosZidaTest, AnAcceptedSectionValueLowersTheLegs)
{
    CWizardPotporniZid z = ZidZaTest();
    // 1.5 is below the 1.67447 the factory wall offers this leg, so it is stored unshortened and
    // leaves room to see both directions.
    ASSERT_EQ(1, z.PostaviDZ1(1.5));
    EXPECT_EQ(1.5, z.DajDZ1());
    // A wall 3 high offers more than before, yet the leg must stay at 1.5: the limit only cuts, it
    // does not stretch a leg to the new length.
    EXPECT_EQ(1, z.PostaviVisinaZida(3));
    EXPECT_EQ(1.5, z.DajDZ1());
    EXPECT_EQ(1, z.PostaviVisinaZida(1.0));
    // The expected length is taken from the bar builder on the already lowered wall, so the test
    // holds no number of its own for this shape. The next check makes sure that the leg was really
    // cut.
    EXPECT_NEAR(DuzinaZida(z), z.DajDZ1(), 1e-12);
    EXPECT_LT(z.DajDZ1(), 1.5);
    // A refused value changes no leg.
    const double dz1 = z.DajDZ1();
    // 0.05 is under the smallest accepted height of 0.1, so the setter must return before it
    // reaches the leg limits.
    EXPECT_EQ(0, z.PostaviVisinaZida(0.05));
    EXPECT_EQ(dz1, z.DajDZ1());
}

// The section's setters leave D1, D2, H1 and H2 to their own zones' setters. D1 runs up the toe
// top's direction through the wall and leaves it by the back face (0.89332 for D1 5); a wall
// top thinned from 0.25 to 0.1 brings the back face closer, but D1 keeps its length until a
// bottom-zone setter runs.
TEST(UnosZidaTest, TheFootingZonesLegsWaitForTheirOwnSetters)
{
    // One setter for each way of reaching the bottom zone's limits: its kind, the other leg,
    // steel, item, mesh and the footing cover. Each must shorten D1 as a side effect, even where
    // the new value has nothing to do with lengths.
    const std::pair<const char*, std::function<void(CWizardPotporniZid&)>> setteri[] = {
        {"kind", [](CWizardPotporniZid& z) { z.PostaviVrstaArmDonjeZone(0); }},
        {"D2", [](CWizardPotporniZid& z) { EXPECT_EQ(1, z.PostaviD2(0.5)); }},
        {"steel", [](CWizardPotporniZid& z) { z.PostaviCelikDonjeZone(L"B500B"); }},
        {"item", [](CWizardPotporniZid& z) { z.PostaviOblArmDonjeZone(L"12"); }},
        {"mesh", [](CWizardPotporniZid& z) { z.PostaviMrezaDonjeZone(L"Q188"); }},
        {"footing cover", [](CWizardPotporniZid& z) { EXPECT_EQ(1, z.PostaviZastitniSlojStope(0.02)); }},
    };
    for (const auto& [opis, postavi] : setteri)
    {
        SCOPED_TRACE(opis);
        CWizardPotporniZid z = ZidZaTest();
        // 5 is accepted, but what is stored is the available length, 0.89332. D1 therefore sits
        // exactly at its limit, and a thinner wall is bound to make it too long.
        ASSERT_EQ(1, z.PostaviD1(5));
        const double d1 = z.DajD1();
        ASSERT_NEAR(0.89332, d1, 1e-5);
        ASSERT_EQ(1, z.PostaviDebljinaPriVrhu(0.1));
        // Compared exactly, because the section's setter must not touch D1, not even by
        // recalculating it to nearly the same length.
        EXPECT_EQ(d1, z.DajD1());
        postavi(z);
        // Only the direction is checked. If D1 had kept its old length, the setter under test
        // would not have run the limits.
        EXPECT_LT(z.DajD1(), d1);
    }
    // D1 itself: 0 accepted, below refused (plain).
    CWizardPotporniZid z = ZidZaTest();
    // Unlike the legs with a minimum of 0.05, D1 may be 0. Its lower limit has no tolerance: -1e-9
    // is already refused, and the last check shows that the refusal left the 0 in place.
    EXPECT_EQ(1, z.PostaviD1(0));
    EXPECT_EQ(0, z.PostaviD1(-1e-9));
    EXPECT_EQ(0, z.PostaviD2(-1e-9));
    EXPECT_EQ(0.0, z.DajD1());
}

// Legs: at least 0.05 (plain), then lowered to what their bar offers.
TEST(UnosZidaTest, TheLegSetters)
{
    struct Slucaj
    {
        const char* opis;
        Postavi postavi;
        Daj daj;
        double vrednost;
        int rezultat;
        // The field's value after the call. In a refused row this is the factory length, 0.5 for
        // DZ1 and 0.3 for DS2; in an accepted one it is the smaller of the given and the available
        // length, so 5 becomes 1.67447 for DZ1 while 1 stays 1 for ZD2.
        double posle;
    };
#define SETTER(Ime) [](CWizardPotporniZid& z, double v) { return z.Postavi##Ime(v); }
#define GETTER(Ime) [](const CWizardPotporniZid& z) { return z.Daj##Ime(); }
    // Available lengths of the factory wall (ArmaturaZidaTest): anchorage 1.67447 / 1.98558 and
    // 1.68968 / 0.92707, wall bars 1.67447 and 1.68968.
    const Slucaj slucajevi[] = {
        {"DZ1 0.05", SETTER(DZ1), GETTER(DZ1), 0.05, 1, 0.05},
        {"DZ1 0.049", SETTER(DZ1), GETTER(DZ1), 0.049, 0, 0.5},
        {"DZ1 just below 0.05", SETTER(DZ1), GETTER(DZ1), 0.05 - 1e-9, 0, 0.5},
        {"DZ1 5", SETTER(DZ1), GETTER(DZ1), 5, 1, 1.67447},
        {"DS1 5", SETTER(DS1), GETTER(DS1), 5, 1, 1.98558},
        {"DZ2 5", SETTER(DZ2), GETTER(DZ2), 5, 1, 1.68968},
        {"DS2 5", SETTER(DS2), GETTER(DS2), 5, 1, 0.92707},
        {"DS2 0.049", SETTER(DS2), GETTER(DS2), 0.049, 0, 0.3},
        {"ZG1 5", SETTER(ZG1), GETTER(ZG1), 5, 1, 1.67447},
        {"ZG2 5", SETTER(ZG2), GETTER(ZG2), 5, 1, 1.68968},
        {"ZD1 5", SETTER(ZD1), GETTER(ZD1), 5, 1, 1.67447},
        {"ZD2 5", SETTER(ZD2), GETTER(ZD2), 5, 1, 1.68968},
        {"ZD2 1", SETTER(ZD2), GETTER(ZD2), 1, 1, 1},
    };
#undef SETTER
#undef GETTER
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = ZidZaTest();
        EXPECT_EQ(c.rezultat, c.postavi(z, c.vrednost));
        // The available lengths in the table are rounded to five decimals, hence a tolerance here
        // instead of equality.
        EXPECT_NEAR(c.posle, c.daj(z), 1e-5);
    }
}

// The wall cover: from 0.01 (plain) to a third of the smallest footing height (tolerant); the
// section is not tested. A stored cover runs the leg limits, as does a bar's steel and item.
TEST(UnosZidaTest, TheWallCoverAndTheBarsSteel)
{
    struct Slucaj
    {
        const char* opis;
        std::function<void(CWizardPotporniZid&)> pripremi;
        double sloj;
        int rezultat;
    };
    // Lowers the heel's end to 0.09, so that its third, 0.03, takes over from HP / 3 = 0.05 as the
    // smaller limit. A failed ASSERT in a lambda leaves only the lambda, so the row would still
    // run, with the test marked as failed.
    const auto niskaPeta = [](CWizardPotporniZid& z) { ASSERT_EQ(1, z.PostaviVisinaZadnjegKraja(0.09)); };
    const Slucaj slucajevi[] = {
        {"0.01", nullptr, 0.01, 1},
        {"just below 0.01", nullptr, 0.01 - 1e-9, 0},
        {"0.0099", nullptr, 0.0099, 0},
        {"HP / 3", nullptr, 0.05, 1},
        {"HP / 3 within the tolerance", nullptr, 0.05 + 5e-5, 1},
        {"above HP / 3", nullptr, 0.05 + 2e-4, 0},
        {"HZ / 3", niskaPeta, 0.03, 1},
        {"above HZ / 3", niskaPeta, 0.031, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = ZidZaTest();
        if (c.pripremi) c.pripremi(z);
        const std::string pre = Slika(z);
        EXPECT_EQ(c.rezultat, z.PostaviZastitniSlojZida(c.sloj));
        if (c.rezultat)
        {
            // As with the section's values, a cover let through by the tolerance is kept as given:
            // 0.05005 is not cut to 0.05.
            EXPECT_EQ(c.sloj, z.DajZastitniSlojZida());
        }
        else
        {
            EXPECT_EQ(pre, Slika(z));
        }
    }

    // A leg stored longer than the wall (as an older drawing may hold it) is lowered by the
    // cover's setter and by each bar's steel and item.
    const std::pair<const char*, std::function<void(CWizardPotporniZid&)>> setteri[] = {
        {"wall cover", [](CWizardPotporniZid& z) { z.PostaviZastitniSlojZida(0.02); }},
        {"front anchorage",
         [](CWizardPotporniZid& z) { z.PostaviCelikIOblArmPrednjeSipkeUkljestenja(L"A", L"B"); }},
        {"back anchorage",
         [](CWizardPotporniZid& z) { z.PostaviCelikIOblArmZadnjeSipkeUkljestenja(L"A", L"B"); }},
        {"upper bar", [](CWizardPotporniZid& z) { z.PostaviCelikIOblArmSipkeGornjegKraja(L"A", L"B"); }},
        {"lower bar", [](CWizardPotporniZid& z) { z.PostaviCelikIOblArmSipkeDonjegKraja(L"A", L"B"); }},
    };
    for (const auto& [opis, postavi] : setteri)
    {
        SCOPED_TRACE(opis);
        CWizardPotporniZid z = ZidZaTest();
        // A plain call of PostaviDZ1(5) would store 1.67447, so the overlong leg has to be put in
        // by this helper. The assertion below confirms that 5 really is in the field; without it
        // the check after the setter could pass for a leg that was never too long.
        UpisiZnakom(
            z, [](CWizardPotporniZid& w, double v) { w.PostaviDZ1(v); }, 0.0531, 5);
        ASSERT_EQ(5.0, z.DajDZ1());
        postavi(z);
        EXPECT_NEAR(1.67447, z.DajDZ1(), 1e-5);
    }
    CWizardPotporniZid z = ZidZaTest();
    z.PostaviCelikIOblArmSipkeDonjegKraja(L"GA240/360", L"14");
    EXPECT_EQ(CString(L"GA240/360"), z.DajCelikSipkeDonjegKraja());
    EXPECT_EQ(CString(L"14"), z.DajOblArmSipkeDonjegKraja());
}

namespace
{
// Gives each test a mesh table with known contents. The table is a global object, so it is saved
// before and put back after, or the tests that run later would see only these two meshes.
class UskladjivanjeTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        // The copy must be taken before BrisiSve empties the table.
        m_baza = gBazaTipskihMreza;
        gBazaTipskihMreza.BrisiSve();
        gBazaTipskihMreza.DodajNaKraj(CKarakteristikeMreze(L"Q188", 2.15, 6.0, 0.3, 0.25));
        gBazaTipskihMreza.DodajNaKraj(CKarakteristikeMreze(L"R131", 2.15, 6.0, 0.3, 0.25));
        // R131 is deliberately the second entry: a replacement that took the table's first mesh
        // would give Q188 and be noticed.
        gBazaTipskihMreza.SetZadnjiIzabraniStr(L"R131");
    }
    void TearDown() override
    {
        gBazaTipskihMreza = m_baza;
        CCrtezSaLokalnimFolderomTest::TearDown();
    }
    CBazaTipskihMreza m_baza;
};

// Both arrays share one index: 0 for the longitudinal bar's dimension style, 1 for the series in a
// section, 2 for the mesh in a section.
struct SStilovi
{
    CString prvi[3], podrazumevani[3];
};

// Reads the expected names from the open drawing, so the test does not depend on which styles a
// new drawing contains.
SStilovi StiloviCrteza()
{
    SStilovi s;
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
    // function that returns SStilovi.
    EXPECT_TRUE(d);
    // Style classes in the order of the arrays in SStilovi; the tests below pair them with the
    // wall's three style fields by that index.
    const int klase[] = {0, 3, 6};
    for (int i = 0; i < 3; ++i)
    {
        const AConfigList* lista = d->GetStilKoteR().ConfigListR(klase[i]);
        EXPECT_TRUE(lista && lista->Count() > 0);
        if (lista && lista->Count() > 0) s.prvi[i] = lista->Name(0);
        s.podrazumevani[i] = d->GetStilKoteR().DajDefaultNazivStila(klase[i], 0);
    }
    // The document is used only up to this point; the names have already been copied into s.
    mgr.closeobj(d);
    return s;
}
} // namespace

TEST_F(UskladjivanjeTest, NamesTheDrawingLacksAreReplaced)
{
    const SStilovi stilovi = StiloviCrteza();
    const CString tekuciStil = CEntityStoreUtils::GetDefaultIdStilDimenz();
    // An empty name would make the later comparison with the wall's formwork style prove little,
    // so the test stops here.
    ASSERT_FALSE(tekuciStil.IsEmpty());

    CWizardPotporniZid z = ZidZaTest();
    // Unknown names everywhere.
    z.PostaviStilKotePoduzneSipke(L"nema");
    z.PostaviStilKoteSerijeUPreseku(L"nema");
    z.PostaviStilKoteMrezeUPreseku(L"nema");
    z.PostaviStilKotiranjaOplate(L"nema");
    z.PostaviMrezaGornjeZone(L"X");
    z.PostaviMrezaDonjeZone(L"X");
    z.PostaviImeMrezePrednjegDela(L"X");
    // The one mesh name the table does contain, set among unknown ones to show that each field is
    // judged separately.
    z.PostaviImeMrezeZadnjegDela(L"Q188");
    for (int i = 0; i < CWizardPotporniZid::kBrojStranaPoduzne; ++i)
    {
        // An unknown grade with an item that the replacement grade does have, so only the grade
        // should change.
        z.PostaviCelikPoduzne(i, L"X");
        z.PostaviOblArmPoduzne(i, L"14");
    }
    // The opposite case: a known grade with an unknown item. The two bars that follow have both
    // names unknown, then both known.
    z.PostaviCelikRez(L"B500B");
    z.PostaviOblArmRez(L"99");
    z.PostaviCelikIOblArmSipkeDonjegKraja(L"X", L"99");
    z.PostaviCelikIOblArmSipkeGornjegKraja(L"GA240/360", L"16");
    z.PostaviCelikIOblArmZadnjeSipkeUkljestenja(L"X", L"16");
    z.PostaviCelikIOblArmPrednjeSipkeUkljestenja(L"X", L"16");
    z.PostaviCelikDonjeZone(L"X");
    z.PostaviCelikGornjeZone(L"X");
    // Everything above only stored names as given; the lookup in the drawing and the replacement
    // happen in this call.
    z.UskladiSaCrtezom();

    // A missing style is replaced by the default of its own class, which is read separately from
    // the first name in the list.
    EXPECT_EQ(stilovi.podrazumevani[0], z.DajStilKotePoduzneSipke());
    EXPECT_EQ(stilovi.podrazumevani[1], z.DajStilKoteSerijeUPreseku());
    EXPECT_EQ(stilovi.podrazumevani[2], z.DajStilKoteMrezeUPreseku());
    // The name, not an id, of the drawing's current style.
    EXPECT_EQ(tekuciStil, z.DajStilKotiranjaOplate());
    EXPECT_EQ(CString(L"R131"), z.DajMrezaGornjeZone());
    EXPECT_EQ(CString(L"R131"), z.DajMrezaDonjeZone());
    EXPECT_EQ(CString(L"R131"), z.DajImeMrezePrednjegDela());
    EXPECT_EQ(CString(L"Q188"), z.DajImeMrezeZadnjegDela());
    // An unknown grade becomes the example grade (its item known there stays); an unknown item
    // the grade's example item for bars.
    for (int i = 0; i < CWizardPotporniZid::kBrojStranaPoduzne; ++i)
    {
        EXPECT_EQ(CString(L"B500B"), z.DajCelikPoduzne(i)) << i;
        EXPECT_EQ(CString(L"14"), z.DajOblArmPoduzne(i)) << i;
    }
    // B500B was known and stays; only the item 99 gives way to that grade's example item, 12.
    EXPECT_EQ(CString(L"12"), z.DajOblArmRez());
    EXPECT_EQ(CString(L"B500B"), z.DajCelikSipkeDonjegKraja());
    EXPECT_EQ(CString(L"12"), z.DajOblArmSipkeDonjegKraja());
    EXPECT_EQ(CString(L"GA240/360"), z.DajCelikSipkeGornjegKraja());
    EXPECT_EQ(CString(L"16"), z.DajOblArmSipkeGornjegKraja());
    // For these four only the grade is checked.
    for (const CString& celik : {z.DajCelikZadnjeSipkeUkljestenja(), z.DajCelikPrednjeSipkeUkljestenja(),
                                 z.DajCelikDonjeZone(), z.DajCelikGornjeZone()})
        EXPECT_EQ(CString(L"B500B"), celik);

    // Known names stay: the list's first entry, the current host style.
    z.PostaviStilKotePoduzneSipke(stilovi.prvi[0]);
    z.PostaviStilKoteSerijeUPreseku(stilovi.prvi[1]);
    z.PostaviStilKoteMrezeUPreseku(stilovi.prvi[2]);
    // Taken after the first adaptation, when every replaced name is one the drawing has. A second
    // adaptation must then leave the whole record as it is, including the meshes, grades and items
    // chosen by the first.
    const std::string pre = ::Slika([&](AFiler& f) { z.ToFiler(f); });
    z.UskladiSaCrtezom();
    EXPECT_EQ(pre, ::Slika([&](AFiler& f) { z.ToFiler(f); }));
}
} // namespace UnosZidaTests
