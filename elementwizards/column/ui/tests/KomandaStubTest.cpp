// The column command as a script drives it from NElem: both pages, back and forward, finishing
// with and without the scheme, cancel on either page (the drawing untouched), the resource stack
// on every path, and a stored input opened on page 1.
#include "elementwizards/column/ui/KomandaStub.h"
#include "elementwizards/column/ui/MaterijalizujStubove.h"
#include "elementwizards/column/ui/StubDlg1.h"
#include "elementwizards/column/WizardStub.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Instanca.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/WizardData.h"
#include "testkit/DokumentFixture.h"
#include "testkit/DrawingTestClasses.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "testkit/VozacDijaloga.h"
#include "host/Aced.h"
#include "host/EdInput.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "ui/DialogTemplate.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace KomandaStubTests
{
namespace
{
// The data each creation stub got, copied when it was called.
std::vector<std::pair<std::string, CWizardStub>> gPredato;

// The recording hook is one static for the whole process, so each test installs it in SetUp and
// clears it in TearDown. NElem plays a whole command from queued answers and returns the recorded
// calls; Dxf gives the drawing as text to compare before and after.
class KomandaStubTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns here, so the lines below never work on a
        // half-built document.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        m_lokalni = std::make_unique<CLokalniFolder>(m_folder.Path());
        // Drops calls recorded before this test; otherwise they would show up in the first list
        // that NElem returns.
        CZapisnikUlaza::Uzmi();
        gPredato.clear();
        // The data is copied inside the call because p.podaci is only a pointer into the command's
        // data, which need not exist once the command has returned.
        CZapisnikUlaza::s_fnPosle = [](const SPozivUlaza& p)
        {
            // rfind from position 0 is a "starts with" test: it takes MaterijalizujStubove(7) and
            // MaterijalizujShemuStuba(7) and passes over KomandaStub(null). The cast holds only
            // while every call with this prefix is handed a CWizardStub.
            if (p.opis.rfind("Materijalizuj", 0) == 0)
                gPredato.emplace_back(p.opis, *static_cast<const CWizardStub*>(p.podaci));
        };
    }
    void TearDown() override
    {
        // Left in place, the hook would go on copying into gPredato for tests of other fixtures.
        CZapisnikUlaza::s_fnPosle = nullptr;
        CZapisnikUlaza::Uzmi();
        // Released before the base tear-down and while m_folder, whose path it was given, still
        // exists.
        m_lokalni.reset();
        DokumentFixture::TearDown();
    }
    // NElem answered by the script; the calls made. The script is used up without a failure and
    // the resource stack is as deep as before.
    std::vector<std::string> NElem(std::vector<const wchar_t*> linije)
    {
        // All the answers are queued before the command starts, since WizardNew runs to its end
        // inside this call and reads them as it goes. The previous driver is kept so that it can
        // be put back.
        host::ScriptDriver skript;
        ui::Driver* pre = ui::GetDriver();
        ui::SetDriver(&skript);
        for (const wchar_t* l : linije)
            Answer({l});
        // Measured right before the command, so only pushes and pops made by the command itself
        // can make a difference.
        const int dubina = ui::ResourceModuleDepth();
        WizardNew();
        EXPECT_EQ(dubina, ui::ResourceModuleDepth());
        ui::SetDriver(pre);
        // Two different faults in a script: Failed reports an answer that did not fit what was
        // asked, Empty an answer that was never asked for, such as when a page closes too early.
        EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
        EXPECT_TRUE(host::Input().Empty());
        std::vector<std::string> opisi;
        // Taking the record also empties it, which lets one test call NElem several times and get
        // only the calls of the latest run.
        for (const SPozivUlaza& p : CZapisnikUlaza::Uzmi())
            opisi.push_back(p.opis);
        return opisi;
    }
    // Saves the drawing to a file of its own and returns the file's bytes, so two results are
    // equal only if the saved drawing is the same to the last byte.
    std::string Dxf()
    {
        CScratchFolder folder;
        const std::wstring fajl = (folder.Path() / "crtez.dxf").wstring();
        std::wstring zasto;
        EXPECT_EQ(Acad::eOk, m_db.dxfOut(fajl.c_str(), &zasto));
        // Binary mode keeps line ends as they were written; the searches for "\n" and the
        // comparisons depend on that.
        std::ifstream ulaz(std::filesystem::path(fajl), std::ios::binary);
        std::stringstream tekst;
        tekst << ulaz.rdbuf();
        return tekst.str();
    }

    // Declared before m_lokalni so that it is destroyed after it: members go in reverse order, and
    // the folder must outlast the object that was given its path.
    CScratchFolder m_folder;
    std::unique_ptr<CLokalniFolder> m_lokalni;
};

