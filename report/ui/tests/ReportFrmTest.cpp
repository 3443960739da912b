// The module's set-up and the report window in the process: the registrations of Setup, the
// command Izv with its warning, the window's formwork set, title, placement, automatic save,
// character set, pages menu, status, commands and closing, and the formwork browser's hook.
#include "report/ReportZVXInterface.h"
#include "report/Rtf/RtfPaper.h"
#include "report/model/TabliceSpecifikatora.h"
#include "report/ui/ExportReportTables.h"
#include "report/ui/XMLExport.h"
#include "report/ui/RtfExport.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportUtil.h"
#include "command/formworks/SelectionConditionPomocneLinije.h"
#include "entitystore/BlokReference.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciIspisaTablice.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/S4Entity.h"
#include "entitystore/Sipka.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "gfxcontext/GraphicStyle.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/Translator.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "uicontrols/ButtonST.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "host/AcDbBlockReference.h"
#include "host/AcEditor.h"
#include "host/DbSymbolTable.h"
#include "host/Aced.h"
#include "host/ScriptInput.h"
#include "ui/Driver.h"
#include "ui/Menu.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace ReportFrmTests
{
namespace
{
// The view's report as one bar schedule of n pages (none for 0), the scroll range following
// as after a breaking run.
void PostaviStrane(CReportFrm* f, int n)
{
    CReportPageOrder::Counts strane;
    if (n > 0) strane[eSpecifikacijaSipke] = {n};
    f->GetView().SetTablePageCounts(strane);
    f->GetView().UpdateScrollRange();
}

class ReportFrmTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        m_a = d->GetTekucaOplata();
        m_b = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        ASSERT_FALSE(m_b.IsNull());
        Grupa(m_a, L"G");
        Grupa(m_b, L"H");
        host::SetSystemVariable(L"SAVETIME", nullptr);
        COplata::gm_bUTokuIzvestajKolicine1 = 0;
    }
    void TearDown() override
    {
        if (CReportFrm* f = GetReportFrame()) f->DestroyWindow();
        SetRequestedFormwork(CId());
        ProzorIzvestajaFixture::TearDown();
    }

    static void Grupa(const CId& oplata, const wchar_t* ime)
    {
        CBaseManager mgr;
        TOtvoreno<COplata> o(mgr, oplata, true);
        ASSERT_TRUE(o);
        o->SetImeGrupe(ime);
    }
    static void TekucaGrupa(const wchar_t* ime)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetImeTekGrupe(ime);
        mgr.closeobj(d);
    }
    static CString ProcitajTekucuGrupu()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        CString ime = d ? d->GetImeTekGrupe() : CString(L"?");
        if (d) mgr.closeobj(d);
        return ime;
    }
    static std::set<CId> Skup(const CReportFrm& f)
    {
        std::set<CId> ids;
        const CSkupIdova* skup = f.GetFormworkSet();
        if (!skup) return ids;
        POSITION p = skup->GetStartPosition();
        while (p)
        {
            CId id;
            int v = 0;
            skup->GetNextAssoc(p, id, v);
            ids.insert(id);
        }
        return ids;
    }
    static short Snimanje()
    {
        resbuf rb{};
        return acedGetVar(L"SAVETIME", &rb) == RTNORM ? (short)rb.resval.rint : -1;
    }
    static void Zatvori()
    {
        CReportFrm* f = GetReportFrame();
        ASSERT_TRUE(f);
        f->SendMessage(WM_CLOSE);
        ui::test::Pump();
    }
    static void Komanda(UINT id)
    {
        CReportFrm* f = GetReportFrame();
        ASSERT_TRUE(f);
        f->SendMessage(WM_COMMAND, id, 0);
        ui::test::Pump();
    }

    CId m_a, m_b;
};

