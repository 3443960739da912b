#include "report/model/CitacDokumenta.h"
#include "coresvc/ZaPrevod.h"
#include "report/model/CitacViseDokumenata.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciIspisaTablice.h"
#include "entitystore/PozicijaSipke.h"
#include "settings/EntityDrawSettings.h"
#include "settings/ReportSettings.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "host/HostAppServices.h"

CCitacDokumenta::CCitacDokumenta(AcDbDatabase* database)
    : AIzvorPodatakaIzvestaja(), m_pManager(new CBaseManager(database, etlLevel1)), m_pDokument(nullptr)
{
    CId id;
    if (!database || database == acdbHostApplicationServices()->workingDatabase() ||
        CDokument::exists(*m_pManager, id))
        m_pDokument = CDokument::getR(*m_pManager);
}

CCitacDokumenta::~CCitacDokumenta()
{
    if (m_pDokument) m_pManager->closeobj(m_pDokument);
    m_pDokument = nullptr;
    delete m_pManager;
    m_pManager = nullptr;
}

void CCitacDokumenta::LoadReportSettings(CReportSettings& out) const
{
    if (m_pDokument && m_pDokument->GetInitReport())
    {
        out = m_pDokument->GetReportSettingsR();
        return;
    }
    const CString podrazumevano = CTabelaHartija::GetDefaultName();
    wchar_t ime[4096] = {};
    CRegUtility().ReadText(L"Init", L"ReportCfg", ime, 4096, podrazumevano, 1);
    CTabelaHartija hartije;
    hartije.LoadFromFile();
    if (!hartije.GetHartija(ime, out)) hartije.GetHartija(podrazumevano, out);
}

CString CCitacDokumenta::GetClassificationRuleName(int selector)
{
    static const wchar_t* const imena[] = {
        ZA_PREVOD(L"prave sipke"),
        ZA_PREVOD(L"povijene sipke"),
        ZA_PREVOD(L"sa navojem"),
        ZA_PREVOD(L"bez navoja"),
        ZA_PREVOD(L"oblik postoji u BS 8666"),
        ZA_PREVOD(L"oblik ne postoji u BS8666"),
        ZA_PREVOD(L"pravilo 'ILI'"),
        ZA_PREVOD(L"pravilo 'I'"),
    };
    return selector >= 0 && selector < 8 ? CString(imena[selector]) : CString();
}

CString CCitacDokumenta::GetScheduleFilterText(const CReportSettings& settings, int which)
{
    CString tekst;
    if (which == 3) return tekst;
    const bool druga = which == 2;
    const bool ili = settings.DajIliPraviloZaSpec1() != druga;
    const wchar_t* spoj = ili ? L" + " : L" & ";
    // Each criterion that is on: the name of the side that this schedule takes.
    auto dodaj = [&](int ukljucen, int uPrvoj, int ime)
    {
        if (!ukljucen) return;
        if (!tekst.IsEmpty()) tekst += spoj;
        tekst += gPySubLang.Do(GetClassificationRuleName(((uPrvoj != 0) != druga) ? ime : ime + 1));
    };
    dodaj(settings.DajSpecSipakaNaOsnovuPovijenosti(), settings.DajPraveSipkeUSpec1(), 0);
    dodaj(settings.DajSpecSipakaNaOsnovuNavoja(), settings.DajSipkeSaNavojemUSpec1(), 2);
    dodaj(settings.DajSpecSipakaNaOsnovuBritanskogaKoda(), settings.DajSipkeSaBritanskimKodomUSpec1(), 4);
    return tekst;
}

int CCitacDokumenta::PripadaPoKriterijumima(const CReportSettings& settings, int bSecond, bool prava,
                                            bool saNavojem, bool saKodom, int& bAsterisk)
{
    const bool druga = bSecond != 0;
    const bool ili = settings.DajIliPraviloZaSpec1() != druga;
    bAsterisk = 0;
    if (!settings.DajSpecSipakaNaOsnovuPovijenosti() && !prava)
        bAsterisk = druga ? settings.DajZvezdicuZaPovijeneSpec2() : settings.DajZvezdicuZaPovijeneSpec1();
    bool ikoji = false, svi = true, ijedan = false;
    auto test = [&](int ukljucen, int uPrvoj, bool ima)
    {
        if (!ukljucen) return;
        const bool prolazi = ima == ((uPrvoj != 0) != druga);
        ikoji = true;
        svi = svi && prolazi;
        ijedan = ijedan || prolazi;
    };
    test(settings.DajSpecSipakaNaOsnovuPovijenosti(), settings.DajPraveSipkeUSpec1(), prava);
    test(settings.DajSpecSipakaNaOsnovuNavoja(), settings.DajSipkeSaNavojemUSpec1(), saNavojem);
    test(settings.DajSpecSipakaNaOsnovuBritanskogaKoda(), settings.DajSipkeSaBritanskimKodomUSpec1(),
         saKodom);
    if (!ikoji) return 1;
    return (ili ? ijedan : svi) ? 1 : 0;
}

void CCitacDokumenta::FillColumnHeader(CPodaciIspisaStubicaTablice& out, const CFormatKolone& column,
                                       double metresPerUnit, int letter)
{
    out.m_strNaslov = column.m_strNaslov;
    if (letter >= 0) out.m_strNaslov.AppendFormat(L" %c", (wchar_t)(L'a' + letter));
    out.m_strNaslov2 = column.m_strNaslov2;
    if (metresPerUnit > 0) out.m_dSirina = column.m_dSirina / metresPerUnit;
    if (column.m_nRavnanje >= 0 && column.m_nRavnanje <= 2) out.m_nRavnanje = column.m_nRavnanje;
}

CString CCitacDokumenta::GetPositionMarkText(const CDokument*, const APozicijaSipke& pozicija)
{
    return CEntityDrawSettings::GetTekstKote(Sipka, tiSipka)
        .m_FormatPozicije.Formatiraj(pozicija.GetRedniBroj(), -1, pozicija.DajStrDodatnuOznaku());
}

AIzvorPodatakaIzvestaja* NapraviIzvorPodatakaIzvestaja(const OCArray<AcDbDatabase*>& baze)
{
    if (baze.GetSize()) return new CCitacViseDokumenata(baze);
    return new CCitacDokumenta(nullptr);
}