// The common start of the scripts: choose item 6 in the first dialog, confirm, and expect page 1
// (26041). A script continues from there with its own steps.
const std::vector<const wchar_t*> kDoStrane1 = {L"dialog 26005", L"item 26119 6", L"ok", L"dialog 26041"};

// The first list is taken by value and extended, so kDoStrane1 stays as it is. The elements are
// pointers to string literals and stay valid in every copy.
std::vector<const wchar_t*> Spoji(std::vector<const wchar_t*> a, std::vector<const wchar_t*> b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

TEST_F(KomandaStubTest, EveryPathEndsAsItsPageSaysAndOnlyKrajCreates)
{
    // The calls of a run finished with the scheme, in order: the command, then the columns, then
    // the scheme. The comparison is on the whole vector, so a swapped order fails too.
    const std::vector<std::string> kSaShemom = {"KomandaStub(null)", "MaterijalizujStubove(7)",
                                                "MaterijalizujShemuStuba(7)"};
    // Button 26000 has two meanings by page: on 26041 it goes forward to 26042, on 26042 it
    // finishes. Hence "Kraj" clicks it twice, and three times after one step back with 26001.
    // Clicking 26377 on page 2 leaves the scheme out.
    struct
    {
        const char* put;
        std::vector<const wchar_t*> linije;
        std::vector<std::string> pozivi;
    } const slucajevi[] = {
        {"cancel on page 1", {L"cancel"}, {"KomandaStub(null)"}},
        {"cancel on page 2", {L"click 26000", L"dialog 26042", L"cancel"}, {"KomandaStub(null)"}},
        {"escape on page 2", {L"click 26000", L"dialog 26042", L"key esc"}, {"KomandaStub(null)"}},
        {"Kraj", {L"click 26000", L"dialog 26042", L"click 26000"}, kSaShemom},
        {"Kraj without the scheme",
         {L"click 26000", L"dialog 26042", L"click 26377", L"click 26000"},
         {"KomandaStub(null)", "MaterijalizujStubove(7)"}},
        {"back, then cancel on page 1",
         {L"click 26000", L"dialog 26042", L"click 26001", L"dialog 26041", L"cancel"},
         {"KomandaStub(null)"}},
        {"back and forward, then Kraj",
         {L"click 26000", L"dialog 26042", L"click 26001", L"dialog 26041", L"click 26000", L"dialog 26042",
          L"click 26000"},
         kSaShemom},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.put);
        const std::string pre = Dxf();
        EXPECT_EQ(s.pozivi, NElem(Spoji(kDoStrane1, s.linije)));
        // Holds for the finished paths as well: their scripts give no point for the table's frame,
        // so nothing may reach the drawing.
        EXPECT_EQ(pre, Dxf());
    }
}

