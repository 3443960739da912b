#include "report/model/CitacViseDokumenata.h"
#include "host/DrawingFileName.h"
#include "report/model/CitacDokumenta.h"
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "classlib/CStringArray.h"

#include <cmath>

namespace
{
constexpr double kTolerancija = 1e-4;

void PreuzmiNaslov(CPoglavlje& ukupno, const CPoglavlje& crteza)
{
    if (ukupno.m_strTitle.IsEmpty()) ukupno.m_strTitle = crteza.m_strTitle;
    if (ukupno.m_strName.IsEmpty()) ukupno.m_strName = crteza.m_strName;
}

void DodajSipke(CRedRekapitulacijeSipke& u, const CRedRekapitulacijeSipke& r)
{
    u.m_dInstalledLength += r.m_dInstalledLength;
    u.m_dInstalledWeight += r.m_dInstalledWeight;
    u.m_nWholeBars += r.m_nWholeBars;
    u.m_dWholeWeight += r.m_dWholeWeight;
    u.m_dWholeLength += r.m_dWholeLength;
    u.m_dWasteWeight += r.m_dWasteWeight;
    u.m_dWasteLength += r.m_dWasteLength;
    if (u.m_dWholeLength > 0.00001) u.m_dWasteFraction = u.m_dWasteLength / u.m_dWholeLength;
    u.m_nThreads += r.m_nThreads;
    u.m_nCouplers += r.m_nCouplers;
    u.m_nCouplersSmaller += r.m_nCouplersSmaller;
    u.m_nCouplersLarger += r.m_nCouplersLarger;
}

void DodajMreze(CRedRekapitulacijeMreze& u, const CRedRekapitulacijeMreze& r)
{
    u.m_nCount += r.m_nCount;
    u.m_dWholeWeight += r.m_dWholeWeight;
    u.m_dNetWeight += r.m_dNetWeight;
    u.m_dRectWeight += r.m_dRectWeight;
}

void ObrisiRedove(CPoglavlje& p)
{
    p.m_rows.RemoveAll();
    p.m_totalRows.RemoveAll();
}
} // namespace

void SpojiRekapitulacijuSipki(CPoglavlje& ukupno, const CPoglavlje& crteza)
{
    PreuzmiNaslov(ukupno, crteza);
    for (int i = 0; i < crteza.m_rows.GetSize(); ++i)
    {
        const auto* red = dynamic_cast<const CRedRekapitulacijeSipke*>(crteza.m_rows[i]);
        if (!red) continue;
        CRedRekapitulacijeSipke* isti = nullptr;
        int pre = -1;
        for (int k = 0; k < ukupno.m_rows.GetSize() && !isti; ++k)
        {
            auto* u = dynamic_cast<CRedRekapitulacijeSipke*>(ukupno.m_rows[k]);
            if (!u) continue;
            if (u->m_strDiameter == red->m_strDiameter)
                isti = u;
            else if (pre < 0 && u->m_dUnitWeight - red->m_dUnitWeight > kTolerancija)
                pre = k;
        }
        if (isti)
            DodajSipke(*isti, *red);
        else if (pre >= 0)
            ukupno.m_rows.InsertAt(pre, red->Clone());
        else
            ukupno.m_rows.Add(red->Clone());
    }
    if (crteza.m_totalRows.GetSize() == 0) return;
    auto* zbir = ukupno.m_totalRows.GetSize() ? dynamic_cast<CRedRekapitulacijeSipke*>(ukupno.m_totalRows[0])
                                              : nullptr;
    const auto* lokalni = dynamic_cast<const CRedRekapitulacijeSipke*>(crteza.m_totalRows[0]);
    if (ukupno.m_totalRows.GetSize() == 0)
    {
        for (int i = 0; i < crteza.m_totalRows.GetSize(); ++i)
            ukupno.m_totalRows.Add(crteza.m_totalRows[i]->Clone());
    }
    else if (zbir && lokalni)
    {
        // The total's length stays: it adds up lengths of different diameters.
        const double duzina = zbir->m_dInstalledLength;
        DodajSipke(*zbir, *lokalni);
        zbir->m_dInstalledLength = duzina;
    }
}

