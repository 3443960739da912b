// Small annotation symbols drawn into a graphic context: arrow heads, arrows, labelled arrows,
// circular arrows, coordinate systems and labelled points. Value objects made for one drawing.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CString.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "settings/DrawPrimitives.h"

class CGfxContext;
class CGabarit2d;

class GFXCONTEXT_API BSimbol
{
public:
    enum EVelicina : int
    {
        EV_DEVICE = 0, // a fixed size in device pixels
        EV_WORLD = 1,  // a size in world units
    };

    explicit BSimbol(CGfxContext* gc) : m_pGC(gc) {}
    BSimbol(BSimbol const&) = default;
    BSimbol& operator=(BSimbol const&) = default;
    virtual ~BSimbol() = default;

    CGfxContext* gc() const { return m_pGC; }
    void SetVelicina(EVelicina kind, double size)
    {
        m_eTipVelicine = kind;
        m_dVelicina = size;
    }
    double GetVelicina() const { return m_dVelicina; }
    EVelicina GetTipVelicine() const { return m_eTipVelicine; }

private:
    CGfxContext* m_pGC;
    EVelicina m_eTipVelicine = EV_DEVICE;
    double m_dVelicina = 1.0;
};

class GFXCONTEXT_API CSimbolVrhStrelice : public BSimbol
{
public:
    enum EPolje : int
    {
        EP_PUNO = 0,
        EP_PRAZNO = 1,
    };

    CSimbolVrhStrelice(CGfxContext* gc, unsigned long colour, EPolje fill)
        : BSimbol(gc), m_crBoja(colour), m_ePolje(fill)
    {
    }
    CSimbolVrhStrelice(CSimbolVrhStrelice const&) = default;
    CSimbolVrhStrelice& operator=(CSimbolVrhStrelice const&) = default;
    ~CSimbolVrhStrelice() override = default;

    // A head at tip pointing from from to tip, in device pixels on the context's DC.
    virtual void Crtaj(CTacka2d const& from, CTacka2d const& tip);

private:
    COLORREF m_crBoja;
    EPolje m_ePolje;
};

class GFXCONTEXT_API CSimbolStrelica : public CSimbolVrhStrelice
{
public:
    CSimbolStrelica(CGfxContext* gc, pgLinija const& line, EPolje fill)
        : CSimbolVrhStrelice(gc, line.m_crBoja, fill), m_Linija(line)
    {
    }
    CSimbolStrelica(CSimbolStrelica const&) = default;
    CSimbolStrelica& operator=(CSimbolStrelica const&) = default;
    ~CSimbolStrelica() override = default;

    // The line from from to tip in the line style and the head at tip.
    void Crtaj(CTacka2d const& from, CTacka2d const& tip) override;

private:
    pgLinija m_Linija;
};

class GFXCONTEXT_API CSimbolNatpisSaStrelicom : public CSimbolStrelica
{
public:
    enum ESmerStrelice : int
    {
        ESS_KA_NATPISU = 0, // head at the label point
        ESS_OD_NATPISA = 1, // head at the far point
    };
    enum ETextTransparency : int
    {
        ETT_OPAQUE = 0,
        ETT_TRANSPARENT = 1,
    };
    enum ESmerTeksta : int
    {
        EST_HORIZONTALNO = 0,
        EST_DUZ_STRELICE = 1,
    };

    CSimbolNatpisSaStrelicom(CGfxContext* gc, pgLinija const& line, EPolje fill, pgTekst const& text,
                             CString const& faceName)
        : CSimbolStrelica(gc, line, fill), m_Tekst(text), m_strFace(faceName)
    {
    }
    CSimbolNatpisSaStrelicom(CSimbolNatpisSaStrelicom const&) = default;
    CSimbolNatpisSaStrelicom& operator=(CSimbolNatpisSaStrelicom const&) = default;
    ~CSimbolNatpisSaStrelicom() override = default;

    using CSimbolStrelica::Crtaj;
    // The label at a, away from b, and the arrow between a and b.
    void Crtaj(CTacka2d const& a, CTacka2d const& b, CString const& text);