TEST_F(KomandaStubTest, BackKeepsTheEditsOfBothPagesAndKrajHandsOverTheWorkingData)
{
    // The name is typed on page 1, the width and the template code on page 2, then the count on
    // page 1 again. Each page is therefore left and re-entered with edits pending, and a page that
    // reloaded old data would lose one of them.
    EXPECT_EQ((std::vector<std::string>{"KomandaStub(null)", "MaterijalizujStubove(7)",
                                        "MaterijalizujShemuStuba(7)"}),
              NElem(Spoji(kDoStrane1,
                          {L"cell 26337 1 1 \"S1\"", L"click 26000", L"dialog 26042", L"set 26004 \"0.25\"",
                           L"focus 26005", L"click 17032", L"menu 0", L"click 26001", L"dialog 26041",
                           L"cell 26337 1 2 \"3\"", L"click 26000", L"dialog 26042", L"click 26000"})));
    // One copy from each creation call. Both are checked in the loop, so the scheme must get the
    // same edited data as the columns.
    ASSERT_EQ(2u, gPredato.size());
    for (const auto& [opis, podaci] : gPredato)
    {
        SCOPED_TRACE(opis);
        ASSERT_EQ(1, podaci.m_stubovi.GetSize());
        EXPECT_EQ(CString(L"S1"), podaci.m_stubovi[0].m_strNaziv);
        EXPECT_EQ(3, podaci.m_stubovi[0].m_nKomada);
        EXPECT_NE(0.17, podaci.m_podesavanja.m_dSirinaTabele);
        // The menu's first code went into the first main-bar template.
        const CString tekst = podaci.m_podesavanja.m_fmtGlavna1.DajTekst();
        // The same style object lists the codes in order, so the expected code is read from it and
        // not written into the test.
        std::unique_ptr<AJezikStilaKote> jezik(AJezikStilaKote::Factory(ejskSipka));
        OCArray<CString> kodovi, opisi;
        jezik->EnumerisiEscapeSekvence(kodovi, opisi);
        // Stops the test before kodovi[0] is read from an empty list.
        ASSERT_LT(0, kodovi.GetSize());
        // The length must grow by exactly one code: a smaller growth would mean that template text
        // was overwritten, a larger one that the code went in twice. The search below then shows
        // that it went in unbroken.
        EXPECT_EQ(CWizardStubSettings().m_fmtGlavna1.DajTekst().GetLength() + kodovi[0].GetLength(),
                  tekst.GetLength());
        EXPECT_NE(-1, tekst.Find(kodovi[0]));
    }
}

TEST_F(KomandaStubTest, AStoredInputFillsPage1InPlaceOfTheCurrentSet)
{
    // sacuvan owns the data during the whole test; stub is only a typed view of it and must not be
    // deleted.
    std::unique_ptr<AWizardData> sacuvan(CRegisterWizardFactory::Napravi(ewiStub));
    auto* stub = dynamic_cast<CWizardStub*>(sacuvan.get());
    ASSERT_TRUE(stub);
    // Starts from no types at all, so that the two added below are the only rows the page can
    // show.
    stub->m_stubovi.RemoveAll();
    stub->DodajPodrazumevaniStub();
    stub->m_stubovi[0].m_strNaziv = L"Sacuvani";
    stub->DodajPodrazumevaniStub();
    stub->m_stubovi[1].m_strNaziv = L"Drugi";
    vozacdijaloga::TVozac<CStubDlg1> vozac(true);
    std::vector<std::wstring> nazivi;
    // The step runs while page 1 is open: it reads the grid and then cancels, without which the
    // command would wait on the dialog.
    vozac.m_koraci.push_back(
        [&](CStubDlg1& d)
        {
            // Row 0 is the header, so the types begin at row 1; their names stand in column 1.
            for (int r = 1; r < d.m_gridStubovi.GetRowCount(); ++r)
                nazivi.push_back(d.m_gridStubovi.GetItemText(r, 1).GetString());
            vozacdijaloga::Klik(d, IDCANCEL);
        });
    const int dubina = ui::ResourceModuleDepth();
    // Called directly with stored data, past the choice dialog that WizardNew goes through first.
    KomandaStub(sacuvan.get());
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
    // A step still in the list would mean that page 1 never opened.
    EXPECT_TRUE(vozac.m_koraci.empty());
    EXPECT_EQ((std::vector<std::wstring>{L"Sacuvani", L"Drugi"}), nazivi);
}

