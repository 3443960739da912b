// The slab tiling dialog run headless on a 6 x 4 m slab, with the registry store of the test's
// own: remembered defaults, exit states, bending, directions, splice modes and segment data.
#include "cmdbarseries/PoplocavanjeSerijamaDlg.h"
#include "testkit/VozacDijaloga.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "testkit/CrtezFixture.h"
#include "coresvc/RegUtility.h"
#include "coresvc/RegistryNames.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "os/Registry.h"
#include "ui/CDialog.h"
#include "ui/Driver.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace PoplocavanjeSerijamaDlgTests
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CPoplocavanjeSerijamaDlg Dlg;
typedef TVozac<Dlg>::Koraci Koraci;

// Its address, not its value, is used: SetUp passes it as the module handle under which the dialog
// registers its resources.
const int kModul = 0;
const double kPi = std::numbers::pi;

// The test's translator has no dictionary and says so once: plain message boxes are not kept.
struct Vozac : TVozac<Dlg>
{
    Vozac() : TVozac<Dlg>(false) {}
};

CString Tekst(Dlg& d, int id)
{
    CString t;
    d.GetDlgItem(id)->GetWindowText(t);
    return t;
}

// Returns an empty string when nothing is selected: GetCurSel then gives -1, which is no valid
// index for GetLBText.
CString Izabrano(Dlg& d, int id)
{
    CComboBox* c = static_cast<CComboBox*>(d.GetDlgItem(id));
    CString t;
    if (c->GetCurSel() >= 0) c->GetLBText(c->GetCurSel(), t);
    return t;
}

// Types the text into the edit and leaves it, so that it commits.
void Kucaj(Dlg& d, int id, const wchar_t* tekst)
{
    uit::Focus(Item(d, id));
    uit::ReplaceText(Item(d, id), tekst);
    // The focus merely passes to button 23021 and does not press it. Pressing it would end the
    // dialog with eIzlazOtvor.
    uit::Focus(Item(d, 23021));
}

// The id must name a CEditDoubleWithRange, as the cast is unchecked. The unit depends on the edit:
// 23039 gives metres although it is typed in centimetres (25 is stored as 0.25), while 23033 gives
// back 40 for a typed 40 and 23019 gives percent.
double Vrednost(Dlg& d, int id)
{
    return static_cast<CEditDoubleWithRange*>(d.GetDlgItem(id))->GetValue();
}

// Emptiness is asked for apart from the value, because a blank edit can stand over stored data: a
// segment without support keeps its half widths while its width edit is blank.
bool Prazno(Dlg& d, int id)
{
    return static_cast<CEditDoubleWithRange*>(d.GetDlgItem(id))->IsEmpty();
}

// The values of the user's key "Init", in the order they were first written.
std::vector<std::wstring> ImenaInit()
{
    std::vector<std::wstring> imena;
    HKEY k = nullptr;
    const CString put = gstrProductKey + L"\\Init";
    // A key that does not exist yet gives an empty list, not a failure.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, put, 0, KEY_READ, &k) != 0) return imena;
    for (DWORD i = 0;; ++i)
    {
        wchar_t ime[256];
        // RegEnumValueW overwrites n with the length of the name it found, so the buffer size has
        // to be set again on each turn. Otherwise a short name would leave too little room for a
        // longer one after it.
        DWORD n = 256;
        // Any nonzero result ends the loop, the normal end of the list as well as an error such as
        // a name longer than 255 characters.
        if (RegEnumValueW(k, i, ime, &n, nullptr, nullptr, nullptr, nullptr) != 0) break;
        imena.push_back(ime);
    }
    RegCloseKey(k);
    return imena;
}

// Joins the name and the raw bytes of each file directly in the folder into one string, so that
// two snapshots compare with a plain ==. A folder that does not exist gives an empty string.
std::string Sadrzaj(const std::filesystem::path& folder)
{
    std::string s;
    if (!std::filesystem::exists(folder)) return s;
    for (const auto& f : std::filesystem::directory_iterator(folder))
    {
        // Lock files come and go with access to the store, so they would make snapshots differ
        // without a changed value.
        if (f.path().extension() == ".lock") continue;
        // Binary mode keeps the bytes as they are, without translation of line ends.
        std::ifstream in(f.path(), std::ios::binary);
        std::ostringstream o;
        o << in.rdbuf();
        s += f.path().filename().string() + "\n" + o.str();
    }
    return s;
}

