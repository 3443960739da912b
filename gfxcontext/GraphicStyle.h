// The pen, brush and font state of one graphic context: turns the line, hatch and text settings
// into drawing objects selected into the device context of the current pass, and decides whether
// a dashed line is left to the pen or drawn dash by dash.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "gfx/CDC.h"
#include "settings/DrawPrimitives.h"

#include <atomic>

class CLine;

// Caps and joins of geometric pens; any other value behaves as 0.
enum LineEndType : int
{
    LineEndDefault = 0,
    LineEndFlat = 1,
    LineEndSquare = 2,
    // Flat where the pen has a user style or is solid with user pens available, else square.
    LineEndFlatUser = 3,
};

// Fills lf for a text of the settings: the height in device units (the absolute height as it
// stands, otherwise koef x height in points of nLogPixelsY, never 0), the angle in degrees as
// escapement and orientation, the face name and the character set of the styles.
GFXCONTEXT_API void gfn_pgTekstToLOGFONT(int nLogPixelsY, pgTekst const& text, CString const& face,
                                         double angle, double width, double koef, LOGFONTW& lf);
// With the vertical resolution of the device context (of no device for a null one).
GFXCONTEXT_API void gfn_pgTekstToLOGFONT(CDC* pDC, pgTekst const& text, CString const& face, double angle,
                                         double width, double koef, LOGFONTW& lf);

class GFXCONTEXT_API CGraphicStyle
{
public:
    static std::atomic<long> s_nObjectCount;
    static int s_bUserPenAvailable;
    static int s_bUserPenRound;
    // The character set of every font; set when the module is attached.
    static BYTE s_byCharset;
    // 8 x 8 glyphs of the digits: a word a row, top to bottom, 0x80 the leftmost pixel.
    static const WORD s_digitBits[10][8];

    CGraphicStyle();
    CGraphicStyle(const CGraphicStyle&) = delete;
    CGraphicStyle& operator=(const CGraphicStyle&) = delete;
    // Neither releases drawing objects nor the dashed-line drawer: that is Release's work.
    ~CGraphicStyle();

    // Only while no style exists.
    static void Set(int userPenAvailable, int userPenRound);
    static int IsUserPenAvailable() { return s_bUserPenAvailable; }
    static BYTE GetCharset() { return s_byCharset; }
    static void SetCharset(BYTE charset) { s_byCharset = charset; }

    // Opens a pass on pDC: a device units per world unit, b the pen and text scale of the pass,
    // bFast the fast flag (every line solid and one unit wide).
    void Initialize(CDC* pDC, double a, double b, int bFast);
    // Closes the pass: the device context gets back its objects; nothing without a pass.
    void Release(CDC* pDC);

    void SelectPen(CDC* pDC, pgLinija const& line);
    void SelectBrush(CDC* pDC, pgSrafura const& hatch);
    void SelectNullBrush(CDC* pDC);
    // angle in degrees; a width factor outside (0.99, 1.01] (and above 0) narrows or widens
    // the font.
    void SelectFont(CDC* pDC, pgTekst const& text, CString const& face, double angle, double widthFactor);

    // The device context gets back what it had before the pass, and then the style's own again.
    void Sleep(CDC* pDC);
    void WakeUp(CDC* pDC);

    // The dashed-line drawer on the device context; null while user pens are in use.
    CLine* GetDL(CDC* pDC) const;
    void ReleaseDL() const;

    pgLinija const& GetPen() const { return m_CurrentLine; }
    pgSrafura const& GetBrush() const { return m_CurrentHatch; }
    pgTekst const& GetFont() const { return m_CurrentText; }
    CString const& GetFontName() const { return m_strFaceName; }
    // The selected pen draws the current line type by itself.
    int IsGDIDraw() const { return m_bGDIDraw; }
    double GetKoefW02D() const { return m_dKoefW02D; }
    double GetKoefW02W() const { return m_dKoefW02W; }

    LineEndType SetSquarePenMode(LineEndType mode);
    int SetScalePenMode(int mode);
    double GetScaledOffset(double offset) const;
    // Half the line's width in world units.
    double CalcTextParameterOffset(pgLinijaBezBoje const& line) const;

    // Colours and modes of area filling in pass nPass (0 or 1) on an area of background cr.
    DWORD Polyarea_GetFgColor(DWORD cr, int nPass) const;
    DWORD Polyarea_GetBkColor(DWORD cr, int nPass) const;
    int Polyarea_GetBkMode(int nPass) const;
    int Polyarea_GetRop2(int nPass) const;
    int Polyarea_GetNumberofPasses() const;
    // The label that the caller writes as text, when a metafile records a labelled hatch.
    int Polyarea_GetLabel() const;
    int PolyArea_GetMapMode(int nPass) const;

private:
    // Pen width in device units and the GDI-draw flag of the current line.
    void CalcPenWidth(CDC* pDC);
    DWORD CapsAndJoins(bool userStyle) const;
    void ReplacePen(CDC* pDC, CPen* pen);
    void ReplaceBrush(CDC* pDC, CBrush* brush);
    void ReplaceFont(CDC* pDC, CFont* font);
    bool HollowLabelOnScreen() const;

    // What a device context has selected and set; Sleep and WakeUp exchange it.
    struct SDCState
    {
        HGDIOBJ hPen = nullptr, hBrush = nullptr, hFont = nullptr;
        int nBkMode = 0, nRop2 = 0, nTextAlign = 0;
        COLORREF crBkColor = 0, crTextColor = 0;
    };
    // Selects and sets state in pDC; what it replaces goes to replaced.
    static void Exchange(CDC* pDC, SDCState const& state, SDCState& replaced);

    // What the DC had before Initialize.
    SDCState m_Saved;
    int m_bFromInitializeToRelease = 0;
    CPen* m_pPen = nullptr;
    CBrush* m_pBrush = nullptr;
    CFont* m_pFont = nullptr;
    CBitmap* m_pHatchBitmap = nullptr;
    pgSrafura m_CurrentHatch;
    pgLinija m_CurrentLine;
    pgTekst m_CurrentText;
    CString m_strFaceName;
    pgSrafura m_NullHatch;
    int m_Pattern[8] = {};
    int m_nPatternCount = 0;
    int m_bGDIDraw = 0;
    int m_bFast = 0;
    double m_dKoefW02D = 1.0;
    double m_dDeviceToWorld = 1.0;
    double m_dKoefW02W = 1.0;
    CLine* m_pDL = nullptr;
    // What the DC had before Sleep.
    SDCState m_Sleep;
    int m_bSleep = 0;
    LineEndType m_nLineEnd = LineEndDefault;
    int m_bScalePen = 0;
    int m_bUserPen = 0;
    int m_bCrtamUMetafajl = 0;
    // Pen width of the current line in device units.
    double m_dPenWidth = 1.0;
};
