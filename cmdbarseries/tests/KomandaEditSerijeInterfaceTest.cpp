// The editing hooks through EEdit: the dialog each reopens with the selected entities, the picks
// served between its showings, and the loop of the assembly reinforcement dialog.
#include "cmdbarseries/KomandaEditSerijeInterface.h"
#include "cmdbarseries/KomandeSerija.h"
#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "cmdbarseries/PetljaDijaloga.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/dialogs/KonstSerijaUosnoviDlg.h"
#include "cmdbarseries/dialogs/PromSerijaPoduzniDlg.h"
#include "cmdbarseries/dialogs/PromSerijaPoprecniDlg.h"
#include "cmdbarseries/dialogs/PromSerijaUosnoviDlg.h"
#include "testkit/VozacDijaloga.h"
#include "command/handlers/UredjivanjeEntiteta.h"
#include "testkit/PozicijeOplataFixture.h"
#include "entitystore/MontaznaArmatura.h"
#include "host/DocManager.h"
#include "host/ScriptInput.h"
#include "ui/WindowProc.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace KomandaEditSerijeInterfaceTests
{
namespace
{
// The value is never read; the address, cast to HINSTANCE, serves as a module handle that is not
// null and is the same in every test here.
const int kModul = 0;

// Each test starts with the dialog resources and the seven editing hooks registered, so a
// selection fed to EEdit can reach a real dialog class. A TVozac driver then plays the user: it
// runs one queued step per showing of its dialog, and the test reads the dialog's members inside
// that step. The registrations are made through static functions, so TearDown has to take the
// hooks out again.
class KomandaEditSerijeInterfaceTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        const HINSTANCE modul = (HINSTANCE)&kModul;
        CKonstSerijaUosnoviDlg::RegistrujResurse(modul);
        CKonstSerijaPoDlg::RegistrujResurse(modul);
        CPromSerijaUosnoviDlg::RegistrujResurse(modul);
        CPromSerijaPoduzniDlg::RegistrujResurse(modul);
        CPromSerijaPoprecniDlg::RegistrujResurse(modul);
        CMontaznaArmaturaDlg::RegistrujResurse(modul);
        // The global gets the same handle under which the dialog resources were registered just
        // above; with another one the two would not match.
        ghKomandeSerijaModul = modul;
        // The number is the key under which Factory finds the hook, as Factory(2) does further
        // down. The seven keys used here must stay the same as those in TearDown.
        AKomandaEditInterface::Register(2, &CKomandaEditKSOInterface::Napravi);
        AKomandaEditInterface::Register(3, &CKomandaEditKSPodInterface::Napravi);
        AKomandaEditInterface::Register(4, &CKomandaEditKSPopInterface::Napravi);
        AKomandaEditInterface::Register(5, &CKomandaEditPSOInterface::Napravi);
        AKomandaEditInterface::Register(6, &CKomandaEditPSPodInterface::Napravi);
        AKomandaEditInterface::Register(7, &CKomandaEditPSPopInterface::Napravi);
        AKomandaEditInterface::Register(13, &CKomandaEditMontArmInterface::Napravi);
        // Taken last, when the fixture's own set-up is over, so that it is the baseline to which
        // the resource handle depth must return after a command.
        m_dubina = acDocManager->resourceHandleDepth();
    }
    void TearDown() override
    {
        // A null creator under the same key drops the hook, so that a later test with another
        // fixture does not find it.
        for (int tip : {2, 3, 4, 5, 6, 7, 13})
            AKomandaEditInterface::Register(tip, nullptr);
        PozicijeOplataFixture::TearDown();
    }

    // EEdit on the entities, in this order; the second selection ends it.
    static void Uredi(std::initializer_list<CId> ids)
    {
        // Entities are named to the script by the text of their handles: two entities with the
        // handles 2A and 2B give the line "select 2A 2B".
        std::wstring linija = L"select";
        for (const CId& id : ids)
            linija += L" " + std::wstring(id.GetObjectId().handle().text());
        // Both lines are queued before the call, because EEdit reads its input while it runs and
        // the test gets control back only when it has ended.
        host::Input().Push(linija);
        host::Input().Push(L"enter");
        EEdit();
    }

    // A new variable series over a 100 x 50 area (or along the line of the input given), made by
    // the command on the position; the dimension line, where asked for, is placed above it.
    template <class TDijalog> static CId NovaSerija(void (*komanda)(), const CId& pozicija)
    {
        // The last point, at y = 80, lies 30 above the top edge of the area at y = 50.
        return NovaSerija<TDijalog>(
            komanda, pozicija,
            {L"pt 0,0", L"pt 100,0", L"pt 100,50", L"pt 0,50", L"enter", L"enter", L"pt 50,80"});
    }
    template <class TDijalog>
    static CId NovaSerija(void (*komanda)(), const CId& pozicija, std::initializer_list<const wchar_t*> ulaz)
    {
        // The driver lives as long as this call, so it serves the creation of the series and is
        // gone before a test sets up its own driver for editing in the same dialog class.
        vozacdijaloga::TVozac<TDijalog> vozac(true);
        // The cross-section dialog asks first whether all segments are to be of equal length.
        vozac.m_odgovori = {1};
        // Stays a default CId if the dialog never opens or makes nothing; the callers check IsNull
        // before they edit the series.
        CId nova;
        vozac.m_koraci.push_back(
            [&](TDijalog& d)
            {
                // The position has to be set before OnOK, which creates the series, and the new id
                // is copied inside the step because the dialog object is not reachable after the
                // command returns.
                d.PromenaPozicije(pozicija);
                d.OnOK();
                nova = d.m_idNoveSerije;
            });
        Answer(ulaz);
        komanda();
        // Drops the answers the command did not ask for; otherwise the next EEdit would read them
        // ahead of its own selection.
        host::Input().Clear();
        return nova;
    }

    int m_dubina = 0;
};