// Owns the input and the dialog that works on it through a raw pointer. The input therefore has to
// outlive the dialog, and each place that drops both drops the dialog first. After a showing the
// input stays, so tests can look at what OK left in it.
class PoplocavanjeSerijamaDlgTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        // The resources are registered before the first dialog is built, since its template and
        // sketches are looked up among them.
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        // These three are static members that dialogs change, so they would leak from one test
        // into the next. They are kept here and put back in TearDown.
        m_strTipSidrenja = CPodaciZaPoplSerSipki::m_strTipSidrenja;
        m_dUnutra = CPodaciSegmentaOblArm::s_dDefaultSirinaOslUnutra;
        m_dSpolja = CPodaciSegmentaOblArm::s_dDefaultSirinaOslSpolja;
        // With no anchorage type left from before, the type found after a showing is the dialog's
        // own choice. The steel grade test relies on this when it expects C20/25.
        CPodaciZaPoplSerSipki::m_strTipSidrenja.Empty();
        ::SetCursorPos(-500, -500);
        // Comes after the base SetUp, because building the input reads the unit from the open
        // document.
        NoviUlaz();
    }
    void TearDown() override
    {
        // The dialog holds a pointer to the input, so it goes first. The base class comes last,
        // after everything that was built on its drawing.
        m_dlg.reset();
        m_podaci.reset();
        CPodaciZaPoplSerSipki::m_strTipSidrenja = m_strTipSidrenja;
        CPodaciSegmentaOblArm::s_dDefaultSirinaOslUnutra = m_dUnutra;
        CPodaciSegmentaOblArm::s_dDefaultSirinaOslSpolja = m_dSpolja;
        CrtezFixture::TearDown();
    }

    // Metres per drawing unit. Dividing metres by it gives drawing units: at 0.01 a side of 6 m is
    // 600 units long. Multiplying turns a typed segment width or offset into the stored metres.
    double Mpj()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        const double m = d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
        return m;
    }
    // A new input on the outline given in metres (a 6 x 4 m slab by default) and a new dialog.
    void NoviUlaz(std::vector<CTacka2d> temena = {{0, 0}, {6, 0}, {6, 4}, {0, 4}},
                  CTransform ravan = CTransform())
    {
        // The old dialog still points at the old input, so it has to go before the input is
        // replaced.
        m_dlg.reset();
        m_podaci = std::make_unique<CPodaciZaPoplSerSipki>();
        m_podaci->m_dMetaraPoJedinici = Mpj();
        const double m = Mpj();
        // The first vertex is repeated at the end so that the loop below also makes the closing
        // side: four vertices become five points and four segments.
        temena.push_back(temena.front());
        CPoliLinija3d p3;
        for (size_t i = 1; i < temena.size(); ++i)
            p3.DodajSegment(CDuz(CTacka(temena[i - 1].GetX() / m, temena[i - 1].GetY() / m, 0),
                                 CTacka(temena[i].GetX() / m, temena[i].GetY() / m, 0)),
                            TPL_KRAJ, 0, CToler::gDefltTol);
        CPoliLinija2d p;
        // The outline is first built flat in space and then projected to a 2D polyline, the form
        // from which the surface is made.
        p3.GetProjektovanuPoli2dSaLukovima(p, CToler::gDefltTol);
        int greska = 0;
        // The transform places the flat outline in space. The default leaves it horizontal, and
        // the upright slab test passes a quarter turn.
        CPovrsina3d a(CPovrsina2d(p, greska), ravan);
        m_podaci->m_PovrsinaUneta = a;
        m_podaci->m_Povrsina = a;
    }
    // Builds a dialog only if none is held, so a second call without NoviUlaz shows the same
    // object again. It returns the exit state. Steps that press no closing button end with
    // eIzlazOdustani, as the first test checks.
    int Prikazi(Koraci k)
    {
        if (!m_dlg) m_dlg = std::make_unique<Dlg>(m_podaci.get());
        // The steps are queued before DoModal, which does not return until the dialog has closed.
        // They run inside its message loop.
        m_vozac.m_koraci.push_back(k);
        m_dlg->DoModal();
        // A queue that is still filled means the steps never ran, and their expectations would
        // have passed unnoticed.
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        return m_dlg->m_nIzlaz;
    }
    // The dialog is shown once, confirmed with the steps done, and goes.
    void PotvrdiJednom(Koraci k)
    {
        // OK is pressed after the steps, so they must leave it enabled. A failed ASSERT inside k
        // returns from k alone, and OK is still pressed.
        EXPECT_EQ(Dlg::eIzlazOK, Prikazi(
                                     [&](Dlg& d)
                                     {
                                         k(d);
                                         Klik(d, IDOK);
                                     }));
        // The next Prikazi has to build a new dialog, which is what makes it read the registry
        // again. The input is kept for checks after OK.
        m_dlg.reset();
    }
    // The first part of the key stays 0, as the outlines used here have a single contour. The
    // index i counts its segments from 0.
    CPodaciSegmentaOblArm& Segment(int i)
    {
        return m_podaci->m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(0, i)];
    }
    // Selects a segment without the mouse. The index is set first because SegmentIzabran receives
    // only the full circle flag, and the pump then lets pending messages run before the test reads
    // the controls.
    static void IzaberiSegment(Dlg& d, int i, bool punKrug = false)
    {
        d.m_preview.m_nIzabraniSegment = i;
        d.SegmentIzabran(punKrug);
        uit::Pump();
    }

    // Members are destroyed in reverse order, so the dialog goes before its input and both go
    // before the driver.
    Vozac m_vozac;
    std::unique_ptr<CPodaciZaPoplSerSipki> m_podaci;
    std::unique_ptr<Dlg> m_dlg;

private:
    CString m_strTipSidrenja;
    double m_dUnutra = 0, m_dSpolja = 0;
};

TEST_F(PoplocavanjeSerijamaDlgTest, FirstShowingOnAnEmptyRegistryTakesTheDefaults)
{
    // The expected names are taken from the built-in standard's example grade and that grade's
    // example bar, so the test does not depend on their spelling.
    const CPropis& propis = CPropis::Ugradjeni();
    const CString celik = propis.GetCelikExample()->GetNaziv();
    const CString sipka = propis.GetCelikExample()->GetOblArmExampleZaSipke()->GetNaziv();
    const int izlaz = Prikazi(
        [&](Dlg& d)
        {
            const CPodaciZaPoplSerSipki& p = *m_podaci;
            EXPECT_EQ(CString(L"Donja zona"), Izabrano(d, 23034));
            EXPECT_EQ(0, p.m_nZona);
            // Lengths in the input are in metres: a slab of 20 cm with a cover of 1.5 cm.
            EXPECT_DOUBLE_EQ(0.2, p.m_dDebljinaPloce);
            EXPECT_DOUBLE_EQ(0.015, p.m_dZastitniSloj);
            EXPECT_NEAR(0.2, Vrednost(d, 23039), 1e-9);
            EXPECT_DOUBLE_EQ(0.2, p.m_Armatura1.m_dRazmak);
            EXPECT_DOUBLE_EQ(0.2, p.m_Armatura2.m_dRazmak);
            // The numbering is crossed. Direction 1 of the dialog, with edits such as 2047, 23053
            // and 23067, writes m_Armatura2, while direction 2, with 2045, 23028 and 23069, writes
            // m_Armatura1. The registry names follow the members: "Pravac1" belongs to
            // m_Armatura1.
            EXPECT_NEAR(0.0, Vrednost(d, 2047), 1e-9);
            EXPECT_NEAR(90.0, Vrednost(d, 2045), 1e-9);
            EXPECT_EQ(BST_CHECKED, d.m_chkPravac2.GetCheck());
            EXPECT_EQ(1, p.m_bEnable2);
            for (int id : {23060, 23068})
                EXPECT_EQ(CString(L"Secene na pocetku, cele na kraju"), Izabrano(d, id));
            // The stock length is 12 m for both directions, read back in metres.
            EXPECT_NEAR(12.0, Vrednost(d, 23067), 1e-9);
            EXPECT_NEAR(12.0, Vrednost(d, 23069), 1e-9);
            EXPECT_NEAR(0.0, Vrednost(d, 23019), 1e-9);
            EXPECT_DOUBLE_EQ(2.0, p.m_Armatura2.m_dKoefPovecPrekl);
            EXPECT_DOUBLE_EQ(2.0, p.m_Armatura1.m_dKoefPovecPrekl);
            EXPECT_EQ(celik, Izabrano(d, 1010));
            EXPECT_EQ(celik, p.m_strCelik);
            EXPECT_EQ(sipka, Izabrano(d, 23050));
            EXPECT_EQ(sipka, p.m_Armatura1.m_strOblArm);
            EXPECT_EQ(sipka, p.m_Armatura2.m_strOblArm);
            // Segment 0 is selected from the start, so the segment tests can act on it without
            // choosing it first.
            EXPECT_EQ(0, d.m_preview.m_nIzabraniSegment);
            EXPECT_TRUE(Omogucen(d, IDOK));
            // Labels, the hidden slope and the sketch of an edge segment without support.
            EXPECT_EQ(CString(L"Dozvoljeno odstupanje ls"), Tekst(d, 23092));
            EXPECT_FALSE(Vidljiv(d, 1079));
            EXPECT_EQ(23003, d.m_nSlika);
            EXPECT_NE(nullptr, d.m_stSlika.GetBitmap());
        });
    // The steps pressed nothing, and a dialog that is closed this way counts as cancelled.
    EXPECT_EQ(Dlg::eIzlazOdustani, izlaz);
}

