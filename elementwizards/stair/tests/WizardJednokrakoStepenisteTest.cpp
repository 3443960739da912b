// The stair's input: its record byte for byte, the versions it reads, the setters of its bar
// groups and covers, its derived values, its factory values in a drawing and its default sets.
#include "elementwizards/stair/SkupoviStepenista.h"
#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "testkit/Zapis.h"
#include "entitystore/CelikItem.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "coresvc/Path.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace WizardJednokrakoStepenisteTests
{
namespace
{
using CStepeniste = CWizardJednokrakoStepeniste;

// Two stairs count as equal in these tests when this returns the same bytes for both, so a field
// that is not in the record is not compared. A write that does not answer 1 fails the test, yet
// the bytes gathered so far still come back.
std::string Bajtovi(const AWizardData& w)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, w.ToFiler(f)); });
}

// The factory stair as it is without a drawing (the built-in standard's current steel).
CStepeniste Fabricko()
{
    CStepeniste s;
    // Sets only part of the fields. The visibility flags and the name, for instance, stay as the
    // constructor left them.
    s.SetFabrickeVrednosti();
    return s;
}

// Every field a value of its own, and the record that holds them, in its order.
struct SSlika
{
    CStepeniste s;
    CZapis r;
};

// Builds the stair and its expected record side by side. Each helper puts one value into a field
// and appends the same value to the record, so the order of the calls below is the record's order.
// ToFiler takes no part, which keeps the expected bytes independent of the code under test. A new
// field needs its line here at the place where the record holds it.
SSlika Popunjeno(int verzija)
{
    SSlika p;
    CStepeniste& s = p.s;
    CZapis& r = p.r;
    // The first number stored is 1.25, the next 1.5. Quarters are exact in binary, and no two
    // number fields share a value, so a swapped pair shows in the bytes.
    double d = 1;
    int n = 100;
    int t = 0;
    const auto D = [&](double& polje)
    {
        polje = d += 0.25;
        r.D(d);
    };
    const auto N = [&](int& polje, int v)
    {
        polje = v;
        r.I(v);
    };
    const auto S = [&](CString& polje)
    {
        // Gives "sač", "sbč" and so on. The nineteen texts of the record end at the letter s, so
        // none repeats, and the last letter lies outside ASCII, so the text encoding is tested
        // too.
        const std::u16string u = u"s" + std::u16string(1, u'a' + t++) + u"č";
        // The units are widened one by one. That works here because each letter used takes a
        // single UTF-16 unit.
        polje = CString(std::wstring(u.begin(), u.end()).c_str());
        r.S(u);
    };
    r.I(verzija);
    // Only version 2 holds the six visibility flags, right after the version number. For version 1
    // the stair keeps the constructor's flags and the record goes straight on to the name.
    if (verzija == 2)
        for (int i = 0; i < 6; ++i)
            N(s.m_bVidljivost[i], i % 2);
    S(s.m_strNaziv);
    D(s.m_dVisina);
    D(s.m_dDuzina);
    D(s.m_dDebljinaPloce);
    D(s.m_dSirina);
    D(s.m_dOjacanjeDonjegPodesta);
    N(s.m_bSlevaNadesno, 0);
    // The step count becomes 101, as n is raised before it is used.
    N(s.m_nBrojStepenika, ++n);
    // The list runs in record order and not by meaning, so sorting it would break the expected
    // bytes.
    for (double* polje :
         {&s.m_dVisinaStepenika, &s.m_dSirinaStepenika, &s.m_dOblogaStepenika, &s.m_dDuzinaDonjegPodesta,
          &s.m_dDebljinaDonjegPodesta, &s.m_dOblogaDonjegPodesta, &s.m_dDuzinaGornjegPodesta,
          &s.m_dDebljinaGornjegPodesta, &s.m_dOblogaGornjegPodesta, &s.m_dZastitniSloj})
        D(*polje);
    // The record holds the groups one after another, each with all seven of its values. It does
    // not hold seven arrays in turn.
    for (int i = 0; i < 6; ++i)
    {
        D(s.m_dDuzinaUPodestu[i]);
        D(s.m_dDuzinaUStepenistu[i]);
        D(s.m_dRazmak[i]);
        S(s.m_strCelik[i]);
        S(s.m_strOblikovanje[i]);
        // The end kinds cycle within 0 to 2, since the reader refuses others. Group 0 gets 0 and
        // 1, group 1 gets 1 and 2, group 2 gets 2 and 0, so the two ends of a group always differ.
        N(s.m_nKraj1[i], i % 3);
        N(s.m_nKraj2[i], (i + 1) % 3);
    }
    N(s.m_bJedinstvenaSipkaDonjaZona, 1);
    N(s.m_bJedinstvenaSipkaGornjaZona, 0);
    D(s.m_dZastitniSlojPoprecne);
    D(s.m_dRazmakPoprecne);
    S(s.m_strCelikPoprecne);
    S(s.m_strOblikovanjePoprecne);
    N(s.m_nKrajPoprecne, 2);
    N(s.m_bPrikazOplate, 0);
    N(s.m_bKoteOplate, 1);
    S(s.m_strStilKoteOplate);
    N(s.m_bPogledSaStrane, 0);
    N(s.m_bPogledOdozgo, 1);
    N(s.m_bPrikazArmature, 0);
    N(s.m_bKoteSerijeUOsnovi, 1);
    N(s.m_bPunPrikazSerijeUOsnovi, 1);
    S(s.m_strStilKoteSerijeUOsnovi);
    N(s.m_bKotePoduzneSipke, 1);
    S(s.m_strStilKotePoduzneSipke);
    N(s.m_bKoteSerijeUPoprecnomPreseku, 1);
    S(s.m_strStilKoteSerijeUPoprecnomPreseku);
    return p;
}

