/*
 * Lays report table pages out as lines, texts and sketches for a CAD drawing, either to write them
 * or to measure them. Prepare comes first: it takes over the table, fits its sketches to their
 * columns and breaks it into pages. WritePage builds one page from its top left corner, scales the
 * break's lengths and sends the steps to a CTableEntityWriter, mostly through SPisanje.
 * MeasurePage runs the same layout with mode 0 and reads the size from the box its lines fill, so
 * a layout change affects both. SNiP recapitulations go to WriteSnipPage instead.
 */
#include "report/tables/TableDrawingExport.h"
#include "report/tables/TableEntityWriter.h"
#include "report/tables/CrtanjeStrane.h"
#include "report/KarikiranaMreza.h"
#include "report/model/Redovi.h"
#include "report/SpecGeom/KarikiranaSipka.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/AcadTextStyle.h"
#include "settings/ReportSettings.h"
#include "host/AcGiTextStyle.h"
#include "host/CoordSystems.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <algorithm>

// Builds the mapping from the user coordinate system that is current at the moment of the call,
// using its origin and its x and y axes. WritePage asks for it anew on each call that gets past
// its first checks, so changing the system between pages changes where they land.
CCoordMapping MapiranjeTekucegUcs()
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

namespace
{
using crtanjestrane::Nize;
using crtanjestrane::Pomereno;
using crtanjestrane::Sadrzaj;
using naslovstrane::KolicinaOplate;
using naslovstrane::NaslovSaImenom;
using naslovstrane::Razdvojeno;
using naslovstrane::SaKolicinom;
using naslovstrane::UZagradi;

// The working drawing's cutting plans per formwork, read anew each time.
int PlanoviPoOplatamaCrteza()
{
    // The manager lives for this call alone, and the document is closed through it before the
    // return. Without a document the count is 0, and WritePage then does not group plans by
    // formwork.
    CBaseManager mgr(nullptr, etlLevel1);
    int planovi = 0;
    if (CDokument* dokument = CDokument::getR(mgr))
    {
        planovi = dokument->DajPodatkePlanaSecenja().m_nPlanoviPoOplatama;
        mgr.closeobj(dokument);
    }
    return planovi;
}

// The page's drawing steps on the writer: lines in the mode, cell texts by role.
struct SPisanje
{
    // Holds references to the writer and the caller's box, so it must not outlive the WritePage
    // call that makes it. The box is passed with lines alone; texts are written without it.
    // WritePage also hands this object to Zbirovi as the output for totals, so a changed method
    // signature has to suit that call too.
    CTableEntityWriter& pisac;
    CGabarit2d& gabarit;
    int mode;

    void Linija(const CTacka2d& a, const CTacka2d& b) const { pisac.AddLine(a, b, mode, gabarit); }
    void Pojas(const CTacka2d& a, const CTacka2d& b, double h, bool gore, bool strane, bool dole) const
    {
        if (gore) Linija(a, b);
        if (strane)
        {
            Linija(a, Nize(a, h));
            Linija(b, Nize(b, h));
        }
        if (dole) Linija(Nize(a, h), Nize(b, h));
    }
    void Tekst(const CString& t, const CTacka2d& a, const CTacka2d& b, int ravnanje, int uloga = 0) const
    {
        // No font is passed here; WritePage sets m_font on the writer before the texts it applies
        // to.
        pisac.WriteText(mode, t, CellTextAnchor(a, b, ravnanje, pisac.m_dScale), ravnanje, uloga);
    }
};

// The placement of a cell's sketch: from its top-left corner along its diagonal.
AcGeLineSeg3d Dijagonala(const CTableEntityWriter& pisac, const CTacka2d& levoGore, double sirina,
                         double visina)
{
    // The second end is the cell's bottom right corner, hence the negative height. The writer
    // converts both to 3D, so the sketch follows the page's coordinate system.
    const CTacka p = pisac.To3d(levoGore);
    const CVektor v = pisac.To3d(CVektor2d(sirina, -visina));
    return AcGeLineSeg3d(p.GetAcGePoint(), (p + v).GetAcGePoint());
}

AcGiTextStyle StilSkice()
{
    AcGiTextStyle stil;
    TextStyleObject(ES4StilTeksta(14), stil, 1.0);
    return stil;
}
} // namespace

