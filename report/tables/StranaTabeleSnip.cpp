// The SNiP recapitulation's page: a cross table of elements (rows) and steel classes (blocks of
// one sub-column per diameter and a total), closed by a concrete block; the blocks stand side by
// side and wrap into a new band below when the free width runs out.
#include "report/tables/CrtanjeStrane.h"
#include "report/tables/CrtezTabele.h"
#include "report/tables/SnipBlok.h"
#include "report/KontekstMera.h"
#include "report/model/Izvestaj.h"
#include "report/model/PrelomTabele.h"
#include "report/model/Redovi.h"
#include "coresvc/Translator.h"
#include "settings/ReportSettings.h"

#include <algorithm>

using crtanjestrane::Nize;
using crtanjestrane::Pojas;
using crtanjestrane::Pomereno;
using crtanjestrane::TekstIzmedju;

namespace
{
// The preview's sample row: exactly one unit weight, -1.
bool JeUzorak(const CPoglavlje& p)
{
    // Looks at the first row alone; an empty chapter or a row of another type is no sample.
    const auto* red =
        p.m_rows.GetSize() > 0 ? dynamic_cast<const CRedRekapitulacijeSipkeSNIP*>(p.m_rows[0]) : nullptr;
    if (!red) return false;
    const OCArray<double>& tezine = red->m_reinforcement.m_unitWeights;
    return tezine.GetSize() == 1 && tezine[0] == -1.0;
}

// The blocks' output on a page.
struct SNaStrani
{
    // Both members are references, so an object of this type must not outlive the context and the
    // settings. DrawSnipPage hands it to TBlok as the output and calls none of these methods
    // itself.
    CGfxContext& gc;
    const CReportBojeIFontovi& bf;

    void Napis(const CString& t, const CTacka2d& a, const CTacka2d& b, int ravnanje) const
    {
        TekstIzmedju(gc, t, a, b, ravnanje);
    }
    void Linija(const CTacka2d& a, const CTacka2d& b) const { kontekst::Linija(gc, a, b); }
    void FontZaglavlja() const { kontekst::IzaberiFont(gc, bf.m_fontZaglavlja); }
    void FontTabele() const { kontekst::IzaberiFont(gc, bf.m_fontTabela); }
};
} // namespace