TEST(ReportInterfaceTest, SetupInstallsTheProvidersAndTheHookAndRegistersTheSeparatorAndTwoCommands)
{
    CSpecifikator::fnVratiTablicuSpecifikatora = nullptr;
    CPodaciIspisaTabliceBamTeca::fnVratiTablicuBamTeca = nullptr;
    CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate = nullptr;
    const OCArray<CAcadInfo>& sve = CAcadCmndRegistry::Instance()->GetEntries();
    const int pre = (int)sve.GetSize();
    CReportInterface modul;
    EXPECT_EQ(1, modul.Setup(nullptr));
    EXPECT_EQ(nullptr, modul.GetCommandRegistry());
    EXPECT_EQ(nullptr, modul.GetClassRegistry());
    EXPECT_EQ(&VratiTablicuSpecifikatora, CSpecifikator::fnVratiTablicuSpecifikatora);
    EXPECT_EQ(&VratiTablicuBamTeca, CPodaciIspisaTabliceBamTeca::fnVratiTablicuBamTeca);
    EXPECT_EQ(&PokreniIzvestajOplate, CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate);
    ASSERT_EQ(pre + 3, (int)sve.GetSize());

    const CAcadInfo& sep = sve[pre];
    EXPECT_FALSE(sep.m_bHasCommand);
    EXPECT_TRUE(sep.m_bHasMenu);
    EXPECT_FALSE(sep.m_bHasToolbar);
    EXPECT_EQ(5010, sep.m_nMenuOrder);
    EXPECT_TRUE(sep.m_strItem.IsEmpty() && sep.m_strMenu.IsEmpty());

    struct Red
    {
        const wchar_t *naziv, *opis, *stavka;
        int red;
        const wchar_t *slika, *dodatak;
    } const tabela[] = {
        {L"Izv", L"Prelazak u modul za pravljenje izvestaja.", L"Izvestaj", 5040, L"Izvestaj", L"Izvestaj"},
        {L"ZbRek", L"Pravljenje zbirne rekapitulacije vise dokumenata.", L"Zbirna rekapitulacija", 5050,
         L"ZbirnaRekapitulacija", L""},
    };
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const CAcadInfo& e = sve[pre + 1 + i];
        const Red& r = tabela[i];
        EXPECT_TRUE(e.m_bHasCommand && e.m_bHasMenu && e.m_bHasToolbar);
        EXPECT_EQ(CString(r.naziv), e.m_strName);
        EXPECT_EQ(CString(r.opis), e.m_strDescription);
        EXPECT_NE(nullptr, e.m_pfnHandler);
        EXPECT_EQ(0, e.m_bTransparent);
        EXPECT_TRUE(e.m_strMenu.IsEmpty());
        EXPECT_EQ(CString(r.stavka), e.m_strItem);
        EXPECT_EQ(r.red, e.m_nMenuOrder);
        EXPECT_EQ(1, e.m_bShowCommandName);
        EXPECT_EQ(CString(L"Razno"), e.m_toolbar.m_strToolbar);
        EXPECT_EQ(CString(r.stavka), e.m_toolbar.m_strButton);
        EXPECT_EQ(CString(r.slika), e.m_toolbar.m_strSmallImage);
        EXPECT_EQ(CString(r.slika), e.m_toolbar.m_strLargeImage);
        EXPECT_EQ(r.red, e.m_toolbar.m_nOrder);
        EXPECT_EQ(CString(r.dodatak), e.m_toolbar.m_strExtra);
    }
    EXPECT_EQ(&Izv, sve[pre + 1].m_pfnHandler);
}

