// The display page driven as a user would: the ways out, the boxes switching what depends on
// them (flags kept), the three reinforcement styles restarting from the drawing's defaults at
// every opening, the formwork style among the host's dimension styles, a named set's unknown
// series style, a back-and-forth over pages 4 to 7 leaving the data as it was apart from what
// the pages reset, and a picture of the page.
#include "elementwizards/retainingwall/ui/PotporniZid6Dlg.h"
#include "elementwizards/retainingwall/ui/PotporniZid7Dlg.h"
#include "elementwizards/retainingwall/ui/PotporniZidSipkeDlg.h"
#include "elementwizards/retainingwall/ui/tests/StranicePotpornogZidaFixture.h"
#include "testkit/SlikaFilera.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace PotporniZid7DlgTests
{
namespace
{
using Dlg = CPotporniZid7Dlg;
using strana_wizarda::Izabrano;
using strana_wizarda::Stavke;
using vozacdijaloga::Klik;
using vozacdijaloga::Omogucen;
using W = CWizardPotporniZid;

// Adds the drawing's default style names and the data's written form to the fixture, the two
// things the tests below compare against.
class PotporniZid7DlgTest : public StranicePotpornogZidaFixture
{
protected:
    // The default dimension style name the document holds for a class of item, or an empty string
    // when there is no document. The name is copied into a local before the document is given back
    // to the manager, so it stays valid after the close.
    static CString Podrazumevani(int klasa)
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        CString ime = d ? d->GetStilKoteR().DajDefaultNazivStila(klasa, 0) : CString();
        if (d) mgr.closeobj(d);
        return ime;
    }
    // The current data as ToFiler writes them, so that two states can be compared whole with one
    // string comparison. A difference in something ToFiler does not write would not show.
    std::string Bajtovi()
    {
        return Slika([&](AFiler& f) { EXPECT_EQ(1, Podaci().ToFiler(f)); });
    }
};

TEST_F(PotporniZid7DlgTest, TheWaysOutWithTheirCodes)
{
    const std::pair<int, int> izlazi[] = {{Dlg::kNazad, 2}, {Dlg::kNapred, 0}, {IDCANCEL, 1}};
    for (const std::pair<int, int>& izlaz : izlazi)
    {
        Dlg dlg(m_skup.get());
        EXPECT_EQ(izlaz.second,
                  Pokreni<Dlg>(dlg,
                               [&](Dlg& d)
                               {
                                   EXPECT_EQ(OcekivanNaslov(L"Potporni zid - nacin prikaza", 7), Naslov(d));
                                   // The other pages' tests name this control when they type into
                                   // an edit; on this page it must not exist.
                                   EXPECT_EQ(nullptr, d.GetDlgItem(Dlg::kNacinPrikaza));
                                   // The last page's forward button carries the closing caption,
                                   // and it still returns 0 like the forward button of the other
                                   // pages.
                                   EXPECT_EQ(gPyLang.Do(L"Kraj"), vozacdijaloga::Tekst(d, Dlg::kNapred));
                                   Klik(d, izlaz.first);
                               }));
    }
}

TEST_F(PotporniZid7DlgTest, TheBoxesSwitchWhatDependsOnThemAndKeepTheFlags)
{
    // A mixed start: formwork drawn but not dimensioned, reinforcement on with the series
    // dimensions off between two that are on. Each style combo must then follow its own flags and
    // not a common state.
    Podaci().PostaviCrtanjeOplate(1);
    Podaci().PostaviKotiranjeOplate(0);
    Podaci().PostaviArmatura(1);
    Podaci().PostaviKotePoduzneSipke(1);
    Podaci().PostaviKoteSerijeUPreseku(0);
    Podaci().PostaviKoteMrezeUPreseku(1);
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     // The dimension box depends on the drawing box alone, while the style combo
                     // needs both to be on.
                     EXPECT_TRUE(Omogucen(d, Dlg::kKotiranjeOplate));
                     EXPECT_FALSE(Omogucen(d, Dlg::kStilOplate));
                     Klik(d, Dlg::kKotiranjeOplate);
                     EXPECT_EQ(1, Podaci().DajKotiranjeOplate());
                     EXPECT_TRUE(Omogucen(d, Dlg::kStilOplate));
                     // Switching the drawing off disables the two controls below it, but the
                     // dimension flag stays 1, so the user's choice is not lost.
                     Klik(d, Dlg::kCrtanjeOplate);
                     EXPECT_EQ(0, Podaci().DajCrtanjeOplate());
                     EXPECT_FALSE(Omogucen(d, Dlg::kKotiranjeOplate));
                     EXPECT_FALSE(Omogucen(d, Dlg::kStilOplate));
                     EXPECT_EQ(1, Podaci().DajKotiranjeOplate());

                     EXPECT_TRUE(Omogucen(d, Dlg::kStilPoduzneSipke));
                     EXPECT_FALSE(Omogucen(d, Dlg::kStilSerije));
                     EXPECT_TRUE(Omogucen(d, Dlg::kStilMreze));
                     // With reinforcement off, all six dependent controls are disabled, whatever
                     // their own flags say.
                     Klik(d, Dlg::kArmatura);
                     EXPECT_EQ(0, Podaci().DajArmatura());
                     for (int id : {Dlg::kKotePoduzneSipke, Dlg::kKoteSerije, Dlg::kKoteMreze,
                                    Dlg::kStilPoduzneSipke, Dlg::kStilSerije, Dlg::kStilMreze})
                         EXPECT_FALSE(Omogucen(d, id)) << id;
                     // The flags keep their different values, 1 and 0, which shows that they were
                     // neither cleared nor set together.
                     EXPECT_EQ(1, Podaci().DajKotePoduzneSipke());
                     EXPECT_EQ(0, Podaci().DajKoteSerijeUPreseku());
                     // Reinforcement has to be on again first, because the series box is disabled
                     // without it.
                     Klik(d, Dlg::kArmatura);
                     Klik(d, Dlg::kKoteSerije);
                     EXPECT_EQ(1, Podaci().DajKoteSerijeUPreseku());
                     EXPECT_TRUE(Omogucen(d, Dlg::kStilSerije));
                     // Taken with the formwork off and all the reinforcement dimensions on.
                     Slikaj(d, "elementwizards_retainingwall_page_7.png");
                     Klik(d, Dlg::kNapred);
                 });
}

