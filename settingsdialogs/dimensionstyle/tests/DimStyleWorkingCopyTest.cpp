/*
 * Checks the dimension style working copy against a real document: a test fills the drawing's
 * list, opens a working copy, edits it, and closes it. Results are read from the query functions,
 * the names in the drawing, the entities' change stamps and the regeneration counter. The drawing
 * lives through a whole test, so cases in a loop either cancel their copy or set the list up
 * again. The default style names are process-wide and have to be restored by the test that changes
 * them.
 */
#include "settingsdialogs/dimensionstyle/DimStyleWorkingCopy.h"
#include "testkit/DokumentFixture.h"
#include "testkit/MaliRecnik.h"
#include "entitystore/Serija.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/ZajednickiPodaciStila.h"
#include "settings/ZajednickiPodaciStilaKote.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr int C = SerijaUOsnovi;

// The drawing's series-in-plan styles are A, B, C, D (all from the settings files); a series
// uses B, so B is in use.
class DimStyleWorkingCopyTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp ends just that function; the macro makes this one
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        m_recnik.emplace(std::vector<SUlnEntry>{{L"Default", L"Default"}}, gPyLang, 0);
        ASSERT_TRUE(m_recnik->Spreman());
        Postavi({L"A", L"B", L"C", L"D"});
        // The entity puts the style at index 1 in use, which the removal cases below depend on.
        m_entiteti[L"B"] = Dodaj(L"B");
    }
    void TearDown() override
    {
        // Torn down in the reverse order of SetUp, the dictionary before the document.
        m_recnik.reset();
        DokumentFixture::TearDown();
    }

    // Replaces the drawing's whole list of class C. It returns void because the ASSERT macros
    // cannot be used in a function that returns a value.
    static void Postavi(std::initializer_list<const wchar_t*> imena)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(C);
        ASSERT_TRUE(lista->RemoveAll());
        for (const wchar_t* ime : imena)
        {
            ASSERT_TRUE(lista->Add(-1));
            ASSERT_TRUE(lista->SetName(lista->Count() - 1, ime));
            // An origin other than coDocument makes the style count towards the minimum in
            // gfnCanRemoveDimStyle; with four such styles the limit does not get in the way.
            lista->SetOrigin(lista->Count() - 1, coApplication);
        }
        mgr.closeobj(d);
    }

    // Adds a series carrying the named style and returns its id. The name need not be in the list:
    // the touch test passes X, which no style there has.
    CId Dodaj(const wchar_t* stil)
    {
        auto* serija = new CKonstSerijaUosnovi;
        serija->SetStilKotiranja(stil);
        CBaseManager mgr;
        CId id;
        EXPECT_TRUE(mgr.addent(id, serija));
        return id;
    }

    // The entity's change stamp, compared before and after a close to see whether the entity was
    // touched; 0 when it cannot be opened.
    static uint64_t Pecat(const CId& id)
    {
        CBaseManager mgr;
        TOtvoreno<S4Entity> e(mgr, id);
        return e ? e->changeStamp() : 0;
    }

    // The names of the drawing's list of the class.
    static std::vector<std::wstring> UCrtezu(int c = C)
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        std::vector<std::wstring> imena;
        const AConfigList* lista = d->GetStilKoteR().ConfigListR(c);
        for (int i = 0; i < lista->Count(); ++i)
            imena.emplace_back(lista->Name(i).GetString());
        mgr.closeobj(d);
        return imena;
    }

    // Names in the working list, which show an edit before anything is written to the drawing.
    static std::vector<std::wstring> Imena(const SDimStyleWorkingCopy& copy, int c = C)
    {
        std::vector<std::wstring> imena;
        const AConfigList* lista = copy.m_working.ConfigListR(c);
        for (int i = 0; i < lista->Count(); ++i)
            imena.emplace_back(lista->Name(i).GetString());
        return imena;
    }

    // Writable data of working style i of class C. Edits made through it bypass the working copy's
    // functions, so they are noticed only by comparison with the snapshot.
    static CPodaciStilaKote_SerijaUOsnovi& Podaci(SDimStyleWorkingCopy& copy, int i)
    {
        return static_cast<CKonfigListaStilaKote_SerijaUOsnovi*>(copy.m_working.ConfigListW(C))->DataSetW(i);
    }

    std::optional<CMaliRecnik> m_recnik;
    std::map<std::wstring, CId> m_entiteti;
};

using Izmena = std::function<void(SDimStyleWorkingCopy&)>;

