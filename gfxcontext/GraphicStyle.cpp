/*
 * Turns line, hatch and text settings into GDI objects for one drawing pass. Initialize computes
 * the scale factors, saves the state of the device context and selects starting objects;
 * SelectPen, SelectBrush and SelectFont replace these, and Release puts the saved objects back and
 * deletes the style's own. CalcPenWidth finds the device width of a pen and whether it can draw
 * its line type unaided. Sleep and WakeUp, called in alternation, lend the context out in its
 * earlier state. The Polyarea functions supply colours and raster modes for filling with the
 * current hatch.
 */
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/Line.h"
#include "coresvc/Assert.h"
#include "gfx/CMetaFileDC.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

std::atomic<long> CGraphicStyle::s_nObjectCount{0};
int CGraphicStyle::s_bUserPenAvailable = 0;
int CGraphicStyle::s_bUserPenRound = 0;

const WORD CGraphicStyle::s_digitBits[10][8] = {
    {0x00, 0x1c, 0x14, 0x14, 0x14, 0x14, 0x1c, 0x00}, {0x00, 0x08, 0x18, 0x08, 0x08, 0x08, 0x1c, 0x00},
    {0x00, 0x1c, 0x04, 0x04, 0x08, 0x10, 0x1c, 0x00}, {0x00, 0x1c, 0x04, 0x18, 0x04, 0x04, 0x1c, 0x00},
    {0x00, 0x04, 0x0c, 0x14, 0x1c, 0x04, 0x04, 0x00}, {0x00, 0x1c, 0x10, 0x18, 0x04, 0x04, 0x18, 0x00},
    {0x00, 0x0c, 0x10, 0x18, 0x14, 0x14, 0x18, 0x00}, {0x00, 0x1c, 0x04, 0x08, 0x18, 0x10, 0x10, 0x00},
    {0x00, 0x1c, 0x14, 0x1c, 0x14, 0x14, 0x1c, 0x00}, {0x00, 0x1c, 0x14, 0x1c, 0x04, 0x04, 0x1c, 0x00},
};

namespace
{
// Line types beyond dash-dot-dot are drawn solid.
int TipLinije(pgLinijaBezBoje const& line)
{
    return line.m_nTip >= 1 && line.m_nTip <= 4 ? line.m_nTip : 0;
}

// The 8 x 8 pattern of a label: one digit, or the tens (left) and the units (right) squeezed
// together; a label outside 0 to 99 has no glyph and gives a blank pattern.
void UzorakOznake(int label, WORD rows[8])
{
    for (int i = 0; i < 8; ++i)
        rows[i] = 0;
    if (label < 0 || label > 99) return;
    if (label <= 9)
    {
        for (int i = 0; i < 8; ++i)
            rows[i] = CGraphicStyle::s_digitBits[label][i];
        return;
    }
    const WORD* units = CGraphicStyle::s_digitBits[label % 10];
    const WORD* tens = CGraphicStyle::s_digitBits[label / 10];
    // Digits use the bits 0x1c, so the units land in 0x0e and the tens in 0x70 without
    // overlapping. For label 47, row 1 is 0x1c >> 1 | 0x04 << 2 = 0x1e.
    for (int i = 0; i < 8; ++i)
        rows[i] = (WORD)(((units[i] & 0xFF) >> 1 | (tens[i] << 2)) & 0xFF);
}
} // namespace

namespace
{
// Stored sizes and angles of any magnitude stop short of the int range; a value that is no
// number counts as 0.
int Saturated(double v)
{
    // clamp would let a NaN through, and converting that to int is undefined.
    if (std::isnan(v)) return 0;
    // The limit also leaves room for the 3600 that the escapement formula adds.
    return (int)std::clamp(v, -2e9, 2e9);
}
} // namespace