TEST_F(ReportFrmTest, TheFormworkSetFollowsTheCurrentGroupOrTheRequestedFormwork)
{
    struct Slucaj
    {
        const wchar_t* grupa;
        bool zahtevana; // B requested
        bool a, b;
        const wchar_t* grupaPosle;
    } const slucajevi[] = {
        {L"", false, true, true, L""},   {L"G", false, true, false, L"G"}, {L"H", false, false, true, L"H"},
        {L"X", false, true, true, L""}, // no formwork has it: cleared in the drawing
        {L"G", true, false, true, L"G"}, {L"", true, false, true, L""},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message()
                     << "group " << CString(s.grupa).GetString() << " requested " << s.zahtevana);
        TekucaGrupa(s.grupa);
        if (s.zahtevana) SetRequestedFormwork(m_b);
        ASSERT_TRUE(CreateReportFrame(nullptr));
        CReportFrm* f = GetReportFrame();
        ASSERT_TRUE(f);
        EXPECT_TRUE(GetModuleRequestedFormwork().IsNull()) << "taken over by the window";
        EXPECT_EQ(s.zahtevana ? m_b : CId(), f->GetRequestedFormwork());
        const std::set<CId> skup = Skup(*f);
        EXPECT_EQ(s.a, skup.count(m_a) == 1);
        EXPECT_EQ(s.b, skup.count(m_b) == 1);
        EXPECT_EQ(CString(s.grupaPosle), ProcitajTekucuGrupu());
        ASSERT_EQ(15, f->GetReport().m_tablesByType.GetSize());
        for (int t = 0; t < 15; ++t)
            EXPECT_EQ(1, f->GetReport().m_tablesByType[t].m_tables.GetSize()) << t;
        Zatvori();
        EXPECT_EQ(nullptr, GetReportFrame());
    }
}

TEST_F(ReportFrmTest, OneWindowAtATimeAndTheHostIsRestoredWhenItCloses)
{
    CWnd* domacin = acedGetAcadFrame();
    domacin->MoveWindow(40, 30, 900, 700);
    struct Slucaj
    {
        int pre; // -1: never set
        short posle;
    } const slucajevi[] = {{-1, 10}, {0, 10}, {1, 1}, {7, 7}, {-3, 10}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.pre);
        if (s.pre == -1)
            host::SetSystemVariable(L"SAVETIME", nullptr);
        else
            host::SetSystemVariableInt(L"SAVETIME", s.pre);
        CGraphicStyle::s_byCharset = 77;
        ASSERT_TRUE(CreateReportFrame(domacin->m_hWnd));
        CReportFrm* f = GetReportFrame();
        ASSERT_TRUE(f && f->m_hWnd);
        EXPECT_EQ(0, Snimanje());
        EXPECT_EQ(gPySubLang.GetCurrentCharacterSet(), CGraphicStyle::s_byCharset);
        EXPECT_TRUE(f->IsWindowVisible());
        CRect r;
        f->GetWindowRect(&r);
        EXPECT_EQ(CRect(40, 30, 940, 730), r) << "the host window's placement";
        EXPECT_EQ((HICON)CButtonST::hIconStavrix, f->GetIcon(FALSE));
        EXPECT_EQ(f->m_hWnd, GetReportParentWindow());

        OCArray<AcDbDatabase*> sporedni;
        sporedni.Add(new AcDbDatabase(false));
        EXPECT_FALSE(CreateReportFrame(domacin->m_hWnd, &sporedni)) << "a second window opens nothing";
        EXPECT_EQ(0, sporedni.GetSize()) << "its drawings are released";
        EXPECT_EQ(f, GetReportFrame());

        f->MoveWindow(50, 60, 800, 600);
        Zatvori();
        EXPECT_EQ(s.posle, Snimanje());
        EXPECT_EQ(77, CGraphicStyle::s_byCharset);
        domacin->GetWindowRect(&r);
        EXPECT_EQ(CRect(50, 60, 850, 660), r) << "the host takes the window's placement";
        EXPECT_EQ(domacin->m_hWnd, GetReportParentWindow());
        domacin->MoveWindow(40, 30, 900, 700);
    }
}

TEST_F(ReportFrmTest, TheTitleNamesTheActiveDrawing)
{
    ASSERT_TRUE(CreateReportFrame(nullptr));
    CString naslov;
    GetReportFrame()->GetWindowText(naslov);
    EXPECT_EQ(CString(L"Stavrix 7 Izvestaj - [") + GetActiveDrawingName() + L"]", naslov);
}