TEST_F(PotporniZid7DlgTest, TheStylesRestartFromTheDrawingsDefaultsTheFormworkFromTheHost)
{
    // The added style is also the host's current one, which is what the formwork combo must fall
    // back to.
    strana_wizarda::DodajStil(m_db, L"Jedini", true);
    // Names unlike the defaults, so that the checks after the run prove a replacement and not a
    // value that was there already.
    Podaci().PostaviStilKotePoduzneSipke(L"Neki drugi");
    Podaci().PostaviStilKoteSerijeUPreseku(L"Neki drugi");
    Podaci().PostaviStilKoteMrezeUPreseku(L"Neki drugi");
    Podaci().PostaviStilKotiranjaOplate(L"Nema ga");
    Dlg dlg(m_skup.get());
    EXPECT_EQ(0, Pokreni<Dlg>(dlg,
                              [&](Dlg& d)
                              {
                                  const auto stilovi = Stavke(Kombo(d, Dlg::kStilOplate));
                                  EXPECT_NE(stilovi.end(),
                                            std::find(stilovi.begin(), stilovi.end(), L"Jedini"));
                                  // A name the host lacks: its current style.
                                  EXPECT_EQ(L"Jedini", Izabrano(Kombo(d, Dlg::kStilOplate)));
                                  Klik(d, Dlg::kNapred);
                              }));
    // Read after the run: leaving by the forward button has stored the shown style in place of the
    // unknown name.
    EXPECT_EQ(CString(L"Jedini"), Podaci().DajStilKotiranjaOplate());
    // Each reinforcement style has its own class in the document's defaults, so a mix-up between
    // the three would show here if their default names differ.
    EXPECT_EQ(Podrazumevani(Sipka), Podaci().DajStilKotePoduzneSipke());
    EXPECT_EQ(Podrazumevani(SerijaUPoprecnomPreseku), Podaci().DajStilKoteSerijeUPreseku());
    EXPECT_EQ(Podrazumevani(Mreza), Podaci().DajStilKoteMrezeUPreseku());
}