void gfn_pgTekstToLOGFONT(int nLogPixelsY, pgTekst const& text, CString const& face, double angle,
                          double width, double koef, LOGFONTW& lf)
{
    lf = LOGFONTW{};
    // One character less than the array holds: lf was zeroed, so a long name still ends in a null.
    wcsncpy(lf.lfFaceName, face.GetString(), LF_FACESIZE - 1);
    if (text.m_bVisinaUPikselima)
        lf.lfHeight = -Saturated(text.m_dVisina);
    else
    {
        // A negative height asks GDI for the character height without internal leading. With koef
        // 1, 10 points at 96 dpi give -13.33, cut to -13. A result of 0 would select GDI's default
        // height, hence the -1 below.
        lf.lfHeight = Saturated(koef * -1.0 * text.m_dVisina * nLogPixelsY / 72.0);
        if (lf.lfHeight == 0) lf.lfHeight = -1;
    }
    lf.lfWidth = Saturated(width);
    lf.lfItalic = (BYTE)text.m_bItalic;
    lf.lfUnderline = (BYTE)text.m_bUnderline;
    lf.lfWeight = text.m_bBold ? FW_BOLD : FW_NORMAL;
    // Tenths of a degree, counterclockwise; adding a full turn brings small negative angles into
    // range. 30 degrees give 3900 % 3600 = 300, -90 degrees give 2700.
    lf.lfEscapement = lf.lfOrientation = (3600 - Saturated(angle * -10.0)) % 3600;
    lf.lfCharSet = CGraphicStyle::s_byCharset;
}

void gfn_pgTekstToLOGFONT(CDC* pDC, pgTekst const& text, CString const& face, double angle, double width,
                          double koef, LOGFONTW& lf)
{
    int logPixelsY = ::GetDeviceCaps(pDC ? pDC->m_hAttribDC : nullptr, LOGPIXELSY);
    gfn_pgTekstToLOGFONT(logPixelsY, text, face, angle, width, koef, lf);
}

CGraphicStyle::CGraphicStyle()
{
    m_NullHatch.m_nTip = 0;
    m_NullHatch.m_bProvidna = 1;
    m_bUserPen = s_bUserPenAvailable;
    ++s_nObjectCount;
}

CGraphicStyle::~CGraphicStyle()
{
    --s_nObjectCount;
}

void CGraphicStyle::Set(int userPenAvailable, int userPenRound)
{
    // Each style copies the availability flag when constructed, so a change while one exists would
    // leave it with the old value.
    S4_ASSERT(s_nObjectCount == 0);
    s_bUserPenAvailable = userPenAvailable;
    s_bUserPenRound = userPenRound;
}