TEST_F(ReportFrmTest, ThePagesMenuGreysWhatTheReportCannotFillAndChecksTheCurrentCount)
{
    ASSERT_TRUE(CreateReportFrame(nullptr));
    CReportFrm* f = GetReportFrame();
    struct Slucaj
    {
        int strane;
        bool dva, tri, cetiri, sest; // enabled
        bool viseStrana;
    } const slucajevi[] = {
        // An empty report shows one empty sheet.
        {0, true, false, false, false, false}, {1, true, false, false, false, false},
        {2, true, true, false, false, true},   {3, true, true, true, false, true},
        {4, true, true, true, false, true},    {5, true, true, true, true, true},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.strane);
        PostaviStrane(f, s.strane);
        host::Input().Push(L"menu none");
        f->ShowPagesMenu(CPoint(10, 10));
        const ui::ShownMenu& m = ui::LastPopupMenu();
        ASSERT_EQ(4u, m.items.size());
        const bool omoguceni[] = {s.dva, s.tri, s.cetiri, s.sest};
        const wchar_t* tekstovi[] = {L"2", L"3", L"4", L"6"};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(omoguceni[i], m.CanChoose(i)) << i;
            EXPECT_EQ(std::wstring(tekstovi[i]), m.items[i].text);
            EXPECT_EQ((UINT)(eKomStrane2 + i), m.items[i].id);
            EXPECT_EQ(omoguceni[i], f->IsCommandEnabled(eKomStrane2 + i)) << i;
        }
        EXPECT_EQ(s.viseStrana, f->IsCommandEnabled(eKomViseStrana));
    }

    // A pick sets the pages per screen and the multi-page count; the item of the count is checked.
    PostaviStrane(f, 5);
    host::Input().Push(L"menu 1");
    f->ShowPagesMenu(CPoint(10, 10));
    ui::test::Pump();
    EXPECT_EQ(3, f->GetView().m_nPagesPerScreen);
    EXPECT_EQ(3, f->GetMultiPageCount());
    host::Input().Push(L"menu none");
    f->ShowPagesMenu(CPoint(10, 10));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(i == 1, (ui::LastPopupMenu().items[i].state & MFS_CHECKED) != 0) << i;
    Komanda(eKomJednaStrana);
    EXPECT_EQ(1, f->GetView().m_nPagesPerScreen);
    EXPECT_EQ(3, f->GetMultiPageCount());
    Komanda(eKomViseStrana);
    EXPECT_EQ(3, f->GetView().m_nPagesPerScreen);
    Komanda(eKomStrane6);
    EXPECT_EQ(6, f->GetView().m_nPagesPerScreen);
    EXPECT_EQ(6, f->GetMultiPageCount());
}

TEST_F(ReportFrmTest, TheStatusShowsTheShownPagesAndTheirTables)
{
    ASSERT_TRUE(CreateReportFrame(nullptr));
    CReportFrm* f = GetReportFrame();
    // The report of a drawing without reinforcement: one empty sheet of no table.
    EXPECT_EQ(CString(L"Strana: 1 / 1"), f->GetStatusPages());
    EXPECT_EQ(CString(), f->GetStatusText());
    PostaviStrane(f, 2);
    UpdateReportStatus(f);
    EXPECT_EQ(f->GetReportSettings().FormatTabele(eSpecifikacijaSipke).m_strNaslov, f->GetStatusText());
    struct Slucaj
    {
        int strane, poEkranu, dole;
        const wchar_t* tekst;
    } const slucajevi[] = {
        {12, 1, 0, L"Strana: 1 / 12"}, {12, 4, 4, L"Strana: 5 - 8 / 12"}, {12, 1, 4, L"Strana: 5 / 12"},
        {3, 4, 0, L"Strana: 1 / 3"},   {2, 2, 0, L"Strana: 1 - 2 / 2"},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.tekst);
        PostaviStrane(f, s.strane);
        f->GetView().SetPagesPerScreen(1);
        while (f->GetView().CanPageUp())
            f->GetView().PageUp();
        for (int i = 0; i < s.dole; ++i)
            f->GetView().PageDown();
        f->GetView().SetPagesPerScreen(s.poEkranu);
        EXPECT_EQ(std::wstring(s.tekst), std::wstring(f->GetStatusPages().GetString()));
    }
    // Paging follows the view.
    PostaviStrane(f, 3);
    f->GetView().SetPagesPerScreen(1);
    while (f->GetView().CanPageUp())
        f->GetView().PageUp();
    EXPECT_FALSE(f->IsCommandEnabled(eKomStranaGore));
    EXPECT_TRUE(f->IsCommandEnabled(eKomStranaDole));
    Komanda(eKomStranaDole);
    Komanda(eKomStranaDole);
    EXPECT_EQ(CString(L"Strana: 3 / 3"), f->GetStatusPages());
    EXPECT_TRUE(f->IsCommandEnabled(eKomStranaGore));
    EXPECT_FALSE(f->IsCommandEnabled(eKomStranaDole));
}

