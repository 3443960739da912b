#include "report/model/CitacDokumenta.h"
#include "report/model/Izvestaj.h"
#include "report/model/PrelomTabele.h"
#include "report/model/Redovi.h"
#include "report/tables/CrtezTabele.h"
#include "report/tables/tests/ZapisStrane.h"
#include "testkit/DokumentFixture.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfxcontext/GfxContext.h"
#include "settings/ReportSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
using zapisstrane::Px;
using zapisstrane::Snimi;
using zapisstrane::SZapisStrane;

const wchar_t* const kPrecnici[] = {L"%%c10", L"%%c12", L"%%c14", L"%%c16"};

// A steel class: one row per element, each with the masses given (a shorter list: a row with
// fewer diameters).
CPoglavlje Klasa(const wchar_t* klasa, const std::vector<std::vector<double>>& mase)
{
    CPoglavlje p;
    p.m_strTitle = klasa;
    for (size_t r = 0; r < mase.size(); ++r)
    {
        auto* red = new CRedRekapitulacijeSipkeSNIP;
        red->m_strElement.Format(L"E%d", (int)r + 1);
        red->m_reinforcement.m_strSteelClass = klasa;
        double ukupno = 0;
        for (size_t d = 0; d < mase[r].size(); ++d)
        {
            red->m_reinforcement.m_diameters.Add(kPrecnici[d]);
            red->m_reinforcement.m_masses.Add(mase[r][d]);
            red->m_reinforcement.m_unitWeights.Add(0.617 + d);
            ukupno += mase[r][d];
        }
        red->m_reinforcement.m_dTotal = ukupno;
        p.m_rows.Add(red);
    }
    return p;
}

CPoglavlje Beton(int elemenata)
{
    CPoglavlje p;
    for (int r = 0; r < elemenata; ++r)
    {
        auto* red = new CRedRekapitulacijeSipkeSNIP;
        red->m_strElement.Format(L"E%d", r + 1);
        red->m_concrete.m_strConcrete = L"C25/30";
        red->m_concrete.m_dVolume = 2.5 * (r + 1);
        p.m_rows.Add(red);
    }
    return p;
}

// Classes of equal diameter counts, one row per element, then the concrete chapter.
CTabela Tabela(int klasa, int precnika, int elemenata = 2)
{
    CTabela t;
    std::vector<double> mase;
    for (int d = 0; d < precnika; ++d)
        mase.push_back(10.0 + d);
    mase[0] = 0;
    for (int k = 0; k < klasa; ++k)
    {
        CString ime;
        ime.Format(L"K%d", k + 1);
        t.m_chapters.Add(Klasa(ime, std::vector<std::vector<double>>(elemenata, mase)));
    }
    t.m_chapters.Add(Beton(elemenata));
    return t;
}

class StranaSnipTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        m_s.SetMargin(emtRight, m_s.GetPaperWidth() - m_s.GetMarginLeft() - 0.18);
        Kolone(true, true, true);
    }

    // The format of the sizes; a column left out is not in the format.
    void Kolone(bool element, bool armatura, bool beton)
    {
        CFormatTabele& f = m_s.FormatTabele(eRekapitulacijaSipkeSNIP);
        f.m_strNaslov = L"Rekapitulacija";
        f.m_Kolone.RemoveAll();
        auto dodaj = [&](int sadrzaj, double sirina, double podkolona, const wchar_t* naslov)
        {
            CFormatKolone k = CReportSettings::NovaKolona(eRekapitulacijaSipkeSNIP, sadrzaj, sirina);
            k.m_dSirinaPodkolone = podkolona;
            k.m_strNaslov = naslov;
            k.m_nBrojDecimala = 1;
            k.m_strNaslovPodkolona = L"Precnik";
            k.m_strNaslovZbira = L"Ukupno";
            f.m_Kolone.Add(k);
        };
        if (element) dodaj(0, V, 0, L"Oznaka");
        if (armatura) dodaj(1, X, W, L"Armatura");
        if (beton) dodaj(2, X2, W2, L"Beton");
        if (beton) f.m_Kolone[f.m_Kolone.GetSize() - 1].m_nRavnanje = 2;
    }

    // Page 0 recorded, with the measures the drawing used.
    SZapisStrane Snimi(CTabela& t, int strana = 0)
    {
        return zapisstrane::Snimi(m_s,
                                  [&](CGfxContext& gc)
                                  {
                                      CCrtezTabele crtez;
                                      crtez.PrepareFull(m_s, gc, t);
                                      m_bValjan = crtez.GetPageCount() > 0;
                                      const CTableBreak& b = crtez.m_break;
                                      m_P = b.GetPadding();
                                      m_L = b.GetRowHeight() + 2 * m_P;
                                      m_Bt = b.GetTitleRowHeight() + 2 * m_P;
                                      m_H = 4 * (b.GetHeaderRowHeight() + 2 * m_P);
                                      m_Q0 = m_s.GetMarginBottom() + b.GetFreeHeight(false);
                                      m_nLinija = 0;
                                      CPrelomljenaStrana p;
                                      if (b.GetPage(strana, p)) m_nLinija = p.m_lineHeights.GetSize();
                                      crtez.DrawPage(gc, CTacka2d(0, 0), strana);
                                  });
    }
    int Dx(double x) const { return Px(m_s.GetMarginLeft() + x); }
    int Dy(double dubina) const { return Px(m_s.GetPaperHeight() - m_Q0 + dubina); }
    // The cell text as the row gives it in a column of the format (0 element, 1 steel, 2 concrete).
    CString Celija(const CTabela& t, int c, int r, int kolona, int deo, int precnik, int beton)
    {
        const CFormatTabele& f = m_s.FormatTabele(eRekapitulacijaSipkeSNIP);
        SSnipCell celija;
        celija.nReinforcementPart = deo;
        celija.nDiameterIndex = precnik;
        celija.nConcretePart = beton;
        return t.m_chapters[c].m_rows[r]->GetText(f.m_Kolone[kolona], &celija);
    }
    static int Broj(const SZapisStrane& z, const CString& t)
    {
        int n = 0;
        for (const auto& e : z.tekstovi)
            n += e.first == t;
        return n;
    }
    // A horizontal line at device y from x0 to x1 (each within 2 pixels).
    static bool ImaVodoravnu(const SZapisStrane& z, int y, int x0, int x1)
    {
        for (const auto& d : z.duzi)
            if (std::abs(d.first.y - y) <= 2 && std::abs(d.second.y - y) <= 2 &&
                std::abs(std::min(d.first.x, d.second.x) - x0) <= 2 &&
                std::abs(std::max(d.first.x, d.second.x) - x1) <= 2)
                return true;
        return false;
    }
    static int NajdesnijeX(const SZapisStrane& z)
    {
        int x = -1;
        for (const auto& d : z.duzi)
            x = std::max({x, (int)d.first.x, (int)d.second.x});
        return x;
    }

    static constexpr double V = 0.03, W = 0.012, X = 0.015, W2 = 0.02, X2 = 0.02;
    CReportSettings m_s;
    bool m_bValjan = false;
    double m_P = 0, m_L = 0, m_Bt = 0, m_H = 0, m_Q0 = 0;
    int m_nLinija = 0;
};