    ESmerStrelice GetSmerStrelice() const { return m_eSmerStrelice; }
    void SetSmerStrelice(ESmerStrelice smer) { m_eSmerStrelice = smer; }
    ETextTransparency GetTextTransparency() const { return m_eTransparency; }
    void SetTextTransparency(ETextTransparency t) { m_eTransparency = t; }
    ESmerTeksta GetSmerTeksta() const { return m_eSmerTeksta; }
    void SetSmerTeksta(ESmerTeksta smer) { m_eSmerTeksta = smer; }

private:
    pgTekst m_Tekst;
    CString m_strFace;
    ESmerStrelice m_eSmerStrelice = ESS_OD_NATPISA;
    ETextTransparency m_eTransparency = ETT_OPAQUE;
    ESmerTeksta m_eSmerTeksta = EST_HORIZONTALNO;
};

class GFXCONTEXT_API CSimbolKruznaStrelica : public CSimbolVrhStrelice
{
public:
    CSimbolKruznaStrelica(CGfxContext* gc, pgLinija const& line, EPolje fill)
        : CSimbolVrhStrelice(gc, line.m_crBoja, fill), m_Linija(line)
    {
    }
    CSimbolKruznaStrelica(CSimbolKruznaStrelica const&) = default;
    CSimbolKruznaStrelica& operator=(CSimbolKruznaStrelica const&) = default;
    ~CSimbolKruznaStrelica() override = default;

    using CSimbolVrhStrelice::Crtaj;
    // The shorter arc from the direction from to the direction to with a head at its end; the
    // result is a point for a label.
    CTacka2d Crtaj(CTacka2d const& centre, double radius, CVektor2d const& from, CVektor2d const& to);

private:
    pgLinija m_Linija;
};

class GFXCONTEXT_API CSimbolKoordinatniSistem2d : public BSimbol
{
public:
    CSimbolKoordinatniSistem2d(CGfxContext* gc, pgLinija const& line, pgTekst const& text,
                               CString const& faceName)
        : BSimbol(gc), m_Linija(line), m_Tekst(text), m_strFace(faceName)
    {
    }
    CSimbolKoordinatniSistem2d(CSimbolKoordinatniSistem2d const&) = default;
    CSimbolKoordinatniSistem2d& operator=(CSimbolKoordinatniSistem2d const&) = default;
    ~CSimbolKoordinatniSistem2d() override = default;

    // Both axes from the extents widened to the origin, with heads and labels.
    void Crtaj(CGabarit2d const& extents, CString const& xLabel, CString const& yLabel);
    // The same about the given origin.
    void CrtajPomeren(CGabarit2d const& extents, CString const& xLabel, CString const& yLabel,
                      CVektor2d const& origin);

private:
    void _Crtaj(CGabarit2d const& extents, CString const& xLabel, CString const& yLabel, CTacka2d const& o,
                bool pomeren);

    pgLinija m_Linija;
    pgTekst m_Tekst;
    CString m_strFace;
};

class GFXCONTEXT_API CTackaSaOznakom : public BSimbol
{
public:
    enum EHorRavnanje : int
    {
        EHR_LEVO = 0, // the label before the point
        EHR_DESNO = 1,
        EHR_PODRAZUMEVANO = 2,
    };
    enum EVertRavnanje : int
    {
        EVR_GORE = 0,
        EVR_DOLE = 1,
        EVR_PODRAZUMEVANO = 2,
    };

    // A dot of a quarter of the text height: in world units, or pixels for an absolute height.
    CTackaSaOznakom(CGfxContext* gc, pgTekst const& text, CString const& faceName);
    CTackaSaOznakom(CTackaSaOznakom const&) = default;
    CTackaSaOznakom& operator=(CTackaSaOznakom const&) = default;
    ~CTackaSaOznakom() override = default;

    void Crtaj(CTacka2d const& point, CString const& text);

    COLORREF GetDotColor() const { return m_crDot; }
    EHorRavnanje GetHorRavnanje() const { return m_eHor; }
    void SetHorRavnanje(EHorRavnanje r) { m_eHor = r; }
    EVertRavnanje GetVertRavnanje() const { return m_eVert; }
    void SetVertRavnanje(EVertRavnanje r) { m_eVert = r; }

private:
    pgTekstSaImenomFonta m_Tekst;
    COLORREF m_crDot = 0;
    EHorRavnanje m_eHor = EHR_PODRAZUMEVANO;
    EVertRavnanje m_eVert = EVR_PODRAZUMEVANO;
};