TEST_F(ReportFrmTest, TheStatusBarHasTheStretchingTableNamesThePagesAndTheNotice)
{
    ASSERT_TRUE(CreateReportFrame(nullptr));
    CReportFrm* f = GetReportFrame();
    CReportStatusBar& bar = f->GetStatusBar();
    ASSERT_EQ(3, bar.GetCount());
    struct Okno
    {
        UINT id, stil;
        int sirina;
    } const okna[] = {{101, SBPS_STRETCH, 0}, {102, SBPS_NORMAL, 170}, {103, SBPS_NORMAL, 120}};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        UINT id = 0, stil = 0;
        int sirina = -1;
        bar.GetPaneInfo(i, id, stil, sirina);
        EXPECT_EQ(okna[i].id, id);
        EXPECT_EQ(okna[i].stil, stil);
        EXPECT_EQ(okna[i].sirina, sirina);
    }
    EXPECT_FALSE(bar.GetPaneText(2).IsEmpty());
    // The stretching pane takes what the fixed ones leave.
    CRect klijent, prvo, drugo, trece;
    bar.GetClientRect(&klijent);
    bar.GetItemRect(0, &prvo);
    bar.GetItemRect(1, &drugo);
    bar.GetItemRect(2, &trece);
    EXPECT_EQ(170, drugo.Width());
    EXPECT_EQ(klijent.right, trece.right);
    EXPECT_GT(prvo.Width(), 0);
    EXPECT_LT(prvo.right, drugo.left);
    // The panes show the frame's status.
    PostaviStrane(f, 12);
    f->GetView().SetPagesPerScreen(4);
    EXPECT_EQ(f->GetStatusPages(), bar.GetPaneText(1));
    EXPECT_EQ(f->GetStatusText(), bar.GetPaneText(0));

    struct Slucaj
    {
        int broj, prva, poslednja;
        const wchar_t* tekst;
    } const slucajevi[] = {
        {12, 5, -1, L"Strana: 5 / 12"}, {12, 5, 5, L"Strana: 5 / 12"},     {12, 5, 8, L"Strana: 5 - 8 / 12"},
        {1, 1, -1, L"Strana: 1 / 1"},   {10, 3, 4, L"Strana: 3 - 4 / 10"},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.tekst);
        bar.SetPages(s.broj, s.prva, s.poslednja);
        EXPECT_EQ(std::wstring(s.tekst), std::wstring(bar.GetPaneText(1).GetString()));
    }
}

