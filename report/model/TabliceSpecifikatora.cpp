#include "report/model/TabliceSpecifikatora.h"
#include "report/model/CitacDokumenta.h"
#include "report/model/Izvestaj.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciIspisaTablice.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/FormatKompleksneJedinice.h"
#include "settings/ReportSettings.h"
#include "coresvc/Translator.h"

#include <algorithm>

namespace
{
int Sadrzaj(const CFormatKolone& kolona)
{
    return kolona.m_pSadrzaj ? kolona.m_pSadrzaj->Sadrzaj() : -1;
}

// The column's unit and decimals, without the symbol.
CString Broj(const CFormatKolone& kolona, double x)
{
    CFormatKompleksneJedinice f;
    f.m_jedinica = kolona.m_JedinicaMere.m_Jedinica;
    f.m_iPrikazSimbola = 0;
    f.m_iBrojDecimala = kolona.m_nBrojDecimala;
    f.m_bFiksniBrojDecimala = 1;
    return f.Formatiraj(x);
}

CString Ceo(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}

// Entry i of the array, or nothing when the row has fewer.
bool Clan(const CArray<double, double>& niz, int i, double& x)
{
    if (i < 0 || i >= niz.GetSize()) return false;
    x = niz[i];
    return true;
}

// The working drawing's document, read-only for the provider's run, its metres per drawing unit
// and its report settings; the heights of the table in drawing units.
class CCrtezTablice
{
public:
    CCrtezTablice() : m_mgr(nullptr, etlLevel1)
    {
        CId id;
        if (CDokument::exists(m_mgr, id)) m_dokument = TOtvoreno<const CDokument>(m_mgr, id);
    }
    explicit operator bool() const { return (bool)m_dokument; }
    const CReportSettings& Settings() const { return m_dokument->GetReportSettingsR(); }
    double Metara() const { return m_dokument->GetKolikoJeMetaraACADUnit(); }
    double UJedinicama(double metara) const { return Metara() > 0 ? metara / Metara() : metara; }
    template <class T> void PostaviVisine(T& tablica) const
    {
        tablica.m_dVisinaZaglavlja = UJedinicama(ReportHeaderRowHeight(Settings(), true));
        tablica.m_dVisinaReda = UJedinicama(ReportRowHeight(Settings(), true));
        tablica.m_dVisinaReda2 = tablica.m_dVisinaReda;
    }

private:
    CBaseManager m_mgr;
    TOtvoreno<const CDokument> m_dokument;
};

// A new output column set up from its format column, with one empty cell per row.
CPodaciIspisaStubicaTablice& NovaKolona(OCArray<CPodaciIspisaStubicaTablice>& kolone,
                                        const CFormatKolone& format, double metara, int slovo, int redova)
{
    CPodaciIspisaStubicaTablice k;
    CCitacDokumenta::FillColumnHeader(k, format, metara, slovo);
    k.m_celije.SetSize(redova);
    kolone.Add(k);
    return kolone[kolone.GetSize() - 1];
}
} // namespace

void VratiTablicuSpecifikatora(int vrsta, const CArray<CPodaciPodoblikaPozicije>& redovi,
                               CPodaciIspisaTablice& tablica)
{
    tablica.m_kolone.RemoveAll();
    tablica.m_strOznakaPodnozja.Empty();
    tablica.m_strVrednostPodnozja.Empty();
    const CCrtezTablice crtez;
    if (!crtez) return;
    crtez.PostaviVisine(tablica);
    const int n = redovi.GetSize();
    if (n == 0) return;

    const CReportSettings& settings = crtez.Settings();
    const double metara = crtez.Metara();
    const CFormatTabele& format =
        settings.FormatTabele(vrsta ? eTablicaSpecifMrezeUPopr : eTablicaSpecifikatora);
    const bool jedanRed = n == 1 && redovi[0].m_nVarijanta == 0;

    // The first length, radius and chord columns, kind 0 only.
    int segmentne[3] = {-1, -1, -1};
    if (vrsta == 0)
        for (int k = 0; k < format.m_Kolone.GetSize(); ++k)
        {
            const int s = Sadrzaj(format.m_Kolone[k]);
            if (s >= 2 && s <= 4 && segmentne[s - 2] < 0) segmentne[s - 2] = k;
        }
    int redosled[3] = {segmentne[0], segmentne[1], segmentne[2]};
    std::sort(redosled, redosled + 3);
    const CPodaciPodoblikaPozicije& prvi = redovi[0];
    const int segmenata = prvi.m_duzineSegmenata.GetSize();

    const CFormatKolone* ukupna = nullptr;
    int indeksZbira = -1;
    double zbir = 0;
    bool grupa = false;
    for (int k = 0; k < format.m_Kolone.GetSize(); ++k)
    {
        const CFormatKolone& fk = format.m_Kolone[k];
        const int s = Sadrzaj(fk);
        if (vrsta == 0 && s >= 2 && s <= 4)
        {
            if (grupa) continue;
            grupa = true;
            for (int i = 0; i < segmenata; ++i)
            {
                double t = 0;
                const bool luk = Clan(prvi.m_tetive, i, t) && t > 0;
                for (int j : redosled)
                {
                    if (j < 0) continue;
                    const int sj = Sadrzaj(format.m_Kolone[j]);
                    if (!luk && sj != 2) continue;
                    CPodaciIspisaStubicaTablice& kol =
                        NovaKolona(tablica.m_kolone, format.m_Kolone[j], metara, i, n);
                    for (int r = 0; r < n; ++r)
                    {
                        const CPodaciPodoblikaPozicije& red = redovi[r];
                        const CArray<double, double>& vrednosti = sj == 2   ? red.m_duzineSegmenata
                                                                  : sj == 3 ? red.m_poluprecnici
                                                                            : red.m_tetive;
                        double x = 0;
                        // A row with fewer segments than the first gets an empty cell.
                        if (Clan(vrednosti, i, x)) kol.m_celije[r] = Broj(format.m_Kolone[j], x);
                    }
                }
            }
            continue;
        }
        CPodaciIspisaStubicaTablice& kol = NovaKolona(tablica.m_kolone, fk, metara, -1, n);
        if (vrsta == 0 && s == 6)
        {
            ukupna = &fk;
            if (indeksZbira < 0) indeksZbira = tablica.m_kolone.GetSize() - 1;
        }
        for (int r = 0; r < n; ++r)
        {
            const CPodaciPodoblikaPozicije& red = redovi[r];
            CString& celija = kol.m_celije[r];
            if (s == 0)
            {
                if (jedanRed)
                    celija = Ceo(red.m_nRedniBroj);
                else
                    celija.Format(L"%d.%d", red.m_nRedniBroj, red.m_nVarijanta);
            }
            else if (s == 1)
                celija = Ceo(red.m_nBrojKomada);
            else if (vrsta == 0 && s == 5)
                celija = Broj(fk, red.m_dDuzina);
            else if (vrsta == 0 && s == 6)
            {
                const double ukupno = red.m_nBrojKomada * red.m_dDuzina;
                celija = Broj(fk, ukupno);
                if (indeksZbira == tablica.m_kolone.GetSize() - 1) zbir += ukupno;
            }
            else if (vrsta != 0 && s == 2)
                celija = Broj(fk, red.m_dDuzina);
            else if (vrsta != 0 && s == 3)
            {
                if (red.m_dPoprecnaDuzina != 0) celija = Broj(fk, red.m_dPoprecnaDuzina);
            }
            else if (vrsta != 0 && s == 4)
                celija = Broj(fk, red.m_dDuzina * red.m_dPoprecnaDuzina);
        }
    }
    if (ukupna && !settings.m_strUkupno.IsEmpty() && !jedanRed)
    {
        tablica.m_strOznakaPodnozja = settings.m_strUkupno;
        tablica.m_strVrednostPodnozja = Broj(*ukupna, zbir);
    }
}

