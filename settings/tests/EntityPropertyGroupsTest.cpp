/*
 * Checks how property groups are stored in a filer and read back, byte for byte, and how position
 * labels and label heights are worked out. Redovi pairs filled groups with their expected current
 * and 2005 records, and four tests loop over that table through CFilerUser. The other tests build
 * records by hand for older versions, cut data and out-of-range values. The 2005 layout is chosen
 * by a living CPrebacivacFileraNaFormat2005 object or by the third argument of Zapisi, so expected
 * current records are made while no such object lives. The message box log is shared state,
 * cleared in SetUp.
 */
#include "settings/EntityPropertyGroups.h"
#include "settings/tests/GroupRecords.h"
#include "testkit/ScratchFolder.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace EntityPropertyGroupsTests
{
namespace
{
using Z = CZapis;

// Gets the 2005 bytes through the third argument of Zapisi, so it works without a
// CPrebacivacFileraNaFormat2005 object and leaves the layout of other writes alone. The
// epgTekstKote row needs this for nested fonts while the same row also builds a current record.
std::string Slika2005(const CFilerUser& group)
{
    return Zapisi(group, 0, true).bytes;
}

// One group with every field changed from its default, and what it stores.
struct SRed
{
    std::string ime;
    // Shared ownership keeps the row copyable, which filling a vector from a braced list requires;
    // a unique_ptr here would not compile.
    std::shared_ptr<CFilerUser> grupa;
    // The rows hold groups through the base class, so a loop can't name the concrete type. This
    // factory remembers it and gives a fresh object to read into.
    std::function<std::unique_ptr<CFilerUser>()> nova; // a default group of the same class
    // Highest version the group knows; the refusal test uses this number plus one as the first
    // unknown version.
    int verzija;
    std::string zapis;                    // current layout
    // An empty string differs from none: with an empty string the 2005 write succeeds and stores
    // no bytes, with none it returns 0.
    std::optional<std::string> zapis2005; // none: the group has no 2005 layout
};

using SZapisi = std::pair<std::string, std::optional<std::string>>;

// popuni both changes the group and returns the records expected for it, which keeps the values
// and the bytes side by side. G is known only here, so the factory and the version are captured
// here too.
template <class G, class F> SRed Red(const char* ime, F popuni)
{
    auto g = std::make_shared<G>();
    // Has to run before the row is put together: it fills the object that g shares with the row,
    // and some records are made from nested groups that popuni has just changed.
    SZapisi zapisi = popuni(*g);
    return {ime, g, [] { return std::make_unique<G>(); }, G::Verzija, zapisi.first, zapisi.second};
}

// For groups whose 2005 layout is byte for byte the current one, version number included.
SZapisi Isti(const std::string& zapis)
{
    return {zapis, zapis};
}

// Builds new groups and records on each call, so a test can't disturb the rows of another.
// Composite rows call Slika for their nested groups and expect the current layout from it, so call
// this before a 2005 switch is created. A new group needs a row here to be covered by the four
// table tests.
std::vector<SRed> Redovi()
{
    return {
        Red<epgLinijaSerije>("epgLinijaSerije",
                             [](epgLinijaSerije& g)
                             {
                                 g.m_nBoja = 1;
                                 g.m_nTipSimbola = 20;
                                 g.m_dVelicinaSimbola = 0.003;
                                 g.m_dVelicinaGranicnika = 0.005;
                                 // Version 2, colour, kind, then two sizes: three 4-byte integers
                                 // and two 8-byte doubles make 28 bytes. Kind 20 is the highest
                                 // one this group accepts on reading.
                                 return Isti(Z().i(2).i(1).i(20).d(0.003).d(0.005));
                             }),
        Red<epgRibljaKost>("epgRibljaKost",
                           [](epgRibljaKost& g)
                           {
                               g.m_nBoja = 1;
                               g.m_dVelicinaSimbola = 0.003;
                               g.m_dVelicinaCrtica = 0.004;
                               g.m_dVelicinaTackica = 0.005;
                               return Isti(Z().i(1).i(1).d(0.003).d(0.004).d(0.005));
                           }),
        Red<epgVezaSipkeISerije>("epgVezaSipkeISerije",
                                 [](epgVezaSipkeISerije& g)
                                 {
                                     g.m_nBoja = 1;
                                     g.m_nTipSimbola = 10;
                                     g.m_dVelicinaSimbola = 0.003;
                                     return Isti(Z().i(1).i(1).i(10).d(0.003));
                                 }),
        Red<epgPokazivac>("epgPokazivac",
                          [](epgPokazivac& g)
                          {
                              g.m_bSopstvenaBoja = 1;
                              g.m_nBoja = 2;
                              g.m_dVelicina = 0.003;
                              return Isti(Z().i(1).i(1).i(2).d(0.003));
                          }),
        Red<epgSimbolNavojaSpojnice>("epgSimbolNavojaSpojnice",
                                     [](epgSimbolNavojaSpojnice& g)
                                     {
                                         g.m_nIndeksBrojaNavoja = 4;
                                         g.m_bSopstvenaBoja = 1;
                                         g.m_nBoja = 2;
                                         g.m_dVisina = 0.003;
                                         g.m_dSirina = 0.004;
                                         // The empty 2005 record means a write that succeeds
                                         // without storing even a version number.
                                         return SZapisi{Z().i(1).i(4).i(1).i(2).d(0.003).d(0.004), ""};
                                     }),
        Red<epgSimbolSloja>("epgSimbolSloja",
                            [](epgSimbolSloja& g)
                            {
                                g.m_bSopstvenaBoja = 0;
                                g.m_nBoja = 3;
                                g.m_dVisina = 0.002;
                                g.m_dSirina = 0.003;
                                return SZapisi{Z().i(1).i(0).i(3).d(0.002).d(0.003), ""};
                            }),
        Red<epgBojaSipke>("epgBojaSipke",
                          [](epgBojaSipke& g)
                          {
                              g.m_nBojaSipke = 1;
                              g.m_nBojaUzengije = 2;
                              g.m_nBojaReprezentaSipke = 3;
                              g.m_nBojaReprezentaUzengije = 4;
                              g.m_PokazivacSipke.m_bSopstvenaBoja = 1;
                              g.m_PokazivacSipke.m_dVelicina = 0.003;
                              g.m_Tacka.m_nBoja = 5;
                              // The colour isn't changed above, so the 7 in this record is the
                              // pointer's default; the flag 1 and the size 0.003 are the changed
                              // values.
                              std::string pokazivac = Z().i(1).i(1).i(7).d(0.003);
                              // Only the colour 5 is changed for the point; the flag 0 and the
                              // size 0.001 are its defaults.
                              std::string tacka = Z().i(1).i(0).i(5).d(0.001);
                              // Newer fields go in front of older ones: version 4 put the point
                              // first, then come the pointer and the fourth colour, and the three
                              // oldest colours end the record. The 2005 form is version 3, the
                              // same without the point.
                              return SZapisi{Z().i(4).raw(tacka).raw(pokazivac).i(4).i(1).i(2).i(3),
                                             Z().i(3).raw(pokazivac).i(4).i(1).i(2).i(3).Bytes()};
                          }),
        Red<epgBojaMreze>("epgBojaMreze",
                          [](epgBojaMreze& g)
                          {
                              g.m_nBojaMreze = 1;
                              g.m_nBojaReprezenta = 2;
                              g.m_nBojaSimbolaUPreseku = 3;
                              g.m_nBojaDijagonale = 4;
                              // The diagonal colour 4 stands before the three older colours
                              // because version 2 added it in front; version 1 has just 1, 2, 3
                              // after its number.
                              return Isti(Z().i(2).i(4).i(1).i(2).i(3));
                          }),
        Red<epgSerijaSipkaBoja>("epgSerijaSipkaBoja",
                                [](epgSerijaSipkaBoja& g)
                                {
                                    g.m_nBoja = 3;
                                    return Isti(Z().i(1).i(3));
                                }),
        Red<epgSerijaPunPrikaz>("epgSerijaPunPrikaz",
                                [](epgSerijaPunPrikaz& g)
                                {
                                    g.m_nBoja = 3;
                                    return Isti(Z().i(1).i(3));
                                }),
        Red<epgPoprecniPresekSipkaBoja>("epgPoprecniPresekSipkaBoja",
                                        [](epgPoprecniPresekSipkaBoja& g)
                                        {
                                            g.m_nBoja = 3;
                                            return Isti(Z().i(1).i(3));
                                        }),
        Red<epgPoprecniPresekKotnaLinijaBoja>(
            "epgPoprecniPresekKotnaLinijaBoja",
            [](epgPoprecniPresekKotnaLinijaBoja& g)
            {
                g.m_nBoja = 3;
                g.m_dZazor = 0.006;
                // The gap 0.006 belongs to version 2 and precedes the colour. The 2005 form falls
                // back to version 1 and drops it, so a 2005 record can't carry a changed gap.
                return SZapisi{Z().i(2).d(0.006).i(3), Z().i(1).i(3).Bytes()};
            }),
        Red<epgPravacNosenjaMreze>("epgPravacNosenjaMreze",
                                   [](epgPravacNosenjaMreze& g)
                                   {
                                       g.m_nTipSimbola = 5;
                                       g.m_nBoja = 3;
                                       g.m_nZastavica = 0;
                                       g.m_dVelicina = 0.004;
                                       return Isti(Z().i(1).i(5).i(3).i(0).d(0.004));
                                   }),
        Red<epgSimbolPresekaZavrsetak>("epgSimbolPresekaZavrsetak",
                                       [](epgSimbolPresekaZavrsetak& g)
                                       {
                                           g.m_nTipSimbola = 10;
                                           g.m_nBoja = 3;
                                           g.m_dVisina = 0.003;
                                           g.m_dSirina = 0.004;
                                           return Isti(Z().i(1).i(10).i(3).d(0.003).d(0.004));
                                       }),
        Red<epgSimbolPresekaLinija>("epgSimbolPresekaLinija",
                                    [](epgSimbolPresekaLinija& g)
                                    {
                                        g.m_nTipLinije = 4;
                                        g.m_nBoja = 3;
                                        g.m_dRelGustina = 2.0;
                                        return Isti(Z().i(1).i(4).i(3).d(2.0));
                                    }),
        Red<epgFont>("epgFont",
                     [](epgFont& g)
                     {
                         // U+010C lies outside Latin-1, so the name comes back intact only if the
                         // record keeps wide characters.
                         g.m_strImeFonta = L"Times \u010C";
                         g.m_dVisina = 0.003;
                         g.m_nBoja = 3;
                         g.m_bPodebljan = 1;
                         g.m_bKurziv = 1;
                         g.m_bPodvucen = 1;
                         g.m_nKlasaFonta = 1;
                         g.m_dFaktorSirine = 0.8;
                         // The record runs from newest to oldest: version 3 added the width factor
                         // 0.8, version 2 the font class 1, and the name, height, colour and three
                         // style flags were there in version 1.
                         return Isti(Z().i(3).d(0.8).i(1).s(u"Times \u010C").d(0.003).i(3).i(1).i(1).i(1));
                     }),
        Red<epgFormatPozicije>(
            "epgFormatPozicije",
            [](epgFormatPozicije& g)
            {
                g.m_bRimskiBrojevi = 1;
                g.m_strSeparator = L"x";
                g.m_bPrikazIndeksaSecenja = 0;
                g.m_eDodatnaOznaka = epgFormatPozicije::edoIza;
                // The first 2 is the version and the second is edoIza. Version 1, used for 2005,
                // has no place for the additional mark.
                return SZapisi{Z().i(2).i(2).i(1).s(u"x").i(0), Z().i(1).i(1).s(u"x").i(0).Bytes()};
            }),
        Red<epgKotnaLinija>("epgKotnaLinija",
                            [](epgKotnaLinija& g)
                            {
                                g.m_nBoja = 3;
                                g.m_nTipSimbola = 20;
                                g.m_dVelicinaSimbola = 0.003;
                                g.m_dUgaoStrelice = 0.7;
                                g.m_nBojaPokazivaca = 4;
                                g.m_dZazor = 0.006;
                                // Versions 5, 4 and 3 each put one field in front: the gap 0.006,
                                // the pointer colour 4, the arrow angle 0.7. The 2005 form is
                                // version 3, so it keeps the angle and loses the other two.
                                return SZapisi{Z().i(5).d(0.006).i(4).d(0.7).i(3).i(20).d(0.003),
                                               Z().i(3).d(0.7).i(3).i(20).d(0.003).Bytes()};
                            }),
        Red<epgTekstKote>("epgTekstKote",
                          [](epgTekstKote& g)
                          {
                              g.m_FontPozicije.m_dVisina = 0.003;
                              g.m_eTipSimbola = epgTekstKote::etsPrecrtanRomb;
                              g.m_nBojaSimbola = 3;
                              g.m_dRelVelicinaSimbola = 1.5;
                              g.m_dRelVelicinaMalogSimbola = 0.6;
                              g.m_dRelRazmakSimbola = 1.1;
                              g.m_FontKote.m_nBoja = 2;
                              g.m_FormatPozicije.m_bRimskiBrojevi = 1;
                              g.m_FormatPozicije.m_eDodatnaOznaka = epgFormatPozicije::edoIza;
                              // The two records differ in more than the version. Version 3 lacks
                              // the sizes 0.6 and 1.1, its nested position format is version 1
                              // without the additional mark, and the crossed rhombus, kind 7, is
                              // stored as the plain kind 2. The nested format is spelled out by
                              // hand there, so its bytes are checked without relying on the
                              // writer.
                              return SZapisi{Z().i(5)
                                                 .d(0.6)
                                                 .d(1.1)
                                                 .raw(Slika(g.m_FormatPozicije))
                                                 .d(1.5)
                                                 .raw(Slika(g.m_FontPozicije))
                                                 .i(7)
                                                 .i(3)
                                                 .raw(Slika(g.m_FontKote)),
                                             Z().i(3)
                                                 .raw(Z().i(1).i(1).s(u"-").i(1))
                                                 .d(1.5)
                                                 .raw(Slika2005(g.m_FontPozicije))
                                                 .i(2)
                                                 .i(3)
                                                 .raw(Slika2005(g.m_FontKote))
                                                 .Bytes()};
                          }),
        Red<epgSimbolPresekaIzvoriste>(
            "epgSimbolPresekaIzvoriste",
            [](epgSimbolPresekaIzvoriste& g)
            {
                g.m_Font.m_strImeFonta = L"Courier";
                g.m_Zavrsetak.m_nTipSimbola = 5;
                g.m_Linija.m_nTipLinije = 2;
                // The group adds just its own version number; each nested group brings its own
                // version inside its bytes.
                return Isti(Z().i(1).raw(Slika(g.m_Font)).raw(Slika(g.m_Zavrsetak)).raw(Slika(g.m_Linija)));
            }),
        Red<epgSimbolPresekaOdrediste>("epgSimbolPresekaOdrediste",
                                       [](epgSimbolPresekaOdrediste& g)
                                       {
                                           g.m_Font.m_nBoja = 4;
                                           g.m_nBojaLinije = 3;
                                           // Version 2 keeps a single font and the line colour,
                                           // where version 1 held two fonts and a whole line
                                           // group.
                                           return Isti(Z().i(2).raw(Slika(g.m_Font)).i(3));
                                       }),
        Red<epgSpecifikatorSipke>("epgSpecifikatorSipke",
                                  [](epgSpecifikatorSipke& g)
                                  {
                                      g.m_Font.m_bKurziv = 1;
                                      g.m_nBojaSpecifikatoraSipke = 1;
                                      g.m_nBojaSpecifikatoraUzengije = 2;
                                      // Both colours came with version 2 and stand before the
                                      // font, which is all that version 1 has.
                                      return Isti(Z().i(2).i(1).i(2).raw(Slika(g.m_Font)));
                                  }),
        Red<epgBojaBamTeca>("epgBojaBamTeca",
                            [](epgBojaBamTeca& g)
                            {
                                g.m_nBoja1 = 1;
                                g.m_nBoja2 = 2;
                                g.m_nBoja3 = 3;
                                g.m_nBoja4 = 4;
                                g.m_nBoja5 = 5;
                                // No 2005 layout, so with the switch on the write has to fail
                                // instead of falling back to the current record.
                                return SZapisi{Z().i(1).i(1).i(2).i(3).i(4).i(5), std::nullopt};
                            }),
        Red<epgSimvolBamTeca>("epgSimvolBamTeca",
                              [](epgSimvolBamTeca& g)
                              {
                                  g.m_nBoja1 = 1;
                                  g.m_nBoja2 = 2;
                                  g.m_nBoja3 = 3;
                                  g.m_Tekst.m_eTipSimbola = epgTekstKote::etsOsmougao;
                                  std::string tekst = Slika(g.m_Tekst);
                                  // The nested text must begin with version 5. Checking the first
                                  // four bytes here ties the record below to the current text
                                  // layout, since the rest of it is taken from the writer itself.
                                  // It runs on each call of Redovi.
                                  EXPECT_EQ(CZapis().i(5).Bytes(), tekst.substr(0, 4));
                                  // The text sits between the second and third colours, so the
                                  // third colour also shows that the nested read stopped at the
                                  // right byte.
                                  return SZapisi{Z().i(1).i(1).i(2).raw(tekst).i(3), std::nullopt};
                              }),
        Red<epgBamTecVelicinaSimvola>("epgBamTecVelicinaSimvola",
                                      [](epgBamTecVelicinaSimvola& g)
                                      {
                                          g.m_nBoja = 3;
                                          g.m_dVelicina1 = 0.003;
                                          g.m_dVelicina2 = 0.004;
                                          return SZapisi{Z().i(1).i(3).d(0.003).d(0.004), std::nullopt};
                                      }),
        Red<epgBamTecRadionickiCrtez>(
            "epgBamTecRadionickiCrtez",
            [](epgBamTecRadionickiCrtez& g)
            {
                g.m_Tekst.m_nBojaSimbola = 6;
                g.m_nBoja = 3;
                g.m_dVelicina1 = 0.003;
                g.m_dVelicina2 = 0.004;
                return SZapisi{Z().i(1).i(3).d(0.003).d(0.004).raw(Slika(g.m_Tekst)), std::nullopt};
            }),
    };
}

class EntityPropertyGroupsTest : public ::testing::Test
{
protected:
    // The log and the prepared answers outlive a single test, and several tests count the log
    // entries or expect none, so both start empty.
    void SetUp() override
    {
        os::ClearMessageBoxAnswers();
        os::ClearMessageBoxLog();
    }

    CScratchFolder m_folder;
};

// Goes both ways for each row: the filled group must give the expected bytes, and those bytes must
// turn a default group into an equal one.
TEST_F(EntityPropertyGroupsTest, EveryGroupStoresItsFieldsAndReadsThemBackIntoADefaultGroup)
{
    for (const SRed& red : Redovi())
    {
        SCOPED_TRACE(red.ime);
        SSlika slika = Zapisi(*red.grupa);
        EXPECT_EQ(1, slika.rezultat);
        EXPECT_EQ(red.zapis, slika.bytes);

        auto procitana = red.nova();
        // Without this a field left at its default in Redovi could hide a reader that skips
        // everything, as the result would look right anyway. The assert ends the test at the first
        // such row.
        ASSERT_NE(red.zapis, Slika(*procitana)) << "the changed fields must differ from the defaults";
        SCitanje citanje = Procitaj(*procitana, red.zapis);
        EXPECT_EQ(1, citanje.rezultat);
        // The reader has to consume the record to its end; leftover bytes would shift whatever
        // follows it in a drawing.
        EXPECT_EQ((LONG)red.zapis.size(), citanje.procitano);
        EXPECT_EQ(red.zapis, Slika(*procitana));
        // Matching bytes don't prove that the group's own comparison works, so it is asked
        // separately.
        EXPECT_TRUE(procitana->generic_is_equal(*red.grupa));
    }
}

// Writes each group along both routes to the 2005 layout and expects the same bytes from them.
TEST_F(EntityPropertyGroupsTest, WithThe2005SwitchEveryGroupWritesIts2005LayoutWhichReadsBack)
{
    // Must come before the switch below. Redovi takes nested groups from Slika in the current
    // layout, and with the switch on those parts would come out in the 2005 form.
    const std::vector<SRed> redovi = Redovi();
    // Takes effect from here to the end of the test, for the plain Zapisi calls.
    CPrebacivacFileraNaFormat2005 switch2005;
    for (const SRed& red : redovi)
    {
        SCOPED_TRACE(red.ime);
        SSlika kroz = Zapisi(*red.grupa);
        // The third argument asks for the 2005 layout directly, with no need for the switch.
        SSlika direktno = Zapisi(*red.grupa, 0, true);
        if (!red.zapis2005)
        {
            // No 2005 layout: nothing is written and the write fails.
            EXPECT_EQ(0, kroz.rezultat);
            EXPECT_EQ("", kroz.bytes);
            EXPECT_EQ(0, direktno.rezultat);
            EXPECT_EQ("", direktno.bytes);
            continue;
        }
        EXPECT_EQ(1, kroz.rezultat);
        EXPECT_EQ(*red.zapis2005, kroz.bytes);
        EXPECT_EQ(1, direktno.rezultat);
        EXPECT_EQ(*red.zapis2005, direktno.bytes);
        // An empty record has no version number, so there is nothing to read back.
        if (red.zapis2005->empty()) continue;
        auto procitana = red.nova();
        SCitanje citanje = Procitaj(*procitana, *red.zapis2005);
        EXPECT_EQ(1, citanje.rezultat);
        // The reader goes by the version in the record, so an older layout is also consumed to its
        // last byte. Field values aren't compared, since some layouts lose fields.
        EXPECT_EQ((LONG)red.zapis2005->size(), citanje.procitano);
    }
    // A missing 2005 layout is reported by the result alone, with no message box.
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

TEST_F(EntityPropertyGroupsTest, UnknownVersionsAreRefusedBeforeAnyFieldIsRead)
{
    for (const SRed& red : Redovi())
    {
        SCOPED_TRACE(red.ime);
        // Takes values below and above the known range. For epgKotnaLinija, whose version is 5,
        // the numbers are 0, 6 and -2.
        for (int verzija : {0, red.verzija + 1, -2})
        {
            // Cleared for each version, since exactly one message per refused read is expected
            // below.
            os::ClearMessageBoxLog();
            auto procitana = red.nova();
            std::string pre = Slika(*procitana);
            // The row's whole record follows the bad version, so the read can't fail for want of
            // bytes; only the version can be the cause.
            SCitanje citanje = Procitaj(*procitana, Z().i(verzija).raw(red.zapis));
            EXPECT_EQ(0, citanje.rezultat);
            // Four bytes are the version number alone, which proves that the reader stopped before
            // the first field.
            EXPECT_EQ(4, citanje.procitano);
            EXPECT_EQ(pre, Slika(*procitana));
            // An assert and not an expect, because the next line takes the first entry of the log.
            ASSERT_EQ(1u, os::MessageBoxLog().size());
            const std::wstring& tekst = os::MessageBoxLog()[0].text;
            EXPECT_EQ(0u, tekst.find(L"[EntityPropertyGroups : ")) << tekst;
            EXPECT_NE(std::wstring::npos,
                      tekst.find(L"Object version error! Version: " + std::to_wstring(verzija)))
                << tekst;
        }
    }
}

// Cuts each record at each length below its full size, for reading and for writing. A 28-byte
// record is tried with 0 to 27 bytes, so a missing check on a single field shows up at the lengths
// that end inside it.
TEST_F(EntityPropertyGroupsTest, ShortRecordsAndFailingWritesFail)
{
    for (const SRed& red : Redovi())
    {
        SCOPED_TRACE(red.ime);
        for (size_t n = 0; n < red.zapis.size(); ++n)
        {
            auto procitana = red.nova();
            ASSERT_EQ(0, Procitaj(*procitana, red.zapis.substr(0, n)).rezultat) << n;

            // This filer takes n bytes at most. As n stays below the record size, some write
            // inside ToFiler must fail, and the group has to pass that failure on.
            COgranicenFiler filer((LONG)n);
            filer.open(AFiler::omWrite);
            ASSERT_EQ(0, red.grupa->ToFiler(filer)) << n;
            filer.close();
        }
    }
    // Running out of data is reported by the result alone. That includes cuts inside the version
    // number, which must not be taken for an unknown version.
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

TEST_F(EntityPropertyGroupsTest, AShortRecordKeepsWhatItReadAndLeavesTheRest)
{
    epgBojaSipke boja;
    // These two values differ from the ones a complete record would bring, so it shows whether the
    // reader got as far as their fields.
    boja.m_PokazivacSipke.m_nBoja = 2;
    boja.m_nBojaSipke = 9;
    // Version 4 that ends after the point marker.
    EXPECT_EQ(0, Procitaj(boja, Z().i(4).i(1).i(1).i(5).d(0.004).i(1)).rezultat);
    // The point was read whole (version 1, flag 1, colour 5, size 0.004) and the last 1 is just
    // the version of the pointer. A failed read isn't rolled back: the point keeps its new colour
    // while the pointer and the bar colour stay as set. Callers can't count on an unchanged group
    // after a result of 0.
    EXPECT_EQ(5, boja.m_Tacka.m_nBoja);
    EXPECT_EQ(2, boja.m_PokazivacSipke.m_nBoja);
    EXPECT_EQ(9, boja.m_nBojaSipke);

    // A face name that cannot be read leaves the name as it was.
    epgFont font;
    EXPECT_EQ(0, Procitaj(font, Z().i(1).i(-2).i(5).i(0)).rezultat);
    // Arial is the name a default font carries, so the failed read has neither emptied nor
    // replaced it.
    EXPECT_EQ(CString(L"Arial"), font.m_strImeFonta);
}

// A number that is NaN or infinite fails the read and is not taken.
TEST_F(EntityPropertyGroupsTest, NumbersThatAreNotFiniteAreRefused)
{
    for (double los : {std::nan(""), HUGE_VAL, -HUGE_VAL})
    {
        epgSimbolPresekaLinija g;
        // The number is the last field of the record, so the kind and colour before it are read
        // normally and only this field has to keep its 0.5.
        g.m_dRelGustina = 0.5;
        EXPECT_EQ(0, Procitaj(g, Z().i(1).i(4).i(3).d(los)).rezultat) << los;
        EXPECT_EQ(0.5, g.m_dRelGustina);
    }
}

TEST_F(EntityPropertyGroupsTest, OldEndCodesOfSeriesAndDimensionLinesBecomeTheCurrentKinds)
{
    const struct
    {
        // One old code maps to different kinds in the two groups: code 4 becomes 1 for a series
        // line and 8 for a dimension line. Codes of 8 and above and negative ones give 0 in both,
        // not the group default that newer versions fall back to.
        int kod, linijaSerije, kotnaLinija;
    } kKodovi[] = {{0, 3, 2},  {1, 6, 5},  {2, 5, 0}, {3, 8, 1}, {4, 1, 8},  {5, 2, 9},
                   {6, 9, 10}, {7, 10, 0}, {8, 0, 0}, {9, 0, 0}, {-1, 0, 0}, {1000, 0, 0}};
    for (const auto& k : kKodovi)
    {
        SCOPED_TRACE(k.kod);
        epgLinijaSerije serija;
        SCitanje citanje = Procitaj(serija, Z().i(1).i(4).i(k.kod).d(0.003).d(0.006));
        EXPECT_EQ(1, citanje.rezultat);
        // Three integers and two doubles, 3 * 4 + 2 * 8 = 28. Version 1 of the series line differs
        // from version 2 in its kind codes, not in its length.
        EXPECT_EQ(28, citanje.procitano);
        EXPECT_EQ(k.linijaSerije, serija.m_nTipSimbola);
        EXPECT_EQ(4, serija.m_nBoja);
        EXPECT_EQ(0.006, serija.m_dVelicinaGranicnika);

        epgKotnaLinija kotna;
        // These three fields came after version 1. They are set to unusual values so that the
        // checks below can tell a kept value from a reset one.
        kotna.m_dUgaoStrelice = 0.9;
        kotna.m_nBojaPokazivaca = 5;
        kotna.m_dZazor = 0.008;
        citanje = Procitaj(kotna, Z().i(1).i(4).i(k.kod).d(0.003));
        EXPECT_EQ(1, citanje.rezultat);
        // Version 1 of the dimension line has one double, so 3 * 4 + 8 = 20.
        EXPECT_EQ(20, citanje.procitano);
        EXPECT_EQ(k.kotnaLinija, kotna.m_nTipSimbola);
        EXPECT_EQ(4, kotna.m_nBoja);
        EXPECT_EQ(0.003, kotna.m_dVelicinaSimbola);
        EXPECT_EQ(0.9, kotna.m_dUgaoStrelice);
        EXPECT_EQ(5, kotna.m_nBojaPokazivaca);
        EXPECT_EQ(0.008, kotna.m_dZazor);
    }
}

// Reads old records into groups whose newer fields were changed beforehand. Those fields must
// survive, so what an old drawing yields for them depends on the object that the caller passes in.
TEST_F(EntityPropertyGroupsTest, OlderVersionsLeaveTheFieldsTheyLackAsTheyWere)
{
    epgBojaSipke boja;
    boja.m_PokazivacSipke.m_dVelicina = 0.004;
    boja.m_Tacka.m_nBoja = 6;
    boja.m_nBojaReprezentaUzengije = 8;
    // Taken before the read, to compare the nested groups as a whole afterwards.
    std::string pokazivac = Slika(boja.m_PokazivacSipke), tacka = Slika(boja.m_Tacka);
    // Version 1 has three colours; the fourth colour, the pointer and the point aren't in it and
    // keep their values.
    EXPECT_EQ(1, Procitaj(boja, Z().i(1).i(1).i(2).i(3)).rezultat);
    EXPECT_EQ(1, boja.m_nBojaSipke);
    EXPECT_EQ(2, boja.m_nBojaUzengije);
    EXPECT_EQ(3, boja.m_nBojaReprezentaSipke);
    EXPECT_EQ(8, boja.m_nBojaReprezentaUzengije);
    EXPECT_EQ(pokazivac, Slika(boja.m_PokazivacSipke));
    EXPECT_EQ(tacka, Slika(boja.m_Tacka));

    epgBojaMreze mreza;
    mreza.m_nBojaDijagonale = 9;
    EXPECT_EQ(1, Procitaj(mreza, Z().i(1).i(1).i(2).i(3)).rezultat);
    EXPECT_EQ(9, mreza.m_nBojaDijagonale);
    EXPECT_EQ(3, mreza.m_nBojaSimbolaUPreseku);

    // Version 1 of a font in the 8-bit form of the code page.
    epgFont font;
    font.m_nKlasaFonta = 1;
    font.m_dFaktorSirine = 0.7;
    // The name is stored in 8-bit form here, and byte 0xE9 has to come back as U+00E9. Class and
    // width factor are later additions and stay at 1 and 0.7.
    EXPECT_EQ(1, Procitaj(font, Z().i(1).s8("Caf\xE9").d(0.003).i(2).i(1).i(0).i(1)).rezultat);
    EXPECT_EQ(CString(L"Caf\u00E9"), font.m_strImeFonta);
    EXPECT_EQ(0.003, font.m_dVisina);
    EXPECT_EQ(1, font.m_bPodvucen);
    EXPECT_EQ(1, font.m_nKlasaFonta);
    EXPECT_EQ(0.7, font.m_dFaktorSirine);
    // Version 2 has the class but not the width factor, so the class goes from 1 to 0 and the
    // factor stays 0.7.
    EXPECT_EQ(1, Procitaj(font, Z().i(2).i(0).s(u"Arial").d(0.002).i(7).i(0).i(0).i(0)).rezultat);
    EXPECT_EQ(0, font.m_nKlasaFonta);
    EXPECT_EQ(0.7, font.m_dFaktorSirine);

    // The position format of version 1 has no additional mark.
    epgFormatPozicije format;
    format.m_eDodatnaOznaka = epgFormatPozicije::edoUmesto;
    // Roman numerals 1, separator, cutting index 0; the mark set above is kept because the record
    // has no field for it.
    EXPECT_EQ(1, Procitaj(format, Z().i(1).i(1).s(u"/").i(0)).rezultat);
    EXPECT_EQ(epgFormatPozicije::edoUmesto, format.m_eDodatnaOznaka);
    EXPECT_EQ(CString(L"/"), format.m_strSeparator);

    // Each older dimension-text version reads its tail.
    epgTekstKote tekst;
    tekst.m_dRelVelicinaMalogSimbola = 0.7;
    tekst.m_dRelRazmakSimbola = 1.3;
    epgFont font2;
    font2.m_dVisina = 0.004;
    // Version 2 begins with the relative size 2.0 and has no position format. After the first font
    // come kind 3 and colour 5, then the second font.
    EXPECT_EQ(1, Procitaj(tekst, Z().i(2).d(2.0).raw(Slika(font2)).i(3).i(5).raw(Slika(font2))).rezultat);
    EXPECT_EQ(2.0, tekst.m_dRelVelicinaSimbola);
    EXPECT_EQ(epgTekstKote::etsOsmougao, tekst.m_eTipSimbola);
    EXPECT_EQ(5, tekst.m_nBojaSimbola);
    EXPECT_EQ(0.004, tekst.m_FontKote.m_dVisina);
    EXPECT_EQ(0.7, tekst.m_dRelVelicinaMalogSimbola);
    EXPECT_EQ(1.3, tekst.m_dRelRazmakSimbola);
}

// Writes and reads with the switch on, then looks at the fields that the 2005 record couldn't
// carry.
TEST_F(EntityPropertyGroupsTest, GroupsThatLostFieldsInThe2005LayoutReadBackWithDefaults)
{
    CPrebacivacFileraNaFormat2005 switch2005;

    epgBojaSipke boja;
    boja.m_Tacka.m_nBoja = 5;
    boja.m_PokazivacSipke.m_nBoja = 4;
    epgBojaSipke bojaProcitana;
    EXPECT_EQ(1, Procitaj(bojaProcitana, Zapisi(boja).bytes).rezultat);
    // The point was written with colour 5, but version 3 has no point, so the fresh object still
    // shows its default 7. The pointer is part of version 3 and its colour 4 survives.
    EXPECT_EQ(7, bojaProcitana.m_Tacka.m_nBoja);
    EXPECT_EQ(4, bojaProcitana.m_PokazivacSipke.m_nBoja);

    epgPoprecniPresekKotnaLinijaBoja kotna;
    kotna.m_nBoja = 3;
    kotna.m_dZazor = 0.009;
    epgPoprecniPresekKotnaLinijaBoja kotnaProcitana;
    // Set away from the default on purpose: reading version 1 of this group resets the gap to
    // 0.005 and doesn't leave it as it was. That is unlike the groups in the test of older
    // versions, and a reader that merely skipped the field would leave 0.009 here.
    kotnaProcitana.m_dZazor = 0.009;
    EXPECT_EQ(1, Procitaj(kotnaProcitana, Zapisi(kotna).bytes).rezultat);
    EXPECT_EQ(3, kotnaProcitana.m_nBoja);
    EXPECT_EQ(0.005, kotnaProcitana.m_dZazor);

    epgSimbolPresekaIzvoriste izvoriste;
    izvoriste.m_Font.m_strImeFonta = L"Courier";
    izvoriste.m_Zavrsetak.m_nTipSimbola = 9;
    izvoriste.m_Linija.m_dRelGustina = 0.5;
    epgSimbolPresekaIzvoriste izvoristeProcitano;
    EXPECT_EQ(1, Procitaj(izvoristeProcitano, Zapisi(izvoriste).bytes).rezultat);
    // The three nested groups have the same layout in both formats, so nothing is lost and the
    // whole group compares equal.
    EXPECT_TRUE(izvoristeProcitano.generic_is_equal(izvoriste));
}

TEST_F(EntityPropertyGroupsTest, The2005LayoutOfADimensionTextFoldsCrossedSymbols)
{
    // Kinds 0 to 4 are stored as they are; kinds 5 to 8 lose their cross and become 0 to 3, so
    // kind 7 is read back as 2. Kind 4 has no crossed partner here.
    const int kPlain[] = {0, 1, 2, 3, 4, 0, 1, 2, 3};
    for (int tip = 0; tip < 9; ++tip)
    {
        SCOPED_TRACE(tip);
        epgTekstKote tekst;
        tekst.m_eTipSimbola = (epgTekstKote::ETipSimbola)tip;
        tekst.m_dRelVelicinaMalogSimbola = 0.8;
        tekst.m_dRelRazmakSimbola = 2.0;
        tekst.m_FormatPozicije.m_eDodatnaOznaka = epgFormatPozicije::edoIspred;
        // Declared outside the block because the switch has to end before the reading starts; the
        // record is written in the 2005 layout and read with the switch off.
        std::string zapis;
        {
            CPrebacivacFileraNaFormat2005 switch2005;
            zapis = Zapisi(tekst).bytes;
        }
        epgTekstKote procitan;
        // Differs from the mark that was written, edoIspred. As the nested format is version 1 and
        // stores no mark, the value set here must remain.
        procitan.m_FormatPozicije.m_eDodatnaOznaka = epgFormatPozicije::edoIza;
        EXPECT_EQ(1, Procitaj(procitan, zapis).rezultat);
        EXPECT_EQ(kPlain[tip], procitan.m_eTipSimbola);
        // The 0.8 and 2.0 of the written text have no place in version 3, so the values of a
        // default text appear.
        EXPECT_EQ(0.5, procitan.m_dRelVelicinaMalogSimbola);
        EXPECT_EQ(1.0, procitan.m_dRelRazmakSimbola);
        EXPECT_EQ(epgFormatPozicije::edoIza, procitan.m_FormatPozicije.m_eDodatnaOznaka);
    }
}

// Writes one dimension line under different filer parameters and switch states and checks which of
// versions 2, 3 and 5 comes out.
TEST_F(EntityPropertyGroupsTest, ADimensionLineInAnOldDrawingKeepsTheLayoutOfThe2004Format)
{
    epgKotnaLinija linija;
    linija.m_nBoja = 3;
    linija.m_nTipSimbola = 12;
    linija.m_dVelicinaSimbola = 0.003;
    linija.m_dUgaoStrelice = 0.4;
    linija.m_nBojaPokazivaca = 6;
    linija.m_dZazor = 0.007;
    const std::string verzija2 = Z().i(2).i(3).i(12).d(0.003);
    const std::string verzija3 = Z().i(3).d(0.4).i(3).i(12).d(0.003);
    // Made while no switch lives, so it is the current layout, which also holds the pointer colour
    // and the gap.
    const std::string verzija5 = Slika(linija);

    const struct
    {
        ULONG param;
        bool switch2005;
        // A reference to one of the three strings above, which have to outlive the table.
        const std::string& ocekivano;
    } kSlucajevi[] = {{26, false, verzija2}, {26, true, verzija2}, {1, true, verzija2},
                      {27, true, verzija3},  {0, true, verzija3},  {27, false, verzija5}};
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.param << " " << s.switch2005);
        // The optional ends with each pass of the loop, so a switch turned on for one case can't
        // affect the next.
        std::optional<CPrebacivacFileraNaFormat2005> switch2005;
        if (s.switch2005) switch2005.emplace();
        SSlika slika = Zapisi(linija, s.param);
        EXPECT_EQ(1, slika.rezultat);
        EXPECT_EQ(s.ocekivano, slika.bytes);
    }
    // The parameter wins over a direct request too: with 26 the third argument gives version 2,
    // not version 3.
    EXPECT_EQ(verzija2, Zapisi(linija, 26, true).bytes);

    epgKotnaLinija procitana;
    // Unlike the values written above, these three must be found unchanged after the read, as
    // version 2 has no angle, pointer colour or gap.
    procitana.m_dUgaoStrelice = 0.9;
    procitana.m_nBojaPokazivaca = 5;
    procitana.m_dZazor = 0.008;
    EXPECT_EQ(1, Procitaj(procitana, verzija2).rezultat);
    EXPECT_EQ(3, procitana.m_nBoja);
    EXPECT_EQ(12, procitana.m_nTipSimbola);
    EXPECT_EQ(0.003, procitana.m_dVelicinaSimbola);
    EXPECT_EQ(0.9, procitana.m_dUgaoStrelice);
    EXPECT_EQ(5, procitana.m_nBojaPokazivaca);
    EXPECT_EQ(0.008, procitana.m_dZazor);
}

// A kind outside the accepted range doesn't fail the read; the group takes its default kind and
// goes on with the fields after it.
TEST_F(EntityPropertyGroupsTest, KindsOutsideTheirSetsReadAsTheGroupDefault)
{
    const struct
    {
        const char* ime;
        // Each group has its own record form and field name, so the callable hides both and lets
        // one loop test them all.
        std::function<int(int)> procitaj; // reads a record with the kind, gives the kind read
        int podrazumevana;
        // The highest kind that is kept as read; the loop tries it and the next number, so the
        // upper edge is checked from both sides.
        int poslednja;
    } kGrupe[] = {
        {"epgLinijaSerije",
         [](int tip)
         {
             epgLinijaSerije g;
             // Set to 7 beforehand, which is neither the default 3 nor a tested kind. A reader
             // that left the field alone on a bad kind would return 7 and fail the check.
             g.m_nTipSimbola = 7;
             EXPECT_EQ(1, Procitaj(g, Z().i(2).i(1).i(tip).d(0.002).d(0.004)).rezultat);
             return g.m_nTipSimbola;
         },
         3, 20},
        {"epgVezaSipkeISerije",
         [](int tip)
         {
             epgVezaSipkeISerije g;
             g.m_nTipSimbola = 7;
             EXPECT_EQ(1, Procitaj(g, Z().i(1).i(1).i(tip).d(0.002)).rezultat);
             return g.m_nTipSimbola;
         },
         0, 10},
        {"epgSimbolNavojaSpojnice",
         [](int tip)
         {
             epgSimbolNavojaSpojnice g;
             // Here the start value is 1, since 7 would lie outside the range 0 to 4 of this
             // index.
             g.m_nIndeksBrojaNavoja = 1;
             EXPECT_EQ(1, Procitaj(g, Z().i(1).i(tip).i(0).i(7).d(0.002).d(0.002)).rezultat);
             return g.m_nIndeksBrojaNavoja;
         },
         2, 4},
        {"epgSimbolPresekaZavrsetak",
         [](int tip)
         {
             epgSimbolPresekaZavrsetak g;
             g.m_nTipSimbola = 7;
             EXPECT_EQ(1, Procitaj(g, Z().i(1).i(tip).i(7).d(0.002).d(0.002)).rezultat);
             return g.m_nTipSimbola;
         },
         2, 10},
        {"epgSimbolPresekaLinija",
         [](int tip)
         {
             epgSimbolPresekaLinija g;
             g.m_nTipLinije = 3;
             EXPECT_EQ(1, Procitaj(g, Z().i(1).i(tip).i(7).d(1.0)).rezultat);
             return g.m_nTipLinije;
         },
         0, 4},
        {"epgKotnaLinija",
         [](int tip)
         {
             epgKotnaLinija g;
             g.m_nTipSimbola = 7;
             // Uses version 2, because version 1 would translate the number as an old end code and
             // give 0 for unknown ones.
             EXPECT_EQ(1, Procitaj(g, Z().i(2).i(7).i(tip).d(0.002)).rezultat);
             return g.m_nTipSimbola;
         },
         2, 20},
        {"epgTekstKote",
         [](int tip)
         {
             epgTekstKote g;
             g.m_eTipSimbola = epgTekstKote::etsRomb;
             std::string font = Slika(epgFont());
             // Version 1 is the shortest text record: font, kind, colour, font, without the
             // relative size that version 2 puts in front.
             EXPECT_EQ(1, Procitaj(g, Z().i(1).raw(font).i(tip).i(7).raw(font)).rezultat);
             return (int)g.m_eTipSimbola;
         },
         0, 8},
    };
    for (const auto& g : kGrupe)
    {
        SCOPED_TRACE(g.ime);
        EXPECT_EQ(0, g.procitaj(0));
        EXPECT_EQ(g.poslednja, g.procitaj(g.poslednja));
        // For epgLinijaSerije these are 21, -1 and 1000000000, and each has to come back as 3.
        for (int tip : {g.poslednja + 1, -1, 1000000000})
            EXPECT_EQ(g.podrazumevana, g.procitaj(tip)) << tip;
    }

    epgSimbolNavojaSpojnice navoj;
    EXPECT_EQ(1, Procitaj(navoj, Z().i(1).i(1000000000).i(0).i(7).d(0.002).d(0.002)).rezultat);
    // The huge index was replaced by the default 2, which stands for 5 threads. DajBrojNavoja
    // therefore never works with the raw number.
    EXPECT_EQ(5, navoj.DajBrojNavoja());
}

TEST_F(EntityPropertyGroupsTest, ThreadMarksAndLabelHeights)
{
    epgSimbolNavojaSpojnice navoj;
    // The tested indexes 0, 2 and 4 give 3, 5 and 7 threads, that is three more than the index; 2
    // is the default.
    EXPECT_EQ(5, navoj.DajBrojNavoja());
    navoj.m_nIndeksBrojaNavoja = 0;
    EXPECT_EQ(3, navoj.DajBrojNavoja());
    navoj.m_nIndeksBrojaNavoja = 4;
    EXPECT_EQ(7, navoj.DajBrojNavoja());

    const struct
    {
        // The expected height is the larger of the dimension font height and the relative size
        // times the position font height. With 0.002, 1.2 and 0.002 the product 0.0024 wins; with
        // 0.003 as the font height the font wins.
        double visinaKote, relVelicina, visinaPozicije, ocekivano;
    } kVisine[] = {{0.002, 1.2, 0.002, 0.0024}, {0.003, 1.2, 0.002, 0.003}, {0.002, 2.0, 0.002, 0.004}};
    EXPECT_DOUBLE_EQ(0.0024, epgTekstKote().VisinaKote());
    for (const auto& v : kVisine)
    {
        epgTekstKote tekst;
        tekst.m_FontKote.m_dVisina = v.visinaKote;
        tekst.m_dRelVelicinaSimbola = v.relVelicina;
        tekst.m_FontPozicije.m_dVisina = v.visinaPozicije;
        // The height is a product, so it is compared with a small rounding tolerance; the stored
        // values in the other tests are compared exactly.
        EXPECT_DOUBLE_EQ(v.ocekivano, tekst.VisinaKote());
    }
}

TEST_F(EntityPropertyGroupsTest, FirstVersionsOfSpecifierAndSectionDestination)
{
    epgFont font;
    font.m_dVisina = 0.004;
    epgSpecifikatorSipke specifikator;
    specifikator.m_nBojaSpecifikatoraSipke = 1;
    specifikator.m_nBojaSpecifikatoraUzengije = 2;
    // Version 1 has the font alone. A successful read replaces the colours 1 and 2 with 5 and 4
    // and does not keep them.
    EXPECT_EQ(1, Procitaj(specifikator, Z().i(1).raw(Slika(font))).rezultat);
    EXPECT_EQ(5, specifikator.m_nBojaSpecifikatoraSipke);
    EXPECT_EQ(4, specifikator.m_nBojaSpecifikatoraUzengije);
    EXPECT_EQ(0.004, specifikator.m_Font.m_dVisina);

    // A first version that fails in its font keeps the colours.
    specifikator.m_nBojaSpecifikatoraSipke = 1;
    // The record ends right after the font's version 3. The default colours may be set only once
    // the font has been read, otherwise the 1 would be gone.
    EXPECT_EQ(0, Procitaj(specifikator, Z().i(1).i(3)).rezultat);
    EXPECT_EQ(1, specifikator.m_nBojaSpecifikatoraSipke);

    epgFont drugi;
    drugi.m_dVisina = 0.009;
    epgSimbolPresekaLinija linija;
    linija.m_nBoja = 3;
    linija.m_nTipLinije = 2;
    // Version 1 stored two fonts and a complete line group. The second font is 0.009 high to make
    // it clear which of the two ends up in the group.
    std::string zapis = Z().i(1).raw(Slika(font)).raw(Slika(drugi)).raw(Slika(linija));
    epgSimbolPresekaOdrediste odrediste;
    SCitanje citanje = Procitaj(odrediste, zapis);
    EXPECT_EQ(1, citanje.rezultat);
    // The second font and the rest of the line group aren't kept, but they have to be read past,
    // or the next object in the drawing would start at the wrong byte.
    EXPECT_EQ((LONG)zapis.size(), citanje.procitano);
    EXPECT_EQ(3, odrediste.m_nBojaLinije);
    EXPECT_EQ(Slika(font), Slika(odrediste.m_Font));

    // Cut inside the line group: the line colour stays.
    odrediste.m_nBojaLinije = 8;
    // Removing 8 bytes takes off the last double of the line group, while its colour 3 is still in
    // the record. The colour must be taken over only after the whole line group has been read.
    EXPECT_EQ(0, Procitaj(odrediste, zapis.substr(0, zapis.size() - 8)).rezultat);
    EXPECT_EQ(8, odrediste.m_nBojaLinije);
}

TEST(PositionFormatTest, ComparesEveryFieldAndTheSeparatorWithItsCase)
{
    epgFormatPozicije a, b;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    a.m_strSeparator = L"x";
    b.m_strSeparator = L"X";
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == b);

    // Each entry changes one field, so a comparison that forgets a field finds the changed format
    // equal to a default one and fails.
    const std::function<void(epgFormatPozicije&)> kPromene[] = {
        [](epgFormatPozicije& f) { f.m_bRimskiBrojevi = 1; },
        [](epgFormatPozicije& f) { f.m_strSeparator = L"/"; },
        [](epgFormatPozicije& f) { f.m_bPrikazIndeksaSecenja = 0; },
        [](epgFormatPozicije& f) { f.m_eDodatnaOznaka = epgFormatPozicije::edoIza; },
    };
    for (const auto& promena : kPromene)
    {
        epgFormatPozicije c;
        promena(c);
        EXPECT_TRUE(c != epgFormatPozicije());
        // Checks that a copy carries over each changed field, judged by the same comparison.
        epgFormatPozicije kopija = c;
        EXPECT_TRUE(kopija == c);
    }
}

TEST(PositionFormatTest, FormatsNumberCuttingIndexAndAdditionalMark)
{
    const struct
    {
        // Roman numerals apply to the number alone: 14 gives XIV while index 2 stays a digit. 0
        // and -3 have no Roman form and are written in ordinary digits.
        int rimski;
        const wchar_t* separator;
        // When 0, both the separator and the index are left out: 12 with index 3 gives 12.
        int prikazIndeksa;
        // 1 puts the text before the number (A12-3), 2 between number and separator (12B-3), and 3
        // in place of the number (B-3). With 3 and an empty text the number is written after all.
        // 0 and the unknown 7 ignore the text.
        int oznaka;
        // Index -1 means no index and drops the separator with it, as in A12, whereas index 0 is a
        // real one and gives 12-0.
        int broj, indeks;
        const wchar_t* tekst;
        const wchar_t* ocekivano;
    } kSlucajevi[] = {
        {0, L"-", 1, 1, 12, 3, L"A", L"A12-3"},      {0, L"-", 1, 2, 12, 3, L"B", L"12B-3"},
        {0, L"-", 1, 3, 12, 3, L"B", L"B-3"},        {0, L"-", 1, 3, 12, 3, L"", L"12-3"},
        {0, L"-", 1, 0, 12, 3, L"B", L"12-3"},       {0, L"-", 1, 7, 12, 3, L"B", L"12-3"},
        {0, L"-", 1, 1, 12, -1, L"A", L"A12"},       {0, L"-", 1, 0, 12, 0, L"", L"12-0"},
        {0, L"-", 0, 0, 12, 3, L"", L"12"},          {1, L"/", 1, 0, 14, 2, L"", L"XIV/2"},
        {1, L"", 1, 2, 1994, 5, L"a", L"MCMXCIVa5"}, {1, L"-", 1, 0, 0, -1, L"", L"0"},
        {1, L"-", 1, 0, -3, 1, L"", L"-3-1"},
    };
    for (const auto& s : kSlucajevi)
    {
        epgFormatPozicije format;
        format.m_bRimskiBrojevi = s.rimski;
        format.m_strSeparator = s.separator;
        format.m_bPrikazIndeksaSecenja = s.prikazIndeksa;
        // The cast lets the table pass 7, which is not a listed mark, to check that it behaves
        // like no mark.
        format.m_eDodatnaOznaka = (epgFormatPozicije::EDodatnaOznaka)s.oznaka;
        EXPECT_EQ(std::wstring(s.ocekivano), format.Formatiraj(s.broj, s.indeks, s.tekst).Str())
            << s.ocekivano;
    }
}
} // namespace

} // namespace EntityPropertyGroupsTests