TEST_F(StranaSnipTest, TwoClassesAndTheConcreteInOneBand)
{
    CTabela t = Tabela(2, 3);
    const SZapisStrane z = Snimi(t);
    ASSERT_TRUE(m_bValjan);
    const double sirina = V + 2 * (3 * W + X) + W2 + X2;
    // The title band spans exactly the blocks.
    EXPECT_TRUE(ImaVodoravnu(z, Dy(-m_Bt), Dx(0), Dx(sirina)));
    EXPECT_TRUE(ImaVodoravnu(z, Dy(0), Dx(0), Dx(sirina)));
    EXPECT_NEAR(NajdesnijeX(z), Dx(sirina), 2);
    EXPECT_EQ(1, Broj(z, L"Rekapitulacija"));
    // One band: every element once.
    EXPECT_EQ(1, Broj(z, L"E1"));
    EXPECT_EQ(1, Broj(z, L"E2"));
    // The head block of each class: lines at H/2 and 3H/4 across it, 7H/8 over its diameters.
    for (int k = 0; k < 2; ++k)
    {
        SCOPED_TRACE(k);
        const double x0 = V + k * (3 * W + X), xd = x0 + 3 * W, xk = xd + X;
        EXPECT_TRUE(ImaVodoravnu(z, Dy(m_H / 2), Dx(x0), Dx(xk)));
        EXPECT_TRUE(ImaVodoravnu(z, Dy(3 * m_H / 4), Dx(x0), Dx(xk)));
        EXPECT_TRUE(ImaVodoravnu(z, Dy(7 * m_H / 8), Dx(x0), Dx(xd)));
        EXPECT_TRUE(ImaVodoravnu(z, Dy(m_H), Dx(x0), Dx(xk)));
        EXPECT_TRUE(ImaVodoravnu(z, Dy(m_H + 2 * m_L), Dx(xd), Dx(xk)));
    }
    // The concrete block's head line at H/2 and its rows' bottom lines.
    const double xb = V + 2 * (3 * W + X);
    EXPECT_TRUE(ImaVodoravnu(z, Dy(m_H / 2), Dx(xb), Dx(xb + W2 + X2)));
    EXPECT_TRUE(ImaVodoravnu(z, Dy(m_H + m_L), Dx(xb), Dx(xb + W2 + X2)));
    // The diameter heads once per class, converted to the diameter sign.
    EXPECT_EQ(0, Broj(z, L"%%c10"));
    int glava10 = 0;
    for (const auto& e : z.tekstovi)
        if (e.first.GetLength() == 3 && e.first.Right(2) == L"10")
        {
            ++glava10;
            EXPECT_NEAR(e.second.y, Dy(7 * m_H / 8), 2);
        }
    EXPECT_EQ(2, glava10);
    // The break counted the same band: the heads of the first and the last chapter, and the
    // last chapter's rows.
    EXPECT_EQ(2 + 2, m_nLinija);
}

TEST_F(StranaSnipTest, AClassTooManyStartsASecondBand)
{
    CTabela t = Tabela(3, 3);
    const SZapisStrane z = Snimi(t);
    ASSERT_TRUE(m_bValjan);
    // Only the first band has a title band, as wide as its two classes.
    EXPECT_EQ(1, Broj(z, L"Rekapitulacija"));
    EXPECT_TRUE(ImaVodoravnu(z, Dy(-m_Bt), Dx(0), Dx(V + 2 * (3 * W + X))));
    // The second band starts below the first with the element column and rows from 0.
    const double drugi = m_H + 2 * m_L;
    EXPECT_EQ(2, Broj(z, L"E1"));
    EXPECT_EQ(2, Broj(z, L"E2"));
    std::vector<int> e1;
    for (const auto& e : z.tekstovi)
        if (e.first == L"E1") e1.push_back(e.second.y);
    ASSERT_EQ(2u, e1.size());
    EXPECT_NEAR(e1[0], Dy(m_H + m_P), 2);
    EXPECT_NEAR(e1[1], Dy(drugi + m_H + m_P), 2);
    EXPECT_TRUE(ImaVodoravnu(z, Dy(drugi), Dx(0), Dx(V)));
    EXPECT_TRUE(ImaVodoravnu(z, Dy(drugi + m_H / 2), Dx(V), Dx(V + 3 * W + X)));
    EXPECT_TRUE(ImaVodoravnu(z, Dy(drugi + m_H / 2), Dx(V + 3 * W + X), Dx(V + 3 * W + X + W2 + X2)));
    EXPECT_EQ(1, Broj(z, L"K3"));
    // Nothing past the free width.
    EXPECT_LE(NajdesnijeX(z), Dx(0.18) + 1);
}