TEST_F(KomandaStubTest, TheResourceStackIsRestoredWhenTheCreationThrows)
{
    // Replaces the copying hook of SetUp, so gPredato stays empty here. The exception leaves from
    // inside the creation call and unwinds through the command; TearDown clears the hook.
    CZapisnikUlaza::s_fnPosle = [](const SPozivUlaza& p)
    {
        if (p.opis.rfind("MaterijalizujStubove", 0) == 0) throw std::runtime_error(p.opis);
    };
    host::ScriptDriver skript;
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&skript);
    for (const wchar_t* l : Spoji(kDoStrane1, {L"click 26000", L"dialog 26042", L"click 26000"}))
        Answer({l});
    const int dubina = ui::ResourceModuleDepth();
    EXPECT_THROW(WizardNew(), std::runtime_error);
    // Only clean-up that also runs during unwinding can bring the depth back here; a plain pop
    // after the creation call would be skipped.
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
    ui::SetDriver(pre);
}
} // namespace KomandaStubTests

namespace KomandaStubTests
{
namespace
{
// Number of inputs stored in the document. A missing document gives -1, which no expected count
// equals, while a document without the array counts as 0.
int BrojWizarda()
{
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    EXPECT_TRUE(d);
    if (!d) return -1;
    std::unique_ptr<AObjectIdArray> niz(d->ObjectArrayR(1));
    const int n = niz ? niz->BrojElemenata() : 0;
    // The document is closed before the manager goes, and after the array has been counted.
    mgr.closeobj(d);
    return n;
}
} // namespace

// "Kraj" and a point at the frame: the table's header, name cell and rows in the drawing, the
// input stored once however often the same data is drawn; Esc at the frame draws nothing.
TEST_F(KomandaStubTest, KrajAndAPointDrawTheTableAndStoreTheInputOnce)
{
    // The scheme is switched off, so one answer after the last click, Esc or a point, settles the
    // whole run.
    const std::vector<const wchar_t*> doKraja = {L"click 26000", L"dialog 26042", L"click 26377",
                                                 L"click 26000"};
    const std::string pre = Dxf();
    NElem(Spoji(Spoji(kDoStrane1, doKraja), {L"esc"}));
    EXPECT_EQ(pre, Dxf());
    EXPECT_EQ(0, BrojWizarda());
    // The second pass enters the same data again: a second table may be drawn, but the count of
    // stored inputs must stay at 1.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ((std::vector<std::string>{"KomandaStub(null)", "MaterijalizujStubove(7)"}),
                  NElem(Spoji(Spoji(kDoStrane1, doKraja), {L"pt 0,0"})));
        EXPECT_EQ(1, BrojWizarda());
    }
    const std::string dxf = Dxf();
    // The line ends around "Stub" demand a text that is exactly this word, since the longer
    // strings of the file could contain it too.
    for (const char* tekst : {"\nStub\n", "Od kote (m)", "Glavna", "noname", "1 kom"})
        EXPECT_NE(std::string::npos, dxf.find(tekst)) << tekst;
    // An outside reader takes the saved table.
    const std::string fajl = (m_folder.Path() / "tabela.dxf").string();
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(std::filesystem::path(fajl).wstring().c_str(), &zasto));
    // Reopened, the table keeps its positions and every representative refers to the stored input.
    {
        // False builds no default content, as dxfIn supplies it. The block closes everything read
        // from this database before the database itself goes.
        AcDbDatabase otvoren(false);
        ASSERT_EQ(Acad::eOk, otvoren.dxfIn(CString(std::filesystem::path(fajl).wstring().c_str())));
        // The manager is bound to the reopened database; without the argument it would look in the
        // fixture's drawing.
        CBaseManager mgr(&otvoren);
        CId dokument;
        ASSERT_TRUE(CDokument::exists(mgr, dokument));
        TOtvoreno<const CDokument> d(mgr, dokument);
        ASSERT_TRUE(d);
        // Array 1 of the document holds the stored inputs and array 0 the formwork objects that
        // lead to the bars.
        std::unique_ptr<AObjectIdArray> wizardi(d->ObjectArrayR(1)), oplate(d->ObjectArrayR(0));
        ASSERT_TRUE(wizardi && oplate);
        ASSERT_EQ(1, wizardi->BrojElemenata());
        const CId wizard = wizardi->DajId(0);
        int pozicija = 0, reprezenata = 0;
        // Three levels down: formwork, its positions, the representatives of each position. The
        // counters are raised in the loop headers but never reset, so they total over all parents.
        // An absent array just ends its loop.
        for (int i = 0; i < oplate->BrojElemenata(); ++i)
        {
            TOtvoreno<const COplata> oplata(mgr, oplate->DajId(i));
            ASSERT_TRUE(oplata);
            std::unique_ptr<AObjectIdArray> pozicije(oplata->ObjectArrayR(0));
            for (int j = 0; pozicije && j < pozicije->BrojElemenata(); ++j, ++pozicija)
            {
                TOtvoreno<const APozicijaSipke> p(mgr, pozicije->DajId(j));
                ASSERT_TRUE(p);
                std::unique_ptr<AEntityIdArray> reprezenti(p->EntityArrayR(0));
                for (int k = 0; reprezenti && k < reprezenti->BrojElemenata(); ++k, ++reprezenata)
                {
                    TOtvoreno<const AInstanca> r(mgr, reprezenti->DajId(k));
                    ASSERT_TRUE(r);
                    EXPECT_EQ(wizard, r->GetWizard());
                }
            }
        }
        // Without these two checks an empty walk would pass, because the comparison with the
        // stored input would never run.
        EXPECT_GT(pozicija, 0);
        EXPECT_GT(reprezenata, 0);
    }
    std::string greske;
    if (!AuditWithIndependentReader(fajl, greske)) GTEST_SKIP() << "python3 with ezdxf is not installed";
    EXPECT_EQ("", greske);
}
} // namespace KomandaStubTests