void CGraphicStyle::Initialize(CDC* pDC, double a, double b, int bFast)
{
    S4_ASSERT(!m_bFromInitializeToRelease);
    m_bFromInitializeToRelease = 1;
    m_bCrtamUMetafajl = pDC->IsKindOf(RUNTIME_CLASS(CMetaFileDC)) ? 1 : 0;
    // A metafile gets user pens whatever the setting, so no dash drawer is created for it and the
    // dashes are part of the recorded pen.
    m_bUserPen = m_bCrtamUMetafajl ? 1 : s_bUserPenAvailable;
    m_bFast = bFast;
    m_nLineEnd = LineEndDefault;

    // With a = 2 and b = 0.5 the world scale is 0.5, the world-to-device scale 1 and a device unit
    // 0.5 world units. The sign of a is dropped, and a scale b of 0 or less counts as 1.
    if (b <= 0) b = 1;
    a = std::fabs(a);
    m_dKoefW02W = b;
    m_dKoefW02D = a * b;
    m_dDeviceToWorld = a == 0 ? 1.0 : 1.0 / a;

    m_pPen = new CPen(PS_INSIDEFRAME, 1, (COLORREF)0);
    // SelectPen compares the next request with this record, so it is set together with the pen.
    m_CurrentLine.m_nTip = 0;
    m_CurrentLine.m_dDebljina = 1.0;
    m_CurrentLine.m_crBoja = 0;
    m_pBrush = new CBrush((COLORREF)0);
    LOGFONTW lf{};
    wcsncpy(lf.lfFaceName, L"Arial", LF_FACESIZE - 1);
    lf.lfCharSet = s_byCharset;
    lf.lfHeight = -MulDiv(10, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    m_pFont = new CFont;
    m_pFont->CreateFontIndirect(&lf);

    // The replaced handles are kept because Release must select them again before it can delete
    // the style's own objects.
    m_Saved.hPen = pDC->SelectBoth(m_pPen->m_hObject);
    m_Saved.hBrush = pDC->SelectBoth(m_pBrush->m_hObject);
    m_Saved.hFont = pDC->SelectBoth(m_pFont->m_hObject);
    m_Saved.nBkMode = pDC->SetBkMode(TRANSPARENT);
    m_Saved.crBkColor = pDC->SetBkColor(0xFFFFFF);
    m_Saved.crTextColor = pDC->SetTextColor(0);
    m_Saved.nTextAlign = (int)pDC->SetTextAlign(TA_LEFT | TA_TOP);
    m_Saved.nRop2 = pDC->SetROP2(R2_COPYPEN);

    m_pHatchBitmap = new CBitmap;
    m_pHatchBitmap->CreateBitmap(8, 8, 1, 1, nullptr);

    // Needs the scale factors and the current line set above.
    CalcPenWidth(pDC);

    if (!m_bUserPen)
    {
        S4_ASSERT(!m_pDL);
        m_Pattern[0] = m_Pattern[1] = 1;
        m_nPatternCount = 2;
        m_pDL = new CLine(m_Pattern, m_nPatternCount);
    }
}

void CGraphicStyle::Release(CDC* pDC)
{
    if (!m_bFromInitializeToRelease) return;
    m_bFromInitializeToRelease = 0;
    // The old objects go back first: GDI does not delete a pen, brush or font properly while it is
    // selected.
    pDC->SelectBoth(m_Saved.hPen);
    pDC->SelectBoth(m_Saved.hBrush);
    pDC->SelectBoth(m_Saved.hFont);
    delete m_pPen;
    delete m_pBrush;
    delete m_pFont;
    delete m_pHatchBitmap;
    delete m_pDL;
    m_pPen = nullptr;
    m_pBrush = nullptr;
    m_pFont = nullptr;
    m_pHatchBitmap = nullptr;
    m_pDL = nullptr;
}

void CGraphicStyle::CalcPenWidth(CDC* pDC)
{
    // Fast mode overwrites the stored line itself, so SelectPen, which reads the type after this
    // call, also sees a solid line.
    if (m_bFast)
    {
        m_CurrentLine.m_nTip = 0;
        m_CurrentLine.m_dDebljina = 1.0;
    }
    double w;
    if (m_bFast || m_CurrentLine.m_bDebljinaUPikselima)
        w = m_CurrentLine.m_dDebljina;
    else
        w = m_CurrentLine.m_dDebljina * (m_bScalePen ? m_dKoefW02W : 1.0) / m_dDeviceToWorld;
    // The dash drawer is needed just for a dashed line wider than one unit without user pens. With
    // a = 2, a dashed world width of 1.5 gives 3 units and clears the flag; 0.5 gives 1 unit and
    // sets it.
    m_bGDIDraw = (m_bUserPen || w <= 1.0 || TipLinije(m_CurrentLine) == 0) ? 1 : 0;
    if (m_bCrtamUMetafajl && !m_CurrentLine.m_bDebljinaUPikselima && !m_bFast)
    {
        // The width as a length on paper: hundredths of a millimetre on the metafile's device.
        CSize extent(0, (int)std::floor(m_CurrentLine.m_dDebljina * 100 * 100000 + 0.5));
        // LPtoDP converts by the current map mode, so the caller's mode is set aside for this one
        // conversion.
        int mapMode = pDC->SetMapMode(MM_HIMETRIC);
        pDC->LPtoDP(&extent);
        pDC->SetMapMode(mapMode);
        // The length was taken a hundredfold, so rounding to whole device units costs less
        // precision; the division removes that factor.
        w = CEMFFilterPenWidth::s_PenScale * extent.cy / 100;
    }
    m_dPenWidth = w;
}

DWORD CGraphicStyle::CapsAndJoins(bool userStyle) const
{
    // userStyle makes a difference for LineEndFlatUser alone.
    switch (m_nLineEnd)
    {
    case LineEndFlat:
        return PS_ENDCAP_FLAT | PS_JOIN_MITER;
    case LineEndSquare:
        return PS_ENDCAP_SQUARE | PS_JOIN_MITER;
    case LineEndFlatUser:
        return (userStyle ? PS_ENDCAP_FLAT : PS_ENDCAP_SQUARE) | PS_JOIN_MITER;
    default:
        return s_bUserPenRound ? (PS_ENDCAP_ROUND | PS_JOIN_ROUND) : (PS_ENDCAP_SQUARE | PS_JOIN_MITER);
    }
}

// Takes ownership of pen. The new pen is selected before the old one is deleted, since the old one
// is in use until then.
void CGraphicStyle::ReplacePen(CDC* pDC, CPen* pen)
{
    pDC->SelectBoth(pen->m_hObject);
    delete m_pPen;
    m_pPen = pen;
}

void CGraphicStyle::ReplaceBrush(CDC* pDC, CBrush* brush)
{
    pDC->SelectBoth(brush->m_hObject);
    delete m_pBrush;
    m_pBrush = brush;
}

void CGraphicStyle::ReplaceFont(CDC* pDC, CFont* font)
{
    pDC->SelectBoth(font->m_hObject);
    delete m_pFont;
    m_pFont = font;
}

void CGraphicStyle::SelectPen(CDC* pDC, pgLinija const& line)
{
    S4_ASSERT(m_bFromInitializeToRelease);
    // An unchanged line keeps its pen; in fast mode the colour alone decides, as type and width
    // are fixed. A metafile gets a new pen at every call.
    if (!m_bCrtamUMetafajl)
    {
        bool same = m_bFast ? line.m_crBoja == m_CurrentLine.m_crBoja
                            : line.m_crBoja == m_CurrentLine.m_crBoja &&
                                  line.m_dDebljina == m_CurrentLine.m_dDebljina &&
                                  line.m_nTip == m_CurrentLine.m_nTip &&
                                  line.m_bDebljinaUPikselima == m_CurrentLine.m_bDebljinaUPikselima;
        if (same) return;
    }
    m_CurrentLine = line;
    CalcPenWidth(pDC);
    const double w = m_dPenWidth;
    const int type = TipLinije(m_CurrentLine);
    const COLORREF colour = m_CurrentLine.m_crBoja;

    CPen* pen = new CPen;
    // The plain GDI styles dash only at width 1, so a dashed line takes this way up to that width.
    // Wider dashes, explicit line ends and dashed lines in a metafile need a geometric pen.
    if (m_nLineEnd == LineEndDefault && (type == 0 || (w <= 1.0 && !m_bCrtamUMetafajl)))
    {
        static const int styles[] = {PS_INSIDEFRAME, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
        pen->CreatePen(styles[type], (int)std::floor(std::max(w, 1.0) + 0.5), colour);
    }
    else
    {
        // Square-ended patterns lie five above the round-ended ones: type 2 becomes 2 with round
        // pens and 7 otherwise.
        int style = type == 0 ? CLine::DL_SOLID : (s_bUserPenRound ? type : type + 5);
        double w1 = std::max(w, 1.0);
        int width = (int)std::floor(w1 + 0.5);
        double K = m_dKoefW02D * 0.001;
        double d = m_bCrtamUMetafajl ? 0.25 : 0.1;
        // The pen width in units of K, with d as the lower bound. For K = 2 and d = 0.1, a width
        // of 3 gives 1.5; for K = 20, a width of 1 is below K * d = 2 and gives 0.1.
        double f = w1 > K * d ? w1 / K : d;
        m_nPatternCount = CLine::CalcPattern(m_Pattern, style, K, f);
        LOGBRUSH brush{BS_SOLID, colour, 0};
        BOOL bUspeo;
        if (m_bUserPen)
        {
            if (m_nPatternCount == 0)
            {
                if (!pen->CreatePen(PS_GEOMETRIC | PS_INSIDEFRAME | CapsAndJoins(false), width, &brush))
                {
                    delete pen;
                    return;
                }
                bUspeo = TRUE;
            }
            else
            {
                DWORD entries[CLine::kMaxPattern];
                for (int i = 0; i < m_nPatternCount; ++i)
                    entries[i] = (DWORD)m_Pattern[i];
                bUspeo = pen->CreatePen(PS_GEOMETRIC | PS_USERSTYLE | CapsAndJoins(true), width, &brush,
                                        m_nPatternCount, entries);
            }
        }
        else
        {
            S4_ASSERT(!m_bCrtamUMetafajl);
            // The pen is solid here because the dashes come from m_pDL, which gets the pattern and
            // exists whenever m_bUserPen is 0.
            bUspeo = pen->CreatePen(PS_GEOMETRIC | PS_SOLID | CapsAndJoins(false), width, &brush);
            m_pDL->SetPattern(m_Pattern, m_nPatternCount);
        }
        S4_ASSERT(bUspeo);
    }
    ReplacePen(pDC, pen);
}

void CGraphicStyle::SelectBrush(CDC* pDC, pgSrafura const& hatch)
{
    S4_ASSERT(m_bFromInitializeToRelease);
    m_CurrentHatch = hatch;
    CBrush* brush = new CBrush;
    const int type = hatch.m_nTip;
    // In a metafile a labelled hatch gets just its fill; the caller learns the label from
    // Polyarea_GetLabel and writes it as text.
    if (type == 0 || (type == 7 && m_bCrtamUMetafajl))
    {
        if (hatch.m_bProvidna)
            brush->CreateStockObject(HOLLOW_BRUSH);
        else
            brush->CreateSolidBrush(hatch.m_crIspuna);
    }
    else if (type >= 1 && type <= 6)
    {
        static const int hatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_BDIAGONAL,
                                      HS_FDIAGONAL,  HS_CROSS,    HS_DIAGCROSS};
        brush->CreateHatchBrush(hatches[type - 1], hatch.m_crSrafura);
    }
    else if (type == 7)
    {
        WORD rows[8];
        UzorakOznake(hatch.m_nUzorak, rows);
        // The bitmap object is reused for successive labels, so its former handle is freed before
        // the new pattern is created.
        m_pHatchBitmap->DeleteObject();
        m_pHatchBitmap->CreateBitmap(8, 8, 1, 1, rows);
        brush->CreatePatternBrush(m_pHatchBitmap);
    }
    else
    {
        delete brush;
        S4_ASSERT(FALSE);
    }
    ReplaceBrush(pDC, brush);
}

void CGraphicStyle::SelectNullBrush(CDC* pDC)
{
    SelectBrush(pDC, m_NullHatch);
}

void CGraphicStyle::SelectFont(CDC* pDC, pgTekst const& text, CString const& face, double angle,
                               double widthFactor)
{
    S4_ASSERT(m_bFromInitializeToRelease);
    m_CurrentText = text;
    m_strFaceName = face;
    LOGFONTW lf;
    // Width 0 lets GDI choose the natural width for this height, which the factor below is applied
    // to.
    gfn_pgTekstToLOGFONT(pDC, text, face, angle, 0, m_dKoefW02D, lf);
    CFont* font = new CFont;
    font->CreateFontIndirect(&lf);
    CFont* previous = m_pFont;
    pDC->SelectBoth(font->m_hObject);
    m_pFont = font;
    if ((widthFactor > 0 && widthFactor <= 0.99) || widthFactor > 1.01)
    {
        TEXTMETRICW metrics{};
        pDC->GetTextMetrics(&metrics);
        // The average width is known only once the font is selected. An average of 7 with factor
        // 0.8 gives floor(6.1) = 6.
        gfn_pgTekstToLOGFONT(pDC, text, face, angle, std::floor(metrics.tmAveCharWidth * widthFactor + 0.5),
                             m_dKoefW02D, lf);
        CFont* narrowed = new CFont;
        narrowed->CreateFontIndirect(&lf);
        ReplaceFont(pDC, narrowed);
    }
    // ReplaceFont deletes the font used for measuring, not this one, which was deselected earlier.
    delete previous;
    pDC->SetTextColor(text.m_crBoja);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextAlign(TA_CENTER);
}

void CGraphicStyle::Exchange(CDC* pDC, SDCState const& state, SDCState& replaced)
{
    replaced.hPen = pDC->SelectBoth(state.hPen);
    replaced.hBrush = pDC->SelectBoth(state.hBrush);
    replaced.hFont = pDC->SelectBoth(state.hFont);
    replaced.nBkMode = pDC->SetBkMode(state.nBkMode);
    replaced.nRop2 = pDC->SetROP2(state.nRop2);
    replaced.nTextAlign = (int)pDC->SetTextAlign((UINT)state.nTextAlign);
    replaced.crBkColor = pDC->SetBkColor(state.crBkColor);
    replaced.crTextColor = pDC->SetTextColor(state.crTextColor);
}

void CGraphicStyle::Sleep(CDC* pDC)
{
    S4_ASSERT(!m_bSleep);
    // The style's own state moves to m_Sleep; its objects stay alive, merely unselected.
    Exchange(pDC, m_Saved, m_Sleep);
    m_bSleep = 1;
}

void CGraphicStyle::WakeUp(CDC* pDC)
{
    S4_ASSERT(m_bSleep);
    // m_Saved is refilled with what the context holds now, so objects selected during the sleep
    // are the ones Release restores.
    Exchange(pDC, m_Sleep, m_Saved);
    m_bSleep = 0;
}

CLine* CGraphicStyle::GetDL(CDC* pDC) const
{
    // Binds the shared drawer to this context until ReleaseDL unbinds it or another call rebinds
    // it.
    if (m_pDL) m_pDL->SetDC(pDC);
    return m_pDL;
}

void CGraphicStyle::ReleaseDL() const
{
    if (m_pDL) m_pDL->SetDC(nullptr);
}

LineEndType CGraphicStyle::SetSquarePenMode(LineEndType mode)
{
    // The selected pen stays as it is; the mode counts when SelectPen next builds one. Initialize
    // resets it to the default, unlike the scale mode below.
    LineEndType previous = m_nLineEnd;
    m_nLineEnd = mode;
    return previous;
}

int CGraphicStyle::SetScalePenMode(int mode)
{
    int previous = m_bScalePen;
    m_bScalePen = mode;
    return previous;
}

double CGraphicStyle::GetScaledOffset(double offset) const
{
    // Follows the width rule of CalcPenWidth: with scaling on and b = 0.5, an offset of 2 becomes
    // 1, while pixel widths leave it at 2.
    return m_bScalePen && !m_CurrentLine.m_bDebljinaUPikselima ? offset * m_dKoefW02W : offset;
}

double CGraphicStyle::CalcTextParameterOffset(pgLinijaBezBoje const& line) const
{
    // A width of 3 pixels at 2 device units per world unit gives 3 * 0.5 * 0.5 = 0.75.
    return line.m_dDebljina * 0.5 * (line.m_bDebljinaUPikselima ? m_dDeviceToWorld : m_dKoefW02W);
}

bool CGraphicStyle::HollowLabelOnScreen() const
{
    return m_CurrentHatch.m_nTip == 7 && m_CurrentHatch.m_bProvidna && !m_bCrtamUMetafajl;
}

DWORD CGraphicStyle::Polyarea_GetFgColor(DWORD cr, int nPass) const
{
    // A monochrome pattern brush paints its 0 bits in the text colour and its 1 bits in the
    // background colour. For a label the foreground is therefore the area around the digits and
    // the background the digits themselves.
    if (m_CurrentHatch.m_nTip != 7) return m_CurrentHatch.m_crSrafura;
    if (!m_CurrentHatch.m_bProvidna) return m_CurrentHatch.m_crIspuna;
    return nPass == 1 ? cr : 0xFFFFFF;
}

DWORD CGraphicStyle::Polyarea_GetBkColor(DWORD cr, int nPass) const
{
    if (m_CurrentHatch.m_nTip == 7)
        return m_CurrentHatch.m_bProvidna && nPass == 0 ? 0 : m_CurrentHatch.m_crSrafura;
    if (m_bCrtamUMetafajl && m_CurrentHatch.m_nTip != 0) return cr;
    return m_CurrentHatch.m_bProvidna ? cr : m_CurrentHatch.m_crIspuna;
}

int CGraphicStyle::Polyarea_GetBkMode(int) const
{
    if (m_bCrtamUMetafajl && m_CurrentHatch.m_nTip != 0 && m_CurrentHatch.m_nTip != 7) return TRANSPARENT;
    return m_CurrentHatch.m_bProvidna ? TRANSPARENT : OPAQUE;
}

int CGraphicStyle::Polyarea_GetRop2(int nPass) const
{
    // Pass 0 ANDs white around the digits, changing nothing, and black on them, clearing them.
    // Pass 1 ORs the hatch colour into the cleared digits and cr around them, which leaves an area
    // already of colour cr as it was.
    if (!HollowLabelOnScreen()) return R2_COPYPEN;
    return nPass == 0 ? R2_MASKPEN : R2_MERGEPEN;
}

int CGraphicStyle::Polyarea_GetNumberofPasses() const
{
    return HollowLabelOnScreen() ? 2 : 1;
}

int CGraphicStyle::Polyarea_GetLabel() const
{
    return m_bCrtamUMetafajl && m_CurrentHatch.m_nTip == 7 ? m_CurrentHatch.m_nUzorak : 0;
}

int CGraphicStyle::PolyArea_GetMapMode(int) const
{
    return MM_TEXT;
}