TEST_F(PoplocavanjeSerijamaDlgTest, OkWritesTheDefaultsInOrderAndTheNextDialogReadsThem)
{
    PotvrdiJednom(
        [&](Dlg& d)
        {
            // Lengths are typed in centimetres and stored in metres: 25 becomes 0.25, the spacing
            // 15 becomes 0.15 and the stock length 900 becomes 9.0. Each differs from its default,
            // so the second dialog cannot show them by chance.
            Kucaj(d, 23039, L"25");
            uit::SelectItem(Item(d, 23034), 1);
            Kucaj(d, 23053, L"15");
            // Item 9 is the mode without variable positions. It is stored as two values,
            // m_nNastavljanje -1 and m_bBezVarPoz 1.
            uit::SelectItem(Item(d, 23068), 9);
            // The lap factor is typed after item 9 is chosen, the mode in which the splice test
            // finds the matching edit 23027 of direction 1 visible and enabled.
            Kucaj(d, 23028, L"3");
            Kucaj(d, 23067, L"900");
            Klik(d, 23074);
        });
    std::vector<std::wstring> imena = ImenaInit();
    // The preview's background choice shares the key but is no default of the tiling, so its place
    // in the order is left open. If it is absent, nothing is erased.
    std::erase(imena, L"Default Pozadinski Crtez");
    // The registry was empty before, so one OK alone gives this order. Comparing whole lists
    // catches a missing, an added and a moved name alike.
    const std::vector<std::wstring> ocekivana = {L"Default Popl PovDole",
                                                 L"Default Popl PovGore",
                                                 L"Default Popl OgranicenaDuzinaSipki",
                                                 L"Default Popl Temeljna",
                                                 L"Default Popl Dpl",
                                                 L"Default Popl Zsl",
                                                 L"Default Popl Zona",
                                                 L"Default Popl GenKon",
                                                 L"Default Popl Enable2",
                                                 L"Default Popl Nagib",
                                                 L"Default Popl PravacNagiba",
                                                 L"Default Popl Celik",
                                                 L"Default Popl OblArm1",
                                                 L"Default Popl OblArm2",
                                                 L"Default Popl OblArm1Razmak",
                                                 L"Default Popl OblArm1Ugao",
                                                 L"Default Popl OblArm2Razmak",
                                                 L"Default Popl OblArm2Ugao",
                                                 L"Default sidrenje",
                                                 L"Default Popl Pravac1Nast",
                                                 L"Default Popl Pravac1NabDuz",
                                                 L"Default Popl Pravac2Nast",
                                                 L"Default Popl Pravac2NabDuz",
                                                 L"Default Popl BezVarPoz1",
                                                 L"Default Popl DozvSmanjenjeLSa1",
                                                 L"Default Popl KoefPovecPrekl1",
                                                 L"Default Popl BezVarPoz2",
                                                 L"Default Popl DozvSmanjenjeLSa2",
                                                 L"Default Popl KoefPovecPrekl2"};
    EXPECT_EQ(ocekivana, imena);

    // The input is new as well, so the values checked below can come only from the registry.
    NoviUlaz();
    Prikazi(
        [&](Dlg& d)
        {
            const CPodaciZaPoplSerSipki& p = *m_podaci;
            EXPECT_DOUBLE_EQ(0.25, p.m_dDebljinaPloce);
            EXPECT_EQ(1, p.m_nZona);
            EXPECT_EQ(CString(L"Gornja zona"), Izabrano(d, 23034));
            EXPECT_DOUBLE_EQ(0.15, p.m_Armatura2.m_dRazmak);
            EXPECT_EQ(-1, p.m_Armatura1.m_nNastavljanje);
            EXPECT_EQ(1, p.m_Armatura1.m_bBezVarPoz);
            // The dialog has to rebuild item 9 from the stored pair, since -1 alone also fits item
            // 0.
            EXPECT_EQ(CString(L"Bez varijabilnih pozicija"), Izabrano(d, 23068));
            EXPECT_DOUBLE_EQ(3.0, p.m_Armatura1.m_dKoefPovecPrekl);
            EXPECT_DOUBLE_EQ(9.0, p.m_Armatura2.m_dNabavnaDuzina);
            EXPECT_EQ(1, p.m_bGenKon);
            EXPECT_EQ(BST_CHECKED, d.m_chkGenKon.GetCheck());
        });
}

TEST_F(PoplocavanjeSerijamaDlgTest, StoredValuesTheDialogCannotOfferAreReplacedOnReading)
{
    CRegUtility r;
    // Of the two splice modes written here, 8 is not accepted and is read as 0, the default, while
    // 5 is kept. The second shows that the reading replaces bad values one by one and does not
    // drop the whole set.
    r.WriteInt(L"Init", L"Default Popl Pravac2Nast", 8, 3, 1);
    r.WriteInt(L"Init", L"Default Popl Pravac1Nast", 5, 3, 1);
    r.WriteDouble(L"Init", L"Default Popl Nagib", 0.3, 3, 1);
    r.WriteDouble(L"Init", L"Default Popl Pravac1NabDuz", 0.0, 3, 1);
    r.WriteDouble(L"Init", L"Default Popl DozvSmanjenjeLSa2", 5.0, 3, 1);
    // A bending choice of 7 lies outside the choices 0 to 3 and is read as choice 0.
    r.WriteInt(L"Init", L"Default Popl PovDole", 7, 3, 1);
    Prikazi(
        [&](Dlg& d)
        {
            const CPodaciZaPoplSerSipki& p = *m_podaci;
            EXPECT_EQ(0, p.m_Armatura2.m_nNastavljanje);
            EXPECT_EQ(CString(L"Secene na pocetku, cele na kraju"), Izabrano(d, 23060));
            EXPECT_EQ(5, p.m_Armatura1.m_nNastavljanje);
            EXPECT_DOUBLE_EQ(0.0, p.m_dNagib);
            // No stock bar under 1 m, no reduction beyond the whole lap.
            EXPECT_DOUBLE_EQ(1.0, p.m_Armatura1.m_dNabavnaDuzina);
            EXPECT_DOUBLE_EQ(1.0, p.m_Armatura2.m_dDozvSmanjenje);
            // The deviation is a share of the lap in the input and a percentage in the edit: the
            // stored 5.0 is cut to 1.0 and shown as 100.
            EXPECT_NEAR(100.0, Vrednost(d, 23019), 1e-9);
            EXPECT_EQ(0, d.m_nIzborDole);
        });
}

