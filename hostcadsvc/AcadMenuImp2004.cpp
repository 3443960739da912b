/*
 * Builds, reads, saves and reloads the product's popup menus through the host's COM menu objects.
 * The bar object connects first and holds two collections: the menus shown in the host's bar, and
 * the popup menus of the product's menu group, where menus are created and looked up by name. Each
 * menu object holds its own reference to one popup and records labels with their positions, so
 * that later lookups go by index. New entries are appended at the end, and a newly created menu
 * enters the bar only when its object is destroyed.
 */
#include "hostcadsvc/AcadMenuImp2004.h"
#include "hostcadsvc/AcadOleHelper.h"
#include "coresvc/FileUtil.h"
#include "host/Arx.h"
#include "os/Files.h"

namespace
{
const wchar_t* const kModul = L"AcadMenuImp2004";

// The expression keeps the result of the call, so it can be tested with FAILED, as Save does.
#define PROVERI(label, call) ACAD_CHECKED_CALL(kModul, label, call)

// Both counters are shared by the menus built here and are not reset, so a later menu continues
// the numbering instead of repeating tags.
int gnNextMenuTag = 1;
int gnNextSeparatorTag = 1;

CString NextMenuTag()
{
    CString tag;
    // Three digits are a minimum width: 7 gives ID_S4Mnu_007, and 1000 gives ID_S4Mnu_1000.
    tag.Format(L"ID_S4Mnu_%03d", gnNextMenuTag++);
    return tag;
}

CString NextSeparatorTag()
{
    CString tag;
    tag.Format(L"ID_S4Sep_%03d", gnNextSeparatorTag++);
    return tag;
}

CString Text(const CComBSTR& text)
{
    // A BSTR may be null after a failed or empty read; it becomes an empty string, which can go to
    // a %s format.
    return CString(text ? (const wchar_t*)text : L"");
}

// Deletes a file that is there; true when it is gone.
bool DeleteIfThere(const CString& path)
{
    // A path without attributes counts as already gone, so a file that was never written does not
    // make Save report failure.
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return true;
    return DeleteFileW(path) != FALSE;
}
} // namespace

CAcadMenuBarImp2004::CAcadMenuBarImp2004()
{
    Connect();
}

CAcadMenuBarImp2004::~CAcadMenuBarImp2004()
{
    if (m_pPopUpMenus) m_pPopUpMenus->Release();
    if (m_pMenuBar) m_pMenuBar->Release();
}

// Runs from the constructor and again from ReloadMenu, so it first drops the old references and
// clears both pointers. If the host cannot be reached, the object stays invalid with null
// pointers, which the destructor accepts.
void CAcadMenuBarImp2004::Connect()
{
    m_bValid = false;
    if (m_pMenuBar) m_pMenuBar->Release();
    m_pMenuBar = nullptr;
    if (m_pPopUpMenus) m_pPopUpMenus->Release();
    m_pPopUpMenus = nullptr;

    CComPtr<IAcadApplication> pAcad = GetAcadApplication();
    if (!pAcad) return;
    PROVERI(L"pAcad->put_Visible", pAcad->put_Visible(true));
    PROVERI(L"pAcad->get_MenuBar", pAcad->get_MenuBar(&m_pMenuBar));
    IAcadMenuGroups* pMenuGroups = nullptr;
    PROVERI(L"pAcad->get_MenuGroups", pAcad->get_MenuGroups(&pMenuGroups));
    CComPtr<IAcadMenuGroup> pMenuGroup;
    // Attach takes over the returned reference without adding another; a plain assignment would
    // leave one reference too many.
    if (pMenuGroups) pMenuGroup.Attach(GetOrLoadProductMenuGroup(pMenuGroups));
    if (pMenuGroup) PROVERI(L"pMenuGroup->get_Menus", pMenuGroup->get_Menus(&m_pPopUpMenus));
    // The other methods test only m_bValid before using either pointer, so both must be present.
    m_bValid = m_pMenuBar && m_pPopUpMenus;
}