TEST_F(DimStyleWorkingCopyTest, ModifiedRevertibleAndRemovableAfterEachEdit)
{
    // The description and the groups are left out of the data image, so these two edits test the
    // separate comparison of the common data, while podaci tests the image itself.
    const auto opis = [](SDimStyleWorkingCopy& k) { Podaci(k, 0).m_zajednicki.PostaviStrOpis(L"novi opis"); };
    const auto grupe = [](SDimStyleWorkingCopy& k) { Podaci(k, 0).m_zajednicki.PostaviMaskuSkupina(4); };
    const auto podaci = [](SDimStyleWorkingCopy& k) { Podaci(k, 0).m_strObostrano = L"+/-"; };
    const auto ime = [](SDimStyleWorkingCopy& k) { k.m_working.ConfigListW(C)->SetName(0, L"X"); };
    struct Slucaj
    {
        const char* naziv;
        Izmena izmena;
        int indeks;
        // Expected answers for the style at indeks after the edit: modified, revertible,
        // removable.
        bool izmenjen, vracanje, brisanje;
    };
    const Slucaj slucajevi[] = {
        {"untouched", [](SDimStyleWorkingCopy&) {}, 0, false, false, true},
        {"in use", [](SDimStyleWorkingCopy&) {}, 1, false, false, false},
        {"description only", opis, 0, true, true, true},
        {"groups only", grupe, 0, true, true, true},
        {"data", podaci, 0, true, true, true},
        {"name", ime, 0, true, true, true},
        {"copy of a style", [](SDimStyleWorkingCopy& k) { gfnAddDimStyle(k, C, 0); }, 4, true, false, true},
        {"built-in default", [](SDimStyleWorkingCopy& k) { gfnAddDimStyle(k, C, -1); }, 4, true, false, true},
        {"added under a deleted style's name",
         [](SDimStyleWorkingCopy& k)
         {
             // Removing D leaves three styles, so the copy of A lands at index 3 again. Even when
             // named D it stays new, because styles are paired by the map and not by name.
             gfnRemoveDimStyle(k, C, 3);
             gfnAddDimStyle(k, C, 0);
             k.m_working.ConfigListW(C)->SetName(3, L"D");
         },
         3, true, false, true},
        {"style after a removed one", [](SDimStyleWorkingCopy& k) { gfnRemoveDimStyle(k, C, 0); }, 0, false,
         false, false},
        {"changed, then committed",
         [&](SDimStyleWorkingCopy& k)
         {
             // The commit takes the edited state as the snapshot, so nothing is left to revert
             // although the style differs from the one first loaded.
             podaci(k);
             opis(k);
             gfnCommitDimStyleWorkingCopy(k);
         },
         0, false, false, true},
        {"added, then committed",
         [](SDimStyleWorkingCopy& k)
         {
             // After the commit index 4 maps to itself and is no longer new, so the answer turns
             // from modified to unmodified.
             gfnAddDimStyle(k, C, -1);
             gfnCommitDimStyleWorkingCopy(k);
         },
         4, false, false, true},
        {"changed, then reverted",
         [&](SDimStyleWorkingCopy& k)
         {
             // Data, description and name all change, and a single revert has to undo the three.
             // The name A is free, as its own style was the one renamed.
             podaci(k);
             opis(k);
             ime(k);
             gfnRevertDimStyle(k, C, 0);
         },
         0, false, false, true},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        SDimStyleWorkingCopy k;
        gfnInitDimStyleWorkingCopy(k);
        s.izmena(k);
        EXPECT_EQ(s.izmenjen, gfnIsDimStyleModified(k, C, s.indeks));
        EXPECT_EQ(s.vracanje, gfnCanRevertDimStyle(k, C, s.indeks));
        EXPECT_EQ(s.brisanje, gfnCanRemoveDimStyle(k, C, s.indeks));
        // Cancelling leaves the drawing as it was, except in the committed cases: they write their
        // snapshot, and the next case starts from it.
        gfnSetApplyDimStylesOnClose(k, false);
        gfnCloseDimStyleWorkingCopy(k);
    }
}

