// The drawing primitives and texts of the graphic context.
#include "gfxcontext/BufferedDC.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GfxStatics.h"
#include "gfxcontext/MultilineTextPacker.h"
#include "gfxcontext/TextMetaFile.h"
#include "geometryzvx/areas/Povrsina2d.h"

#include <cmath>

namespace
{
constexpr double kDegrees = 180.0 / M_PI;

// Texts read left to right, or upwards on steep segments: d is reversed where it runs the
// other way. Returns whether it was reversed.
bool ReadingDirection(CVektor2d& d)
{
    const double dx = d.GetX(), dy = d.GetY();
    const bool reverse = 5.0 * std::fabs(dx) >= std::fabs(dy) ? dx < 0.0 : dy < 0.0;
    if (reverse) d = -d;
    return reverse;
}

// The left normal of d, offset long; zero for a null d.
CVektor2d LeftNormal(CVektor2d const& d, double offset)
{
    const double length = d.Duzina();
    if (length == 0.0) return CVektor2d(0.0, 0.0);
    return CVektor2d(-d.GetY(), d.GetX()) * (offset / length);
}
} // namespace

CWorldGraphicToolbox::Target CGfxContext::_Target() const
{
    return CWorldGraphicToolbox::Target{m_bSimulateDraw, *m_pMapping, *m_pZoomAll, *m_pBufferedDC, *m_pStyle};
}

int CGfxContext::Line(CTacka2d const& p1, CTacka2d const& p2)
{
    m_pToolbox->Line(_Target(), p1, p2, Plain);
    return 1;
}

int CGfxContext::LineSelected(CTacka2d const& p1, CTacka2d const& p2, Selection selection)
{
    m_pToolbox->Line(_Target(), p1, p2, selection);
    return 1;
}

int CGfxContext::Line(double x1, double y1, double x2, double y2)
{
    return Line(CTacka2d(x1, y1), CTacka2d(x2, y2));
}

int CGfxContext::Rectangle(CTacka2d const& p1, CTacka2d const& p2)
{
    m_pToolbox->Rectangle(_Target(), p1, p2);
    return 1;
}

int CGfxContext::Rectangle(double x1, double y1, double x2, double y2)
{
    return Rectangle(CTacka2d(x1, y1), CTacka2d(x2, y2));
}

void CGfxContext::Polyline(CPoliLinija2d const& poly, Selection selection)
{
    m_pToolbox->Polyline(_Target(), poly, selection);
}

void CGfxContext::Polyarea(CPovrsina2d const& area, Selection* selections)
{
    SelectionType* kinds = nullptr;
    if (selections)
    {
        kinds = m_pToolbox->SelectionKinds(area.BrojRupa() + 1);
        for (int i = 0; i <= area.BrojRupa(); ++i)
            kinds[i] = selections[i];
    }
    m_pToolbox->Polyarea(_Target(), area, kinds, GetBackgroundColor());
}

int CGfxContext::LineThick(CTacka2d const& p1, CTacka2d const& p2, double thickness)
{
    m_pToolbox->LineThick(_Target(), p1, p2, thickness);
    return 1;
}

int CGfxContext::PolylineThick(CPoliLinija2d const& poly, double thickness)
{
    m_pToolbox->PolylineThick(_Target(), poly, thickness);
    return 1;
}

void CGfxContext::Pixel(CTacka2d const& p, unsigned long colour)
{
    m_pToolbox->Pixel(_Target(), p, colour);
}

void CGfxContext::Line(CPoint p1, CPoint p2, Selection selection) const
{
    m_pToolbox->GetDeviceToolbox().Line(p1, p2, *m_pBufferedDC, *m_pStyle, selection);
}

void CGfxContext::Rectangle(CPoint const& p1, CPoint const& p2, Selection selection) const
{
    m_pToolbox->GetDeviceToolbox().Rectangle(p1, p2, *m_pBufferedDC, *m_pStyle, selection);
}

void CGfxContext::Circle(CPoint const& centre, long radius, Selection selection) const
{
    m_pToolbox->GetDeviceToolbox().Circle(centre, radius, *m_pBufferedDC, *m_pStyle, selection);
}

void CGfxContext::Polyline(CPoint const* points, int count, Selection selection) const
{
    m_pToolbox->GetDeviceToolbox().Polyline(points, count, *m_pBufferedDC, *m_pStyle, selection);
}