bool CAcadMenuBarImp2004::MenuExists(const CString& name) const
{
    if (!m_bValid) return false;
    CComPtr<IAcadPopupMenu> pAcadMenu;
    // Called without PROVERI, since a missing name is an ordinary answer here: the pointer stays
    // null and the result is false.
    m_pPopUpMenus->Item(CComVariant(name), &pAcadMenu);
    return pAcadMenu != nullptr;
}

int CAcadMenuBarImp2004::CountMenus() const
{
    if (!m_bValid) return 0;
    LONG numberOfMenus = 0;
    PROVERI(L"m_pMenuBar->get_Count", m_pMenuBar->get_Count(&numberOfMenus));
    return numberOfMenus;
}

// The index counts menus in the host's bar, not in the product's group, so it goes with CountMenus
// and not with the popup collection.
CString CAcadMenuBarImp2004::GetMenuName(int index) const
{
    if (!m_bValid) return CString();
    CComPtr<IAcadPopupMenu> pMenu;
    PROVERI(L"m_pMenuBar->Item", m_pMenuBar->Item(CComVariant(index), &pMenu));
    if (!pMenu) return CString();
    CComBSTR bstrName;
    PROVERI(L"pMenu->get_Name", pMenu->get_Name(&bstrName));
    return Text(bstrName);
}

AAcadMenuImp* CAcadMenuBarImp2004::CreateMenu(const CString& name, int position)
{
    if (!m_bValid) return nullptr;
    CComBSTR wstrMenuName(name);
    CComPtr<IAcadPopupMenu> pPopUpMenu;
    PROVERI(L"m_pPopUpMenus->Add", m_pPopUpMenus->Add(wstrMenuName, &pPopUpMenu));
    if (!pPopUpMenu)
    {
        acutPrintf(L"\nError creating new AutoCAD menu ");
        acutPrintf(L"(create failed)");
        return nullptr;
    }
    // A negative position means after the last menu: with 12 menus in the bar, at 0 to 11, the new
    // one gets 12.
    if (position < 0) position = CountMenus();
    // The position is only stored here. The caller adds the items and then deletes the object, and
    // that puts the menu into the bar.
    return new CAcadMenuImp2004(pPopUpMenu, position);
}

void CAcadMenuBarImp2004::RemoveMenu(const CString& name)
{
    if (!m_bValid) return;
    CComVariant index(name);
    PROVERI(L"m_pPopUpMenus->RemoveMenuFromMenuBar", m_pPopUpMenus->RemoveMenuFromMenuBar(index));
}

AAcadMenuImp* CAcadMenuBarImp2004::GetMenu(const CString& name)
{
    if (!m_bValid) return nullptr;
    CComVariant index(name);
    CComPtr<IAcadPopupMenu> pAcadMenu;
    PROVERI(L"m_pPopUpMenus->Item", m_pPopUpMenus->Item(index, &pAcadMenu));
    // The new object adds its own reference, so pAcadMenu may release the popup on return.
    if (pAcadMenu) return new CAcadMenuImp2004(pAcadMenu);
    acutPrintf(L"Greska : Zahtevan nepostojeci meni <%s>!\n", (const wchar_t*)name);
    return nullptr;
}

// Has the group write its source file, then makes that .mns file the new .mnu and removes the
// .mns, .mnr and .mnc files beside it. The result is true only if each step succeeded.
bool CAcadMenuBarImp2004::Save()
{
    if (!m_bValid) return false;
    bool bUspeo = true;
    CComPtr<IAcadMenuGroup> pMenuGroup;
    PROVERI(L"m_PopUpMenus->get_Parent", m_pPopUpMenus->get_Parent(&pMenuGroup));
    if (!pMenuGroup || FAILED(PROVERI(L"pMenuGroup->Save source", pMenuGroup->Save(acMenuFileSource))))
        bUspeo = false;

    CString base = GetProductMenuFilePath();
    if (base.IsEmpty()) return false;
    // The copy must precede the loop below, which deletes its source.
    if (!file_util::Copy(base + L".mns", base + L".mnu", false)) bUspeo = false;
    for (const wchar_t* ext : {L".mns", L".mnr", L".mnc"})
        if (!DeleteIfThere(base + ext)) bUspeo = false;
    return bUspeo;
}

