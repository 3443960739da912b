/*
 * Carries the same drawing calls down two paths. The host path sets traits and then hands geometry
 * over in world units; the screen path converts colours to RGB and points to pixels, then draws
 * with GDI objects selected for one call. Screen text is split by Delovi into pieces, which Tekst
 * draws or merely measures, so DrawText and GetTextExtent agree on widths. Polylines are left to
 * the polyline's own drawing code on both paths.
 */
#include "s3convert/Common/WorldDC.h"

#include "s3convert/GePoly/GePoly3d.h"

#include "gfx/CBrush.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "gfx/CPen.h"
#include "host/AcGiTextStyle.h"
#include "host/ColorIndex.h"
#include "host/ColorSettings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

COLORREF GetHostBackgroundColor()
{
    AcColorSettings boje{};
    // Without the host's colours the background counts as black, which makes the inverted colour
    // -2 white.
    if (!acedGetCurrentColors(&boje)) return 0;
    return boje.dwGfxModelBkColor & 0xFFFFFF;
}

COLORREF LegacyColorToRGB(int colour)
{
    switch (colour)
    {
    case -4:
        return 0;
    case -3:
        return 0xFFFFFF;
    case -1:
        return GetHostBackgroundColor();
    case -2:
        // Flips the bits of the three colour bytes: background 0x102030 gives 0xEFDFCF. The
        // background has its high byte masked off already, so the result stays a plain RGB value.
        return GetHostBackgroundColor() ^ 0xFFFFFF;
    default:
        return acedGetRGB(colour) & 0xFFFFFF;
    }
}

void ClWorldACADDc::DrawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double width)
{
    // A line goes out as a polyline of two points, so its width is handled in the same place as a
    // polyline's.
    s3poly::ClGePolyline3d linija;
    linija.AppendPoint(start);
    linija.AppendPoint(end);
    DrawPolyline(linija, colour, width);
}

void ClWorldACADDc::DrawPolyline(const s3poly::ClGePolyline3d& poly, int colour, double width)
{
    m_pWd->subEntityTraits().setColor((Adesk::UInt16)colour);
    poly.DrawWithWidth(m_pWd, width, 0);
}

void ClWorldACADDc::DrawCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                               int colour, int filled)
{
    m_pWd->subEntityTraits().setColor((Adesk::UInt16)colour);
    // Traits stay in force for later geometry, so the unfilled case is set explicitly too;
    // otherwise a circle could inherit the fill of an earlier one.
    m_pWd->subEntityTraits().setFillType(filled ? kAcGiFillAlways : kAcGiFillNever);
    m_pWd->geometry().circle(centre, radius, normal);
}

void ClWorldACADDc::DrawText(const AcGePoint3d& position, const AcGeVector3d& normal,
                             const AcGeVector3d& direction, const wchar_t* text, const AcGiTextStyle& style,
                             int colour)
{
    m_pWd->subEntityTraits().setColor((Adesk::UInt16)colour);
    // Length -1 takes the text up to its terminating null, and false for raw lets the host
    // interpret the %% codes. GetTextExtent passes the same two values, so it measures what is
    // drawn here.
    m_pWd->geometry().text(position, normal, direction, text, -1, false, style);
}

AcGeVector2d ClWorldACADDc::GetTextExtent(const wchar_t* text, const AcGiTextStyle& style)
{
    const AcGePoint2d e = style.extents(text, true, -1, false);
    return AcGeVector2d(e.x, e.y);
}