// Every grade of the working drawing's standard with the hook flag given.
void PostaviKuke(int kuka)
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(d);
    // A copy is changed and handed back with SetPropis below. Without that call the document would
    // keep its old grades.
    CPropis propis = d->GetPropis();
    // Each grade is replaced by one of the same name, so the steel names that stairs refer to are
    // still found afterwards.
    for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
        propis.m_celikItemArr[i] = CCelikItem(propis.m_celikItemArr[i].GetNaziv(), 400, kuka, L"");
    d->SetPropis(propis);
    mgr.closeobj(d);
}

// Adds nothing of its own and only names the suite. The drawing m_db comes from the base, so tests
// that need a drawing use this fixture, while the plain TEST cases run without it.
class StepenisteUCrtezuTest : public CCrtezSaLokalnimFolderomTest
{
};

// The using declaration makes DefaultFileName callable from the tests.
class CSkupovi : public CConfigSetJednokrakoStepeniste
{
public:
    CSkupovi() : CConfigSetJednokrakoStepeniste(false) {}
    using CConfigSetJednokrakoStepeniste::DefaultFileName;
};
} // namespace

// Compares three ways of writing with the record built by hand, then reads that record and writes
// it again. Because the writer is checked first, equal bytes after the reading show that each
// field went back to its own place.
TEST(WizardJednokrakoStepenisteTest, TheRecordIsWrittenInItsOrderAndReadBack)
{
    const SSlika p = Popunjeno(2);
    EXPECT_EQ(p.r.Bajtovi(), Bajtovi(p.s));
    EXPECT_EQ(p.r.Bajtovi(), Slika([&](AFiler& f) { EXPECT_EQ(1, p.s.ToFiler2005(f)); }));
    {
        // Lives only within this block, so the writing below happens while it exists and the later
        // checks run without it.
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(p.r.Bajtovi(), Bajtovi(p.s));
    }
    CStepeniste procitan;
    CUcitanFiler filer(p.r.Bajtovi());
    ASSERT_EQ(1, procitan.FromFiler(filer));
    // A reader that stops early could still answer 1. The end of the data shows that the whole
    // record was used.
    EXPECT_TRUE(filer.IsEOF());
    EXPECT_EQ(p.r.Bajtovi(), Bajtovi(procitan));
    EXPECT_EQ(ewiJednokrakoStepeniste, procitan.GetWizardID());

    // A fresh stair, the constructor's values, comes back the same.
    const CStepeniste nov;
    CStepeniste kopija;
    ASSERT_TRUE(kopija.generic_copy(nov));
    EXPECT_EQ(Bajtovi(nov), Bajtovi(kopija));
    // These are the constructor's values. The factory values differ from them: m_bKoteOplate
    // becomes 0 and the step count becomes 5.
    EXPECT_EQ(1, nov.m_bVidljivost[5]);
    EXPECT_EQ(1, nov.m_bKoteOplate);
    EXPECT_EQ(0, nov.m_nBrojStepenika);
}

// A version 1 record has no visibility flags, so the reader has to leave those of the target as
// they are.
TEST(WizardJednokrakoStepenisteTest, VersionOneKeepsTheVisibilityFlags)
{
    const SSlika v1 = Popunjeno(1);
    CStepeniste s;
    // With all six flags at 1, a reader that reset them would look the same as one that kept them.
    // This single 0 tells the two apart.
    s.m_bVidljivost[2] = 0;
    CUcitanFiler filer(v1.r.Bajtovi());
    ASSERT_EQ(1, s.FromFiler(filer));
    EXPECT_TRUE(filer.IsEOF());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i == 2 ? 0 : 1, s.m_bVidljivost[i]) << i;
    // The last text of the record and a value of the last group are right only if the reader
    // skipped no bytes for the flags that version 1 lacks.
    EXPECT_EQ(v1.s.m_strStilKoteSerijeUPoprecnomPreseku, s.m_strStilKoteSerijeUPoprecnomPreseku);
    EXPECT_EQ(v1.s.m_dRazmak[5], s.m_dRazmak[5]);
}