// Unloads the product's group and connects again, which finds or loads it anew, then puts the
// named menu back into the bar. Popup objects obtained before this call belong to the unloaded
// group.
void CAcadMenuBarImp2004::ReloadMenu(const CString& name)
{
    if (!m_bValid) return;
    CComPtr<IAcadMenuGroup> pMenuGroup;
    PROVERI(L"m_PopUpMenus->get_Parent", m_pPopUpMenus->get_Parent(&pMenuGroup));
    if (pMenuGroup) PROVERI(L"pMenuGroup->Unload", pMenuGroup->Unload());
    // Lets go of the unloaded group before Connect fetches a new one.
    pMenuGroup.Release();

    Connect();
    if (!m_pPopUpMenus) return;
    CComVariant indexName(name);
    CComPtr<IAcadPopupMenu> pAcadMenu;
    PROVERI(L"m_pPopUpMenus->Item", m_pPopUpMenus->Item(indexName, &pAcadMenu));
    // The count serves as the index after the last menu, as in CreateMenu.
    CComVariant indexPlaceInBar(CountMenus());
    if (pAcadMenu) PROVERI(L"m_pPopUpMenu->InsertInMenuBar", pAcadMenu->InsertInMenuBar(indexPlaceInBar));
}

void CAcadMenuBarImp2004::Dump(const CString& name) const
{
    if (!m_bValid) return;
    if (!MenuExists(name))
    {
        acutPrintf(L"Meni <%s> ne postoji.", (const wchar_t*)name);
        return;
    }
    CComVariant index(name);
    CComPtr<IAcadPopupMenu> pAcadMenu;
    PROVERI(L"m_pPopUpMenus->Item", m_pPopUpMenus->Item(index, &pAcadMenu));
    if (pAcadMenu) DumpPopup(pAcadMenu, 0);
}

