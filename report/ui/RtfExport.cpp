#include "report/ui/RtfExport.h"
#include "report/model/Izvestaj.h"
#include "report/tables/NaslovStrane.h"
#include "report/ui/DlgEksportRtf.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportUtil.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "settings/Funkcionalnost.h"
#include "settings/ReportSettings.h"
#include "uicontrols/SingleThreadProgress.h"
#include "uicontrols/StavrixMessageBox.h"
#include "host/DocManager.h"
#include "ui/Cursor.h"

#include <algorithm>

int CRtfExportInterfaceProxy::s_nExports = 0;

CRtfExportProgress::CRtfExportProgress(HWND parent) : m_hParent(parent) {}

CRtfExportProgress::~CRtfExportProgress() = default;

bool CRtfExportProgress::Progress(int position, int total)
{
    if (!m_pProgress)
        m_pProgress = std::make_unique<CSingleThreadProgress>(gPyLang.Do(L"Eksport u RTF"), m_hParent, false);
    const long long procenat = (long long)position * 100 / std::max(total, 1);
    m_nShown = std::max(m_nShown, (int)std::clamp(procenat, 0LL, 100LL));
    m_pProgress->Update(m_nShown);
    return true;
}

CRtfExportInterfaceProxy::CRtfExportInterfaceProxy(ARtfExportController& controller)
    : m_pInterface(std::make_unique<CRtfExportInterface>(&controller))
{
}

void CRtfExportInterfaceProxy::Export()
{
    ++s_nExports;
    m_pInterface->Export();
}

void CRtfExportInterface::Export()
{
    CDlgEksportRtf dlg;
    int brojevi = 0;
    CRegUtility().ReadInt(L"Report", L"RTFExportPageNo", brojevi, 0, 1);
    dlg.m_strPath = ActiveDrawingNameWithExtension(L".rtf");
    dlg.m_bExportPageNumbers = brojevi != 0 ? 1 : 0;
    acDocManager->pushResourceHandle(g_hReportModule);
    const bool ok = dlg.DoModal() != IDCANCEL;
    acDocManager->popResourceHandle();
    if (!ok) return;
    CRegUtility().WriteInt(L"Report", L"RTFExportPageNo", dlg.m_bExportPageNumbers, 2, 1);
    // Settings whose pages cannot be laid out write no file at all.
    if (const CReportFrm* okvir = GetReportFrame(); okvir && !okvir->GetReportSettings().Ispravna())
    {
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Strana izvestaja se ne moze rasporediti: margine ne "
                                                   L"ostavljaju mesta ili je neka velicina van opsega. "
                                                   L"Eksport dokumenta u RTF nije uspeo!"),
                                        gPyLang.Do(L"Greska"), MB_OK | MB_ICONERROR);
        return;
    }
    CWaitCursor cekanje;
    if (m_pController) m_pController->Progress(0, 1);
    CRtfExportEngine engine(dlg.m_strPath);
    bool uspeh = WriteReportTables(*this, engine);
    uspeh = engine.Close() && uspeh;
    if (!uspeh)
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Eksport dokumenta u RTF nije uspeo!"),
                                        gPyLang.Do(L"Greska"), MB_OK | MB_ICONERROR);
}

bool WriteReportTables(CRtfExportInterface& exportInterface, ARtfExportEngineBaseClass& engine)
{
    CReportFrm* okvir = GetReportFrame();
    if (!okvir) return true;
    return WriteReportTables(exportInterface.GetController(), engine, okvir->GetReport(),
                             okvir->GetReportSettings());
}

void RtfExportOrder(const CReportSettings& s, int (&tipovi)[12])
{
    static const int osnovni[12] = {0, 8, 5, 9, 1, 6, 12, 2, 14, 11, 3, 4};
    static const int rekapSipkePrvo[7] = {9, 1, 6, 12, 0, 8, 5};
    static const int rekapMrezePrvo[4] = {11, 3, 2, 14};
    std::copy(std::begin(osnovni), std::end(osnovni), tipovi);
    if (s.m_bRekapSipkeIspredSpec) std::copy(std::begin(rekapSipkePrvo), std::end(rekapSipkePrvo), tipovi);
    if (s.m_bRekapMrezeIspredSpec)
        std::copy(std::begin(rekapMrezePrvo), std::end(rekapMrezePrvo), tipovi + 7);
}