namespace
{
// Hands the text metafile of a recording device to record and gives it back.
template <class F> void RecordText(CBufferedDC* device, CTextFnCallVarArgArray& calls, F record)
{
    record(*device->GetTextMetaFile(calls));
    device->ReleaseTextMetaFile();
}
} // namespace

void CGfxContext::Text(CString const& text, CTacka2d const& p) const
{
    if (m_pTextCalls)
    {
        CDC* pDC = m_pBufferedDC->LockDC();
        const unsigned align = pDC ? pDC->GetTextAlign() : 0;
        m_pBufferedDC->UnlockDC();
        Text(text, p, align, g_vNultiVektor2d);
        return;
    }
    m_pToolbox->Text(_Target(), text, p, g_vNultiVektor2d, nullptr, nullptr);
}

void CGfxContext::Text(CString const& text, CTacka2d const& p, unsigned align) const
{
    if (m_pTextCalls) return Text(text, p, align, g_vNultiVektor2d);
    m_pToolbox->Text(_Target(), text, p, g_vNultiVektor2d, &align, nullptr);
}

void CGfxContext::Text(CString const& text, CTacka2d const& p, unsigned align, CVektor2d const& offset) const
{
    if (m_pTextCalls)
        return RecordText(m_pBufferedDC, *m_pTextCalls,
                          [&](CTextMetaFile& tmf) { tmf.Text(text, p, align, offset); });
    m_pToolbox->Text(_Target(), text, p, offset, &align, nullptr);
}

void CGfxContext::Text(CString const& text, CTacka2d const& p, unsigned align, double angle)
{
    if (m_pTextCalls) return Text(text, p, align, angle, g_vNultiVektor2d);
    m_pToolbox->Text(_Target(), text, p, g_vNultiVektor2d, &align, &angle);
}

void CGfxContext::Text(CString const& text, CTacka2d const& p, unsigned align, double angle,
                       CVektor2d const& offset)
{
    if (m_pTextCalls)
        return RecordText(m_pBufferedDC, *m_pTextCalls,
                          [&](CTextMetaFile& tmf) { tmf.TextAngle(text, p, align, angle, offset); });
    m_pToolbox->Text(_Target(), text, p, offset, &align, &angle);
}

double CGfxContext::_HalfTextHeight() const
{
    pgTekst const& font = m_pStyle->GetFont();
    double height = font.m_bVisinaUPikselima ? ToWorld((long)font.m_dVisina, 0)
                                             : font.m_dVisina * m_pStyle->GetKoefW02W();
    if (m_nType == MetaFileWithTexts) height /= m_pStyle->GetKoefW02W();
    return height / 2.0;
}

void CGfxContext::TextParameters(CTacka2d const& p1, CTacka2d const& p2, int above, double offset,
                                 unsigned& align, double& angle, CVektor2d& offsetVector) const
{
    CVektor2d d = p2 - p1;
    ReadingDirection(d);
    angle = std::atan2(d.GetY(), d.GetX()) * kDegrees;
    if (above)
    {
        offsetVector = LeftNormal(d, offset);
        align = TA_BOTTOM | TA_CENTER;
    }
    else
    {
        offsetVector = LeftNormal(d, -offset);
        align = TA_TOP | TA_CENTER;
    }
}

void CGfxContext::TextParameters(CTacka2d const&, CVektor2d const& direction, EVerticalAlignment vertical,
                                 unsigned& align, double& angle, CVektor2d& offsetVector) const
{
    CVektor2d d = direction * 2.0;
    const bool reversed = ReadingDirection(d);
    angle = std::atan2(d.GetY(), d.GetX()) * kDegrees;
    unsigned verticalBits = TA_TOP;
    offsetVector = CVektor2d(0.0, 0.0);
    if (vertical == VerticalBottom)
        verticalBits = TA_BOTTOM;
    else if (vertical == VerticalCentre)
    {
        verticalBits = TA_BASELINE;
        offsetVector = LeftNormal(d, -_HalfTextHeight());
    }
    if (reversed && vertical != VerticalCentre) verticalBits = verticalBits == TA_TOP ? TA_BOTTOM : TA_TOP;
    align = (reversed ? TA_RIGHT : TA_LEFT) | verticalBits;
}

void CGfxContext::_TextAtSegment(CString const& text, CTacka2d const& p1, CTacka2d const& p2, int above,
                                 double offset, int onBaseline)
{
    if (m_bSimulateDraw) return;
    unsigned align = 0;
    double angle = 0.0;
    CVektor2d offsetVector;
    TextParameters(p1, p2, above, offset, align, angle, offsetVector);
    if (onBaseline) align = (align & ~(unsigned)TA_BASELINE) | TA_BASELINE;
    Text(text, p1 + (p2 - p1) * 0.5, align, angle, offsetVector);
}