namespace
{
// Selects an object into the device context for the scope and the previous one back after.
class CIzbor
{
public:
    // Declare it after the pen, brush or font it selects: locals are destroyed in reverse order,
    // so the old object is back in the context before the new one is deleted. GDI does not delete
    // a pen or brush that is still selected.
    CIzbor(CDC* dc, HGDIOBJ object) : m_dc(dc->GetSafeHdc()), m_stari(::SelectObject(m_dc, object)) {}
    ~CIzbor()
    {
        if (m_stari) ::SelectObject(m_dc, m_stari);
    }
    // A copy would restore the previous object a second time, possibly after something else had
    // been selected.
    CIzbor(const CIzbor&) = delete;
    CIzbor& operator=(const CIzbor&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_stari;
};

// One piece of a text with the host's codes: its characters and whether the Symbol face draws it.
struct SDeo
{
    std::wstring tekst;
    bool simbol = false;
};

// Cuts the text at its codes from left to right, consuming the remainder as it goes.
// "A%%c12%%p3%%u" gives A, a Symbol piece, 12, a Symbol piece and 3. A null or empty text gives no
// pieces.
std::vector<SDeo> Delovi(const wchar_t* text)
{
    std::vector<SDeo> delovi;
    std::wstring ostatak = text ? text : L"";
    size_t d = 0;
    // A "%%" without a letter after it stays text.
    while ((d = ostatak.find(L"%%")) != std::wstring::npos && d + 2 < ostatak.size())
    {
        if (d > 0) delovi.push_back({ostatak.substr(0, d), false});
        const wchar_t slovo = ostatak[d + 2];
        // Removes the text before the code, the two percent signs and the letter: in "A%%c12" d is
        // 1, so four characters go and "12" remains.
        ostatak.erase(0, d + 3);
        switch (slovo)
        {
        case L'O':
        case L'U':
        case L'o':
        case L'u':
            break;
        case L'c':
            delovi.push_back({std::wstring(1, wchar_t(0xC6)), true});
            break;
        case L'd':
            delovi.push_back({std::wstring(1, wchar_t(0xB0)), true});
            break;
        case L'p':
            delovi.push_back({std::wstring(1, wchar_t(0xB1)), true});
            break;
        default:
            delovi.push_back({std::wstring(1, slovo), true});
            break;
        }
    }
    if (!ostatak.empty()) delovi.push_back({ostatak, false});
    return delovi;
}
} // namespace

CPoint ClWorldScreenDC::Tacka(const AcGePoint3d& p) const
{
    AcGePoint3d q = p;
    return m_Mapping.WorldToScreen(q);
}

void ClWorldScreenDC::DrawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double width)
{
    // GDI draws a solid pen of width 0 one pixel wide, so a line whose width maps to no pixels
    // still shows.
    CPen olovka(PS_SOLID, m_Mapping.GetScreenLength(width), LegacyColorToRGB(colour));
    CIzbor izbor(m_pDC, olovka.GetSafeHandle());
    m_pDC->MoveTo(Tacka(start));
    m_pDC->LineTo(Tacka(end));
}

void ClWorldScreenDC::DrawPolyline(const s3poly::ClGePolyline3d& poly, int colour, double width)
{
    poly.DrawWithPen(m_pDC->GetSafeHdc(), m_Mapping, LegacyColorToRGB(colour), width);
}

void ClWorldScreenDC::DrawSegment(const s3poly::ClGePolyline3d& poly, int segment, int colour, double width)
{
    poly.DrawSegmentWithPen(m_pDC->GetSafeHdc(), segment, m_Mapping, LegacyColorToRGB(colour), width);
}

void ClWorldScreenDC::DrawSegmentMark(const s3poly::ClGePolyline3d& poly, int segment, int colour)
{
    AcGePoint3d a, sredina, b;
    if (poly.IsArcSegment(segment))
    {
        // The arc supplies its own middle point, since halving the chord would put the mark off
        // the curve. A segment that can't be read gets no mark.
        if (!poly.SGetAtArc(segment, a, sredina, b)) return;
    }
    else
    {
        if (!poly.SGetAt(segment, a, b)) return;
        sredina = a + (b - a) / 2;
    }
    DrawPoint(sredina, 0, colour);
}

void ClWorldScreenDC::DrawPoint(const AcGePoint3d& point, int exclusiveOr, int colour)
{
    const COLORREF boja = LegacyColorToRGB(colour);
    CPen olovka(PS_SOLID, 1, boja);
    CBrush cetka(boja);
    CIzbor izborOlovke(m_pDC, olovka.GetSafeHandle());
    CIzbor izborCetke(m_pDC, cetka.GetSafeHandle());
    // Exclusive-or drawing lets a second identical call erase the point. The previous mode is kept
    // and put back under the same condition, so plain drawing leaves the mode alone.
    const int staraOperacija = exclusiveOr ? m_pDC->SetROP2(R2_XORPEN) : 0;
    const CPoint c = Tacka(point);
    const int r = GetScreenMarkerRadius();
    // GDI leaves out the right and bottom edges of the box: at c.x 50 with radius 5 the disc
    // covers columns 45 to 54, ten pixels.
    m_pDC->Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
    if (exclusiveOr) m_pDC->SetROP2(staraOperacija);
}

void ClWorldScreenDC::DrawCircle(const AcGePoint3d& centre, const AcGeVector3d&, double radius, int colour,
                                 int filled)
{
    const COLORREF boja = LegacyColorToRGB(colour);
    CPen olovka(PS_SOLID, 1, boja);
    CBrush cetka(boja);
    CIzbor izborOlovke(m_pDC, olovka.GetSafeHandle());
    // The null brush leaves the inside untouched. It is a stock object, so it needs no deletion.
    CIzbor izborCetke(m_pDC, filled ? cetka.GetSafeHandle() : GetStockObject(NULL_BRUSH));
    const CPoint c = Tacka(centre);
    int r = m_Mapping.GetScreenLength(radius);
    if (r <= 2) r = 2;
    m_pDC->Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
}

