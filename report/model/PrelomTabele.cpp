/*
 * Cuts a report table into pages by walking its chapters once and keeping count of the height left
 * on the current page. For each chapter it works out the least height needed to begin, moves to a
 * new page if that is missing, then records head, rows and strip rows; the supports table follows
 * as an extra chapter. The heights used are stored beside the pages, so a drawing can read the
 * same values through the getters. Before BreakTableIntoPages has run there are no pages and the
 * heights are 0.
 */
#include "report/model/PrelomTabele.h"
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/Funkcionalnost.h"

#include <algorithm>

namespace
{
constexpr double kBezGranice = 1e10;

bool StajeU(double x, double y)
{
    // Rounding left by repeated subtraction must not push a line to the next page: with 10 left,
    // 10.00005 still fits and 10.001 does not.
    return x <= y + CTableBreak::kTol;
}

// The cutting-plan data of the working drawing a break of types 4 and 5 depends on.
struct SPlanoviSecenja
{
    int poOplatama = 0;
    int jedinstvenMreza = 0;
};

SPlanoviSecenja ProcitajPlanoveSecenja(int tip)
{
    SPlanoviSecenja p;
    // Only the two cutting-plan types look at the drawing; for other types, or when no document
    // can be opened, both values stay 0.
    if (tip != ePlanSecenjaMreze && tip != eSpecPlanaSecenja) return p;
    CBaseManager mgr;
    CId id;
    if (!CDokument::exists(mgr, id)) return p;
    TOtvoreno<const CDokument> d{mgr, id};
    if (!d) return p;
    p.poOplatama = d->DajPodatkePlanaSecenja().m_nPlanoviPoOplatama;
    p.jedinstvenMreza = d->GetJedinstvenPlanSecenjaMreza();
    return p;
}

double VisinaReda(const ARed* red, const CReportSettings& settings, CGfxContext* gc)
{
    return red ? red->GetHeight(settings, gc) : 0;
}
} // namespace

SSirineSnip SirineSnip(const CFormatTabele& format)
{
    SSirineSnip s;
    for (int i = 0; i < format.m_Kolone.GetSize(); ++i)
    {
        const CFormatKolone& k = format.m_Kolone[i];
        switch (k.m_pSadrzaj ? k.m_pSadrzaj->Sadrzaj() : -1)
        {
        case 0:
            s.element = i;
            s.V = k.m_dSirina;
            break;
        case 1:
            s.armatura = i;
            s.W = k.m_dSirinaPodkolone;
            s.X = k.m_dSirina;
            break;
        case 2:
            s.beton = i;
            s.W2 = k.m_dSirinaPodkolone;
            s.X2 = k.m_dSirina;
            break;
        default:
            break;
        }
    }
    return s;
}

int BrojPrecnikaSnip(const CPoglavlje& poglavlje)
{
    // Only row 0 is asked, so the width is right only while all rows of the chapter list the same
    // number of diameters.
    const auto* red = poglavlje.m_rows.GetSize() > 0
                          ? dynamic_cast<const CRedRekapitulacijeSipkeSNIP*>(poglavlje.m_rows[0])
                          : nullptr;
    return red ? red->m_reinforcement.m_diameters.GetSize() : 0;
}

double SirinaKlaseSnip(const CPoglavlje& poglavlje, const SSirineSnip& s)
{
    return BrojPrecnikaSnip(poglavlje) * s.W + s.X;
}

double SirinaPoglavljaSnip(const CTabela& tabela, int c, const SSirineSnip& s)
{
    if (c == tabela.m_chapters.GetSize() - 1) return s.W2 + s.X2;
    return SirinaKlaseSnip(tabela.m_chapters[c], s);
}

bool PojasSnipStaje(double sirina, double slobodnaSirina)
{
    return !CToler::Veci(sirina, slobodnaSirina, CToler::gDefltTol);
}

bool CPrelomljenaStrana::IsValid() const
{
    if (m_nFirstChapter < 0 || m_nFirstLine < 0 || m_nLastChapter < 0 || m_nLastLine < 0) return false;
    if (m_nLastChapter < m_nFirstChapter) return false;
    if (m_nLastChapter == m_nFirstChapter && m_nLastLine < m_nFirstLine) return false;
    return m_lineHeights.GetSize() > 0;
}

void CPrelomljenaStrana::Empty()
{
    m_nFirstChapter = m_nFirstLine = m_nLastChapter = m_nLastLine = -1;
    m_lineHeights.RemoveAll();
    m_lineKinds.RemoveAll();
}

