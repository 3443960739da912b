// The formwork and style combos of the series and mesh dialogs filled from the document.
#include "command/core/KomboOplataIStilova.h"
#include "testkit/DokumentFixture.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "settings/ConfigList.h"
#include "ui/CComboBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace KomboOplataIStilovaTests
{
namespace
{
typedef CKomboOplataIStilova K;

// Adds a popup parent and a real drop-down combo to the document fixture, since the tested calls
// work on a live window control.
class KomboOplataIStilovaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function; the macro makes this
        // one stop too, before any window is created.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        ASSERT_TRUE(dialog.CreateEx(0, L"Dialog", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(kombo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 200, 100), &dialog, 100));
    }
    void TearDown() override
    {
        // Torn down in the reverse order of SetUp: the child combo, its parent, then the document.
        kombo.DestroyWindow();
        dialog.DestroyWindow();
        DokumentFixture::TearDown();
    }
    // Rows are read through K::Tekst, so each comparison of the list also checks that method for
    // valid indices.
    std::vector<CString> Redovi()
    {
        std::vector<CString> out;
        for (int i = 0; i < kombo.GetCount(); ++i)
            out.push_back(K::Tekst(kombo, i));
        return out;
    }
    CWnd dialog;
    CComboBox kombo;
};

TEST_F(KomboOplataIStilovaTest, TheFormworksOfTheDocumentInOrderWithTheCurrentOne)
{
    CId druga, tekuca;
    std::vector<CString> nazivi;
    {
        // The block closes the document, opened here for write, before the combo calls below open
        // it themselves.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        tekuca = d->GetTekucaOplata();
        auto* o = new COplata;
        o->SetNaziv(L"Druga");
        o->SetRedniBroj(2);
        // The unique_ptr deletes the array wrapper at the end of this statement, so the writing
        // wrapper is gone before the reading one is made below.
        druga = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->DodajNovi(o, mgr);
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(0));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            auto* oplata = static_cast<COplata*>(mgr.getobjR(lista->DajId(i)));
            // Expected rows come from the document's own array, in its order, so the test fixes
            // both the text and the order.
            nazivi.push_back(oplata->GetNazivSaRbr());
            mgr.closeobj(oplata);
        }
        mgr.closeobj(d);
    }
    ASSERT_EQ(2u, nazivi.size());
    // A stale row here and a null id in the array below must both vanish, which shows that filling
    // replaces the contents.
    kombo.AddString(L"stara");
    CArray<CId, const CId&> oplate;
    oplate.Add(CId());
    // The second pass starts with the two rows of the first and must again end with two, not four.
    // Both formworks are listed with either flag value.
    for (bool samoSaMestom : {false, true})
    {
        CId t;
        ASSERT_TRUE(K::PopuniOplate(kombo, oplate, samoSaMestom, &t));
        EXPECT_EQ(tekuca, t);
        EXPECT_EQ(nazivi, Redovi());
        ASSERT_EQ(2, oplate.GetSize());
        // Filling selects nothing; the current formwork comes back through t, and Indeks turns it
        // into a row.
        EXPECT_EQ(-1, kombo.GetCurSel());
        EXPECT_EQ(0, K::Indeks(oplate, tekuca));
        EXPECT_EQ(1, K::Indeks(oplate, druga));
        EXPECT_EQ(-1, K::Indeks(oplate, CId()));
    }
    // Without a document: nothing listed.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Two rows and two ids remain from the last pass, so the zero counts show that a failed call
    // still empties both.
    EXPECT_FALSE(K::PopuniOplate(kombo, oplate, false));
    EXPECT_EQ(0, kombo.GetCount());
    EXPECT_EQ(0, oplate.GetSize());
    EXPECT_EQ(-1, K::PopuniStilove(kombo, Sipka, L""));
    EXPECT_EQ(L"", K::ImeStila(Sipka, 0));
}

// The styles of a class with the named one selected; a name by its index; the combo's text, of
// the selected line or as typed.
TEST_F(KomboOplataIStilovaTest, TheStylesOfAClassWithTheNamedOneSelected)
{
    CString prvi, drugi;
    int broj = 0;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(Sipka);
        // Add appends the style and its name is set afterwards, so it is found at Count() - 1.
        ASSERT_TRUE(lista->Add(0));
        ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Drugi"));
        broj = lista->Count();
        prvi = lista->Name(0);
        drugi = lista->Name(broj - 1);
        mgr.closeobj(d);
    }
    ASSERT_EQ(L"Drugi", drugi);
    EXPECT_EQ(prvi, K::ImeStila(Sipka, 0));
    EXPECT_EQ(drugi, K::ImeStila(Sipka, broj - 1));
    // With broj styles the valid indices run from 0 to broj - 1; the first one past the end and -1
    // both give an empty name.
    EXPECT_EQ(L"", K::ImeStila(Sipka, broj));
    EXPECT_EQ(L"", K::ImeStila(Sipka, -1));

    // The returned row is compared with the combo's selection and not with broj - 1, so the test
    // does not tie rows to places in the style list.
    const int izabran = K::PopuniStilove(kombo, Sipka, L"Drugi");
    ASSERT_GE(izabran, 0);
    EXPECT_EQ(izabran, kombo.GetCurSel());
    EXPECT_EQ(L"Drugi", K::Tekst(kombo, izabran));
    EXPECT_EQ(L"Drugi", K::TekstKomboa(kombo));
    EXPECT_EQ(L"", K::Tekst(kombo, kombo.GetCount()));
    EXPECT_EQ(L"", K::Tekst(kombo, -1));
    // With no row selected there is no list text to take, so TekstKomboa must read the edit part.
    kombo.SetCurSel(-1);
    kombo.SetWindowText(L"upisano");
    EXPECT_EQ(L"upisano", K::TekstKomboa(kombo));
}
} // namespace
} // namespace KomboOplataIStilovaTests