namespace KomandaStubTests
{
// A table column too low for its header and one row: a message box before the frame, which is
// never asked for, and nothing drawn or stored.
TEST_F(KomandaStubTest, SettingsWithoutRoomForARowAreRefusedBeforeTheFrame)
{
    CWizardStub podaci;
    podaci.DodajPodrazumevaniStub();
    // With the default settings the header takes 0.02 and a row 0.04, together 0.06, so a column
    // of 0.05 cannot hold both.
    podaci.m_podesavanja.m_dVisinaKolone = 0.05;
    // Keeps to the creation step alone, with no pages; podaci is declared first and so outlives
    // the context that was given its address.
    CStubMaterijalizator kontekst(&podaci);
    const std::string pre = Dxf();
    host::ScriptDriver skript;
    ui::Driver* pre2 = ui::GetDriver();
    ui::SetDriver(&skript);
    // Both answers are queued: the message box uses the first, and the point is there only to show
    // whether a frame was asked for.
    Answer({L"msgbox ok", L"pt 0,0"});
    MaterijalizujStubove(kontekst);
    ui::SetDriver(pre2);
    // The point stays unused: no frame was asked for.
    EXPECT_FALSE(host::Input().Empty());
    // Takes out the unused point, which would otherwise answer the first prompt of a later test.
    host::Input().Clear();
    EXPECT_EQ(pre, Dxf());
}
} // namespace KomandaStubTests

