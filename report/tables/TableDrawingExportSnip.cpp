// The SNiP recapitulation written into the drawing: the element column, every steel-class block
// and the concrete block side by side in one band, however wide.
#include "report/tables/TableDrawingExport.h"
#include "report/tables/TableEntityWriter.h"
#include "report/tables/SnipBlok.h"
#include "report/model/Redovi.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/ReportSettings.h"
#include "host/HostAppServices.h"

#include <algorithm>

namespace
{
// The blocks' output in the drawing; every text but the title in the cell style.
struct SUCrtezu
{
    CTableEntityWriter& pisac;
    CGabarit2d& gabarit;
    int mode;
    const CReportBojeIFontovi& bf;

    void Napis(const CString& t, const CTacka2d& a, const CTacka2d& b, int ravnanje) const
    {
        // Role 0 picks the cell text style, while height and colour come from whatever was last
        // put into the writer's m_font.
        pisac.WriteText(mode, t, CellTextAnchor(a, b, ravnanje, pisac.m_dScale), ravnanje, 0);
    }
    void Linija(const CTacka2d& a, const CTacka2d& b) const { pisac.AddLine(a, b, mode, gabarit); }
    // The writer is shared, so this switch outlasts the call and holds for later texts until the
    // font is set again.
    void FontZaglavlja() const { pisac.m_font = bf.m_acadFontZaglavlja; }
    void FontTabele() const { pisac.m_font = bf.m_acadFontTabela; }
};
} // namespace

// Measuring and writing follow the same path, so both give the same geometry. The last chapter is
// taken as the concrete block and those before it as steel classes.
void CTableDrawingExport::WriteSnipPage(const CTacka& point, CGabarit2d& extents, int mode,
                                        AcDbDatabase* drawing, int page)
{
    // Cleared ahead of the early returns, so a refused page cannot hand back an old box; AddLine
    // grows it in mode 0 only.
    extents = CGabarit2d();
    if (!m_pSettings) return;
    const CReportSettings& s = *m_pSettings;
    AcDbDatabase* crtez = drawing ? drawing : acdbHostApplicationServices()->workingDatabase();
    const CCoordMapping mapiranje = MapiranjeTekucegUcs();
    CTableEntityWriter pisac(mapiranje, crtez);
    const CReportBojeIFontovi& bf = s.m_BojeIFontovi;
    pisac.m_nLineColor = bf.m_nAcadBojaTabele;
    pisac.m_font = bf.m_acadFontNaslova;

    if (!m_bValid || page < 0 || page >= m_break.GetPageCount()) return;
    CPrelomljenaStrana strana;
    if (!m_break.GetPage(page, strana)) return;
    const CFormatTabele format = s.FormatTabele(eRekapitulacijaSipkeSNIP);
    if (format.m_Kolone.GetSize() == 0) return;
    const double sk = pisac.m_dScale;
    // The widths turn from paper metres into drawing units here, once: with sk = 100 a width of
    // 0.03 becomes 3. The column indices in the same struct stay unscaled.
    SSirineSnip sir = SirineSnip(format);
    sir.V *= sk;
    sir.W *= sk;
    sir.X *= sk;
    sir.W2 *= sk;
    sir.X2 *= sk;
    // A negative index means the format lacks that column; the null pointer then skips its block
    // further down.
    const CFormatKolone* element = sir.element >= 0 ? &format.m_Kolone[sir.element] : nullptr;
    const CFormatKolone* armatura = sir.armatura >= 0 ? &format.m_Kolone[sir.armatura] : nullptr;
    const CFormatKolone* beton = sir.beton >= 0 ? &format.m_Kolone[sir.beton] : nullptr;

    const int n = m_tabela.m_chapters.GetSize();
    const double R = m_break.GetRowHeight() * sk;
    const double Hh = m_break.GetHeaderRowHeight() * sk;
    const double Ht = m_break.GetTitleRowHeight() * sk;
    const double P = m_break.GetPadding() * sk;
    // Heights with padding above and below: with Ht = 0.8 and P = 0.1 the title band is 1.0 high.
    const double Bt = Ht + 2 * P;
    const double L = R + 2 * P;
    const double H = 4 * (Hh + 2 * P);
    const double betonSirina = beton ? sir.W2 + sir.X2 : 0;

    // The title band over every block of the table.
    double sirina = element ? sir.V : 0;
    // Sums the table's chapters, not just the page's, so the title band is equally wide on each
    // page. Three chapters give two class widths and one concrete width.
    for (int c = 0; c < n; ++c)
        sirina += c == n - 1 ? betonSirina : SirinaKlaseSnip(m_tabela.m_chapters[c], sir);
    const CTacka2d T0 = mapiranje.To2d(point);
    const CTacka2d T1(T0.GetX() + sirina, T0.GetY());
    auto linija = [&](const CTacka2d& a, const CTacka2d& b) { pisac.AddLine(a, b, mode, extents); };
    const CTacka2d T0d(T0.GetX(), T0.GetY() - Bt), T1d(T1.GetX(), T1.GetY() - Bt);
    linija(T0, T1);
    linija(T0, T0d);
    linija(T1, T1d);
    linija(T0d, T1d);
    const CTacka2d naslovA(T0.GetX(), T0.GetY() - P), naslovB(T1.GetX(), T1.GetY() - P);
    pisac.WriteText(mode, format.m_strNaslov, CellTextAnchor(naslovA, naslovB, format.m_nRavnanjeNaslova, sk),
                    format.m_nRavnanjeNaslova, 1);

    // One band: the page's rows of every chapter.
    const SUCrtezu izlaz{pisac, extents, mode, bf};
    const CTacka2d vrh = T0d;
    double x = 0;
    const int prvo = strana.m_nFirstChapter;
    const int f = std::max(0, strana.m_nFirstLine);
    bool elementNaCekanju = true;
    for (int c = std::max(prvo, 0); c < n && c <= strana.m_nLastChapter; ++c)
    {
        const CPoglavlje& p = m_tabela.m_chapters[c];
        const int e = std::min(p.m_rows.GetSize(), strana.m_nLastLine + 1);
        const snipblok::TBlok<SUCrtezu> blok{izlaz, p, f, e, H, L, P, Hh, Bt};
        auto elementi = [&]
        {
            // The element column is drawn once, from the first chapter the loop reaches; without
            // it x stays 0 and the blocks start at the left edge.
            if (!elementNaCekanju) return;
            elementNaCekanju = false;
            if (!element) return;
            blok.Elementi(vrh, *element, sir.V, Ht);
            x = sir.V;
        };
        elementi();
        if (armatura && c < n - 1)
        {
            blok.Klasa(CTacka2d(vrh.GetX() + x, vrh.GetY()), *armatura, BrojPrecnikaSnip(p), sir.W, sir.X);
            // Moves past the block just drawn: with V = 3 and a first class 5 wide, the next block
            // starts at 8.
            x += SirinaKlaseSnip(p, sir);
        }
        if (beton && c == n - 1) blok.Beton(CTacka2d(vrh.GetX() + x, vrh.GetY()), *beton, sir.W2, sir.X2);
    }
}