TEST_F(PoplocavanjeSerijamaDlgTest, TypedValuesKeepToTheRangesOfStockAndDeviation)
{
    Prikazi(
        [&](Dlg& d)
        {
            // Both edits divide the typed number by 100, the stock length as centimetres and the
            // deviation as percent. A typed 0 is raised to 1.0 m, 500 is cut to 1.0, and 25 lies
            // within the range and becomes 0.25.
            Kucaj(d, 23067, L"0");
            Kucaj(d, 23019, L"500");
            EXPECT_DOUBLE_EQ(1.0, m_podaci->m_Armatura2.m_dNabavnaDuzina);
            EXPECT_DOUBLE_EQ(1.0, m_podaci->m_Armatura2.m_dDozvSmanjenje);
            Kucaj(d, 23019, L"25");
            EXPECT_DOUBLE_EQ(0.25, m_podaci->m_Armatura2.m_dDozvSmanjenje);
        });
}

TEST_F(PoplocavanjeSerijamaDlgTest, ExitStatesWriteOnlyWhatTheyOwn)
{
    // A first OK fills the registry, so the snapshots below hold real values and a thickness of
    // 0.2 is known to be stored.
    PotvrdiJednom([](Dlg&) {});
    const std::filesystem::path folder = os::RegistryFolder();
    struct Slucaj
    {
        const char* opis;
        int dugme;
        int izlaz;
    };
    const Slucaj slucajevi[] = {
        {"Cancel", IDCANCEL, Dlg::eIzlazOdustani},
        {"pick of direction 2", 22005, Dlg::eIzlazPravac2},
        {"pick of direction 1", 22007, Dlg::eIzlazPravac1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        NoviUlaz();
        // Taken before Prikazi builds the dialog, so a write made while it is built or opened
        // would show as well.
        const std::string pre = Sadrzaj(folder);
        EXPECT_EQ(s.izlaz, Prikazi(
                               [&](Dlg& d)
                               {
                                   // The thickness and the zone are moved away from the stored
                                   // values. Without a change, a wrong write could leave the same
                                   // bytes and go unseen.
                                   Kucaj(d, 23039, L"30");
                                   uit::SelectItem(Item(d, 23034), 1);
                                   Klik(d, s.dugme);
                               }));
        EXPECT_EQ(pre, Sadrzaj(folder));
    }

    // Enter presses the hidden default button, which does nothing.
    NoviUlaz();
    EXPECT_EQ(Dlg::eIzlazOdustani, Prikazi(
                                       [&](Dlg& d)
                                       {
                                           uit::Focus(Item(d, 23039));
                                           uit::Key(VK_RETURN);
                                           // Enter must neither end the dialog nor destroy its
                                           // window. The exit state expected above comes from the
                                           // close that follows the steps.
                                           EXPECT_FALSE(d.IsEnded());
                                           EXPECT_TRUE(::IsWindow(d.m_hWnd));
                                       }));

    // "Otvor" writes the preview's background choice alone.
    NoviUlaz();
    // A known value that the dialog is expected to replace with its own choice. It is written
    // before the snapshot, which therefore contains the 7.
    CRegUtility().WriteInt(L"Init", L"Default Pozadinski Crtez", 7, 3, 1);
    const std::string pre = Sadrzaj(folder);
    EXPECT_EQ(Dlg::eIzlazOtvor, Prikazi(
                                    [&](Dlg& d)
                                    {
                                        Kucaj(d, 23039, L"30");
                                        Klik(d, 23021);
                                    }));
    // Starts at 7, and 7 is also the fallback for reading, so a value that was removed fails the
    // check below just like one that was not changed.
    int pozadina = 7;
    CRegUtility().ReadInt(L"Init", L"Default Pozadinski Crtez", pozadina, 7, 1);
    EXPECT_NE(7, pozadina);
    double debljina = 0;
    CRegUtility().ReadDouble(L"Init", L"Default Popl Dpl", debljina, 0, 1);
    // The 0.2 comes from the OK at the start of the test. The 30 typed before "Otvor" reached the
    // input but not the registry.
    EXPECT_DOUBLE_EQ(0.2, debljina);
    // With the 7 put back, the store must equal the snapshot again, which shows that the
    // background choice was the single value that changed.
    CRegUtility().WriteInt(L"Init", L"Default Pozadinski Crtez", 7, 3, 1);
    EXPECT_EQ(pre, Sadrzaj(folder));

    // The same dialog shown again starts from the input, not from the registry.
    EXPECT_EQ(Dlg::eIzlazOdustani, Prikazi(
                                       [&](Dlg& d)
                                       {
                                           // There was no NoviUlaz in between, so Prikazi reuses
                                           // the dialog and its input with the typed 30 cm,
                                           // although the registry still says 0.2.
                                           EXPECT_DOUBLE_EQ(0.3, m_podaci->m_dDebljinaPloce);
                                           EXPECT_NE(nullptr, d.m_stSlika.GetBitmap());
                                           Klik(d, IDCANCEL);
                                       }));
}

TEST(PoplocavanjeSerijamaDlgTabele, BendingEnumFromTheChoiceAndTheVariant)
{
    struct Slucaj
    {
        int izbor, varijanta, ocekivano;
    };
    // In these cases just the lowest bit of the variant matters, the one for hooks. Choice 1 gives
    // 2 for the variants 0 and 2 but 3 for variant 1; choice 2 gives 0 for variant 0 and 4 for 1
    // and 3. Choice 0 gives 1 throughout, and the choices 4 and -1, outside the range, give -1.
    const Slucaj slucajevi[] = {{0, 0, 1}, {0, 1, 1}, {0, 3, 1}, {1, 1, 3}, {1, 0, 2},  {1, 2, 2},  {2, 1, 4},
                                {2, 0, 0}, {2, 3, 4}, {3, 1, 0}, {3, 0, 5}, {4, 0, -1}, {-1, 1, -1}};
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(s.ocekivano, Dlg::VarijantaPovijanja(s.izbor, s.varijanta))
            << s.izbor << "/" << s.varijanta;
}

TEST_F(PoplocavanjeSerijamaDlgTest, OkTurnsTheBendingChoicesIntoTheInputFlags)
{
    PotvrdiJednom(
        [](Dlg& d)
        {
            // The choices are set directly in the dialog, and OK is what converts them.
            d.m_nIzborDole = 1;
            d.m_nIzborGore = 1;
        });
    // The built-in example grade has no hooks: variant 0, so choice 1 gives enum 2.
    EXPECT_EQ(2, m_podaci->m_nVarijantaPovijanja);
    EXPECT_EQ(0, m_podaci->m_nPovGore);
    // The expected flags come from a fresh input with the same two enum values. The test thus
    // checks that OK runs the conversion, without repeating its table here.
    CPodaciZaPoplSerSipki ocekivano;
    ocekivano.m_nVarijantaPovijanja = 2;
    ocekivano.m_nPovGore = 0;
    ocekivano.EnumToFlags();
    EXPECT_EQ(ocekivano.m_bPovijanjeA, m_podaci->m_bPovijanjeA);
    EXPECT_EQ(ocekivano.m_bPovijanjeB, m_podaci->m_bPovijanjeB);
    EXPECT_EQ(ocekivano.m_bPovijanjeC, m_podaci->m_bPovijanjeC);
    EXPECT_EQ(ocekivano.m_bPovijanjeDole, m_podaci->m_bPovijanjeDole);
    EXPECT_EQ(ocekivano.m_bPovijanjeGore, m_podaci->m_bPovijanjeGore);
}

TEST_F(PoplocavanjeSerijamaDlgTest, OneBendingButtonShowsAtItsPlaceByZoneAndFoundation)
{
    Prikazi(
        [&](Dlg& d)
        {
            struct Slucaj
            {
                int zona;
                bool temeljna;
                int prikazan;
                const wchar_t* labela;
            };
            // Button 23071 shows when the zone number equals the foundation flag, and 23072 when
            // they differ. The label follows the zone alone, so a foundation slab swaps the button
            // but not the text.
            const Slucaj slucajevi[] = {{0, false, 23071, L"Povijanje sipki donje zone"},
                                        {1, false, 23072, L"Povijanje sipki gornje zone"},
                                        {1, true, 23071, L"Povijanje sipki gornje zone"},
                                        {0, true, 23072, L"Povijanje sipki donje zone"}};
            for (const Slucaj& s : slucajevi)
            {
                // The trace number holds both inputs: 11 is the upper zone of a foundation slab,
                // 10 the upper zone of an ordinary one.
                SCOPED_TRACE(s.zona * 10 + s.temeljna);
                uit::SelectItem(Item(d, 23034), s.zona);
                // A click toggles the box, so it is made only when the state differs from the
                // wanted one.
                if ((d.m_chkTemeljna.GetCheck() == BST_CHECKED) != s.temeljna) Klik(d, 23038);
                EXPECT_EQ(s.temeljna, m_podaci->m_bTemeljna);
                EXPECT_TRUE(Vidljiv(d, s.prikazan));
                EXPECT_FALSE(Vidljiv(d, s.prikazan == 23071 ? 23072 : 23071));
                CRect r;
                d.GetDlgItem(s.prikazan)->GetWindowRect(&r);
                // GetWindowRect gives screen coordinates, while m_rcPovijanje is in the dialog's
                // client coordinates.
                d.ScreenToClient(&r);
                EXPECT_EQ(d.m_rcPovijanje.TopLeft(), r.TopLeft());
                EXPECT_EQ(CString(s.labela), Tekst(d, 23073));
                // The foundation flag adds 2 to the variant.
                EXPECT_EQ(s.temeljna ? 2 : 0, d.m_btnPovijanjeDole.GetVarijantu());
            }
        });
}

TEST_F(PoplocavanjeSerijamaDlgTest, SpliceModesSwitchTheLapAndStockControls)
{
    PotvrdiJednom(
        [&](Dlg& d)
        {
            uit::SelectItem(Item(d, 23060), 9);
            // A reference to the live input: the choices write into it at once, without waiting
            // for OK.
            const CPodaciArmatureSerZaPopl& a = m_podaci->m_Armatura2;
            EXPECT_EQ(-1, a.m_nNastavljanje);
            EXPECT_EQ(1, a.m_bBezVarPoz);
            EXPECT_TRUE(Vidljiv(d, 23027));
            EXPECT_TRUE(Omogucen(d, 23027));
            for (int id : {23019, 23094, 23012})
                EXPECT_FALSE(Vidljiv(d, id)) << id;
            EXPECT_EQ(CString(L"Koeficijent povecanja preklopa"), Tekst(d, 23092));
            EXPECT_TRUE(Omogucen(d, 23067));

            uit::SelectItem(Item(d, 23060), 0);
            // Item 0 stores the same -1 as item 9. Only m_bBezVarPoz tells them apart, so code
            // that reads the splice mode has to look at both.
            EXPECT_EQ(-1, a.m_nNastavljanje);
            EXPECT_EQ(0, a.m_bBezVarPoz);
            // With item 0 the stock length and the deviation are disabled but stay on view,
            // whereas item 9 hides the deviation and shows the lap factor in its place.
            for (int id : {23067, 23024, 23019})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            EXPECT_TRUE(Vidljiv(d, 23019));
            EXPECT_EQ(CString(L"Dozvoljeno odstupanje ls"), Tekst(d, 23092));

            // Item 9 is chosen again before OK, so the reopened dialog must tell it from item 0 by
            // the flag.
            uit::SelectItem(Item(d, 23060), 9);
        });
    NoviUlaz();
    Prikazi([&](Dlg& d) { EXPECT_EQ(CString(L"Bez varijabilnih pozicija"), Izabrano(d, 23060)); });
}

TEST_F(PoplocavanjeSerijamaDlgTest, DirectionTwoOffDisablesItsControlsAndOkDropsIt)
{
    PotvrdiJednom(
        [&](Dlg& d)
        {
            Klik(d, 23075);
            // These belong to direction 2. The bar list 23050 checked after them belongs to
            // direction 1 and must stay enabled.
            for (int id : {23044, 23046, 2045, 22005, 23068, 23069, 23025, 23022, 23028})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            EXPECT_TRUE(Omogucen(d, 23050));
        });
    // m_Armatura1 is direction 2, so its bar diameter is zero after OK, while direction 1 in
    // m_Armatura2 keeps its own.
    EXPECT_DOUBLE_EQ(0.0, m_podaci->m_Armatura1.DajFi());
    EXPECT_EQ(0, m_podaci->m_bEnable2);
    EXPECT_GT(m_podaci->m_Armatura2.DajFi(), 0.0);
}

TEST_F(PoplocavanjeSerijamaDlgTest, DirectionOneAngleTurnsDirectionTwoWhichChangesWithoutRedraw)
{
    Prikazi(
        [&](Dlg& d)
        {
            const HWND pregled = d.m_preview.m_hWnd;
            int pre = uit::Invalidations(pregled);
            // Direction 2 is set 90 degrees further and brought back into one turn: 300 + 90 =
            // 390, which becomes 30. The input holds radians, the edits degrees.
            Kucaj(d, 2047, L"300");
            EXPECT_NEAR(300.0 / 180.0 * kPi, m_podaci->m_Armatura2.m_dUgao, 1e-9);
            EXPECT_NEAR(30.0 / 180.0 * kPi, m_podaci->m_Armatura1.m_dUgao, 1e-9);
            EXPECT_NEAR(30.0, Vrednost(d, 2045), 1e-9);
            EXPECT_GT(uit::Invalidations(pregled), pre);

            pre = uit::Invalidations(pregled);
            // The link runs one way. A new angle for direction 2 leaves direction 1 at 300 degrees
            // and does not invalidate the preview.
            Kucaj(d, 2045, L"45");
            EXPECT_NEAR(45.0 / 180.0 * kPi, m_podaci->m_Armatura1.m_dUgao, 1e-9);
            EXPECT_NEAR(300.0 / 180.0 * kPi, m_podaci->m_Armatura2.m_dUgao, 1e-9);
            EXPECT_EQ(pre, uit::Invalidations(pregled));
        });
}

TEST_F(PoplocavanjeSerijamaDlgTest, SupportWidthsAndOffsetsOfSegments)
{
    const double m = Mpj();
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_FALSE(Omogucen(d, 23033));
            // Checking the support enables the width edit and turns the sketch from 23003 to
            // 23004.
            Klik(d, 23026);
            EXPECT_TRUE(Segment(0).m_bOslonac);
            EXPECT_TRUE(Omogucen(d, 23033));
            EXPECT_EQ(23004, d.m_nSlika);
            Kucaj(d, 23033, L"40");
            // The typed width is split evenly: 40 drawing units become 20 inside and 20 outside,
            // each stored in metres.
            EXPECT_NEAR(20 * m, Segment(0).m_dSirinaOslUnutra, 1e-12);
            EXPECT_NEAR(20 * m, Segment(0).m_dSirinaOslSpolja, 1e-12);

            // A new segment without support takes the last halves; the first shows its width again.
            IzaberiSegment(d, 1);
            EXPECT_NEAR(20 * m, Segment(1).m_dSirinaOslUnutra, 1e-12);
            // The segment already holds the two halves, but its edit stays blank because it has no
            // support.
            EXPECT_TRUE(Prazno(d, 23033));
            IzaberiSegment(d, 0);
            EXPECT_NEAR(40.0, Vrednost(d, 23033), 1e-9);

            // a gives the whole contour its offset; another aseg empties a.
            Kucaj(d, 23007, L"10");
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(10 * m, Segment(i).m_dOfset, 1e-12) << i;
            EXPECT_NEAR(10.0, Vrednost(d, 2044), 1e-9);
            // Edit 2044 sets the offset of the selected segment alone. The four offsets are then
            // no longer equal, so the edit for the whole contour has no single value to show.
            Kucaj(d, 2044, L"20");
            EXPECT_NEAR(20 * m, Segment(0).m_dOfset, 1e-12);
            EXPECT_NEAR(10 * m, Segment(1).m_dOfset, 1e-12);
            EXPECT_TRUE(Prazno(d, 23007));
            EXPECT_TRUE(Omogucen(d, IDOK));

            // An offset that folds the outline: no valid geometry, no OK.
            Kucaj(d, 23007, L"300");
            EXPECT_FALSE(Omogucen(d, IDOK));
            // The way back has to stay open: a valid offset typed after a failed one rebuilds the
            // geometry and enables OK again.
            Kucaj(d, 23007, L"0");
            EXPECT_TRUE(Omogucen(d, IDOK));

            // A segment that is a full circle takes no offset of its own, and choosing an ordinary
            // one afterwards must enable the edit again.
            IzaberiSegment(d, 2, true);
            EXPECT_FALSE(Omogucen(d, 2044));
            IzaberiSegment(d, 3);
            EXPECT_TRUE(Omogucen(d, 2044));
        });
}