TEST_F(PotporniZid7DlgTest, BackAndForthOverPagesFourToSevenLeavesTheDataButWhatThePagesReset)
{
    // One value for each kind of reset met on the way: an end kind on page 4, an end kind of face
    // 3 on page 6 and a style on page 7.
    Podaci().PostaviKraj1PrednjeSipkeUkljestenja(-1);
    Podaci().PostaviKraj2Poduzne(3, -1);
    Podaci().PostaviStilKotePoduzneSipke(L"Neki drugi");
    // This must be a copy, since the pages write into the very object Podaci() gives.
    const CWizardPotporniZid pre = Podaci();
    // Forward from page 4 to "Kraj" left as "Nazad", then back to page 4.
    const int strane[] = {4, 5, 6, 7, 6, 5, 4};
    for (int k = 0; k < 7; ++k)
    {
        const int strana = strane[k];
        SCOPED_TRACE(k);
        // Steps 0 to 2 leave pages 4, 5 and 6 forward; from step 3, which is page 7, the pages are
        // left backward, the final page 4 included.
        const int dugme = k < 3 ? CStranicaPotpornogZida::kNapred : CStranicaPotpornogZida::kNazad;
        // Taking the common base CDialog lets one step serve all four page classes.
        const auto korak = [&](CDialog& d) { Klik(d, dugme); };
        switch (strana)
        {
        case 4:
        {
            CPotporniZid4Dlg d(m_skup.get());
            Pokreni<CPotporniZid4Dlg>(d, korak);
            break;
        }
        case 5:
        {
            CPotporniZid5Dlg d(m_skup.get());
            Pokreni<CPotporniZid5Dlg>(d, korak);
            break;
        }
        case 6:
        {
            CPotporniZid6Dlg d(m_skup.get());
            Pokreni<CPotporniZid6Dlg>(d, korak);
            break;
        }
        default:
        {
            Dlg d(m_skup.get());
            Pokreni<Dlg>(d, korak);
        }
        }
    }
    // What the pages reset: the three reinforcement styles to the drawing's defaults, the
    // formwork style to the entry shown, the end kinds -1 to the grade's default.
    CWizardPotporniZid ocekivano = pre;
    // A reference to the live data, now holding what seven openings have left there.
    const CWizardPotporniZid& posle = Podaci();
    EXPECT_EQ(Podrazumevani(Sipka), posle.DajStilKotePoduzneSipke());
    // The expected state is the copy from before with just the reset fields taken over from the
    // result. Any other field that a page changed stays different and fails the comparison at the
    // end, provided that ToFiler writes it.
    ocekivano.PostaviStilKotePoduzneSipke(posle.DajStilKotePoduzneSipke());
    ocekivano.PostaviStilKoteSerijeUPreseku(posle.DajStilKoteSerijeUPreseku());
    ocekivano.PostaviStilKoteMrezeUPreseku(posle.DajStilKoteMrezeUPreseku());
    ocekivano.PostaviStilKotiranjaOplate(posle.DajStilKotiranjaOplate());
    // Checked before the values are copied over; once copied, an end kind left at -1 would match
    // itself and pass unnoticed.
    EXPECT_NE(-1, posle.DajKraj1PrednjeSipkeUkljestenja());
    EXPECT_NE(-1, posle.DajKraj2Poduzne(3));
    ocekivano.PostaviKraj1PrednjeSipkeUkljestenja(posle.DajKraj1PrednjeSipkeUkljestenja());
    ocekivano.PostaviKraj2Poduzne(3, posle.DajKraj2Poduzne(3));
    EXPECT_EQ(Slika([&](AFiler& f) { EXPECT_EQ(1, ocekivano.ToFiler(f)); }), Bajtovi());
}