TEST(WizardJednokrakoStepenisteTest, ARecordThatDoesNotReadLeavesTheStair)
{
    const std::string ceo = Popunjeno(2).r.Bajtovi();
    // The factory values differ from those in the record, so even a partly applied read would
    // change the bytes of s. The same stair goes through all the failing reads below.
    CStepeniste s = Fabricko();
    const std::string pre = Bajtovi(s);

    for (int verzija : {3, 0, -1})
    {
        // The log must be empty before each round, because exactly one message is expected per
        // refused version.
        os::ClearMessageBoxLog();
        std::string los = ceo;
        // The version is the first integer of the record, four bytes long. The rest stays a valid
        // version 2 record, so the version alone causes the refusal.
        los.replace(0, 4, CZapis().I(verzija).Bajtovi());
        CUcitanFiler filer(los);
        EXPECT_EQ(0, s.FromFiler(filer)) << verzija;
        // Nothing after the version is read.
        EXPECT_EQ(4, filer.GetCurrentPosition()) << verzija;
        ASSERT_EQ(1u, os::MessageBoxLog().size());
        EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Object version error! Version: " +
                                                                       std::to_wstring(verzija)));
        EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"WizardJednokrakoStepeniste"));
        EXPECT_EQ(pre, Bajtovi(s));
    }

    // The cuts fall before the version (0), right after it (4), after four of the six flags (4 + 4
    // * 4 = 20), in the middle, and one byte before the end. Even the last cut, when nearly all
    // has been read, must leave the stair untouched.
    for (size_t duzina : {size_t(0), size_t(4), size_t(20), ceo.size() / 2, ceo.size() - 1})
    {
        CUcitanFiler kratak(ceo.substr(0, duzina));
        EXPECT_EQ(0, s.FromFiler(kratak)) << duzina;
        EXPECT_EQ(pre, Bajtovi(s)) << duzina;
    }
}

// An end kind or merged flag outside its range would index a table: the record is refused.
TEST(WizardJednokrakoStepenisteTest, KindsOutsideTheirRangeRefuseTheRecord)
{
    // Each row gives a name for the trace, access to the field itself and the largest value
    // allowed. A direct reference is needed to put a bad value into the stair without going
    // through a setter.
    const struct
    {
        const char* polje;
        int& (*uzmi)(CStepeniste&);
        int najveci;
    } polja[] = {
        {"first end of group 0", [](CStepeniste& s) -> int& { return s.m_nKraj1[0]; }, 2},
        {"second end of group 5", [](CStepeniste& s) -> int& { return s.m_nKraj2[5]; }, 2},
        {"transverse end", [](CStepeniste& s) -> int& { return s.m_nKrajPoprecne; }, 2},
        {"bottom single bar", [](CStepeniste& s) -> int& { return s.m_bJedinstvenaSipkaDonjaZona; }, 1},
        {"top single bar", [](CStepeniste& s) -> int& { return s.m_bJedinstvenaSipkaGornjaZona; }, 1},
    };
    for (const auto& p : polja)
    {
        // Tries both edges and the first value beyond each: -1, 0, 2, 3 for an end kind and -1, 0,
        // 1, 2 for a merged flag.
        for (int v : {-1, 0, p.najveci, p.najveci + 1})
        {
            SCOPED_TRACE(std::string(p.polje) + " " + std::to_string(v));
            CStepeniste izvor = Fabricko();
            p.uzmi(izvor) = v;
            // The writer does not check the range and writes the bad value with answer 1. The
            // refusal happens on reading.
            const std::string bajtovi = Bajtovi(izvor);
            CStepeniste s;
            const std::string pre = Bajtovi(s);
            CUcitanFiler filer(bajtovi);
            const bool uOpsegu = v >= 0 && v <= p.najveci;
            EXPECT_EQ(uOpsegu ? 1 : 0, s.FromFiler(filer));
            // On success the target equals the source. On refusal it still has the constructor's
            // values, with nothing of the factory stair in it.
            EXPECT_EQ(uOpsegu ? bajtovi : pre, Bajtovi(s));
        }
    }
}