TEST_F(DimStyleWorkingCopyTest, RevertGivesBackTheOldNameOnlyWhileItIsFree)
{
    for (bool zauzeto : {false, true})
    {
        SCOPED_TRACE(zauzeto ? "old name taken" : "old name free");
        SDimStyleWorkingCopy k;
        gfnInitDimStyleWorkingCopy(k);
        Podaci(k, 0).m_strObostrano = L"+/-";
        Podaci(k, 0).m_zajednicki.PostaviStrOpis(L"opis");
        // The rename frees the name A, which the style at index 2 can then take.
        ASSERT_TRUE(k.m_working.ConfigListW(C)->SetName(0, L"X"));
        if (zauzeto)
        {
            ASSERT_TRUE(k.m_working.ConfigListW(C)->SetName(2, L"A"));
        }
        gfnRevertDimStyle(k, C, 0);
        EXPECT_EQ(CString(), Podaci(k, 0).m_strObostrano);
        EXPECT_EQ(CString(), Podaci(k, 0).m_zajednicki.DajStrOpis());
        EXPECT_EQ(zauzeto ? L"X" : L"A", Imena(k)[0]);
        // With A taken the style stays X. Its data is back, but the name still differs from the
        // snapshot's, so it remains revertible.
        EXPECT_EQ(zauzeto, gfnCanRevertDimStyle(k, C, 0));
        gfnSetApplyDimStylesOnClose(k, false);
        gfnCloseDimStyleWorkingCopy(k);
    }
}

TEST_F(DimStyleWorkingCopyTest, AClassKeepsOneStyleOfTheSettingsFiles)
{
    struct Slucaj
    {
        const char* naziv;
        std::vector<EConfigOrigin> poreklo;
        std::vector<bool> brisanje;
    };
    // The third and fourth cases differ by one style from the files: a count of 1 blocks the whole
    // class, a count of 2 allows removal even of the drawing's own style.
    const Slucaj slucajevi[] = {
        {"empty class", {}, {}},
        {"one style", {coApplication}, {false}},
        {"one from the files beside the drawing's own", {coApplication, coDocument}, {false, false}},
        {"two from the files", {coApplication, coApplication, coDocument}, {true, true, true}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            // The series from SetUp belongs to class C, so it puts no style of this class in use
            // and the answers depend on the origins.
            AConfigList* lista = d->GetStilKoteW().ConfigListW(Mreza);
            ASSERT_TRUE(lista->RemoveAll());
            for (EConfigOrigin o : s.poreklo)
            {
                ASSERT_TRUE(lista->Add(-1));
                lista->SetOrigin(lista->Count() - 1, o);
            }
            mgr.closeobj(d);
        }
        SDimStyleWorkingCopy k;
        gfnInitDimStyleWorkingCopy(k);
        // For the empty class this is the only check, as the loop below has no rows to visit.
        EXPECT_FALSE(gfnCanRemoveDimStyle(k, Mreza, -1));
        for (size_t i = 0; i < s.brisanje.size(); ++i)
            EXPECT_EQ(s.brisanje[i], gfnCanRemoveDimStyle(k, Mreza, (int)i)) << i;
        gfnSetApplyDimStylesOnClose(k, false);
        gfnCloseDimStyleWorkingCopy(k);
    }
}