TEST_F(PoplocavanjeSerijamaDlgTest, InsideSegmentControlsFollowEdgeContactAndSupport)
{
    Prikazi(
        [&](Dlg& d)
        {
            // Button 23064 moves the segment from the edge to the inside. The two flags exclude
            // each other, so one is set and the other cleared by the same click.
            Klik(d, 23064);
            EXPECT_TRUE(Segment(0).m_bUnutar);
            EXPECT_FALSE(Segment(0).m_bIvica);
            EXPECT_FALSE(Omogucen(d, 23026));
            EXPECT_TRUE(Omogucen(d, 23035));
            EXPECT_FALSE(Omogucen(d, 23029));
            // Control 23029 depends on 23023 and opens only after it is checked. With both on, the
            // sketch becomes 23018, the one for contact with a reduced slab in the lower zone.
            Klik(d, 23023);
            EXPECT_TRUE(Omogucen(d, 23029));
            Klik(d, 23029);
            EXPECT_EQ(23018, d.m_nSlika);
            Klik(d, 23063);
            EXPECT_TRUE(Segment(0).m_bIvica);
            // Going back to the edge clears the flags that make sense only inside. The check box
            // is tested too, since stale controls would contradict the data.
            EXPECT_FALSE(Segment(0).m_bDodir || Segment(0).m_bSmanjenaDebljina || Segment(0).m_bUnutar);
            EXPECT_EQ(BST_UNCHECKED, d.m_chkDodir.GetCheck());
            EXPECT_EQ(23003, d.m_nSlika);
        });
}