namespace KomandaStubTests
{
// EElem on a stirrup of the drawn table, picked at a point of its own drawing: page 1 opens on
// the stored input.
TEST_F(KomandaStubTest, EElemOnATableBarOpensPageOneOnTheStoredInput)
{
    // The name S1 marks this input; a page opened on fresh data would show the default name
    // instead.
    NElem(Spoji(Spoji(kDoStrane1, {L"cell 26337 1 1 \"S1\"", L"click 26000", L"dialog 26042", L"click 26377",
                                   L"click 26000"}),
                {L"pt 0,0"}));
    // The middle of the first side of the first stirrup drawn in the table.
    CString tacka;
    {
        CBaseManager mgr;
        CId dokument;
        ASSERT_TRUE(CDokument::exists(mgr, dokument));
        TOtvoreno<const CDokument> d(mgr, dokument);
        std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
        // tacka doubles as the "found" flag: once it is filled, both loops end and the first
        // stirrup is kept.
        for (int i = 0; tacka.IsEmpty() && i < oplate->BrojElemenata(); ++i)
        {
            TOtvoreno<const COplata> oplata(mgr, oplate->DajId(i));
            std::unique_ptr<AObjectIdArray> pozicije(oplata->ObjectArrayR(0));
            for (int j = 0; tacka.IsEmpty() && pozicije && j < pozicije->BrojElemenata(); ++j)
            {
                TOtvoreno<const APozicijaSipke> p(mgr, pozicije->DajId(j));
                // Main bars are passed over, as are positions that cannot be opened.
                if (!p || !p->GetUzengija()) continue;
                std::unique_ptr<AEntityIdArray> sipke(p->EntityArrayR(0));
                if (!sipke || sipke->BrojElemenata() == 0) continue;
                TOtvoreno<const ASipka> s(mgr, sipke->DajId(0));
                ASSERT_TRUE(s);
                // The geometry is in the bar's own coordinates; the bar's transform brings it to
                // where the table shows it, which is where the pick must land.
                CGeometrijaSipke g = s->GetGeometrijuSipke();
                g.Transformisi(s->GetTransform());
                const CPoliLinija3d& poli = g.GetPoliLinija3d();
                ASSERT_GE(poli.BrojCvorova(), 2);
                // The middle of a side keeps the pick away from the corners, where two sides meet.
                const CTacka a = poli.GetCvor(0), b = poli.GetCvor(1);
                tacka.Format(L"pick @%.9f,%.9f", (a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2);
            }
        }
    }
    ASSERT_FALSE(tacka.IsEmpty());
    vozacdijaloga::TVozac<CStubDlg1> vozac(true);
    std::vector<std::wstring> nazivi;
    vozac.m_koraci.push_back(
        [&](CStubDlg1& d)
        {
            for (int r = 1; r < d.m_gridStubovi.GetRowCount(); ++r)
                nazivi.push_back(d.m_gridStubovi.GetItemText(r, 1).GetString());
            vozacdijaloga::Klik(d, IDCANCEL);
        });
    // The pick box no wider than the bar's own line, so that the outline of the section and the
    // table's lines nearby, drawn after the bars, are not taken.
    resbuf pickbox{};
    // acedSetVar needs the value typed as the variable is, and PICKBOX is a short integer.
    pickbox.restype = RTSHORT;
    pickbox.resval.rint = 0;
    ASSERT_EQ(RTNORM, acedSetVar(L"PICKBOX", &pickbox));
    Answer({tacka.GetString()});
    const int dubina = ui::ResourceModuleDepth();
    WizardEdit();
    // PICKBOX outlives the test, so it goes back to 3, AutoCAD's initial value, before the checks.
    pickbox.resval.rint = 3;
    acedSetVar(L"PICKBOX", &pickbox);
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
    EXPECT_TRUE(host::Input().Empty());
    EXPECT_TRUE(vozac.m_koraci.empty());
    EXPECT_EQ((std::vector<std::wstring>{L"S1"}), nazivi) << os::WideToUtf8(tacka.GetString());
    std::vector<std::string> opisi;
    for (const SPozivUlaza& p : CZapisnikUlaza::Uzmi())
        opisi.push_back(p.opis);
    // NElem has already taken the calls of the drawing step. What remains is the edit alone:
    // opened with an argument instead of null, and, being cancelled, followed by no creation.
    EXPECT_EQ((std::vector<std::string>{"KomandaStub(7)"}), opisi);
}
} // namespace KomandaStubTests
