// The retaining wall's input: its factory defaults in a drawing, its setters, its filer record
// and its default sets file.
#include "elementwizards/retainingwall/SkupoviPotpornogZida.h"
#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "testkit/Zapis.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/CelikItem.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "coresvc/FilerUser.h"
#include "coresvc/Path.h"
#include "coresvc/RegUtility.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <vector>

namespace WizardPotporniZidTests
{
namespace
{
// The wall keeps its angles in radians, so expected values given in degrees are multiplied by
// this; 80 degrees becomes about 1.396.
constexpr double kStepen = std::numbers::pi / 180.0;

// Serialises a wall through ToFiler and returns the bytes, checking on each call that the write
// reported 1. Comparing two such strings compares every field that goes into the record, without
// naming the fields.
std::string Bajtovi(const AWizardData& w)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, w.ToFiler(f)); });
}

// Every grade of the working drawing's standard with the hook flag given.
void PostaviKuke(int kuka)
{
    // The ASSERT below leaves only this helper. Without a document the calling test goes on with
    // the grades unchanged, and its later checks are the ones that fail.
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    ASSERT_TRUE(d);
    CPropis propis = d->GetPropis();
    for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
        propis.m_celikItemArr[i] = CCelikItem(propis.m_celikItemArr[i].GetNaziv(), 400, kuka, L"");
    // The loop edited a local copy of the standard, so the new grades reach the drawing only
    // through this call.
    d->SetPropis(propis);
    mgr.closeobj(d);
}

// The end kinds of the six groups and five faces.
std::vector<int> Krajevi(const CWizardPotporniZid& z)
{
    // The order is first end before second, group by group, then face by face. Six groups and five
    // faces with two ends each give 6 * 2 + 5 * 2 = 22 values, the length the tests compare
    // against.
    std::vector<int> k = {z.DajKraj1GornjeZone(),
                          z.DajKraj2GornjeZone(),
                          z.DajKraj1DonjeZone(),
                          z.DajKraj2DonjeZone(),
                          z.DajKraj1PrednjeSipkeUkljestenja(),
                          z.DajKraj2PrednjeSipkeUkljestenja(),
                          z.DajKraj1ZadnjeSipkeUkljestenja(),
                          z.DajKraj2ZadnjeSipkeUkljestenja(),
                          z.DajKraj1SipkeGornjegKraja(),
                          z.DajKraj2SipkeGornjegKraja(),
                          z.DajKraj1SipkeDonjegKraja(),
                          z.DajKraj2SipkeDonjegKraja()};
    for (int i = 0; i < CWizardPotporniZid::kBrojStranaPoduzne; ++i)
    {
        k.push_back(z.DajKraj1Poduzne(i));
        k.push_back(z.DajKraj2Poduzne(i));
    }
    return k;
}

// The body is empty: the database and the local folder these tests use come from the base fixture,
// and the class only gives them a suite name of their own.
class PotporniZidUCrtezuTest : public CCrtezSaLokalnimFolderomTest
{
};
} // namespace

