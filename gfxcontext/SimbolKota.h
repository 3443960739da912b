// One linear dimension drawn into a graphic context: the dimension line between two points
// projected onto a line, end marks, and the text along the line or beside it.
#pragma once

#include "gfxcontext/Simbol.h"
#include "coresvc/UnitsConvertor.h"
#include "geometryzvx/primitives/Gabarit2d.h"

class CPrava2d;

class GFXCONTEXT_API CSimbolKota : public BSimbol
{
public:
    enum EEndMarker : int
    {
        EM_TICKS = 0,
        EM_ARROWS = 1,
    };
    enum EHorizTextAlign : int
    {
        EHT_ON_LINE = 0,
        EHT_BEFORE_FIRST = 1, // when it does not fit
        EHT_AFTER_SECOND = 2, // when it does not fit
    };
    enum EVertTextAlign : int
    {
        EVT_ABOVE = 0,
        EVT_BELOW = 1,
    };
    enum ETextTransparency : int
    {
        ETT_OPAQUE = 0,
        ETT_UNCHANGED = 1,
    };
    enum EArrowPlacement : int
    {
        EAP_AUTO = 0,
        EAP_INSIDE = 1,
        EAP_OUTSIDE = 2,
    };
    enum EArrowStyle : int
    {
        EAS_FILLED = 0,
        EAS_OPEN = 1,
    };
    // How the symbol size d is found: 1 the larger side of the zoom-all extents times the size,
    // 2 their width times the size, 3 the size itself, others the text height.
    enum EWorldSize : int
    {
        EWS_TEXT = 0,
        EWS_ZOOM_ALL_MAX = 1,
        EWS_ZOOM_ALL_WIDTH = 2,
        EWS_SIZE = 3,
    };
    enum EKotirajDuzinuNula : int
    {
        EKN_DRAW = 0,
        EKN_SKIP = 1, // a measured length of zero is not drawn
    };
    enum EOrto : int
    {
        EO_HORIZONTAL = 0,
        EO_VERTICAL = 1,
    };

    CSimbolKota(CGfxContext* gc, pgLinija const& line, pgTekst const& text, CString const& faceName)
        : BSimbol(gc), m_Linija(line), m_Tekst(text), m_strFace(faceName)
    {
    }
    CSimbolKota(CSimbolKota const&) = default;
    CSimbolKota& operator=(CSimbolKota const&) = default;
    ~CSimbolKota() override = default;

    // The distance of p1 and p2 along the line through point in direction, with the measured
    // length or the given text; the result is the world extents of the marks.
    CGabarit2d Crtaj(CTacka2d const& point, CVektor2d const& direction, CTacka2d const& p1,
                     CTacka2d const& p2);
    CGabarit2d Crtaj(CTacka2d const& point, CVektor2d const& direction, CTacka2d const& p1,
                     CTacka2d const& p2, CString const& text);
    CGabarit2d CrtajOrto(EOrto orto, double position, CTacka2d const& p1, CTacka2d const& p2);
    CGabarit2d CrtajOrto(EOrto orto, double position, CTacka2d const& p1, CTacka2d const& p2,
                         CString const& text);
    // "[unit]" in the lower right corner of the view.
    void IspisiJedinice();

    int IsCalcExtent() const { return m_bCalcExtent; }
    void SetCalcExtent(int calc) { m_bCalcExtent = calc; }
    ELengthUnit GetUnit() const { return m_eUnit; }
    void SetUnit(ELengthUnit unit) { m_eUnit = unit; }
    EEndMarker GetEndMarker() const { return m_eEndMarker; }
    void SetEndMarker(EEndMarker m) { m_eEndMarker = m; }
    EHorizTextAlign GetHorizTextAlign() const { return m_eHorizTextAlign; }
    void SetHorizTextAlign(EHorizTextAlign a) { m_eHorizTextAlign = a; }
    EVertTextAlign GetVertTextAlign() const { return m_eVertTextAlign; }
    void SetVertTextAlign(EVertTextAlign a) { m_eVertTextAlign = a; }
    ETextTransparency GetTextTransparency() const { return m_eTextTransparency; }
    void SetTextTransparency(ETextTransparency t) { m_eTextTransparency = t; }
    EArrowPlacement GetArrowPlacement() const { return m_eArrowPlacement; }
    void SetArrowPlacement(EArrowPlacement p) { m_eArrowPlacement = p; }
    EArrowStyle GetArrowStyle() const { return m_eArrowStyle; }
    void SetArrowStyle(EArrowStyle s) { m_eArrowStyle = s; }
    EWorldSize GetWorldSize() const { return m_eWorldSize; }
    void SetWorldSize(EWorldSize w) { m_eWorldSize = w; }
    EKotirajDuzinuNula GetKotirajDuzinuNula() const { return m_eKotirajDuzinuNula; }
    void SetKotirajDuzinuNula(EKotirajDuzinuNula k) { m_eKotirajDuzinuNula = k; }
    pgTekst const& GetFont() const { return m_Tekst; }
    CString const& GetFontName() const { return m_strFace; }

private:
    CGabarit2d _GenerickoCrtanje(CPrava2d const& line, CTacka2d const& q1, CTacka2d const& q2,
                                 CString const& text);
    // The line and the projections of p1 and p2 onto it, ordered along the direction.
    void _Projekcija(CTacka2d const& point, CVektor2d const& direction, CTacka2d const& p1,
                     CTacka2d const& p2, CPrava2d& line, CVektor2d& u0, CTacka2d& q1, CTacka2d& q2) const;
    double _VisinaTeksta() const;
    // d, or 0 when the world-size rule gives none.
    double _VelicinaSimbola(double c);

    pgLinija m_Linija;
    pgTekst m_Tekst;
    CString m_strFace;
    int m_bCalcExtent = 0;
    ELengthUnit m_eUnit = eLength_cm;
    EEndMarker m_eEndMarker = EM_ARROWS;
    EHorizTextAlign m_eHorizTextAlign = EHT_AFTER_SECOND;
    EVertTextAlign m_eVertTextAlign = EVT_ABOVE;
    ETextTransparency m_eTextTransparency = ETT_OPAQUE;
    EArrowPlacement m_eArrowPlacement = EAP_AUTO;
    EArrowStyle m_eArrowStyle = EAS_FILLED;
    EWorldSize m_eWorldSize = EWS_TEXT;
    EKotirajDuzinuNula m_eKotirajDuzinuNula = EKN_DRAW;
};