TEST_F(DimStyleWorkingCopyTest, ClosingWritesAndRegeneratesAsTheFlagsSay)
{
    struct Slucaj
    {
        const char* naziv;
        Izmena kraj;
        std::vector<std::wstring> uCrtezu;
        int regenerisanja;
    };
    const std::vector<std::wstring> izmenjeno{L"A", L"B", L"C", L"D", L"E"};
    const std::vector<std::wstring> potvrdjeno{L"A", L"B", L"C", L"D", L"P"};
    const std::vector<std::wstring> bez{L"A", L"B", L"C", L"D"};
    // A fresh copy has its apply flag set, so closing without a choice ends like OK.
    const Slucaj slucajevi[] = {
        {"neither OK nor Cancel", [](SDimStyleWorkingCopy&) {}, izmenjeno, 1},
        {"OK", [](SDimStyleWorkingCopy& k) { gfnSetApplyDimStylesOnClose(k, true); }, izmenjeno, 1},
        {"Cancel", [](SDimStyleWorkingCopy& k) { gfnSetApplyDimStylesOnClose(k, false); }, bez, 0},
        {"committed, then Cancel",
         [](SDimStyleWorkingCopy& k)
         {
             // Style 4 is committed as P and renamed E afterwards, so the name found in the
             // drawing tells whether the snapshot or the working list was written.
             k.m_working.ConfigListW(C)->SetName(4, L"P");
             gfnCommitDimStyleWorkingCopy(k);
             k.m_working.ConfigListW(C)->SetName(4, L"E");
             gfnSetApplyDimStylesOnClose(k, false);
         },
         potvrdjeno, 1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        // Earlier cases may have written a fifth style into the drawing, so the list is set up
        // again for each one.
        Postavi({L"A", L"B", L"C", L"D"});
        SDimStyleWorkingCopy k;
        gfnInitDimStyleWorkingCopy(k);
        gfnAddDimStyle(k, C, 0);
        ASSERT_TRUE(k.m_working.ConfigListW(C)->SetName(4, L"E"));
        s.kraj(k);
        // Read right before the close, so that only regenerations caused by closing are counted.
        const int pre = BrojRegenerisanja();
        gfnCloseDimStyleWorkingCopy(k);
        EXPECT_EQ(s.regenerisanja, BrojRegenerisanja() - pre);
        EXPECT_EQ(s.uCrtezu, UCrtezu());
    }
}

TEST_F(DimStyleWorkingCopyTest, TouchesTheEntitiesOfChangedStylesWhereverTheyMoved)
{
    // A, D, B, E: B changes, D goes, the unchanged A is renamed C, a style is added.
    Postavi({L"A", L"D", L"B", L"E"});
    // Together with B from SetUp there is now an entity for a renamed, a changed and an unchanged
    // style, and one whose style does not exist.
    m_entiteti[L"A"] = Dodaj(L"A");
    m_entiteti[L"E"] = Dodaj(L"E");
    m_entiteti[L"X"] = Dodaj(L"X");
    std::map<std::wstring, uint64_t> pre;
    for (const auto& [ime, id] : m_entiteti)
        pre[ime] = Pecat(id);

    SDimStyleWorkingCopy k;
    gfnInitDimStyleWorkingCopy(k);
    // B is at index 2 here. Removing D on the next line moves it to 1, while its map entry still
    // says 2; comparing equal positions would pair it with D.
    Podaci(k, 2).m_strObostrano = L"+/-";
    gfnRemoveDimStyle(k, C, 1);
    // The entity keeps carrying A, so it can be found only through the snapshot's name of the
    // renamed style.
    ASSERT_TRUE(k.m_working.ConfigListW(C)->SetName(0, L"C"));
    gfnAddDimStyle(k, C, -1);
    const int regen = BrojRegenerisanja();
    gfnCloseDimStyleWorkingCopy(k);
    EXPECT_EQ(1, BrojRegenerisanja() - regen);

    // E moved from index 3 to 2 without changing, so it must stay untouched; X matches no changed
    // style.
    const std::map<std::wstring, bool> dirnut{{L"A", true}, {L"B", true}, {L"E", false}, {L"X", false}};
    for (const auto& [ime, ocekivano] : dirnut)
        EXPECT_EQ(ocekivano, Pecat(m_entiteti[ime]) != pre[ime]) << std::string(ime.begin(), ime.end());
    EXPECT_EQ((std::vector<std::wstring>{L"C", L"B", L"E", L"Default"}), UCrtezu());
}

TEST_F(DimStyleWorkingCopyTest, ClosingRightAfterACommitTouchesNothingButRegenerates)
{
    const uint64_t pre = Pecat(m_entiteti[L"B"]);
    SDimStyleWorkingCopy k;
    gfnInitDimStyleWorkingCopy(k);
    Podaci(k, 1).m_strObostrano = L"+/-";
    // The commit brings the snapshot level with the edit, so the close finds no changed style. It
    // still writes and regenerates, because the apply flag is set.
    gfnCommitDimStyleWorkingCopy(k);
    const int regen = BrojRegenerisanja();
    gfnCloseDimStyleWorkingCopy(k);
    EXPECT_EQ(1, BrojRegenerisanja() - regen);
    // The stamp stays the same although the data of the style this entity carries was changed.
    EXPECT_EQ(pre, Pecat(m_entiteti[L"B"]));
}

TEST_F(DimStyleWorkingCopyTest, DeletedDefaultNameClearedOnlyWhenApplied)
{
    // The default names outlive the test, so the present one is kept and put back at the end.
    const CString bilo = CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)C, 0);
    for (bool primeni : {false, true})
    {
        SCOPED_TRACE(primeni ? "applied" : "cancelled");
        // Set anew in both passes, with the cancelled pass first, so each starts from the same
        // name.
        CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)C, L"C", 0);
        SDimStyleWorkingCopy k;
        gfnInitDimStyleWorkingCopy(k);
        // gfnRemoveDimStyle does not set this flag; in the dialog DeleteStyle does, so the test
        // sets it by hand.
        k.m_bResetDefault[C] = true;
        gfnRemoveDimStyle(k, C, 2);
        gfnSetApplyDimStylesOnClose(k, primeni);
        gfnCloseDimStyleWorkingCopy(k);
        EXPECT_EQ(primeni ? CString() : CString(L"C"),
                  CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)C, 0));
    }
    // The loop uses EXPECT and no ASSERT, so the name is restored even after a failed comparison.
    CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)C, bilo, 0);
}
} // namespace