TEST_F(KomandaEditSerijeInterfaceTest, SeveralSeriesOfAKindGoToOneDialogInSelectionOrder)
{
    // The series made last is selected first, so a dialog that listed the series by age instead of
    // by selection would fail the comparison.
    const CId druga = U(m_prazna, 1, new CKonstSerijaUosnovi);
    vozacdijaloga::TVozac<CKonstSerijaUosnoviDlg> vozac(true);
    // One inner list per recorded showing. The expected value is a single list with both ids; a
    // dialog for each series would give lists with one id.
    std::vector<std::vector<CId>> otvaranja;
    vozac.m_koraci.push_back(
        [&](CKonstSerijaUosnoviDlg& d)
        {
            otvaranja.push_back({});
            for (int i = 0; i < d.m_aIdSerija.GetSize(); ++i)
                otvaranja.back().push_back(d.m_aIdSerija[i]);
            EXPECT_EQ(1, d.m_bEdit);
            d.EndDialog(IDCANCEL);
        });
    Uredi({druga, m_serije[0]});
    EXPECT_EQ((std::vector<std::vector<CId>>{{druga, m_serije[0]}}), otvaranja);
    // The dialog ended with Cancel, so this covers the restoring of the resource handle on that
    // path as well.
    EXPECT_EQ(m_dubina, acDocManager->resourceHandleDepth());
}