TEST(WizardJednokrakoStepenisteTest, GroupAndCoverSettersKeepTheirRanges)
{
    CStepeniste s = Fabricko();
    // The rows run in order on one stair, so each starts from what the row before left. The cover
    // 0.051 is refused and 0.049 from the previous row is still expected. The spacing limit 1.16
    // is the width less two covers, 1.2 - 2 * 0.02, so the spacing rows must come before those
    // that change the cover.
    const struct
    {
        const char* setter;
        double vrednost;
        // 1 means that a value was stored, not that it was the one given: a landing length of 25
        // answers 1 and stores 20, and 0.005 stores 0. 0 means refused, with the old value kept.
        int odgovor;
        double sacuvano;
        // Lambdas without a capture convert to plain function pointers, so a row may use nothing
        // but its arguments.
        int (*postavi)(CStepeniste&, double);
        double (*uzmi)(const CStepeniste&);
    } slucajevi[] = {
        {"landing length", 0.005, 1, 0, [](CStepeniste& s, double x) { return s.SetDuzinaUPodestu(2, x); },
         [](const CStepeniste& s) { return s.DajDuzinuUPodestu(2); }},
        {"landing length", 0.01, 1, 0.01, [](CStepeniste& s, double x) { return s.SetDuzinaUPodestu(2, x); },
         [](const CStepeniste& s) { return s.DajDuzinuUPodestu(2); }},
        {"landing length", 25, 1, 20, [](CStepeniste& s, double x) { return s.SetDuzinaUPodestu(2, x); },
         [](const CStepeniste& s) { return s.DajDuzinuUPodestu(2); }},
        {"landing length", 20, 1, 20, [](CStepeniste& s, double x) { return s.SetDuzinaUPodestu(2, x); },
         [](const CStepeniste& s) { return s.DajDuzinuUPodestu(2); }},
        {"spacing", 5, 1, 1.16, [](CStepeniste& s, double x) { return s.SetRazmak(1, x); },
         [](const CStepeniste& s) { return s.DajRazmak(1); }},
        {"spacing", 0, 1, 0.01, [](CStepeniste& s, double x) { return s.SetRazmak(1, x); },
         [](const CStepeniste& s) { return s.DajRazmak(1); }},
        {"spacing", 0.3, 1, 0.3, [](CStepeniste& s, double x) { return s.SetRazmak(1, x); },
         [](const CStepeniste& s) { return s.DajRazmak(1); }},
        {"transverse spacing", 3, 1, 2, [](CStepeniste& s, double x) { return s.SetRazmakPoprecne(x); },
         [](const CStepeniste& s) { return s.m_dRazmakPoprecne; }},
        {"transverse spacing", 0.001, 1, 0.01,
         [](CStepeniste& s, double x) { return s.SetRazmakPoprecne(x); },
         [](const CStepeniste& s) { return s.m_dRazmakPoprecne; }},
        // The bound of both covers is min(0.2, 0.15, 1.2, 0.2) / 3, compared without tolerance.
        {"cover", 0.049, 1, 0.049, [](CStepeniste& s, double x) { return s.SetZastitniSloj(x); },
         [](const CStepeniste& s) { return s.m_dZastitniSloj; }},
        {"cover", 0.051, 0, 0.049, [](CStepeniste& s, double x) { return s.SetZastitniSloj(x); },
         [](const CStepeniste& s) { return s.m_dZastitniSloj; }},
        {"transverse cover", 0.049, 1, 0.049,
         [](CStepeniste& s, double x) { return s.SetZastitniSlojPoprecne(x); },
         [](const CStepeniste& s) { return s.m_dZastitniSlojPoprecne; }},
        {"transverse cover", 0.051, 0, 0.049,
         [](CStepeniste& s, double x) { return s.SetZastitniSlojPoprecne(x); },
         [](const CStepeniste& s) { return s.m_dZastitniSlojPoprecne; }},
        {"width", 0.09, 0, 1.2, [](CStepeniste& s, double x) { return s.SetSirinaStepenista(x); },
         [](const CStepeniste& s) { return s.m_dSirina; }},
        {"width", 0.1, 1, 0.1, [](CStepeniste& s, double x) { return s.SetSirinaStepenista(x); },
         [](const CStepeniste& s) { return s.m_dSirina; }},
        {"width", 1.2, 1, 1.2, [](CStepeniste& s, double x) { return s.SetSirinaStepenista(x); },
         [](const CStepeniste& s) { return s.m_dSirina; }},
        // yU = 0.70: the strengthening reaches up to 0.6.
        {"strengthening", 0.6, 1, 0.6, [](CStepeniste& s, double x) { return s.SetOjacanjeDonjegPodesta(x); },
         [](const CStepeniste& s) { return s.m_dOjacanjeDonjegPodesta; }},
        {"strengthening", 0.61, 0, 0.6,
         [](CStepeniste& s, double x) { return s.SetOjacanjeDonjegPodesta(x); },
         [](const CStepeniste& s) { return s.m_dOjacanjeDonjegPodesta; }},
        {"strengthening by slope", 0.3, 1, 0.15,
         [](CStepeniste& s, double x) { return s.SetOjacanjeDonjegPodestaPoNagibu(x); },
         [](const CStepeniste& s) { return s.m_dOjacanjeDonjegPodesta; }},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(std::string(c.setter) + " " + std::to_string(c.vrednost));
        EXPECT_EQ(c.odgovor, c.postavi(s, c.vrednost));
        EXPECT_NEAR(c.sacuvano, c.uzmi(s), 1e-12);
    }
    // Rests on the last row of the table. 0.3 along the slope was stored as 0.3 * 0.5 = 0.15, and
    // the getter divides by the slope again.
    EXPECT_NEAR(0.3, s.DajOjacanjeDonjegPodestaPoNagibu(), 1e-12);
}

