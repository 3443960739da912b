#include "report/ui/ExportReportTables.h"
#include "report/export/BvbsFajl.h"
#include "report/model/Izvestaj.h"
#include "report/ui/DlgEksportBVBS.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportUtil.h"
#include "report/tables/TableDrawingExport.h"
#include "command/core/RectOriginJig.h"
#include "command/core/ZakljucavanjeDokumenta.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Referenca.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "host/AcEditor.h"
#include "coresvc/Translator.h"
#include "settings/ReportSettings.h"
#include "uicontrols/StavrixMessageBox.h"
#include "host/DocManager.h"
#include "os/Files.h"

#include <algorithm>

SPredatIzvestaj& PredatNaCrtez()
{
    static SPredatIzvestaj predat;
    return predat;
}

namespace
{
// The types in the order they are placed: bar tables, then mesh tables.
void RedosledTipova(const CReportSettings& s, int (&tipovi)[12])
{
    static const int osnovni[12] = {0, 8, 5, 9, 1, 6, 12, 2, 14, 11, 3, 4};
    static const int rekapSipkePrvo[7] = {9, 1, 6, 12, 0, 8, 5};
    static const int rekapMrezePrvo[4] = {11, 3, 2, 14};
    for (int i = 0; i < 12; ++i)
        tipovi[i] = osnovni[i];
    if (s.m_bRekapSipkeIspredSpec)
        for (int i = 0; i < 7; ++i)
            tipovi[i] = rekapSipkePrvo[i];
    if (s.m_bRekapMrezeIspredSpec)
        for (int i = 0; i < 4; ++i)
            tipovi[7 + i] = rekapMrezePrvo[i];
}

const wchar_t* Upit(int tip)
{
    switch (tip)
    {
    case 0:
        return L"Sipke - specifikacija";
    case 1:
        return L"Sipke - rekapitulacija";
    case 2:
        return L"Mreze - specifikacija";
    case 3:
        return L"Mreze - rekapitulacija";
    case 4:
        return L"Mreze - plan secenja";
    case 5:
        return L"Specifikacija plana secenja";
    case 6:
        return L"Sipke - rekapitulacija (SNIP)";
    case 8:
        return L"Sipke - specifikacija 2";
    case 9:
        return L"Sipke - rekapitulacija oplate";
    case 11:
        return L"Mreze - rekapitulacija oplate";
    case 12:
        return L"Navoji i spojnice - rekapitulacija";
    case 14:
        return L"Mreze - specifikacija 2";
    default:
        return L"";
    }
}

bool TabelaSipki(int tip)
{
    return tip == 0 || tip == 1 || tip == 5 || tip == 6 || tip == 8 || tip == 9 || tip == 12;
}

bool Preskace(const CTabela& tabela, const CReportSettings& s)
{
    const int tip = tabela.GetTableType();
    if (tip == -1 || !TableHasColumns(tabela, s)) return true;
    if (tip == ePlanSecenjaMreze && !s.m_bUlaziPlanSecenjaMreze) return true;
    if (tip == eRekapitulacijaMreze && !s.m_bUlaziRekapMreze) return true;
    if (tip == eRekapitulacijaMrezePoOpl && !s.m_bUlaziRekapMrezePoOpl) return true;
    bool prikazano = true;
    return tabela.GetCommonShowState(prikazano) && !prikazano;
}
// The source of the first chapter the page shows: hidden and empty chapters are not on it; a
// page of the supports table alone names the last chapter.
CId PrvoPoglavljeStrane(const CTableDrawingExport& eksport, int strana)
{
    const OCArray<CPoglavlje>& poglavlja = eksport.m_tabela.m_chapters;
    const int n = poglavlja.GetSize();
    CPrelomljenaStrana deo;
    if (n == 0 || !eksport.m_break.GetPage(strana, deo)) return CId();
    const int prvo = std::clamp(deo.m_nFirstChapter, 0, n - 1);
    for (int c = prvo; c <= deo.m_nLastChapter && c < n; ++c)
        if (poglavlja[c].m_bShown && poglavlja[c].HasContent()) return poglavlja[c].m_idSource;
    return poglavlja[prvo].m_idSource;
}
} // namespace

