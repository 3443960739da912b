// The dimension-style pickers on a dialog of a combo and a preview, over a working drawing
// whose bar style list has a second style.
#include "testkit/Uzorak.h"
#include "testkit/StanjeDijaloga.h"
#include "command/core/BiracStilaKoteMrezeSaPreviewom.h"
#include "command/core/BiracStilaKotePoprecnogPresekaSaPreviewom.h"
#include "command/core/BiracStilaKoteSaPreviewom.h"
#include "command/core/BiracStilaSimbolaPreseka.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_MontArm.h"
#include "settings/KonfigListaStilaKote_Sipka.h"
#include "settings/KonfigListaStilaKote_Specifikator.h"
#include "settings/KonfigListaStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "settings/TumacJezikaKote_PoprecniPresek.h"
#include "settings/TumacJezikaKote_Sipka.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"
#include "settings/JezikStilaKote.h"
#include "settings/TipSimbolaTekstaKote.h"
#include "settings/TumacJezikaKote_MontArm.h"
#include "ui/CDialog.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace BiracStilaKoteSaPreviewomTests
{
// Both ids are used twice: to create the windows on the dialog and as constructor arguments of the
// pickers, which look their controls up by id in DoDataExchange. The two uses have to agree.
const int kCombo = 1000, kPreview = 1001;

// Stands in for the dialog that listens to a picker. It keeps the notices in the order they
// arrive, so a test can check how many came as well as what the last one said, and an empty vector
// means nothing was told.
struct Primalac : APrimalacObavestenjaOdBiracaStilaKote
{
    void Obavestenje_IzabranStil(EKlasaStilaKotiranja klasa, int indeks, CString naziv) override
    {
        obavestenja.push_back({klasa, indeks, naziv});
    }
    struct SObavestenje
    {
        EKlasaStilaKotiranja klasa;
        int indeks;
        CString naziv;
    };
    std::vector<SObavestenje> obavestenja;
};

// Owns the database, the dialog and the two control windows a picker is bound to. A test builds
// its picker on the stack, calls Init, and must destroy the dialog while that picker still lives.
// Tests that go through several pickers call NoviDijalog at the end of each turn, which does the
// same and leaves fresh windows for the next.
class BiracStilaKoteSaPreviewomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The classes are registered and the database made the working one before InitDocument
        // builds the document in it. A failed ASSERT here skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        {
            // The manager and the document opened for writing live in this block alone, so the
            // document is closed again before a picker reads its style lists.
            CBaseManager mgr(&m_db);
            CDokument* d = CDokument::getW(mgr);
            AConfigList* lista = d->GetStilKoteW().ConfigListW(Sipka);
            ASSERT_TRUE(lista->Add(0));
            ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Drugi"));
            m_nStilova = lista->Count();
            m_prvi = lista->Name(0);
            mgr.closeobj(d);
        }
        // The default style is reached through Objekat() and not through this fixture's document,
        // so tests that call Postavi change something that outlasts them. The value found here is
        // put back in TearDown.
        m_bio = CDefaultStilKoteEntiteta::Objekat().Daj(Sipka, 0);
        // The parent comes first because both children are created on its window. The plain edit
        // only holds the place, size and id of the preview; the picker's own preview object takes
        // that window over in Init.
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 200, 100), &dialog, kCombo));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 100, 320, 200), &dialog, kPreview));
    }
    void TearDown() override
    {
        // The default goes back first, then the windows go, and the working database is cleared
        // last. This has to happen here, since m_db is a member and is destroyed after TearDown,
        // when nothing may still point to it as the working database.
        CDefaultStilKoteEntiteta::Objekat().Postavi(Sipka, m_bio, 0);
        dialog.DestroyWindow();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    // The dialog and its controls again, for one more picker.
    void NoviDijalog()
    {
        // Destroying the dialog destroys its children too, and with them the windows the current
        // picker has subclassed. That is why a loop calls this as its last step, while its picker
        // is still in scope. The combo and edit objects were let go of their windows in Init, so
        // they can be created anew.
        dialog.DestroyWindow();
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 200, 100), &dialog, kCombo));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 100, 320, 200), &dialog, kPreview));
    }
    // Bound to the dialog's controls, filled.
    void Init(CBiracStilaKoteSaPreviewom& b)
    {
        // Create tied these two windows to the fixture's own combo and edit objects. A window can
        // belong to one such object at a time, so they are released before the picker's
        // DoDataExchange attaches its own members to the same windows. The windows themselves stay
        // alive on the dialog.
        combo.UnsubclassWindow();
        edit.UnsubclassWindow();
        // FALSE is the direction from data to controls. The exchange must come before
        // OnInitDialog, because filling the combo needs m_combo to be attached to a window
        // already.
        CDataExchange dx(&dialog, FALSE);
        b.DoDataExchange(&dx);
        b.OnInitDialog();
    }

    CScratchFolder folder;
    AcDbDatabase m_db;
    CWnd dialog;
    CComboBox combo;
    CEdit edit;
    int m_nStilova = 0;
    CString m_prvi, m_bio;
};