// Elements over several pages: every page draws its own rows in every class of the band, the
// diameter heads once per class, and nothing below the free height.
TEST_F(StranaSnipTest, RowsOverSeveralPages)
{
    const int elemenata = 80;
    CTabela t = Tabela(2, 3, elemenata);
    std::vector<int> puta(elemenata + 1, 0);
    int strana = 0;
    for (;; ++strana)
    {
        SCOPED_TRACE(strana);
        const SZapisStrane z = Snimi(t, strana);
        if (z.duzi.empty()) break;
        int redova = 0, prvi = -1;
        for (const auto& e : z.tekstovi)
            if (e.first.GetLength() > 1 && e.first[0] == L'E')
            {
                const int i = std::stoi(std::wstring(e.first.GetString() + 1));
                ASSERT_GE(i, 1);
                ASSERT_LE(i, elemenata);
                ++puta[i];
                if (prvi < 0)
                {
                    prvi = i;
                    EXPECT_NEAR(e.second.y, Dy(m_H + m_P), 2);
                }
                ++redova;
            }
        EXPECT_GT(redova, 0);
        EXPECT_EQ(2 * redova, Broj(z, L"-"));
        int glava = 0;
        for (const auto& e : z.tekstovi)
            glava += e.first.GetLength() == 3 && e.first[0] != L'E' && e.first.Right(2) == L"10";
        EXPECT_EQ(2, glava);
        EXPECT_LE(z.najnize, Px(m_s.GetPaperHeight() - m_s.GetMarginBottom()) + 2);
    }
    EXPECT_GE(strana, 2);
    for (int i = 1; i <= elemenata; ++i)
        EXPECT_EQ(1, puta[i]) << i;
}

// The break's band test and the drawing's are one: a sum within the tolerance of the free width
// is one band in both, a sum beyond it two in both.
TEST_F(StranaSnipTest, BandAtTheFreeWidthIsTheSameInTheBreakAndTheDrawing)
{
    const double tol = CToler::gDefltTol.GetTackaToler();
    const struct
    {
        double visak;
        int bandova;
    } slucajevi[] = {{0, 1}, {tol / 2, 1}, {-tol, 1}, {2 * tol, 2}, {100 * tol, 2}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.visak);
        CFormatTabele& f = m_s.FormatTabele(eRekapitulacijaSipkeSNIP);
        f.m_Kolone[2].m_dSirina = m_s.GetFreeWidth() + s.visak - (V + 2 * (3 * W + X) + W2);
        CTabela t = Tabela(2, 3);
        const SZapisStrane z = Snimi(t);
        ASSERT_TRUE(m_bValjan);
        EXPECT_EQ(s.bandova, Broj(z, L"E1"));
        // One band: two heads and the concrete rows; two bands: the second class's rows too.
        EXPECT_EQ(s.bandova == 1 ? 4 : 7, m_nLinija);
    }
}

TEST_F(StranaSnipTest, Values)
{
    CTabela t = Tabela(1, 3);
    const SZapisStrane z = Snimi(t);
    ASSERT_TRUE(m_bValjan);
    // A mass of 0 prints "-", once per element; the others and the class total as the row
    // formats them.
    ASSERT_EQ(CString(L"-"), Celija(t, 0, 0, 1, 2, 0, -1));
    EXPECT_EQ(2, Broj(z, L"-"));
    const CString masa = Celija(t, 0, 0, 1, 2, 1, -1);
    ASSERT_NE(CString(L"-"), masa);
    EXPECT_EQ(2, Broj(z, masa));
    const double xd = V + 3 * W, xk = xd + X;
    const CString ukupno = Celija(t, 0, 1, 1, 3, -1, -1);
    // With the reinforcement column's alignment.
    const double levo = m_s.GetMarginLeft();
    const int ravnanje = m_s.FormatTabele(eRekapitulacijaSipkeSNIP).m_Kolone[1].m_nRavnanje;
    const CTacka2d sidro = GetCellTextAnchor(CTacka2d(levo + xd, 0), CTacka2d(levo + xk, 0), ravnanje);
    int ukupnih = 0;
    for (const auto& e : z.tekstovi)
        if (e.first == ukupno)
        {
            ++ukupnih;
            EXPECT_NEAR(e.second.x, Px(sidro.GetX()), 2);
        }
    EXPECT_EQ(2, ukupnih);
    // The steel class over the diameter part, the total's head over the total.
    EXPECT_NEAR(z.Tacka(L"K1").x, Px(levo + (V + xd) / 2), 2);
    EXPECT_NEAR(z.Tacka(L"K1").y, Dy(3 * m_H / 4), 2);
    // The concrete, right-aligned as its column: class and volume.
    const double xb = xk, xv = xb + W2, xe = xv + X2;
    EXPECT_NEAR(z.Tacka(L"C25/30").x, Px(m_s.GetMarginLeft() + xv - 0.0006), 2);
    const CString zapremina = Celija(t, 1, 1, 2, -1, -1, 1);
    ASSERT_FALSE(zapremina.IsEmpty());
    EXPECT_NEAR(z.Tacka(zapremina).x, Px(m_s.GetMarginLeft() + xe - 0.0006), 2);
    EXPECT_NEAR(z.Tacka(zapremina).y, Dy(m_H + m_L + m_P), 2);
    const CString marka = gPyLang.Do(L"Marka");
    ASSERT_TRUE(z.Ima(marka));
    EXPECT_NEAR(z.Tacka(marka).x, Px(m_s.GetMarginLeft() + (xb + xv) / 2), 2);
    EXPECT_NEAR(z.Tacka(L"Beton").x, Px(m_s.GetMarginLeft() + (xb + xe) / 2), 2);
}

