#include "report/model/Izvestaj.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "report/KontekstMera.h"
#include "host/AcGiTextStyle.h"
#include "settings/AcadTextStyle.h"
#include "settings/FormatKompleksneJedinice.h"

#include <algorithm>
#include <cmath>

namespace
{
bool JePicturnaKolona(const CFormatKolone& kolona)
{
    if (!kolona.m_pSadrzaj) return false;
    const ETipSadrzaja tip = kolona.m_pSadrzaj->TipSadrzaja();
    return tip == eSlikaSipke || tip == eSlikaMreze;
}

// The context's device context, held until the end of the scope.
using kontekst::CPozajmljenDC;
} // namespace

double JedinicaCrtezaPoMetruPapira()
{
    CBaseManager mgr;
    const CDokument* dokument = CDokument::getR(mgr);
    if (!dokument) return 1;
    const double razmera = dokument->GetRazmera();
    const double metara = dokument->GetKolikoJeMetaraACADUnit();
    mgr.closeobj(dokument);
    return metara > 0 && razmera > 0 ? razmera / metara : 1;
}

double VisinaSkiceUSvetu(double visina, CGfxContext* gc, double jedinicaPoMetru)
{
    return gc ? kontekst::USvet(*gc, (long)visina, 0) : visina / jedinicaPoMetru;
}

double ReportRowHeight(const CReportSettings& settings, bool bezKonteksta)
{
    const CReportBojeIFontovi& f = settings.m_BojeIFontovi;
    return 1.5 * (bezKonteksta ? f.m_acadFontTabela.m_dVisina : f.m_fontTabela.m_dVisina);
}

double ReportHeaderRowHeight(const CReportSettings& settings, bool bezKonteksta)
{
    const CReportBojeIFontovi& f = settings.m_BojeIFontovi;
    return 1.5 * (bezKonteksta ? f.m_acadFontZaglavlja.m_dVisina : f.m_fontZaglavlja.m_dVisina);
}

double ReportTitleRowHeight(const CReportSettings& settings, bool bezKonteksta)
{
    const CReportBojeIFontovi& f = settings.m_BojeIFontovi;
    return 1.5 * (bezKonteksta ? f.m_acadFontNaslova.m_dVisina : f.m_fontNaslova.m_dVisina);
}

double ReportRowPadding(const CReportSettings& settings, bool bezKonteksta)
{
    return ReportRowHeight(settings, bezKonteksta) / 2;
}

bool DistributeColumnWidths(double ukupno, const OCArray<double>& sirine, OCArray<double>& levo,
                            OCArray<double>& desno)
{
    const int n = sirine.GetSize();
    if (n == 0) return false;
    double zbir = 0;
    for (int i = 0; i < n; ++i)
        zbir += sirine[i];
    levo.SetSize(n);
    desno.SetSize(n);
    // Edges from the running sum, so the last one is the total exactly; without a positive sum
    // the columns share the width equally.
    double tekuci = 0;
    for (int i = 0; i < n; ++i)
    {
        levo[i] = i == 0 ? 0.0 : desno[i - 1];
        tekuci += zbir > 0 ? sirine[i] : 1.0;
        desno[i] = i == n - 1 ? ukupno : ukupno * tekuci / (zbir > 0 ? zbir : n);
    }
    return true;
}

int CTabela::GetStepCount(const CReportSettings& settings) const
{
    const int n = m_chapters.GetSize();
    if (n == 0) return 0;
    const int tip = GetTableType();
    if (tip != eSpecifikacijaSipke && tip != ePlanSecenjaMreze) return 0;
    const OCArray<CFormatKolone>& kolone = settings.FormatTabele(ETipTabele(tip)).m_Kolone;
    bool imaSliku = false;
    for (int k = 0; k < kolone.GetSize() && !imaSliku; ++k)
        imaSliku = JePicturnaKolona(kolone[k]);
    if (!imaSliku) return 0;
    int koraka = 0;
    for (int i = 0; i < n; ++i)
    {
        const CPoglavlje& p = m_chapters[i];
        koraka += p.m_rows.GetSize();
        for (int s = 0; s < p.m_strips.GetSize(); ++s)
            koraka += p.m_strips[s].m_sketches.GetSize();
    }
    return koraka;
}