void VratiTablicuBamTeca(const OCArray<CStavkaSpiskaSipakaBamTeca>& redovi,
                         CPodaciIspisaTabliceBamTeca& tablica)
{
    tablica.m_kolone.RemoveAll();
    tablica.m_linijePodnozja.RemoveAll();
    const CCrtezTablice crtez;
    if (!crtez) return;
    crtez.PostaviVisine(tablica);
    const int n = redovi.GetSize();
    if (n == 0) return;

    const CReportSettings& settings = crtez.Settings();
    const double metara = crtez.Metara();
    const CFormatTabele& format = settings.FormatTabele(eTablicaBamTeca);

    double neto = 0, ostalo = 0;
    for (int r = 0; r < n; ++r)
        (redovi[r].m_nOblik == CStavkaSpiskaSipakaBamTeca::eoPravaSipka ? neto : ostalo) +=
            redovi[r].m_dTezina;

    CString tekstNeto, tekstBruto;
    bool tezine = false;
    for (int k = 0; k < format.m_Kolone.GetSize(); ++k)
    {
        const CFormatKolone& fk = format.m_Kolone[k];
        const int s = Sadrzaj(fk);
        CPodaciIspisaStubicaTablice& kol = NovaKolona(tablica.m_kolone, fk, metara, -1, n);
        for (int r = 0; r < n; ++r)
        {
            const CStavkaSpiskaSipakaBamTeca& red = redovi[r];
            const bool traka = red.m_nOblik == CStavkaSpiskaSipakaBamTeca::eoTraka;
            const double duzina = red.m_nDuzina / 1000.0;
            CString& celija = kol.m_celije[r];
            switch (s)
            {
            case 0:
                celija = Ceo(r + 1);
                break;
            case 1:
                celija = Ceo(red.m_nBrojKomada);
                break;
            case 2:
                celija = red.m_strPrecnik;
                break;
            case 3:
                celija = red.m_strVrstaArmature;
                break;
            case 4:
                if (red.m_nOblik == CStavkaSpiskaSipakaBamTeca::eoPravaSipka)
                    celija = gPyLang.Do(L"prava sipka");
                else if (traka)
                    celija = gPyLang.Do(L"traka");
                else if (red.m_nOblik == CStavkaSpiskaSipakaBamTeca::eoSpiralna)
                    celija = gPyLang.Do(L"spiralna");
                break;
            case 5:
                if (!traka) celija = Broj(fk, duzina);
                break;
            case 6:
                celija = Broj(fk, traka ? duzina : duzina * red.m_nBrojKomada);
                break;
            case 7:
                // No pieces: a weight of 0, not a division.
                if (!traka) celija = Broj(fk, red.m_nBrojKomada ? red.m_dTezina / red.m_nBrojKomada : 0.0);
                break;
            case 8:
                celija = Broj(fk, red.m_dTezina);
                break;
            default:
                break;
            }
        }
        if ((s == 7 || s == 8) && !tezine)
        {
            tezine = true;
            tekstNeto = Broj(fk, neto);
            tekstBruto = Broj(fk, neto + ostalo);
        }
    }
    if (tezine)
    {
        CString linija;
        linija.Format(L"%s: %s", (const wchar_t*)settings.m_strNetoTezina, (const wchar_t*)tekstNeto);
        tablica.m_linijePodnozja.Add(linija);
        linija.Format(L"%s: %s", (const wchar_t*)settings.m_strBrutoTezina, (const wchar_t*)tekstBruto);
        tablica.m_linijePodnozja.Add(linija);
    }
}
