// A report table cut into pages: the line heights used, the blocks printed on top of a page and
// the pages, each naming its first and last line and the height and kind of every line on it.
#pragma once

#include "classlib/CCriticalSection.h"
#include "coresvc/OCArray.h"

#include <map>

class CFormatTabele;
class CGfxContext;
class CPoglavlje;
class CReportSettings;
class CTabela;

// The column widths of the SNiP recapitulation's format as the format stores them, the same for
// the break and the page drawing. A column is found by its content code, the last of several
// counts; a missing column has index -1 and widths 0.
struct SSirineSnip
{
    int element = -1;
    int armatura = -1;
    int beton = -1;
    // The element column.
    double V = 0;
    // One diameter sub-column and the class total.
    double W = 0;
    double X = 0;
    // The concrete class and the volume.
    double W2 = 0;
    double X2 = 0;
};

SSirineSnip SirineSnip(const CFormatTabele& format);
// The diameters of the chapter's first row; 0 without a SNiP row.
int BrojPrecnikaSnip(const CPoglavlje& poglavlje);
// n x W + X of the chapter's steel-class block.
double SirinaKlaseSnip(const CPoglavlje& poglavlje, const SSirineSnip& s);
// Chapter c's block: its steel class, W2 + X2 for the table's last chapter (the concrete).
double SirinaPoglavljaSnip(const CTabela& tabela, int c, const SSirineSnip& s);
// A band of this width fits the free width, within the default geometric tolerance.
bool PojasSnipStaje(double sirina, double slobodnaSirina);

// One page. A line is a chapter index and a line index inside it: body rows first, then the
// rows of the strips; the supports rows have the chapter index of the chapter count. A head line
// is recorded in the arrays but belongs to the position of the line after it.
class CPrelomljenaStrana
{
public:
    // The four indices set, in order, and at least one line recorded.
    bool IsValid() const;
    void Empty();

    int m_nFirstChapter = -1;
    int m_nFirstLine = -1;
    int m_nLastChapter = -1;
    int m_nLastLine = -1;
    OCArray<double> m_lineHeights;
    // 1 a head line (chapter, strip or supports head), 0 a body line.
    OCArray<int> m_lineKinds;
};

// Every operation holds the lock for its whole run, so a reader on another thread sees the old
// or the new pages, never half of a break.
class CTableBreak
{
public:
    static constexpr double kTol = 0.0001;

    CTableBreak() = default;
    CTableBreak(const CTableBreak& other);
    CTableBreak& operator=(const CTableBreak& other);

    // Rebuilds the pages; false when the table cannot be broken (the pages then are not to be
    // used). Without a context the drawing fonts are used and the page height is unlimited.
    bool BreakTableIntoPages(const CReportSettings& settings, const CTabela& tabela, CGfxContext* gc,
                             int columnGroups);

    double GetRowHeight() const;
    double GetHeaderRowHeight() const;
    double GetTitleRowHeight() const;
    double GetPadding() const;
    // The bands the pages are drawn with, the same the break reserved: the chapter head, the
    // column-group band (0 without groups) and one total row.
    double GetChapterHeadHeight() const;
    double GetGroupBandHeight() const;
    double GetTotalRowHeight() const;
    double GetTopBlockHeight(bool supportsPage) const;
    double GetFreeHeight(bool supportsPage) const;
    int GetPageCount() const;
    // False, out emptied, for an index outside the pages.
    bool GetPage(int index, CPrelomljenaStrana& out) const;
    // -1 when the chapter has no page.
    int GetChapterPage(int chapter) const;

private:
    class CZakljucano;
    void Kopiraj(const CTableBreak& other);

    double m_dRowHeight = 0;
    double m_dHeaderRowHeight = 0;
    double m_dTitleRowHeight = 0;
    double m_dPadding = 0;
    double m_dTopBlockHeight = 0;
    double m_dFreeHeight = 0;
    double m_dSupportsTopBlockHeight = 0;
    double m_dSupportsFreeHeight = 0;
    double m_dChapterHeadHeight = 0;
    double m_dGroupBandHeight = 0;
    double m_dTotalRowHeight = 0;
    OCArray<CPrelomljenaStrana> m_pages;
    std::map<int, int> m_chapterPages;
    mutable CCriticalSection m_lock;
};
