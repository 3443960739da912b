/*
 * Pins down the byte layout of the entity property sets, in files and inside drawings, and how
 * older, unknown or damaged records are read. One set filled with distinct values is the common
 * source: helpers assemble the expected bytes by hand from the images of its groups, and the tests
 * compare them with what the sets write, then read them back. The aggregate nests the smaller
 * sets, so its expected record is built from theirs. A 2005 layout can be requested per call or
 * through a scoped switch, which must go out of scope before the current layout is written again.
 */
#include "settings/EntityPropertyDataSet.h"
#include "settings/tests/GroupRecords.h"
#include "testkit/ScratchFolder.h"
#include "hostcadsvc/DxfWriteStream.h"
#include "hostcadsvc/FilerWithAcadPersistence.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace EntityPropertyDataSetTests
{
namespace
{
using Z = CZapis;

// The image in the current layout. It reflects the 2005 switch if one is in force, so expected
// bytes must be built while the switch is off.
std::string S(const CFilerUser& g)
{
    return Slika(g);
}

// The image in the 2005 layout, requested by the last argument without touching the switch. The
// result code is dropped, so use it for groups that have such a layout.
std::string S05(const CFilerUser& g)
{
    return Zapisi(g, 0, true).bytes;
}

// A set whose groups of one class all differ from each other and from their defaults, so that
// a layout that swaps two of them shows.
CEntityPropertyDataSet Razlicit()
{
    CEntityPropertyDataSet s;
    s.m_strNaziv = L"Temelji";
    CEntPrDataSet_Sipka& sipka = s.m_Sipka;
    sipka.m_Boja.m_nBojaSipke = 1;
    sipka.m_KotnaLinija.m_nBoja = 2;
    sipka.m_TekstKote.m_nBojaSimbola = 3;
    sipka.m_Specifikator.m_nBojaSpecifikatoraSipke = 4;
    // The four end symbols get 10 to 13, so a reader that shifts the array by one is caught; index
    // 3 is later expected as 13.
    for (int i = 0; i < 4; ++i)
        sipka.m_SimbolNavojaSpojnice[i].m_nBoja = 10 + i;
    sipka.m_SimbolSloja.m_nBoja = 20;

    // The counter runs on across the three series: 30 to 34 for the plan, 35 to 39 for the cross
    // section and 40 to 44 for the longitudinal section. No colour is shared, so swapping two
    // series or two groups changes the bytes. The casts give the list a single element type.
    int boja = 30;
    for (CEntPrDataSet_SerijaBazna* serija : {(CEntPrDataSet_SerijaBazna*)&s.m_SerijaUOsnovi,
                                              (CEntPrDataSet_SerijaBazna*)&s.m_SerijaUPoprecnomPreseku,
                                              (CEntPrDataSet_SerijaBazna*)&s.m_SerijaUPoduznomPreseku})
    {
        serija->m_BojaSipke.m_nBoja = boja++;
        serija->m_LinijaSerije.m_nBoja = boja++;
        serija->m_RibljaKost.m_nBoja = boja++;
        serija->m_KotnaLinija.m_nBoja = boja++;
        serija->m_TekstKote.m_nBojaSimbola = boja++;
    }
    s.m_SerijaUOsnovi.m_VezaSipkeISerije.m_nBoja = 50;
    s.m_SerijaUOsnovi.m_PunPrikaz.m_nBoja = 51;
    s.m_SerijaUOsnovi.m_BojaReprezenta.m_nBoja = 52;
    s.m_SerijaUOsnovi.m_BojaOkvira.m_nBoja = 53;

    s.m_PoprecniPresek.m_BojaSipke.m_nBoja = 60;
    s.m_PoprecniPresek.m_KotnaLinija.m_nBoja = 61;
    s.m_PoprecniPresek.m_TekstKote.m_nBojaSimbola = 62;
    s.m_Mreza.m_Boja.m_nBojaMreze = 70;
    s.m_Mreza.m_KotnaLinija.m_nBoja = 71;
    s.m_Mreza.m_TekstKote.m_nBojaSimbola = 72;
    s.m_Mreza.m_PravacNosenja.m_nBoja = 73;
    s.m_SimbolPreseka.m_Izvoriste.m_Linija.m_nBoja = 80;
    s.m_SimbolPreseka.m_Odrediste.m_nBojaLinije = 81;

    CEntPrDataSet_MontArm& montArm = s.m_MontArm;
    montArm.m_BojaSipke.m_nBoja = 90;
    montArm.m_BojaPoprecnogPreseka.m_nBoja = 91;
    montArm.m_LinijaSerije.m_nBoja = 92;
    montArm.m_VezaSipkeISerije.m_nBoja = 93;
    montArm.m_KotnaLinija.m_nBoja = 94;
    montArm.m_TekstKote.m_nBojaSimbola = 95;
    montArm.m_PunPrikaz.m_nBoja = 96;
    montArm.m_BojaOkvira.m_nBoja = 97;

    // Small distinct numbers stand in for colours, which makes the dialog record easy to write out
    // by hand: the auxiliary line, 7, comes first in the current layout, followed by 1 to 6.
    CEntPrDataSet_Dijalog& dijalog = s.m_Dijalog;
    dijalog.m_SelektovaniTekst = 0x000001;
    dijalog.m_NormalanTekst = 0x000002;
    dijalog.m_SelektovanaLinija = 0x000003;
    dijalog.m_NormalnaLinija = 0x000004;
    dijalog.m_SekundarnaLinija = 0x000005;
    dijalog.m_TackastiSimbol = 0x000006;
    dijalog.m_PomocnaLinija = 0x000007;

    s.m_BamTec.m_Boja.m_nBoja1 = 100;
    s.m_BamTec.m_Simbol.m_nBoja1 = 101;
    s.m_BamTec.m_VelicinaSimbola.m_nBoja = 102;
    s.m_BamTec.m_RadionickiCrtez.m_nBoja = 103;
    return s;
}

// The part common to the series sets: its own version 1, then five groups in fixed order. A
// derived set writes this first and then a second version number for its own groups, so a series
// record holds two independent versions.
std::string Baza(const CEntPrDataSet_SerijaBazna& b)
{
    return Z()
        .i(1)
        .raw(S(b.m_BojaSipke))
        .raw(S(b.m_LinijaSerije))
        .raw(S(b.m_RibljaKost))
        .raw(S(b.m_KotnaLinija))
        .raw(S(b.m_TekstKote));
}

// The version and the order match the current layout; what differs is that the nested groups are
// written in their 2005 form.
std::string Baza2005(const CEntPrDataSet_SerijaBazna& b)
{
    return Z()
        .i(1)
        .raw(S05(b.m_BojaSipke))
        .raw(S05(b.m_LinijaSerije))
        .raw(S05(b.m_RibljaKost))
        .raw(S05(b.m_KotnaLinija))
        .raw(S05(b.m_TekstKote));
}

// The aggregate in the layout of a stored version, 1 to 5.
std::string Agregat(const CEntityPropertyDataSet& s, int verzija)
{
    // Newer versions add their set right after the version number, before the older content.
    // Version 5 therefore starts with BAMTEC, MontArm, SimbolPreseka and Dijalog, while version 1
    // goes straight to the name. The nested sets are in their current layout whatever version is
    // asked for, and the name is the literal "Temelji", so a set compared with this record must
    // bear that name.
    Z z;
    z.i(verzija);
    if (verzija >= 5) z.raw(S(s.m_BamTec));
    if (verzija >= 4) z.raw(S(s.m_MontArm));
    if (verzija >= 3) z.raw(S(s.m_SimbolPreseka));
    if (verzija >= 2) z.raw(S(s.m_Dijalog));
    z.s(u"Temelji");
    return z.raw(S(s.m_Sipka))
        .raw(S(s.m_SerijaUOsnovi))
        .raw(S(s.m_SerijaUPoprecnomPreseku))
        .raw(S(s.m_SerijaUPoduznomPreseku))
        .raw(S(s.m_PoprecniPresek))
        .raw(S(s.m_Mreza));
}

class EntityPropertyDataSetTest : public ::testing::Test
{
protected:
    CScratchFolder m_folder; // error logs of version warnings
    // Const, so the tests share one source and cannot change it by accident; they read into fresh
    // sets or copies.
    const CEntityPropertyDataSet m_razlicit = Razlicit();
};

TEST_F(EntityPropertyDataSetTest, StoredLayouts)
{
    const CEntityPropertyDataSet& r = m_razlicit;
    const CEntPrDataSet_Sipka& sipka = r.m_Sipka;
    const CEntPrDataSet_SerijaUOsnovi& osnova = r.m_SerijaUOsnovi;
    const CEntPrDataSet_MontArm& montArm = r.m_MontArm;
    const CEntPrDataSet_Dijalog& dijalog = r.m_Dijalog;
    // One row per set: the filled source, a factory for an empty set of the same class, and the
    // expected bytes in both layouts. The factory is needed because the rows have different
    // classes and reading must start from default values. The sources are references into
    // m_razlicit, which outlives the table.
    const struct
    {
        const char* ime;
        const CFilerUser& skup;
        std::function<std::unique_ptr<CFilerUser>()> nov;
        std::string zapis;
        std::optional<std::string> zapis2005; // none: no 2005 layout
    } kSkupovi[] = {
        {"Sipka", sipka, [] { return std::make_unique<CEntPrDataSet_Sipka>(); },
         Z().i(3)
             .raw(S(sipka.m_SimbolSloja))
             .raw(S(sipka.m_SimbolNavojaSpojnice[0]))
             .raw(S(sipka.m_SimbolNavojaSpojnice[1]))
             .raw(S(sipka.m_SimbolNavojaSpojnice[2]))
             .raw(S(sipka.m_SimbolNavojaSpojnice[3]))
             .raw(S(sipka.m_Boja))
             .raw(S(sipka.m_KotnaLinija))
             .raw(S(sipka.m_TekstKote))
             .raw(S(sipka.m_Specifikator)),
         Z().i(1)
             .raw(S05(sipka.m_Boja))
             .raw(S05(sipka.m_KotnaLinija))
             .raw(S05(sipka.m_TekstKote))
             .raw(S05(sipka.m_Specifikator))
             .Bytes()},
        {"SerijaUOsnovi", osnova, [] { return std::make_unique<CEntPrDataSet_SerijaUOsnovi>(); },
         Z().raw(Baza(osnova))
             .i(4)
             .raw(S(osnova.m_BojaOkvira))
             .raw(S(osnova.m_BojaReprezenta))
             .raw(S(osnova.m_VezaSipkeISerije))
             .raw(S(osnova.m_PunPrikaz)),
         Z().raw(Baza2005(osnova))
             .i(3)
             .raw(S05(osnova.m_BojaReprezenta))
             .raw(S05(osnova.m_VezaSipkeISerije))
             .raw(S05(osnova.m_PunPrikaz))
             .Bytes()},
        {"SerijaUPoprecnomPreseku", r.m_SerijaUPoprecnomPreseku,
         [] { return std::make_unique<CEntPrDataSet_SerijaUPoprecnomPreseku>(); },
         Z().raw(Baza(r.m_SerijaUPoprecnomPreseku)).i(1),
         Z().raw(Baza2005(r.m_SerijaUPoprecnomPreseku)).i(1).Bytes()},
        {"SerijaUPoduznomPreseku", r.m_SerijaUPoduznomPreseku,
         [] { return std::make_unique<CEntPrDataSet_SerijaUPoduznomPreseku>(); },
         Z().raw(Baza(r.m_SerijaUPoduznomPreseku)).i(1),
         Z().raw(Baza2005(r.m_SerijaUPoduznomPreseku)).i(1).Bytes()},
        {"PoprecniPresek", r.m_PoprecniPresek,
         [] { return std::make_unique<CEntPrDataSet_PoprecniPresek>(); },
         Z().i(1)
             .raw(S(r.m_PoprecniPresek.m_BojaSipke))
             .raw(S(r.m_PoprecniPresek.m_KotnaLinija))
             .raw(S(r.m_PoprecniPresek.m_TekstKote)),
         Z().i(1)
             .raw(S05(r.m_PoprecniPresek.m_BojaSipke))
             .raw(S05(r.m_PoprecniPresek.m_KotnaLinija))
             .raw(S05(r.m_PoprecniPresek.m_TekstKote))
             .Bytes()},
        {"Mreza", r.m_Mreza, [] { return std::make_unique<CEntPrDataSet_Mreza>(); },
         Z().i(2)
             .raw(S(r.m_Mreza.m_PravacNosenja))
             .raw(S(r.m_Mreza.m_Boja))
             .raw(S(r.m_Mreza.m_KotnaLinija))
             .raw(S(r.m_Mreza.m_TekstKote)),
         Z().i(2)
             .raw(S05(r.m_Mreza.m_PravacNosenja))
             .raw(S05(r.m_Mreza.m_Boja))
             .raw(S05(r.m_Mreza.m_KotnaLinija))
             .raw(S05(r.m_Mreza.m_TekstKote))
             .Bytes()},
        {"SimbolPreseka", r.m_SimbolPreseka, [] { return std::make_unique<CEntPrDataSet_SimbolPreseka>(); },
         Z().i(1).raw(S(r.m_SimbolPreseka.m_Izvoriste)).raw(S(r.m_SimbolPreseka.m_Odrediste)),
         Z().i(1).raw(S05(r.m_SimbolPreseka.m_Izvoriste)).raw(S05(r.m_SimbolPreseka.m_Odrediste)).Bytes()},
        {"MontArm", montArm, [] { return std::make_unique<CEntPrDataSet_MontArm>(); },
         Z().i(4)
             .raw(S(montArm.m_KotnaLinija))
             .raw(S(montArm.m_BojaPoprecnogPreseka))
             .raw(S(montArm.m_VezaSipkeISerije))
             .raw(S(montArm.m_BojaSipke))
             .raw(S(montArm.m_PunPrikaz))
             .raw(S(montArm.m_BojaOkvira))
             .raw(S(montArm.m_LinijaSerije))
             .raw(S(montArm.m_TekstKote)),
         Z().i(1).raw(S05(montArm.m_LinijaSerije)).raw(S05(montArm.m_TekstKote)).Bytes()},
        {"Dijalog", dijalog, [] { return std::make_unique<CEntPrDataSet_Dijalog>(); },
         Z().i(2).i(7).i(1).i(2).i(3).i(4).i(5).i(6), Z().i(1).i(1).i(2).i(3).i(4).i(5).i(6).Bytes()},
        {"BamTec", r.m_BamTec, [] { return std::make_unique<CEntPrDataSet_BamTec>(); },
         Z().i(3)
             .raw(S(r.m_BamTec.m_RadionickiCrtez))
             .raw(S(r.m_BamTec.m_VelicinaSimbola))
             .raw(S(r.m_BamTec.m_Boja))
             .raw(S(r.m_BamTec.m_Simbol)),
         std::nullopt},
        {"CEntityPropertyDataSet", r, [] { return std::make_unique<CEntityPropertyDataSet>(); },
         Agregat(r, 5),
         Z().i(4)
             .raw(S05(montArm))
             .raw(S05(r.m_SimbolPreseka))
             .raw(S05(dijalog))
             .s(u"Temelji")
             .raw(S05(sipka))
             .raw(S05(osnova))
             .raw(S05(r.m_SerijaUPoprecnomPreseku))
             .raw(S05(r.m_SerijaUPoduznomPreseku))
             .raw(S05(r.m_PoprecniPresek))
             .raw(S05(r.m_Mreza))
             .Bytes()},
    };
    // Writing is checked against the bytes built by hand, and reading starts from those same
    // bytes, so an error made equally by writer and reader cannot cancel out.
    for (const auto& k : kSkupovi)
    {
        SCOPED_TRACE(k.ime);
        SSlika slika = Zapisi(k.skup);
        EXPECT_EQ(1, slika.rezultat);
        EXPECT_EQ(k.zapis, slika.bytes);

        std::unique_ptr<CFilerUser> procitan = k.nov();
        SCitanje citanje = Procitaj(*procitan, k.zapis);
        EXPECT_EQ(1, citanje.rezultat);
        // The reader must consume exactly the whole record. In the aggregate the sets follow one
        // another without lengths, so one byte too many or too few would shift everything after
        // it.
        EXPECT_EQ((LONG)k.zapis.size(), citanje.procitano);
        EXPECT_TRUE(procitan->generic_is_equal(k.skup));

        // The 2005 layout, asked for directly or through the switch.
        SSlika slika2005 = Zapisi(k.skup, 0, true);
        // A set without a 2005 layout, here BamTec, reports 0 and writes nothing, instead of
        // falling back to the current layout.
        EXPECT_EQ(k.zapis2005 ? 1 : 0, slika2005.rezultat);
        EXPECT_EQ(k.zapis2005.value_or(""), slika2005.bytes);
        // Keep this inside the loop body: its destructor turns the switch off before the next row,
        // whose first write expects the current layout.
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(k.zapis2005 ? 1 : 0, Zapisi(k.skup).rezultat);
    }
}

// A version that the reader does not know is refused before anything is read.
TEST_F(EntityPropertyDataSetTest, UnknownVersionsAreRefused)
{
    // Versions are tried just above the highest known one and, for two sets, also at or below
    // zero. The rows for SerijaUOsnovi and SerijaUPoduznomPreseku carry a valid common part, so
    // the refusal comes from the second version number.
    const struct
    {
        const char* ime;
        std::function<std::unique_ptr<CFilerUser>()> nov;
        std::string zapis;
    } kSlucajevi[] = {
        {"Sipka 4", [] { return std::make_unique<CEntPrDataSet_Sipka>(); }, Z().i(4)},
        {"Sipka 0", [] { return std::make_unique<CEntPrDataSet_Sipka>(); }, Z().i(0)},
        {"SerijaUOsnovi 5", [] { return std::make_unique<CEntPrDataSet_SerijaUOsnovi>(); },
         Z().raw(Baza(CEntPrDataSet_SerijaUOsnovi())).i(5)},
        {"SerijaUPoduznomPreseku 2", [] { return std::make_unique<CEntPrDataSet_SerijaUPoduznomPreseku>(); },
         Z().raw(Baza(CEntPrDataSet_SerijaUPoduznomPreseku())).i(2)},
        {"SerijaBazna 2", [] { return std::make_unique<CEntPrDataSet_SerijaUPoprecnomPreseku>(); }, Z().i(2)},
        {"PoprecniPresek 2", [] { return std::make_unique<CEntPrDataSet_PoprecniPresek>(); }, Z().i(2)},
        {"Mreza 3", [] { return std::make_unique<CEntPrDataSet_Mreza>(); }, Z().i(3)},
        {"SimbolPreseka 2", [] { return std::make_unique<CEntPrDataSet_SimbolPreseka>(); }, Z().i(2)},
        {"MontArm 5", [] { return std::make_unique<CEntPrDataSet_MontArm>(); }, Z().i(5)},
        {"Dijalog 3", [] { return std::make_unique<CEntPrDataSet_Dijalog>(); }, Z().i(3)},
        {"BamTec 4", [] { return std::make_unique<CEntPrDataSet_BamTec>(); }, Z().i(4)},
        {"CEntityPropertyDataSet 6", [] { return std::make_unique<CEntityPropertyDataSet>(); }, Z().i(6)},
        {"CEntityPropertyDataSet -1", [] { return std::make_unique<CEntityPropertyDataSet>(); }, Z().i(-1)},
    };
    for (const auto& k : kSlucajevi)
    {
        SCOPED_TRACE(k.ime);
        std::unique_ptr<CFilerUser> skup = k.nov();
        std::string pre = Slika(*skup);
        // Two more integers follow the record, so the refusal cannot be blamed on running out of
        // data. The count read ends right after the refused version: 4 bytes for a plain set, or
        // the common part plus 4 where the derived version is at fault.
        SCitanje citanje = Procitaj(*skup, k.zapis + Z().i(1).i(1).Bytes());
        EXPECT_EQ(0, citanje.rezultat);
        EXPECT_EQ((LONG)k.zapis.size(), citanje.procitano);
        EXPECT_EQ(pre, Slika(*skup));
    }
}

// Older aggregates leave the data sets that they lack as they were.
TEST_F(EntityPropertyDataSetTest, OlderAggregates)
{
    const CEntityPropertyDataSet pocetni;
    for (int verzija = 1; verzija <= 5; ++verzija)
    {
        SCOPED_TRACE(verzija);
        CEntityPropertyDataSet procitan;
        ASSERT_EQ(1, Procitaj(procitan, Agregat(m_razlicit, verzija)).rezultat);
        EXPECT_EQ(CString(L"Temelji"), procitan.m_strNaziv);
        EXPECT_TRUE(procitan.m_Sipka.generic_is_equal(m_razlicit.m_Sipka));
        EXPECT_TRUE(procitan.m_Mreza.generic_is_equal(m_razlicit.m_Mreza));
        const struct
        {
            const CFilerUser& procitan;
            const CFilerUser& izvor;
            int od; // the first version that holds it
        } kSkupovi[] = {{procitan.m_Dijalog, m_razlicit.m_Dijalog, 2},
                        {procitan.m_SimbolPreseka, m_razlicit.m_SimbolPreseka, 3},
                        {procitan.m_MontArm, m_razlicit.m_MontArm, 4},
                        {procitan.m_BamTec, m_razlicit.m_BamTec, 5}};
        // Same order as kSkupovi, since both are indexed by i below.
        const CFilerUser* kPocetni[] = {&pocetni.m_Dijalog, &pocetni.m_SimbolPreseka, &pocetni.m_MontArm,
                                        &pocetni.m_BamTec};
        // A set is expected from the source once the version reaches its first one, otherwise with
        // its defaults. For version 3 that means Dijalog and SimbolPreseka are read, while MontArm
        // and BamTec stay at their defaults.
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(kSkupovi[i].procitan.generic_is_equal(verzija >= kSkupovi[i].od ? kSkupovi[i].izvor
                                                                                        : *kPocetni[i]))
                << i;
    }

    // A name of an older file: 8-bit text.
    CEntityPropertyDataSet procitan;
    std::string zapis = Agregat(m_razlicit, 1);
    std::string ime = Z().s(u"Temelji");
    // In version 1 the name directly follows the 4-byte version, hence offset 4. The whole wide
    // string record is replaced by an 8-bit one; a different length does no harm, because the
    // fields are read in sequence.
    zapis.replace(4, ime.size(), Z().s8("Ploca").Bytes());
    ASSERT_EQ(1, Procitaj(procitan, zapis).rezultat);
    EXPECT_EQ(CString(L"Ploca"), procitan.m_strNaziv);
}

TEST_F(EntityPropertyDataSetTest, OlderDataSets)
{
    // Series in plan: a record older than its representative or frame colour gives them the
    // colour of the series bars.
    CEntPrDataSet_SerijaUOsnovi serija;
    // The bar colour 3 is in the common part of the record and is the fallback for the missing
    // colours. It differs from the stored 9, 4 and 5, so the origin of each result can be told.
    serija.m_BojaSipke.m_nBoja = 3;
    serija.m_BojaReprezenta.m_nBoja = 9;
    serija.m_VezaSipkeISerije.m_nBoja = 4;
    serija.m_PunPrikaz.m_nBoja = 5;
    const struct
    {
        int verzija;
        std::string deo;
        int reprezent, okvir, veza;
    } kSerije[] = {
        {3,
         Z().i(3)
             .raw(S(serija.m_BojaReprezenta))
             .raw(S(serija.m_VezaSipkeISerije))
             .raw(S(serija.m_PunPrikaz)),
         9, 3, 4},
        {2, Z().i(2).raw(S(serija.m_VezaSipkeISerije)).raw(S(serija.m_PunPrikaz)), 3, 3, 4},
        {1, Z().i(1).raw(S(serija.m_PunPrikaz)), 3, 3, 8},
    };
    for (const auto& k : kSerije)
    {
        SCOPED_TRACE(k.verzija);
        CEntPrDataSet_SerijaUOsnovi procitana;
        // These starting values, 1, 2 and 8, tell a fallback from an untouched field. For version
        // 2 the representative and the frame both change to 3, the bar colour, and the link is
        // read as 4. For version 1 the link is missing too, but it has no fallback and keeps 8.
        procitana.m_BojaReprezenta.m_nBoja = 1;
        procitana.m_BojaOkvira.m_nBoja = 2;
        procitana.m_VezaSipkeISerije.m_nBoja = 8;
        // The common part must come first: the bar colour has to be known when the derived part
        // fills in the missing colours.
        ASSERT_EQ(1, Procitaj(procitana, Baza(serija) + k.deo).rezultat);
        EXPECT_EQ(k.reprezent, procitana.m_BojaReprezenta.m_nBoja);
        EXPECT_EQ(k.okvir, procitana.m_BojaOkvira.m_nBoja);
        EXPECT_EQ(k.veza, procitana.m_VezaSipkeISerije.m_nBoja);
        EXPECT_EQ(5, procitana.m_PunPrikaz.m_nBoja);
    }

    // Assembly reinforcement of version 1: the series line and the dimension text only.
    const CEntPrDataSet_MontArm& montArm = m_razlicit.m_MontArm;
    CEntPrDataSet_MontArm procitan;
    ASSERT_EQ(
        1, Procitaj(procitan, Z().i(1).raw(S(montArm.m_LinijaSerije)).raw(S(montArm.m_TekstKote))).rezultat);
    EXPECT_EQ(92, procitan.m_LinijaSerije.m_nBoja);
    EXPECT_EQ(95, procitan.m_TekstKote.m_nBojaSimbola);
    const epgJednaBoja* kBoje[] = {&procitan.m_BojaSipke, &procitan.m_PunPrikaz, &procitan.m_BojaOkvira,
                                   &procitan.m_BojaPoprecnogPreseka};
    // These groups are not in a version 1 record, so they show their default colour 7 and not the
    // source's 90, 96, 97 and 91.
    for (const epgJednaBoja* boja : kBoje)
        EXPECT_EQ(7, boja->m_nBoja);
    EXPECT_EQ(7, procitan.m_KotnaLinija.m_nBoja);

    // Bars of version 1 and 2, dialog colours of version 1, BAMTEC of version 1.
    const CEntPrDataSet_Sipka& sipka = m_razlicit.m_Sipka;
    // The four groups that end the record in versions 1 to 3. Version 2 puts the end symbols in
    // front of them, and version 3 puts the layer symbol in front of those.
    std::string jezgro = Z().raw(S(sipka.m_Boja))
                             .raw(S(sipka.m_KotnaLinija))
                             .raw(S(sipka.m_TekstKote))
                             .raw(S(sipka.m_Specifikator));
    CEntPrDataSet_Sipka sipka1;
    ASSERT_EQ(1, Procitaj(sipka1, Z().i(1).raw(jezgro)).rezultat);
    EXPECT_EQ(1, sipka1.m_Boja.m_nBojaSipke);
    EXPECT_EQ(7, sipka1.m_SimbolNavojaSpojnice[3].m_nBoja);
    CEntPrDataSet_Sipka sipka2;
    std::string simboli;
    for (const epgSimbolNavojaSpojnice& simbol : sipka.m_SimbolNavojaSpojnice)
        simboli += S(simbol);
    ASSERT_EQ(1, Procitaj(sipka2, Z().i(2).raw(simboli).raw(jezgro)).rezultat);
    // The fourth end symbol comes from the record, 10 + 3, while the layer symbol, new in version
    // 3, stays at its default 30 although the source holds 20.
    EXPECT_EQ(13, sipka2.m_SimbolNavojaSpojnice[3].m_nBoja);
    EXPECT_EQ(30, sipka2.m_SimbolSloja.m_nBoja);

    CEntPrDataSet_Dijalog dijalog;
    // Version 1 has six colours and no auxiliary line, so a value set beforehand must survive the
    // reading.
    dijalog.m_PomocnaLinija = 0x123456;
    ASSERT_EQ(1, Procitaj(dijalog, Z().i(1).i(1).i(2).i(3).i(4).i(5).i(6)).rezultat);
    EXPECT_EQ(0x123456, dijalog.m_PomocnaLinija);
    EXPECT_EQ(6, dijalog.m_TackastiSimbol);

    CEntPrDataSet_BamTec bamTec;
    const CEntPrDataSet_BamTec& izvor = m_razlicit.m_BamTec;
    // Version 1 holds just the two groups given here; the symbol size and the workshop drawing
    // keep their default colour 7.
    ASSERT_EQ(1, Procitaj(bamTec, Z().i(1).raw(S(izvor.m_Boja)).raw(S(izvor.m_Simbol))).rezultat);
    EXPECT_EQ(100, bamTec.m_Boja.m_nBoja1);
    EXPECT_EQ(101, bamTec.m_Simbol.m_nBoja1);
    EXPECT_EQ(7, bamTec.m_VelicinaSimbola.m_nBoja);
    EXPECT_EQ(7, bamTec.m_RadionickiCrtez.m_nBoja);
}

// A record cut short anywhere leaves the whole set as it was.
TEST_F(EntityPropertyDataSetTest, TruncatedAggregateChangesNothing)
{
    const std::string zapis = Agregat(m_razlicit, 5);
    const CEntityPropertyDataSet pocetni;
    // Length 3 breaks off inside the version, 4 ends right after it, the next two stop somewhere
    // in the nested sets, and the last lacks a single byte. That last case shows that nothing may
    // be applied until the final set has been read.
    for (size_t duzina : {size_t(3), size_t(4), zapis.size() / 3, zapis.size() / 2, zapis.size() - 1})
    {
        SCOPED_TRACE(duzina);
        CEntityPropertyDataSet procitan;
        EXPECT_EQ(0, Procitaj(procitan, zapis.substr(0, duzina)).rezultat);
        EXPECT_EQ(S(pocetni), S(procitan));
    }
}

TEST_F(EntityPropertyDataSetTest, EndSymbolsByKind)
{
    CEntPrDataSet_Sipka sipka;
    const CEntPrDataSet_Sipka& konst = sipka;
    const struct
    {
        int tip, indeks;
    } kTipovi[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}, {-1, 3}};
    // Kinds 0 to 2 select their own symbol; any other kind tested, 7 and -1 included, gives the
    // last one, index 3. Comparing addresses proves that both accessors return the set's own
    // element and not a copy, so changes made through the second one reach the set.
    for (const auto& k : kTipovi)
    {
        EXPECT_EQ(&sipka.m_SimbolNavojaSpojnice[k.indeks], &konst.DajSimbolNavojaSpojnice(k.tip)) << k.tip;
        EXPECT_EQ(&sipka.m_SimbolNavojaSpojnice[k.indeks], &sipka.DajSimbolNavojaSpojniceP(k.tip)) << k.tip;
    }
}

// In a drawing: the class version after the marker "AWizardData", then the record of the
// filer persistence whose data block is the stored set.
TEST_F(EntityPropertyDataSetTest, InADrawing)
{
    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, m_razlicit.WriteToDXF(&dxf));
    ASSERT_GE(dxf.groups().size(), 2u);
    // Group code 100 carries the class marker and 70 a 16-bit integer, here the class version.
    // Both come before the groups of the data block.
    EXPECT_EQ(100, dxf.groups()[0].code);
    EXPECT_EQ(L"AWizardData", dxf.groups()[0].text);
    EXPECT_EQ(70, dxf.groups()[1].code);
    EXPECT_EQ(1, dxf.groups()[1].integer);
    CEntityPropertyDataSet izDxf;
    // A second filer is built from the written groups so that reading starts at the first one.
    AcDbDxfFiler dxfIn(dxf.groups());
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_TRUE(izDxf.generic_is_equal(m_razlicit));

    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, m_razlicit.WriteToDWG(&dwg));
    std::string blok = Agregat(m_razlicit, 5);
    int32_t duzina = (int32_t)blok.size();
    // In DWG the class version is a 16-bit 1, followed by the persistence record: another 16-bit
    // 1, a 32-bit block length and the block. The explicit length 4 is needed because the literal
    // contains zero bytes, at which a plain conversion would stop.
    std::string ocekivano = std::string("\x01\x00\x01\x00", 4) + std::string((const char*)&duzina, 4) + blok;
    EXPECT_EQ(ocekivano, std::string(dwg.bytes().begin(), dwg.bytes().end()));
    CEntityPropertyDataSet izDwg;
    AcDbDwgFiler dwgIn(dwg.bytes());
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&dwgIn));
    EXPECT_TRUE(izDwg.generic_is_equal(m_razlicit));

    // The 2005 layout: the data block holds version 4, without BAMTEC, in DWG and DXF.
    AcDbDwgFiler dwg2005;
    ASSERT_EQ(Acad::eOk, m_razlicit.WriteToDWG2005(&dwg2005));
    // The direct call must not leave the switch on, otherwise later writes would silently use the
    // 2005 layout.
    EXPECT_EQ(0, CFilerUser::GetSaveTo2005Format());
    std::string blok2005 = Zapisi(m_razlicit, 0, true).bytes;
    duzina = (int32_t)blok2005.size();
    EXPECT_EQ(std::string("\x01\x00\x01\x00", 4) + std::string((const char*)&duzina, 4) + blok2005,
              std::string(dwg2005.bytes().begin(), dwg2005.bytes().end()));
    EXPECT_EQ(std::string("\x04\x00\x00\x00", 4), blok2005.substr(0, 4));
    {
        CPrebacivacFileraNaFormat2005 format2005;
        AcDbDwgFiler dwgPrekidac;
        ASSERT_EQ(Acad::eOk, m_razlicit.WriteToDWG(&dwgPrekidac));
        // The switch and the direct call must give identical bytes.
        EXPECT_EQ(dwg2005.bytes(), dwgPrekidac.bytes());
        AcDbDxfFiler dxf2005;
        ASSERT_EQ(Acad::eOk, m_razlicit.WriteToDXF(&dxf2005));
        CEntityPropertyDataSet procitan;
        // A 2005 record has no BAMTEC set, so a value set beforehand must still be there after
        // reading.
        procitan.m_BamTec.m_Boja.m_nBoja1 = 55;
        AcDbDxfFiler dxfIn2005(dxf2005.groups());
        ASSERT_EQ(Acad::eOk, procitan.ReadFromDXF(&dxfIn2005));
        EXPECT_EQ(55, procitan.m_BamTec.m_Boja.m_nBoja1);
        // The 2005 form of MontArm holds the series line and the dimension text; the line colour
        // 92 therefore survives the trip.
        EXPECT_EQ(92, procitan.m_MontArm.m_LinijaSerije.m_nBoja);
        EXPECT_EQ(7, procitan.m_MontArm.m_BojaOkvira.m_nBoja); // not in the 2005 layout
        EXPECT_TRUE(procitan.m_Sipka.m_Boja.generic_is_equal(m_razlicit.m_Sipka.m_Boja));
    }
}