TEST_F(PotporniZidUCrtezuTest, DefaultsTakeTheDrawingsSteelStylesAndMesh)
{
    // Both hook flags are tried on the same drawing. Each turn rewrites every grade first and then
    // makes a new wall, because the defaults are taken from the drawing at the moment
    // PostaviPodrazumevano runs.
    for (int kuka : {1, 0})
    {
        SCOPED_TRACE(kuka);
        PostaviKuke(kuka);
        CWizardPotporniZid z;
        z.PostaviPodrazumevano();
        const double geometrija[] = {
            z.DajDuzinuZida(),          z.DajVisinaZida(),          z.DajDebljinaPriVrhu(),
            z.DajUgaoPrednjeStrane(),   z.DajUgaoZadnjeStrane(),    z.DajNagibStope(),
            z.DajDuzinaPrednjegKraja(), z.DajVisinaPrednjegKraja(), z.DajVisinaPrednjegKraja2(),
            z.DajDuzinaZadnjegKraja(),  z.DajVisinaZadnjegKraja(),  z.DajVisinaZadnjegKraja2()};
        // Listed in the same order as geometrija, lengths in metres and angles in radians; a
        // getter moved in one array must move in the other too.
        const double ocekivano[] = {5.0, 1.4,  0.25, 80 * kStepen, 85 * kStepen, 3 * kStepen,
                                    0.2, 0.15, 0.28, 1.2,          0.2,          0.35};
        for (int i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(ocekivano[i], geometrija[i]) << i;
        // The hook flag decides all 22 ends at once: with flag 1 each end gets kind 0, with flag 0
        // each gets kind 2.
        EXPECT_EQ(std::vector<int>(22, kuka ? 0 : 2), Krajevi(z));

        CString celik, oblArm;
        // The names are read from the current standard instead of being written out here, so the
        // test follows whatever steel the drawing offers. The zone, face and cut getters below are
        // samples of the groups that take them.
        CPropis::GetTekuciCelikIOblArm(celik, oblArm);
        EXPECT_EQ(celik, z.DajCelikDonjeZone());
        EXPECT_EQ(oblArm, z.DajOblArmPoduzne(4));
        EXPECT_EQ(celik, z.DajCelikRez());
        EXPECT_EQ(0.2, z.DajRazmakSipkeDonjegKraja());
        EXPECT_EQ(0.2, z.DajRazmakPoduzne(2));
        EXPECT_EQ(0.02, z.DajZastitniSlojStope());
        EXPECT_EQ(0.6, z.DajDZ2());
        EXPECT_EQ(0.3, z.DajDS2());
        EXPECT_EQ(1, z.DajPrednjaSipkaUkljestenja());
        EXPECT_EQ(0, z.DajMrezaZadnjegDela());
        EXPECT_EQ(1, z.DajCrtanjeOplate());
        EXPECT_EQ(0, z.DajKotiranjeOplate());
        EXPECT_EQ(gBazaTipskihMreza.GetZadnjaIzabrana().GetNaziv(), z.DajImeMrezePrednjegDela());
        EXPECT_EQ(CEntityStoreUtils::GetDefaultIdStilDimenz(), z.DajStilKotiranjaOplate());

        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->GetStilKoteR().DajDefaultNazivStila(0, 0), z.DajStilKotePoduzneSipke());
        EXPECT_EQ(d->GetStilKoteR().DajDefaultNazivStila(3, 0), z.DajStilKoteSerijeUPreseku());
        EXPECT_EQ(d->GetStilKoteR().DajDefaultNazivStila(6, 0), z.DajStilKoteMrezeUPreseku());
        // The document is closed before the next turn, where PostaviKuke opens it again for
        // writing.
        mgr.closeobj(d);
    }
}

