// The bar recapitulation of a drawing: installed reinforcement per diameter of one steel grade,
// with the stock bars and waste of the cutting plan and the thread and coupler counts; in SNiP
// mode one row of masses per formwork.
#include "report/model/CitacDokumenta.h"
#include "report/model/Redovi.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/FormatKompleksneJedinice.h"
#include "settings/ReportSettings.h"
#include "coresvc/Translator.h"
#include "coresvc/UnitsConvertor.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
bool MaliPrecnik(double d, double prag)
{
    return d - prag <= 0.0001;
}

bool UOpsegu(double d, int nRange, double prag)
{
    if (nRange == 3) return true;
    const bool mali = MaliPrecnik(d, prag);
    return ((nRange & 1) && mali) || ((nRange & 2) && !mali);
}

// One bar position or assembly bar that belongs to the chapter.
struct SDoprinos
{
    CString precnik;
    double d = 0;
    double jedinicnaMasa = 0;
    // Times the formwork quantity; an assembly bar on both sides counts twice, except in SNiP.
    double duzina = 0;
    double duzinaSnip = 0;
    int navoja = 0, spojnica = 0, saManjom = 0, saVecom = 0;
    bool pozicija = false;
    bool imaNavoj = false;
    CId id;
};

struct SUslovi
{
    CString celik;
    int nPart = 3;
    int nRange = 3;
    double prag = 0;
    int bSkipZeroLength = 0;
    const CReportSettings* settings = nullptr;
};

struct SOplata
{
    CString naziv, marka;
    double zapremina = 0;
    int kolicina = 0;
};

// Visits formwork indeksOplate (-1: every one) outside the filter: na(oplata) once per formwork
// read, then doprinos(i, d) for each position and assembly bar that belongs, in list order.
template <class Na, class Doprinos>
void Obidji(CCitacDokumenta& citac, int indeksOplate, const SUslovi& u, Na&& na, Doprinos&& doprinos)
{
    CBaseManager& mgr = *citac.m_pManager;
    const CPropis& propis = citac.m_pDokument->GetPropis();
    const double metara = citac.m_pDokument->GetKolikoJeMetaraACADUnit();
    const int oplata = citac.DajBrojOplata();
    for (int i = indeksOplate < 0 ? 0 : indeksOplate; i < (indeksOplate < 0 ? oplata : indeksOplate + 1); ++i)
    {
        const CId idOplate = citac.DajIdOplate(i);
        int vrednost = 0;
        if (idOplate.IsNull() ||
            (citac.m_pOplateZaIzvestaj && !citac.m_pOplateZaIzvestaj->Lookup(idOplate, vrednost)))
            continue;
        const TOtvoreno<const COplata> o = citac.Otvori<COplata>(idOplate);
        if (!o) continue;
        const SOplata opis{o->GetNaziv(), o->GetMarka(), o->GetZapremina(), o->GetKolicina()};
        na(i, opis);
        const int q = opis.kolicina;

        const std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        for (int k = 0; pozicije && k < pozicije->BrojElemenata(); ++k)
        {
            const CId id = pozicije->DajId(k);
            const TOtvoreno<const APozicijaSipke> p = citac.Otvori<APozicijaSipke>(id);
            if (!p) continue;
            if (!citac.PozicijaPripadaRekapitulaciji(p.get(), u.celik, u.nPart, u.nRange, u.prag, u.settings))
                continue;
            const double duzina = CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(p.get(), 1);
            if (u.bSkipZeroLength && duzina <= 0) continue;
            SDoprinos d;
            const COblikovanjeArmatureItem item = propis.GetOblArm(*p);
            d.precnik = p->GetStrOblArm();
            d.d = item.GetPrecnik();
            d.jedinicnaMasa = item.GetMasa();
            d.duzina = d.duzinaSnip = duzina * q;
            CVirtualInterface::DajBrojNavojaSpojnica(p.get(), d.navoja, d.spojnica, d.saManjom, d.saVecom);
            d.navoja *= q;
            d.spojnica *= q;
            d.saManjom *= q;
            d.saVecom *= q;
            d.pozicija = true;
            d.imaNavoj = CVirtualInterface::ImaNavoj(p.get());
            d.id = id;
            doprinos(i, d);
        }

        if (u.settings && !CCitacDokumenta::MontaznaArmaturaPripadaSpecifikaciji(u.settings, u.nPart, 0))
            continue;
        const std::unique_ptr<AEntityIdArray> montazne(o->EntityArrayR(0));
        for (int k = 0; montazne && k < montazne->BrojElemenata(); ++k)
        {
            const TOtvoreno<const CMontaznaArmatura> m(mgr, montazne->DajId(k));
            if (!m || !m->GetSpecifikacija() || m->DajBrojKomada() <= 0 || m->GetStrCelik() != u.celik)
                continue;
            const COblikovanjeArmatureItem item = propis.GetOblArm(m->GetStrCelik(), m->GetStrOblArm());
            if (!UOpsegu(item.GetPrecnik(), u.nRange, u.prag)) continue;
            SDoprinos d;
            d.precnik = m->GetStrOblArm();
            d.d = item.GetPrecnik();
            d.jedinicnaMasa = item.GetMasa();
            d.duzinaSnip = m->DajDuzinuZaSpecifikacijuACU() * metara * q;
            d.duzina = d.duzinaSnip * (m->GetObostrano() ? 2.0 : 1.0);
            doprinos(i, d);
        }
    }
}

