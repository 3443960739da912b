#include "report/Rtf/RTFHeader.h"
#include "report/Rtf/RtfDocument.h"
#include "report/Rtf/RtfPaper.h"
#include "report/Rtf/RtfPicture.h"
#include "classlib/CTime.h"
#include "coresvc/RegUtility.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "settings/ReportSettings.h"

#include <cwctype>
#include <string>
#include <vector>

bool (*g_pfnRtfHeaderPicture)(double, double, int64_t, OCArray<unsigned char>&) = nullptr;
bool (*g_pfnRtfHeaderCellText)(const CByteArray&, std::wstring&, int&) = nullptr;
int64_t g_nRtfHeaderTime = 0;

namespace
{
// The footer's right-hand text.
const wchar_t kFooterText[] = L"Reinforcement detail sheet";
static_assert(sizeof(kFooterText) / sizeof(wchar_t) == 27);

// Each footer border: a single line of 14 twips in the reader's colour.
bool FooterBorder(CRtfWriter& w, const wchar_t* word)
{
    return w.ControlWord(word) && w.ControlWord(L"brdrs") && w.ControlWordN(L"brdrw", 14);
}

// A footer cell in the footer text kind.
template <class Content> bool FooterCell(CRtfDocument& document, CRtfWriter& w, Content content)
{
    CRtfAttributeScope scope(document, 1);
    return content() && w.ControlWord(L"cell") && scope.End();
}

// The page-number and page-count codes, compared without case: 1 and 2, else 0.
int PageCodeAt(const wchar_t* text)
{
    if (text[0] != '#') return 0;
    const wchar_t c = (wchar_t)std::towlower(text[1]);
    return c == 'p' ? 1 : c == 'n' ? 2 : 0;
}

bool HasPageCode(const wchar_t* text)
{
    for (; *text; ++text)
        if (PageCodeAt(text)) return true;
    return false;
}

// The header cells whose texts hold a page code, in the order they are drawn.
void PageCells(const CRepZaglavljeNode* node, std::vector<const CRepZaglavljeNodeRichText*>& cells)
{
    if (!node) return;
    if (node->GetType() == CRepZaglavljeNode::entSplit)
    {
        auto* split = static_cast<const CRepZaglavljeNodeSplit*>(node);
        PageCells(split->GetSubNode1(), cells);
        PageCells(split->GetSubNode2(), cells);
        return;
    }
    if (node->GetType() != CRepZaglavljeNode::entRichText) return;
    auto* cell = static_cast<const CRepZaglavljeNodeRichText*>(node);
    if (HasPageCode(cell->GetRichTextAsString())) cells.push_back(cell);
}

// A word-processor field: the page number or the page count, shifted by the first page's number
// through a formula field when that is not 1. The shown result is that of the first page.
bool PageField(CRtfWriter& w, int code, int first)
{
    const wchar_t* name = code == 1 ? L"PAGE" : L"NUMPAGES";
    const auto plain = [&]
    {
        return w.BeginGroup() && w.ControlWord(L"field") && w.BeginGroup() && w.ControlWord(L"*") &&
               w.ControlWord(L"fldinst") && w.Text(name) && w.EndGroup() && w.BeginGroup() &&
               w.ControlWord(L"fldrslt") && w.Text(L"1") && w.EndGroup() && w.EndGroup();
    };
    if (first == 1) return plain();
    CString shift, result;
    shift.Format(first > 1 ? L" + %d" : L" - %d", first > 1 ? first - 1 : 1 - first);
    result.Format(L"%d", first);
    return w.BeginGroup() && w.ControlWord(L"field") && w.BeginGroup() && w.ControlWord(L"*") &&
           w.ControlWord(L"fldinst") && w.Text(L"= ") && plain() && w.Text(shift) && w.EndGroup() &&
           w.BeginGroup() && w.ControlWord(L"fldrslt") && w.Text(result) && w.EndGroup() && w.EndGroup();
}

// One cell's text in a frame box laid over the cell: the page codes as fields, the rest as the
// cell holds it, in the header font with the alignment of the cell's first paragraph.
bool PageFrame(CRtfDocument& document, CRtfWriter& w, const CRepZaglavljeNodeRichText& cell,
               const CRect& twips, int first)
{
    std::wstring t;
    int align = 0;
    if (!g_pfnRtfHeaderCellText || !g_pfnRtfHeaderCellText(cell.GetRichText(), t, align)) t.clear();
    // The inset of the drawn cells: 85 twips, in English metric units.
    const int inset = 85 * 635;
    if (!(w.BeginGroup() && w.ControlWord(L"shp") && w.BeginGroup() && w.ControlWord(L"*") &&
          w.ControlWord(L"shpinst") && w.ControlWordN(L"shpleft", twips.left) &&
          w.ControlWordN(L"shptop", twips.top) && w.ControlWordN(L"shpright", twips.right) &&
          w.ControlWordN(L"shpbottom", twips.bottom) && w.ControlWordN(L"shpfhdr", 1) &&
          w.ControlWord(L"shpbxcolumn") && w.ControlWord(L"shpbypara") && w.ControlWordN(L"shpwr", 3) &&
          w.ControlWordN(L"shpwrk", 0) && w.ShapeProperty(L"shapeType", 202) &&
          w.ShapeProperty(L"fLine", 0) && w.ShapeProperty(L"fFilled", 0)))
        return false;
    for (const wchar_t* side : {L"dxTextLeft", L"dyTextTop", L"dxTextRight", L"dyTextBottom"})
        if (!w.ShapeProperty(side, inset)) return false;
    if (!(w.BeginGroup() && w.ControlWord(L"shptxt") && w.ControlWord(L"pard") &&
          w.ControlWord(align == 1   ? L"qc"
                        : align == 2 ? L"qr"
                                     : L"ql")))
        return false;
    CRtfAttributeScope scope(document, 3);
    std::wstring run;
    const auto flush = [&]
    {
        const bool ok = run.empty() || w.UnicodeText(run.c_str());
        run.clear();
        return ok;
    };
    for (size_t i = 0; i < t.size(); ++i)
    {
        if (const int code = PageCodeAt(t.c_str() + i))
        {
            if (!(flush() && PageField(w, code, first))) return false;
            ++i;
        }
        else
            run += t[i];
    }
    return flush() && scope.End() && w.ControlWord(L"par") && w.EndGroup() && w.EndGroup() && w.EndGroup();
}

// With page numbers asked for, a frame over each header cell with a page code: the picture leaves
// those cells blank, since one picture serves every page.
bool PageFrames(CRtfDocument& document, CRtfWriter& w, double width, double height)
{
    int wanted = 0;
    CRegUtility().ReadInt(L"Report", L"RTFExportPageNo", wanted, 0, 1);
    if (wanted == 0) return true;
    const CReportSettings settings = RtfReportSettings();
    std::vector<const CRepZaglavljeNodeRichText*> cells;
    PageCells(settings.GetConstZaglavlje().GetRootNode(), cells);
    const CRect area(0, 0, RtfTwips(width), RtfTwips(height));
    for (const CRepZaglavljeNodeRichText* cell : cells)
        if (!PageFrame(document, w, *cell, cell->GetNodeAbsRect(area),
                       settings.m_BojeIFontovi.m_nBrojPrveStrane))
            return false;
    return true;
}
} // namespace