void SpojiRekapitulacijuMreza(CPoglavlje& ukupno, const CPoglavlje& crteza)
{
    PreuzmiNaslov(ukupno, crteza);
    for (int i = 0; i < crteza.m_rows.GetSize(); ++i)
    {
        const auto* red = dynamic_cast<const CRedRekapitulacijeMreze*>(crteza.m_rows[i]);
        if (!red) continue;
        CRedRekapitulacijeMreze* isti = nullptr;
        int prvaIsteOznake = -1;
        for (int k = 0; k < ukupno.m_rows.GetSize() && !isti; ++k)
        {
            auto* u = dynamic_cast<CRedRekapitulacijeMreze*>(ukupno.m_rows[k]);
            if (!u || u->m_strMeshMark != red->m_strMeshMark) continue;
            if (prvaIsteOznake < 0) prvaIsteOznake = k;
            if (std::fabs(u->m_dWidth - red->m_dWidth) <= kTolerancija &&
                std::fabs(u->m_dLength - red->m_dLength) <= kTolerancija)
                isti = u;
        }
        if (isti)
        {
            DodajMreze(*isti, *red);
            continue;
        }
        if (prvaIsteOznake < 0)
        {
            ukupno.m_rows.Add(red->Clone());
            continue;
        }
        // After the run of rows of that mark that begins at its first row.
        int posle = prvaIsteOznake + 1;
        while (posle < ukupno.m_rows.GetSize())
        {
            const auto* u = dynamic_cast<const CRedRekapitulacijeMreze*>(ukupno.m_rows[posle]);
            if (!u || u->m_strMeshMark != red->m_strMeshMark) break;
            ++posle;
        }
        ukupno.m_rows.InsertAt(posle, red->Clone());
    }
    if (crteza.m_totalRows.GetSize() == 0) return;
    if (ukupno.m_totalRows.GetSize() == 0)
    {
        for (int i = 0; i < crteza.m_totalRows.GetSize(); ++i)
            ukupno.m_totalRows.Add(crteza.m_totalRows[i]->Clone());
        return;
    }
    auto* zbir = dynamic_cast<CRedRekapitulacijeMreze*>(ukupno.m_totalRows[0]);
    const auto* lokalni = dynamic_cast<const CRedRekapitulacijeMreze*>(crteza.m_totalRows[0]);
    if (zbir && lokalni)
    {
        zbir->m_dWholeWeight += lokalni->m_dWholeWeight;
        zbir->m_dNetWeight += lokalni->m_dNetWeight;
        zbir->m_dRectWeight += lokalni->m_dRectWeight;
    }
}

CCitacViseDokumenata::CCitacViseDokumenata(const OCArray<AcDbDatabase*>& baze)
{
    for (int b = 0; b < baze.GetSize(); ++b)
    {
        CDefaultBaseAutoSwitch prebaci(baze[b]);
        auto* citac = new CCitacDokumenta(baze[b]);
        if (!citac->m_pDokument)
        {
            delete citac;
            continue;
        }
        m_Citaci.Add(citac);
        m_Baze.Add(baze[b]);
        auto* filter = new CSkupIdova;
        CString grupa = citac->m_pDokument->GetImeTekGrupe();
        if (!grupa.IsEmpty() &&
            !citac->m_pDokument->PostojiGrupaOplataSaOvimImenom(*citac->m_pManager, grupa))
            grupa.Empty();
        const int oplata = citac->DajBrojOplata();
        for (int i = 0; i < oplata; ++i)
        {
            const CId id = citac->DajIdOplate(i);
            if (grupa.IsEmpty())
            {
                filter->SetAt(id, 0);
                continue;
            }
            auto* o = dynamic_cast<COplata*>(citac->m_pManager->getobjR(id));
            if (!o) continue;
            if (o->GetImeGrupe() == grupa) filter->SetAt(id, 0);
            citac->m_pManager->closeobj(o);
        }
        citac->m_pOplateZaIzvestaj = filter;
    }
}

void CCitacViseDokumenata::DajNedostupne(std::vector<CString>& opisi) const
{
    AIzvorPodatakaIzvestaja::DajNedostupne(opisi);
    for (int i = 0; i < m_Citaci.GetSize(); ++i)
    {
        std::vector<CString> crteza;
        m_Citaci[i]->DajNedostupne(crteza);
        for (const CString& opis : crteza)
            opisi.push_back(CString(DrawingFileName(m_Baze[i])) + L": " + opis);
    }
}

CCitacViseDokumenata::~CCitacViseDokumenata()
{
    for (int i = 0; i < m_Citaci.GetSize(); ++i)
    {
        delete m_Citaci[i]->m_pOplateZaIzvestaj;
        m_Citaci[i]->m_pOplateZaIzvestaj = nullptr;
    }
    for (int i = 0; i < m_Citaci.GetSize(); ++i)
    {
        CDefaultBaseAutoSwitch prebaci(m_Baze[i]);
        delete m_Citaci[i];
    }
    m_Citaci.RemoveAll();
    m_Baze.RemoveAll();
}

void CCitacViseDokumenata::DajNaziveCelika(CStringArray& nazivi)
{
    nazivi.RemoveAll();
    for (int i = 0; i < m_Citaci.GetSize(); ++i)
    {
        CDefaultBaseAutoSwitch prebaci(m_Baze[i]);
        CStringArray crteza;
        m_Citaci[i]->DajNaziveCelika(crteza);
        for (int k = 0; k < crteza.GetSize(); ++k)
        {
            bool ima = false;
            for (int j = 0; j < nazivi.GetSize() && !ima; ++j)
                ima = nazivi[j] == crteza[k];
            if (!ima) nazivi.Add(crteza[k]);
        }
    }
}