// Holds the lock for the object's lifetime, so each early return of the break unlocks too. A copy
// would unlock the same section a second time, hence the deleted copy operations.
class CTableBreak::CZakljucano
{
public:
    explicit CZakljucano(CCriticalSection& s) : m_s(s) { m_s.Lock(); }
    ~CZakljucano() { m_s.Unlock(); }
    CZakljucano(const CZakljucano&) = delete;
    CZakljucano& operator=(const CZakljucano&) = delete;

private:
    CCriticalSection& m_s;
};

CTableBreak::CTableBreak(const CTableBreak& other)
{
    Kopiraj(other);
}

CTableBreak& CTableBreak::operator=(const CTableBreak& other)
{
    if (this != &other) Kopiraj(other);
    return *this;
}

// The lock stays with its object and is not copied, so the members are listed by hand. A new data
// member has to be added here, or copies will miss it.
void CTableBreak::Kopiraj(const CTableBreak& other)
{
    CZakljucano moj(m_lock);
    CZakljucano njen(other.m_lock);
    m_dRowHeight = other.m_dRowHeight;
    m_dHeaderRowHeight = other.m_dHeaderRowHeight;
    m_dTitleRowHeight = other.m_dTitleRowHeight;
    m_dPadding = other.m_dPadding;
    m_dTopBlockHeight = other.m_dTopBlockHeight;
    m_dFreeHeight = other.m_dFreeHeight;
    m_dSupportsTopBlockHeight = other.m_dSupportsTopBlockHeight;
    m_dSupportsFreeHeight = other.m_dSupportsFreeHeight;
    m_dChapterHeadHeight = other.m_dChapterHeadHeight;
    m_dGroupBandHeight = other.m_dGroupBandHeight;
    m_dTotalRowHeight = other.m_dTotalRowHeight;
    m_pages = other.m_pages;
    m_chapterPages = other.m_chapterPages;
}