// The room in the flight: r / sin(atan(slope)), r by the group's zone.
TEST(WizardJednokrakoStepenisteTest, FlightLengthsStayInTheRoomOfTheFlight)
{
    CStepeniste s = Fabricko();
    // The slope is 0.15 / 0.30 = 0.5, so the sine is about 0.447. The limit 0.86 agrees with 0.70
    // + 0.2 - 2 * 0.02 and gives about 1.923, while group 5 uses U alone and gets about 1.565.
    const double sinus = std::sin(std::atan(0.5));
    // U = 0.70, DG = 0.2, DD = 0.15, c = 0.02.
    const double granica[6] = {0.86 / sinus, 0.86 / sinus, 0.75 / sinus,
                               0.86 / sinus, 0.86 / sinus, 0.70 / sinus};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        // 5 is above all six limits, so it is cut to the limit of the group and the setter still
        // answers 1.
        EXPECT_EQ(1, s.SetDuzinaUStepenistu(i, 5));
        EXPECT_NEAR(granica[i], s.DajDuzinuUStepenistu(i), 1e-12);
        // A length under 0.01 becomes 0, which stands for no length rather than for a refusal.
        EXPECT_EQ(1, s.SetDuzinaUStepenistu(i, 0.005));
        EXPECT_EQ(0, s.DajDuzinuUStepenistu(i));
        // 0.8 lies within every limit and is stored unchanged. It is also the value that the
        // refused call at the end must leave in place.
        EXPECT_EQ(1, s.SetDuzinaUStepenistu(i, 0.8));
        EXPECT_EQ(0.8, s.DajDuzinuUStepenistu(i));
    }
    // No room: refused, the length kept.
    s.m_dVisina = 0.1;
    s.m_dDebljinaGornjegPodesta = 0.3;
    // Checks the premise of the last step. The room of group 5 is this lower edge, so below zero
    // there is no length to cut to, and the setter has to refuse.
    ASSERT_LT(s.DajDonjuIvicuGornjegPodesta(), 0);
    EXPECT_EQ(0, s.SetDuzinaUStepenistu(5, 0.4));
    EXPECT_EQ(0.8, s.DajDuzinuUStepenistu(5));
}

// The fields are written directly, without their setters, to get values the setters would not
// store. One call then has to bring them into range.
TEST(WizardJednokrakoStepenisteTest, PrimeniOgranicenjaBringsTheGroupsIntoTheirRanges)
{
    CStepeniste s = Fabricko();
    s.m_dDuzinaUPodestu[3] = 30;
    s.m_dDuzinaUStepenistu[5] = 9;
    s.m_dRazmak[0] = 4;
    s.m_dZastitniSloj = 0.2;
    s.m_dRazmakPoprecne = 7;
    // The answer is 1 although one of the values, the cover, could not be corrected. The result
    // does not tell that all of them are in range.
    EXPECT_EQ(1, s.PrimeniOgranicenja());
    EXPECT_EQ(20, s.m_dDuzinaUPodestu[3]);
    // The limit is the same as with a cover of 0.02, because the room of group 5 does not depend
    // on the cover.
    EXPECT_NEAR(0.7 / std::sin(std::atan(0.5)), s.m_dDuzinaUStepenistu[5], 1e-12);
    // The spacing took the cover as it stood; the cover itself is refused.
    EXPECT_NEAR(1.2 - 0.4, s.m_dRazmak[0], 1e-12);
    // The cover setter refuses values above its bound instead of cutting them, so the value that
    // was too large stays.
    EXPECT_EQ(0.2, s.m_dZastitniSloj);
    EXPECT_EQ(2, s.m_dRazmakPoprecne);
}