// Makes the object ready for MeasurePage and WritePage. The settings pointer is kept, so the
// settings must outlive those calls. m_bPrepared is set even when there are no settings or the
// break fails; m_bValid tells whether the break succeeded.
void CTableDrawingExport::Prepare(const CTabela& source, CReportSettings* settings,
                                  AProgressController* progress)
{
    m_tabela = source;
    m_pSettings = settings;
    m_bValid = false;
    if (settings)
    {
        // Fitting comes before the break, so that the pages are made from the table with its
        // sketches already fitted.
        FitTableSketchesToColumn(m_tabela, *settings, nullptr, progress);
        m_bValid = m_break.BreakTableIntoPages(*settings, m_tabela, nullptr, 0);
    }
    m_bPrepared = true;
}

// Lays the page out at the origin with mode 0 and returns the width and height of the box its
// lines fill. When the box stays empty in either direction, the size is 0 by 0.
CVektor2d CTableDrawingExport::MeasurePage(int page)
{
    CGabarit2d gabarit;
    WritePage(CTacka(0, 0, 0), gabarit, 0, nullptr, page);
    if (gabarit.IsEmptyPoX() || gabarit.IsEmptyPoY()) return CVektor2d(0, 0);
    return CVektor2d(gabarit.GetDeltaX(), gabarit.GetDeltaY());
}