TEST_F(PoplocavanjeSerijamaDlgTest, ApplyToAllAsksAndCopiesAllButTheOffset)
{
    const double m = Mpj();
    Prikazi(
        [&](Dlg& d)
        {
            // Gives segment 0 an offset that the others lack, so a copy that included it would
            // show below.
            Kucaj(d, 2044, L"5");
            Klik(d, 23026);
            EXPECT_TRUE(Omogucen(d, 23030));

            // The answer is queued before the click, because the message box opens and is answered
            // within it. The 2 is IDCANCEL and the 1 used later is IDOK.
            m_vozac.m_odgovori = {2};
            Klik(d, 23030);
            ASSERT_EQ(1u, m_vozac.m_poruke.size());
            EXPECT_EQ(L"Upozorenje", m_vozac.m_poruke[0].second);
            EXPECT_EQ(
                L"Podaci tekuceg segmenta bice dodeljeni svim ostalim segmentima izabrane konture. Zelite li "
                L"da nastavite ?",
                m_vozac.m_poruke[0].first);
            EXPECT_FALSE(Segment(1).m_bOslonac);
            // After a refusal nothing has been copied, so the button must stay available. It is
            // disabled only once the data have been applied.
            EXPECT_TRUE(Omogucen(d, 23030));

            m_vozac.m_odgovori = {1};
            Klik(d, 23030);
            for (int i = 1; i < 4; ++i)
            {
                EXPECT_TRUE(Segment(i).m_bOslonac) << i;
                // Compared exactly, without a tolerance, because the width is copied and not
                // computed again.
                EXPECT_EQ(Segment(0).m_dSirinaOslUnutra, Segment(i).m_dSirinaOslUnutra);
                EXPECT_DOUBLE_EQ(0.0, Segment(i).m_dOfset);
            }
            EXPECT_NEAR(5 * m, Segment(0).m_dOfset, 1e-12);
            EXPECT_FALSE(Omogucen(d, 23030));
        });
}