TEST(WizardJednokrakoStepenisteTest, DerivedValuesOfTheFactoryStair)
{
    CStepeniste s = Fabricko();
    EXPECT_NEAR(0.15, s.m_dVisinaStepenika, 1e-12);
    EXPECT_NEAR(0.30, s.m_dSirinaStepenika, 1e-12);
    // The slope is the rise over the tread, 0.15 / 0.30 = 0.5, whose angle is about 26.565
    // degrees.
    EXPECT_NEAR(26.565051177, std::atan(s.DajNagib()) * 180 / std::numbers::pi, 1e-8);
    EXPECT_NEAR(0.70, s.DajDonjuIvicuGornjegPodesta(), 1e-12);
    EXPECT_NEAR(2.6, s.DajUkupnuDuzinu(), 1e-12);
    EXPECT_NEAR(0.15, s.DajVisinuPrvogPodizaja(), 1e-12);
    EXPECT_NEAR(0.15, s.DajVisinuPodizaja(), 1e-12);
    EXPECT_NEAR(0.15, s.DajVisinuPoslednjegPodizaja(), 1e-12);
    EXPECT_NEAR(1.2, s.DajDuzinuSaOblogama(), 1e-12);
    EXPECT_NEAR(0.19, s.DajVrhDonjegPodesta(), 1e-12);
    // The two landing tops are 0.94 - 0.19 = 0.75 apart, which is five rises of 0.15 for the five
    // steps.
    EXPECT_NEAR(0.94, s.DajVrhGornjegPodesta(), 1e-12);
    // Five steps have four treads between the landings, so the upper one begins at 0.6 + 4 * 0.30
    // = 1.8.
    EXPECT_NEAR(1.8, s.DajPocetakGornjegPodesta(), 1e-12);

    // L − OG + OD takes the length, not the height.
    s.m_dOblogaDonjegPodesta = 0.1;
    s.m_dOblogaGornjegPodesta = 0.03;
    // 1.2 - 0.03 + 0.1 = 1.27. Unequal claddings are needed here, since equal ones cancel out and
    // would hide a wrong sign.
    EXPECT_NEAR(1.27, s.DajDuzinuSaOblogama(), 1e-12);

    // One step: slope 1, both rises HS − OG + OD, the upper landing begins at PD.
    CStepeniste jedan = Fabricko();
    jedan.m_nBrojStepenika = 1;
    jedan.m_dOblogaDonjegPodesta = 0.05;
    jedan.m_dOblogaGornjegPodesta = 0.02;
    // Fixed for one step. The rise over the tread would give 0.5 here.
    EXPECT_EQ(1, jedan.DajNagib());
    EXPECT_NEAR(0.15 - 0.02 + 0.05, jedan.DajVisinuPrvogPodizaja(), 1e-12);
    EXPECT_NEAR(0.15 - 0.02 + 0.05, jedan.DajVisinuPoslednjegPodizaja(), 1e-12);
    EXPECT_NEAR(0.6, jedan.DajPocetakGornjegPodesta(), 1e-12);
}

TEST_F(StepenisteUCrtezuTest, AaOfAGroupAndTheMergedGroups)
{
    const struct
    {
        const wchar_t* precnik;
        double razmak;
        double aa;
    } slucajevi[] = {{L"12", 0.15, 7.54}, {L"10", 0.20, 3.93}, {L"8", 0.10, 5.03}};
    CStepeniste s = Fabricko();
    // Both flags must be off first, otherwise groups 0 and 1 would answer with the values of
    // groups 4 and 3.
    s.m_bJedinstvenaSipkaDonjaZona = s.m_bJedinstvenaSipkaGornjaZona = 0;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.aa);
        s.SetCelik(2, L"B500B");
        s.SetOblikovanje(2, c.precnik);
        s.SetRazmak(2, c.razmak);
        // The area of one bar times the bars per metre, in cm2. For diameter 12 at 0.15 that is
        // 1.131 / 0.15 = 7.54. The tolerance matches expected values rounded to two decimals.
        EXPECT_NEAR(c.aa, s.DajAa(2), 0.005);
    }

    // The merged flags redirect group 0 to 4 and group 1 to 3.
    s.SetOblikovanje(0, L"8");
    s.SetOblikovanje(1, L"8");
    s.SetOblikovanje(3, L"12");
    s.SetOblikovanje(4, L"10");
    s.SetRazmak(3, 0.15);
    s.SetRazmak(4, 0.2);
    // Taken while both groups still answer for themselves, with diameter 8, so that the effect of
    // each flag can be seen against them.
    const double aa0 = s.DajAa(0), aa1 = s.DajAa(1);
    s.m_bJedinstvenaSipkaDonjaZona = 1;
    EXPECT_NE(aa0, s.DajAa(0));
    // Group 4 has diameter 10 at 0.2, which gives 0.785 / 0.2 = 3.93.
    EXPECT_NEAR(3.93, s.DajAa(0), 0.005);
    // The flag of the bottom zone moves group 0 only. Group 1 waits for the other flag.
    EXPECT_EQ(aa1, s.DajAa(1));
    s.m_bJedinstvenaSipkaGornjaZona = 1;
    EXPECT_NEAR(7.54, s.DajAa(1), 0.005);
    EXPECT_EQ(4, s.DajGrupuSipke(0));
    EXPECT_EQ(3, s.DajGrupuSipke(1));
    EXPECT_EQ(2, s.DajGrupuSipke(2));
}