TEST(WizardPotporniZidTest, SettersKeepTheirRanges)
{
    // One row is one call of a setter on a prepared wall. The members are plain function pointers,
    // so the lambdas given to them may not capture anything; prima is both the expected return
    // value and the choice of which value the getter must show.
    struct Slucaj
    {
        const char* opis;
        int (*postavi)(CWizardPotporniZid&, double);
        double (*daj)(const CWizardPotporniZid&);
        double vrednost;
        int prima;
    };
    const auto L = [](CWizardPotporniZid& z, double d) { return z.PostaviDuzinuZida(d); };
    const auto dajL = [](const CWizardPotporniZid& z) { return z.DajDuzinuZida(); };
    const auto razmak = [](CWizardPotporniZid& z, double d) { return z.PostaviRazmakSipkeGornjegKraja(d); };
    const auto dajRazmak = [](const CWizardPotporniZid& z) { return z.DajRazmakSipkeGornjegKraja(); };
    const auto strana = [](CWizardPotporniZid& z, double d) { return z.PostaviRazmakPoduzne(3, d); };
    const auto dajStranu = [](const CWizardPotporniZid& z) { return z.DajRazmakPoduzne(3); };
    // The rows sit on both sides of each limit. The length takes 0.1 to 1000 and forgives 1e-12
    // below the lower limit, a group's spacing starts at 0.02, and a face's spacing may be 0 but
    // otherwise refuses 0.005 and takes 0.01.
    const Slucaj slucajevi[] = {
        {"L 0.1", L, dajL, 0.1, 1},
        {"L within the tolerance below 0.1", L, dajL, 0.1 - 1e-12, 1},
        {"L 1000", L, dajL, 1000, 1},
        {"L 0.09", L, dajL, 0.09, 0},
        {"L 1000.1", L, dajL, 1000.1, 0},
        {"spacing 0.02", razmak, dajRazmak, 0.02, 1},
        {"spacing 0.019", razmak, dajRazmak, 0.019, 0},
        {"face spacing 0", strana, dajStranu, 0, 1},
        {"face spacing 0.01", strana, dajStranu, 0.01, 1},
        {"face spacing 0.005", strana, dajStranu, 0.005, 0},
        {"face spacing -0.2", strana, dajStranu, -0.2, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        // A new wall for each row keeps an accepted value from leaking into the next one. The
        // three starting values are valid and differ from every value tried, so a refused call can
        // be told from a stored one.
        CWizardPotporniZid z;
        z.PostaviDuzinuZida(7);
        z.PostaviRazmakSipkeGornjegKraja(0.3);
        z.PostaviRazmakPoduzne(3, 0.3);
        const double pre = c.daj(z);
        EXPECT_EQ(c.prima, c.postavi(z, c.vrednost));
        // A refused value must leave the old one: 0.09 returns 0 and the length stays 7. An
        // accepted value is compared exactly, so 0.1 - 1e-12 has to be stored as given and not
        // pulled up to 0.1.
        EXPECT_EQ(c.prima ? c.vrednost : pre, c.daj(z));
    }
    // Every group's spacing has the same floor.
    CWizardPotporniZid z;
    EXPECT_EQ(0, z.PostaviRazmakGornjeZone(0.019));
    EXPECT_EQ(0, z.PostaviRazmakDonjeZone(0.019));
    EXPECT_EQ(0, z.PostaviRazmakPrednjeSipkeUkljestenja(0.019));
    EXPECT_EQ(0, z.PostaviRazmakZadnjeSipkeUkljestenja(0.019));
    // The floor belongs to the range: 0.02 is taken where 0.019 was refused.
    EXPECT_EQ(1, z.PostaviRazmakSipkeDonjegKraja(0.02));
}

// The record of 14 groups, each field with its own value.
TEST(WizardPotporniZidTest, TheRecordIsWrittenInItsGroupOrder)
{
    // The record is made by hand and read; each getter then answers its own field (the setters
    // keep the section valid, so distinct values go in through the record).
    CZapis r;
    // The record opens with its version number, and 1 is the version FromFiler accepts.
    r.I(1);
    std::vector<std::function<void(const CWizardPotporniZid&)>> provere;
    double d = 1;
    int n = 100;
    int tekst = 0;
    // Writes the next number and queues the check that its getter returns it. The first value is
    // 1.5, then 2.0, 2.5 and so on; halves are exact in binary, so plain equality is enough. The
    // value is copied into the check because d keeps changing.
    const auto D = [&](auto daj)
    {
        d += 0.5;
        r.D(d);
        provere.push_back([daj, v = d](const CWizardPotporniZid& w) { EXPECT_EQ(v, daj(w)); });
    };
    // Integers count up from 101, far outside the usual flags and end kinds, so a field left at
    // its default or read from the wrong place shows up.
    const auto N = [&](auto daj)
    {
        ++n;
        r.I(n);
        provere.push_back([daj, v = n](const CWizardPotporniZid& w) { EXPECT_EQ(v, daj(w)); });
    };
    const auto S = [&](auto daj)
    {
        // The letter runs from a to z and then starts over, so neighbouring texts always differ
        // while texts 26 apart are equal. The last letter lies outside ASCII, which also tests the
        // encoding of texts.
        const std::u16string t = u"t" + std::u16string(1, u'a' + (tekst++ % 26)) + u"č";
        r.S(t);
        // Copying unit by unit works because every character used here fits into one UTF-16 unit;
        // a surrogate pair would not survive it where wchar_t has 32 bits.
        const CString v(std::wstring(t.begin(), t.end()).c_str());
        provere.push_back([daj, v](const CWizardPotporniZid& w) { EXPECT_EQ(v, daj(w)); });
    };
// Each macro call both appends a field to the record and queues its check, so the sequence of
// calls below is the record's layout. Moving one line changes the bytes that are read.
#define DZ(Ime) D([](const CWizardPotporniZid& w) { return w.Daj##Ime(); })
#define NZ(Ime) N([](const CWizardPotporniZid& w) { return w.Daj##Ime(); })
#define SZ(Ime) S([](const CWizardPotporniZid& w) { return CString(w.Daj##Ime()); })
    SZ(Tekst);
    // The twelve section numbers follow the text without a gap and receive 1.5 to 7.0, so the
    // footing cover further down gets 7.5.
    DZ(DuzinuZida);
    DZ(VisinaZida);
    DZ(DebljinaPriVrhu);
    DZ(UgaoPrednjeStrane);
    DZ(UgaoZadnjeStrane);
    DZ(NagibStope);
    DZ(DuzinaPrednjegKraja);
    DZ(VisinaPrednjegKraja);
    DZ(VisinaPrednjegKraja2);
    DZ(DuzinaZadnjegKraja);
    DZ(VisinaZadnjegKraja);
    DZ(VisinaZadnjegKraja2);
    // Top zone: the footing cover after the bending item.
    SZ(CelikGornjeZone);
    SZ(OblArmGornjeZone);
    DZ(ZastitniSlojStope);
    NZ(VrstaArmGornjeZone);
    NZ(Kraj1GornjeZone);
    NZ(Kraj2GornjeZone);
    DZ(RazmakGornjeZone);
    DZ(H1);
    DZ(H2);
    SZ(MrezaGornjeZone);
    SZ(CelikDonjeZone);
    SZ(OblArmDonjeZone);
    NZ(VrstaArmDonjeZone);
    NZ(Kraj1DonjeZone);
    NZ(Kraj2DonjeZone);
    DZ(RazmakDonjeZone);
    DZ(D1);
    DZ(D2);
    SZ(MrezaDonjeZone);
    // The wall cover after the bottom zone.
    DZ(ZastitniSlojZida);
// The four bar groups share one layout of eight fields: flag, steel, bar item, two end kinds,
// spacing and two lengths. Only the names of the flag and of the lengths differ, so they are
// passed in.
#define SIPKA(Zastavica, Grupa, A, B)                                                                        \
    NZ(Zastavica);                                                                                           \
    SZ(Celik##Grupa);                                                                                        \
    SZ(OblArm##Grupa);                                                                                       \
    NZ(Kraj1##Grupa);                                                                                        \
    NZ(Kraj2##Grupa);                                                                                        \
    DZ(Razmak##Grupa);                                                                                       \
    DZ(A);                                                                                                   \
    DZ(B)
    SIPKA(PrednjaSipkaUkljestenja, PrednjeSipkeUkljestenja, DZ1, DS1);
    SIPKA(ZadnjaSipkaUkljestenja, ZadnjeSipkeUkljestenja, DZ2, DS2);
    SIPKA(SipkaGornjegKraja, SipkeGornjegKraja, ZG1, ZG2);
    SIPKA(SipkaDonjegKraja, SipkeDonjegKraja, ZD1, ZD2);
#undef SIPKA
    NZ(MrezaPrednjegDela);
    SZ(ImeMrezePrednjegDela);
    NZ(MrezaZadnjegDela);
    SZ(ImeMrezeZadnjegDela);
    SZ(CelikRez);
    SZ(OblArmRez);
    NZ(Rez);
    // All five fields of one face come before the next face. The index is captured by value
    // because the checks run long after this loop has ended.
    for (int i = 0; i < CWizardPotporniZid::kBrojStranaPoduzne; ++i)
    {
        S([i](const CWizardPotporniZid& w) { return w.DajCelikPoduzne(i); });
        S([i](const CWizardPotporniZid& w) { return w.DajOblArmPoduzne(i); });
        N([i](const CWizardPotporniZid& w) { return w.DajKraj1Poduzne(i); });
        N([i](const CWizardPotporniZid& w) { return w.DajKraj2Poduzne(i); });
        D([i](const CWizardPotporniZid& w) { return w.DajRazmakPoduzne(i); });
    }
    NZ(CrtanjeOplate);
    NZ(KotiranjeOplate);
    SZ(StilKotiranjaOplate);
    NZ(Armatura);
    NZ(KotePoduzneSipke);
    SZ(StilKotePoduzneSipke);
    NZ(KoteSerijeUPreseku);
    SZ(StilKoteSerijeUPreseku);
    NZ(KoteMrezeUPreseku);
    SZ(StilKoteMrezeUPreseku);
#undef DZ
#undef NZ
#undef SZ
    CWizardPotporniZid z;
    {
        CUcitanFiler filer(r.Bajtovi());
        ASSERT_EQ(1, z.FromFiler(filer));
    }
    // The trace number is the position of the field in the record, counted from 0 after the
    // version, which leads straight to the macro line that queued the check.
    for (size_t i = 0; i < provere.size(); ++i)
    {
        SCOPED_TRACE(i);
        provere[i](z);
    }
    // The getters prove only the reading side. Writing the wall again must give the handmade
    // bytes, so ToFiler has to use the same order and lose nothing.
    EXPECT_EQ(r.Bajtovi(), Bajtovi(z));
    EXPECT_EQ(r.Bajtovi(), Slika([&](AFiler& f) { EXPECT_EQ(1, z.ToFiler2005(f)); }));
    {
        // The switch is in force while this object lives, that is, to the end of the block. The
        // wall's record has to be the same with it and without it.
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(r.Bajtovi(), Bajtovi(z));
    }

    // Read back into a fresh wall: the same record.
    CWizardPotporniZid procitan;
    CUcitanFiler filer(r.Bajtovi());
    EXPECT_EQ(1, procitan.FromFiler(filer));
    EXPECT_EQ(r.Bajtovi(), Bajtovi(procitan));
    EXPECT_TRUE(procitan == z);
}

TEST(WizardPotporniZidTest, AFreshWallRoundTrips)
{
    // This wall never got PostaviPodrazumevano, so it shows what the constructor alone leaves
    // behind.
    const CWizardPotporniZid nov;
    CWizardPotporniZid z;
    // The target starts with another length, so the 0.0 checked below can only have come from the
    // record.
    z.PostaviDuzinuZida(3);
    CUcitanFiler filer(Bajtovi(nov));
    ASSERT_EQ(1, z.FromFiler(filer));
    EXPECT_EQ(0.0, z.DajDuzinuZida());
    // The end kinds of a fresh wall are -1, which differs from both the 0 and the 2 that the
    // factory defaults give.
    EXPECT_EQ(std::vector<int>(22, -1), Krajevi(z));
    EXPECT_EQ(1, z.DajCrtanjeOplate());
    EXPECT_EQ(1, z.DajArmatura());
    EXPECT_EQ(0, z.DajKotiranjeOplate());
    EXPECT_TRUE(z.DajCelikGornjeZone().IsEmpty());
    EXPECT_EQ(0.0, z.DajRazmakPoduzne(4));
    // Clone returns a pointer the caller has to delete, hence the unique_ptr. The copy must keep
    // the kind and every recorded field.
    std::unique_ptr<AWizardData> klon(nov.Clone());
    ASSERT_TRUE(klon);
    EXPECT_EQ(ewiPotporniZid, klon->GetWizardID());
    EXPECT_EQ(Bajtovi(nov), Bajtovi(*klon));
}

// An unknown version and a record cut anywhere leave the wall as it was.
TEST(WizardPotporniZidTest, ARecordThatDoesNotReadLeavesTheWall)
{
    CWizardPotporniZid izvor;
    izvor.PostaviDuzinuZida(9);
    izvor.PostaviTekst(L"zid");
    const std::string ceo = Bajtovi(izvor);

    CWizardPotporniZid z;
    z.PostaviDuzinuZida(4);
    const std::string pre = Bajtovi(z);
    // The log is shared, so it is emptied here; the count of one message below then belongs to
    // this read alone.
    os::ClearMessageBoxLog();
    std::string v2 = ceo;
    // The version is stored with its low byte first, so changing the first byte turns 1 into 2 and
    // leaves the rest of the record intact.
    v2[0] = 2;
    CUcitanFiler los(v2);
    EXPECT_EQ(0, z.FromFiler(los));
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Object version error! Version: 2"));
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"WizardPotporniZid"));
    EXPECT_EQ(pre, Bajtovi(z));

    // The cuts fall near the start, in the middle and one byte before the end. In the last case
    // nearly every field has been read when the failure comes, and still none of them may reach
    // the wall. The same wall is used throughout, so damage from one cut would also show in the
    // next.
    for (size_t duzina : {size_t(4), size_t(12), size_t(40), ceo.size() / 2, ceo.size() - 1})
    {
        CUcitanFiler kratak(ceo.substr(0, duzina));
        EXPECT_EQ(0, z.FromFiler(kratak)) << duzina;
        EXPECT_EQ(pre, Bajtovi(z)) << duzina;
    }
}

// A drawing that holds a wall, written to DXF and read again, rebuilds the wall through the
// factory of its kind with the same record.
TEST_F(PotporniZidUCrtezuTest, ADrawingRebuildsItsStoredWall)
{
    CWizardPotporniZid zid;
    zid.PostaviPodrazumevano();
    zid.PostaviTekst(L"zid A");
    {
        // The manager used for storing goes out of scope before the database is written out.
        CBaseManager mgr(&m_db);
        ASSERT_FALSE(CWizard::NadjiIliDodaj(mgr, zid).IsNull());
    }
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("zid.dxf")));
    // The false argument leaves the new database without its default contents, as ObjectARX
    // requires of a database that is about to be filled by dxfIn.
    AcDbDatabase procitan(false);
    ASSERT_EQ(Acad::eOk, procitan.dxfIn(WidePath("zid.dxf")));
    CBaseManager mgr(&procitan);
    const CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(1));
    ASSERT_TRUE(lista);
    ASSERT_EQ(1, lista->BrojElemenata());
    // The id is taken while the document is still open; the wizard itself is opened by that id
    // afterwards.
    const CId id = lista->DajId(0);
    mgr.closeobj(d);
    TOtvoreno<const CWizard> w(mgr, id);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->HasData());
    EXPECT_EQ(ewiPotporniZid, w->GetData().GetWizardID());
    // The kind number alone could be right on another class. The cast shows that the factory
    // really made a retaining wall object.
    ASSERT_TRUE(dynamic_cast<const CWizardPotporniZid*>(&w->GetData()));
    EXPECT_TRUE(zid.generic_is_equal(w->GetData()));
    EXPECT_EQ(Bajtovi(zid), Bajtovi(w->GetData()));
}

