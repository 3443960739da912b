// Every stored settings record kind against the bytes of its fixtures (tests/fixtures/records):
// a sample with its fields set apart from each other and from their defaults writes each form
// as the fixture holds it, and the fixture reads back into a value that writes it again.
#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/FormatPozicijeMrezeSK.h"
#include "settings/FormatTekstaKote.h"
#include "settings/OznaceniTekst.h"
#include "settings/PaperFormat.h"
#include "settings/PodaciSpecifikacije.h"
#include "settings/PodaciStilaKote_MontArm.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_Specifikator.h"
#include "settings/PodaciStilaOznSerije_UOsnovi.h"
#include "settings/PodaciStilaOznSerije_UPreseku.h"
#include "settings/SkupinePodesavanja.h"
#include "settings/ZajednickiPodaciStilaKote.h"
#include "testkit/LokalniFolderTest.h"
#include "testkit/FiksturaZapisa.h"

#include <gtest/gtest.h>

namespace FiksturaZapisaTests
{
namespace
{
// The path hangs off STV_SOURCE_DIR, so the fixtures are read from the source tree and need no
// copying next to the test program.
const std::filesystem::path kFolder =
    std::filesystem::path(STV_SOURCE_DIR) / "settings/tests/fixtures/records";

// Distinct values in turn.
class CVrednosti
{
public:
    // Draws the next number from the shared counter. It increments first, so the first value is 1
    // and 0 is never handed out.
    int Broj() { return ++m_n; }
    CString Tekst()
    {
        CString t;
        // The letter after the number is U+0161, which is outside ASCII and has a non-zero high
        // byte in UTF-16. The sample texts therefore do not pass as plain one-byte characters.
        t.Format(L"T%d \u0161", ++m_n);
        return t;
    }
    // A unit other than the default and decimals that name the call.
    CFormatJedinice Format()
    {
        CFormatJedinice f;
        // The counter advances here, before the decimals read it below. A remainder of 1 becomes
        // 2, so unit 1 never comes out: draw 3 gives unit 3, while draws 19 and 20 both give unit
        // 2.
        f.m_eJedinica = (ELengthUnit)(++m_n % 6 == 1 ? 2 : m_n % 6);
        f.m_bPrikazSimbola = 0;
        // Stays within 1 to 9 and tells apart neighbouring draws that share a unit: 19 gives 2
        // decimals and 20 gives 3.
        f.m_iBrojDecimala = 1 + m_n % 9;
        return f;
    }
    // Both texts are set in the language the caller names, so it has to be the one that the field
    // being filled uses. Each call takes two numbers from the counter.
    CDvaFormataTekstaKote DvaFormata(EJezikStilaKote jezik)
    {
        CDvaFormataTekstaKote d;
        CString prvi, drugi;
        // The doubled percent sign leaves a literal one for the dimension format to parse: the
        // first draw gives "%p(1)" and the second "x2".
        prvi.Format(L"%%p(%d)", ++m_n);
        drugi.Format(L"x%d", ++m_n);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one. After a refused text the test is marked failed but runs on.
        EXPECT_TRUE(d.m_prviFormat.Postavi(jezik, prvi));
        EXPECT_TRUE(d.m_drugiFormat.Postavi(jezik, drugi));
        return d;
    }
    CZajednickiPodaciStilaKote Zajednicki()
    {
        CZajednickiPodaciStilaKote z;
        z.m_strOpis = Tekst();
        // The top bit is always set, so the mask does not fit a signed int, and the drawn number
        // fills the low bits: draw 5 gives 0x80000005.
        z.m_uMaskaSkupina = 0x80000000u | (unsigned)Broj();
        return z;
    }
    // The values are fixed and take nothing from the counter, so the record checked alone and the
    // one inside the series style are equal.
    CPodaciStilaOznSerije_UOsnovi UOsnovi()
    {
        CPodaciStilaOznSerije_UOsnovi o;
        o.m_bSimbolUnutarSerije = 1;
        o.m_bSimbolNaKrajevima = 1;
        o.m_bPovezanaKota = 1;
        o.m_nMedjukota = 2;
        o.m_bPovezanaMedjukota = 1;
        o.m_nRibljaKost = 3;
        o.m_nRetko = 2;
        return o;
    }
    CPodaciStilaOznSerije_UPreseku UPreseku()
    {
        CPodaciStilaOznSerije_UPreseku o;
        o.m_nSimbolSipke = 2;
        o.m_bPovezanaKota = 1;
        o.m_nMedjukota = 3;
        o.m_bAutomatskaMedjukota = 1;
        o.m_nRibljaKost = 2;
        o.m_bJednostranaRibljaKost = 0;
        o.m_bKotnaLinija = 0;
        return o;
    }

private:
    // One counter serves the whole test, which keeps drawn texts distinct across records as well
    // as within one.
    int m_n = 0;
};

// The settings groups read their file as they are made: the temporary local folder has none.
class FiksturaZapisaTest : public CLokalniFolderTest
{
};

// The order of the statements is part of the expected bytes, because each draw depends on those
// before it. The first Format() call gets draw 3, hence unit 3 and 4 decimals; one more Tekst()
// ahead of it would make that unit 4 and 5 decimals and shift the later samples too. Samples that
// draw values are best added at the end, or the existing fixtures stop matching.
TEST_F(FiksturaZapisaTest, EveryRecordKindWritesAndReadsTheBytesOfItsFixtures)
{
    using FiksturaZapisa::Proveri;
    CVrednosti v;

    CFormatTekstaKote format;
    // A fatal check, since the item sample below takes its code from this parsed format and means
    // nothing if the text was refused.
    ASSERT_TRUE(format.Postavi(ejskSerija, L"%p%a x %n"));
    Proveri(kFolder, "FormatTekstaKote", format);
    Proveri(kFolder, "StavkaStilaKote", CStavkaStilaKote(format.Stavka(1).DajKod(), 7));
    Proveri(kFolder, "DvaFormataTekstaKote", v.DvaFormata(ejskSipka));
    Proveri(kFolder, "FormatJedinice", v.Format());
    Proveri(kFolder, "ZajednickiPodaciStilaKote", v.Zajednicki());

    CFormatPozicijeMrezeSK pozicijaMreze;
    pozicijaMreze.m_bRimskiBrojevi = 0;
    pozicijaMreze.m_strSeparator = v.Tekst();
    pozicijaMreze.m_bPrikazIndeksa = 0;
    Proveri(kFolder, "FormatPozicijeMrezeSK", pozicijaMreze);

    COznaceniTekst oznaceni(v.Tekst(), true);
    oznaceni.m_sDodatniTekst = v.Tekst();
    Proveri(kFolder, "OznaceniTekst", oznaceni);

    Proveri(kFolder, "PodaciStilaOznSerije_UOsnovi", v.UOsnovi());
    Proveri(kFolder, "PodaciStilaOznSerije_UPreseku", v.UPreseku());

    CPodaciStilaKote_Sipka sipka;
    sipka.m_kota = v.DvaFormata(ejskSipka);
    sipka.m_kotaSpirale = v.DvaFormata(ejskSipka);
    sipka.m_strObostrano = v.Tekst();
    sipka.m_formatDuzine = v.Format();
    sipka.m_bSpajanjeKota = 0;
    sipka.m_bRavnanjePoSredini = 1;
    sipka.m_zajednicki = v.Zajednicki();
    sipka.m_bNx1UN = 0;
    Proveri(kFolder, "PodaciStilaKote_Sipka", sipka);

    CPodaciStilaKote_MontArm montArm;
    montArm.m_kota = v.DvaFormata(ejskMontArm);
    montArm.m_formatRazmaka = v.Format();
    montArm.m_formatDuzine = v.Format();
    montArm.m_formatDuzineSerije = v.Format();
    montArm.m_strObostrano = v.Tekst();
    montArm.m_bRavnanjePoSredini = 1;
    montArm.m_zajednicki = v.Zajednicki();
    Proveri(kFolder, "PodaciStilaKote_MontArm", montArm);

    CPodaciStilaKote_Mreza mreza;
    mreza.m_zajednickaKota = v.DvaFormata(ejskMreza);
    mreza.m_posebnaKota = v.DvaFormata(ejskMreza);
    // The section text has a language of its own, apart from the one shared by the two texts
    // above.
    mreza.m_kotaUPreseku = v.DvaFormata(ejskMrezaUPoprecnomPreseku);
    mreza.m_formatDuzine = v.Format();
    mreza.m_strObostrano = v.Tekst();
    mreza.m_zajednicki = v.Zajednicki();
    // Sets bits 0 and 2 and leaves bit 1 clear, so neighbouring flags differ.
    mreza.m_uZastavice = 0x5;
    Proveri(kFolder, "PodaciStilaKote_Mreza", mreza);

    CPodaciStilaKote_PoprecniPresek presek;
    presek.m_kota = v.DvaFormata(ejskPoprecniPresek);
    presek.m_formatDuzine = v.Format();
    presek.m_bRavnanjePoSredini = 1;
    presek.m_zajednicki = v.Zajednicki();
    Proveri(kFolder, "PodaciStilaKote_PoprecniPresek", presek);

    // Fills the fields that the three series styles share, through a reference to their common
    // base. The counter is captured by reference and moves on by 11 a call, so the styles get
    // draws 40 to 50, 51 to 61 and 62 to 72 and no two carry the same texts.
    auto serija = [&](CPodaciStilaKote_Serija& s)
    {
        s.m_kotaBezMedjukote = v.DvaFormata(ejskSerija);
        s.m_kotaSaMedjukotom = v.DvaFormata(ejskSerija);
        s.m_medjukota = v.DvaFormata(ejskSerija);
        s.m_formatRazmaka = v.Format();
        s.m_formatDuzine = v.Format();
        s.m_strObostrano = v.Tekst();
        s.m_bRavnanjePoSredini = 1;
        s.m_zajednicki = v.Zajednicki();
    };
    CPodaciStilaKote_SerijaUOsnovi uOsnovi;
    serija(uOsnovi);
    // The mark style is set outside the lambda because its type differs between the plan and the
    // section styles.
    uOsnovi.m_stilOznake = v.UOsnovi();
    Proveri(kFolder, "PodaciStilaKote_SerijaUOsnovi", uOsnovi);
    CPodaciStilaKote_SerijaUPoduznomPreseku poduzni;
    serija(poduzni);
    poduzni.m_stilOznake = v.UPreseku();
    Proveri(kFolder, "PodaciStilaKote_SerijaUPoduznomPreseku", poduzni);
    CPodaciStilaKote_SerijaUPoprecnomPreseku poprecni;
    serija(poprecni);
    poprecni.m_stilOznake = v.UPreseku();
    // Must follow the assignment above, which brings in 3. With 1 here, the mark styles of the two
    // section records differ in this field.
    poprecni.m_stilOznake.m_nMedjukota = 1;
    Proveri(kFolder, "PodaciStilaKote_SerijaUPoprecnomPreseku", poprecni);

    CPodaciStilaKote_SimbolPreseka simbol;
    // The source mark holds a single format text, not a pair, so it is set directly and its result
    // is checked on the spot.
    ASSERT_TRUE(simbol.m_oznakaIzvorista.Postavi(ejskSimbolPresekaIzvoriste, L"%l-%l"));
    simbol.m_iPolozaj = 1;
    simbol.m_oznakaOdredista = v.DvaFormata(ejskSimbolPresekaOdrediste);
    simbol.m_bPrikazSeparatora = 0;
    simbol.m_zajednicki = v.Zajednicki();
    Proveri(kFolder, "PodaciStilaKote_SimbolPreseka", simbol);

    CPodaciStilaKote_Specifikator specifikator;
    // The specifier mixes three languages: bar and spiral share one, while the series and the mesh
    // in section have their own.
    specifikator.m_kotaSipke = v.DvaFormata(ejskSpecifikatorSipka);
    specifikator.m_kotaSpirale = v.DvaFormata(ejskSpecifikatorSipka);
    specifikator.m_kotaSerije = v.DvaFormata(ejskSpecifikatorSerija);
    specifikator.m_kotaMrezeUPreseku = v.DvaFormata(ejskSpecMrezeUPoprecnomPreseku);
    specifikator.m_formatRazmaka = v.Format();
    specifikator.m_formatDuzine = v.Format();
    specifikator.m_formatSegmenata = v.Format();
    specifikator.m_bDuzineSegmenata = 0;
    specifikator.m_strObostrano = v.Tekst();
    specifikator.m_zajednicki = v.Zajednicki();
    Proveri(kFolder, "PodaciStilaKote_Specifikator", specifikator);

    CSkupinePodesavanja skupine;
    CNizSkupinaPodesavanja niz;
    // Covers the lowest and the highest bit of a 32-bit mask, and the groups are added out of
    // ascending order.
    for (int bit : {3, 0, 31})
    {
        CPodaciSkupinePodesavanja s;
        s.PostaviIndeksBita(bit);
        s.PostaviNazivSkupine(v.Tekst());
        niz.Add(s);
    }
    skupine.PostaviNizSkupina(niz);
    // Bits 31, 3 and 0 together give 0x80000009, so the current mask names exactly the three
    // groups set above.
    skupine.PostaviTekuceSkupine(0x80000009u);
    Proveri(kFolder, "SkupinePodesavanja", skupine);

    CPaperFormat hartija;
    hartija.SetSize(CPaperSize(0.3, 0.45));
    hartija.SetOrientation(epoLandscape);
    // The size is taken back from the format after the orientation is set, not from the literal
    // passed in.
    Proveri(kFolder, "PaperSize", hartija.GetSize());
    Proveri(kFolder, "PaperFormat", hartija);
    CPaperMargins margine;
    // Five different values, so two margins swapped in writing or reading would show in the bytes.
    margine.SetTop(0.011);
    margine.SetBottom(0.022);
    margine.SetLeft(0.033);
    margine.SetRight(0.044);
    margine.SetHeader(0.055);
    Proveri(kFolder, "PaperMargins", margine);
    Proveri(kFolder, "PersistentMeasurementUnit", CPersistentMeasurementUnit(CMeasurementUnit(2, 4)));
    // The two halves differ in both of their arguments, which makes a swap between them visible.
    Proveri(kFolder, "PersistentComplexUnit",
            CPersistentComplexUnit(CComplexUnit(CMeasurementUnit(1, 3), CMeasurementUnit(2, 0))));

    // Column and table formats: the content's 2005 layout stores 12 for its 20.
    CSadrzajKoloneSpecifikacijeSipke2 sadrzaj;
    sadrzaj.PostaviSadrzaj(20);
    Proveri(kFolder, "SadrzajKoloneSpecifikacijeSipke2", sadrzaj);
    CFiltarArmature filtar;
    filtar.m_strSeparator = v.Tekst();
    // Two names, so the list is written with more than one element. The same filter goes into the
    // column below.
    filtar.m_Imena.Add(v.Tekst());
    filtar.m_Imena.Add(v.Tekst());
    Proveri(kFolder, "FiltarArmature", filtar);
    CFormatRekapitulacije rekapitulacija;
    rekapitulacija.m_bSviPrecnici = 1;
    rekapitulacija.m_bRazdvojiPoPrecniku = 1;
    rekapitulacija.m_dGranicniPrecnik = 0.014;
    rekapitulacija.m_strTekstZbira = v.Tekst();
    Proveri(kFolder, "FormatRekapitulacije", rekapitulacija);
    // The specification kind comes first because the content object is written through its pointer
    // on the next line. The value 20 is the one already checked alone.
    CFormatKolone kolona(eSpecifikacijaSipke2);
    kolona.m_pSadrzaj->PostaviSadrzaj(20);
    kolona.m_dSirina = 0.031;
    kolona.m_strNaslov = v.Tekst();
    kolona.m_strNaslov2 = v.Tekst();
    kolona.m_nRavnanje = 2;
    kolona.m_JedinicaMere.m_Jedinica = CComplexUnit(CMeasurementUnit(0, 3), CMeasurementUnit(0, 0));
    kolona.m_nBrojDecimala = 3;
    kolona.m_Filtar = filtar;
    kolona.m_bFaktorOplate = 1;
    kolona.m_strSablonOpisa = v.Tekst();
    kolona.m_nRavnanjePodkolona = 0;
    kolona.m_nRavnanjeZbira = 2;
    kolona.m_strNaslovPodkolona = v.Tekst();
    kolona.m_strNaslovZbira = v.Tekst();
    kolona.m_dSirinaPodkolone = 0.017;
    kolona.m_bLxB = 0;
    Proveri(kFolder, "FormatKolone", kolona);
    CFormatTabele tabela;
    tabela.m_strNaslov = v.Tekst();
    tabela.m_nRavnanjeNaslova = 1;
    // The column and the recapitulation were checked alone before they are nested here, so a fault
    // in one of them also shows under its own name. The other two columns are of different kinds
    // and keep what their constructor gives them.
    tabela.m_Kolone.Add(kolona);
    tabela.m_Kolone.Add(CFormatKolone(ePlanSecenjaMreze));
    tabela.m_Kolone.Add(CFormatKolone(eSpecPlanaSecenja));
    tabela.m_Rekapitulacija = rekapitulacija;
    tabela.m_dParametar = 0.25;
    tabela.m_nParametar = 4;
    // Grouping comes after the three Add calls, since it refers to columns already in the table.
    tabela.GrupisiKolone(1, 2, v.Tekst());
    Proveri(kFolder, "FormatTabele", tabela);
}
} // namespace
} // namespace FiksturaZapisaTests