TEST_F(StepenisteUCrtezuTest, FactoryValuesTakeTheDrawingsSteelStylesAndHooks)
{
    // Runs with hooks and then without them, so the end kinds are shown to follow the drawing and
    // not a fixed default.
    for (int kuka : {1, 0})
    {
        SCOPED_TRACE(kuka);
        PostaviKuke(kuka);
        CStepeniste s;
        // Set before the factory call to values that the checks at the end can recognise, which
        // shows that the call leaves them alone.
        s.m_bVidljivost[1] = 0;
        s.m_bPogledOdozgo = 0;
        s.m_strNaziv = L"moj";
        s.SetFabrickeVrednosti();
        CString celik, oblArm;
        CPropis::GetTekuciCelikIOblArm(celik, oblArm);
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_EQ(celik, s.DajCelik(i));
            EXPECT_EQ(oblArm, s.DajOblikovanje(i));
            // A grade with the hook flag gives end kind 0 at both ends, one without it gives 2.
            EXPECT_EQ(kuka ? 0 : 2, s.DajKraj1(i));
            EXPECT_EQ(kuka ? 0 : 2, s.DajKraj2(i));
        }
        EXPECT_EQ(celik, s.DajCelikPoprecne());
        EXPECT_EQ(kuka ? 0 : 2, s.m_nKrajPoprecne);
        EXPECT_EQ(CEntityStoreUtils::GetDefaultIdStilDimenz(), s.m_strStilKoteOplate);
        CBaseManager mgr;
        CId id;
        ASSERT_TRUE(CDokument::exists(mgr, id));
        TOtvoreno<const CDokument> d(mgr, id);
        ASSERT_TRUE(d);
        // The first argument picks the style class: 1 for the series in plan, 0 for the
        // longitudinal bar and 3 for the series in the cross section.
        EXPECT_EQ(d->GetStilKoteR().DajDefaultNazivStila(1, 0), s.m_strStilKoteSerijeUOsnovi);
        EXPECT_EQ(d->GetStilKoteR().DajDefaultNazivStila(0, 0), s.m_strStilKotePoduzneSipke);
        EXPECT_EQ(d->GetStilKoteR().DajDefaultNazivStila(3, 0), s.m_strStilKoteSerijeUPoprecnomPreseku);
        // What the factory does not set.
        EXPECT_EQ(0, s.m_bVidljivost[1]);
        EXPECT_EQ(0, s.m_bPogledOdozgo);
        EXPECT_EQ(CString(L"moj"), s.m_strNaziv);
        // Unlike the three above, this one is set by the factory call, for the constructor leaves
        // it at 1.
        EXPECT_EQ(0, s.m_bKoteOplate);
        EXPECT_EQ(1, s.m_bJedinstvenaSipkaDonjaZona);
    }
}

TEST_F(StepenisteUCrtezuTest, UskladiSaDokumentomReplacesWhatTheDrawingDoesNotHold)
{
    CStepeniste s = Fabricko();
    CBaseManager mgr;
    CId id;
    ASSERT_TRUE(CDokument::exists(mgr, id));
    TOtvoreno<const CDokument> d(mgr, id);
    ASSERT_TRUE(d);
    const CDokumentStilKote& stilovi = d->GetStilKoteR();
    // The list of class 1 must have at least one name, because its first name serves below as the
    // one that is present. Index 0 is the edge case: it must not be taken for "not found".
    const AConfigList* serije = stilovi.ConfigListR(1);
    ASSERT_TRUE(serije && serije->Count() >= 1);
    // A present name, the first one included, stays; a missing one becomes the class default.
    s.m_strStilKoteSerijeUOsnovi = serije->Name(0);
    s.m_strStilKotePoduzneSipke = L"nema";
    s.m_strStilKoteSerijeUPoprecnomPreseku = L"nema";
    s.m_strStilKoteOplate = L"nema";
    s.m_strCelik[4] = L"nema";
    s.m_strOblikovanjePoprecne = L"nema";
    s.UskladiSaDokumentom();
    EXPECT_EQ(serije->Name(0), s.m_strStilKoteSerijeUOsnovi);
    EXPECT_EQ(stilovi.DajDefaultNazivStila(0, 0), s.m_strStilKotePoduzneSipke);
    EXPECT_EQ(stilovi.DajDefaultNazivStila(3, 0), s.m_strStilKoteSerijeUPoprecnomPreseku);
    EXPECT_EQ(CEntityStoreUtils::GetDefaultIdStilDimenz(), s.m_strStilKoteOplate);
    // Only asks that the replacement exists in the drawing's standard and does not fix which grade
    // it is.
    EXPECT_TRUE(d->GetPropis().DaLiPostojiCelik(s.m_strCelik[4]));
    // A shape belongs to a grade, so it is looked up in the grade the transverse bars have after
    // the call and not in the standard as a whole.
    EXPECT_TRUE(d->GetPropis().GetCelik(s.m_strCelikPoprecne)->DaLiPostojiOblArm(s.m_strOblikovanjePoprecne));
}