// Results are cleared first and filled during the walk, so an answer of false can leave some pages
// behind. B is the height left on the current page and radna the page being filled; postavi
// records a line, and zatvori moves radna into m_pages and sets B anew. postavi does not touch B,
// so each step must subtract what it uses.
bool CTableBreak::BreakTableIntoPages(const CReportSettings& settings, const CTabela& tabela, CGfxContext* gc,
                                      int columnGroups)
{
    CZakljucano zakljucano(m_lock);
    m_pages.RemoveAll();
    m_chapterPages.clear();

    const bool bezKonteksta = gc == nullptr;
    const int tip = tabela.GetTableType();
    const double R = ReportRowHeight(settings, bezKonteksta);
    const double Hh = ReportHeaderRowHeight(settings, bezKonteksta);
    const double Ht = ReportTitleRowHeight(settings, bezKonteksta);
    const double P = R / 2;
    m_dRowHeight = R;
    m_dHeaderRowHeight = Hh;
    m_dTitleRowHeight = Ht;
    m_dPadding = P;

    // One set of bands for the break and the drawings: with equal fonts each is a padded line.
    const double L = R + 2 * P;
    // With R and Hh both 6, P is 3: a line L takes 12, a chapter head 12 and one total row 18.
    m_dChapterHeadHeight = Hh + 2 * P;
    m_dGroupBandHeight = columnGroups > 0 ? Ht + 2 * P : 0;
    m_dTotalRowHeight = 2 * R + 2 * P;
    const double F = tip == eRekapitulacijaSipkeSNIP ? 4 * L : m_dChapterHeadHeight;
    const double K = m_dTotalRowHeight;
    const double G = m_dGroupBandHeight;

    if (tip == -1)
        m_dTopBlockHeight = 0;
    else if (tip == ePlanSecenjaMreze || tip == eRekapitulacijaSipkeSNIP)
        m_dTopBlockHeight = 2 * P + Ht;
    else
        m_dTopBlockHeight = 2 * P + Ht + 2 * Hh + 2 * P;
    // The group band G is not taken off here: pages opened for chapters start with FH - G, those
    // opened for strips with FH.
    const double FH = bezKonteksta ? kBezGranice : settings.GetFreeHeight() - m_dTopBlockHeight;
    m_dFreeHeight = FH;

    const int n = tabela.m_chapters.GetSize();
    bool nekoPrikazano = false;
    for (int c = 0; c < n && !nekoPrikazano; ++c)
        nekoPrikazano = tabela.m_chapters[c].m_bShown;
    const CTabelaPodupiraca& podupiraci = settings.m_TabelaPodupiraca;
    const bool saPodupiracima = (tip == eRekapitulacijaSipke || tip == eRekapitulacijaSipkePoOpl) &&
                                podupiraci.m_bUlaziUIzvestaj && nekoPrikazano;
    const int redoviZaglavlja = podupiraci.BrojRedovaZaglavlja();
    const double blokZaglavlja = redoviZaglavlja > 0 ? redoviZaglavlja * R + 2 * P : 0;
    m_dSupportsTopBlockHeight = saPodupiracima ? 2 * P + R + blokZaglavlja : 0;
    const double SFH = settings.GetFreeHeight() - m_dSupportsTopBlockHeight;
    m_dSupportsFreeHeight = SFH;
    // Negated comparisons refuse a NaN height as well. Without supports SFH is the full page
    // height of the settings.
    if (!(SFH > kTol) || !(FH > kTol)) return false;

    const CFormatTabele& format = settings.FormatTabele(tip < 0 ? eSpecifikacijaSipke : (ETipTabele)tip);
    const SPlanoviSecenja planovi = ProcitajPlanoveSecenja(tip);
    const bool grupePoOplatama =
        tip == eRekapitulacijaSipkePoOpl || (tip == eSpecPlanaSecenja && planovi.poOplatama);
    const bool glaveSpecPlana = tip != eSpecPlanaSecenja || settings.m_bSpecPlanaSecenjaRazdvojeno;
    const bool oplataNaNovojStranici = CFunkcionalnost::getR().m_Izvestaj.m_bOplataNaNovojStranici != 0;

    const double slobodnaSirina = bezKonteksta ? kBezGranice : settings.GetFreeWidth();
    const SSirineSnip snip = tip == eRekapitulacijaSipkeSNIP
                                 ? SirineSnip(settings.FormatTabele(eRekapitulacijaSipkeSNIP))
                                 : SSirineSnip{};

    double B = FH - G;
    CPrelomljenaStrana radna;
    double W = 0;
    int J = 0;
    bool prviPojas = true;

    // A page is appended only when it holds a line.
    auto zatvori = [&](double novaVisina)
    {
        if (radna.IsValid()) m_pages.Add(radna);
        radna.Empty();
        B = novaVisina;
    };
    auto otvori = [&](int c, int l)
    {
        // Does nothing on a page already in use, so it can stand before each line.
        if (radna.IsValid()) return;
        radna.Empty();
        radna.m_nFirstChapter = c;
        radna.m_nFirstLine = l;
    };
    auto postavi = [&](double h, int vrsta, int c, int l)
    {
        radna.m_nLastChapter = c;
        radna.m_nLastLine = l;
        radna.m_lineHeights.Add(h);
        radna.m_lineKinds.Add(vrsta);
    };

    for (int c = 0; c < n; ++c)
    {
        // The page being filled is not yet in m_pages, so its index will be the current size. The
        // entry is written before the content is looked at, so chapters that draw nothing have one
        // too.
        m_chapterPages[c] = m_pages.GetSize();
        const CPoglavlje& p = tabela.m_chapters[c];

        if (tip == eRekapitulacijaSipkeSNIP)
        {
            const double sirina = SirinaPoglavljaSnip(tabela, c, snip) + (W == 0 ? snip.V : 0);
            if (!PojasSnipStaje(sirina, slobodnaSirina)) return false;
            if (c != n - 1)
            {
                // Chapters stand side by side while their widths fit. With V 30, classes of 80 and
                // 200 free, chapter 0 brings W to 110 and another 80 fits, so J becomes 1. Chapter
                // 1 brings W to 190 and the next 80 does not fit: the band ends there and W
                // restarts at 30. A chapter whose neighbour still fits is skipped, except chapter
                // 0.
                W += sirina;
                if (PojasSnipStaje(W + SirinaPoglavljaSnip(tabela, c + 1, snip), slobodnaSirina))
                {
                    ++J;
                    if (c != 0) continue;
                }
                else
                {
                    W = snip.V;
                    J = 0;
                    prviPojas = false;
                }
            }
        }

        // The first strip that is drawn: one without rows takes no line.
        int prvaTrakaSaRedovima = -1;
        for (int t = 0; t < p.m_strips.GetSize() && prvaTrakaSaRedovima < 0; ++t)
            if (p.m_strips[t].GetRowCount(format) > 0) prvaTrakaSaRedovima = t;
        const int U = p.m_rows.GetSize();
        // A chapter without a line to draw would leave its head alone on a page.
        if ((U == 0 && prvaTrakaSaRedovima < 0) || !p.m_bShown) continue;

        const double F0 = glaveSpecPlana ? F : 0;
        // E is the least height needed to begin the chapter: its head plus the taller of the first
        // row and the first strip's head with one row. A cutting pattern of 2 to 9 rows counts
        // whole: a head of 12 and four rows of 20 need 92, where another type needs 32.
        double E = F0;
        double prviRed = 0;
        if (U > 0)
        {
            if (tip == eSpecPlanaSecenja && U >= 2 && U <= 9)
                for (int i = 0; i < U; ++i)
                    prviRed += VisinaReda(p.m_rows[i], settings, gc);
            else
                prviRed = VisinaReda(p.m_rows[0], settings, gc);
        }
        const double prvaTraka =
            prvaTrakaSaRedovima < 0
                ? 0
                : p.m_strips[prvaTrakaSaRedovima].GetRowHeight(0, format, settings, gc) + F;
        E += std::max(prviRed, prvaTraka);

        // Only the chapter before is compared, so chapters of one formwork have to be adjacent; a
        // name that returns later starts a new group.
        const bool novaGrupa = grupePoOplatama && c > 0 && p.m_strName != tabela.m_chapters[c - 1].m_strName;
        if (novaGrupa)
        {
            if (tip == eRekapitulacijaSipkePoOpl)
                E *= 2;
            else
                E += 2 * F;
        }

        const double NK = p.m_totalRows.GetSize() * K;
        if (NK > 0)
        {
            if (U <= 1)
                E += NK;
            else
            {
                double poslednji = VisinaReda(p.m_rows[U - 1], settings, gc);
                if (p.m_strips.GetSize() > 0)
                {
                    const CStrip& s = p.m_strips[p.m_strips.GetSize() - 1];
                    const int r = s.GetRowCount(format);
                    if (r > 0) poslednji = std::max(poslednji, s.GetRowHeight(r - 1, format, settings, gc));
                }
                // The last row has to share a page with the totals: with E at 32, a last row of 20
                // and two total rows of 18 raise the need to 56.
                E = std::max(E, poslednji + NK);
            }
        }

        if (!StajeU(E, B))
        {
            if (!StajeU(E, FH)) return false;
            zatvori(FH - G);
            // The chapter now begins on the next page, which replaces the entry made above.
            m_chapterPages[c] = m_pages.GetSize();
        }

        if (radna.IsValid())
        {
            const double D = F0 + (novaGrupa ? 2 * F : 0);
            postavi(D, 1, c, 0);
            B -= D;
        }
        else
        {
            // A fresh page records a head of F even when the cutting plan's chapter heads are
            // switched off; F0 applies only on a page already in use.
            otvori(c, 0);
            postavi(F, 1, c, 0);
            B -= novaGrupa ? 2 * F : F;
        }

        for (int i = 0; i < U; ++i)
        {
            // In the first SNiP band chapter 0 records its head but not its rows, which count as
            // height 0. Once prviPojas is false, rows are recorded as usual.
            const bool nebeleziSe = tip == eRekapitulacijaSipkeSNIP && prviPojas && c != n - 1;
            const double h = nebeleziSe ? 0 : VisinaReda(p.m_rows[i], settings, gc);
            // The last row is charged with the totals, so it moves to the next page together with
            // them.
            const double potrebno = h + (i == U - 1 ? NK : 0);
            if (!StajeU(potrebno, FH)) return false;
            if (!StajeU(potrebno, B))
            {
                zatvori(FH - G);
                if (tip == eRekapitulacijaSipkeSNIP) B -= F;
            }
            if (!radna.IsValid())
            {
                radna.Empty();
                // J counts the chapters before c in its SNiP band, so the page is named after the
                // band's first one: for c = 3 and J = 1 that is chapter 2. In other types J is 0.
                radna.m_nFirstChapter = c - J;
                radna.m_nFirstLine = i;
                J = 0;
            }
            if (!nebeleziSe) postavi(h, 0, c, i);
            B -= potrebno;
        }

        int linija = U;
        for (int t = 0; t < p.m_strips.GetSize(); ++t)
        {
            const CStrip& s = p.m_strips[t];
            const int r = s.GetRowCount(format);
            if (r <= 0) continue;
            // Head and first row are tested together, so a strip's head is not left alone at the
            // foot of a page.
            const double glava = s.GetRowHeight(0, format, settings, gc) + F;
            if (!StajeU(glava, B))
            {
                if (!StajeU(glava, FH)) return false;
                zatvori(FH);
            }
            otvori(c, linija);
            postavi(F, 1, c, linija);
            B -= F;
            for (int k = 0; k < r; ++k)
            {
                const double h = s.GetRowHeight(k, format, settings, gc);
                if (!StajeU(h, B)) zatvori(FH);
                otvori(c, linija + k);
                postavi(h, 0, c, linija + k);
                B -= h;
            }
            linija += r;
        }

        // A forced break after the last chapter leaves no blank page, because zatvori drops a page
        // without lines.
        if (oplataNaNovojStranici)
        {
            switch (tip)
            {
            case eSpecifikacijaSipke:
            case eSpecifikacijaSipke2:
            case eSpecifikacijaMreze:
            case eSpecifikacijaMreze2:
                zatvori(FH);
                break;
            case ePlanSecenjaMreze:
                if (!planovi.jedinstvenMreza) zatvori(FH);
                break;
            case eRekapitulacijaSipkePoOpl:
            case eSpecPlanaSecenja:
                // Breaks only where the next name differs. The min makes the last chapter compare
                // with itself, so no break follows it.
                if (grupePoOplatama && p.m_strName != tabela.m_chapters[std::min(c + 1, n - 1)].m_strName)
                    zatvori(FH);
                break;
            default:
                break;
            }
        }
    }

    if (saPodupiracima)
    {
        const int c = n;
        const int telo = podupiraci.BrojRedovaTelaTabele();
        // C has the height of the supports' top block: with R 6, P 3 and two header rows it is 12
        // + 18 = 30.
        const double C = L + blokZaglavlja;
        if (!StajeU(C + (telo > 0 ? L : 0), B))
        {
            if (!StajeU(L, SFH)) return false;
            zatvori(SFH - G);
        }
        if (radna.IsValid())
        {
            postavi(C, 1, c, 0);
            B -= C;
        }
        else
        {
            otvori(c, 0);
            // On a page of its own the supports head belongs to the top block, already taken off
            // SFH, so the line is recorded with height 0.
            postavi(0, 1, c, 0);
        }
        if (!StajeU(L, SFH)) return false;
        for (int r = 0; r < telo; ++r)
        {
            if (!StajeU(L, B)) zatvori(SFH);
            otvori(c, r);
            postavi(L, 0, c, r);
            B -= L;
        }
    }

    // The last page is still in radna. A table without a line to draw also answers true, with no
    // pages, so a caller has to look at GetPageCount as well.
    if (radna.IsValid()) m_pages.Add(radna);
    return true;
}