bool CRtfHeader::Write(CRtfWriter& w)
{
    const double width = m_document.GetTextWidth();
    const double height = m_document.GetHeaderHeight();
    if (CToler::Jednaki(height, 0, CToler(0.001, 0.001, 0.001, nullptr))) return true;
    g_nRtfHeaderTime = _time64(nullptr);
    OCArray<unsigned char> bytes;
    if (g_pfnRtfHeaderPicture) g_pfnRtfHeaderPicture(width, height, g_nRtfHeaderTime, bytes);
    if (!(w.BeginGroup() && w.ControlWord(L"header"))) return false;
    // A picture without area has no goal size: nothing to show.
    if (bytes.GetSize() > 0 && RtfTwips(width) > 0 && RtfTwips(height) > 0)
    {
        // The picture is a group of its own inside the shape's picture property: a reader that
        // takes the property's value as text loses a picture written without it.
        CRtfPictureEmbedding shape(width, height, 0, true, true);
        if (!(w.BeginGroup() && shape.Write(w) && w.BeginGroup() && w.ControlWord(L"pict") &&
              w.ControlWord(L"emfblip") && w.ControlWordN(L"picwgoal", RtfTwips(width)) &&
              w.ControlWordN(L"pichgoal", RtfTwips(height))))
            return false;
        for (int i = 0; i < bytes.GetSize(); ++i)
            if (!w.HexByte(bytes[i])) return false;
        shape.m_bOpening = false;
        if (!(w.EndGroup() && shape.Write(w) && w.EndGroup())) return false;
    }
    return PageFrames(m_document, w, width, height) && w.EndGroup();
}

bool CRtfFooter::Write(CRtfWriter& w)
{
    const double width = m_document.GetTextWidth();
    if (!(w.BeginGroup() && w.ControlWord(L"footer") && w.ControlWord(L"trowd"))) return false;
    for (const wchar_t* word : {L"trbrdrt", L"trbrdrl", L"trbrdrb", L"trbrdrr", L"trbrdrh", L"trbrdrv"})
        if (!FooterBorder(w, word)) return false;
    for (double part : {0.2, 0.8, 1.0})
        if (!(w.ControlWord(L"clvertalt") && FooterBorder(w, L"clbrdrt") && w.ControlWord(L"cltxlrtb") &&
              w.ControlWordN(L"cellx", RtfTwips(width * part))))
            return false;
    return w.ControlWord(L"pard") && w.ControlWord(L"intbl") &&
           FooterCell(m_document, w, [&] { return w.UnicodeText(GetProgramIdText()); }) &&
           FooterCell(m_document, w, [&] { return w.ControlWord(L"qc"); }) &&
           FooterCell(m_document, w, [&] { return w.ControlWord(L"qr") && w.UnicodeText(kFooterText); }) &&
           w.ControlWord(L"row") && w.EndGroup();
}
