// The report window: a modeless frame over the host window that owns the working copy of the
// report settings and the report, and takes the paging, zoom, format, print and export commands
// of its toolbars. At most one exists (GetReportFrame); while it does, the host's automatic save
// is off, the product's floating toolbars are docked and fonts are made in the character set of
// the report language. Closing it restores the host and writes changed settings into the drawing.
#pragma once

#include "report/cutting/SpecifikacijaPlanaSecenja.h"
#include "report/model/Izvestaj.h"
#include "report/model/IzvorPodatakaIzvestaja.h"
#include "report/ui/ReportSplitter.h"
#include "report/ui/ReportStatusBar.h"
#include "report/ui/ReportToolBar.h"
#include "report/ui/ReportView.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "settings/ReportSettings.h"
#include "ui/CFrameWnd.h"

#include <memory>
#include <vector>

class AcDbDatabase;

// Commands of the report window's toolbars.
enum EKomandaIzvestaja : UINT
{
    eKomJednaStrana = 32771,
    eKomViseStrana = 32772,
    eKomZumSve = 32773,
    eKomZumProzor = 32774,
    eKomZumPrethodni = 32775,
    eKomZumDinamicki = 32776,
    eKomZumPomeri = 32777,
    eKomFormatiranje = 32778,
    eKomStampa = 32780,
    eKomEksportRtf = 32781,
    eKomPovratak = 32782,
    eKomStranaGore = 32783,
    eKomStranaDole = 32784,
    eKomEksportNaCrtez = 32785,
    eKomEksportXml = 32786,
    eKomIzvozBvbs = 32797,
    // The items "2", "3", "4" and "6" of the drop-down of "Vise strana".
    eKomStrane2 = 25002,
    eKomStrane3 = 25003,
    eKomStrane4 = 25004,
    eKomStrane6 = 25005,
};

// The ids of the two toolbars, whose drop-down notifications the frame takes.
constexpr UINT kGlavniTulbar = 25000;
constexpr UINT kBocniTulbar = 25001;

class CReportFrm : public CFrameWnd
{
    DECLARE_DYNCREATE(CReportFrm)

public:
    // A report of the working drawing.
    CReportFrm();
    // A report over the side drawings (null or empty: of the working drawing); the frame takes
    // them over.
    explicit CReportFrm(const OCArray<AcDbDatabase*>* sideDrawings);
    ~CReportFrm() override;

    CReportSettings& GetReportSettings() { return m_settings; }
    const CReportSettings& GetReportSettings() const { return m_settings; }
    CIzvestaj& GetReport() { return m_report; }
    const CIzvestaj& GetReport() const { return m_report; }
    // The formworks the report covers; null for a summary over several drawings.
    const CSkupIdova* GetFormworkSet() const { return m_pFormworkSet.get(); }
    const CId& GetRequestedFormwork() const { return m_idRequestedFormwork; }
    const OCArray<AcDbDatabase*>& GetSideDrawings() const { return m_sideDrawings; }
    int GetCuttingPlansPerFormwork() const { return m_nCuttingPlansPerFormwork; }
    int GetSingleMeshCuttingPlan() const { return m_nSingleMeshCuttingPlan; }
    bool IsBarRecapFirst() const { return m_settings.m_bRekapSipkeIspredSpec != 0; }
    bool IsMeshRecapFirst() const { return m_settings.m_bRekapMrezeIspredSpec != 0; }
    int GetMultiPageCount() const { return m_nMultiPageCount; }
    // The drawing the report was made of; null once that drawing is closed.
    AcDbDatabase* GetReportDatabase() const;

    // Fills the report from the drawing, or from the side drawings, when full is set or the
    // settings that the report's content depends on changed since the last rebuild; otherwise
    // only gives every table type an empty table that has none, the rest untouched.
    void RebuildReport(bool full);
    // How a rebuild makes its data source (owned by the rebuild): NapraviIzvorPodatakaIzvestaja
    // unless another is put in its place.
    static AIzvorPodatakaIzvestaja* (*s_pfnNapraviIzvor)(const OCArray<AcDbDatabase*>& baze);

    // The view, the splitter's right pane, made when the window is created.
    bool HasView() const { return m_pView != nullptr; }
    CReportView& GetView() { return *m_pView; }
    const CReportView& GetView() const { return *m_pView; }
    CReportSplitter& GetSplitter() { return m_splitter; }
    // The status bar's table names and page numbers.
    const CString& GetStatusText() const { return m_strStatusText; }
    const CString& GetStatusPages() const { return m_strStatusPages; }
    void SetStatus(const CString& text, const CString& pages);
    CReportStatusBar& GetStatusBar() { return m_statusBar; }
    CReportMainToolBar& GetMainToolBar() { return m_mainBar; }
    CReportSideToolBar& GetSideToolBar() { return m_sideBar; }
    // The class of the splitter's tree pane (the report tree or one derived from it) in the
    // windows made from now on.
    static const CRuntimeClass* s_pTreeClass;

    // The pages-per-screen menu of "Vise strana" at the screen point.
    void ShowPagesMenu(CPoint point);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnUpdateCmdUI(CCmdUI* ui) override;
    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnClose() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    class CPracenjeCrteza;

    void NapraviSkupOplata();
    void FormatiranjeIzvestaja();
    void EksportNaCrtez();
    void PostaviBrojStrana(int strane, bool viseStrana);
    // Writes the settings into the report's drawing when they differ from those it holds or it
    // holds none.
    void VratiPodesavanjaUCrtez();

    OCArray<AcDbDatabase*> m_sideDrawings;
    CReportSettings m_settings;
    CIzvestaj m_report;
    int m_nCuttingPlansPerFormwork = 0;
    int m_nSingleMeshCuttingPlan = 0;
    int m_nMultiPageCount = 2;
    uint32_t m_nSettingsCrc = 0;
    BYTE m_byOldCharset = 0;
    std::unique_ptr<CSkupIdova> m_pFormworkSet;
    // The formworks of the drawing that did not open when the set was made.
    std::vector<CString> m_nedostupneOplate;
    CId m_idRequestedFormwork;
    std::unique_ptr<CPracenjeCrteza> m_pCrtez;

    // The splitter's, until the window goes.
    CReportView* m_pView = nullptr;
    CReportMainToolBar m_mainBar;
    CReportSideToolBar m_sideBar;
    CReportStatusBar m_statusBar;
    // Last: its panes go before the rest of the frame.
    CReportSplitter m_splitter;
    CString m_strStatusText;
    CString m_strStatusPages;
};

// The single report window, or null.
CReportFrm* GetReportFrame();
// Opens the report window over the host window (may be null); false, with the side drawings
// released at once, when one is open already.
bool CreateReportFrame(HWND host, OCArray<AcDbDatabase*>* sideDrawings = nullptr);
// The report window when it is shown, else the host's main window.
HWND GetReportParentWindow();
// Refreshes the frame's status from its view.
void UpdateReportStatus(CReportFrm* frame);

// The formwork the next report window covers alone (the formwork browser's request); the window
// takes it over and clears it.
void SetRequestedFormwork(const CId& formwork);
const CId& GetModuleRequestedFormwork();

// The module's instance, whose resources the window and its dialogs push while they are shown.
extern HINSTANCE g_hReportModule;