// Each getter locks for itself, so the results of two calls can belong to different breaks if
// another thread rebuilds the pages in between.
double CTableBreak::GetRowHeight() const
{
    CZakljucano z(m_lock);
    return m_dRowHeight;
}

double CTableBreak::GetHeaderRowHeight() const
{
    CZakljucano z(m_lock);
    return m_dHeaderRowHeight;
}

double CTableBreak::GetTitleRowHeight() const
{
    CZakljucano z(m_lock);
    return m_dTitleRowHeight;
}

double CTableBreak::GetPadding() const
{
    CZakljucano z(m_lock);
    return m_dPadding;
}

double CTableBreak::GetChapterHeadHeight() const
{
    CZakljucano z(m_lock);
    return m_dChapterHeadHeight;
}

double CTableBreak::GetGroupBandHeight() const
{
    CZakljucano z(m_lock);
    return m_dGroupBandHeight;
}

double CTableBreak::GetTotalRowHeight() const
{
    CZakljucano z(m_lock);
    return m_dTotalRowHeight;
}

// After a break without a supports table the supports value is 0.
double CTableBreak::GetTopBlockHeight(bool supportsPage) const
{
    CZakljucano z(m_lock);
    return supportsPage ? m_dSupportsTopBlockHeight : m_dTopBlockHeight;
}

double CTableBreak::GetFreeHeight(bool supportsPage) const
{
    CZakljucano z(m_lock);
    return supportsPage ? m_dSupportsFreeHeight : m_dFreeHeight;
}

int CTableBreak::GetPageCount() const
{
    CZakljucano z(m_lock);
    return m_pages.GetSize();
}

bool CTableBreak::GetPage(int index, CPrelomljenaStrana& out) const
{
    CZakljucano z(m_lock);
    if (index < 0 || index >= m_pages.GetSize())
    {
        out.Empty();
        return false;
    }
    // Assigned under the lock rather than returned by reference, since the next break rebuilds
    // m_pages.
    out = m_pages[index];
    return true;
}

int CTableBreak::GetChapterPage(int chapter) const
{
    CZakljucano z(m_lock);
    const auto it = m_chapterPages.find(chapter);
    // The index found can equal the page count when the last chapters draw nothing, so it still
    // has to pass the check in GetPage.
    return it == m_chapterPages.end() ? -1 : it->second;
}
