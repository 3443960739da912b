// The SNiP recapitulation's page: a cross table of elements (rows) and steel classes (blocks of
// one sub-column per diameter and a total), closed by a concrete block; the blocks stand side by
// side and wrap into a new band below when the free width runs out.
#include "report/tables/CrtanjeStrane.h"
#include "report/tables/CrtezTabele.h"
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
SSnipCell Celija(int deoArmature, int precnik, int deoBetona)
{
    SSnipCell c;
    c.nReinforcementPart = deoArmature;
    c.nDiameterIndex = precnik;
    c.nConcretePart = deoBetona;
    return c;
}

// The preview's sample row: exactly one unit weight, -1.
bool JeUzorak(const CPoglavlje& p)
{
    const auto* red =
        p.m_rows.GetSize() > 0 ? dynamic_cast<const CRedRekapitulacijeSipkeSNIP*>(p.m_rows[0]) : nullptr;
    if (!red) return false;
    const OCArray<double>& tezine = red->m_reinforcement.m_unitWeights;
    return tezine.GetSize() == 1 && tezine[0] == -1.0;
}

CString Tekst(const CPoglavlje& p, int i, const CFormatKolone& kol, const SSnipCell& celija)
{
    const ARed* red = i >= 0 && i < p.m_rows.GetSize() ? p.m_rows[i] : nullptr;
    return red ? red->GetText(kol, &celija) : CString();
}

// One band's blocks: rows f up to e of a chapter, below a head block of height H at the band top.
struct SBlok
{
    CGfxContext& gc;
    const CReportBojeIFontovi& bf;
    const CPoglavlje& p;
    int f;
    int e;
    double H, L, P, Hh, Bt;

    void Napis(const CString& t, const CTacka2d& vrh, double x0, double x1, double dubina, int ravnanje) const
    {
        TekstIzmedju(gc, t, Pomereno(vrh, x0, -dubina), Pomereno(vrh, x1, -dubina), ravnanje);
    }
    void Vodoravna(const CTacka2d& vrh, double x0, double x1, double dubina) const
    {
        kontekst::Linija(gc, Pomereno(vrh, x0, -dubina), Pomereno(vrh, x1, -dubina));
    }
    void Uspravna(const CTacka2d& vrh, double x, double od, double doDubine) const
    {
        kontekst::Linija(gc, Pomereno(vrh, x, -od), Pomereno(vrh, x, -doDubine));
    }
    // The top of row i's band.
    double Dubina(int i) const { return H + (i - f) * L; }
    // The value cell of row i from x0 to x1: its sides, its bottom and the text.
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
        const CTacka2d desno = Pomereno(C, sirina, 0);
        Pojas(gc, C, desno, H, true, true, true);
        kontekst::IzaberiFont(gc, bf.m_fontZaglavlja);
        Napis(kol.m_strNaslov, C, 0, sirina, Hh + Ht + 3 * P, 1);
        Napis(kol.m_strNaslov2, C, 0, sirina, 2 * Hh + Ht + 3 * P, 1);
        kontekst::IzaberiFont(gc, bf.m_fontTabela);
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
        kontekst::IzaberiFont(gc, bf.m_fontZaglavlja);
        Napis(kol.m_strNaslov, C, 0, xk, P, 1);
        Napis(kol.m_strNaslov2, C, 0, xk, Bt + P, 1);
        Napis(kol.m_strNaslovPodkolona, C, 0, xk, 2 * Bt + P, 1);
        Napis(Tekst(p, 0, kol, Celija(0, -1, -1)), C, 0, xd, 3 * H / 4, 1);
        Napis(kol.m_strNaslovZbira, C, xd, xk, 3 * H / 4 + P, 1);
        // The diameter heads, once, with the band's first row.
        if (f < e)
            for (int d = 0; d < precnika; ++d)
            {
                Uspravna(C, d * W, 7 * H / 8, H);
                Uspravna(C, (d + 1) * W, 7 * H / 8, H);
                Napis(Tekst(p, f, kol, Celija(1, d, -1)), C, d * W, (d + 1) * W, 7 * H / 8, 1);
            }
        kontekst::IzaberiFont(gc, bf.m_fontTabela);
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
        kontekst::IzaberiFont(gc, bf.m_fontZaglavlja);
        Napis(kol.m_strNaslov, C, 0, xk, P, 1);
        Napis(gPyLang.Do(L"Marka"), C, 0, W2, 2 * Bt + P, 1);
        Napis(kol.m_strNaslovZbira, C, W2, xk, 2 * Bt + P, 1);
        Napis(kol.m_strNaslov2, C, W2, xk, 2 * Bt + P + Hh, 1);
        kontekst::IzaberiFont(gc, bf.m_fontTabela);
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
            if (!PojasSnipStaje(sirina + w, m_dFreeWidth)) break;
            sirina += w;
        }
    const CTacka2d T1 = Pomereno(T0, sirina, 0);
    Pojas(gc, T0, T1, Bt, true, true, true);
    TekstIzmedju(gc, format.m_strNaslov, Nize(T0, P), Nize(T1, P), format.m_nRavnanjeNaslova);

    // After chapter c's steel block, in a band of this width so far: whether the next block fits.
    auto sledeciStaje = [&](int c, double pojas)
    {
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

    CTacka2d vrh = Q0;
    double x = 0;
    pojas = pocetakPojasa;
    bool elementNaCekanju = true;
    int f = std::max(0, strana.m_nFirstLine);
    for (int c = prvo; c >= 0 && c < n; ++c)
    {
        if (c > strana.m_nLastChapter || (c == strana.m_nLastChapter && f > strana.m_nLastLine)) break;
        const CPoglavlje& p = tabela.m_chapters[c];
        int e = p.m_rows.GetSize();
        if (c >= poslednjiPojas) e = std::min(e, strana.m_nLastLine + 1);
        SBlok blok{gc, bf, p, f, e, H, L, P, Hh, Bt};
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
                    vrh = Nize(vrh, H + std::max(0, e - f) * L);
                    x = 0;
                    pojas = pocetakPojasa;
                    elementNaCekanju = true;
                    f = 0;
                    if (uzorak) blok.f = 0;
                }
            }
        }
        if (beton && c == n - 1)
        {
            elementi();
            blok.Beton(Pomereno(vrh, x, 0), *beton, sir.W2, sir.X2);
        }
    }
}
