// The SNiP recapitulation written into the drawing: the element column, every steel-class block
// and the concrete block side by side in one band, however wide.
#include "report/tables/TableDrawingExport.h"
#include "report/tables/TableEntityWriter.h"
#include "report/model/Redovi.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/ReportSettings.h"
#include "host/HostAppServices.h"

#include <algorithm>

namespace
{
SSnipCell Celija(int deoArmature, int precnik, int deoBetona)
{
    SSnipCell c;
    c.nReinforcementPart = deoArmature;
    c.nDiameterIndex = precnik;
    c.nConcretePart = deoBetona;
    return c;
}

CString Tekst(const CPoglavlje& p, int i, const CFormatKolone& kol, const SSnipCell& celija)
{
    const ARed* red = i >= 0 && i < p.m_rows.GetSize() ? p.m_rows[i] : nullptr;
    return red ? red->GetText(kol, &celija) : CString();
}

// One chapter's rows f up to e below a head block of height H at the band top; every text but
// the title in the cell style.
struct SBlok
{
    CTableEntityWriter& pisac;
    CGabarit2d& gabarit;
    int mode;
    const CReportBojeIFontovi& bf;
    const CPoglavlje& p;
    int f;
    int e;
    double H, L, P, Hh, Bt;

    void Napis(const CString& t, const CTacka2d& vrh, double x0, double x1, double dubina, int ravnanje) const
    {
        const CTacka2d a(vrh.GetX() + x0, vrh.GetY() - dubina), b(vrh.GetX() + x1, vrh.GetY() - dubina);
        pisac.WriteText(mode, t, CellTextAnchor(a, b, ravnanje, pisac.m_dScale), ravnanje, 0);
    }
    void Vodoravna(const CTacka2d& vrh, double x0, double x1, double dubina) const
    {
        pisac.AddLine(CTacka2d(vrh.GetX() + x0, vrh.GetY() - dubina),
                      CTacka2d(vrh.GetX() + x1, vrh.GetY() - dubina), mode, gabarit);
    }
    void Uspravna(const CTacka2d& vrh, double x, double od, double doDubine) const
    {
        pisac.AddLine(CTacka2d(vrh.GetX() + x, vrh.GetY() - od),
                      CTacka2d(vrh.GetX() + x, vrh.GetY() - doDubine), mode, gabarit);
    }
    double Dubina(int i) const { return H + (i - f) * L; }
    void Polje(const CTacka2d& vrh, int i, double x0, double x1, const CString& t, int ravnanje) const
    {
        const double d = Dubina(i);
        Uspravna(vrh, x0, d, d + L);
        Uspravna(vrh, x1, d, d + L);
        Vodoravna(vrh, x0, x1, d + L);
        Napis(t, vrh, x0, x1, d + P, ravnanje);
    }

    void Elementi(const CTacka2d& C, const CFormatKolone& kol, double sirina, double Ht) const
    {
        Vodoravna(C, 0, sirina, 0);
        Vodoravna(C, 0, sirina, H);
        Uspravna(C, 0, 0, H);
        Uspravna(C, sirina, 0, H);
        pisac.m_font = bf.m_acadFontZaglavlja;
        Napis(kol.m_strNaslov, C, 0, sirina, Hh + Ht + 3 * P, 1);
        Napis(kol.m_strNaslov2, C, 0, sirina, 2 * Hh + Ht + 3 * P, 1);
        pisac.m_font = bf.m_acadFontTabela;
        for (int i = f; i < e; ++i)
            Polje(C, i, 0, sirina, Tekst(p, i, kol, Celija(-1, -1, -1)), kol.m_nRavnanje);
    }

    void Klasa(const CTacka2d& C, const CFormatKolone& kol, int precnika, double W, double X) const
    {
        const double xd = precnika * W, xk = xd + X;
        Vodoravna(C, 0, xk, 0);
        Vodoravna(C, 0, xk, H);
        Uspravna(C, 0, 0, H);
        Uspravna(C, xk, 0, H);
        Vodoravna(C, 0, xk, H / 2);
        Vodoravna(C, 0, xk, 3 * H / 4);
        Uspravna(C, xd, 3 * H / 4, H);
        Vodoravna(C, 0, xd, 7 * H / 8);
        pisac.m_font = bf.m_acadFontZaglavlja;
        Napis(kol.m_strNaslov, C, 0, xk, P, 1);
        Napis(kol.m_strNaslov2, C, 0, xk, Bt + P, 1);
        Napis(kol.m_strNaslovPodkolona, C, 0, xk, 2 * Bt + P, 1);
        Napis(Tekst(p, 0, kol, Celija(0, -1, -1)), C, 0, xd, 3 * H / 4, 1);
        Napis(kol.m_strNaslovZbira, C, xd, xk, 3 * H / 4 + P, 1);
        if (f < e)
            for (int d = 0; d < precnika; ++d)
            {
                Uspravna(C, d * W, 7 * H / 8, H);
                Uspravna(C, (d + 1) * W, 7 * H / 8, H);
                Napis(Tekst(p, f, kol, Celija(1, d, -1)), C, d * W, (d + 1) * W, 7 * H / 8, 1);
            }
        pisac.m_font = bf.m_acadFontTabela;
        for (int i = f; i < e; ++i)
        {
            for (int d = 0; d < precnika; ++d)
                Polje(C, i, d * W, (d + 1) * W, Tekst(p, i, kol, Celija(2, d, -1)), kol.m_nRavnanje);
            Polje(C, i, xd, xk, Tekst(p, i, kol, Celija(3, -1, -1)), kol.m_nRavnanje);
        }
    }

