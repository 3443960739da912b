// One report table made ready to be drawn page by page: its sketches laid out for the drawing
// context, its pages broken and what the page drawing needs of the measured device. Also the
// cell-text calls the page drawing places texts with.
#pragma once

#include "report/model/PrelomTabele.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

class AProgressController;
class CDC;
class CGfxContext;
class COznaceniTekst;
class CReportFrm;
class CReportSettings;
class CTabela;

class CCrtezTabele
{
public:
    // Lays out the sketches when re-measuring is asked or nothing was prepared, breaks the pages
    // when re-breaking is asked or nothing was prepared, and always takes the free width, free
    // height and the origin of the table area.
    void Prepare(const CReportSettings& settings, CGfxContext& gc, CTabela& tabela, bool remeasure,
                 bool rebreak, AProgressController* progress);
    // The break is valid and would come out the same: paper, margins and body font unchanged.
    bool IsUpToDate() const;
    // 0 for an invalid break, an empty table or a format without columns.
    int GetPageCount() const;
    // -1 on an invalid break or for a chapter without a page.
    int GetChapterPage(int chapter) const;
    // Millimetres on paper as pixels of the device context, scaled from the measured device's
    // resolution (ratio 1 when never measured or without a device context).
    int MmToDevice(CGfxContext& gc, CDC* pDC, double mm) const;
    // Prepare with re-measuring and re-breaking, without progress.
    void PrepareFull(const CReportSettings& settings, CGfxContext& gc, CTabela& tabela);
    // One page of the prepared table, with its paper's lower left corner at the origin. Reads no
    // drawing: what the title needs of the drawing was read by Prepare.
    void DrawPage(CGfxContext& gc, const CTacka2d& origin, int page) const;
    // The SNiP recapitulation's own page layout.
    void DrawSnipPage(CGfxContext& gc, const CTacka2d& origin, int page) const;

    const CReportSettings* m_pSettings = nullptr;
    CTabela* m_pTabela = nullptr;
    int m_nLayoutDpiY = 0;
    double m_dPixelsPerUnit = 0;
    double m_dUnitsPerMm = 0;
    bool m_bPrepared = false;
    bool m_bValid = false;
    bool m_bSample = false;
    CTableBreak m_break;
    double m_dFreeWidth = 0;
    double m_dFreeHeight = 0;
    CVektor2d m_vOrigin;
    // Per chapter, the quantity of its source formwork read at the last Prepare; -1 for none.
    OCArray<int> m_formworkQuantities;
};

// The anchor of a cell text between the cell's left and right points: 0 left and 2 right 0.6 mm
// inside, 1 the middle, any other the left point.
CTacka2d GetCellTextAnchor(const CTacka2d& levo, const CTacka2d& desno, int poravnanje);
// The host's escapes resolved in the device font's code page; a text with mixed-font codes goes
// to DrawMixedFontCellText, any other to the context's top-aligned text.
void DrawCellText(CGfxContext& gc, const CString& tekst, const CTacka2d& sidro, int poravnanje);
// Placed by its measured extent, 0.6 mm further inward for left and right alignment.
void DrawMixedFontCellText(CGfxContext& gc, const CString& tekst, const CTacka2d& sidro, int poravnanje);

// Lines of the text that fit between the x of the two points, in the selected font; appended.
void WrapCellText(CGfxContext& gc, const CTacka2d& levo, const CTacka2d& desno, const CString& tekst,
                  OCArray<COznaceniTekst>& linije);
// The lines as a block centred on the anchor's y.
void DrawCellTextLines(CGfxContext& gc, const OCArray<COznaceniTekst>& linije, const CTacka2d& sidro,
                       int poravnanje);
// The pieces side by side on the anchor's line; the first one that would leave the cell is drawn
// as "..." and ends the line. The pieces' texts are replaced by their converted form.
void DrawMarkedCellText(CGfxContext& gc, OCArray<COznaceniTekst>& delovi, const CTacka2d& sidro,
                        const CTacka2d& levo, const CTacka2d& desno, int poravnanje);

// The single report window, or null.
CReportFrm* GetReportFrame();
// Reads the window's cutting-plans-per-formwork switch; set by the window's floor.
extern int (*g_pfnPlanoviPoOplatamaOkvira)(const CReportFrm& okvir);
// That switch, 0 without a window or a reader.
int PlanoviPoOplatamaOkvira();