void FitTableSketchesToColumn(CTabela& tabela, const CReportSettings& settings, CGfxContext* gc,
                              AProgressController* progress)
{
    if (tabela.m_chapters.GetSize() == 0) return;
    const int tip = tabela.GetTableType();
    if (tip != eSpecifikacijaSipke && tip != eSpecifikacijaMreze && tip != ePlanSecenjaMreze &&
        tip != eSpecifikacijaSipke2 && tip != eSpecifikacijaMreze2)
        return;
    const OCArray<CFormatKolone>& kolone = settings.FormatTabele(ETipTabele(tip)).m_Kolone;
    OCArray<double> sirine, levo, desno;
    sirine.SetSize(kolone.GetSize());
    for (int k = 0; k < kolone.GetSize(); ++k)
        sirine[k] = kolone[k].m_dSirina;
    if (!DistributeColumnWidths(settings.GetFreeWidth(), sirine, levo, desno)) return;

    // Equal widths may differ in their last bits once distributed: the earlier column stays.
    int izabrana = -1;
    double sirina = 1e40;
    for (int k = 0; k < kolone.GetSize(); ++k)
        if (JePicturnaKolona(kolone[k]) && desno[k] - levo[k] < sirina * (1 - 1e-9))
        {
            izabrana = k;
            sirina = desno[k] - levo[k];
        }
    if (izabrana < 0) return;
    const CFormatKolone& kolona = kolone[izabrana];

    const CComplexUnit& jedinica = kolona.m_JedinicaMere.m_Jedinica;
    const bool duzina = jedinica.GetUp().m_kind == 0 && jedinica.GetDown().m_kind == -1;
    const int jedinicaSkice = duzina ? jedinica.GetUp().m_unit : 1;
    const int decimalaSkice = duzina ? kolona.m_nBrojDecimala : 0;

    const CReportBojeIFontovi& fontovi = settings.m_BojeIFontovi;
    AcGiTextStyle stil;
    AcGiTextStyle* pStil = nullptr;
    double visinaTeksta = 0;
    double faktorSirine = 1;
    double sirinaSkice = sirina;
    if (gc)
    {
        kontekst::IzaberiFont(*gc, fontovi.m_fontTabela);
        sirinaSkice = (double)kontekst::UUredjaj(*gc, sirina, 1);
        visinaTeksta = fontovi.m_fontTabela.m_dVisina;
        faktorSirine = fontovi.m_fontTabela.m_dFaktorSirine;
    }
    else
    {
        TextStyleObject(ES4StilTeksta(14), stil, 1.0);
        pStil = &stil;
        visinaTeksta = stil.textSize();
        faktorSirine = stil.xScale();
        sirinaSkice = sirina * JedinicaCrtezaPoMetruPapira();
    }

    // Borrowed for the layouts and released on every way out.
    CPozajmljenDC dc(gc);
    // Rows of equal sketches share one layout.
    CRasporedSkica raspored(
        dc.DC(), sirinaSkice, faktorSirine, pStil, jedinicaSkice, decimalaSkice, settings.m_bZaobljenost,
        settings.m_bSveDuzinePromenljivihSeg, settings.m_bRadijalnoObelezavanjeLukova,
        settings.m_bObelezavanjePrecnikaPovijanja, settings.m_bPolarnoObelezavanjeKosihSeg);
    const int poglavlja = tabela.m_chapters.GetSize();
    for (int i = 0; i < poglavlja; ++i)
    {
        CPoglavlje& p = tabela.m_chapters[i];
        const int redova = p.m_rows.GetSize();
        for (int r = 0; r < redova; ++r)
        {
            if (ARed* red = p.m_rows[r])
            {
                if (ClKarikiranaSipka* s = red->GetBarSketch(kolona)) raspored.Layout(*s);
                if (CKarikiranaMreza* m = red->GetMeshSketch(kolona))
                    m->Layout(dc.DC(), sirinaSkice, visinaTeksta, pStil, jedinicaSkice, decimalaSkice);
            }
            if (progress) progress->Step(1);
        }
    }
    for (int i = 0; i < poglavlja; ++i)
    {
        CPoglavlje& p = tabela.m_chapters[i];
        const int traka = p.m_strips.GetSize();
        for (int t = 0; t < traka; ++t)
        {
            OCArray<CKarikiranaMreza>& skice = p.m_strips[t].m_sketches;
            const int n = skice.GetSize();
            for (int s = 0; s < n; ++s)
            {
                skice[s].Layout(dc.DC(), sirinaSkice, visinaTeksta, pStil, jedinica.GetUp().m_unit,
                                kolona.m_nBrojDecimala);
                if (progress) progress->Step(1);
            }
        }
    }
}

int CStrip::GetRowCount(const CFormatTabele& format) const
{
    const int kolona = std::max(format.m_Kolone.GetSize(), 1);
    return (m_sketches.GetSize() + kolona - 1) / kolona;
}

double CStrip::GetRowHeight(int linija, const CFormatTabele& format, const CReportSettings& settings,
                            CGfxContext* gc) const
{
    const int kolona = std::max(format.m_Kolone.GetSize(), 1);
    const int n = m_sketches.GetSize();
    const int od = std::max(linija, 0) * kolona;
    const int doIndeksa = std::min(od + kolona, n);
    double visina = ReportRowHeight(settings, gc == nullptr);
    if (od >= doIndeksa) return visina;
    const double poMetru = gc ? 1 : JedinicaCrtezaPoMetruPapira();
    for (int i = od; i < doIndeksa; ++i)
    {
        visina = std::max(visina, VisinaSkiceUSvetu(m_sketches[i].GetHeight(), gc, poMetru));
    }
    return visina;
}

CString CStrip::GetTitle(const CFormatTabele& format) const
{
    static const CFormatKolone bezKolone;
    const CFormatKolone& kolona = format.m_Kolone.GetSize() > 0 ? format.m_Kolone[0] : bezKolone;
    CFormatKompleksneJedinice f;
    f.m_jedinica = kolona.m_JedinicaMere.m_Jedinica;
    f.m_iPrikazSimbola = 1;
    f.m_iBrojDecimala = kolona.m_nBrojDecimala;
    f.m_bFiksniBrojDecimala = 1;
    const CString b = f.Formatiraj(m_dWidth);
    const CString l = f.Formatiraj(m_dLength);
    CString naslov;
    if (kolona.m_bLxB)
        naslov.Format(L"%s (%s x %s)", (const wchar_t*)m_strName, (const wchar_t*)l, (const wchar_t*)b);
    else
        naslov.Format(L"%s (%s x %s)", (const wchar_t*)m_strName, (const wchar_t*)b, (const wchar_t*)l);
    return naslov;
}