    void Beton(const CTacka2d& C, const CFormatKolone& kol, double W2, double X2) const
    {
        const double xk = W2 + X2;
        Vodoravna(C, 0, xk, 0);
        Vodoravna(C, 0, xk, H);
        Vodoravna(C, 0, xk, H / 2);
        Uspravna(C, 0, 0, H);
        Uspravna(C, xk, 0, H);
        Uspravna(C, W2, H / 2, H);
        pisac.m_font = bf.m_acadFontZaglavlja;
        Napis(kol.m_strNaslov, C, 0, xk, P, 1);
        Napis(gPyLang.Do(L"Marka"), C, 0, W2, 2 * Bt + P, 1);
        Napis(kol.m_strNaslovZbira, C, W2, xk, 2 * Bt + P, 1);
        Napis(kol.m_strNaslov2, C, W2, xk, 2 * Bt + P + Hh, 1);
        pisac.m_font = bf.m_acadFontTabela;
        for (int i = f; i < e; ++i)
        {
            const double d = Dubina(i);
            Uspravna(C, 0, d, d + L);
            Vodoravna(C, 0, xk, d + L);
            Polje(C, i, W2, xk, Tekst(p, i, kol, Celija(-1, -1, 1)), kol.m_nRavnanje);
            Napis(Tekst(p, i, kol, Celija(-1, -1, 0)), C, 0, W2, d + P, kol.m_nRavnanje);
        }
    }
};
} // namespace

void CTableDrawingExport::WriteSnipPage(const CTacka& point, CGabarit2d& extents, int mode,
                                        AcDbDatabase* drawing, int page)
{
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
    SSirineSnip sir = SirineSnip(format);
    sir.V *= sk;
    sir.W *= sk;
    sir.X *= sk;
    sir.W2 *= sk;
    sir.X2 *= sk;
    const CFormatKolone* element = sir.element >= 0 ? &format.m_Kolone[sir.element] : nullptr;
    const CFormatKolone* armatura = sir.armatura >= 0 ? &format.m_Kolone[sir.armatura] : nullptr;
    const CFormatKolone* beton = sir.beton >= 0 ? &format.m_Kolone[sir.beton] : nullptr;

    const int n = m_tabela.m_chapters.GetSize();
    const double R = m_break.GetRowHeight() * sk;
    const double Hh = m_break.GetHeaderRowHeight() * sk;
    const double Ht = m_break.GetTitleRowHeight() * sk;
    const double P = m_break.GetPadding() * sk;
    const double Bt = Ht + 2 * P;
    const double L = R + 2 * P;
    const double H = 4 * (Hh + 2 * P);
    const double betonSirina = beton ? sir.W2 + sir.X2 : 0;

    // The title band over every block of the table.
    double sirina = element ? sir.V : 0;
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
    const CTacka2d vrh = T0d;
    double x = 0;
    const int prvo = strana.m_nFirstChapter;
    const int f = std::max(0, strana.m_nFirstLine);
    bool elementNaCekanju = true;
    for (int c = std::max(prvo, 0); c < n && c <= strana.m_nLastChapter; ++c)
    {
        const CPoglavlje& p = m_tabela.m_chapters[c];
        const int e = std::min(p.m_rows.GetSize(), strana.m_nLastLine + 1);
        const SBlok blok{pisac, extents, mode, bf, p, f, e, H, L, P, Hh, Bt};
        auto elementi = [&]
        {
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
            x += SirinaKlaseSnip(p, sir);
        }
        if (beton && c == n - 1) blok.Beton(CTacka2d(vrh.GetX() + x, vrh.GetY()), *beton, sir.W2, sir.X2);
    }
}
