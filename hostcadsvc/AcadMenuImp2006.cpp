#include "hostcadsvc/AcadMenuImp2006.h"
#include "hostcadsvc/AcadMenuImp2004.h"
#include "hostcadsvc/MenuCustomizationFile.h"
#include "hostcadsvc/MenuDocument.h"
#include "hostcadsvc/OznakaSBrojem.h"
#include "host/Arx.h"

#include <utility>

namespace
{
const wchar_t* const kNazivProizvoda = L"Stavrix";

int32_t gnSledeciMeni = 1;
int32_t gnSledeciSeparator = 1;

// The prefix and the counter's next number, at least three digits wide ("%03d").
CString SledecaOznaka(const wchar_t* prefiks, int32_t& brojac)
{
    return OznakaSBrojem(prefiks, brojac++);
}

CString NextMenuTag()
{
    return SledecaOznaka(L"ID_S4Mnu_", gnSledeciMeni);
}

CString NextSeparatorTag()
{
    return SledecaOznaka(L"ID_S4Sep_", gnSledeciSeparator);
}

// The caption of an item or a sub-menu; null for a separator.
const CString* Naslov(const AMenuNode* node)
{
    switch (node ? node->GetType() : -1)
    {
    case 0:
        return &static_cast<const CMenuNodeItem*>(node)->m_strCaption;
    case 2:
        return &static_cast<const CMenuNodeSubmenu*>(node)->m_strCaption;
    default:
        return nullptr;
    }
}
} // namespace

AAcadMenuBarImp* NewMenuBarImp()
{
    return new CAcadMenuBarImp2006;
}

CAcadMenuBarImp2006::CAcadMenuBarImp2006() : m_nRootsDeleted(GetMenuDocument().RootsDeleted())
{
    CMenuDocument& document = GetMenuDocument();
    if (!document.m_pRoot)
        document.m_pRoot =
            new CMenuNodeSubmenu(nullptr, CString(L"ID_mnu") + kNazivProizvoda, kNazivProizvoda);
    if (document.m_pRoot->GetType() == 2) m_pRoot = static_cast<CMenuNodeSubmenu*>(document.m_pRoot);
    m_bValid = m_pRoot != nullptr;
}

CMenuNodeSubmenu* CAcadMenuBarImp2006::Root() const
{
    return m_bValid && GetMenuDocument().RootsDeleted() == m_nRootsDeleted ? m_pRoot : nullptr;
}

bool CAcadMenuBarImp2006::MenuExists(const CString& name) const
{
    return Root() && name == Root()->m_strCaption;
}

CString CAcadMenuBarImp2006::GetMenuName(int) const
{
    return Root() ? Root()->m_strCaption : CString();
}

AAcadMenuImp* CAcadMenuBarImp2006::CreateMenu(const CString& name, int)
{
    return GetMenu(name);
}

void CAcadMenuBarImp2006::RemoveMenu(const CString& name)
{
    if (!MenuExists(name)) return;
    GetMenuDocument().DeleteRoot();
    m_pRoot = nullptr;
    m_bValid = false;
}

AAcadMenuImp* CAcadMenuBarImp2006::GetMenu(const CString& name)
{
    return MenuExists(name) ? new CAcadMenuImp2006(Root()) : nullptr;
}

bool CAcadMenuBarImp2006::Save()
{
    return WriteMenuCustomizationFile();
}

// The running host's menus cannot be reached yet: nothing is reloaded.
void CAcadMenuBarImp2006::ReloadMenu(const CString& name)
{
    CAcadMenuBarImp2004 bar;
    bar.ReloadMenu(name);
}

void CAcadMenuBarImp2006::Dump(const CString& name) const
{
    const CMenuNodeSubmenu* root = Root();
    if (!root)
    {
        acutPrintf(L"MenuBar=NULL\n");
        return;
    }
    if (!(name == root->m_strCaption)) acutPrintf(L"MenuBar=UNKNOWN\n");
    acutPrintf(L"MenuBar=<%s> Menus=%d\n", (const wchar_t*)root->m_strCaption, root->m_children.GetSize());
    acutPrintf(L"%s", (const wchar_t*)root->Dump(0));
}

CAcadMenuImp2006::CAcadMenuImp2006(CMenuNodeSubmenu* node)
    : m_pNode(node), m_nRootsDeleted(GetMenuDocument().RootsDeleted())
{
}

CMenuNodeSubmenu* CAcadMenuImp2006::Node() const
{
    return GetMenuDocument().RootsDeleted() == m_nRootsDeleted ? m_pNode : nullptr;
}

void CAcadMenuImp2006::AddMenuItem(CString name, CString command, CString help, CString tag)
{
    if (CMenuNodeSubmenu* node = Node())
        node->m_children.Add(
            new CMenuNodeItem(node, std::move(tag), std::move(name), std::move(command), std::move(help)));
}

void CAcadMenuImp2006::AddSeparator()
{
    if (CMenuNodeSubmenu* node = Node())
        node->m_children.Add(new CMenuNodeSeparator(node, NextSeparatorTag()));
}

AAcadMenuImp* CAcadMenuImp2006::AddSubMenu(const CString& name)
{
    CMenuNodeSubmenu* node = Node();
    if (!node) return nullptr;
    auto* sub = new CMenuNodeSubmenu(node, NextMenuTag(), name);
    node->m_children.Add(sub);
    return new CAcadMenuImp2006(sub);
}

bool CAcadMenuImp2006::ExistsItem(const CString& name) const
{
    if (const CMenuNodeSubmenu* node = Node())
        for (const AMenuNode* child : node->m_children)
            if (const CString* caption = Naslov(child); caption && *caption == name) return true;
    return false;
}

AAcadMenuImp* CAcadMenuImp2006::GetSubMenu(const CString& name)
{
    CMenuNodeSubmenu* node = Node();
    if (!node) return nullptr;
    for (AMenuNode* child : node->m_children)
        if (child && child->GetType() == 2 && static_cast<CMenuNodeSubmenu*>(child)->m_strCaption == name)
            return new CAcadMenuImp2006(static_cast<CMenuNodeSubmenu*>(child));
    return nullptr;
}