TEST_F(ReportFrmTest, TheFirstCloseWritesTheSettingsAndAnUnchangedSecondWritesNothing)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        EXPECT_EQ(0, d->GetInitReport());
        mgr.closeobj(d);
    }
    const int regen = BrojRegenerisanja();
    ASSERT_TRUE(CreateReportFrame(nullptr));
    GetReportFrame()->GetReportSettings().m_strUkupno = L"Svega";
    Zatvori();
    EXPECT_EQ(regen + 1, BrojRegenerisanja());
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        EXPECT_EQ(1, d->GetInitReport());
        EXPECT_EQ(CString(L"Svega"), d->GetReportSettingsR().m_strUkupno);
        mgr.closeobj(d);
    }
    ASSERT_TRUE(CreateReportFrame(nullptr));
    EXPECT_EQ(CString(L"Svega"), GetReportFrame()->GetReportSettings().m_strUkupno) << "the drawing's own";
    Zatvori();
    EXPECT_EQ(regen + 1, BrojRegenerisanja()) << "nothing changed, nothing written";

    // A change is written back; the entities, which draw nothing of it, are drawn again only
    // when their text styles change (here with the drawing's scale).
    ASSERT_TRUE(CreateReportFrame(nullptr));
    GetReportFrame()->GetReportSettings().m_strUkupno = L"Ukupno 2";
    Zatvori();
    EXPECT_EQ(regen + 1, BrojRegenerisanja());
    ASSERT_TRUE(CreateReportFrame(nullptr));
    GetReportFrame()->GetReportSettings().m_strUkupno = L"Ukupno 3";
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->SetRazmera(d->GetRazmera() * 2));
        mgr.closeobj(d);
    }
    Zatvori();
    EXPECT_EQ(regen + 2, BrojRegenerisanja());
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    EXPECT_EQ(CString(L"Ukupno 3"), d->GetReportSettingsR().m_strUkupno);
    mgr.closeobj(d);
}

TEST_F(ReportFrmTest, TheSettingsGoBackToTheReportsDrawingAfterASwitchAndNowhereOnceItIsGone)
{
    auto drugi = std::make_unique<AcDbDatabase>();
    ASSERT_TRUE(CDokument::InitDocument(drugi.get()));
    ASSERT_TRUE(CreateReportFrame(nullptr));
    GetReportFrame()->GetReportSettings().m_strUkupno = L"Prvi";
    acdbHostApplicationServices()->setWorkingDatabase(drugi.get());
    Zatvori();
    EXPECT_EQ(drugi.get(), acdbHostApplicationServices()->workingDatabase());
    auto ukupno = [](AcDbDatabase* db)
    {
        CBaseManager mgr(db);
        CDokument* d = CDokument::getR(mgr);
        CString s = d && d->GetInitReport() ? d->GetReportSettingsR().m_strUkupno : CString(L"-");
        if (d) mgr.closeobj(d);
        return s;
    };
    EXPECT_EQ(CString(L"Prvi"), ukupno(&m_db));
    EXPECT_EQ(CString(L"-"), ukupno(drugi.get()));

    // The report of the second drawing, which is closed while the window is open.
    ASSERT_TRUE(CreateReportFrame(nullptr));
    EXPECT_EQ(drugi.get(), GetReportFrame()->GetReportDatabase());
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    drugi.reset();
    EXPECT_EQ(nullptr, GetReportFrame()->GetReportDatabase());
    const int regen = BrojRegenerisanja();
    Zatvori();
    EXPECT_EQ(regen, BrojRegenerisanja());
    EXPECT_EQ(CString(L"Prvi"), ukupno(&m_db));
}