// A row with fewer diameters than the chapter's first row leaves the cells it lacks empty.
TEST_F(StranaSnipTest, ShortRowLeavesItsMissingCellsEmpty)
{
    CTabela t;
    t.m_chapters.Add(Klasa(L"K1", {{1, 2, 3}, {4}}));
    t.m_chapters.Add(Beton(2));
    const SZapisStrane z = Snimi(t);
    ASSERT_TRUE(m_bValjan);
    // Each mass once, the second row's one mass and its total; nothing of the cells it lacks.
    EXPECT_EQ(CString(), Celija(t, 0, 1, 1, 2, 2, -1));
    std::vector<CString> tekstovi;
    for (int d = 0; d < 3; ++d)
        tekstovi.push_back(Celija(t, 0, 0, 1, 2, d, -1));
    tekstovi.push_back(Celija(t, 0, 0, 1, 3, -1, -1));
    tekstovi.push_back(Celija(t, 0, 1, 1, 2, 0, -1));
    int brojeva = 0;
    for (const auto& e : z.tekstovi)
        for (const CString& b : tekstovi)
            brojeva += e.first == b;
    // The second row's total equals its one mass: drawn twice.
    EXPECT_EQ(6, brojeva);
    // The short row's cells still have their lines: three diameter cells and the total.
    EXPECT_TRUE(ImaVodoravnu(z, Dy(m_H + 2 * m_L), Dx(V), Dx(V + W)));
    EXPECT_TRUE(ImaVodoravnu(z, Dy(m_H + 2 * m_L), Dx(V + 2 * W), Dx(V + 3 * W)));
}

TEST_F(StranaSnipTest, MissingColumns)
{
    const double sirinaKlasa = 2 * (3 * W + X);
    const struct
    {
        bool element, beton;
        double levo, desno;
    } slucajevi[] = {
        {true, false, 0, V + sirinaKlasa},
        {false, true, 0, sirinaKlasa + W2 + X2},
        {false, false, 0, sirinaKlasa},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.element) + std::to_string(s.beton));
        Kolone(s.element, true, s.beton);
        CTabela t = Tabela(2, 3);
        const SZapisStrane z = Snimi(t);
        ASSERT_TRUE(m_bValjan);
        EXPECT_TRUE(ImaVodoravnu(z, Dy(-m_Bt), Dx(s.levo), Dx(s.desno)));
        EXPECT_NEAR(NajdesnijeX(z), Dx(s.desno), 2);
        EXPECT_EQ(s.beton, z.Ima(gPyLang.Do(L"Marka")));
        EXPECT_EQ(s.beton, z.Ima(L"C25/30"));
        EXPECT_EQ(s.element ? 1 : 0, Broj(z, L"E1"));
        // Without the element column the first class starts at the table's left edge.
        const double x0 = s.element ? V : 0;
        EXPECT_TRUE(ImaVodoravnu(z, Dy(m_H / 2), Dx(x0), Dx(x0 + 3 * W + X)));
    }
    // Without the concrete its width counts 0: three classes that fit only so stay in one band.
    Kolone(true, true, false);
    CFormatTabele& f = m_s.FormatTabele(eRekapitulacijaSipkeSNIP);
    f.m_Kolone[1].m_dSirinaPodkolone = 0.01;
    CTabela t = Tabela(3, 3);
    const SZapisStrane z = Snimi(t);
    ASSERT_TRUE(m_bValjan);
    EXPECT_EQ(1, Broj(z, L"E1"));
    EXPECT_EQ(1, Broj(z, L"K3"));
}

