// The label sample of the mesh dialogs: the designation of up to three meshes, the sample
// values in both label interpreters, the rows of a dimension style, the style looked up by
// name and the positions of a formwork read into the position manager.
#include "cmdmeshes/UzorakKoteMreze.h"
#include "cmdmeshes/MenadzerPozicijaMreza.h"
#include "cmdmeshes/tests/SerijaMrezaFixture.h"
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "entitystore/DokumentStilKote.h"
#include "gfxcontext/CrtezKote.h"
#include "settings/ConfigList.h"
#include "settings/DvaFormataTekstaKote.h"
#include "settings/EntityDrawSettings.h"
#include "settings/FormatJedinice.h"
#include "settings/OznaceniTekst.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"

#include <gtest/gtest.h>

#include <string>

namespace UzorakKoteMrezeTests
{
namespace
{
using namespace serijamreza;

// Gives the text as a std::wstring, so that an expectation against a wide literal compares the
// characters and not two pointers.
std::wstring W(const CString& s)
{
    return s.GetString();
}

// The texts of a row, joined by "|".
std::wstring Red(const OCArray<COznaceniTekst>& niz)
{
    // The bar goes before each text but the first, so two texts "a" and "b" give "a|b". An empty
    // array and an array with one empty text both give an empty string; a test that must tell them
    // apart has to check the size too.
    std::wstring s;
    for (int i = 0; i < niz.GetSize(); ++i)
        s += (i ? L"|" : L"") + W(niz[i].m_sTekst);
    return s;
}

// The numbers differ from one another (7, 2.15, 6, 0.3, 0.25, 12, 2), so a value copied into the
// wrong field shows. One mesh is named and no formwork is set; a test that needs a second mesh or
// a formwork sets it on the copy it gets.
SUzorakKoteMreze Uzorak()
{
    SUzorakKoteMreze u;
    u.m_nRedniBroj = 7;
    u.m_strOznaka = L"A";
    u.m_strKomentar = L"gornja zona";
    u.m_dB = 2.15;
    u.m_dL = 6.0;
    u.m_dDB = 0.3;
    u.m_dDL = 0.25;
    u.m_nBrojKomada = 12;
    u.m_bObostrano = true;
    u.m_nKolicina[0] = 2;
    u.m_strMreza[0] = L"Q188";
    return u;
}

class UzorakKoteMrezeTest : public SerijaMrezaFixture
{
protected:
    // The name of the document's first mesh style.
    CString PrviStil()
    {
        // The name is copied into ime before the document is closed, because lista points at data
        // reached through it. With no list or an empty one the result is an empty string, which
        // the callers turn into a failure before they use it.
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const AConfigList* lista = d->GetStilKoteR().ConfigListR(Mreza);
        const CString ime = lista && lista->Count() > 0 ? lista->Name(0) : CString();
        mgr.closeobj(d);
        return ime;
    }
};
} // namespace

TEST(UzorakKoteMreze, TheDesignationNamesEachMeshWithItsQuantityAboveOne)
{
    // The first two rows show that the quantities 0 and 1 both leave the number out, and the third
    // that 2 writes it: "2Q188". The last row has a two-digit quantity, "12Q188".
    struct
    {
        int n1;
        const wchar_t* m1;
        int n2;
        const wchar_t* m2;
        int n3;
        const wchar_t* m3;
        const wchar_t* oznaka;
    } slucajevi[] = {
        {1, L"Q188", 0, L"", 0, L"", L"Q188"},
        {0, L"Q188", 0, L"", 0, L"", L"Q188"},
        {2, L"Q188", 0, L"", 0, L"", L"2Q188"},
        {2, L"Q188", 1, L"R131", 0, L"", L"2Q188+R131"},
        {1, L"Q188", 2, L"R131", 0, L"", L"Q188+2R131"},
        // An empty second mesh is left out, the third still follows.
        {1, L"Q188", 0, L"", 3, L"Q257", L"Q188+3Q257"},
        {3, L"Q188", 2, L"R131", 2, L"Q257", L"3Q188+2R131+2Q257"},
        {12, L"Q188", 1, L"R131", 1, L"Q257", L"12Q188+R131+Q257"},
    };
    for (const auto& c : slucajevi)
    {
        // A new record for each case, so that no mesh or quantity of the previous row is left in
        // it.
        SUzorakKoteMreze u;
        u.m_nKolicina[0] = c.n1;
        u.m_nKolicina[1] = c.n2;
        u.m_nKolicina[2] = c.n3;
        u.m_strMreza[0] = c.m1;
        u.m_strMreza[1] = c.m2;
        u.m_strMreza[2] = c.m3;
        EXPECT_EQ(std::wstring(c.oznaka), W(UzorakKoteMreze::Oznaka(u))) << c.oznaka;
    }
}

TEST_F(UzorakKoteMrezeTest, TheSampleFillsBothInterpretersAndTheFormworksData)
{
    {
        // A block of its own, so that the formwork is closed and the manager gone before Popuni
        // reads the formwork below.
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        o->PostaviOpis(L"Ploca P1");
        o->SetKolicina(3);
        mgr.closeobj(o);
    }
    for (bool saOplatom : {false, true})
    {
        SCOPED_TRACE(saOplatom);
        CEditWithCmndGCPreviewKota pregled(Mreza, tiNema, tgsPoli);
        CTumacJezikaKote_Mreza& osnova = pregled.PodaciMreza();
        CTumacJezikaKote_MrezaUPoprecnomPreseku& presek = pregled.PodaciMrezaUPoprecnomPreseku();
        // Old values are put in first, to tell what Popuni writes from what it leaves alone.
        // Without a formwork the description "staro" and the count 5 must survive; with it they
        // become "Ploca P1" and 3. The sub-number 4 and the section's 9 sheets must be overwritten
        // in both passes.
        osnova.m_nPodbroj = 4;
        presek.m_nBrojKomada = 9;
        osnova.m_sOpisPozicije = presek.m_sOznakaOplate = L"staro";
        osnova.m_nBrojOplata = presek.m_nBrojOplata = 5;
        SUzorakKoteMreze u = Uzorak();
        if (saOplatom) u.m_idOplata = m_oplata;
        UzorakKoteMreze::Popuni(pregled, u, nullptr);
        // The fields the plan and the section label have in common lie in their base SPoljaTable,
        // so one loop checks both interpreters against the same sample.
        for (SPoljaTable* t : {(SPoljaTable*)&osnova, (SPoljaTable*)&presek})
        {
            EXPECT_EQ(7, t->m_nPozicija);
            EXPECT_EQ(L"A", W(t->m_sTekstPozicije));
            EXPECT_EQ(L"gornja zona", W(t->m_sKomentar));
            EXPECT_DOUBLE_EQ(2.15, t->m_dSirinaTable);
            EXPECT_DOUBLE_EQ(6.0, t->m_dDuzinaTable);
            EXPECT_DOUBLE_EQ(0.3, t->m_dPreklopPoSirini);
            EXPECT_DOUBLE_EQ(0.25, t->m_dPreklopPoDuzini);
            EXPECT_EQ(L"2Q188", W(t->m_sOznakaMreze));
            EXPECT_EQ(saOplatom ? 3 : 5, t->m_nBrojOplata);
        }
        // Plan counts the sheets, the section none; plan has no sub-number.
        EXPECT_EQ(12, osnova.m_nBrojKomada);
        EXPECT_EQ(0, presek.m_nBrojKomada);
        // -1 stands over the 4 set above, so the field was written and not just skipped.
        EXPECT_EQ(-1, osnova.m_nPodbroj);
        EXPECT_TRUE(osnova.m_bObostrano);
        EXPECT_FALSE(osnova.m_bOznakaUZagradi);
        EXPECT_EQ(saOplatom ? L"Ploca P1" : L"staro", W(osnova.m_sOpisPozicije));
        EXPECT_EQ(saOplatom ? L"Ploca P1" : L"staro", W(presek.m_sOznakaOplate));
    }

    // A second mesh puts the designation in brackets; one side only clears the two-sided mark.
    CEditWithCmndGCPreviewKota pregled(Mreza, tiNema, tgsPoli);
    SUzorakKoteMreze u = Uzorak();
    u.m_bObostrano = false;
    u.m_strMreza[1] = L"R131";
    u.m_nKolicina[1] = 1;
    // Set to true beforehand: the false found after Popuni then comes from the sample and not from
    // the interpreter's initial state.
    pregled.PodaciMreza().m_bObostrano = true;
    UzorakKoteMreze::Popuni(pregled, u, nullptr);
    EXPECT_TRUE(pregled.PodaciMreza().m_bOznakaUZagradi);
    EXPECT_FALSE(pregled.PodaciMreza().m_bObostrano);
    EXPECT_EQ(L"2Q188+R131", W(pregled.PodaciMreza().m_sOznakaMreze));
}

TEST_F(UzorakKoteMrezeTest, AStyleGivesTheFormatsAndTheRowsOfEachLabel)
{
    const CString ime = PrviStil();
    ASSERT_FALSE(ime.IsEmpty());
    CPodaciStilaKote_Mreza stil;
    ASSERT_TRUE(UzorakKoteMreze::Stil(ime, stil));
    // The two values are changed in the local copy after the lookup, so the checks below look for
    // values known here, whatever the document's own style holds.
    stil.m_formatDuzine.m_iBrojDecimala = 3;
    stil.m_strObostrano = L"2x";

    // Without a style the rows and formats stay as they were.
    CEditWithCmndGCPreviewKota bez(Mreza, tiNema, tgsPoli);
    // Copied before Popuni runs, because the check below compares the interpreter's format with
    // what it was at the start.
    const CFormatJedinice pocetni = bez.PodaciMreza().m_FormatDuzine;
    UzorakKoteMreze::Popuni(bez, Uzorak(), nullptr);
    EXPECT_EQ(0, bez.m_kotaMreze1.m_nizTekstovaGore.GetSize());
    EXPECT_EQ(0, bez.m_kotaMreze2.m_nizTekstovaGore.GetSize());
    EXPECT_EQ(0, bez.m_kotaMrezeUPreseku.m_nizTekstovaGore.GetSize());
    EXPECT_TRUE(pocetni == bez.PodaciMreza().m_FormatDuzine);
    EXPECT_EQ(L"", W(bez.PodaciMreza().m_sOznakaObostrano));

    CEditWithCmndGCPreviewKota pregled(Mreza, tiNema, tgsPoli);
    UzorakKoteMreze::Popuni(pregled, Uzorak(), &stil);
    const CTumacJezikaKote_Mreza& osnova = pregled.PodaciMreza();
    const CTumacJezikaKote_MrezaUPoprecnomPreseku& presek = pregled.PodaciMrezaUPoprecnomPreseku();
    EXPECT_TRUE(stil.m_formatDuzine == osnova.m_FormatDuzine);
    EXPECT_TRUE(stil.m_formatDuzine == presek.m_FormatDuzine);
    EXPECT_EQ(L"2x", W(osnova.m_sOznakaObostrano));
    // The format of the position number does not come from the style: it is the one the general
    // drawing settings hold for the label of a mesh.
    EXPECT_TRUE(CEntityDrawSettings::GetTekstKote(Mreza, tiMreza).m_FormatPozicije ==
                osnova.m_FormatPozicije);

    // Each drawing gets the rows of its own pair of formats, first above, second below.
    struct
    {
        // The rows refer to the style, the interpreters and the drawings and copy none of them, so
        // stil and pregled have to stay alive and unchanged while the loop runs.
        const char* ime;
        const ATumacJezikaKote& tumac;
        const CDvaFormataTekstaKote& par;
        const ACrtezKote& crtez;
    } redovi[] = {
        {"common", osnova, stil.m_zajednickaKota, pregled.m_kotaMreze1},
        {"single", osnova, stil.m_posebnaKota, pregled.m_kotaMreze2},
        {"section", presek, stil.m_kotaUPreseku, pregled.m_kotaMrezeUPreseku},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.ime);
        OCArray<COznaceniTekst> gore, dole;
        // The expected rows are made by the same interpreter from the style's formats, so the test
        // holds for whatever formats the document's style has. It checks that the right pair
        // reached the right drawing, not the wording of the texts.
        r.tumac.DajNizOznacenihTekstova(r.par.m_prviFormat, gore, nullptr);
        r.tumac.DajNizOznacenihTekstova(r.par.m_drugiFormat, dole, nullptr);
        // Two empty rows would be equal without proving anything, so at least one text is
        // required.
        EXPECT_GT(gore.GetSize() + dole.GetSize(), 0);
        EXPECT_EQ(Red(gore), Red(r.crtez.m_nizTekstovaGore));
        EXPECT_EQ(Red(dole), Red(r.crtez.m_nizTekstovaDole));
    }
    // The pairs differ, so a row taken from the wrong pair shows.
    EXPECT_NE(Red(pregled.m_kotaMreze1.m_nizTekstovaGore) + L"/" +
                  Red(pregled.m_kotaMreze1.m_nizTekstovaDole),
              Red(pregled.m_kotaMrezeUPreseku.m_nizTekstovaGore) + L"/" +
                  Red(pregled.m_kotaMrezeUPreseku.m_nizTekstovaDole));
}