int PickTableInsertionPoint(const CString& prompt, const CString& keywords, int& keyword, CTacka& point,
                            const CVektor2d& size)
{
    CRectOriginJig jig(prompt, keywords, keyword, AcGeVector2d(size.GetX(), -size.GetY()));
    switch (jig.Do())
    {
    case 0:
        point = CTacka(jig.GetPoint());
        return 5100;
    case -4:
        return -5002;
    case -1:
        return keyword == -1 ? 5000 : -5005;
    default:
        keyword = jig.GetOption();
        return -5005;
    }
}

void ExportReportTablesToDrawing(CIzvestaj& report, CReportSettings& settings)
{
    ++PredatNaCrtez().brojPoziva;
    PredatNaCrtez().brojTipova = report.m_tablesByType.GetSize();
    int tipovi[12];
    RedosledTipova(settings, tipovi);
    bool ponovi = true;
    for (const int tip : tipovi)
    {
        if (tip >= report.m_tablesByType.GetSize()) continue;
        const CNizTabela& niz = report.m_tablesByType[tip];
        for (int t = 0; t < niz.m_tables.GetSize(); ++t)
        {
            const CTabela& izvor = niz.m_tables[t];
            if (Preskace(izvor, settings)) continue;
            CTableDrawingExport eksport;
            eksport.Prepare(izvor, &settings);
            if (!eksport.m_bPrepared || !eksport.m_bValid) continue;
            const int strana = eksport.m_break.GetPageCount();
            CZakljucavanjeDokumenta brava;
            CBaseManager mgr(nullptr, etlLevel1);
            for (int i = 0; i < strana; ++i)
            {
                const CVektor2d velicina = eksport.MeasurePage(i);
                int kljuc = -1;
                CTacka tacka;
                int odgovor = PickTableInsertionPoint(Upit(tip), CString(), kljuc, tacka, velicina);
                if (ponovi && odgovor == -5002)
                    odgovor = PickTableInsertionPoint(Upit(tip), CString(), kljuc, tacka, velicina);
                ponovi = false;
                if (odgovor != 5100) continue;
                CGabarit2d gabarit;
                eksport.WritePage(tacka, gabarit, 1, nullptr, i);
                const CId izvorPoglavlja = PrvoPoglavljeStrane(eksport, i);
                CIspravnostTabele::DodajIzKomandeEksportNaCrtez(
                    mgr, tacka.GetAcGePoint(), AcGeVector2d(velicina.GetX(), velicina.GetY()),
                    TabelaSipki(tip) ? 1 : 0, izvorPoglavlja);
            }
        }
    }
    acedPostCommandPrompt();
}

void WriteBvbsFile(const CIzvestaj& report, const CReportSettings& settings)
{
    acDocManager->pushResourceHandle(g_hReportModule);
    CDlgEksportBVBS dlg(nullptr);
    dlg.m_strFileName = ActiveDrawingNameWithExtension(L".bvbs");
    if (dlg.DoModal() == IDOK)
    {
        const SOznakeBvbs oznake{dlg.m_strProjekat, dlg.m_strCrtez, dlg.m_strProizvodjac, dlg.m_strSloj};
        if (!ZapisiBvbsFajl(dlg.m_strFileName, ZapisiZaBvbs(report, settings.ImaLiRazlikeOdFiltera() != 0),
                            oznake))
            CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Izlazno spremiste se ne moze otvoriti"),
                                            gPyLang.Do(L"Izvoz u BVBS"), MB_OK | MB_ICONERROR);
    }
    acDocManager->popResourceHandle();
}