// Diameter text, diameter in metres, unit weight.
struct SKolona
{
    CString precnik;
    double d = 0;
    double masa = 0;
};

// Before the first of greater diameter, else at the end.
template <class T> size_t MestoPoPrecniku(const std::vector<T>& niz, double d)
{
    size_t i = 0;
    while (i < niz.size() && !(niz[i].d > d))
        ++i;
    return i;
}

CString Naslov(const SUslovi& u, int nRange)
{
    CString naslov = u.celik;
    if (u.settings)
    {
        const CString pravilo = CCitacDokumenta::GetScheduleFilterText(*u.settings, u.nPart);
        if (!pravilo.IsEmpty()) naslov += L", " + pravilo;
    }
    if (nRange == 1 || nRange == 2)
    {
        CFormatKompleksneJedinice mm;
        mm.m_jedinica = CComplexUnit(CMeasurementUnit(eLength_mm, 0));
        mm.m_iBrojDecimala = 0;
        mm.m_bFiksniBrojDecimala = 0;
        mm.m_iPrikazSimbola = 1;
        naslov += nRange == 1 ? L", %%c <= " : L", %%c > ";
        naslov += mm.Formatiraj(u.prag);
    }
    return naslov;
}
} // namespace

// The SNiP columns and each formwork's masses for one set of conditions, kept while the calls of
// one rebuild ask for the same; the drawing does not change during a reader's life.
struct CCitacDokumenta::SKesSnip
{
    using Kljuc = std::tuple<std::wstring, int, int, double, int, const CReportSettings*, const CSkupIdova*>;
    Kljuc kljuc;
    std::vector<SKolona> kolone;
    // By formwork index: read, and its masses by diameter text.
    struct SMase
    {
        bool citana = false;
        SOplata opis;
        std::map<std::wstring, double> mase;
    };
    std::vector<SMase> oplate;
    bool doprinos = false;
    CString poslednja;
};

bool CCitacDokumenta::PozicijaPripadaRekapitulaciji(const APozicijaSipke* position, const CString& steelName,
                                                    int nPart, int nRange, double dThreshold,
                                                    const CReportSettings* settings) const
{
    if (!position || position->GetStrCelik() != steelName) return false;
    int zvezdica = 0;
    // Without settings every part takes every position.
    if (nPart != 3 && settings && !PozicijaPripadaSpecifikaciji(position, settings, nPart == 2, zvezdica))
        return false;
    if (nRange == 3) return true;
    const CPropis& propis = m_pDokument ? m_pDokument->GetPropis() : CPropis::Ugradjeni();
    return UOpsegu(propis.GetOblArm(*position).GetPrecnik(), nRange, dThreshold);
}