// Prints one menu and calls itself for each sub-menu, one level deeper. Level 0 indents the menu
// line by 0 and its items by 2 spaces; level 1 uses 2 and 4.
void CAcadMenuBarImp2004::DumpPopup(IAcadPopupMenu* pMenu, int level)
{
    CString menuIndent(L' ', 2 * level);
    CString itemIndent(L' ', 2 * level + 2);
    // These point into the two strings above, which must live unchanged until the last print.
    const wchar_t* mi = menuIndent;
    const wchar_t* ii = itemIndent;

    CComBSTR bstrName, bstrNameNoMnemonic, bstrMenuTag;
    PROVERI(L"pMenu->get_Name", pMenu->get_Name(&bstrName));
    pMenu->get_NameNoMnemonic(&bstrNameNoMnemonic);
    pMenu->get_TagString(&bstrMenuTag);
    acutPrintf(L"%sN:<%s> NNM:<%s> T:<%s>\n", mi, (const wchar_t*)Text(bstrName),
               (const wchar_t*)Text(bstrNameNoMnemonic), (const wchar_t*)Text(bstrMenuTag));

    LONG nCount = 0;
    PROVERI(L"pMenu->get_Count", pMenu->get_Count(&nCount));
    for (int i = 0; i < nCount; ++i)
    {
        CComVariant index(i);
        CComPtr<IAcadPopupMenuItem> pItem;
        PROVERI(L"pMenu->Item", pMenu->Item(index, &pItem));
        if (!pItem) continue;
        AcMenuItemType type = acMenuItem;
        CComBSTR bstrCaption, bstrHelp, bstrLabel, bstrMacro, bstrTag;
        // The defaults are what gets printed if a read below fails.
        VARIANT_BOOL bCheck = VARIANT_FALSE, bEnable = VARIANT_FALSE;
        LONG nLevel = 0, nIndex = 0;
        PROVERI(L"pItem->get_Type", pItem->get_Type(&type));
        PROVERI(L"pItem->get_Caption", pItem->get_Caption(&bstrCaption));
        PROVERI(L"pItem->get_Check", pItem->get_Check(&bCheck));
        PROVERI(L"pItem->get_Enable", pItem->get_Enable(&bEnable));
        PROVERI(L"pItem->get_EndSubMenuLevel", pItem->get_EndSubMenuLevel(&nLevel));
        PROVERI(L"pItem->get_HelpString", pItem->get_HelpString(&bstrHelp));
        PROVERI(L"pItem->get_Index", pItem->get_Index(&nIndex));
        PROVERI(L"pItem->get_Label", pItem->get_Label(&bstrLabel));
        PROVERI(L"pItem->get_Macro", pItem->get_Macro(&bstrMacro));
        PROVERI(L"pItem->get_TagString", pItem->get_TagString(&bstrTag));

        const wchar_t* format = nullptr;
        switch (type)
        {
        case acMenuItem:
            format = L"%s%d. ITEM Idx=%d Level=%d En=%d "
                     L"Ch=%d\n%sCaption=<%s>\n%sLabel=<%s>\n%sMacro=<%s>\n%sTag=<%"
                     L"s>\n%sHelp=<%s>\n";
            break;
        case acMenuSeparator:
            format =
                L"%s%d. SEPARATOR Idx=%d Level=%d En=%d Ch=%d\n%sCaption=<%s>\n%sLabel=<%s>\n%sMacro=<%s>\n%"
                L"sTag=<%s>\n%sHelp=<%s>\n";
            break;
        case acMenuSubMenu:
            format =
                L"%s%d. SUBMENU Idx=%d Level=%d En=%d Ch=%d\n%sCaption=<%s>\n%sLabel=<%s>\n%sMacro=<%s>\n%"
                L"sTag=<%s>\n%sHelp=<%s>\n";
            break;
        default:
            acutPrintf(L"%s%d. !?! nepoznat tip stavke !?!\n", ii, i);
            // Continues the item loop, so the null format never reaches the print below.
            continue;
        }
        // The three formats share this one argument list, so a change to the order or type of a
        // field must be made in all of them.
        acutPrintf(format, ii, i, (int)nIndex, (int)nLevel, bEnable ? 1 : 0, bCheck ? 1 : 0, ii,
                   (const wchar_t*)Text(bstrCaption), ii, (const wchar_t*)Text(bstrLabel), ii,
                   (const wchar_t*)Text(bstrMacro), ii, (const wchar_t*)Text(bstrTag), ii,
                   (const wchar_t*)Text(bstrHelp));
        if (type == acMenuSubMenu)
        {
            CComPtr<IAcadPopupMenu> pSubmenu;
            PROVERI(L"pItem->get_SubMenu", pItem->get_SubMenu(&pSubmenu));
            if (pSubmenu) DumpPopup(pSubmenu, level + 1);
        }
    }
}

// For a menu just created: keeps the bar position for the destructor and starts appending after
// the items the popup already has.
CAcadMenuImp2004::CAcadMenuImp2004(IAcadPopupMenu* pPopUpMenu, int insertionPosition)
    : m_pPopUpMenu(pPopUpMenu), m_nInsertionPosition(insertionPosition)
{
    m_pPopUpMenu->AddRef();
    LONG nItems = 0;
    PROVERI(L"m_pPopUpMenu->get_Count", m_pPopUpMenu->get_Count(&nItems));
    m_nItems = nItems;
}

// For an existing popup: reads its items so that names can be found and duplicates refused. If a
// label repeats, the last one wins: A, B, A records A at 2 and B at 1, and the next item goes to
// index 3.
CAcadMenuImp2004::CAcadMenuImp2004(IAcadPopupMenu* pPopUpMenu) : m_pPopUpMenu(pPopUpMenu)
{
    m_pPopUpMenu->AddRef();
    LONG nItems = 0;
    PROVERI(L"m_pPopUpMenu->get_Count", m_pPopUpMenu->get_Count(&nItems));
    m_nItems = nItems;
    for (int i = 0; i < m_nItems; ++i)
    {
        CComVariant index(i);
        CComPtr<IAcadPopupMenuItem> pItem;
        PROVERI(L"m_pPopUpMenu->Item", m_pPopUpMenu->Item(index, &pItem));
        if (!pItem) continue;
        CComBSTR bstrItemName, bstrItemCommand;
        PROVERI(L"pItem->get_Label", pItem->get_Label(&bstrItemName));
        PROVERI(L"pItem->get_Macro", pItem->get_Macro(&bstrItemCommand));
        std::wstring label = Text(bstrItemName).Str();
        m_commands[label] = Text(bstrItemCommand).Str();
        m_positions[label] = i;
    }
}

