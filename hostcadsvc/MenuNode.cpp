/*
 * Renders the menu tree as indented text, depth first: a sub-menu writes its own line, then
 * appends what its children return for one level deeper.
 */
#include "hostcadsvc/MenuNode.h"

CString CMenuNodeItem::Dump(unsigned level) const
{
    CString text;
    text.Format(L"%sN:<%s> C:<%s> T:<%s> H:<%s>\n", (const wchar_t*)gfnUvlaka(level),
                (const wchar_t*)m_strCaption, (const wchar_t*)m_strMacro, (const wchar_t*)m_strElementId,
                (const wchar_t*)m_strHelp);
    return text;
}

CString CMenuNodeSeparator::Dump(unsigned level) const
{
    CString text;
    text.Format(L"%s--- T:<%s>\n", (const wchar_t*)gfnUvlaka(level), (const wchar_t*)m_strElementId);
    return text;
}

CString CMenuNodeSubmenu::Dump(unsigned level) const
{
    CString text;
    text.Format(L"%sN:<%s> T:<%s> Ni=%d\n", (const wchar_t*)gfnUvlaka(level), (const wchar_t*)m_strCaption,
                (const wchar_t*)m_strElementId, m_children.GetSize());
    // Null entries print nothing but are counted in Ni, so Ni=3 may head only two children.
    for (const AMenuNode* child : m_children)
        if (child) text += child->Dump(level + 1);
    return text;
}
