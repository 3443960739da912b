/*
 * Measures a report table for a drawing context, has its pages broken, and places cell texts.
 * Prepare must run first: it stores the settings, the table, the device measures, the page break
 * and the formwork quantities, and the page queries answer from that state, giving false, 0 or -1
 * while the break is invalid. Cell texts take a separate path that uses none of it: an anchor is
 * computed from the cell's two points, the text's escapes are converted, and the text then goes to
 * the plain or the mixed-font output.
 */
#include "report/tables/CrtezTabele.h"
#include "report/KontekstMera.h"
#include "report/model/Izvestaj.h"
#include "coresvc/HostText.h"
#include "coresvc/MixedFont.h"
#include "coresvc/Translator.h"
#include "gfx/CDC.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/ReportSettings.h"

#include <cmath>

namespace
{
constexpr double kUvlacenje = 0.0006;

int VertikalnaRezolucija(CDC* pDC)
{
    return pDC ? ::GetDeviceCaps(pDC->m_hAttribDC, LOGPIXELSY) : 0;
}

// The quantity of each chapter's source formwork, -1 where the source is none or no formwork.
void ProcitajKolicine(const CTabela& tabela, OCArray<int>& kolicine)
{
    // The result keeps one slot per chapter, index for index, so every slot starts at -1 and only
    // formwork that opens overwrites it. A table without any source returns before a manager is
    // created.
    kolicine.RemoveAll();
    const int n = tabela.m_chapters.GetSize();
    bool nekiIzvor = false;
    for (int c = 0; c < n && !nekiIzvor; ++c)
        nekiIzvor = !tabela.m_chapters[c].m_idSource.IsNull();
    for (int c = 0; c < n; ++c)
        kolicine.Add(-1);
    if (!nekiIzvor) return;
    CBaseManager mgr;
    for (int c = 0; c < n; ++c)
    {
        const CId& id = tabela.m_chapters[c].m_idSource;
        if (id.IsNull()) continue;
        TOtvoreno<const COplata> oplata{mgr, id};
        if (oplata) kolicine[c] = oplata->GetKolicina();
    }
}

} // namespace

void CCrtezTabele::Prepare(const CReportSettings& settings, CGfxContext& gc, CTabela& tabela, bool remeasure,
                           bool rebreak, AProgressController* progress)
{
    // Only the addresses are kept, so the settings and the table must outlive the later page
    // queries.
    m_pSettings = &settings;
    m_pTabela = &tabela;
    if (remeasure || !m_bPrepared)
    {
        FitTableSketchesToColumn(tabela, settings, &gc, progress);
        {
            // The inner scope ends the borrowed device context's lifetime before the context is
            // used for the conversions below.
            kontekst::CPozajmljenDC dc(&gc);
            m_nLayoutDpiY = VertikalnaRezolucija(dc.DC());
        }
        double piksel = kontekst::USvet(gc, 1, 1);
        // Guards the division: a pixel of 0.00025 units gives 4000 pixels per unit, a pixel
        // measured as zero counts as one unit.
        if (piksel == 0) piksel = 1;
        m_dPixelsPerUnit = 1 / piksel;
        m_dUnitsPerMm = kontekst::Milimetara(gc, 1);
    }
    if (rebreak || !m_bPrepared)
    {
        // Set only here, so a first call both measures and breaks whatever its flags say.
        m_bPrepared = true;
        const int tip = tabela.GetTableType();
        // Type -1 has no format to look up and is broken with zero groups.
        const int grupe = tip == -1 ? 0 : settings.FormatTabele((ETipTabele)tip).m_GrupeOd.GetSize();
        m_bValid = m_break.BreakTableIntoPages(settings, tabela, &gc, grupe);
    }
    ProcitajKolicine(tabela, m_formworkQuantities);
    m_dFreeWidth = settings.GetFreeWidth();
    m_dFreeHeight = settings.GetFreeHeight();
    m_vOrigin = CVektor2d(settings.GetMarginLeft(), settings.GetMarginBottom());
}

