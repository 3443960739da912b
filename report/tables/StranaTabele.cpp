/*
 * Draws one page of a prepared report table on a graphics context, from the page title down to the
 * last row, strip or supports line. Prepare must run first: DrawPage reads the table, settings,
 * free width and page break from the object's members and draws nothing when the page does not
 * exist. It works out column edges and block heights, draws the head, then walks the chapter and
 * line range the break recorded. The walk keeps the current line, the recorded height that applies
 * to it and the depth below the first row in step. SNiP recapitulations go to DrawSnipPage
 * instead.
 */
#include "report/tables/CrtezTabele.h"
#include "report/tables/CrtanjeStrane.h"
#include "report/KontekstMera.h"
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "coresvc/Translator.h"
#include "gfx/CDC.h"
#include "settings/OznaceniTekst.h"
#include "settings/ReportSettings.h"

#include <algorithm>

// Starts out null. While it is null, or when there is no report frame, PlanoviPoOplatamaOkvira
// answers 0, which DrawPage takes to mean that plans are not grouped by formwork.
int (*g_pfnPlanoviPoOplatamaOkvira)(const CReportFrm& okvir) = nullptr;

int PlanoviPoOplatamaOkvira()
{
    const CReportFrm* okvir = GetReportFrame();
    return okvir && g_pfnPlanoviPoOplatamaOkvira ? g_pfnPlanoviPoOplatamaOkvira(*okvir) : 0;
}

void CCrtezTabele::PrepareFull(const CReportSettings& settings, CGfxContext& gc, CTabela& tabela)
{
    Prepare(settings, gc, tabela, true, true, nullptr);
}

namespace
{
using crtanjestrane::Nize;
using crtanjestrane::Pojas;
using crtanjestrane::Pomereno;
using crtanjestrane::Sadrzaj;
using crtanjestrane::TekstIzmedju;
using naslovstrane::NaslovSaImenom;
using naslovstrane::Razdvojeno;
using naslovstrane::SaKolicinom;
using naslovstrane::UZagradi;

CString Kom(int kolicina)
{
    // The text begins with a space because it is appended straight to the title: 3 gives " (3
    // kom)" where the translation leaves the word as it is.
    CString t;
    t.Format(L" (%d %s)", kolicina, gPyLang.Do(L"kom"));
    return t;
}

// The device rectangle of a cell from its left top, width and height.
CRect Pravougaonik(const CGfxContext& gc, const CTacka2d& levoGore, double sirina, double visina)
{
    // The corner is converted as a point, width and height as lengths. The height is added to the
    // device y, although y falls towards the bottom in page coordinates, and the casts to int cut
    // off any fraction.
    long x = 0, y = 0;
    kontekst::UUredjaj(gc, levoGore, x, y);
    return CRect((int)x, (int)y, (int)(x + kontekst::UUredjaj(gc, sirina, 1)),
                 (int)(y + kontekst::UUredjaj(gc, visina, 0)));
}

} // namespace