TEST_F(ReportFrmTest, ExportIntoTheDrawingRunsOnCopiesAfterTheWindowIsGoneAndTheOthersKeepIt)
{
    ASSERT_TRUE(CreateReportFrame(nullptr));
    const int naCrtez = PredatNaCrtez().brojPoziva;
    Komanda(eKomEksportNaCrtez);
    EXPECT_EQ(nullptr, GetReportFrame());
    EXPECT_EQ(naCrtez + 1, PredatNaCrtez().brojPoziva);
    EXPECT_EQ(15, PredatNaCrtez().brojTipova);

    ASSERT_TRUE(CreateReportFrame(nullptr));
    const int rtf = CRtfExportInterfaceProxy::s_nExports, xml = CXMLExportInterfaceProxy::s_nExports;
    Komanda(eKomIzvozBvbs);
    Komanda(eKomEksportRtf);
    Komanda(eKomEksportXml);
    EXPECT_EQ(rtf + 1, CRtfExportInterfaceProxy::s_nExports);
    EXPECT_EQ(xml + 1, CXMLExportInterfaceProxy::s_nExports);
    ASSERT_NE(nullptr, GetReportFrame());

    // The format dialog that gets Cancel changes nothing; "Povratak" posts the close.
    Komanda(eKomFormatiranje);
    ASSERT_NE(nullptr, GetReportFrame());
    GetReportFrame()->PostMessage(WM_COMMAND, eKomPovratak, 0);
    EXPECT_NE(nullptr, GetReportFrame()) << "posted, not sent";
    ui::test::Pump();
    EXPECT_EQ(nullptr, GetReportFrame());
}

TEST_F(ReportFrmTest, TheFormworkHookReportsOneFormworkAndLeavesNothingBehindWhenNoWindowOpens)
{
    CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate = &PokreniIzvestajOplate;
    CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate(m_b, 1);
    CReportFrm* f = GetReportFrame();
    ASSERT_TRUE(f);
    EXPECT_EQ(std::set<CId>{m_b}, Skup(*f));
    EXPECT_EQ(1, COplata::gm_bUTokuIzvestajKolicine1);

    // With the window open the hook asks for nothing.
    PokreniIzvestajOplate(m_a, 1);
    EXPECT_EQ(f, GetReportFrame());
    EXPECT_TRUE(GetModuleRequestedFormwork().IsNull());
    EXPECT_EQ(1, COplata::gm_bUTokuIzvestajKolicine1);
    Zatvori();
    EXPECT_EQ(0, COplata::gm_bUTokuIzvestajKolicine1);

    Izv();
    ASSERT_TRUE(GetReportFrame());
    EXPECT_EQ((std::set<CId>{m_a, m_b}), Skup(*GetReportFrame())) << "a plain report covers all again";
    EXPECT_TRUE(CReportUtil::JeNizKesiranihFontovaPopunjen());
}

// The RTF export's paper is the open window's, and the built-in one once the window is gone.
TEST_F(ReportFrmTest, TheRtfPaperIsTheOpenWindowsPaper)
{
    ASSERT_TRUE(CreateReportFrame(nullptr));
    CReportSettings& s = GetReportFrame()->GetReportSettings();
    s.m_Format.SetOrientation(epoLandscape);
    s.m_Margine.SetLeft(0.03);
    s.m_Margine.SetRight(0.01);
    EXPECT_NEAR(CRtfPaper().GetTextWidth(), s.GetPaperWidth() - 0.04, 1e-12);
    Zatvori();
    ASSERT_EQ(nullptr, GetReportFrame());
    EXPECT_DOUBLE_EQ(CRtfPaper().GetTextWidth(), CRtfPaper(CReportSettings()).GetTextWidth());
}

// A formwork whose assembly reinforcement shares number 1 with its bar position, and one still
// without a number.
class ReportPreklapanjeTest : public ReportFrmTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReportFrmTest::SetUp());
        TekucaGrupa(L"");
        auto p = std::make_unique<CPozicijaSipke>();
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        p->SetDeltaKomada(1);
        CPlanKreiranja plan;
        plan.DodajPoziciju(m_a, std::move(p));
        CBaseManager mgr;
        ASSERT_TRUE(plan.Primeni(mgr));
        m_preklopljena = Montazna(1);
        m_bezBroja = Montazna(0);
    }
    CId Montazna(int broj)
    {
        auto m = std::make_unique<CMontaznaArmatura>();
        m->SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor::zVektor);
        m->SetLEN(100, 100, 1);
        m->SetDuzinaSipke(100);
        m->SetCelikOblArm(L"B500B", L"8");
        m->SetSpecifikacija(1);
        m->SetRedniBroj(broj);
        CPlanKreiranja plan;
        plan.DodajEntitet(m_a, 0, std::move(m));
        CBaseManager mgr;
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        EXPECT_TRUE(r);
        return r.entiteti.empty() ? CId() : r.entiteti[0];
    }
    int Broj(const CId& id)
    {
        CBaseManager mgr;
        const TOtvoreno<const CMontaznaArmatura> m(mgr, id);
        return m ? m->GetRedniBroj() : -1;
    }
    CId m_preklopljena, m_bezBroja;
};