namespace
{
bool SviSakriveni(const CTabela& tabela)
{
    bool prikazano = true;
    return tabela.GetCommonShowState(prikazano) && !prikazano;
}

// The chapter-title switch of the type.
bool NaslovSaPoglavljem(const CReportSettings& s, int tip)
{
    switch (tip)
    {
    case eSpecifikacijaSipke:
    case eSpecifikacijaSipke2:
        return s.m_bNovaStranaSpecSipke != 0;
    case eSpecifikacijaMreze:
    case eSpecifikacijaMreze2:
        return s.m_bNovaStranaSpecMreze != 0;
    case eRekapitulacijaMrezePoOpl:
        return s.m_bNovaStranaRekapMrezePoOpl != 0;
    case ePlanSecenjaMreze:
        return s.m_bNovaStranaPlanSecenjaMreze != 0;
    default:
        return false;
    }
}

CString NaslovTabele(const CTabela& t, CFormatTabele format, const CReportSettings& s, int tip)
{
    CString naslov = format.m_strNaslov;
    if (t.m_chapters.GetSize() == 0 || !NaslovSaPoglavljem(s, tip)) return naslov;
    const CPoglavlje& prvo = t.m_chapters[0];
    naslov += L" (" + prvo.m_strName + L")";
    if (naslovstrane::SaKolicinom(tip))
    {
        const int kolicina = naslovstrane::KolicinaOplate(prvo);
        if (kolicina >= 0)
        {
            CString kom;
            kom.Format(L" (%d %s)", kolicina, (const wchar_t*)gPySubLang.Do(L"kom"));
            naslov += kom;
        }
    }
    return naslov;
}

CTabela Deo(const CTabela& t, int prvo, int poslednje)
{
    CTabela deo;
    for (int i = prvo; i <= poslednje; ++i)
        deo.m_chapters.Add(t.m_chapters[i]);
    return deo;
}

struct SPodaciCrteza
{
    int planoviPoOplatama = 0;
    int jedinstvenPlanMreza = 0;
};

SPodaciCrteza ProcitajCrtez()
{
    SPodaciCrteza p;
    CBaseManager mgr(nullptr, etlLevel1);
    if (const CDokument* d = CDokument::getR(mgr))
    {
        p.planoviPoOplatama = d->DajPodatkePlanaSecenja().m_nPlanoviPoOplatama;
        p.jedinstvenPlanMreza = d->GetJedinstvenPlanSecenjaMreza();
        mgr.closeobj(d);
    }
    return p;
}
} // namespace

bool WriteReportTables(ARtfExportController* controller, ARtfExportEngineBaseClass& engine, CIzvestaj& report,
                       const CReportSettings& settings)
{
    int tipovi[12];
    RtfExportOrder(settings, tipovi);
    auto niz = [&](int tip) -> OCArray<CTabela>*
    { return tip < report.m_tablesByType.GetSize() ? &report.m_tablesByType[tip].m_tables : nullptr; };

    int ukupno = 0;
    for (const int tip : tipovi)
    {
        OCArray<CTabela>* tabele = niz(tip);
        if (!tabele || tabele->GetSize() == 0 || SviSakriveni((*tabele)[0])) continue;
        ukupno += engine.GetProgressSteps((*tabele)[0], settings.FormatTabele((ETipTabele)tip));
    }
    if (controller) controller->Progress(0, ukupno);
    int pozicija = 0;

    const bool poOplatama = CFunkcionalnost::getR().m_Izvestaj.m_bOplataNaNovojStranici != 0;
    bool rezultat = true;
    bool upisano = false;
    auto izvezi = [&](CTabela& t, CFormatTabele& format, bool novaStrana, int prazanRed)
    {
        const bool ok =
            engine.ExportTable(t, format, upisano, novaStrana, controller, &pozicija, ukupno, prazanRed);
        if (ok)
            upisano = true;
        else
            rezultat = false;
        return ok;
    };
    for (const int tip : tipovi)
    {
        OCArray<CTabela>* tabele = niz(tip);
        if (!tabele) continue;
        for (int ti = 0; ti < tabele->GetSize(); ++ti)
        {
            CTabela& t = (*tabele)[ti];
            CFormatTabele format = settings.FormatTabele((ETipTabele)tip);
            format.m_strNaslov = NaslovTabele(t, format, settings, tip);
            if (SviSakriveni(t) || !TableHasColumns(t, settings)) continue;
            if (tip == ePlanSecenjaMreze && !settings.m_bUlaziPlanSecenjaMreze) continue;
            if (tip == eRekapitulacijaMreze && !settings.m_bUlaziRekapMreze) continue;
            SPodaciCrteza crtez;
            if (tip == eSpecPlanaSecenja || tip == ePlanSecenjaMreze) crtez = ProcitajCrtez();
            const int n = t.m_chapters.GetSize();

            if (poOplatama &&
                (naslovstrane::SaKolicinom(tip) || (tip == ePlanSecenjaMreze && !crtez.jedinstvenPlanMreza)))
            {
                ukupno += std::max(n - 1, 0);
                for (int c = 0; c < n; ++c)
                {
                    CTabela deo = Deo(t, c, c);
                    if (!TableHasColumns(deo, settings)) continue;
                    if (!izvezi(deo, format, true, 0)) break;
                }
                continue;
            }
            if (tip == eRekapitulacijaSipkePoOpl || (tip == eSpecPlanaSecenja && crtez.planoviPoOplatama))
            {
                // Runs of consecutive chapters with equal names.
                std::vector<std::pair<int, int>> grupe;
                for (int c = 0; c < n; ++c)
                    if (!grupe.empty() &&
                        t.m_chapters[c].m_strName == t.m_chapters[grupe.back().second].m_strName)
                        grupe.back().second = c;
                    else
                        grupe.emplace_back(c, c);
                const bool razdvojeno = tip == eRekapitulacijaSipkePoOpl &&
                                        settings.DajRekapOplateSipkeRazdvojeno() &&
                                        !settings.m_bNovaStranaRekapSipkePoOpl;
                bool krajTipa = false;
                for (size_t g = 0; g < grupe.size(); ++g)
                {
                    const bool poslednja = g + 1 == grupe.size();
                    const bool novaStrana = (poslednja ? n == 1 : g == 0) || poOplatama;
                    CTabela deo = Deo(t, grupe[g].first, grupe[g].second);
                    const bool ok = izvezi(deo, format, novaStrana, razdvojeno && g > 0 ? 1 : 0);
                    if (ok) continue;
                    if (poslednja)
                        krajTipa = true;
                    else
                        g = grupe.size() - 2; // on with the last group
                }
                if (krajTipa) break;
                continue;
            }
            if (!izvezi(t, format, true, 0)) break;
        }
    }
    return rezultat;
}
