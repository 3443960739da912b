#include "report/tables/TableDrawingExport.h"
#include "report/tables/TableEntityWriter.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/ReportSettings.h"
#include "host/CoordSystems.h"
#include "host/HostAppServices.h"

namespace
{
// The current UCS as a plane mapping.
CCoordMapping MapiranjeUcs()
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    AcGePoint3d o;
    AcGeVector3d x, y, z;
    ucs.getCoordSystem(o, x, y, z);
    int greska = 0;
    return CCoordMapping(CTacka(o), CVektor(x.x, x.y, x.z), CVektor(y.x, y.y, y.z), greska,
                         CToler::gDefltTol);
}

int Sadrzaj(const CFormatKolone& k)
{
    return k.m_pSadrzaj ? k.m_pSadrzaj->Sadrzaj() : -1;
}

bool Napomena(int tip, const CFormatKolone& k)
{
    return ((tip == eSpecifikacijaSipke || tip == eSpecifikacijaSipke2) && Sadrzaj(k) == 9) ||
           ((tip == eSpecifikacijaMreze || tip == eSpecifikacijaMreze2) && Sadrzaj(k) == 7);
}
} // namespace

void CTableDrawingExport::Prepare(const CTabela& source, CReportSettings* settings,
                                  AProgressController* progress)
{
    m_tabela = source;
    m_pSettings = settings;
    m_bValid = false;
    if (settings)
    {
        FitTableSketchesToColumn(m_tabela, *settings, nullptr, progress);
        m_bValid = m_break.BreakTableIntoPages(*settings, m_tabela, nullptr, 0);
    }
    m_bPrepared = true;
}

CVektor2d CTableDrawingExport::MeasurePage(int page)
{
    CGabarit2d gabarit;
    WritePage(CTacka(0, 0, 0), gabarit, 0, nullptr, page);
    if (gabarit.IsEmptyPoX() || gabarit.IsEmptyPoY()) return CVektor2d(0, 0);
    return CVektor2d(gabarit.GetDeltaX(), gabarit.GetDeltaY());
}