TEST(PoplocavanjeSerijamaDlgTabele, SketchOfEachSegmentCondition)
{
    struct Slucaj
    {
        bool ivica, oslonac, dodir, smanjena;
        int zona;
        bool temeljna;
        int slika;
    };
    // Some flags are ignored: an edge segment without support gets 23003 even with contact and
    // reduction set, and a reduction without contact or support gets 23005, the plain inside
    // sketch. With support, the foundation flag changes the picture, as in 23004 against 23012.
    const Slucaj slucajevi[] = {
        {true, true, false, false, 0, true, 23012},   {true, true, false, false, 1, false, 23004},
        {true, false, true, true, 0, true, 23003},    {false, true, true, true, 1, true, 23014},
        {false, true, true, true, 1, false, 23008},   {false, true, true, true, 0, true, 23017},
        {false, true, true, true, 0, false, 23016},   {false, true, true, false, 0, true, 23013},
        {false, true, true, false, 1, false, 23010},  {false, true, false, true, 0, true, 23015},
        {false, true, false, false, 1, false, 23006}, {false, false, true, false, 0, true, 23007},
        {false, false, true, true, 1, false, 23009},  {false, false, true, true, 0, true, 23018},
        {false, false, false, true, 1, true, 23005},
    };
    for (const Slucaj& s : slucajevi)
    {
        CPodaciSegmentaOblArm seg;
        seg.m_bIvica = s.ivica;
        // The table has one column for both flags, since a segment is either on the edge or
        // inside.
        seg.m_bUnutar = !s.ivica;
        seg.m_bOslonac = s.oslonac;
        seg.m_bDodir = s.dodir;
        seg.m_bSmanjenaDebljina = s.smanjena;
        EXPECT_EQ(s.slika, Dlg::SlikaUslova(seg, s.zona, s.temeljna)) << s.slika;
    }
}

// Each condition's sketch, found as the dialog finds it, shows the edge or what lies beyond the
// segment, the support under the slab (over a foundation slab), the bars of its zone and a
// reduced slab by the face of those bars.
TEST_F(PoplocavanjeSerijamaDlgTest, EachConditionsSketchShowsItsParts)
{
    const COLORREF bela = RGB(255, 255, 255), beton = RGB(170, 170, 170), drugi = RGB(210, 210, 170),
                   oslonac = RGB(90, 90, 90), sipke = RGB(200, 0, 0);
    // One pixel to probe in one sketch. In these sketches x = 20 lies in the slab, 44 at the
    // support and 70 beyond the segment. At x = 44, y = 50 is below the slab and y = 10 above it.
    // The bars lie at y = 36 for the lower zone and at y = 25 for the upper.
    struct STacka
    {
        int slika, x, y;
        COLORREF boja;
    } const tacke[] = {
        {23003, 70, 30, bela},    {23005, 70, 30, beton},   {23007, 70, 30, drugi},   {23003, 44, 50, bela},
        {23004, 44, 50, oslonac}, {23004, 44, 10, bela},    {23012, 44, 10, oslonac}, {23012, 44, 50, bela},
        {23006, 44, 50, oslonac}, {23015, 44, 10, oslonac}, {23005, 20, 36, sipke},   {23005, 20, 25, beton},
        {23009, 20, 25, sipke},   {23009, 70, 25, bela},    {23009, 70, 35, drugi},   {23018, 20, 36, sipke},
        {23018, 70, 37, bela},    {23018, 70, 25, drugi},
    };
    for (const STacka& t : tacke)
    {
        HBITMAP slika = ::LoadBitmapW(AfxFindResourceHandle(MAKEINTRESOURCEW(t.slika), RT_BITMAP),
                                      MAKEINTRESOURCEW(t.slika));
        // An ASSERT, as everything after it needs the bitmap.
        ASSERT_NE(nullptr, slika) << t.slika;
        BITMAP bm{};
        GetObjectW(slika, sizeof bm, &bm);
        // The probed points are pixel positions, so they mean something only in a picture of
        // exactly 96 x 64.
        EXPECT_EQ(96, bm.bmWidth) << t.slika;
        EXPECT_EQ(64, bm.bmHeight) << t.slika;
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, slika);
        EXPECT_EQ(t.boja, GetPixel(dc, t.x, t.y)) << t.slika << " " << t.x << "," << t.y;
        // The device context goes first: a bitmap cannot be deleted while it is still selected
        // into one.
        DeleteDC(dc);
        DeleteObject(slika);
    }
}

TEST_F(PoplocavanjeSerijamaDlgTest, SlopeControlsFollowVariablePieces)
{
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_FALSE(m_podaci->m_bImaVarijabilne);
            // The slope control is hidden in this dialog, yet its enabled state is still
            // maintained and can be checked.
            EXPECT_TRUE(Omogucen(d, 1079));
        });
    // A slanted side gives bars of varying length.
    NoviUlaz({{0, 0}, {6, 0}, {4, 4}, {0, 4}});
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_TRUE(m_podaci->m_bImaVarijabilne);
            // Once there are pieces of varying length, the whole slope group is disabled.
            for (int id : {1079, 2089, 23055, 23056, 23065})
                EXPECT_FALSE(Omogucen(d, id)) << id;
        });
}