bool CCrtezTabele::IsUpToDate() const
{
    if (!m_bValid || !m_pSettings) return false;
    // Compares the live settings with the copies of the last Prepare and the row height the break
    // was made with; differences up to kTol count as unchanged.
    return std::fabs(m_pSettings->GetFreeWidth() - m_dFreeWidth) <= CTableBreak::kTol &&
           std::fabs(m_pSettings->GetFreeHeight() - m_dFreeHeight) <= CTableBreak::kTol &&
           std::fabs(m_break.GetRowHeight() - ReportRowHeight(*m_pSettings, false)) <= CTableBreak::kTol;
}

int CCrtezTabele::GetPageCount() const
{
    if (!m_bValid || !m_pTabela || !m_pSettings) return 0;
    if (!TableHasColumns(*m_pTabela, *m_pSettings)) return 0;
    return m_break.GetPageCount();
}

int CCrtezTabele::GetChapterPage(int chapter) const
{
    return m_bValid ? m_break.GetChapterPage(chapter) : -1;
}

int CCrtezTabele::MmToDevice(CGfxContext& gc, CDC* pDC, double mm) const
{
    const double svet = kontekst::Milimetara(gc, mm);
    const int dpi = VertikalnaRezolucija(pDC);
    // A layout measured at 96 dpi and drawn at 600 dpi gives 6.25; the cast keeps the division
    // from truncating that to 6.
    const double odnos = m_nLayoutDpiY != 0 && dpi != 0 ? (double)dpi / m_nLayoutDpiY : 1;
    return (int)kontekst::UUredjaj(gc, svet * odnos, 1);
}

CTacka2d GetCellTextAnchor(const CTacka2d& levo, const CTacka2d& desno, int poravnanje)
{
    switch (poravnanje)
    {
    case 0:
        return CTacka2d(levo.GetX() + kUvlacenje, levo.GetY());
    case 1:
        return CTacka2d((levo.GetX() + desno.GetX()) / 2, (levo.GetY() + desno.GetY()) / 2);
    case 2:
        return CTacka2d(desno.GetX() - kUvlacenje, desno.GetY());
    default:
        return levo;
    }
}

void DrawCellText(CGfxContext& gc, const CString& tekst, const CTacka2d& sidro, int poravnanje)
{
    int skup = 0;
    {
        kontekst::CPozajmljenDC dc(&gc);
        if (dc.DC()) skup = ::GetTextCharset(dc.DC()->m_hAttribDC);
    }
    const int strana = ClTranslator::ConvertCharsetToCodePage(skup);
    const CString t = ConvertAcadEscSeq(ConvertAcadUnicodeToANSI(tekst, strana), (unsigned char)skup, true);
    // Tested on the converted text, as the escapes may change what it contains.
    if (t.Find(L"#g") >= 0)
    {
        DrawMixedFontCellText(gc, t, sidro, poravnanje);
        return;
    }
    const unsigned vodoravno = poravnanje == 1 ? TA_CENTER : poravnanje == 2 ? TA_RIGHT : TA_LEFT;
    kontekst::Tekst(gc, t, sidro, vodoravno | TA_TOP);
}

void DrawMixedFontCellText(CGfxContext& gc, const CString& tekst, const CTacka2d& sidro, int poravnanje)
{
    long x = 0, y = 0;
    kontekst::UUredjaj(gc, sidro, x, y);
    // 0.6 mm of paper, as the anchor's inset.
    const long uvlacenje = kontekst::UUredjaj(gc, kUvlacenje, 1);
    kontekst::CPozajmljenDC dc(&gc);
    if (!dc.DC()) return;
    // TextOut2 starts at x, so the alignment is done by shifting: with x 500, an extent of 80 and
    // an inset of 10, centred text starts at 460 and right-aligned at 410.
    if (poravnanje == 1)
        x -= CMixedFont::GetTextExtent2(dc.DC(), tekst).cx / 2;
    else if (poravnanje == 2)
        x -= CMixedFont::GetTextExtent2(dc.DC(), tekst).cx + uvlacenje;
    else
        x += uvlacenje;
    CMixedFont::TextOut2(dc.DC(), CPoint((int)x, (int)y), tekst, CMixedFont::eHorzStart, CMixedFont::eVertTop,
                         nullptr);
}