void ClWorldScreenDC::DrawRectangle(const AcGePoint3d& corner, const AcGePoint3d& opposite, int, int colour,
                                    int filled)
{
    const COLORREF boja = LegacyColorToRGB(colour);
    CPen olovka(PS_SOLID, 1, boja);
    CBrush cetka(boja);
    CIzbor izborOlovke(m_pDC, olovka.GetSafeHandle());
    CIzbor izborCetke(m_pDC, filled ? cetka.GetSafeHandle() : GetStockObject(NULL_BRUSH));
    const CPoint a = Tacka(corner), b = Tacka(opposite);
    // GDI excludes the right and bottom edges, and the added 1 brings in the opposite corner's
    // column. Pixel corners (100, 80) and (200, 20) fill columns 100 to 200 and rows 20 to 79.
    // This relies on the opposite corner lying to the right.
    m_pDC->Rectangle(a.x, b.y, b.x + 1, a.y);
}

int ClWorldScreenDC::Escapement(const AcGeVector3d& direction)
{
    const AcGeVector3d u(direction.x, direction.y, 0);
    // A direction along z has no angle in the plane and counts as horizontal.
    if (u.isZeroLength()) return 0;
    double alfa = std::atan2(u.y, u.x);
    // atan2 gives angles from -pi to pi, so the lower half is moved up by a full turn: (0, -2)
    // goes from -pi/2 to 3 pi/2 and yields 2700.
    if (alfa < 0) alfa += 2 * std::numbers::pi;
    const int e = (int)(alfa * 900 / (std::numbers::pi / 2));
    // The cast truncates, so (1, -1e-6) yields 3599. An even smaller negative angle can round to a
    // full turn, which is folded back to 0.
    return e >= 3600 ? 0 : e;
}

CSize ClWorldScreenDC::Tekst(const CPoint& start, const wchar_t* text, const AcGiTextStyle& style,
                             int escapement, bool crtaj)
{
    const int h = m_Mapping.GetScreenLength(style.textSize());
    const int tezina = style.isBold() ? 700 : 400;
    CFont slova, simboli;
    // The negative height asks GDI for the character height without internal leading. The Symbol
    // font below shares size, weight and angle, so both kinds of piece match.
    slova.CreateFont(-h, 0, escapement, escapement, tezina, style.isItalic(), style.isUnderlined(), 0,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0,
                     style.typeface());
    simboli.CreateFont(-h, 0, escapement, escapement, tezina, style.isItalic(), style.isUnderlined(), 0,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0,
                       L"Symbol");
    // Holds the font that was selected on entry. The loop switches fonts directly, and this guard
    // still restores the original before the two fonts are destroyed.
    CIzbor izbor(m_pDC, (HGDIOBJ)(HFONT)slova);
    CSize ukupno(0, 0);
    int x = start.x;
    for (const SDeo& deo : Delovi(text))
    {
        ::SelectObject(m_pDC->GetSafeHdc(), deo.simbol ? (HGDIOBJ)(HFONT)simboli : (HGDIOBJ)(HFONT)slova);
        if (crtaj) m_pDC->TextOut(x, start.y, deo.tekst.c_str(), (int)deo.tekst.size());
        // Measured with the piece's own font still selected, as the two faces differ in width; the
        // next piece starts where this one ends.
        const CSize e = m_pDC->GetTextExtent(deo.tekst.c_str(), (int)deo.tekst.size());
        x += e.cx;
        ukupno.cx += e.cx;
        ukupno.cy = std::max(ukupno.cy, e.cy);
    }
    return ukupno;
}

void ClWorldScreenDC::DrawText(const AcGePoint3d& position, const AcGeVector3d&,
                               const AcGeVector3d& direction, const wchar_t* text, const AcGiTextStyle& style,
                               int colour)
{
    const COLORREF staraBoja = m_pDC->SetTextColor(LegacyColorToRGB(colour));
    const int staraPozadina = m_pDC->SetBkMode(TRANSPARENT);
    // Puts the bottom of the character cell on the point. The flag also implies left alignment and
    // no use of the current position, which Tekst needs because it advances x itself.
    const UINT staroPoravnanje = m_pDC->SetTextAlign(TA_BOTTOM);
    Tekst(Tacka(position), text, style, Escapement(direction), true);
    m_pDC->SetTextAlign(staroPoravnanje);
    m_pDC->SetBkMode(staraPozadina);
    m_pDC->SetTextColor(staraBoja);
}

AcGeVector2d ClWorldScreenDC::GetTextExtent(const wchar_t* text, const AcGiTextStyle& style)
{
    // Measured unturned and without drawing, so the start point doesn't matter, nor do the colour
    // and alignment that DrawText sets.
    const CSize e = Tekst(CPoint(0, 0), text, style, 0, false);
    return AcGeVector2d(m_Mapping.GetWorldLength(e.cx), m_Mapping.GetWorldLength(e.cy));
}

AcGeVector2d ClWorldScreenDC::GetOffset() const
{
    // The marker has a fixed pixel size, so its world length depends on the mapping: at one pixel
    // to a unit the offset is 10 units.
    return AcGeVector2d(2 * m_Mapping.GetWorldLength(GetScreenMarkerRadius()), 0);
}
