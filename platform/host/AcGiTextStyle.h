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
    mutable bool m_loaded = false;
};