namespace
{
// The using lines stand under public, so the tests can call the default wall and the file name
// whatever access the base gives them.
class CSkupoviZida : public CConfigSetPotporniZid
{
public:
    using CConfigSetPotporniZid::CConfigSetPotporniZid;
    using CConfigSetPotporniZid::DefaultDataSet;
    using CConfigSetPotporniZid::DefaultFileName;
};
} // namespace

TEST_F(PotporniZidUCrtezuTest, TheSetsFile)
{
    const CString ime = CSkupoviZida::DefaultFileName(nullptr);
    EXPECT_EQ(GetLocalPath() + L"Stavrix7.$rpz", ime);
    const std::filesystem::path fajl((const wchar_t*)ime);
    EXPECT_EQ("Stavrix7.$rpz", fajl.filename());

    {
        CSkupoviZida skup(false);
        // No file exists yet, so loading fails. The modified flag is noted after the first failure
        // because it is the second one that must not change it.
        EXPECT_FALSE(skup.Load(nullptr));
        const bool pre = skup.IsModified();
        EXPECT_FALSE(skup.Load(nullptr));
        EXPECT_EQ(pre, skup.IsModified());
        skup.getW().PostaviDuzinuZida(12);
        ASSERT_TRUE(skup.ArrayAdd(L"A"));
        ASSERT_TRUE(skup.Save(nullptr));
        EXPECT_FALSE(skup.IsModified());
        // Length 13 goes into set A but is never saved, so the next block has to find the saved 12
        // in the file.
        skup.getW().PostaviDuzinuZida(13);
        ASSERT_TRUE(skup.ArrayReplace(L"A"));
        EXPECT_TRUE(skup.IsModified());
    }
    {
        CSkupoviZida skup(false);
        ASSERT_TRUE(skup.Load(nullptr));
        ASSERT_EQ(1, skup.CountDataSets(nullptr));
        ASSERT_TRUE(skup.SetCurrent(0));
        EXPECT_EQ(12.0, skup.getR().DajDuzinuZida());
    }

    // A damaged file is set aside once, and the sets start empty.
    std::ofstream(fajl, std::ios::binary | std::ios::trunc) << "not a settings file";
    {
        // No Load is called here: making the sets with true and counting them must be enough to
        // notice the damaged file, move it to a name ending in .damaged and carry on with no sets.
        CSkupoviZida skup(true);
        EXPECT_EQ(0, skup.CountDataSets(nullptr));
    }
    EXPECT_TRUE(std::filesystem::exists(fajl.string() + ".damaged"));
}