// Records that do not read leave the set as it was.
TEST_F(EntityPropertyDataSetTest, BadRecordsInADrawing)
{
    const std::string pre = S(m_razlicit);
    // Reads into a copy of the filled set, so both a partial change and a reset to defaults would
    // alter the image. The check is made here for every record passed in, and the status is handed
    // back for the caller to compare.
    auto procitajDxf = [&](const std::vector<AcDbDxfFiler::SGroup>& grupe)
    {
        CEntityPropertyDataSet skup = m_razlicit;
        AcDbDxfFiler filer(grupe);
        Acad::ErrorStatus es = skup.ReadFromDXF(&filer);
        EXPECT_EQ(pre, S(skup));
        return es;
    };
    auto procitajDwg = [&](const std::vector<BYTE>& bajtovi)
    {
        CEntityPropertyDataSet skup = m_razlicit;
        AcDbDwgFiler filer(bajtovi);
        Acad::ErrorStatus es = skup.ReadFromDWG(&filer);
        EXPECT_EQ(pre, S(skup));
        return es;
    };

    // The temporary streams write just a marker and a version. A wrong marker gives
    // eInvalidDxfCode, while a right marker with a newer version gives eMakeMeProxy, with which
    // the host keeps the object's data as a proxy.
    AcDbDxfFiler drugiMarker, verzija2;
    CDxfWriteStream(&drugiMarker, L"AWizard", 1);
    CDxfWriteStream(&verzija2, L"AWizardData", 2);
    EXPECT_EQ(Acad::eInvalidDxfCode, procitajDxf(drugiMarker.groups()));
    EXPECT_EQ(Acad::eMakeMeProxy, procitajDxf(verzija2.groups()));

    // Emptied first, so that the text found below can come only from the next read.
    host::ClearCommandLineOutput();
    // The two bytes are the 16-bit class version 2 in little-endian order.
    EXPECT_EQ(Acad::eMakeMeProxy, procitajDwg({2, 0}));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"!EntityPropertyDataSet@"));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L": Class Version Control Break"));

    // A data block that does not hold a whole set.
    CFilerWithAcadPersistence blok;
    // The first 40 bytes hold version 5 and the beginning of the first nested set. The block
    // around them is complete and has a correct length, so the failure comes from reading the set
    // and not from the outer record.
    std::string kratak = Agregat(CEntityPropertyDataSet(), 5).substr(0, 40);
    blok.open(AFiler::omWrite);
    blok.write(kratak.data(), 1, (LONG)kratak.size());
    blok.close();
    AcDbDwgFiler dwg;
    // The block's own writer does not add the class version, so it is written by hand before it,
    // here as a 16-bit value and below through the DXF stream.
    dwg.writeUInt16(1);
    ASSERT_EQ(Acad::eOk, blok.WriteToDWG(&dwg));
    EXPECT_EQ(Acad::eInvalidInput, procitajDwg(dwg.bytes()));
    AcDbDxfFiler dxf;
    CDxfWriteStream(&dxf, L"AWizardData", 1);
    ASSERT_EQ(Acad::eOk, blok.WriteToDXF(&dxf));
    EXPECT_EQ(Acad::eInvalidInput, procitajDxf(dxf.groups()));
}
} // namespace

} // namespace EntityPropertyDataSetTests
