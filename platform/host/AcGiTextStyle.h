// The host's graphics text style: the font and size that text is drawn with.
#pragma once

#include "host/AcDb.h"
#include "host/ge/AcGePoint2d.h"

#include <string>

class AcGiWorldDraw;

class AcGiTextStyle
{
public:
    // The name of the drawing's text style it was made from; empty when none.
    const wchar_t* styleName() const { return m_styleName.c_str(); }
    void setStyleName(const wchar_t* name) { m_styleName = name ? name : L""; }
    const wchar_t* fileName() const { return m_fileName.c_str(); }
    Acad::ErrorStatus setFileName(const wchar_t* name);
    const wchar_t* bigFontFileName() const { return m_bigFontFileName.c_str(); }
    Acad::ErrorStatus setBigFontFileName(const wchar_t* name);
    double textSize() const { return m_textSize; }
    void setTextSize(double size) { m_textSize = size; }
    double xScale() const { return m_xScale; }
    void setXScale(double scale) { m_xScale = scale; }
    double obliquingAngle() const { return m_obliquingAngle; }
    void setObliquingAngle(double angle) { m_obliquingAngle = angle; }
    double trackingPercent() const { return m_trackingPercent; }
    void setTrackingPercent(double percent) { m_trackingPercent = percent; }
    // The five ways of writing; all false until set. The stand-in records them; its measuring
    // takes none of them into account.
    bool isVertical() const { return m_vertical; }
    void setVertical(bool on) { m_vertical = on; }
    bool isBackward() const { return m_backward; }
    void setBackward(bool on) { m_backward = on; }
    bool isUpsideDown() const { return m_upsideDown; }
    void setUpsideDown(bool on) { m_upsideDown = on; }
    bool isUnderlined() const { return m_underlined; }
    void setUnderlined(bool on) { m_underlined = on; }
    bool isOverlined() const { return m_overlined; }
    void setOverlined(bool on) { m_overlined = on; }
    // A TrueType font by its typeface, weight, slant, Windows character set and pitch and family;
    // an empty typeface for a font file.
    Acad::ErrorStatus setFont(const wchar_t* typeface, bool bold, bool italic, int charset,
                              int pitchAndFamily);
    const wchar_t* typeface() const { return m_typeface.c_str(); }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    int charset() const { return m_charset; }
    int pitchAndFamily() const { return m_pitchAndFamily; }

    // Width and height of the first length characters of text (all of it for a negative length):
    // the height is the text size, the width the font's advance of the text in ems times the size
    // and the x scale. The font is the one of the font file's name (without folder and extension)
    // in the fonts folder. Pen-ups, raw and the drawing context change nothing: control codes are
    // measured as the characters they are.
    AcGePoint2d extents(const wchar_t* text, Adesk::Boolean penups, int length, Adesk::Boolean raw,
                        AcGiWorldDraw* worldDraw = nullptr) const;

    // Makes the font ready for drawing; returns 1.
    int loadStyleRec() const;
    bool isLoaded() const { return m_loaded; }

private:
    std::wstring m_styleName;
    std::wstring m_fileName = L"txt";
    std::wstring m_bigFontFileName;
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    double m_trackingPercent = 1.0;
    bool m_vertical = false, m_backward = false, m_upsideDown = false, m_underlined = false,
         m_overlined = false;
    std::wstring m_typeface;
    bool m_bold = false, m_italic = false;
    int m_charset = 0, m_pitchAndFamily = 0;
    mutable bool m_loaded = false;
};

// The host's code page identifiers of the system code page (the ANSI code pages 1250 to 1252).
enum code_page_id
{
    CODE_PAGE_ANSI_1250 = 28,
    CODE_PAGE_ANSI_1251 = 29,
    CODE_PAGE_ANSI_1252 = 30,
};

namespace host
{
// The system code page the host reports; CODE_PAGE_ANSI_1252 until set.
int SystemCodePage();
void SetSystemCodePage(int id);
} // namespace host