TEST_F(UzorakKoteMrezeTest, AStyleIsFoundOnlyByANameTheDocumentHolds)
{
    const CString ime = PrviStil();
    ASSERT_FALSE(ime.IsEmpty());
    CPodaciStilaKote_Mreza nadjen;
    // A value the document's style is not expected to hold: if it is still there after the lookup,
    // Stil returned true without filling the record.
    nadjen.m_strObostrano = L"nije procitan";
    ASSERT_TRUE(UzorakKoteMreze::Stil(ime, nadjen));
    EXPECT_NE(L"nije procitan", W(nadjen.m_strObostrano));

    for (const wchar_t* nepostojece : {L"", L"Nema takvog stila"})
    {
        CPodaciStilaKote_Mreza stil;
        // Both values must survive the failed lookup: Stil may write into the record only when it
        // finds the name, so a caller can keep using what it had.
        stil.m_strObostrano = L"ostaje";
        stil.m_formatDuzine.m_iBrojDecimala = 5;
        EXPECT_FALSE(UzorakKoteMreze::Stil(nepostojece, stil)) << nepostojece;
        EXPECT_EQ(L"ostaje", W(stil.m_strObostrano));
        EXPECT_EQ(5, stil.m_formatDuzine.m_iBrojDecimala);
    }
}