TEST_F(KomandaEditSerijeInterfaceTest, EachSeriesKindOpensItsOwnDialogForEditing)
{
    // Whether the dialog opened in editing mode, by kind.
    std::vector<int> otvoreni;
    vozacdijaloga::TVozac<CKonstSerijaPoDlg> vozacPo(true);
    // Mode and kind are folded into one number: the kind when the dialog is in editing mode, -1
    // when it is not. One comparison of the list then covers both and also the order.
    auto po = [&](CKonstSerijaPoDlg& d)
    {
        otvoreni.push_back(d.m_bEdit ? d.m_eTipSerije : -1);
        d.EndDialog(IDCANCEL);
    };
    // Two kinds of constant series share this dialog class, so the driver gets one step for each
    // of the two Uredi calls that follow.
    vozacPo.m_koraci = {po, po};
    Uredi({m_serije[1]});
    Uredi({m_serije[2]});
    EXPECT_EQ((std::vector<int>{1, 2}), otvoreni);

    // The variable series as their commands make them.
    const CId uOsnovi = NovaSerija<CPromSerijaUosnoviDlg>(&PSO, m_prazna);
    const CId poduzna = NovaSerija<CPromSerijaPoduzniDlg>(&PSPod, m_pozicijaB);
    ASSERT_FALSE(uOsnovi.IsNull() || poduzna.IsNull());
    vozacdijaloga::TVozac<CPromSerijaUosnoviDlg> vozacUosnovi(true);
    vozacUosnovi.m_koraci.push_back(
        [&](CPromSerijaUosnoviDlg& d)
        {
            otvoreni.push_back(d.UredjivanjeSerije() ? 3 : -1);
            d.EndDialog(IDCANCEL);
        });
    Uredi({uOsnovi});
    vozacdijaloga::TVozac<CPromSerijaPoduzniDlg> vozacPoduzni(true);
    vozacPoduzni.m_koraci.push_back(
        [&](CPromSerijaPoduzniDlg& d)
        {
            otvoreni.push_back(d.UredjivanjeSerije() ? 4 : -1);
            d.EndDialog(IDCANCEL);
        });
    Uredi({poduzna});
    // This kind is laid along a line, here 100 long from (0,0) to (100,0), so the four corners of
    // the default input would not fit it.
    const CId poprecna = NovaSerija<CPromSerijaPoprecniDlg>(
        &PSPop, m_pozicijaB, {L"pt 0,0", L"pt 100,0", L"kw Kraj", L"enter", L"pt 50,80"});
    ASSERT_FALSE(poprecna.IsNull());
    vozacdijaloga::TVozac<CPromSerijaPoprecniDlg> vozacPoprecni(true);
    vozacPoprecni.m_koraci.push_back(
        [&](CPromSerijaPoprecniDlg& d)
        {
            // Gives 5 when the dialog is in editing mode and holds exactly one series, the
            // selected one; if one of these fails, -1 ends up in the list.
            otvoreni.push_back(
                d.m_bEdit && d.m_aIdSerija.GetSize() == 1 && d.m_aIdSerija[0] == poprecna ? 5 : -1);
            d.EndDialog(IDCANCEL);
        });
    Uredi({poprecna});
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), otvoreni);
    EXPECT_EQ(m_dubina, acDocManager->resourceHandleDepth());
}

TEST_F(KomandaEditSerijeInterfaceTest, AnAnglePickedWhileEditingInPlanIsWrittenAsPicked)
{
    vozacdijaloga::TVozac<CKonstSerijaUosnoviDlg> vozac(true);
    std::vector<double> vidjeno;
    // The first step clicks control 5, which closes the dialog for a pick in the drawing. The
    // second step runs when the dialog is shown again and reads the value the pick left in it.
    vozac.m_koraci.push_back([](CKonstSerijaUosnoviDlg& d)
                             { d.SendMessage(WM_COMMAND, MAKEWPARAM(5, BN_CLICKED)); });
    vozac.m_koraci.push_back(
        [&](CKonstSerijaUosnoviDlg& d)
        {
            vidjeno.push_back(d.m_dUnetaVrednost);
            d.EndDialog(IDCANCEL);
        });
    // Uredi does not fit here, since it queues "enter" right after the selection, where the angle
    // pick reads its point and angle. The "enter" at the end of the next line answers the second
    // selection and so ends EEdit.
    host::Input().Push(L"select " + std::wstring(m_serije[0].GetObjectId().handle().text()));
    Answer({L"pt 0,0", L"angle 120", L"enter"});
    EEdit();
    ASSERT_EQ(1u, vidjeno.size());
    // KSO itself would fold it to 60 degrees.
    EXPECT_NEAR(120.0 * std::numbers::pi / 180.0, vidjeno[0], 1e-9);
    EXPECT_EQ(m_dubina, acDocManager->resourceHandleDepth());
}

TEST_F(KomandaEditSerijeInterfaceTest, AnEditAlwaysAnswersTrue)
{
    // Factory hands over a new hook that the caller owns, hence the unique_ptr.
    std::unique_ptr<AKomandaEditInterface> kukica(AKomandaEditInterface::Factory(2));
    ASSERT_TRUE(kukica);
    OCArray<CId> ids;
    ids.Add(m_serije[0]);
    // Without a driver the dialog ends with Cancel.
    EXPECT_TRUE(kukica->Edit(ids, OCArray<SEditRefInfo>()));
    EXPECT_EQ(m_dubina, acDocManager->resourceHandleDepth());
}

TEST_F(KomandaEditSerijeInterfaceTest, AssemblyReinforcementOpensItsDialogForEditing)
{
    const CId armatura = U(m_oplataA, 0, new CMontaznaArmatura);
    ASSERT_FALSE(armatura.IsNull());
    vozacdijaloga::TVozac<CMontaznaArmaturaDlg> vozac(true);
    // Both start at -1, so a dialog that never opens fails the two comparisons with 1.
    int izmena = -1, broj = -1;
    vozac.m_koraci.push_back(
        [&](CMontaznaArmaturaDlg& d)
        {
            izmena = d.DajIzmenu();
            broj = d.DajBrojIzmena();
            // The loop goes by m_nIzlaz and not by the result of EndDialog, so the step has to set
            // the exit state too.
            d.m_nIzlaz = CMontaznaArmaturaDlg::eIzlazOdustani;
            d.EndDialog(IDCANCEL);
        });
    Uredi({armatura});
    EXPECT_EQ(1, izmena);
    EXPECT_EQ(1, broj);
    EXPECT_EQ(m_dubina, acDocManager->resourceHandleDepth());
}