bool CCitacDokumenta::CitajRekapitulacijuSipki(int nKind, CPoglavlje& chapter,
                                               const OCArray<CDobijeneProizvSipke>& cuttingResults,
                                               const CString& steelName, bool bAllDiameters, int nPart,
                                               int nRange, double dThreshold, int bSkipZeroLength,
                                               int nFormwork, int bSnip, const CReportSettings* settings)
{
    if (!bSnip)
    {
        chapter.m_rows.RemoveAll();
        chapter.m_totalRows.RemoveAll();
        chapter.m_strTitle.Empty();
        chapter.m_strName.Empty();
    }
    chapter.m_idSource = nFormwork == -1 ? CId() : DajIdOplate(nFormwork);
    if (!m_pDokument) return false;
    // Without settings there is no split: every part is the whole.
    const SUslovi u{steelName, settings ? nPart : 3, nRange, dThreshold, bSkipZeroLength, settings};
    if (bSnip)
        return CitajRekapitulacijuSnip(chapter, u.celik, u.nPart, nRange, dThreshold, bSkipZeroLength,
                                       nFormwork, settings);

    struct SRed
    {
        double d;
        CRedRekapitulacijeSipke* red;
    };
    std::vector<SRed> redovi;
    std::map<std::wstring, CRedRekapitulacijeSipke*> poPrecniku;
    auto novi = [&](const CString& precnik, double d, double masa)
    {
        auto* red = new CRedRekapitulacijeSipke(nKind);
        red->m_strDiameter = precnik;
        red->m_dUnitWeight = masa;
        redovi.insert(redovi.begin() + (std::ptrdiff_t)MestoPoPrecniku(redovi, d), SRed{d, red});
        poPrecniku[(const wchar_t*)precnik] = red;
        return red;
    };
    if (bAllDiameters)
        if (const CCelikItem* celik = m_pDokument->GetPropis().GetCelik(steelName))
            for (int i = 0; i < celik->m_oaiArr.GetSize(); ++i)
            {
                const COblikovanjeArmatureItem& item = celik->m_oaiArr[i];
                if (UOpsegu(item.GetPrecnik(), nRange, dThreshold))
                    novi(item.GetNaziv(), item.GetPrecnik(), item.GetMasa());
            }

    // The first cutting result of each position.
    std::map<CId, const CDobijeneProizvSipke*> secenje;
    for (int i = 0; i < cuttingResults.GetSize(); ++i)
        secenje.emplace(cuttingResults[i].m_idPozicije, &cuttingResults[i]);

    bool doprinos = false;
    CString poslednja;
    std::vector<std::pair<std::wstring, double>> izostavljeni;
    Obidji(
        *this, nFormwork, u, [&](int, const SOplata& o) { poslednja = o.naziv; },
        [&](int, const SDoprinos& d)
        {
            if (!bAllDiameters && nKind == 1 && d.pozicija && !d.imaNavoj) return;
            const auto nadjen = poPrecniku.find((const wchar_t*)d.precnik);
            CRedRekapitulacijeSipke* red = nadjen != poPrecniku.end() ? nadjen->second : nullptr;
            if (!red && bAllDiameters)
            {
                izostavljeni.emplace_back((const wchar_t*)d.precnik, d.duzina);
                return;
            }
            if (!red) red = novi(d.precnik, d.d, d.jedinicnaMasa);
            doprinos = true;
            red->m_dInstalledLength += d.duzina;
            red->m_nThreads += d.navoja;
            red->m_nCouplers += d.spojnica;
            red->m_nCouplersSmaller += d.saManjom;
            red->m_nCouplersLarger += d.saVecom;
            red->m_dInstalledWeight = red->m_dInstalledLength * red->m_dUnitWeight;
            if (!d.pozicija) return;
            const auto s = secenje.find(d.id);
            if (s == secenje.end()) return;
            red->m_dStockLength = s->second->m_dDuzina;
            red->m_nWholeBars += s->second->m_nBrojSipki;
            red->m_dWasteLength += s->second->m_dOstatak;
        });
#ifndef NDEBUG
    // A grade whose items lack a diameter of the drawing is a wrong standard.
    for (const auto& [precnik, duzina] : izostavljeni)
        std::fprintf(stderr,
                     "Bar recapitulation of %ls: diameter %ls (%.2f m) is no item of the grade, left out\n",
                     (const wchar_t*)steelName, precnik.c_str(), duzina);
#endif

    for (const SRed& r : redovi)
    {
        CRedRekapitulacijeSipke& red = *r.red;
        red.m_dWholeLength = red.m_nWholeBars * red.m_dStockLength;
        red.m_dWholeWeight = red.m_dUnitWeight * red.m_dWholeLength;
        red.m_dWasteWeight = red.m_dWasteLength * red.m_dUnitWeight;
        if (red.m_dWholeLength > 0.00001) red.m_dWasteFraction = red.m_dWasteLength / red.m_dWholeLength;
        chapter.m_rows.Add(r.red);
    }

    if (doprinos)
    {
        chapter.m_strTitle = Naslov(u, nRange);
        chapter.m_strName = poslednja;
        auto* ukupno = new CRedRekapitulacijeSipke(nKind);
        for (const SRed& r : redovi)
        {
            ukupno->m_dInstalledWeight += r.red->m_dInstalledWeight;
            ukupno->m_dWholeWeight += r.red->m_dWholeWeight;
            ukupno->m_dWasteWeight += r.red->m_dWasteWeight;
            if (r.red->m_dStockLength > 0) ukupno->m_dStockLength = r.red->m_dStockLength;
        }
        chapter.m_totalRows.Add(ukupno);
    }

    if (nKind == 1)
    {
        const bool broji = std::any_of(redovi.begin(), redovi.end(),
                                       [](const SRed& r) {
                                           return r.red->m_nThreads || r.red->m_nCouplers ||
                                                  r.red->m_nCouplersSmaller || r.red->m_nCouplersLarger;
                                       });
        if (!broji)
        {
            chapter.m_rows.RemoveAll();
            chapter.m_totalRows.RemoveAll();
            return false;
        }
    }
    return doprinos;
}