TEST_F(UzorakKoteMrezeTest, TheFormworksPositionsReplaceWhatTheManagerHeld)
{
    // The formwork gets the ordinals 1 and 3 and the manager holds only 2, so after loading the
    // result can be neither the old table nor a mix of the two.
    Pozicija(1, kQ188, L"A");
    Pozicija(3, kR131);
    CMenadzerPozicijaMreza menadzer;
    menadzer.ClearAll();
    CPozicijaMreze stara;
    stara.SetRedniBroj(2);
    stara.SetKarakteristikeMreze1(kQ257);
    menadzer.StorePosition(stara);
    // Position 2 must really be stored at this point; otherwise finding it cleared after loading
    // would prove nothing.
    ASSERT_NE(0, menadzer.GetPozicije()[menadzer.FindPositionIndex(2)].m_nSnimljena);

    UzorakKoteMreze::UcitajPozicije(menadzer, m_oplata);
    // Looks the row up again and returns a copy at each call, so the same lambda shows the table
    // after the first loading and after the second.
    auto red = [&](int redniBroj) { return menadzer.GetPozicije()[menadzer.FindPositionIndex(redniBroj)]; };
    EXPECT_NE(0, red(1).m_nSnimljena);
    EXPECT_EQ(L"Q188", W(red(1).m_strMreza1));
    EXPECT_EQ(0, red(2).m_nSnimljena);
    EXPECT_NE(0, red(3).m_nSnimljena);
    EXPECT_EQ(L"R131", W(red(3).m_strMreza1));
    EXPECT_DOUBLE_EQ(kR131.GetB(), red(3).m_dB);

    // No formwork: the table is only cleared.
    UzorakKoteMreze::UcitajPozicije(menadzer, CId());
    // Rows 1 and 3 were filled by the loading above, so finding them empty shows that the call
    // with a null id did clear the table.
    EXPECT_EQ(0, red(1).m_nSnimljena);
    EXPECT_EQ(0, red(3).m_nSnimljena);
}
} // namespace UzorakKoteMrezeTests
