/*
 * Copies tool lists deeply and renders a toolbar as indented text, its header line first and its
 * tools one level deeper. Both go through the tools' virtual methods, so buttons and separators
 * need no type checks here.
 */
#include "hostcadsvc/Tool.h"

template <> OCArray<ATool*>& OCArray<ATool*>::operator=(const OCArray<ATool*>& other)
{
    // On self-assignment the next step would delete the very tools about to be cloned.
    if (this == &other) return *this;
    gfnObrisiSve(*this);
    // Null entries are kept, so positions match the source; clones keep the source tool's
    // m_pToolbar.
    for (const ATool* tool : other)
        Add(tool ? tool->Clone() : nullptr);
    return *this;
}

CString CTool_Button::Dump(unsigned level) const
{
    CString text;
    text.Format(L"%sN:<%s> C:<%s> T:<%s> H:<%s> SI:<%s> LI:<%s>\n", (const wchar_t*)gfnUvlaka(level),
                (const wchar_t*)m_strName, (const wchar_t*)m_strMacro, (const wchar_t*)m_strElementId,
                (const wchar_t*)m_strHelp, (const wchar_t*)m_strSmallImage, (const wchar_t*)m_strLargeImage);
    return text;
}

CString CTool_Separator::Dump(unsigned level) const
{
    CString text;
    text.Format(L"%s---\n", (const wchar_t*)gfnUvlaka(level));
    return text;
}

CString CTool_Bar::Dump(unsigned level) const
{
    static const wchar_t* const kPolozaji[] = {L"top", L"bottom", L"left", L"right", L"float"};
    const wchar_t* polozaj = m_nOrientation >= 0 && m_nOrientation <= 4 ? kPolozaji[m_nOrientation] : L"???";
    CString indent = gfnUvlaka(level), text;
    text.Format(L"%s<%s> Nt=%d ", (const wchar_t*)indent, (const wchar_t*)m_strName, m_tools.GetSize());
    text.AppendFormat(L"%sPos:<%s> x=%d y=%d fl.rows=%d\n", (const wchar_t*)indent, polozaj, m_nX, m_nY,
                      m_nRows);
    for (const ATool* tool : m_tools)
        if (tool) text += tool->Dump(level + 1);
    return text;
}