// The name goes right behind the folder text, whatever it ends with.
TEST_F(PotporniZidUCrtezuTest, TheSetsFileNameFollowsTheLocalFolderText)
{
    // The folder is joined as plain text, with no separator added or changed. An empty folder
    // therefore gives just the file name.
    const struct
    {
        const wchar_t* folder;
        const wchar_t* ime;
    } slucajevi[] = {
        {L"C:\\Korisnik\\", L"C:\\Korisnik\\Stavrix7.$rpz"},
        {L"/home/k/", L"/home/k/Stavrix7.$rpz"},
        {L"", L"Stavrix7.$rpz"},
    };
    for (const auto& c : slucajevi)
    {
        // Each row stores a new folder and the name must follow at once, so DefaultFileName has to
        // look the folder up on every call.
        ASSERT_TRUE(CRegUtility().WriteText(L"Path", L"LocalPath", c.folder, 2, 1));
        EXPECT_EQ(CString(c.ime), CSkupoviZida::DefaultFileName(nullptr));
    }
}

// One built-in wall for the process, given its defaults once.
TEST_F(PotporniZidUCrtezuTest, TheBuiltInWallIsMadeOnce)
{
    const CWizardPotporniZid& prvi = CSkupoviZida::DefaultDataSet();
    EXPECT_EQ(5.0, prvi.DajDuzinuZida());
    // The change is made through the shared object on purpose: if a later call built the wall anew
    // or applied the defaults again, the length would be back at 5 and not 6.
    const_cast<CWizardPotporniZid&>(prvi).PostaviDuzinuZida(6);
    EXPECT_EQ(&prvi, &CSkupoviZida::DefaultDataSet());
    EXPECT_EQ(6.0, CSkupoviZida::DefaultDataSet().DajDuzinuZida());
    // A new collection of sets takes its current wall from the built-in one, including the change
    // just made.
    CSkupoviZida skup(false);
    EXPECT_EQ(6.0, skup.getR().DajDuzinuZida());
    // The built-in wall outlives this test, so its length is put back to 5 for the tests that run
    // later in the same process.
    const_cast<CWizardPotporniZid&>(prvi).PostaviDuzinuZida(5);
}
} // namespace WizardPotporniZidTests