void CGfxContext::TextBelowLine(CString const& text, CTacka2d const& p1, CTacka2d const& p2, double offset)
{
    _TextAtSegment(text, p1, p2, 0, offset, 0);
}

void CGfxContext::TextAboveLine(CString const& text, CTacka2d const& p1, CTacka2d const& p2, double offset)
{
    _TextAtSegment(text, p1, p2, 1, offset, 0);
}

void CGfxContext::TextOverLine(CString const& text, CTacka2d const& p1, CTacka2d const& p2, double offset)
{
    if (m_bSimulateDraw) return;
    _TextAtSegment(text, p1, p2, 1, offset - _HalfTextHeight(), 1);
}

void CGfxContext::TextInDirection(CString const& text, CTacka2d const& p, CVektor2d const& direction,
                                  EVerticalAlignment vertical)
{
    if (m_bSimulateDraw) return;
    unsigned align = 0;
    double angle = 0.0;
    CVektor2d offsetVector;
    TextParameters(p, direction, vertical, align, angle, offsetVector);
    Text(text, p, align, angle, offsetVector);
}

void CGfxContext::TextML(CString const& text, CTacka2d const& p, unsigned align, double angle)
{
    if (m_pTextCalls)
        return RecordText(m_pBufferedDC, *m_pTextCalls,
                          [&](CTextMetaFile& tmf) { tmf.TextML(text, p, align, angle); });
    OCArray<CString> lines;
    CMultilineTextPacker().Unpack(text, lines);
    const int count = lines.GetSize();
    if (count == 0) return;

    const pgTekst font = ToWorld(m_pStyle->GetFont());
    const CString face = m_pStyle->GetFontName();
    SelectFont(font, face, 0.0, 0.0);
    CDC* pDC = GetSafeDC();
    SIZE extent{};
    const BOOL measured =
        ::GetTextExtentPoint32W(pDC->m_hDC, lines[0].GetString(), lines[0].GetLength(), &extent);
    ReleaseSafeDC();
    const double height = measured ? ToWorld((long)extent.cy, 0) : 1.5 * font.m_dVisina;
    SelectFont(font, face, angle, 0.0);

    const double radians = angle / kDegrees;
    const CVektor2d step(std::sin(radians) * height, -std::cos(radians) * height);
    CTacka2d at = p;
    if ((align & TA_BASELINE) == TA_BASELINE)
        at = p - step * (count / 2.0);
    else if (align & TA_BOTTOM)
        at = p - step * (double)count;
    const unsigned lineAlign = ((align & TA_CENTER) ? TA_CENTER : TA_LEFT) | TA_TOP;
    for (int i = 0; i < count; ++i)
    {
        Text(lines[i], at, lineAlign, angle);
        at += step;
    }
}

void CGfxContext::MultilineText(OCArray<CString> const& lines, CTacka2d const& p, CVektor2d const& direction,
                                EMultilineTextHorizontalAlignment horizontal, EVerticalAlignment vertical)
{
    if (m_bSimulateDraw) return;
    const CString packed = CMultilineTextPacker().Pack(lines);
    if (packed.IsEmpty()) return;
    unsigned align = vertical == VerticalBottom   ? TA_BOTTOM
                     : vertical == VerticalCentre ? TA_BASELINE
                                                  : TA_TOP;
    if (horizontal == HorizontalCentre) align |= TA_CENTER;
    double alfa = 0.0;
    const double angle = direction.GetAlfa(alfa, CToler::gDefltTol) ? alfa * kDegrees : 0.0;
    TextML(packed, p, align, angle);
}

void CGfxContext::MixedFontText(CString const& text, CTacka2d const& p, unsigned align)
{
    if (m_pTextCalls)
        return RecordText(m_pBufferedDC, *m_pTextCalls,
                          [&](CTextMetaFile& tmf) { tmf.MixedFontText(text, p, align); });
    m_pToolbox->MixedFontText(_Target(), text, p, align);
}

int CGfxContext::SetTextOpacity(int opacity)
{
    return m_pToolbox->SetTextOpacity(opacity, GetBackgroundColor());
}

int CGfxContext::SetTextOpacity(int opacity, unsigned long background)
{
    return m_pToolbox->SetTextOpacity(opacity, background);
}