TEST_F(BiracStilaKoteSaPreviewomTest, FillsSelectsAndRemembersTheChosenStyle)
{
    // A default is stored before the picker is built, yet no line is selected after Init. Filling
    // the list and choosing a style are separate steps, and it is PostaviStil that chooses.
    CDefaultStilKoteEntiteta::Objekat().Postavi(Sipka, L"Drugi", 0);
    CBiracStilaKoteSaPreviewom b(Sipka, tiSipka, tgsPoli, kCombo, kPreview, nullptr);
    Init(b);
    EXPECT_EQ(m_nStilova, b.m_combo.GetCount());
    EXPECT_EQ(-1, b.m_combo.GetCurSel());
    // Nothing selected: no name, nothing stored.
    CDefaultStilKoteEntiteta::Objekat().Postavi(Sipka, m_prvi, 0);
    EXPECT_EQ(L"", b.UzmiIzabraniStil());
    // The stored default was just changed to the first style. With no line selected this call must
    // leave it alone; writing the empty name from UzmiIzabraniStil would wipe the default.
    b.ZapamtiIzabraniStil();
    EXPECT_EQ(m_prvi, CDefaultStilKoteEntiteta::Objekat().Daj(Sipka, 0));

    // The stored default is the first style while these run. A name in the list selects itself; a
    // name the list lacks and a null both end at the first style.
    const struct
    {
        const wchar_t* naziv;
        CString izabran;
    } slucajevi[] = {{L"Drugi", L"Drugi"}, {L"Nema ga", m_prvi}, {nullptr, m_prvi}};
    for (const auto& s : slucajevi)
    {
        b.PostaviStil(s.naziv);
        EXPECT_EQ(s.izabran, b.UzmiIzabraniStil()) << (s.naziv ? s.naziv : L"null");
    }
    // In the table above the stored default and the first style were the same, so null could have
    // meant either. With \"Drugi\" stored, null selects \"Drugi\", which shows that the stored
    // default decides and not the position in the list.
    CDefaultStilKoteEntiteta::Objekat().Postavi(Sipka, L"Drugi", 0);
    b.PostaviStil(nullptr);
    EXPECT_EQ(L"Drugi", b.UzmiIzabraniStil());

    // The full round: the first style is chosen while \"Drugi\" is stored, and ZapamtiIzabraniStil
    // replaces the stored name with the chosen one.
    b.PostaviStil(m_prvi);
    b.ZapamtiIzabraniStil();
    EXPECT_EQ(m_prvi, CDefaultStilKoteEntiteta::Objekat().Daj(Sipka, 0));
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

// Checks the sample in two steps: first the values AzurirajPreview puts into the bar interpreter,
// then the rows of the dimension. The expected rows are worked out here by running the style's own
// two formats through that same interpreter, so the test holds whatever formats the first style
// has.
TEST_F(BiracStilaKoteSaPreviewomTest, TheBarSampleAndItsRows)
{
    CBiracStilaKoteSaPreviewom b(Sipka, tiSipka, tgsPoli, kCombo, kPreview, nullptr);
    Init(b);
    b.PostaviStil(m_prvi);
    b.AzurirajPreview();
    // A reference into the preview, so it shows the values the refresh has set and can be used
    // below to produce the expected texts.
    CTumacJezikaKote_Sipka& t = b.m_preview.PodaciSipka();
    EXPECT_EQ(1, t.m_nPozicija);
    EXPECT_TRUE(t.m_bObostrano);
    EXPECT_FALSE(t.m_bUzengija);
    EXPECT_EQ(L"B500B", t.m_sVrstaArmature);
    EXPECT_EQ(L"12", t.m_sPrecnik);
    EXPECT_EQ(L"form", t.m_sOznakaOplate);
    EXPECT_EQ(3, t.m_nBrojOplata);

    // Declared outside the block and filled by value, because the style data belongs to the
    // document, which is closed before the formats are used.
    CDvaFormataTekstaKote par;
    {
        CBaseManager mgr(&m_db);
        const CDokument* d = CDokument::getR(mgr);
        par = static_cast<const CKonfigListaStilaKote_Sipka*>(d->GetStilKoteR().ConfigListR(Sipka))
                  ->DataSetR(0)
                  .m_kota;
        mgr.closeobj(d);
    }
    OCArray<COznaceniTekst> gore, dole;
    // The first format must be accepted and give at least one text. Without the check for an empty
    // array, two empty rows would compare as equal and the test would pass with nothing drawn. The
    // second format is held to no such demand; its row is just compared.
    ASSERT_TRUE(t.DajNizOznacenihTekstova(par.m_prviFormat, gore, nullptr));
    t.DajNizOznacenihTekstova(par.m_drugiFormat, dole, nullptr);
    ASSERT_FALSE(gore.IsEmpty());
    // Two rows are the same when they have equally many pieces, in the same order, with equal text
    // and equal marking. The sizes are compared first, so the loop never indexes past the end of
    // the shorter array.
    auto isti = [](const OCArray<COznaceniTekst>& a, const OCArray<COznaceniTekst>& b)
    {
        if (a.GetSize() != b.GetSize()) return false;
        for (int i = 0; i < a.GetSize(); ++i)
            if (a[i].m_sTekst.Str() != b[i].m_sTekst.Str() || a[i].m_bOznacen != b[i].m_bOznacen)
                return false;
        return true;
    };
    EXPECT_TRUE(isti(gore, b.m_preview.m_kota.m_nizTekstovaGore));
    EXPECT_TRUE(isti(dole, b.m_preview.m_kota.m_nizTekstovaDole));
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

// PostaviStil is left out on purpose of the setup here, so the combo has no selection when the
// refresh runs.
TEST_F(BiracStilaKoteSaPreviewomTest, RefreshWithoutSelectionAndZoomFactors)
{
    CBiracStilaKoteSaPreviewom b(Sipka, tiSipka, tgsPoli, kCombo, kPreview, nullptr);
    Init(b);
    // Old rows are planted above and below the line. A refresh with no style chosen has to empty
    // both, so the preview does not go on showing texts of an earlier choice.
    b.m_preview.m_kota.m_nizTekstovaGore.Add(COznaceniTekst(L"staro", false));
    b.m_preview.m_kota.m_nizTekstovaDole.Add(COznaceniTekst(L"staro", false));
    // Taken before the factors are set, as the base for comparison. The factors stretch the box
    // about its centre: a side running from 0 to 10 would run from -5 to 15 with factor 2, twice
    // as long with its centre still at 5.
    const CGabarit2d pre = b.m_preview.GetZoomAllGabarit();
    b.SetZoomAllGabarit(2, 2);
    b.AzurirajPreview();
    EXPECT_TRUE(b.m_preview.m_kota.m_nizTekstovaGore.IsEmpty());
    EXPECT_TRUE(b.m_preview.m_kota.m_nizTekstovaDole.IsEmpty());
    const CGabarit2d posle = b.m_preview.GetZoomAllGabarit();
    EXPECT_DOUBLE_EQ(2 * pre.GetDeltaX(), posle.GetDeltaX());
    EXPECT_DOUBLE_EQ(2 * pre.GetDeltaY(), posle.GetDeltaY());
    EXPECT_DOUBLE_EQ(pre.GetCentar().GetX(), posle.GetCentar().GetX());
    EXPECT_DOUBLE_EQ(pre.GetCentar().GetY(), posle.GetCentar().GetY());
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

// Enabling takes the combo and the preview together; the focus goes to the combo; a choice of
// no line tells the receiver nothing.
TEST_F(BiracStilaKoteSaPreviewomTest, EnableTakesComboAndPreviewAndTheFocusGoesToTheCombo)
{
    Primalac primalac;
    CBiracStilaKoteSaPreviewom b(Sipka, tiSipka, tgsPoli, kCombo, kPreview, &primalac);
    Init(b);
    ASSERT_TRUE(b.m_preview.m_hWnd);
    // The controls are created enabled, so the turn starts with disabling. Going 0, 1, 0 passes
    // through both changes, and both windows must follow each time.
    for (int enable : {0, 1, 0})
    {
        b.Enable(enable);
        EXPECT_EQ(enable != 0, b.m_combo.IsWindowEnabled() != 0) << enable;
        EXPECT_EQ(enable != 0, b.m_preview.IsWindowEnabled() != 0) << enable;
    }
    // The loop ended with the controls disabled, and a disabled window cannot take the keyboard
    // focus. The focus is then set on the dialog, so finding it on the combo afterwards is the
    // work of Fokusiraj.
    b.Enable(1);
    ::SetFocus(dialog.m_hWnd);
    b.Fokusiraj();
    EXPECT_EQ(b.m_combo.m_hWnd, ::GetFocus());
    // The two indexes just outside the list: -1 is the combo's value for no selection, and
    // m_nStilova is one past the last line, 2 for a list of two styles.
    b.OnExtComboBoxSelChanged(kCombo, -1);
    b.OnExtComboBoxSelChanged(kCombo, m_nStilova);
    EXPECT_TRUE(primalac.obavestenja.empty());
    b.m_combo.SetCurSel(1);
    b.OnExtComboBoxSelChanged(kCombo, 1);
    ASSERT_EQ(1u, primalac.obavestenja.size());
    EXPECT_EQ(Sipka, primalac.obavestenja[0].klasa);
    EXPECT_EQ(L"Drugi", primalac.obavestenja[0].naziv);
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

// This picker gets no preview id. The dialog still has a window with the id kPreview, and the
// picker must leave it alone, so m_preview never gets a window.
TEST_F(BiracStilaKoteSaPreviewomTest, TheSectionSymbolPickerHasNoPreview)
{
    Primalac primalac;
    CBiracStilaSimbolaPreseka b(kCombo, &primalac);
    Init(b);
    EXPECT_FALSE(b.m_preview.m_hWnd);
    ASSERT_GT(b.m_combo.GetCount(), 0);
    b.PostaviStil(nullptr);
    ASSERT_EQ(0, b.m_combo.GetCurSel());
    // A row planted in the preview object serves as a trace. A selection change tells the receiver
    // but must skip the refresh when there is no preview window, so the row is still there at the
    // end.
    b.m_preview.m_kota.m_nizTekstovaGore.Add(COznaceniTekst(L"ostaje", false));
    b.OnExtComboBoxSelChanged(kCombo, 0);
    ASSERT_EQ(1u, primalac.obavestenja.size());
    EXPECT_EQ(SimbolPreseka, primalac.obavestenja[0].klasa);
    EXPECT_EQ(0, primalac.obavestenja[0].indeks);
    EXPECT_EQ(b.UzmiIzabraniStil(), primalac.obavestenja[0].naziv);
    EXPECT_EQ(1, b.m_preview.m_kota.m_nizTekstovaGore.GetSize());
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}
// A specifier labels something else, so what its sample holds depends on the type of instance
// given to the picker. Two series types fill the series interpreter; a mesh type leaves it at its
// initial values and the preview without rows.
TEST_F(BiracStilaKoteSaPreviewomTest, SpecifierSamplesOnlyForBarsAndSeries)
{
    const struct
    {
        ETipInstance tip;
        int brojKomada; // -1: nothing filled
    } slucajevi[] = {{tiKonstSerijaUOsnovi, 11}, {tiPromSerijaUPoprecnomPreseku, 11}, {tiMreza, -1}};
    for (const auto& s : slucajevi)
    {
        CBiracStilaKoteSaPreviewom b(Specifikator, s.tip, tgsPoli, kCombo, kPreview, nullptr);
        Init(b);
        b.PostaviStil(nullptr);
        b.AzurirajPreview();
        CTumacJezikaKote_SpecifikatorSerija& t = b.m_preview.PodaciSpecSerija();
        EXPECT_EQ(s.brojKomada, t.m_nBrojKomada) << s.tip;
        // One comparison covers both outcomes: with -1 the row above the line must be empty, with
        // 11 it must not be.
        EXPECT_EQ(s.brojKomada < 0, b.m_preview.m_kota.m_nizTekstovaGore.IsEmpty()) << s.tip;
        if (s.brojKomada > 0)
        {
            // A two-sided series of plain bars, all of it in the drawing, its spacing filling
            // its length.
            EXPECT_EQ(1, t.m_nPozicija) << s.tip;
            EXPECT_EQ(s.brojKomada, t.m_nUkupnoNaCrtezu) << s.tip;
            EXPECT_TRUE(t.m_bObostrano) << s.tip;
            EXPECT_FALSE(t.m_bUzengija) << s.tip;
            ASSERT_EQ(1, t.m_arrRazmaci.GetSize()) << s.tip;
            EXPECT_GT(t.m_arrRazmaci[0], 0) << s.tip;
            // Eleven bars have ten gaps between them, so the length is (11 - 1) times the one
            // spacing. A spacing of 0.2 would give 2.0. Changing the count in the sample without
            // its length would break this.
            EXPECT_DOUBLE_EQ(t.m_ZakonDuzine.Konstanta(), (s.brojKomada - 1) * t.m_arrRazmaci[0]) << s.tip;
        }
        NoviDijalog();
    }
}

// Every sample takes the rules' example steel and diameter, the stirrup mark, a formwork mark
// and count, and the position format of the entity it stands for (a specifier's that of the
// bar or series it labels).
TEST_F(BiracStilaKoteSaPreviewomTest, EverySampleTakesTheRulesTextsAndItsPositionFormat)
{
    // The stirrup mark is read from the rules of the drawing rather than written as a literal, so
    // the check follows whatever rules the document was set up with.
    CString uzengija;
    {
        CBaseManager mgr(&m_db);
        const CDokument* d = CDokument::getR(mgr);
        uzengija = d->GetPropis().GetCelikOznakaZaUzengijuUKotiStr();
        mgr.closeobj(d);
    }
    // The last two columns say where the expected position format is looked up. They repeat the
    // first two except for the specifiers: a bar's specifier takes the format of the bar, and that
    // of a variable series in longitudinal section is looked up under the constant series of the
    // same section.
    const struct
    {
        const char* ime;
        EKlasaStilaKotiranja klasa;
        ETipInstance tip;
        EKlasaStilaKotiranja klasaFormata;
        ETipInstance tipFormata;
    } slucajevi[] = {
        {"bar", Sipka, tiSipka, Sipka, tiSipka},
        {"series in plan", SerijaUOsnovi, tiKonstSerijaUOsnovi, SerijaUOsnovi, tiKonstSerijaUOsnovi},
        {"variable series in cross section", SerijaUPoprecnomPreseku, tiPromSerijaUPoprecnomPreseku,
         SerijaUPoprecnomPreseku, tiPromSerijaUPoprecnomPreseku},
        {"cross section", PoprecniPresek, tiSipka, PoprecniPresek, tiSipka},
        {"specifier of a bar", Specifikator, tiSipka, Sipka, tiSipka},
        {"specifier of a variable series in longitudinal section", Specifikator, tiPromSerijaUPoduznomPreseku,
         SerijaUPoduznomPreseku, tiKonstSerijaUPoduznomPreseku},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CBiracStilaKoteSaPreviewom b(s.klasa, s.tip, tgsPoli, kCombo, kPreview, nullptr);
        Init(b);
        b.PostaviStil(nullptr);
        b.AzurirajPreview();
        const epgFormatPozicije format =
            CEntityDrawSettings::GetTekstKote(s.klasaFormata, s.tipFormata).m_FormatPozicije;
        // Generic, because the interpreters are separate types that share field names. Its
        // expectations do not stop the test, so one run reports all the differing fields of a
        // sample.
        auto ocekuj = [&](const auto& t)
        {
            EXPECT_EQ(L"B500B", t.m_sVrstaArmature);
            EXPECT_EQ(L"12", t.m_sPrecnik);
            // Decided for each interpreter type at compile time: the stirrup mark is compared
            // where the type has such a field, and the line is left out where it does not.
            if constexpr (requires { t.m_sOznakaUzengije; })
            {
                EXPECT_EQ(uzengija, t.m_sOznakaUzengije);
            }
            EXPECT_EQ(L"form", t.m_sOznakaOplate);
            EXPECT_EQ(3, t.m_nBrojOplata);
            EXPECT_TRUE(format == t.m_FormatPozicije);
        };
        // Picks the interpreter the refresh filled. The order matters: once bar and cross section
        // are taken, a class other than Specifikator is one of the series, and the two specifier
        // interpreters are then told apart by the instance type. The range test further down
        // relies on the series classes standing next to each other in the enum.
        if (s.klasa == Sipka)
            ocekuj(b.m_preview.PodaciSipka());
        else if (s.klasa == PoprecniPresek)
            ocekuj(b.m_preview.PodaciPoprecniPresek());
        else if (s.klasa != Specifikator)
            ocekuj(b.m_preview.PodaciSerija());
        else if (s.tip == tiSipka)
            ocekuj(b.m_preview.PodaciSpecSipka());
        else
            ocekuj(b.m_preview.PodaciSpecSerija());
        // A series sample fills its own rows, the others the one dimension.
        if (s.klasa >= SerijaUOsnovi && s.klasa <= SerijaUPoprecnomPreseku)
            EXPECT_FALSE(b.m_preview.m_kotaSerije1.m_nizTekstovaGore.IsEmpty());
        else
            EXPECT_FALSE(b.m_preview.m_kota.m_nizTekstovaGore.IsEmpty());
        NoviDijalog();
    }
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

// Takes one picker through three refreshes: with no position given, with a bar position, and with
// an id of another kind. The interpreter is the same object throughout, so values left from the
// step before are visible in the next.
TEST_F(BiracStilaKoteSaPreviewomTest, TheCrossSectionSampleIsTheGivenBarPosition)
{
    CId oplata, pozicija;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        o->PostaviOpis(L"Zid");
        o->SetKolicina(4);
        // The values differ from those of the sample, such as a stirrup against a plain bar, so
        // the change of source can be seen. The new position is handed to DodajNovi, which gives
        // back its id. The array object from ObjectArrayW belongs to the caller, hence the
        // unique_ptr; index 0 is used for bar positions here and index 1 for mesh positions
        // further down.
        auto* p = new CPozicijaSipke;
        p->SetUzengija(1);
        CGeometrijaSipke geometrija;
        // Two legs of 250 and 40 with a right angle between them, 290 in all. The length checked
        // below is in metres and just under 2.9, so a unit of the drawing is a centimetre here.
        geometrija.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(250, 0, 0), CTacka(250, 40, 0)}),
                                   CToler::gDefltTol);
        p->SetGeometrijuSipke(geometrija);
        pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    CBiracStilaKotePoprecnogPresekaSaPreviewom b(kCombo, kPreview, nullptr);
    Init(b);
    b.PostaviStil(nullptr);
    CTumacJezikaKote_PoprecniPresek& t = b.m_preview.PodaciPoprecniPresek();

    // Sample values: no formwork mark or count.
    b.m_nBrojKomada = 5;
    b.m_strKomentar = L"k";
    b.AzurirajPreview();
    EXPECT_EQ(1, t.m_nPozicija);
    EXPECT_EQ(5, t.m_nBrojKomada);
    EXPECT_EQ(L"k", t.m_sKomentar);
    EXPECT_FALSE(t.m_bUzengija);
    EXPECT_EQ(L"", t.m_sOznakaOplate);
    EXPECT_FALSE(b.m_preview.m_kota.m_nizTekstovaGore.IsEmpty());

    // From here the formwork texts come from the formwork that holds the position, \"Zid\" and 4,
    // and the stirrup flag and length from the position. The piece count is still the picker's own
    // field, now 2.
    b.m_idPozicije = pozicija;
    b.m_nBrojKomada = 2;
    b.AzurirajPreview();
    EXPECT_TRUE(t.m_bUzengija);
    // The position's own length in metres, 2.5 + 0.4 less the bend, in place of the sample's 1.
    EXPECT_EQ(SZakonPromene::etKonstanta, t.m_ZakonDuzine.m_nTip);
    EXPECT_GT(t.m_ZakonDuzine.Konstanta(), 2.85);
    EXPECT_LT(t.m_ZakonDuzine.Konstanta(), 2.9);
    EXPECT_EQ(2, t.m_nBrojKomada);
    EXPECT_EQ(L"Zid", t.m_sOznakaOplate);
    EXPECT_EQ(4, t.m_nBrojOplata);

    // The formwork is no bar position: the values stay.
    b.m_idPozicije = oplata;
    b.m_nBrojKomada = 9;
    // Emptied beforehand, so a row found after the call could come from this refresh alone. The
    // count staying at 2 although the picker now says 9 shows that the refresh stopped before
    // taking any values.
    b.m_preview.m_kota.m_nizTekstovaGore.RemoveAll();
    b.AzurirajPreview();
    EXPECT_EQ(2, t.m_nBrojKomada);
    EXPECT_EQ(L"Zid", t.m_sOznakaOplate);
    EXPECT_TRUE(b.m_preview.m_kota.m_nizTekstovaGore.IsEmpty());
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

// The cross-section sample writes its length in the format of the style chosen, each style its
// own.
TEST_F(BiracStilaKoteSaPreviewomTest, TheCrossSectionSampleTakesTheLengthFormatOfTheChosenStyle)
{
    // A format unlike that of the first style, which the ASSERT further down makes sure of. If the
    // two were equal, the checks could not tell which style the length format came from.
    CFormatJedinice mm;
    mm.m_eJedinica = eLength_mm;
    mm.m_bPrikazSimbola = 0;
    mm.m_iBrojDecimala = 3;
    CFormatJedinice prvi;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_PoprecniPresek*>(
            d->GetStilKoteW().ConfigListW(PoprecniPresek));
        ASSERT_TRUE(lista);
        ASSERT_TRUE(lista->Add(0));
        ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Milimetri"));
        // Set on the style just added, the last one, while the first keeps its own. The first
        // style's format is copied out by value, as the list is not to be used after the document
        // is closed.
        lista->DataSetW(lista->Count() - 1).m_formatDuzine = mm;
        prvi = lista->DataSetR(0).m_formatDuzine;
        mgr.closeobj(d);
    }
    ASSERT_FALSE(prvi == mm);
    CBiracStilaKotePoprecnogPresekaSaPreviewom b(kCombo, kPreview, nullptr);
    Init(b);
    CTumacJezikaKote_PoprecniPresek& t = b.m_preview.PodaciPoprecniPresek();
    b.PostaviStil(L"Milimetri");
    b.AzurirajPreview();
    EXPECT_TRUE(mm == t.m_FormatDuzine);
    // Going back to the first style on the same picker must bring its format back too, so a
    // refresh sets the format again each time and does not keep that of the previous choice.
    b.PostaviStil(nullptr);
    b.AzurirajPreview();
    EXPECT_TRUE(prvi == t.m_FormatDuzine);
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}
TEST_F(BiracStilaKoteSaPreviewomTest, TheSectionSymbolSeparatorIsTheLeaderOfItsSample)
{
    // Both values of the style's separator flag are tried. The flag is written and the document
    // closed before the picker is built, so the picker works from the changed style.
    for (const int separator : {0, 1})
    {
        {
            CBaseManager mgr(&m_db);
            CDokument* d = CDokument::getW(mgr);
            auto* stil = dynamic_cast<CPodaciStilaKote_SimbolPreseka*>(
                d->GetStilKoteW().ConfigListW(SimbolPreseka)->DataW(0));
            ASSERT_TRUE(stil);
            stil->m_bPrikazSeparatora = separator;
            mgr.closeobj(d);
        }
        CBiracStilaKoteSaPreviewom b(SimbolPreseka, tiNema, tgsPoli, kCombo, kPreview, nullptr);
        Init(b);
        // The preview starts with the opposite value, 1 for a separator of 0 and 0 for a separator
        // of 1. A match after the refresh therefore cannot be a leftover.
        b.m_preview.m_kota.m_bCrtajLinijuISimbol = 1 - separator;
        b.PostaviStil(nullptr);
        ASSERT_EQ(0, b.m_combo.GetCurSel());
        // The sample's label and scale replace whatever the preview held.
        b.m_preview.PodaciSimbolPreseka().m_sLabela = L"Q";
        b.m_preview.PodaciSimbolPreseka().m_dRazmera = 7.0;
        b.AzurirajPreview();
        EXPECT_EQ(separator, b.m_preview.m_kota.m_bCrtajLinijuISimbol);
        EXPECT_EQ(L"A", b.m_preview.PodaciSimbolPreseka().m_sLabela);
        EXPECT_EQ(50.0, b.m_preview.PodaciSimbolPreseka().m_dRazmera);
        NoviDijalog();
    }
}

// The first mesh of the base sets the sheet values of both interpreters.
void OcekujMrezu(const CKarakteristikeMreze& m, const CTumacJezikaKote_Mreza& t,
                 const CTumacJezikaKote_MrezaUPoprecnomPreseku& p)
{
    // The plan and the section interpreter each keep their own copy of the sheet values, so both
    // are held against the same mesh. Filling one and forgetting the other would show here.
    EXPECT_EQ(m.GetNaziv(), t.m_sOznakaMreze);
    EXPECT_EQ(m.GetL(), t.m_dDuzinaTable);
    EXPECT_EQ(m.GetB(), t.m_dSirinaTable);
    EXPECT_EQ(m.GetDL(), t.m_dPreklopPoDuzini);
    EXPECT_EQ(m.GetDB(), t.m_dPreklopPoSirini);
    EXPECT_EQ(m.GetNaziv(), p.m_sOznakaMreze);
    EXPECT_EQ(m.GetL(), p.m_dDuzinaTable);
    EXPECT_EQ(m.GetB(), p.m_dSirinaTable);
    EXPECT_EQ(m.GetDL(), p.m_dPreklopPoDuzini);
    EXPECT_EQ(m.GetDB(), p.m_dPreklopPoSirini);
    // The sub-number stays at -1 whichever source the mesh had: the callers pass a mesh from the
    // base, a default one and that of a mesh position.
    EXPECT_EQ(-1, t.m_nPodbroj);
    EXPECT_EQ(-1, p.m_nPodbroj);
}

TEST_F(BiracStilaKoteSaPreviewomTest, TheMeshSampleOfTheGeneralPicker)
{
    // The expected values are those of entry 0, so the base must hold at least one mesh before it
    // is read.
    ASSERT_GT(gBazaTipskihMreza.GetSize(), 0);
    CBiracStilaKoteSaPreviewom b(Mreza, tiNema, tgsPoli, kCombo, kPreview, nullptr);
    Init(b);
    b.PostaviStil(nullptr);
    b.AzurirajPreview();
    const CTumacJezikaKote_Mreza& t = b.m_preview.PodaciMreza();
    const CTumacJezikaKote_MrezaUPoprecnomPreseku& p = b.m_preview.PodaciMrezaUPoprecnomPreseku();
    OcekujMrezu(gBazaTipskihMreza.Get(0), t, p);
    EXPECT_EQ(1, t.m_nPozicija);
    EXPECT_EQ(L"DO_A", t.m_sTekstPozicije);
    EXPECT_EQ(1, t.m_nBrojKomada);
    EXPECT_TRUE(t.m_bObostrano);
    EXPECT_EQ(L"", t.m_sOznakaObostrano);
    EXPECT_EQ(L"form", t.m_sOpisPozicije);
    // The section interpreter is given a second position beside that of the plan: number 2 and
    // DO_B against 1 and DO_A, and a piece count of 0 against 1.
    EXPECT_EQ(2, p.m_nPozicija);
    EXPECT_EQ(L"DO_B", p.m_sTekstPozicije);
    EXPECT_EQ(0, p.m_nBrojKomada);
    EXPECT_EQ(L"form", p.m_sOznakaOplate);
    EXPECT_EQ(3, p.m_nBrojOplata);
    // The three pairs went to the two plan dimensions and the section dimension.
    for (const CCrtezKoteSipkeStd* k :
         {&b.m_preview.m_kotaMreze1, &b.m_preview.m_kotaMreze2, &b.m_preview.m_kotaMrezeUPreseku})
        EXPECT_FALSE(k->m_nizTekstovaGore.IsEmpty() && k->m_nizTekstovaDole.IsEmpty());
    dialog.DestroyWindow();
}

// Follows one picker through three sources: an empty base, a mesh position, and an id that is not
// a mesh position. Both interpreters are kept by reference, so each step sees what the step before
// left in them.
TEST_F(BiracStilaKoteSaPreviewomTest, TheMeshPickerTakesTheBaseOrTheGivenMeshPosition)
{
    CId oplata, pozicija;
    // All four numbers differ, so two values swapped on their way to the interpreters would be
    // caught by OcekujMrezu.
    const CKarakteristikeMreze q(L"Q335", 2.15, 6.0, 0.3, 0.35);
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        o->PostaviOpis(L"Ploca");
        o->SetKolicina(2);
        auto* p = new CPozicijaMreze;
        p->SetRedniBroj(7);
        p->SetKarakteristikeMreze1(q);
        // The position gets the same mesh a second time and a second quantity of 1. That quantity
        // is what makes the refresh set m_bOznakaUZagradi, which was false for the sample.
        p->SetKarakteristikeMreze2(&q);
        p->SetKolicina2(1);
        pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    // The base is global and other tests need its contents, so it is copied before being emptied.
    // The picker is built, filled and refreshed once with the empty base, and the copy is put back
    // straight after that refresh.
    const CBazaTipskihMreza baza = gBazaTipskihMreza;
    gBazaTipskihMreza.BrisiSve();
    CBiracStilaKoteMrezeSaPreviewom b(kCombo, kPreview, nullptr);
    Init(b);
    b.PostaviStil(nullptr);
    const CTumacJezikaKote_Mreza& t = b.m_preview.PodaciMreza();
    const CTumacJezikaKote_MrezaUPoprecnomPreseku& p = b.m_preview.PodaciMrezaUPoprecnomPreseku();

    // An empty base: a default mesh.
    b.m_nBrojKomada = 4;
    b.m_strKomentar = L"k";
    b.AzurirajPreview();
    gBazaTipskihMreza = baza;
    OcekujMrezu(CKarakteristikeMreze(), t, p);
    EXPECT_EQ(1, t.m_nPozicija);
    EXPECT_EQ(4, p.m_nBrojKomada);
    EXPECT_EQ(L"k", p.m_sKomentar);
    EXPECT_EQ(L"form", p.m_sOznakaOplate);
    EXPECT_EQ(3, t.m_nBrojOplata);
    EXPECT_FALSE(t.m_bObostrano);
    EXPECT_FALSE(t.m_bOznakaUZagradi);

    // A mesh position: its mesh, number and formwork; a second quantity puts the mark in brackets.
    b.m_idPozicije = pozicija;
    // Both-sides was false in the first refresh because the picker's own field had not been set.
    // The interpreter takes it from this field, also when a position is given.
    b.m_bObostrano = true;
    b.AzurirajPreview();
    OcekujMrezu(q, t, p);
    EXPECT_EQ(7, t.m_nPozicija);
    EXPECT_EQ(7, p.m_nPozicija);
    EXPECT_TRUE(t.m_bObostrano);
    EXPECT_TRUE(t.m_bOznakaUZagradi);
    EXPECT_EQ(L"Ploca", t.m_sOpisPozicije);
    EXPECT_EQ(2, p.m_nBrojOplata);
    ASSERT_FALSE(b.m_preview.m_kotaMreze1.m_nizTekstovaGore.IsEmpty());

    // The formwork is no mesh position: the values stay.
    b.m_idPozicije = oplata;
    b.m_nBrojKomada = 9;
    b.AzurirajPreview();
    EXPECT_EQ(7, t.m_nPozicija);
    EXPECT_EQ(4, t.m_nBrojKomada);
    dialog.DestroyWindow();
}
// Every class's picker with its sample drawn, its combo worked item by item: the combo, the
// picture of the preview at each style and the notices the dialog receives, as one record.
TEST_F(BiracStilaKoteSaPreviewomTest, EveryClassesPickerWorkedInTurn)
{
    const struct
    {
        const char* ime;
        EKlasaStilaKotiranja klasa;
        ETipInstance tip;
    } slucajevi[] = {
        {"bar", Sipka, tiSipka},
        {"series in plan", SerijaUOsnovi, tiKonstSerijaUOsnovi},
        {"variable series in plan", SerijaUOsnovi, tiPromSerijaUOsnovi},
        {"series in longitudinal section", SerijaUPoduznomPreseku, tiKonstSerijaUPoduznomPreseku},
        {"variable series in cross section", SerijaUPoprecnomPreseku, tiPromSerijaUPoprecnomPreseku},
        {"cross section", PoprecniPresek, tiSipka},
        {"specifier of a bar", Specifikator, tiSipka},
        {"specifier of a series", Specifikator, tiKonstSerijaUOsnovi},
        {"mesh", Mreza, tiNema},
        {"assembly reinforcement", MontArm, tiNema},
    };
    // The cases are written into one text under \"== \" headings and checked once at the end, so
    // their names and order are part of what is compared.
    std::string zapis;
    for (const auto& s : slucajevi)
    {
        zapis += std::string("== ") + s.ime + "\n";
        Primalac primalac;
        CBiracStilaKoteSaPreviewom b(s.klasa, s.tip, tgsPoli, kCombo, kPreview, &primalac);
        Init(b);
        b.PostaviStil(nullptr);
        b.AzurirajPreview();
        stanje::SOpcije o;
        o.slike = {kPreview};
        // Captures the picker and the receiver by reference, so each call reports the state at
        // that moment. Both outlive the Isprobaj call that uses it. The notices pile up over the
        // whole turn and are listed as class:index:name, so choosing the second bar style adds one
        // ending in :1:Drugi.
        o.dodatno = [&]
        {
            std::string r = "chosen \"" + uzorak::Utf8(b.UzmiIzabraniStil().GetString()) + "\" notices";
            for (const auto& n : primalac.obavestenja)
                r += " " + std::to_string((int)n.klasa) + ":" + std::to_string(n.indeks) + ":" +
                     uzorak::Utf8(n.naziv.GetString());
            return r + "\n";
        };
        zapis += stanje::Isprobaj(dialog.m_hWnd, o);
        NoviDijalog();
    }
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
    uzorak::Proveri("command/core/tests/uzorci/BiracStilaKote.txt", zapis);
}

// What every class's sample writes: the texts above and below the line of each of the preview's
// dimensions, as one record, so every value a sample sets shows where it is drawn.
TEST_F(BiracStilaKoteSaPreviewomTest, EveryClassesSampleWritesItsValues)
{
    const struct
    {
        const char* ime;
        EKlasaStilaKotiranja klasa;
        ETipInstance tip;
    } slucajevi[] = {
        {"bar", Sipka, tiSipka},
        {"series in plan", SerijaUOsnovi, tiKonstSerijaUOsnovi},
        {"variable series in plan", SerijaUOsnovi, tiPromSerijaUOsnovi},
        {"series in longitudinal section", SerijaUPoduznomPreseku, tiKonstSerijaUPoduznomPreseku},
        {"variable series in longitudinal section", SerijaUPoduznomPreseku, tiPromSerijaUPoduznomPreseku},
        {"series in cross section", SerijaUPoprecnomPreseku, tiKonstSerijaUPoprecnomPreseku},
        {"variable series in cross section", SerijaUPoprecnomPreseku, tiPromSerijaUPoprecnomPreseku},
        {"cross section", PoprecniPresek, tiSipka},
        {"specifier of a bar", Specifikator, tiSipka},
        {"specifier of a series", Specifikator, tiKonstSerijaUOsnovi},
        {"specifier of a variable series", Specifikator, tiPromSerijaUPoduznomPreseku},
        {"mesh", Mreza, tiNema},
        {"assembly reinforcement", MontArm, tiNema},
    };
    std::string zapis;
    for (const auto& s : slucajevi)
    {
        zapis += std::string("== ") + s.ime + "\n";
        CBiracStilaKoteSaPreviewom b(s.klasa, s.tip, tgsPoli, kCombo, kPreview, nullptr);
        Init(b);
        b.PostaviStil(nullptr);
        b.AzurirajPreview();
        // References to the dimensions of the preview with the names they get in the record. A
        // sample fills some of them; those with no text above or below are passed over, so a case
        // lists just the dimensions it writes to.
        const struct
        {
            const char* ime;
            const CCrtezKoteSipkeStd& kota;
        } kote[] = {
            {"dimension", b.m_preview.m_kota},       {"series 1", b.m_preview.m_kotaSerije1},
            {"series 2", b.m_preview.m_kotaSerije2}, {"mesh 1", b.m_preview.m_kotaMreze1},
            {"mesh 2", b.m_preview.m_kotaMreze2},    {"mesh in section", b.m_preview.m_kotaMrezeUPreseku},
        };
        for (const auto& k : kote)
        {
            const CString gore = k.kota.m_nizTekstovaGore.TekstualniOpis(STipSimbolaTekstaKote::etsKrug);
            const CString dole = k.kota.m_nizTekstovaDole.TekstualniOpis(STipSimbolaTekstaKote::etsKrug);
            if (gore.IsEmpty() && dole.IsEmpty()) continue;
            zapis += std::string(k.ime) + ": above \"" + uzorak::Utf8(gore.GetString()) + "\" below \"" +
                     uzorak::Utf8(dole.GetString()) + "\"\n";
        }
        // Every value the sample holds, through a template of every code of its language.
        const auto vrednosti = [&](const char* ime, const ATumacJezikaKote& t, EJezikStilaKote jezik)
        {
            std::unique_ptr<AJezikStilaKote> j(AJezikStilaKote::Factory(jezik));
            OCArray<CString> kodovi, opisi;
            j->EnumerisiEscapeSekvence(kodovi, opisi);
            // Codes are joined with a bar after each, so codes a and b give \"a|b|\". The bars
            // keep neighbouring values apart in the result.
            CString sablon;
            for (const CString& k : kodovi)
                sablon += k + L"|";
            CFormatTekstaKote format;
            EXPECT_TRUE(format.Postavi(jezik, sablon)) << uzorak::Utf8(sablon.GetString());
            OCArray<COznaceniTekst> niz;
            zapis += std::string(ime) + " values:";
            // A refusal is written into the record instead of ending the test, so it is compared
            // like any other outcome. Marked texts get a star before the closing bracket.
            if (!t.DajNizOznacenihTekstova(format, niz, nullptr)) zapis += " refused";
            for (const COznaceniTekst& d : niz)
                zapis += " [" + uzorak::Utf8(d.m_sTekst.Str()) + (d.m_bOznacen ? "*]" : "]");
            zapis += "\n";
        };
        // Pairs each class with its interpreter and language. A specifier has two, chosen by the
        // instance type, and a mesh is written twice, once for plan and once for section. What is
        // left for the last branch are the series classes, which share one interpreter.
        if (s.klasa == Sipka)
            vrednosti("bar", b.m_preview.PodaciSipka(), ejskSipka);
        else if (s.klasa == PoprecniPresek)
            vrednosti("cross section", b.m_preview.PodaciPoprecniPresek(), ejskPoprecniPresek);
        else if (s.klasa == Specifikator && s.tip == tiSipka)
            vrednosti("specifier", b.m_preview.PodaciSpecSipka(), ejskSpecifikatorSipka);
        else if (s.klasa == Specifikator)
            vrednosti("specifier", b.m_preview.PodaciSpecSerija(), ejskSpecifikatorSerija);
        else if (s.klasa == Mreza)
        {
            vrednosti("mesh", b.m_preview.PodaciMreza(), ejskMreza);
            vrednosti("mesh in section", b.m_preview.PodaciMrezaUPoprecnomPreseku(),
                      ejskMrezaUPoprecnomPreseku);
        }
        else if (s.klasa == MontArm)
            vrednosti("assembly", b.m_preview.PodaciMontArm(), ejskMontArm);
        else
            vrednosti("series", b.m_preview.PodaciSerija(), ejskSerija);
        NoviDijalog();
    }
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
    uzorak::Proveri("command/core/tests/uzorci/UzorciKota.txt", zapis);
}

// The sample of a bar, a bar's specifier and assembly reinforcement writes the both-sides mark
// of the chosen style; the drawing's default style leaves the plus-minus sign.
TEST_F(BiracStilaKoteSaPreviewomTest, TheSampleWritesTheBothSidesMarkOfTheChosenStyle)
{
    // Adds a style with its own both-sides mark to the list of the given class. The bar list
    // already has two styles, so there the new one gets index 2. An ASSERT that fails in here
    // leaves the lambda but not the test.
    const auto dodaj = [&](EKlasaStilaKotiranja klasa)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(klasa);
        ASSERT_TRUE(lista->Add(0));
        const int i = lista->Count() - 1;
        ASSERT_TRUE(lista->SetName(i, L"Obostrano"));
        // The mark is a field of the style data of each concrete list, which the base list does
        // not give access to here, so the list's type is tried in turn. A class with no branch is
        // reported as a failure rather than passing with the mark unset.
        if (auto* l = dynamic_cast<CKonfigListaStilaKote_Sipka*>(lista))
            l->DataSetW(i).m_strObostrano = L"ob.";
        else if (auto* s = dynamic_cast<CKonfigListaStilaKote_Specifikator*>(lista))
            s->DataSetW(i).m_strObostrano = L"ob.";
        else if (auto* m = dynamic_cast<CKonfigListaStilaKote_MontArm*>(lista))
            m->DataSetW(i).m_strObostrano = L"ob.";
        else
            ADD_FAILURE() << "no list of its class";
        mgr.closeobj(d);
    };
    // The two expected texts of a case differ in the mark alone: \"(1)±%%c12\" becomes
    // \"(1)ob.%%c12\". %%c is the drawing text code for the diameter sign and stays as it is in
    // the flattened text.
    const struct
    {
        const char* ime;
        EKlasaStilaKotiranja klasa;
        ETipInstance tip;
        const char* podrazumevani;
        const char* obostrano;
    } slucajevi[] = {
        {"bar", Sipka, tiSipka, "(1)±%%c12", "(1)ob.%%c12"},
        {"specifier of a bar", Specifikator, tiSipka, "(1)±1B500B%%c12 L=100 cm (1)",
         "(1)ob.1B500B%%c12 L=100 cm (1)"},
        {"assembly reinforcement", MontArm, tiNema, "±15B500B%%c12/20 cm", "ob.15B500B%%c12/20 cm"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The style has to be in the document before Init, because the combo is filled from the
        // list there and PostaviStil can then find the name.
        dodaj(s.klasa);
        CBiracStilaKoteSaPreviewom b(s.klasa, s.tip, tgsPoli, kCombo, kPreview, nullptr);
        Init(b);
        // Reads the preview anew on each call, so the same lambda serves both refreshes below.
        const auto gore = [&]
        {
            return uzorak::Utf8(
                b.m_preview.m_kota.m_nizTekstovaGore.TekstualniOpis(STipSimbolaTekstaKote::etsKrug)
                    .GetString());
        };
        b.PostaviStil(L"Obostrano");
        b.AzurirajPreview();
        EXPECT_EQ(s.obostrano, gore());
        // The second refresh runs on the same picker after the custom mark was drawn. Getting the
        // plus-minus sign back shows that the mark of the earlier style does not linger.
        b.PostaviStil(nullptr);
        b.AzurirajPreview();
        EXPECT_EQ(s.podrazumevani, gore());
        NoviDijalog();
    }
    // The windows go before the controls that subclass them.
    dialog.DestroyWindow();
}

} // namespace BiracStilaKoteSaPreviewomTests