bool CCitacDokumenta::CitajRekapitulacijuSnip(CPoglavlje& chapter, const CString& steelName, int nPart,
                                              int nRange, double dThreshold, int bSkipZeroLength,
                                              int nFormwork, const CReportSettings* settings)
{
    const SUslovi u{steelName, nPart, nRange, dThreshold, bSkipZeroLength, settings};
    const SKesSnip::Kljuc kljuc{
        (const wchar_t*)steelName, nPart, nRange, dThreshold, bSkipZeroLength, settings, m_pOplateZaIzvestaj};
    if (!m_pKesSnip || !m_bKesirajSnip || m_pKesSnip->kljuc != kljuc)
    {
        // Every formwork once: the columns of all, the masses of each.
        auto kes = std::make_shared<SKesSnip>();
        kes->kljuc = kljuc;
        kes->oplate.resize((size_t)std::max(0, DajBrojOplata()));
        std::map<std::wstring, size_t> kolona;
        Obidji(
            *this, -1, u,
            [&](int i, const SOplata& o)
            {
                kes->oplate[(size_t)i].citana = true;
                kes->oplate[(size_t)i].opis = o;
                kes->poslednja = o.naziv;
            },
            [&](int i, const SDoprinos& d)
            {
                const CString ime = L"%%c" + d.precnik;
                if (!kolona.count((const wchar_t*)ime))
                {
                    kolona[(const wchar_t*)ime] = 0;
                    kes->kolone.insert(kes->kolone.begin() +
                                           (std::ptrdiff_t)MestoPoPrecniku(kes->kolone, d.d),
                                       SKolona{ime, d.d, d.jedinicnaMasa});
                }
                kes->oplate[(size_t)i].mase[(const wchar_t*)ime] += d.duzinaSnip * d.jedinicnaMasa;
                kes->doprinos = true;
            });
        m_pKesSnip = kes;
    }
    const SKesSnip& kes = *m_pKesSnip;
    if (nFormwork < 0 || nFormwork >= (int)kes.oplate.size() || !kes.oplate[(size_t)nFormwork].citana)
        return false;

    const SKesSnip::SMase& oplata = kes.oplate[(size_t)nFormwork];
    auto* red = new CRedRekapitulacijeSipkeSNIP;
    red->m_strElement = oplata.opis.naziv;
    red->m_concrete.m_strConcrete = oplata.opis.marka;
    red->m_concrete.m_dVolume = oplata.opis.zapremina * oplata.opis.kolicina;
    red->m_reinforcement.m_strSteelClass = steelName;
    for (const SKolona& k : kes.kolone)
    {
        const auto m = oplata.mase.find((const wchar_t*)k.precnik);
        const double masa = m != oplata.mase.end() ? m->second : 0.0;
        red->m_reinforcement.m_diameters.Add(k.precnik);
        red->m_reinforcement.m_unitWeights.Add(k.masa);
        red->m_reinforcement.m_masses.Add(masa);
        red->m_reinforcement.m_dTotal += masa;
    }
    chapter.m_rows.Add(red);
    if (kes.doprinos)
    {
        chapter.m_strTitle = Naslov(u, nRange);
        chapter.m_strName = kes.poslednja;
    }
    return kes.doprinos;
}