TEST_F(StepenisteUCrtezuTest, ADrawingRebuildsItsStoredStair)
{
    const SSlika p = Popunjeno(2);
    {
        // The block ends the life of this manager before the drawing is written out.
        CBaseManager mgr(&m_db);
        ASSERT_FALSE(CWizard::NadjiIliDodaj(mgr, p.s).IsNull());
    }
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("s.dxf")));
    // With false the database starts without default content, as reading a whole drawing into it
    // requires.
    AcDbDatabase procitan(false);
    ASSERT_EQ(Acad::eOk, procitan.dxfIn(WidePath("s.dxf")));
    CBaseManager mgr(&procitan);
    const CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    // The array belongs to the caller, hence the unique_ptr. It stays valid after the document is
    // closed below.
    std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(1));
    ASSERT_TRUE(lista);
    ASSERT_EQ(1, lista->BrojElemenata());
    const CId id = lista->DajId(0);
    mgr.closeobj(d);
    TOtvoreno<const CWizard> w(mgr, id);
    ASSERT_TRUE(w && w->HasData());
    // The drawing has to rebuild the data as the right class. The cast fails if some other wizard
    // data was made.
    const auto* s = dynamic_cast<const CStepeniste*>(&w->GetData());
    ASSERT_TRUE(s);
    // The bytes are compared with the record built by hand, so the whole trip through the file is
    // covered, field by field.
    EXPECT_EQ(p.r.Bajtovi(), Bajtovi(*s));
}

TEST_F(StepenisteUCrtezuTest, TheSetsFileAndItsCRC)
{
    EXPECT_EQ(GetLocalPath() + L"Stavrix7.$rjs", GetConfigSetPathJednokrakoStepeniste());
    EXPECT_EQ(GetConfigSetPathJednokrakoStepeniste(), CSkupovi::DefaultFileName(nullptr));

    // The CRC follows the stored sets, the current index and their count.
    CSkupovi a, b;
    EXPECT_EQ(a.CalcCRC(), b.CalcCRC());
    // Called through the base class as well, to show that the value is reached from there and is
    // not 0.
    const AConfigSet& kaoSkup = a;
    EXPECT_NE(0u, kaoSkup.CalcCRC());
    ASSERT_TRUE(a.ArrayAdd(L"A"));
    EXPECT_NE(b.CalcCRC(), a.CalcCRC());
    ASSERT_TRUE(b.ArrayAdd(L"A"));
    EXPECT_EQ(a.CalcCRC(), b.CalcCRC());
    // Changes the working stair only. ArrayReplace then stores it under "A", and after that the
    // two objects differ.
    a.getW().SetRazmakPoprecne(0.3);
    ASSERT_TRUE(a.ArrayReplace(L"A"));
    const uint32_t promenjen = a.CalcCRC();
    EXPECT_NE(b.CalcCRC(), promenjen);
    // -1 means no current set. The stored data is the same, so only the index can change the CRC,
    // and going back to 0 must give the earlier value again.
    ASSERT_TRUE(a.SetCurrent(-1));
    EXPECT_NE(promenjen, a.CalcCRC());
    ASSERT_TRUE(a.SetCurrent(0));
    EXPECT_EQ(promenjen, a.CalcCRC());

    ASSERT_TRUE(a.Save(nullptr));
    // A new object, so what it holds after Load can only have come from the file.
    CSkupovi c;
    ASSERT_TRUE(c.Load(nullptr));
    ASSERT_EQ(1, c.CountDataSets(nullptr));
    ASSERT_TRUE(c.SetCurrent(0));
    EXPECT_EQ(0.3, c.getR().m_dRazmakPoprecne);
    EXPECT_EQ(CString(L"A"), c.GetConfigName(0));
}

// The factory stair is filled once per process: a later drawing with another regulation does
// not refill it.
TEST_F(StepenisteUCrtezuTest, TheFactoryStairIsMadeOnce)
{
    // A reference to the one stair shared by the whole process, so the changes made below are seen
    // by whoever asks for it later.
    CStepeniste& prvi = GetDefaultWizardJednokrakoStepeniste();
    EXPECT_EQ(5, prvi.m_nBrojStepenika);
    EXPECT_EQ(&prvi, &GetDefaultWizardJednokrakoStepeniste());
    const int kraj = prvi.DajKraj1(0);
    // Sets the hooks opposite to what the stair shows now. End 0 came with hooks, so they are
    // switched off and a refill would give 2. A second fill could not pass unnoticed.
    PostaviKuke(kraj == 0 ? 0 : 1);
    prvi.m_dRazmakPoprecne = 0.5;
    CSkupovi skup;
    // A new collection starts with the values the shared stair has at that moment, not with
    // freshly made factory values.
    EXPECT_EQ(0.5, skup.getR().m_dRazmakPoprecne);
    EXPECT_EQ(kraj, GetDefaultWizardJednokrakoStepeniste().DajKraj1(0));
    // The shared stair outlives this test, so 0.5 must not stay in it for tests that run later in
    // the same process.
    prvi.m_dRazmakPoprecne = 0.2;
}
} // namespace WizardJednokrakoStepenisteTests