// The preview's sample: the element column, the first class and the concrete in the first band,
// written as a PNG to look at.
TEST_F(StranaSnipTest, SampleOfThePreview)
{
    CCitacDokumenta citac(nullptr);
    CPoglavlje p;
    citac.FillSampleRows(m_s, eRekapitulacijaSipkeSNIP, p);
    ASSERT_EQ(1, p.m_rows.GetSize());
    CTabela t;
    t.m_chapters.Add(p);
    const SZapisStrane z = Snimi(t);
    ASSERT_TRUE(m_bValjan);
    const double sirina = V + 3 * W + X + W2 + X2;
    EXPECT_TRUE(ImaVodoravnu(z, Dy(-m_Bt), Dx(0), Dx(sirina)));
    EXPECT_TRUE(z.Ima(L"RA1"));
    EXPECT_TRUE(z.Ima(gPyLang.Do(L"Marka")));
    EXPECT_TRUE(z.Ima(Celija(t, 0, 0, 1, 3, -1, -1)));
    EXPECT_NEAR(z.Tacka(L"RA1").x, Px(m_s.GetMarginLeft() + V + 1.5 * W), 2);
    EXPECT_NEAR(z.Tacka(gPyLang.Do(L"Marka")).x, Px(m_s.GetMarginLeft() + V + 3 * W + X + W2 / 2), 2);
    EXPECT_EQ(1, Broj(z, gPySubLang.Do(L"Oplata")));

    // Drawn on a 96-dpi memory surface: the built-in format and two bands of a real table.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "stv_report_pages";
    std::filesystem::create_directories(folder);
    const int w = Px(m_s.GetPaperWidth()), h = Px(m_s.GetPaperHeight());
    auto slika = [&](CReportSettings& s, CTabela& tabela, const std::string& ime)
    {
        CDC povrsina;
        povrsina.Attach(gfx::CreateSurfaceDC(w, h));
        CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(s.GetPaperWidth(), s.GetPaperHeight())),
                       CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, w, h)), 0);
        gc.SetBackgroundColor(0xFFFFFF);
        gc.InitializePaintDC(&povrsina, 1.0);
        CDC* dc = gc.GetSafeDC();
        dc->FillSolidRect(CRect(0, 0, w, h), 0xFFFFFF);
        gc.ReleaseSafeDC();
        CCrtezTabele crtez;
        crtez.PrepareFull(s, gc, tabela);
        crtez.DrawPage(gc, CTacka2d(0, 0), 0);
        dc = gc.GetSafeDC();
        int obojenih = 0;
        for (int y = 0; y < h; y += 2)
            for (int x = 0; x < w; x += 2)
                obojenih += (dc->GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(obojenih, 0) << ime;
        EXPECT_TRUE(gfx::WritePng(dc->m_hAttribDC, (folder / ime).string()));
        gc.ReleaseSafeDC();
        gc.DeinitializeDC();
    };
    CReportSettings ugradjena;
    CPoglavlje uzorak;
    citac.FillSampleRows(ugradjena, eRekapitulacijaSipkeSNIP, uzorak);
    CTabela tu;
    tu.m_chapters.Add(uzorak);
    slika(ugradjena, tu, "type6-sample.png");
    CTabela dva = Tabela(3, 3);
    slika(m_s, dva, "type6-bands.png");
}

// A page outside the break, or a table without a break, draws nothing.
TEST_F(StranaSnipTest, Guards)
{
    CTabela t = Tabela(2, 3);
    for (int strana : {-1, 1})
    {
        const SZapisStrane z = Snimi(t, strana);
        EXPECT_TRUE(z.duzi.empty()) << strana;
        EXPECT_TRUE(z.tekstovi.empty()) << strana;
    }
    const SZapisStrane z = zapisstrane::Snimi(m_s,
                                              [&](CGfxContext& gc)
                                              {
                                                  CCrtezTabele crtez;
                                                  crtez.DrawSnipPage(gc, CTacka2d(0, 0), 0);
                                              });
    EXPECT_TRUE(z.duzi.empty());
}
} // namespace