TEST_F(ReportPreklapanjeTest, OverlappingAssemblyNumbersAskFirstAndNoKeepsTheWindowClosed)
{
    host::Input().Push(L"msgbox no");
    EXPECT_FALSE(Izvestaj());
    EXPECT_EQ(nullptr, GetReportFrame());
    EXPECT_EQ(2, Broj(m_bezBroja)) << "numbered before the question";
    EXPECT_FALSE(host::Input().Front()) << "the question was asked";

    // The hook's request goes with the window that did not open.
    host::Input().Push(L"msgbox no");
    PokreniIzvestajOplate(m_b, 1);
    EXPECT_EQ(nullptr, GetReportFrame());
    EXPECT_TRUE(GetModuleRequestedFormwork().IsNull());
    EXPECT_EQ(0, COplata::gm_bUTokuIzvestajKolicine1);

    host::Input().Push(L"msgbox yes");
    EXPECT_TRUE(Izvestaj());
    ASSERT_TRUE(GetReportFrame());
    EXPECT_EQ((std::set<CId>{m_a, m_b}), Skup(*GetReportFrame()));
}
// A block holding a bar of a position, referenced in model space.
TEST_F(ReportPreklapanjeTest, BlockReferencesWithProductEntitiesAreExplodedOnlyOnYes)
{
    AcDbObjectId blok, sipka;
    {
        AcDbBlockTable* tabela = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(tabela, AcDb::kForWrite));
        auto* b = new AcDbBlockTableRecord;
        b->setName(L"B");
        ASSERT_EQ(Acad::eOk, tabela->add(blok, b));
        tabela->close();
        auto* s = new CSipka;
        s->SetKolicina(2);
        ASSERT_EQ(Acad::eOk, b->appendAcDbEntity(sipka, s));
        s->close();
        b->close();
        CBaseManager mgr;
        std::unique_ptr<AObjectIdArray> pozicije;
        {
            const TOtvoreno<const COplata> o(mgr, m_a);
            ASSERT_TRUE(o);
            pozicije.reset(o->ObjectArrayR(0));
        }
        ASSERT_TRUE(pozicije && pozicije->BrojElemenata() > 0);
        const TOtvoreno<APozicijaSipke> p(mgr, pozicije->DajId(0), true);
        ASSERT_TRUE(p);
        ASSERT_TRUE(std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajId(CId(sipka), mgr));
    }
    AcDbBlockTableRecord* model = nullptr;
    {
        AcDbBlockTable* tabela = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(tabela, AcDb::kForRead));
        ASSERT_EQ(Acad::eOk, tabela->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        tabela->close();
    }
    auto* r = new AcDbBlockReference(AcGePoint3d(100, 0, 0), blok);
    ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(r));
    r->close();
    model->close();
    ASSERT_TRUE(HasS4BlockRefs(&m_db));

    // No: the window opens, the reference stays.
    host::Input().Push(L"msgbox no");
    host::Input().Push(L"msgbox yes");
    EXPECT_TRUE(Izvestaj());
    EXPECT_NE(nullptr, GetReportFrame());
    EXPECT_TRUE(HasS4BlockRefs(&m_db));
    Zatvori();
    // Yes: exploded before the report.
    host::Input().Push(L"msgbox yes");
    host::Input().Push(L"msgbox yes");
    EXPECT_TRUE(Izvestaj());
    EXPECT_FALSE(HasS4BlockRefs(&m_db));
    EXPECT_FALSE(host::Input().Front());
}
} // namespace
} // namespace ReportFrmTests
