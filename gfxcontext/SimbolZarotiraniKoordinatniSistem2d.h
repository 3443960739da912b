// A two-dimensional coordinate system turned against the drawing's axes: the turned axes with
// heads and labels, the angle as an arc with its value, and for report pictures the marks that
// locate a point in the turned system.
#pragma once

#include "gfxcontext/Simbol.h"
#include "coresvc/UnitsConvertor.h"

class CDuz2d;

class GFXCONTEXT_API CSimbolZarotiraniKoordinatniSistem2d : public BSimbol
{
public:
    enum EJedinice : int
    {
        EJ_STRELICE = 0, // labelled arrows; any other value dimensions
        EJ_KOTE = 1,
    };

    CSimbolZarotiraniKoordinatniSistem2d(CGfxContext* gc, pgLinija const& line, pgTekst const& text,
                                         CString const& faceName)
        : BSimbol(gc), m_Linija(line), m_Tekst(text), m_strFace(faceName)
    {
    }
    CSimbolZarotiraniKoordinatniSistem2d(CSimbolZarotiraniKoordinatniSistem2d const&) = default;
    CSimbolZarotiraniKoordinatniSistem2d& operator=(CSimbolZarotiraniKoordinatniSistem2d const&) = default;
    ~CSimbolZarotiraniKoordinatniSistem2d() override = default;

    bool GetPropToWidth() const { return m_bPropToWidth; }
    void SetPropToWidth(bool prop) { m_bPropToWidth = prop; }

    // The axes turned to the slope k, the angle arc and its value (or alpha).
    void Crtaj(CGabarit2d const& extents, CString const& xLabel, CString const& yLabel, double k, int alfa);
    // The drawing's own axes, or both turned by 180 degrees.
    void Crtaj_0_180(CGabarit2d const& extents, CString const& xLabel, CString const& yLabel, int turned);
    // The two turned axes of a report picture; angle in radians.
    void CrtajZaIzvestajIspod(CGabarit2d const& extents, CTacka2d const& origin, double angle,
                              CString const& xLabel, CString const& yLabel);
    // The angle arc and the point's two coordinates in a report picture.
    void CrtajZaIzvestajIznad(CGabarit2d const& extents, CTacka2d const& point, CTacka2d const& origin,
                              double angle, EJedinice kind, ELengthUnit unit, int noValue,
                              CString const& label, CString const& text1, CString const& text2);

private:
    // The line y = k x clipped to the box, with the GDI alignments of its two ends' labels.
    static void _PripremiJednuOsu(double x0, double y0, double x1, double y1, double k, CTacka2d& start,
                                  unsigned& startAlign, CTacka2d& end, unsigned& endAlign);
    // 0 when the axis misses the extents.
    int _IscrtajJednuOsuZaIzvestaj(CTacka2d const& origin, CVektor2d const& dir, CGabarit2d const& extents,
                                   CString const& label);
    int _IscrtajLukIUgaoZaIzvestaj(CVektor2d const& from, CTacka2d const& origin, CVektor2d const& dir,
                                   CGabarit2d const& extents, CString const& label);

    void _IscrtajKotu(CGabarit2d const& extents, CTacka2d const& point, CTacka2d const& origin,
                      CVektor2d const& dir, CVektor2d const& along, EJedinice kind, ELengthUnit unit,
                      CString const& text);
    // The scale base of the report forms.
    double _Osnova(CGabarit2d const& extents) const;
    // The line through p along dir inside the extents, oriented along dir.
    static bool _Odsecak(CTacka2d const& p, CVektor2d const& dir, CGabarit2d const& extents, CDuz2d& seg);

    pgLinija m_Linija;
    pgTekst m_Tekst;
    CString m_strFace;
    bool m_bPropToWidth = false;
};