// Inserting waits until now so that the menu enters the bar with its items complete. The popup
// reference must be released after that, not before.
CAcadMenuImp2004::~CAcadMenuImp2004()
{
    if (m_nInsertionPosition >= 0)
    {
        CComVariant index(m_nInsertionPosition);
        PROVERI(L"m_pPopUpMenu->InsertInMenuBar", m_pPopUpMenu->InsertInMenuBar(index));
    }
    m_pPopUpMenu->Release();
}

void CAcadMenuImp2004::AddMenuItem(CString name, CString command, CString help, CString tag)
{
    // The label is the key for lookups, so a second item with the same label is refused before the
    // host is asked.
    if (m_commands.count(name.Str()))
    {
        acutPrintf(L"\nGreska : Dvaput dodata ista stavka menija!!!\n");
        return;
    }
    m_commands[name.Str()] = command.Str();
    // Indices start at 0, so the count is the index of the new item: with 3 items it is recorded
    // at 3 and the count becomes 4.
    m_positions[name.Str()] = m_nItems;

    CComVariant index(m_nItems);
    CComBSTR wstrMenuItemName(name), wstrMenuItemCommand(command);
    CComPtr<IAcadPopupMenuItem> pPopUpMenuItem;
    PROVERI(L"m_pPopUpMenu->AddMenuItem",
            m_pPopUpMenu->AddMenuItem(index, wstrMenuItemName, wstrMenuItemCommand, &pPopUpMenuItem));
    ++m_nItems;
    if (!pPopUpMenuItem) return;
    CComBSTR wstrMenuItemTag(tag), wstrMenuItemHelpString(help);
    PROVERI(L"pPopUpMenuItem->put_tagString", pPopUpMenuItem->put_TagString(wstrMenuItemTag));
    PROVERI(L"pPopUpMenuItem->put_HelpString", pPopUpMenuItem->put_HelpString(wstrMenuItemHelpString));
    // Comes after the insertion because it asks the item for its index and parent menu.
    FixEndSubMenuLevel(pPopUpMenuItem);
}

void CAcadMenuImp2004::AddSeparator()
{
    CComVariant index(m_nItems);
    CComPtr<IAcadPopupMenuItem> pPopUpMenuItem;
    PROVERI(L"m_pPopUpMenu->AddSeparator", m_pPopUpMenu->AddSeparator(index, &pPopUpMenuItem));
    // A separator is not recorded by name, so it can be repeated, but it does take an index.
    // Without this step, the positions of later items would be one too low.
    ++m_nItems;
    if (!pPopUpMenuItem) return;
    CComBSTR wstrMenuItemTag(NextSeparatorTag());
    PROVERI(L"pPopUpMenuItem->put_tagString", pPopUpMenuItem->put_TagString(wstrMenuItemTag));
    FixEndSubMenuLevel(pPopUpMenuItem);
}

AAcadMenuImp* CAcadMenuImp2004::AddSubMenu(const CString& name)
{
    if (m_commands.count(name.Str()))
    {
        acutPrintf(L"\nGreska : Dvaput dodat isti podmeni!!!\n");
        return nullptr;
    }
    // A sub-menu has no macro; the empty entry still reserves the name against both items and
    // sub-menus.
    m_commands[name.Str()] = L"";
    m_positions[name.Str()] = m_nItems;

    CComVariant index(m_nItems);
    CComBSTR wstrSubMenuName(name);
    CComPtr<IAcadPopupMenu> pAcadSubMenu;
    PROVERI(L"m_pPopUpMenu->AddSubMenu", m_pPopUpMenu->AddSubMenu(index, wstrSubMenuName, &pAcadSubMenu));
    ++m_nItems;
    if (!pAcadSubMenu) return nullptr;

    CAcadMenuImp2004* pResult = new CAcadMenuImp2004(pAcadSubMenu);
    CComPtr<IAcadPopupMenuItem> pSubmenuAsItem;
    // The host returned the sub-menu as a popup, but tag and level belong to the item that opens
    // it, so that item is fetched from the same index.
    PROVERI(L"m_pPopUpMenu->Item", m_pPopUpMenu->Item(index, &pSubmenuAsItem));
    if (pSubmenuAsItem)
    {
        CComBSTR wstrMenuItemTag(NextMenuTag());
        PROVERI(L"pPopUpMenuItem->put_tagString", pSubmenuAsItem->put_TagString(wstrMenuItemTag));
        FixEndSubMenuLevel(pSubmenuAsItem);
    }
    return pResult;
}