TEST_F(PoplocavanjeSerijamaDlgTest, FullFormworksAreNotListedAndAnUnlistedOneFallsBack)
{
    CId tekuca, puna;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        tekuca = d->GetTekucaOplata();
        // The new formwork is added beside the current one, so the document holds two and the
        // dialog may list just one of them.
        puna = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(puna));
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        // Filled exactly to the limit, with positions numbered from 1, so this formwork has no
        // room for another one.
        for (int i = 1; i <= COplata::m_cnMaxPozPoOplati; ++i)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(i);
            pozicije->DodajNovi(p, mgr);
        }
        // The array was obtained from the open formwork, so it is released before that object is
        // closed.
        pozicije.reset();
        mgr.closeobj(o);
    }
    // The input asks for the full formwork, which the list leaves out, so the dialog has to fall
    // back to the current one and write that into the input.
    m_podaci->m_idOplata = puna;
    PotvrdiJednom(
        [&](Dlg& d)
        {
            EXPECT_EQ(1, d.m_cbOplata.GetCount());
            // An ASSERT, because the next line reads element 0.
            ASSERT_EQ(1, d.m_arrOplate.GetSize());
            EXPECT_EQ(tekuca, d.m_arrOplate[0]);
            EXPECT_EQ(tekuca, m_podaci->m_idOplata);
        });
}

TEST_F(PoplocavanjeSerijamaDlgTest, AStandardWithoutSteelGradesOpensWithoutBarsAndWithoutOk)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // The standard is copied, emptied of its grades and set back, so the change stays within
        // this test's document.
        CPropis propis = d->GetPropis();
        propis.m_celikItemArr.RemoveAll();
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(0, d.m_cbCelik.GetCount());
            EXPECT_TRUE(m_podaci->m_strCelik.IsEmpty());
            EXPECT_EQ(0, d.m_grupa1.GetSpisak().GetCount());
            EXPECT_EQ(0, d.m_btnPovijanjeDole.GetVarijantu());
            EXPECT_FALSE(Omogucen(d, IDOK));
            // The foundation part of the variant works without a steel grade too: 0 becomes 2, and
            // just the hook part has nothing to go by.
            Klik(d, 23038);
            EXPECT_EQ(2, d.m_btnPovijanjeDole.GetVarijantu());
        });
}

TEST_F(PoplocavanjeSerijamaDlgTest, ASteelGradeRefillsTheBarsAndSetsTheBendingVariant)
{
    PotvrdiJednom(
        [&](Dlg& d)
        {
            // Set to 2 beforehand so that the reset to 0 by the new grade can be seen. A choice
            // made for one variant may mean another bend in the next.
            d.m_nIzborDole = 2;
            uit::SelectItem(Item(d, 1010), 2);
            const CPodaciZaPoplSerSipki& p = *m_podaci;
            EXPECT_EQ(CString(L"GA240/360"), p.m_strCelik);
            EXPECT_EQ(0, d.m_nIzborDole);
            // Its bars end in hooks: odd variant.
            EXPECT_EQ(1, d.m_btnPovijanjeDole.GetVarijantu());
            EXPECT_EQ(12, d.m_grupa1.GetSpisak().GetCount());
            EXPECT_EQ(CString(L"C20/25"), CPodaciZaPoplSerSipki::m_strTipSidrenja);
            double a = 0, b = 0;
            const CPropis& propis = CPropis::Ugradjeni();
            // The expected anchorage lengths are asked from the standard directly, for the chosen
            // grade, the bar of direction 1 and the concrete C20/25.
            propis.GetBeton(L"C20/25")->GetDuzineSidrenja(p.m_strCelik, p.m_Armatura2.m_strOblArm, a, b,
                                                          propis.GetSidrenjeIliPreklop(), 1, &propis);
            // The lengths follow the next change of a direction.
            Kucaj(d, 23053, L"25");
            EXPECT_DOUBLE_EQ(a, p.m_Armatura2.m_dSidrenje1A);
            EXPECT_DOUBLE_EQ(b, p.m_Armatura2.m_dSidrenje1B);

            // No selected grade counts as no grade.
            d.m_cbCelik.SetCurSel(-1);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(1010, CBN_SELCHANGE), (LPARAM)Item(d, 1010));
            uit::Pump();
            EXPECT_TRUE(p.m_strCelik.IsEmpty());
            EXPECT_EQ(0, d.m_grupa1.GetSpisak().GetCount());
            EXPECT_EQ(0, d.m_btnPovijanjeDole.GetVarijantu());
            EXPECT_FALSE(Omogucen(d, IDOK));

            uit::SelectItem(Item(d, 1010), 2);
            EXPECT_TRUE(Omogucen(d, IDOK));
            // Set after the last change of grade, which would have put it back to 0. With the odd
            // variant of this grade, choice 1 becomes enum 3 on OK.
            d.m_nIzborDole = 1;
        });
    EXPECT_EQ(3, m_podaci->m_nVarijantaPovijanja);
}

TEST_F(PoplocavanjeSerijamaDlgTest, AFailedAreaComputationKeepsOkDisabledAndTheDialogOpen)
{
    // An upright slab: no working frame can be built for its bars.
    CTransform uspravna;
    // A quarter turn about the Y axis takes the slab from the horizontal plane into a vertical
    // one.
    uspravna.Rotiraj(CTacka(0, 0, 0), CVektor(0, 1, 0), kPi / 2);
    NoviUlaz({{0, 0}, {6, 0}, {6, 4}, {0, 4}}, uspravna);
    const std::string pre = Sadrzaj(os::RegistryFolder());
    EXPECT_EQ(Dlg::eIzlazOdustani, Prikazi(
                                       [&](Dlg& d)
                                       {
                                           // The outline itself is valid, so OK is held back by
                                           // the failed computation alone. The folded offset in
                                           // the segment test covers the other cause.
                                           EXPECT_TRUE(d.m_preview.m_bIspravna);
                                           EXPECT_FALSE(d.m_bProracunUspeo);
                                           EXPECT_FALSE(Omogucen(d, IDOK));
                                           // A change of direction 1 redraws only after a successful
                                           // computation.
                                           const int n = uit::Invalidations(d.m_preview.m_hWnd);
                                           Kucaj(d, 2047, L"30");
                                           EXPECT_EQ(n, uit::Invalidations(d.m_preview.m_hWnd));
                                           // OK is disabled and would not react to a click, so its
                                           // command is sent straight to the dialog. The handler
                                           // has to refuse it by itself: the dialog stays open,
                                           // the exit state remains eIzlazOdustani and the
                                           // registry is untouched.
                                           d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                                         (LPARAM)Item(d, IDOK));
                                           uit::Pump();
                                           EXPECT_FALSE(d.IsEnded());
                                           EXPECT_EQ(Dlg::eIzlazOdustani, d.m_nIzlaz);
                                           Klik(d, IDCANCEL);
                                       }));
    EXPECT_EQ(pre, Sadrzaj(os::RegistryFolder()));
}
} // namespace PoplocavanjeSerijamaDlgTests