bool CCitacViseDokumenata::CitajRekapitulacijuSipki(int nKind, CPoglavlje& poglavlje,
                                                    const OCArray<CDobijeneProizvSipke>& rezultatiSecenja,
                                                    const CString& celik, bool bAllDiameters, int nPart,
                                                    int nRange, double dThreshold, int, int nFormwork,
                                                    int bSnip, const CReportSettings* settings)
{
    ObrisiRedove(poglavlje);
    poglavlje.m_strTitle.Empty();
    poglavlje.m_strName.Empty();
    bool ima = false;
    for (int i = 0; i < m_Citaci.GetSize(); ++i)
    {
        CDefaultBaseAutoSwitch prebaci(m_Baze[i]);
        CCitacDokumenta& citac = *m_Citaci[i];
        CPoglavlje lokalno;
        bool dao = false;
        // The caller's settings go on: the schedule part's split rules are read from them.
        if (!bSnip)
            dao = citac.CitajRekapitulacijuSipki(nKind, lokalno, rezultatiSecenja, celik, bAllDiameters,
                                                 nPart, nRange, dThreshold, 1, nFormwork, 0, settings);
        else
            for (int f = 0; f < citac.DajBrojOplata(); ++f)
                dao = citac.CitajRekapitulacijuSipki(nKind, lokalno, rezultatiSecenja, celik, bAllDiameters,
                                                     nPart, nRange, dThreshold, 1, f, bSnip, settings) ||
                      dao;
        if (!dao) continue;
        ima = true;
        if (!bSnip)
        {
            SpojiRekapitulacijuSipki(poglavlje, lokalno);
            continue;
        }
        PreuzmiNaslov(poglavlje, lokalno);
        for (int r = 0; r < lokalno.m_rows.GetSize(); ++r)
        {
            if (!dynamic_cast<const CRedRekapitulacijeSipkeSNIP*>(lokalno.m_rows[r])) continue;
            poglavlje.m_rows.Add(lokalno.m_rows[r]->Clone());
            const int n = poglavlje.m_rows.GetSize();
            if (n > 1)
                static_cast<CRedRekapitulacijeSipkeSNIP*>(poglavlje.m_rows[0])
                    ->m_reinforcement.AlignDiameters(
                        static_cast<CRedRekapitulacijeSipkeSNIP*>(poglavlje.m_rows[n - 1])->m_reinforcement);
        }
        if (lokalno.m_totalRows.GetSize())
        {
            if (poglavlje.m_totalRows.GetSize() == 0)
                for (int t = 0; t < lokalno.m_totalRows.GetSize(); ++t)
                    poglavlje.m_totalRows.Add(lokalno.m_totalRows[t]->Clone());
            else if (auto* zbir = dynamic_cast<CRedRekapitulacijeSipke*>(poglavlje.m_totalRows[0]))
                if (auto* l = dynamic_cast<const CRedRekapitulacijeSipke*>(lokalno.m_totalRows[0]))
                    zbir->m_dInstalledWeight += l->m_dInstalledWeight;
        }
    }
    if (bSnip)
    {
        if (!ima) ObrisiRedove(poglavlje);
        for (int r = 1; r < poglavlje.m_rows.GetSize(); ++r)
            static_cast<CRedRekapitulacijeSipkeSNIP*>(poglavlje.m_rows[r])
                ->m_reinforcement.AlignDiameters(
                    static_cast<CRedRekapitulacijeSipkeSNIP*>(poglavlje.m_rows[0])->m_reinforcement);
    }
    return ima;
}

void CCitacViseDokumenata::CitajPlanSecenjaIRekapitulacijuMreza(CTabela& planSecenja, CTabela& rekapitulacija,
                                                                const CId& oplata, int)
{
    planSecenja.m_chapters.RemoveAll();
    rekapitulacija.m_chapters.RemoveAll();
    rekapitulacija.m_chapters.Add(CPoglavlje());
    CPoglavlje& ukupno = rekapitulacija.m_chapters[0];
    for (int i = 0; i < m_Citaci.GetSize(); ++i)
    {
        CDefaultBaseAutoSwitch prebaci(m_Baze[i]);
        CTabela plan, rekap;
        m_Citaci[i]->CitajPlanSecenjaIRekapitulacijuMreza(plan, rekap, oplata, 0);
        if (rekap.m_chapters.GetSize() == 0 || rekap.m_chapters[0].m_rows.GetSize() == 0) continue;
        SpojiRekapitulacijuMreza(ukupno, rekap.m_chapters[0]);
    }
}