// Keeps the end-of-menu level on the last item alone. As items are appended the levels go 1, then
// 0 1, then 0 0 1, so only the new item and the one before it need setting.
void CAcadMenuImp2004::FixEndSubMenuLevel(IAcadPopupMenuItem* pItem)
{
    PROVERI(L"pItem->put_EndSubMenuLevel", pItem->put_EndSubMenuLevel(1));
    LONG nThisIndex = 0;
    PROVERI(L"pItem->get_Index", pItem->get_Index(&nThisIndex));
    // The first item has no predecessor to reset.
    if (nThisIndex <= 0) return;
    CComPtr<IAcadPopupMenu> pMenu;
    PROVERI(L"pItem->get_Parent", pItem->get_Parent(&pMenu));
    if (!pMenu) return;
    CComVariant idxPrev(nThisIndex - 1);
    CComPtr<IAcadPopupMenuItem> pPrevItem;
    PROVERI(L"pMenu->Item", pMenu->Item(idxPrev, &pPrevItem));
    if (pPrevItem) PROVERI(L"pPrevItem->put_EndSubMenuLevel", pPrevItem->put_EndSubMenuLevel(0));
}

bool CAcadMenuImp2004::ExistsItem(const CString& name) const
{
    return m_commands.count(name.Str()) != 0;
}

// Looks the item up by its recorded index, which stays right because this class only appends. The
// caller receives a reference and must release it, which the callers do by attaching it to a
// CComPtr.
IAcadPopupMenuItem* CAcadMenuImp2004::Entry(const CString& name) const
{
    // A name never recorded is not asked of the host.
    auto it = m_positions.find(name.Str());
    if (it == m_positions.end()) return nullptr;
    CComVariant index(it->second);
    CComPtr<IAcadPopupMenuItem> pItem;
    PROVERI(L"m_pPopUpMenu->Item", m_pPopUpMenu->Item(index, &pItem));
    return pItem.Detach();
}

bool CAcadMenuImp2004::IsItemEnabled(const CString& name) const
{
    CComPtr<IAcadPopupMenuItem> pItem;
    pItem.Attach(Entry(name));
    if (!pItem) return false;
    VARIANT_BOOL bVarFlag = VARIANT_FALSE;
    PROVERI(L"pItem->get_Enable", pItem->get_Enable(&bVarFlag));
    // VARIANT_TRUE is -1, so the flag is compared with 0 and not with 1.
    return bVarFlag != 0;
}

bool CAcadMenuImp2004::IsItemChecked(const CString& name) const
{
    CComPtr<IAcadPopupMenuItem> pItem;
    pItem.Attach(Entry(name));
    // An unknown name and a failed lookup both read as not checked.
    if (!pItem) return false;
    VARIANT_BOOL bVarFlag = VARIANT_FALSE;
    PROVERI(L"pItem->get_Check", pItem->get_Check(&bVarFlag));
    return bVarFlag != 0;
}

AAcadMenuImp* CAcadMenuImp2004::GetSubMenu(const CString& name)
{
    CComPtr<IAcadPopupMenuItem> pAcadItem;
    pAcadItem.Attach(Entry(name));
    if (!pAcadItem) return nullptr;
    CComPtr<IAcadPopupMenu> pAcadMenu;
    PROVERI(L"pAcadItem->get_SubMenu", pAcadItem->get_SubMenu(&pAcadMenu));
    // The new object reads the sub-menu's items from the host again, so it does not share its
    // records with an object returned earlier by AddSubMenu.
    return pAcadMenu ? new CAcadMenuImp2004(pAcadMenu) : nullptr;
}