// Goes over the page's chapters twice: first to find where the last band begins, then to draw.
// Both loops use sledeciStaje to decide where a band ends and must stay in step. Chapters up to n
// - 2 give steel blocks and chapter n - 1 gives the concrete; a sample's chapter gives both.
void CCrtezTabele::DrawSnipPage(CGfxContext& gc, const CTacka2d& origin, int page) const
{
    if (!m_pTabela || !m_pSettings || !m_bValid) return;
    const CTabela& tabela = *m_pTabela;
    const CReportSettings& s = *m_pSettings;
    const int brojStrana = m_break.GetPageCount();
    if (brojStrana <= 0 || page < 0 || page >= brojStrana) return;
    CPrelomljenaStrana strana;
    if (!m_break.GetPage(page, strana)) return;
    const CFormatTabele format = s.FormatTabele(eRekapitulacijaSipkeSNIP);
    if (format.m_Kolone.GetSize() == 0) return;
    const SSirineSnip sir = SirineSnip(format);
    // A negative index marks a column the format lacks; the pointer is then null and its block is
    // left out.
    const CFormatKolone* element = sir.element >= 0 ? &format.m_Kolone[sir.element] : nullptr;
    const CFormatKolone* armatura = sir.armatura >= 0 ? &format.m_Kolone[sir.armatura] : nullptr;
    const CFormatKolone* beton = sir.beton >= 0 ? &format.m_Kolone[sir.beton] : nullptr;

    const int n = tabela.m_chapters.GetSize();
    const bool podupiraciStrana = strana.m_nFirstChapter == n && strana.m_nLastChapter == n;
    const double FH = m_break.GetFreeHeight(podupiraciStrana);
    const double R = m_break.GetRowHeight();
    const double Hh = m_break.GetHeaderRowHeight();
    const double Ht = m_break.GetTitleRowHeight();
    const double P = m_break.GetPadding();
    const double Bt = Ht + 2 * P;
    const double L = R + 2 * P;
    // Four heading rows, each padded above and below: Hh = 4 and P = 1 give 24.
    const double H = 4 * (Hh + 2 * P);

    const CReportBojeIFontovi& bf = s.m_BojeIFontovi;
    crtanjestrane::IzaberiOlovkuTabele(gc, bf);
    kontekst::IzaberiFont(gc, bf.m_fontNaslova);

    const CTacka2d Q0 = Pomereno(origin, m_vOrigin.GetX(), m_vOrigin.GetY() + FH);
    const CTacka2d T0 = Pomereno(Q0, 0, Bt);
    const int prvo = strana.m_nFirstChapter;
    const bool uzorak = prvo >= 0 && prvo < n && JeUzorak(tabela.m_chapters[prvo]);
    const double betonSirina = beton ? sir.W2 + sir.X2 : 0;

    // The first band's width: the chapters that fit, counted as the break counts them.
    double sirina = element ? sir.V : 0;
    if (uzorak)
        sirina += betonSirina + (n > 0 ? SirinaKlaseSnip(tabela.m_chapters[0], sir) : 0);
    else
        for (int c = prvo; c >= 0 && c <= strana.m_nLastChapter && c < n; ++c)
        {
            const double w = c == n - 1 ? betonSirina : SirinaPoglavljaSnip(tabela, c, sir);
            // With 180 free, V = 30 and chapters 60, 70 and 40 wide, the sums 90 and 160 fit and
            // 200 does not, so the title spans 160.
            if (!PojasSnipStaje(sirina + w, m_dFreeWidth)) break;
            sirina += w;
        }
    const CTacka2d T1 = Pomereno(T0, sirina, 0);
    Pojas(gc, T0, T1, Bt, true, true, true);
    TekstIzmedju(gc, format.m_strNaslov, Nize(T0, P), Nize(T1, P), format.m_nRavnanjeNaslova);

    // After chapter c's steel block, in a band of this width so far: whether the next block fits.
    auto sledeciStaje = [&](int c, double pojas)
    {
        // The concrete follows the last steel class, otherwise the next class does. With 30 used,
        // class c at 60 and the next at 70, a free width of 150 cannot take 160, so the band ends
        // after c.
        const double sledeci = c == n - 2 || uzorak ? betonSirina
                               : c + 1 < n          ? SirinaKlaseSnip(tabela.m_chapters[c + 1], sir)
                                                    : 0;
        return PojasSnipStaje(pojas + SirinaKlaseSnip(tabela.m_chapters[c], sir) + sledeci, m_dFreeWidth);
    };
    auto klasaSeCrta = [&](int c) { return armatura && (c < n - 1 || uzorak); };
    const double pocetakPojasa = element ? sir.V : 0;
    // The chapters of the page's last band stop at the page's last line; earlier bands are whole.
    int poslednjiPojas = prvo;
    double pojas = pocetakPojasa;
    // The page's last chapter is left out because no block on this page has to fit after it.
    for (int c = prvo; c >= 0 && c < n && c < strana.m_nLastChapter; ++c)
    {
        if (!klasaSeCrta(c)) continue;
        if (sledeciStaje(c, pojas))
            pojas += SirinaKlaseSnip(tabela.m_chapters[c], sir);
        else
        {
            pojas = pocetakPojasa;
            poslednjiPojas = c + 1;
        }
    }

    const SNaStrani izlaz{gc, bf};
    CTacka2d vrh = Q0;
    double x = 0;
    pojas = pocetakPojasa;
    // The element block waits for the first chapter of a band instead of being drawn at the wrap,
    // since it is drawn through that chapter's blok.
    bool elementNaCekanju = true;
    int f = std::max(0, strana.m_nFirstLine);
    for (int c = prvo; c >= 0 && c < n; ++c)
    {
        if (c > strana.m_nLastChapter || (c == strana.m_nLastChapter && f > strana.m_nLastLine)) break;
        const CPoglavlje& p = tabela.m_chapters[c];
        int e = p.m_rows.GetSize();
        // e is one past the last row drawn: a last line of 6 gives 7, or less when the chapter has
        // fewer rows.
        if (c >= poslednjiPojas) e = std::min(e, strana.m_nLastLine + 1);
        snipblok::TBlok<SNaStrani> blok{izlaz, p, f, e, H, L, P, Hh, Bt};
        auto elementi = [&]
        {
            if (!elementNaCekanju) return;
            elementNaCekanju = false;
            if (!element) return;
            blok.Elementi(vrh, *element, sir.V, Ht);
            x = sir.V;
        };
        elementi();
        if (klasaSeCrta(c))
        {
            const int precnika = BrojPrecnikaSnip(p);
            blok.Klasa(Pomereno(vrh, x, 0), *armatura, precnika, sir.W, sir.X);
            if (c < strana.m_nLastChapter || uzorak)
            {
                if (sledeciStaje(c, pojas))
                {
                    const double w = SirinaKlaseSnip(p, sir);
                    x += w;
                    pojas += w;
                }
                else
                {
                    // The new band starts under the head and rows just drawn: H = 24, five rows
                    // and L = 6 move it down by 54. Its rows begin at 0, whatever the page's first
                    // line was.
                    vrh = Nize(vrh, H + std::max(0, e - f) * L);
                    x = 0;
                    pojas = pocetakPojasa;
                    elementNaCekanju = true;
                    f = 0;
                    // A sample's concrete comes from this same blok further down, so its first row
                    // is reset too; other chapters get a new blok on the next turn.
                    if (uzorak) blok.f = 0;
                }
            }
        }
        if (beton && c == n - 1)
        {
            // Has an effect when a sample has just wrapped; otherwise the call above has already
            // drawn the element block.
            elementi();
            blok.Beton(Pomereno(vrh, x, 0), *beton, sir.W2, sir.X2);
        }
    }
}