// The point is the page's top left corner; mode 0 measures and leaves sketches out, other values
// write them too. A null drawing stands for the host's working database. The box is reset before
// any return, so a call that draws nothing does not keep the previous page's size.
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
    AcDbDatabase* crtez = drawing ? drawing : acdbHostApplicationServices()->workingDatabase();
    const CCoordMapping mapiranje = MapiranjeTekucegUcs();
    CTableEntityWriter pisac(mapiranje, crtez);
    const CReportBojeIFontovi& bf = s.m_BojeIFontovi;
    // Line colour and font are state of the writer; the font is changed again before headings and
    // table text.
    pisac.m_nLineColor = bf.m_nAcadBojaTabele;
    pisac.m_font = bf.m_acadFontNaslova;

    if (!m_bValid || page < 0 || page >= m_break.GetPageCount() || tip == -1) return;
    CPrelomljenaStrana strana;
    if (!m_break.GetPage(page, strana)) return;
    const CFormatTabele format = s.FormatTabele((ETipTabele)tip);
    const int nk = format.m_Kolone.GetSize();
    if (nk == 0) return;

    // Lengths from the break and the settings are unscaled and are multiplied by sk once, here or
    // in visina. With sk = 2 a column 30 wide enters the layout as 60; a length left unscaled
    // would not meet its neighbours.
    const double sk = pisac.m_dScale;
    OCArray<double> sirine, levo, desno;
    for (int i = 0; i < nk; ++i)
        sirine.Add(format.m_Kolone[i].m_dSirina * sk);
    if (!DistributeColumnWidths(s.GetFreeWidth() * sk, sirine, levo, desno)) return;
    const double Wt = desno[nk - 1];

    const int n = m_tabela.m_chapters.GetSize();
    const bool podupiraciStrana = strana.m_nFirstChapter == n && strana.m_nLastChapter == n;
    const double TB = m_break.GetTopBlockHeight(podupiraciStrana) * sk;
    const double R = m_break.GetRowHeight() * sk;
    const double Hh = m_break.GetHeaderRowHeight() * sk;
    const double P = m_break.GetPadding() * sk;
    const double Bt = m_break.GetTitleRowHeight() * sk + 2 * P;
    const double Bg = m_break.GetGroupBandHeight() * sk;
    const double Bc = m_break.GetChapterHeadHeight() * sk;
    const double L = R + 2 * P;
    const double K = m_break.GetTotalRowHeight() * sk;

    const CTabelaPodupiraca& podupiraci = s.m_TabelaPodupiraca;
    OCArray<double> levoP, desnoP;
    double Ws = 0, Hs = 0;
    const int redoviZaglavlja = podupiraci.BrojRedovaZaglavlja();
    // Index n stands for the supports table. On pages that do not reach it the edge lists stay
    // empty and the loops over desnoP do nothing.
    if (strana.m_nLastChapter == n)
    {
        OCArray<double> sirineP;
        for (int i = 0; i < podupiraci.BrojKolona(); ++i)
            sirineP.Add(podupiraci.m_aKolone[i].m_dSirina * sk);
        if (DistributeColumnWidths(s.GetFreeWidth() * sk, sirineP, levoP, desnoP))
            Ws = desnoP[desnoP.GetSize() - 1];
        Hs = redoviZaglavlja > 0 ? redoviZaglavlja * R + 2 * P : 0;
    }

    // The page's top-left corner; the rows start below the top block.
    const CTacka2d Q2 = mapiranje.To2d(point);
    const CTacka2d Q3 = Pomereno(Q2, Wt, 0);
    CTacka2d Q0 = Nize(Q2, TB);
    // The group band lies under the top block, so rows start TB + Bg below the corner; on the mesh
    // cutting plan and supports pages they start at TB.
    if (tip != ePlanSecenjaMreze && !podupiraciStrana) Q0 = Nize(Q0, Bg);
    const CTacka2d Q1 = Pomereno(Q0, Wt, 0);
    const SPisanje w{pisac, extents, mode};

    const bool S = Razdvojeno(s, tip);
    // Requests an extra gap before a new name's title band, for formworks that share a page and
    // are set to be kept apart.
    const bool S9 = tip == eRekapitulacijaSipkePoOpl && !s.m_bNovaStranaRekapSipkePoOpl &&
                    s.DajRekapOplateSipkeRazdvojeno();
    const int poOplatama = tip == eSpecPlanaSecenja ? PlanoviPoOplatamaCrteza() : 0;

    // The title: the formwork count follows whenever the chapter has a source formwork.
    CString naslov = format.m_strNaslov;
    // Supports pages start at n and so borrow the last chapter's name; with no chapters prvo is -1
    // and the title stays plain.
    const int prvo = std::min(strana.m_nFirstChapter, n - 1);
    if (NaslovSaImenom(s, tip, poOplatama) && prvo >= 0)
    {
        const CPoglavlje& p = m_tabela.m_chapters[prvo];
        naslov = UZagradi(naslov, p.m_strName);
        // The count is read at writing time. A negative value, also used for table types without a
        // count, leaves the title as it is, while 0 is printed.
        const int kolicina = SaKolicinom(tip) ? KolicinaOplate(p) : -1;
        if (kolicina >= 0)
        {
            CString kom;
            kom.Format(L" (%d %s)", kolicina, gPyLang.Do(L"kom"));
            naslov += kom;
        }
    }
    const int ravnanjeNaslova = format.m_nRavnanjeNaslova;
    // The supports title band and head block from the top line's left point; the title opening
    // the page is a head.
    auto glavaPodupiraca = [&](const CTacka2d& vrh, bool gornja, int ulogaNaziva)
    {
        const CTacka2d desniVrh = Pomereno(vrh, Ws, 0);
        w.Pojas(vrh, desniVrh, L, gornja, true, true);
        w.Tekst(podupiraci.m_strNaziv, Nize(vrh, P), Nize(desniVrh, P), podupiraci.m_nRavnanjeNaziva,
                ulogaNaziva);
        const CTacka2d blok = Nize(vrh, L);
        w.Linija(blok, Nize(blok, Hs));
        for (int i = 0; i < desnoP.GetSize(); ++i)
        {
            const CTacka2d x = Pomereno(blok, desnoP[i], 0);
            w.Linija(x, Nize(x, Hs));
        }
        w.Linija(Nize(blok, Hs), Pomereno(blok, Ws, -Hs));
        // The title above is written in the font the caller had set; from here the table font
        // applies, and it stays set after the return.
        pisac.m_font = bf.m_acadFontTabela;
        for (int i = 0; i < desnoP.GetSize(); ++i)
        {
            const CKolonaPodupiraca& kp = podupiraci.m_aKolone[i];
            for (int r = 0; r < redoviZaglavlja && r < kp.BrojRedova(); ++r)
            {
                const double y = -P - r * R;
                w.Tekst(kp.m_aCelije[r].m_strTekst, Pomereno(blok, levoP[i], y), Pomereno(blok, desnoP[i], y),
                        1, 0);
            }
        }
    };

    if (tip == ePlanSecenjaMreze)
    {
        w.Pojas(Q2, Q3, TB, true, true, true);
        w.Tekst(naslov, Nize(Q2, P), Nize(Q3, P), ravnanjeNaslova, 1);
    }
    else if (!podupiraciStrana)
    {
        w.Linija(Q2, Q3);
        w.Pojas(Q2, Q3, TB + Bg, false, true, true);
        w.Linija(Nize(Q2, Bt), Nize(Q3, Bt));
        const int grupa = std::min(format.m_GrupeOd.GetSize(), format.m_GrupeDo.GetSize());
        for (int c = 0; c + 1 < nk; ++c)
        {
            // Group ends are inclusive column numbers from 1. With a group 1 to 3 the lines after
            // columns 1 and 2 start under the group band, and the one after column 3 reaches up to
            // the title.
            bool unutra = false;
            for (int g = 0; g < grupa && !unutra; ++g)
                unutra = format.m_GrupeOd[g] <= c + 1 && c + 1 < format.m_GrupeDo[g];
            const CTacka2d x = Pomereno(Q2, desno[c], 0);
            w.Linija(Nize(x, unutra ? Bt + Bg : Bt), Nize(x, TB + Bg));
        }
        for (int g = 0; g < grupa; ++g)
        {
            const int od = format.m_GrupeOd[g] - 1, ka = format.m_GrupeDo[g] - 1;
            // A group reaching outside the columns or running backwards is skipped, because its
            // ends index levo and desno.
            if (od < 0 || ka >= nk || od > ka) continue;
            w.Linija(Pomereno(Q2, levo[od], -Bt - Bg), Pomereno(Q2, desno[ka], -Bt - Bg));
        }
        w.Tekst(naslov, Nize(Q2, P), Nize(Q3, P), ravnanjeNaslova, 1);
        pisac.m_font = bf.m_acadFontZaglavlja;
        for (int g = 0; g < grupa; ++g)
        {
            const int od = format.m_GrupeOd[g] - 1, ka = format.m_GrupeDo[g] - 1;
            if (od < 0 || ka >= nk || od > ka || g >= format.m_NasloviGrupa.GetSize()) continue;
            w.Tekst(format.m_NasloviGrupa[g], Pomereno(Q2, levo[od], -Bt - P),
                    Pomereno(Q2, desno[ka], -Bt - P), 1, 2);
        }
        for (int c = 0; c < nk; ++c)
        {
            const CFormatKolone& kol = format.m_Kolone[c];
            // Headings are placed from the page's top, past title, group band and padding; the
            // second heading is Hh further down.
            const double y = -Bt - Bg - P;
            w.Tekst(kol.m_strNaslov, Pomereno(Q2, levo[c], y), Pomereno(Q2, desno[c], y), 1, 2);
            w.Tekst(kol.m_strNaslov2, Pomereno(Q2, levo[c], y - Hh), Pomereno(Q2, desno[c], y - Hh), 1, 2);
        }
    }
    else
    {
        pisac.m_font = bf.m_acadFontZaglavlja;
        glavaPodupiraca(Q2, true, 2);
    }

    // Sketches are written only; their cells' borders are measured.
    AcGiTextStyle stilSkice;
    // The style is built when sketches will be written; in measuring it stays at its default and
    // is not used.
    if (mode != 0) stilSkice = StilSkice();
    const AcDbObjectId sloj = crtez ? crtez->clayer() : AcDbObjectId();
    const int bojaTekstaSkice = bf.m_acadFontCrteza.m_nBoja;
    // In these two table types bar sketches take the colour of whole meshes instead of the bar
    // colour.
    const bool redoviMreza = tip == eSpecifikacijaMreze || tip == eSpecifikacijaMreze2;

    // The walk over the page's lines; k follows the recorded lines, head lines included.
    pisac.m_font = bf.m_acadFontTabela;
    const OCArray<double>& visine = strana.m_lineHeights;
    // Recorded heights are scaled here, at the point of reading; an index outside the list gives
    // 0.
    auto visina = [&](int k) { return k >= 0 && k < visine.GetSize() ? visine[k] * sk : 0.0; };
    double d = 0;
    int k = 0;
    bool prviPojas = true;
    auto ranijeSaTrakama = [&](int c)
    {
        // Looks back over the earlier chapters of the page, not just the previous one; for the
        // supports the search starts at the last real chapter.
        for (int i = std::min(c, n) - 1; i >= strana.m_nFirstChapter && i >= 0; --i)
            if (m_tabela.m_chapters[i].m_bShown && m_tabela.m_chapters[i].m_strips.GetSize() > 0) return true;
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
            if (c > n) break;
            if (l == 0)
            {
                // The supports' head already stands at the page's top, so its line is counted and
                // adds no depth.
                if (c == strana.m_nFirstChapter && strana.m_nFirstLine == 0)
                    ++k;
                else
                {
                    glavaPodupiraca(Nize(Q0, d), ranijeSaTrakama(c), 0);
                    d += visina(k);
                    ++k;
                }
            }
            if (l < telo)
            {
                const CTacka2d Y0 = Nize(Q0, d);
                w.Linija(Y0, Nize(Y0, L));
                for (int i = 0; i < desnoP.GetSize(); ++i)
                {
                    const CTacka2d x = Pomereno(Y0, desnoP[i], 0);
                    w.Linija(x, Nize(x, L));
                }
                w.Linija(Nize(Y0, L), Pomereno(Y0, Ws, -L));
                pisac.m_font = bf.m_acadFontTabela;
                for (int i = 0; i < desnoP.GetSize(); ++i)
                {
                    const CKolonaPodupiraca& kp = podupiraci.m_aKolone[i];
                    const int r = l + redoviZaglavlja;
                    if (r < kp.BrojRedova())
                        w.Tekst(kp.m_aCelije[r].m_strTekst, Pomereno(Y0, levoP[i], -P),
                                Pomereno(Y0, desnoP[i], -P), kp.m_nRavnanje, 0);
                }
                d += visina(k);
            }
            ++k;
            ++l;
            continue;
        }
        const CPoglavlje& p = m_tabela.m_chapters[c];
        const int U = p.m_rows.GetSize();
        if (l == 0)
        {
            // A skipped chapter leaves k alone, which keeps later lines matched with their
            // recorded heights.
            if (!p.HasContent() || !p.m_bShown)
            {
                ++c;
                continue;
            }
            const bool grupe = tip == eRekapitulacijaSipkePoOpl || (tip == eSpecPlanaSecenja && poOplatama);
            // The name is compared with that of the chapter just before, shown or not. The page's
            // first chapter needs no band, as the page title stands above it. The band is not
            // among the recorded lines, so d grows and k does not.
            if (grupe && c > strana.m_nFirstChapter && p.m_strName != m_tabela.m_chapters[c - 1].m_strName)
            {
                if (tip == eSpecPlanaSecenja) d += L;
                if (S9) d += L;
                const CTacka2d Y0 = Nize(Q0, d), Y1 = Nize(Q1, d);
                pisac.m_font = bf.m_acadFontNaslova;
                w.Tekst(UZagradi(format.m_strNaslov, p.m_strName), Nize(Y0, P), Nize(Y1, P), ravnanjeNaslova,
                        1);
                pisac.m_font = bf.m_acadFontTabela;
                w.Pojas(Y0, Y1, Bc, ranijeSaTrakama(c) || tip == eSpecPlanaSecenja || S9, true, true);
                d += Bc;
            }
            if (n == 1 && p.m_strTitle.IsEmpty())
            {
                // The undrawn head line still has its place among the recorded heights; without
                // this step the first row would take the head's height.
                ++k;
                if (tip == eSpecPlanaSecenja && s.m_bSpecPlanaSecenjaRazdvojeno) d += L;
            }
            else
            {
                const bool razmak = S && !prviPojas;
                if (razmak) d += L;
                const CTacka2d Y0 = Nize(Q0, d), Y1 = Nize(Q1, d);
                pisac.m_font = bf.m_acadFontZaglavlja;
                w.Tekst(p.m_strTitle, Nize(Y0, P), Nize(Y1, P), 1, 2);
                pisac.m_font = bf.m_acadFontTabela;
                const bool plan = U > 0 && dynamic_cast<const CRedPlanaSecenja*>(p.m_rows[0]) != nullptr;
                w.Pojas(Y0, Y1, Bc, ranijeSaTrakama(c) || razmak, !plan, true);
                // The unseparated plan specification puts its first row level with the band, so d
                // stays where it is while k moves on.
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
            // Centres one text line in a taller row: h = 11 and R = 5 give a shift of 3.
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
                    const CTacka2d sidro = CellTextAnchor(Nize(CL, o), Nize(CR, o), kol.m_nRavnanje, sk);
                    if (planRed && planRed->m_bPatternStart && sadrzaj == 0)
                    {
                        // The description's pieces joined, uncut.
                        if (j < planRed->m_descriptions.GetSize())
                        {
                            CString spojeno;
                            const OCArray<COznaceniTekst>& delovi = planRed->m_descriptions[j].m_pieces;
                            for (int i = 0; i < delovi.GetSize(); ++i)
                                spojeno += delovi[i].m_sTekst;
                            pisac.WriteText(mode, spojeno, sidro, kol.m_nRavnanje, 0);
                        }
                        // j moves on for each column with content 0, so a second such column shows
                        // the second description line, and a line the row lacks leaves a blank
                        // cell.
                        ++j;
                    }
                    else
                    {
                        const bool napomena =
                            (sadrzaj == 9 && dynamic_cast<const CRedSpecifikacijeSipke*>(red)) ||
                            (sadrzaj == 7 && dynamic_cast<const CRedSpecifikacijeMreze*>(red));
                        CStringArray linije;
                        if (napomena) pisac.WrapText(CL, CR, tekst, linije);
                        // linije stays empty unless the text may wrap; with fewer than two lines
                        // the whole text is written as one.
                        if (linije.GetSize() >= 2)
                            pisac.WriteTextLines(mode, linije, sidro, kol.m_nRavnanje);
                        else
                            pisac.WriteText(mode, tekst, sidro, kol.m_nRavnanje, 0);
                    }
                }
                else if (mode != 0)
                {
                    // Sketches are left out of measuring, but the cell's lines below are drawn in
                    // either mode, so the box still covers the cell.
                    const AcGeLineSeg3d segment = Dijagonala(pisac, CL, CR.GetX() - CL.GetX(), h);
                    if (sipka)
                        sipka->DrawToModelSpace(stilSkice, segment, sloj, sloj,
                                                redoviMreza ? bf.m_nAcadBojaCeleMreze : bf.m_nAcadBojaSipke,
                                                bf.m_nAcadBojaKote, (unsigned short)bojaTekstaSkice);
                    else
                        mreza->DrawMeshSketchToModelSpace(stilSkice, segment, sloj, sloj, sloj,
                                                          bf.m_nAcadBojaCeleMreze, bf.m_nAcadBojaSeceneMreze,
                                                          bf.m_nAcadBojaKote, bojaTekstaSkice);
                }
                const bool b = red->DrawsCellBorder(sadrzaj) != 0;
                if (l == 0 && b) w.Linija(CL, CR);
                if (ci == 0 && b) w.Linija(CL, Nize(CL, h));
                // One line serves two neighbouring cells, so it is drawn when either wants a
                // border; the last column has no neighbour to ask.
                if (b || (ci + 1 < nk && red->DrawsCellBorder(Sadrzaj(format.m_Kolone[ci + 1]))))
                    w.Linija(CR, Nize(CR, h));
                if (b || (l == U - 1 && p.m_totalRows.GetSize() > 0)) w.Linija(Nize(CL, h), Nize(CR, h));
            }
            d += h;
            ++k;
            // Totals go with the chapter's last row; their height is what Zbirovi returns, not a
            // recorded one, so k is left alone.
            if (l == U - 1)
                d += crtanjestrane::Zbirovi(w, p, s, format, levo, desno, Nize(Q0, d), Nize(Q1, d), tip, K, R,
                                            P);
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
        // Takes whole strips off r: with strips of 3 and 2 rows, r = 4 ends as row 1 of strip 1.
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
        // Title and first row share one line number but have two recorded heights, so k moves here
        // and l does not. A page that starts further inside the strip shows no title.
        if (r == 0)
        {
            const double h = visina(k);
            const CTacka2d Y0 = Nize(Q0, d), Y1 = Nize(Q1, d);
            w.Tekst(traka.GetTitle(format), Nize(Y0, P), Nize(Y1, P), 1, 0);
            w.Pojas(Y0, Y1, h, true, true, true);
            d += h;
            ++k;
        }
        const double h = visina(k);
        const CTacka2d Y0 = Nize(Q0, d);
        for (int ci = 0; ci < nk && mode != 0; ++ci)
        {
            // Sketches lie row by row: with 3 columns, row 1 and column 2 give 5. A missing sketch
            // leaves its place empty.
            const int indeks = r * nk + ci;
            if (indeks >= traka.m_sketches.GetSize()) continue;
            // A copy: the column's option is set on it, the table stays as it is.
            CKarikiranaMreza skica = traka.m_sketches[indeks];
            skica.m_bDrugaDimenzijaPrva = format.m_Kolone[ci].m_bLxB;
            skica.DrawMeshSketchToModelSpace(
                stilSkice, Dijagonala(pisac, Pomereno(Y0, levo[ci], 0), desno[ci] - levo[ci], h), sloj, sloj,
                sloj, bf.m_nAcadBojaCeleMreze, bf.m_nAcadBojaSeceneMreze, bf.m_nAcadBojaKote,
                bojaTekstaSkice);
        }
        // Strip rows are framed at both sides; the strip's last row is closed at the bottom.
        const bool poslednjiRed = r + 1 >= traka.GetRowCount(format);
        // Drawn in either mode: with the sketches left out of measuring, this frame is what gives
        // the strip rows their size.
        w.Pojas(Y0, Pomereno(Y0, Wt, 0), h, false, true, poslednjiRed);
        d += h;
        ++k;
        ++l;
        if (poslednjiRed && t + 1 >= p.m_strips.GetSize())
        {
            ++c;
            l = 0;
        }
    }
}