// A named set whose series style the document lacks: loading it adapts the data to the drawing
// (the document's default series style), 26123 shows it and the bar style combo keeps its
// selection. Every name the document's list holds is offered here (no settings groups), so a
// name is missing from 26123 only when the document lacks it.
TEST_F(PotporniZid7DlgTest, ANamedSetsUnknownSeriesStyleGivesWayAndTheBarStyleStays)
{
    // The order matters: the unknown name goes into the data first so that the added set holds it,
    // and the defaults are restored afterwards. The name can then come back only by choosing the
    // set on the page.
    Podaci().PostaviStilKoteSerijeUPreseku(L"Nema takvog stila");
    ASSERT_TRUE(m_skup->ArrayAdd(L"Sa stilom"));
    // No set chosen when the page opens.
    ASSERT_TRUE(m_skup->SetCurrent(-1));
    Podaci().PostaviPodrazumevano();
    Dlg dlg(m_skup.get());
    Pokreni<Dlg>(dlg,
                 [&](Dlg& d)
                 {
                     const auto serije = Stavke(Kombo(d, Dlg::kStilSerije));
                     ASSERT_FALSE(serije.empty());
                     EXPECT_EQ(serije.end(), std::find(serije.begin(), serije.end(), L"Nema takvog stila"));
                     // Noted before the set is loaded, to be compared with the selection after it.
                     const std::wstring sipke = Izabrano(Kombo(d, Dlg::kStilPoduzneSipke));
                     const auto stavke = Stavke(Kombo(d, Dlg::kSkupovi));
                     // The set's place is looked up by name, as the combo may hold other entries.
                     // A missing name gives i equal to the size, which the assertion below stops
                     // before it is used as a selection.
                     const int i =
                         (int)(std::find(stavke.begin(), stavke.end(), L"Sa stilom") - stavke.begin());
                     ASSERT_LT(i, (int)stavke.size());
                     vozacdijaloga::Izaberi(d, Dlg::kSkupovi, i);
                     EXPECT_EQ(Podrazumevani(SerijaUPoprecnomPreseku), Podaci().DajStilKoteSerijeUPreseku());
                     // The combo has to show the replaced name as well; a combo left on its old
                     // entry would disagree with the data.
                     EXPECT_EQ(std::wstring(Podaci().DajStilKoteSerijeUPreseku().GetString()),
                               Izabrano(Kombo(d, Dlg::kStilSerije)));
                     EXPECT_EQ(sipke, Izabrano(Kombo(d, Dlg::kStilPoduzneSipke)));
                     Klik(d, IDCANCEL);
                 });
}

// A host drawing without any dimension style: the formwork combo is empty and "Kraj" keeps the
// stored name.
TEST_F(PotporniZid7DlgTest, WithoutHostStylesKrajKeepsTheFormworkStyle)
{
    {
        // The inner block empties the table and closes everything it opened before the dialog is
        // created, so the page meets a finished, unlocked table.
        AcDbDimStyleTable* tabela = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getDimStyleTable(tabela, AcDb::kForWrite));
        AcDbSymbolTable::Iterator* it = nullptr;
        ASSERT_EQ(Acad::eOk, tabela->newIterator(it));
        // The ids are gathered first and the records erased in a second loop, so the iterator
        // never walks a table that is being emptied.
        std::vector<AcDbObjectId> ids;
        for (; !it->done(); it->step())
        {
            AcDbObjectId id;
            it->getRecordId(id);
            ids.push_back(id);
        }
        // newIterator hands the iterator over to the caller, who has to delete it.
        delete it;
        tabela->close();
        for (const AcDbObjectId& id : ids)
        {
            // A record must be open for write to be erased, and it is closed at once so that it
            // does not stay locked for the page.
            AcDbObject* o = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
            o->erase();
            o->close();
        }
    }
    // With no style in the host this name cannot match an entry, and there is no current style to
    // take its place.
    Podaci().PostaviStilKotiranjaOplate(L"Sacuvan");
    Podaci().PostaviKotiranjeOplate(1);
    Dlg dlg(m_skup.get());
    EXPECT_EQ(0, Pokreni<Dlg>(dlg,
                              [&](Dlg& d)
                              {
                                  EXPECT_EQ(0, Kombo(d, Dlg::kStilOplate).GetCount());
                                  Klik(d, Dlg::kNapred);
                              }));
    // An empty combo has no selection to store, so leaving forward must not overwrite the name
    // with an empty one.
    EXPECT_EQ(CString(L"Sacuvan"), Podaci().DajStilKotiranjaOplate());
}

} // namespace
} // namespace PotporniZid7DlgTests
