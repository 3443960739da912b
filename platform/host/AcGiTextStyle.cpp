#include "host/AcGiTextStyle.h"

Acad::ErrorStatus AcGiTextStyle::setFileName(const wchar_t* name)
{
    m_fileName = name ? name : L"";
    m_loaded = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcGiTextStyle::setBigFontFileName(const wchar_t* name)
{
    m_bigFontFileName = name ? name : L"";
    m_loaded = false;
    return Acad::eOk;
}

int AcGiTextStyle::loadStyleRec() const
{
    m_loaded = true;
    return 1;
}