// The assembly reinforcement dialog as its loop sees it: each showing notes the exit state and the
// picked length it found and leaves the next exit state; its own picks note the state they read.
struct SMontaznaArmatura
{
    // The loop is run on this type in place of CMontaznaArmaturaDlg, so the member names it uses
    // must match those of the real dialog. The numbers are the ones in the izlazi lists of the
    // cases below.
    enum
    {
        eIzlazOK = 0,
        eIzlazOdustani = 1,
        eIzlazDuzinaSipke = 2,
        eIzlazSirina = 3,
        eIzlazOtvor = 4
    };
    int m_nIzlaz = eIzlazOK;
    // -1 means that no length has been picked; the loop overwrites it after a completed width
    // pick.
    double m_dUnetaDuzina = -1.0;
    std::vector<int> izlazi;
    std::vector<int> videniIzlazi;
    std::vector<double> videneDuzine;
    std::vector<int> koraci;
    std::vector<int> dubine;

    void DoModal()
    {
        videniIzlazi.push_back(m_nIzlaz);
        videneDuzine.push_back(m_dUnetaDuzina);
        dubine.push_back(acDocManager->resourceHandleDepth());
        // The state just noted makes the index that of the current showing, so the first one takes
        // izlazi[0]. If the loop shows the dialog more often than planned, at() throws and the
        // test fails instead of running on without end.
        m_nIzlaz = izlazi.at(videniIzlazi.size() - 1);
    }
    void KorakUCrtezu() { koraci.push_back(m_nIzlaz); }
};

TEST_F(KomandaEditSerijeInterfaceTest, TheAssemblyLoopPicksTheWidthAndLeavesTheOtherPicksToTheDialog)
{
    const HINSTANCE modul = (HINSTANCE)&kModul;
    // In the first case the exits 3, 2, 4, 0 are found again as 0, 3, 2, 4: the starting value,
    // then each exit but the last. The width from (1,1) to (4,5) is sqrt(9 + 16) = 5 and stays in
    // the dialog afterwards. The loop serves exit 3 itself, so koraci holds 2 and 4. In the second
    // case the loop replaces exit 3 with 1 after the escape and still shows the dialog again.
    struct Slucaj
    {
        const char* ime;
        std::vector<int> izlazi;
        std::initializer_list<const wchar_t*> unos;
        std::vector<int> videniIzlazi;
        std::vector<double> videneDuzine;
        std::vector<int> koraci;
    } const slucajevi[] = {
        // The width may not be zero: the equal second point is asked again.
        {"width, length and opening, then OK",
         {3, 2, 4, 0},
         {L"pt 1,1", L"pt 1,1", L"pt 4,5"},
         {0, 3, 2, 4},
         {-1, 5, 5, 5},
         {2, 4}},
        {"a cancelled width goes on with 1, then Cancel", {3, 1}, {L"esc"}, {0, 1}, {-1, -1}, {}},
        {"Cancel at once", {1}, {}, {0}, {-1}, {}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Removes whatever a previous case left unread, so that its lines cannot answer the
        // prompts of this one.
        host::Input().Clear();
        Answer(s.unos);
        SMontaznaArmatura dlg;
        dlg.izlazi = s.izlazi;
        PokreniPetljuMontazneArmature(dlg, modul);
        EXPECT_EQ(s.videniIzlazi, dlg.videniIzlazi);
        EXPECT_EQ(s.videneDuzine, dlg.videneDuzine);
        EXPECT_EQ(s.koraci, dlg.koraci);
        // Every showing must run exactly one level above the baseline. The expected list has one
        // entry per planned exit, so it also checks the number of showings.
        EXPECT_EQ(std::vector<int>(s.izlazi.size(), m_dubina + 1), dlg.dubine);
        EXPECT_EQ(m_dubina, acDocManager->resourceHandleDepth());
    }
}
} // namespace
} // namespace KomandaEditSerijeInterfaceTests