// Draws the page, counted from 0, with origin plus m_vOrigin as the lower left corner of the row
// area; y grows upwards, so Nize moves down the page. A recorded page gives its first and last
// chapter and line, both ends included. The chapter index equal to the number of chapters stands
// for the supports table.
void CCrtezTabele::DrawPage(CGfxContext& gc, const CTacka2d& origin, int page) const
{
    if (!m_pTabela || !m_pSettings) return;
    const CTabela& tabela = *m_pTabela;
    const CReportSettings& s = *m_pSettings;
    const int tip = tabela.GetTableType();
    // Handed over before the m_bValid test, as DrawSnipPage repeats the validity and page range
    // checks itself.
    if (tip == eRekapitulacijaSipkeSNIP)
    {
        DrawSnipPage(gc, origin, page);
        return;
    }
    if (!m_bValid || tip == -1) return;
    const int brojStrana = m_break.GetPageCount();
    if (brojStrana <= 0 || page < 0 || page >= brojStrana) return;
    CPrelomljenaStrana strana;
    if (!m_break.GetPage(page, strana)) return;
    const CFormatTabele format = s.FormatTabele((ETipTabele)tip);
    const int nk = format.m_Kolone.GetSize();
    if (nk == 0) return;

    OCArray<double> sirine, levo, desno;
    for (int i = 0; i < nk; ++i)
        sirine.Add(format.m_Kolone[i].m_dSirina);
    if (!DistributeColumnWidths(m_dFreeWidth, sirine, levo, desno)) return;
    const double Wt = desno[nk - 1];

    const int n = tabela.m_chapters.GetSize();
    // True for a page that holds supports lines and nothing else: with 5 chapters numbered 0 to 4,
    // both ends are 5. The break is asked for the top block and free height of such a page
    // separately.
    const bool podupiraciStrana = strana.m_nFirstChapter == n && strana.m_nLastChapter == n;
    const double TB = m_break.GetTopBlockHeight(podupiraciStrana);
    const double FH = m_break.GetFreeHeight(podupiraciStrana);
    const double R = m_break.GetRowHeight();
    const double Hh = m_break.GetHeaderRowHeight();
    const double P = m_break.GetPadding();
    const double Bt = m_break.GetTitleRowHeight() + 2 * P;
    const double Bg = m_break.GetGroupBandHeight();
    const double Bc = m_break.GetChapterHeadHeight();
    const double L = R + 2 * P;
    const double K = m_break.GetTotalRowHeight();

    const CTabelaPodupiraca& podupiraci = s.m_TabelaPodupiraca;
    OCArray<double> levoP, desnoP;
    double Ws = 0, Hs = 0;
    const int redoviZaglavlja = podupiraci.BrojRedovaZaglavlja();
    // Elsewhere, and in a sample, levoP and desnoP stay empty and Ws and Hs stay 0, so loops over
    // desnoP do nothing.
    if (strana.m_nLastChapter == n && !m_bSample)
    {
        OCArray<double> sirineP;
        for (int i = 0; i < podupiraci.BrojKolona(); ++i)
            sirineP.Add(podupiraci.m_aKolone[i].m_dSirina);
        if (DistributeColumnWidths(m_dFreeWidth, sirineP, levoP, desnoP)) Ws = desnoP[desnoP.GetSize() - 1];
        // Padding is counted once for the whole head, not per row: three head rows with R = 4 and
        // P = 1 take 14.
        Hs = redoviZaglavlja > 0 ? redoviZaglavlja * R + 2 * P : 0;
    }

    const CTacka2d A = Pomereno(origin, m_vOrigin.GetX(), m_vOrigin.GetY());
    CTacka2d Q0 = Pomereno(A, 0, FH);
    const CTacka2d Q2 = Pomereno(A, 0, FH + TB);
    const CTacka2d Q3 = Pomereno(Q2, Wt, 0);
    // The group band hangs below the top block and takes its height from the row area, so the rows
    // begin Bg lower. The mesh cutting plan and supports pages draw no such band.
    if (tip != ePlanSecenjaMreze && !podupiraciStrana) Q0 = Nize(Q0, Bg);
    const CTacka2d Q1 = Pomereno(Q0, Wt, 0);

    const CReportBojeIFontovi& bf = s.m_BojeIFontovi;
    const pgLinija olovka = crtanjestrane::IzaberiOlovkuTabele(gc, bf);
    kontekst::IzaberiFont(gc, bf.m_fontNaslova);

    const bool S = Razdvojeno(s, tip);
    // Asks for a gap of L before a new name's title band in the walk. It needs the separation
    // setting on and the new-page setting off.
    const bool S9 = tip == eRekapitulacijaSipkePoOpl && !s.m_bNovaStranaRekapSipkePoOpl &&
                    s.DajRekapOplateSipkeRazdvojeno();
    const int poOplatama = tip == eSpecPlanaSecenja ? PlanoviPoOplatamaOkvira() : 0;

    // The page title; the quantity was read by Prepare.
    CString naslov = format.m_strNaslov;
    // A supports page has first chapter n, so this falls back to the last real chapter. A table
    // without chapters gives -1 and keeps the plain title.
    const int prvo = std::min(strana.m_nFirstChapter, n - 1);
    if (NaslovSaImenom(s, tip, poOplatama) && prvo >= 0)
    {
        const CPoglavlje& p = tabela.m_chapters[prvo];
        naslov = UZagradi(naslov, m_bSample ? CString(L"oplata") : p.m_strName);
        // The list may be shorter than the chapters; -1 then leaves the count out, while a
        // quantity of 0 is still printed.
        const int kolicina = prvo < m_formworkQuantities.GetSize() ? m_formworkQuantities[prvo] : -1;
        if (SaKolicinom(tip) && !m_bSample && p.m_bQuantityReport == 0 && kolicina >= 0)
            naslov += Kom(kolicina);
    }
    const int ravnanjeNaslova = format.m_nRavnanjeNaslova;
    // The supports title band and head block from the top line's left point.
    auto glavaPodupiraca = [&](const CTacka2d& vrh, bool gornja)
    {
        const CTacka2d desniVrh = Pomereno(vrh, Ws, 0);
        // The band's bottom line also serves as the top of the head block below it; gornja decides
        // whether the band draws its own top line.
        Pojas(gc, vrh, desniVrh, L, gornja, true, true);
        TekstIzmedju(gc, podupiraci.m_strNaziv, Nize(vrh, P), Nize(desniVrh, P),
                     podupiraci.m_nRavnanjeNaziva);
        const CTacka2d blok = Nize(vrh, L);
        kontekst::Linija(gc, blok, Nize(blok, Hs));
        for (int i = 0; i < desnoP.GetSize(); ++i)
        {
            const CTacka2d x = Pomereno(blok, desnoP[i], 0);
            kontekst::Linija(gc, x, Nize(x, Hs));
        }
        kontekst::Linija(gc, Nize(blok, Hs), Pomereno(blok, Ws, -Hs));
        for (int i = 0; i < desnoP.GetSize(); ++i)
        {
            const CKolonaPodupiraca& kp = podupiraci.m_aKolone[i];
            for (int r = 0; r < redoviZaglavlja && r < kp.BrojRedova(); ++r)
            {
                const double y = -P - r * R;
                TekstIzmedju(gc, kp.m_aCelije[r].m_strTekst, Pomereno(blok, levoP[i], y),
                             Pomereno(blok, desnoP[i], y), 1);
            }
        }
    };

    if (tip == ePlanSecenjaMreze)
    {
        Pojas(gc, Q2, Q3, TB, true, true, true);
        TekstIzmedju(gc, naslov, Nize(Q2, P), Nize(Q3, P), ravnanjeNaslova);
    }
    else if (!podupiraciStrana)
    {
        kontekst::Linija(gc, Q2, Q3);
        Pojas(gc, Q2, Q3, TB + Bg, false, true, true);
        kontekst::Linija(gc, Nize(Q2, Bt), Nize(Q3, Bt));
        const int grupa = std::min(format.m_GrupeOd.GetSize(), format.m_GrupeDo.GetSize());
        for (int c = 0; c + 1 < nk; ++c)
        {
            // Groups are inclusive ranges of column numbers from 1, while c counts from 0. For a
            // group 2 to 4 the lines after columns 2 and 3 start below the group band, and the one
            // after column 4 starts right under the title.
            bool unutra = false;
            for (int g = 0; g < grupa && !unutra; ++g)
                unutra = format.m_GrupeOd[g] <= c + 1 && c + 1 < format.m_GrupeDo[g];
            const CTacka2d x = Pomereno(Q2, desno[c], 0);
            kontekst::Linija(gc, Nize(x, unutra ? Bt + Bg : Bt), Nize(x, TB + Bg));
        }
        for (int g = 0; g < grupa; ++g)
        {
            const int od = format.m_GrupeOd[g] - 1, ka = format.m_GrupeDo[g] - 1;
            if (od < 0 || ka >= nk || od > ka) continue;
            kontekst::Linija(gc, Pomereno(Q2, levo[od], -Bt - Bg), Pomereno(Q2, desno[ka], -Bt - Bg));
        }
        TekstIzmedju(gc, naslov, Nize(Q2, P), Nize(Q3, P), ravnanjeNaslova);
        kontekst::IzaberiFont(gc, bf.m_fontZaglavlja);
        for (int g = 0; g < grupa; ++g)
        {
            const int od = format.m_GrupeOd[g] - 1, ka = format.m_GrupeDo[g] - 1;
            if (od < 0 || ka >= nk || od > ka || g >= format.m_NasloviGrupa.GetSize()) continue;
            TekstIzmedju(gc, format.m_NasloviGrupa[g], Pomereno(Q2, levo[od], -Bt - P),
                         Pomereno(Q2, desno[ka], -Bt - P), 1);
        }
        for (int c = 0; c < nk; ++c)
        {
            const CFormatKolone& kol = format.m_Kolone[c];
            // Both headings of a column sit below the title and the group band. With Bt = 8, Bg =
            // 6, P = 1 and Hh = 4 they are placed 15 and 19 below the top.
            const double y = -Bt - Bg - P;
            TekstIzmedju(gc, kol.m_strNaslov, Pomereno(Q2, levo[c], y), Pomereno(Q2, desno[c], y), 1);
            TekstIzmedju(gc, kol.m_strNaslov2, Pomereno(Q2, levo[c], y - Hh), Pomereno(Q2, desno[c], y - Hh),
                         1);
        }
    }
    else
    {
        kontekst::IzaberiFont(gc, bf.m_fontZaglavlja);
        glavaPodupiraca(Q2, true);
    }

    // The walk over the page's lines; k follows the recorded lines, head lines included.
    kontekst::IzaberiFont(gc, bf.m_fontTabela);
    const OCArray<double>& visine = strana.m_lineHeights;
    // A line without a recorded height counts as 0 high, which keeps a short list from being read
    // past its end.
    auto visina = [&](int k) { return k >= 0 && k < visine.GetSize() ? visine[k] : 0.0; };
    double d = 0;
    int k = 0;
    bool prviPojas = true;
    // An earlier chapter of the page that is shown and has strips.
    auto ranijeSaTrakama = [&](int c)
    {
        // The min keeps the supports' index n off the chapter list. Strip rows in this walk draw
        // no closing line of their own, so a band that follows them must draw its top line.
        for (int i = std::min(c, n) - 1; i >= strana.m_nFirstChapter && i >= 0; --i)
            if (tabela.m_chapters[i].m_bShown && tabela.m_chapters[i].m_strips.GetSize() > 0) return true;
        return false;
    };
    const int telo = podupiraci.BrojRedovaTelaTabele();
    int c = strana.m_nFirstChapter;
    int l = strana.m_nFirstLine;
    auto uToku = [&]
    { return c < strana.m_nLastChapter || (c == strana.m_nLastChapter && l <= strana.m_nLastLine); };
    while (uToku())
    {
        if (c >= n)
        {
            if (m_bSample || c > n) break;
            if (l == 0)
            {
                // When the supports open the page, their head already stands in the top block: its
                // recorded line is counted, but neither drawn again nor added to d.
                if (c == strana.m_nFirstChapter && strana.m_nFirstLine == 0)
                    ++k;
                else
                {
                    glavaPodupiraca(Nize(Q0, d), ranijeSaTrakama(c));
                    d += visina(k);
                    ++k;
                }
            }
            if (l < telo)
            {
                const CTacka2d Y0 = Nize(Q0, d);
                kontekst::Linija(gc, Y0, Nize(Y0, L));
                for (int i = 0; i < desnoP.GetSize(); ++i)
                {
                    const CTacka2d x = Pomereno(Y0, desnoP[i], 0);
                    kontekst::Linija(gc, x, Nize(x, L));
                }
                kontekst::Linija(gc, Nize(Y0, L), Pomereno(Y0, Ws, -L));
                for (int i = 0; i < desnoP.GetSize(); ++i)
                {
                    const CKolonaPodupiraca& kp = podupiraci.m_aKolone[i];
                    const int r = l + redoviZaglavlja;
                    if (r < kp.BrojRedova())
                        TekstIzmedju(gc, kp.m_aCelije[r].m_strTekst, Pomereno(Y0, levoP[i], -P),
                                     Pomereno(Y0, desnoP[i], -P), kp.m_nRavnanje);
                }
                d += visina(k);
            }
            ++k;
            ++l;
            continue;
        }
        const CPoglavlje& p = tabela.m_chapters[c];
        const int U = p.m_rows.GetSize();
        if (l == 0)
        {
            // A skipped chapter uses no recorded height, so k stays put; counting one here would
            // shift the heights of the lines that follow.
            if (!p.HasContent() || !p.m_bShown)
            {
                ++c;
                continue;
            }
            const bool grupe = tip == eRekapitulacijaSipkePoOpl || (tip == eSpecPlanaSecenja && poOplatama);
            // A new name within the page gets its own title band; the page's first chapter already
            // has the page title above it. The band is Bc high and is not a recorded line, so d
            // grows and k does not.
            if (grupe && c > strana.m_nFirstChapter && p.m_strName != tabela.m_chapters[c - 1].m_strName)
            {
                if (tip == eSpecPlanaSecenja) d += L;
                if (S9) d += L;
                const CTacka2d Y0 = Nize(Q0, d), Y1 = Nize(Q1, d);
                kontekst::IzaberiFont(gc, bf.m_fontNaslova);
                TekstIzmedju(gc, UZagradi(format.m_strNaslov, p.m_strName), Nize(Y0, P), Nize(Y1, P),
                             ravnanjeNaslova);
                kontekst::IzaberiFont(gc, bf.m_fontTabela);
                Pojas(gc, Y0, Y1, Bc, ranijeSaTrakama(c) || tip == eSpecPlanaSecenja || S9, true, true);
                d += Bc;
            }
            if (n == 1 && p.m_strTitle.IsEmpty())
            {
                // The head line of a lone untitled chapter is not drawn but still has its place
                // among the recorded lines, so it is counted. The separated plan specification
                // leaves a gap instead.
                ++k;
                if (tip == eSpecPlanaSecenja && s.m_bSpecPlanaSecenjaRazdvojeno) d += L;
            }
            else
            {
                const bool razmak = S && !prviPojas;
                if (razmak) d += L;
                const CTacka2d Y0 = Nize(Q0, d), Y1 = Nize(Q1, d);
                kontekst::IzaberiFont(gc, bf.m_fontZaglavlja);
                TekstIzmedju(gc, p.m_strTitle, Nize(Y0, P), Nize(Y1, P), 1);
                kontekst::IzaberiFont(gc, bf.m_fontTabela);
                // The first row's type decides for the whole chapter: a band above cutting plan
                // rows gets no side lines.
                const bool plan = U > 0 && dynamic_cast<const CRedPlanaSecenja*>(p.m_rows[0]) != nullptr;
                Pojas(gc, Y0, Y1, Bc, ranijeSaTrakama(c) || razmak, !plan, true);
                // In the unseparated plan specification the first row starts level with the band,
                // so the band adds nothing to d, while its recorded line is still counted.
                if (tip != eSpecPlanaSecenja || s.m_bSpecPlanaSecenjaRazdvojeno) d += Bc;
                ++k;
                prviPojas = false;
            }
        }
        if (l < U)
        {
            ARed* red = p.m_rows[l];
            const double h = visina(k);
            const CTacka2d Y0 = Nize(Q0, d);
            // Half the spare height brings a single text line to the middle of a taller row: h =
            // 14 and R = 4 move it down by 5. Rows lower than R are not shifted.
            const double o = std::max(0.0, (h - R) * 0.5);
            int j = 0;
            const auto* planRed = dynamic_cast<const CRedPlanaSecenja*>(red);
            for (int ci = 0; ci < nk && red; ++ci)
            {
                const CFormatKolone& kol = format.m_Kolone[ci];
                const int sadrzaj = Sadrzaj(kol);
                const CTacka2d CL = Pomereno(Y0, levo[ci], 0), CR = Pomereno(Y0, desno[ci], 0);
                ClKarikiranaSipka* sipka = red->GetBarSketch(kol);
                CKarikiranaMreza* mreza = sipka ? nullptr : red->GetMeshSketch(kol);
                if (!sipka && !mreza)
                {
                    const CString tekst = red->GetText(kol, nullptr);
                    const CTacka2d sidro = GetCellTextAnchor(Nize(CL, o), Nize(CR, o), kol.m_nRavnanje);
                    // Description line j of a row starting a pattern; a line the row lacks
                    // leaves the cell empty.
                    if (planRed && planRed->m_bPatternStart && sadrzaj == 0)
                    {
                        if (j < planRed->m_descriptions.GetSize())
                        {
                            OCArray<COznaceniTekst> delovi = planRed->m_descriptions[j].m_pieces;
                            DrawMarkedCellText(gc, delovi, sidro, CL, CR, kol.m_nRavnanje);
                        }
                        ++j;
                    }
                    else
                    {
                        const bool napomena =
                            (sadrzaj == 9 && dynamic_cast<const CRedSpecifikacijeSipke*>(red)) ||
                            (sadrzaj == 7 && dynamic_cast<const CRedSpecifikacijeMreze*>(red));
                        OCArray<COznaceniTekst> linije;
                        if (napomena) WrapCellText(gc, CL, CR, tekst, linije);
                        // Fewer than two lines, which includes text that was not wrapped at all,
                        // are drawn from the original text.
                        if (linije.GetSize() >= 2)
                            DrawCellTextLines(gc, linije, sidro, kol.m_nRavnanje);
                        else
                            DrawCellText(gc, tekst, sidro, kol.m_nRavnanje);
                    }
                }
                else
                {
                    CRect rect = Pravougaonik(gc, CL, CR.GetX() - CL.GetX(), h);
                    kontekst::IzaberiFont(gc, bf.m_fontCrteza);
                    {
                        kontekst::CPozajmljenDC dc(&gc);
                        if (sipka)
                            sipka->DrawInRect(dc.DC(), rect, bf.m_bojaSipke, bf.m_bojaKote,
                                              bf.m_fontCrteza.m_crBoja,
                                              MmToDevice(gc, dc.DC(), bf.m_dDebljinaSipke),
                                              MmToDevice(gc, dc.DC(), bf.m_dDebljinaKote));
                        else
                            mreza->DrawInRect(&gc, dc.DC(), rect, bf.m_bojaCeleMreze, bf.m_bojaSeceneMreze,
                                              bf.m_bojaKote, bf.m_fontCrteza.m_crBoja,
                                              MmToDevice(gc, dc.DC(), bf.m_dDebljinaCeleMreze),
                                              MmToDevice(gc, dc.DC(), bf.m_dDebljinaSeceneMreze),
                                              MmToDevice(gc, dc.DC(), bf.m_dDebljinaKote));
                    }
                    // The sketch font was selected for this cell; text cells later in the row rely
                    // on the table font.
                    kontekst::IzaberiFont(gc, bf.m_fontTabela);
                }
                const bool b = red->DrawsCellBorder(sadrzaj) != 0;
                if (l == 0 && b) kontekst::Linija(gc, CL, CR);
                if (ci == 0 && b) kontekst::Linija(gc, CL, Nize(CL, h));
                // One line serves two neighbouring cells and is drawn when either of them asks for
                // a border.
                if (b || (ci + 1 < nk && red->DrawsCellBorder(Sadrzaj(format.m_Kolone[ci + 1]))))
                    kontekst::Linija(gc, CR, Nize(CR, h));
                if (b || (l == U - 1 && p.m_totalRows.GetSize() > 0))
                    kontekst::Linija(gc, Nize(CL, h), Nize(CR, h));
            }
            d += h;
            ++k;
            // Totals go with the chapter's last row and are not counted in k: their height is what
            // Zbirovi returns.
            if (l == U - 1)
                d += crtanjestrane::Zbirovi(crtanjestrane::SNaStrani{gc}, p, s, format, levo, desno,
                                            Nize(Q0, d), Nize(Q1, d), tip, K, R, P);
            ++l;
            if (l >= U && p.m_strips.GetSize() == 0)
            {
                ++c;
                l = 0;
            }
            continue;
        }
        // Strip lines: strip t, its row r.
        int r = l - U;
        int t = 0;
        for (; t < p.m_strips.GetSize(); ++t)
        {
            const int redovi = p.m_strips[t].GetRowCount(format);
            if (r < redovi) break;
            r -= redovi;
        }
        if (t >= p.m_strips.GetSize())
        {
            ++c;
            l = 0;
            continue;
        }
        const CStrip& traka = p.m_strips[t];
        // A strip's title has a recorded height of its own but shares the line number of the
        // strip's first row, so k moves here and l does not. A page that begins further inside a
        // strip shows no title.
        if (r == 0)
        {
            const double h = visina(k);
            const CTacka2d Y0 = Nize(Q0, d), Y1 = Nize(Q1, d);
            TekstIzmedju(gc, traka.GetTitle(format), Nize(Y0, P), Nize(Y1, P), 1);
            Pojas(gc, Y0, Y1, h, true, true, true);
            d += h;
            ++k;
        }
        const double h = visina(k);
        const CTacka2d Y0 = Nize(Q0, d);
        for (int ci = 0; ci < nk; ++ci)
        {
            const CFormatKolone& kol = format.m_Kolone[ci];
            const CTacka2d CL = Pomereno(Y0, levo[ci], 0);
            CRect rect = Pravougaonik(gc, CL, desno[ci] - levo[ci], h);
            kontekst::IzaberiFont(gc, bf.m_fontCrteza);
            // Pen widths are worked out while the DC is borrowed; the sketch below is drawn after
            // that scope ends and is passed no DC.
            int d1 = 0, d2 = 0, dk = 0;
            {
                kontekst::CPozajmljenDC dc(&gc);
                d1 = MmToDevice(gc, dc.DC(), bf.m_dDebljinaCeleMreze);
                d2 = MmToDevice(gc, dc.DC(), bf.m_dDebljinaSeceneMreze);
                dk = MmToDevice(gc, dc.DC(), bf.m_dDebljinaKote);
            }
            // A copy: the drawing sets the column's option on it and leaves the table as it is.
            const int indeks = r * nk + ci;
            // Sketches are stored row by row: with 4 columns, row 2 and column 1 read sketch 9. A
            // last row that is not full leaves cells blank.
            if (indeks < traka.m_sketches.GetSize())
            {
                CKarikiranaMreza skica = traka.m_sketches[indeks];
                skica.m_bDrugaDimenzijaPrva = kol.m_bLxB;
                skica.DrawInRect(&gc, nullptr, rect, bf.m_bojaCeleMreze, bf.m_bojaSeceneMreze, bf.m_bojaKote,
                                 bf.m_bojaKote, d1, d2, dk);
            }
            // The sketch has drawn on the same context, so the table's pen is selected again for
            // the lines that follow.
            kontekst::IzaberiOlovku(gc, olovka);
            kontekst::IzaberiFont(gc, bf.m_fontZaglavlja);
            // No lines are drawn around strip cells, so two opposite corners are added to the
            // extents by hand.
            kontekst::ProsiriGabarit(gc, CL);
            kontekst::ProsiriGabarit(gc, Pomereno(Y0, desno[ci], -h));
        }
        d += h;
        ++k;
        ++l;
        if (r + 1 >= traka.GetRowCount(format) && t + 1 >= p.m_strips.GetSize())
        {
            ++c;
            l = 0;
        }
    }
}