void CTableDrawingExport::WritePage(const CTacka& point, CGabarit2d& extents, int mode, AcDbDatabase* drawing,
                                    int page)
{
    extents = CGabarit2d();
    const int tip = m_tabela.GetTableType();
    if (tip == eRekapitulacijaSipkeSNIP)
    {
        WriteSnipPage(point, extents, mode, drawing, page);
        return;
    }
    if (!m_pSettings) return;
    const CReportSettings& s = *m_pSettings;
    const CCoordMapping mapiranje = MapiranjeUcs();
    CTableEntityWriter pisac(mapiranje, drawing);
    const CReportBojeIFontovi& bf = s.m_BojeIFontovi;
    pisac.m_nLineColor = bf.m_nAcadBojaTabele;
    pisac.m_font = bf.m_acadFontNaslova;

    if (!m_bValid || page < 0 || page >= m_break.GetPageCount() || tip == -1) return;
    CPrelomljenaStrana strana;
    if (!m_break.GetPage(page, strana)) return;
    const CFormatTabele format = s.FormatTabele((ETipTabele)tip);
    const int nk = format.m_Kolone.GetSize();
    if (nk == 0) return;

    const double sk = pisac.m_dScale;
    OCArray<double> sirine, levo, desno;
    for (int i = 0; i < nk; ++i)
        sirine.Add(format.m_Kolone[i].m_dSirina * sk);
    if (!DistributeColumnWidths(s.GetFreeWidth() * sk, sirine, levo, desno)) return;
    const double Wt = desno[nk - 1];
    const int n = m_tabela.m_chapters.GetSize();
    const double TB = m_break.GetTopBlockHeight(false) * sk;
    const double Hh = m_break.GetHeaderRowHeight() * sk;
    const double P = m_break.GetPadding() * sk;
    const double Bt = m_break.GetTitleRowHeight() * sk + 2 * P;
    const double Bg = m_break.GetGroupBandHeight() * sk;
    const double Bc = m_break.GetChapterHeadHeight() * sk;

    const CTacka2d Q2 = mapiranje.To2d(point);
    auto tacka = [&](double x, double y) { return CTacka2d(Q2.GetX() + x, Q2.GetY() + y); };
    auto linija = [&](double x0, double y0, double x1, double y1)
    { pisac.AddLine(tacka(x0, y0), tacka(x1, y1), mode, extents); };
    auto tekst = [&](const CString& t, double x0, double x1, double y, int ravnanje, int uloga)
    { pisac.WriteText(mode, t, CellTextAnchor(tacka(x0, y), tacka(x1, y), ravnanje, sk), ravnanje, uloga); };
    // A band of height h from the top y, sides at every column edge.
    auto pojas = [&](double y, double h, bool kolone)
    {
        linija(0, y - h, Wt, y - h);
        linija(0, y, 0, y - h);
        for (int c = 0; c < nk; ++c)
            if (kolone || c == nk - 1) linija(desno[c], y, desno[c], y - h);
    };

    // Title and column heads.
    CString naslov = format.m_strNaslov;
    const int prvo = std::min(strana.m_nFirstChapter, n - 1);
    linija(0, 0, Wt, 0);
    pojas(0, Bt, false);
    tekst(naslov, 0, Wt, -P, format.m_nRavnanjeNaslova, 1);
    const double glava = TB - Bt + Bg;
    pojas(-Bt, glava, true);
    pisac.m_font = bf.m_acadFontZaglavlja;
    for (int c = 0; c < nk; ++c)
    {
        const CFormatKolone& kol = format.m_Kolone[c];
        tekst(kol.m_strNaslov, levo[c], desno[c], -Bt - Bg - P, 1, 2);
        tekst(kol.m_strNaslov2, levo[c], desno[c], -Bt - Bg - P - Hh, 1, 2);
    }

    // Chapters and rows; the recorded line heights include the chapter heads.
    const OCArray<double>& visine = strana.m_lineHeights;
    auto visina = [&](int k) { return k >= 0 && k < visine.GetSize() ? visine[k] * sk : 0.0; };
    double y = -(Bt + glava);
    int k = 0;
    for (int c = std::max(strana.m_nFirstChapter, 0); c <= strana.m_nLastChapter && c < n; ++c)
    {
        const CPoglavlje& p = m_tabela.m_chapters[c];
        const int prvaLinija = c == strana.m_nFirstChapter ? strana.m_nFirstLine : 0;
        const int poslednja = c == strana.m_nLastChapter ? strana.m_nLastLine : p.m_rows.GetSize();
        if (!p.HasContent() || !p.m_bShown) continue;
        if (prvaLinija == 0)
        {
            if (!(n == 1 && p.m_strTitle.IsEmpty()))
            {
                pisac.m_font = bf.m_acadFontZaglavlja;
                pojas(y, Bc, false);
                tekst(p.m_strTitle, 0, Wt, y - P, 1, 2);
                y -= Bc;
            }
            ++k;
        }
        pisac.m_font = bf.m_acadFontTabela;
        for (int r = std::max(prvaLinija - 1, 0); r < p.m_rows.GetSize() && r < poslednja; ++r, ++k)
        {
            const ARed* red = p.m_rows[r];
            const double h = visina(k) > 0 ? visina(k) : m_break.GetRowHeight() * sk + 2 * P;
            if (red)
                for (int i = 0; i < nk; ++i)
                {
                    const CFormatKolone& kol = format.m_Kolone[i];
                    const CString t = red->GetText(kol, nullptr);
                    if (!Napomena(tip, kol))
                    {
                        tekst(t, levo[i], desno[i], y - P, kol.m_nRavnanje, 0);
                        continue;
                    }
                    CStringArray linije;
                    pisac.WrapText(tacka(levo[i], 0), tacka(desno[i], 0), t, linije);
                    if (linije.GetSize() > 1)
                        pisac.WriteTextLines(mode, linije,
                                             CellTextAnchor(tacka(levo[i], y - h / 2),
                                                            tacka(desno[i], y - h / 2), kol.m_nRavnanje, sk),
                                             kol.m_nRavnanje);
                    else
                        tekst(t, levo[i], desno[i], y - P, kol.m_nRavnanje, 0);
                }
            pojas(y, h, true);
            y -= h;
        }
    }
    (void)prvo;
}

void CTableDrawingExport::WriteSnipPage(const CTacka&, CGabarit2d& extents, int, AcDbDatabase*, int)
{
    extents = CGabarit2d();
}
