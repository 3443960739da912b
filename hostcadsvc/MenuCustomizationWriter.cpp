#include "hostcadsvc/MenuCustomizationWriter.h"
#include "hostcadsvc/Tool.h"
#include "coresvc/HostText.h"
#include "coresvc/Translator.h"
#include "os/CodePage.h"
#include "xml/Markup.h"

namespace
{
const wchar_t* const kProductMenuGroupName = L"STAVRIX7";
const wchar_t* const kNull = L"{x:Null}";

CString Numbered(const wchar_t* format, unsigned n)
{
    CString text;
    text.Format(format, n);
    return text;
}

const wchar_t* OrientationText(int orientation)
{
    switch (orientation)
    {
    case 0:
        return L"top";
    case 1:
        return L"bottom";
    case 2:
        return L"left";
    case 3:
        return L"right";
    default:
        return L"floating";
    }
}

CString PanelId(const CString& name)
{
    CString id = L"ID_PANEL_" + name;
    id.Replace(L" ", L"");
    return id;
}

CString PanelTitle(const CString& name)
{
    CString title = name;
    title.Replace(L"(Stavrix)", L"");
    return title.Trim();
}

void WriteRevision(CMarkup& xml)
{
    xml.AddElem(L"Revision");
    xml.SetAttrib(L"MajorVersion", L"16");
    xml.SetAttrib(L"MinorVersion", L"2");
    xml.SetAttrib(L"UserVersion", L"1");
}

void SetRibbonVersion(CMarkup& xml)
{
    xml.SetAttrib(L"MajorVersion", L"17");
    xml.SetAttrib(L"UserVersion", L"1");
    xml.SetAttrib(L"MinorVersion", L"2");
}

// An element with a text the host translates.
void AddXlateElem(CMarkup& xml, const wchar_t* name, const CString& text, const CString& uid)
{
    xml.AddElem(name, text);
    xml.SetAttrib(L"xlate", L"true");
    xml.SetAttrib(L"UID", uid);
}

void WriteRibbonRow(CMarkup& xml, bool slideOut)
{
    xml.AddElem(L"aw:RibbonRow");
    xml.SetAttrib(L"Id", kNull);
    xml.SetAttrib(L"Description", kNull);
    xml.SetAttrib(L"Title", kNull);
    xml.SetAttrib(L"IsInSlideoutPanel", slideOut ? L"True" : L"False");
    SetRibbonVersion(xml);
}

void WriteRibbonSeparator(CMarkup& xml)
{
    xml.AddElem(L"aw:RibbonSeparator");
    xml.SetAttrib(L"Alias", L"ID_Item&lt;PANELSEPARATOR&gt;");
    xml.SetAttrib(L"Id", L"ID_Item&lt;PANELSEPARATOR&gt;");
    xml.SetAttrib(L"UID", kNull);
    xml.SetAttrib(L"SeparatorStyle", L"Spacer");
    xml.SetAttrib(L"ResizeStyle", L"NoResize");
    xml.SetAttrib(L"Text", L"&lt;PANEL SEPARATOR&gt;");
    SetRibbonVersion(xml);
}

void AddContainer(CMarkup& xml, const wchar_t* name, const wchar_t* child)
{
    xml.AddElem(name);
    xml.IntoElem();
    xml.AddElem(child);
    xml.OutOfElem();
}
} // namespace

CString MakeElementId(const CString& name)
{
    if (name.IsEmpty()) return CString();
    CString id = name;
    for (int i = 0; i < id.GetLength(); ++i)
    {
        wchar_t c = id[i];
        if (!((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z')))
            id.SetAt(i, L'_');
    }
    return L"ID_" + id + L"_0";
}

CString MakeToolbarAlias(const CString& name)
{
    uint32_t sum = 0;
    std::u16string units = os::WideToUtf16(name.Str());
    for (size_t i = 0; i < units.size(); ++i)
        sum += (uint32_t)units[i] * (uint32_t)(i + 3);
    CString alias = Latinizator(name, gPySubLang.GetCurrentCodePage());
    alias.AppendFormat(L"_%d", (int32_t)sum);
    return alias;
}

CMenuCustomizationWriter::CMenuCustomizationWriter(const CMenuNodeSubmenu* root,
                                                   const OCArray<CTool_Bar*>& toolbars)
    : m_pRoot(root), m_toolbars(toolbars)
{
}

void CMenuCustomizationWriter::Prepare()
{
    AddMenuStringIds(m_pRoot);
    AddToolbarNameIds();
    AddMenuHelpIds(m_pRoot);
    AddToolbarHelpIds();
    AddWorkspaceIds();
    CollectMenuMacros(m_pRoot);
    CollectToolbarMacros();
}

void CMenuCustomizationWriter::AddStringId(const CString& key)
{
    m_stringIds[key.Str()] = Numbered(L"XLS_%04u", ++m_nStrings);
}

CString CMenuCustomizationWriter::StringId(const CString& key) const
{
    auto it = m_stringIds.find(key.Str());
    return it == m_stringIds.end() ? CString() : it->second;
}

void CMenuCustomizationWriter::AddMenuStringIds(const CMenuNodeSubmenu* menu)
{
    AddStringId(menu->m_strElementId);
    for (const AMenuNode* child : menu->m_children)
    {
        switch (child->GetType())
        {
        case 0:
        {
            AddStringId(child->m_strElementId + L"/Name");
            CString item = Numbered(L"PMIU_%04u", ++m_nMenuItems);
            AddStringId(menu->m_pParent ? menu->m_strElementId + L"/" + item : item);
            break;
        }
        case 1:
            ++m_nMenuItems;
            break;
        case 2:
            AddMenuStringIds(static_cast<const CMenuNodeSubmenu*>(child));
            break;
        }
    }
}

void CMenuCustomizationWriter::AddToolbarNameIds()
{
    unsigned tool = 0;
    for (const CTool_Bar* toolbar : m_toolbars)
    {
        CString id = MakeElementId(toolbar->m_strName);
        AddStringId(id + L"/Name");
        for (const ATool* t : toolbar->m_tools)
        {
            ++tool;
            if (t->GetType() == 0) AddStringId(id + L"/" + Numbered(L"TBBU_%04u", tool));
        }
    }
}

void CMenuCustomizationWriter::AddMenuHelpIds(const CMenuNodeSubmenu* menu)
{
    for (const AMenuNode* child : menu->m_children)
    {
        if (child->GetType() == 0)
            AddStringId(child->m_strElementId + L"/Help");
        else if (child->GetType() == 2)
            AddMenuHelpIds(static_cast<const CMenuNodeSubmenu*>(child));
    }
}

void CMenuCustomizationWriter::AddToolbarHelpIds()
{
    for (const CTool_Bar* toolbar : m_toolbars)
    {
        AddStringId(MakeElementId(toolbar->m_strName) + L"/Description");
        for (const ATool* t : toolbar->m_tools)
            if (t->GetType() == 0)
                AddStringId(static_cast<const CTool_Button*>(t)->m_strElementId + L"/Help");
    }
}

void CMenuCustomizationWriter::AddWorkspaceIds()
{
    AddStringId(L"Workspace");
    AddStringId(L"WorkspaceConfig");
}

SMacroInfo* CMenuCustomizationWriter::FindMacro(const CString& elementId)
{
    for (auto& [id, info] : m_macros)
        if (id == elementId) return &info;
    return nullptr;
}

void CMenuCustomizationWriter::StoreMacro(const CString& elementId, const SMacroInfo& info)
{
    if (SMacroInfo* there = FindMacro(elementId))
        *there = info;
    else
        m_macros.emplace_back(elementId, info);
}

void CMenuCustomizationWriter::CollectMenuMacros(const CMenuNodeSubmenu* menu)
{
    for (const AMenuNode* child : menu->m_children)
    {
        if (child->GetType() == 2)
        {
            CollectMenuMacros(static_cast<const CMenuNodeSubmenu*>(child));
            continue;
        }
        if (child->GetType() != 0) continue;
        auto* item = static_cast<const CMenuNodeItem*>(child);
        SMacroInfo info{item->m_strCaption, item->m_strMacro, item->m_strHelp, CString(), CString()};
        if (const SMacroInfo* there = FindMacro(item->m_strElementId))
        {
            info = *there;
            info.name = item->m_strCaption;
        }
        StoreMacro(item->m_strElementId, info);
    }
}

void CMenuCustomizationWriter::CollectToolbarMacros()
{
    for (const CTool_Bar* toolbar : m_toolbars)
        for (const ATool* t : toolbar->m_tools)
        {
            if (t->GetType() != 0) continue;
            auto* button = static_cast<const CTool_Button*>(t);
            SMacroInfo info{button->m_strName, button->m_strMacro, button->m_strHelp, CString(), CString()};
            if (const SMacroInfo* there = FindMacro(button->m_strElementId)) info = *there;
            info.smallImage = button->m_strSmallImage;
            info.largeImage = button->m_strLargeImage;
            StoreMacro(button->m_strElementId, info);
        }
}

void CMenuCustomizationWriter::WriteWorkspace(CMarkup& xml) const
{
    if (xml.FindElem(L"WorkspaceConfigRoot"))
    {
        xml.IntoElem();
        xml.AddElem(L"WorkspaceConfig");
        xml.SetAttrib(L"Display", L"true");
        xml.SetAttrib(L"myWorkspace", L"false");
        xml.SetAttrib(L"UID", L"WSCU_0001");
        xml.IntoElem();
        WriteRevision(xml);
        AddXlateElem(xml, L"Name", L"Stavrix", StringId(L"WorkspaceConfig"));
        xml.OutOfElem();
        xml.OutOfElem();
    }
    xml.AddElem(L"Workspace");
    xml.SetAttrib(L"StartOn", L"ignore");
    xml.SetAttrib(L"ScrollBars", L"ignore");
    xml.SetAttrib(L"ScreenMenus", L"ignore");
    xml.SetAttrib(L"LayoutModelTabs", L"ignore");
    xml.SetAttrib(L"UID", L"WSU_0001");
    xml.IntoElem();
    WriteRevision(xml);
    AddXlateElem(xml, L"Name", L"Stavrix", StringId(L"Workspace"));
    xml.AddElem(L"WSPopRoot");
    xml.IntoElem();
    xml.AddElem(L"WSPop");
    xml.SetAttrib(L"MenuGroup", kProductMenuGroupName);
    xml.SetAttrib(L"pUID", m_pRoot->m_strElementId);
    xml.SetAttrib(L"Display", L"1");
    xml.SetAttrib(L"UID", L"WSPU_0001");
    xml.IntoElem();
    WriteRevision(xml);
    xml.OutOfElem();
    xml.OutOfElem();
    xml.AddElem(L"WSToolbarRoot");
    xml.IntoElem();
    unsigned j = 0;
    for (const CTool_Bar* toolbar : m_toolbars)
    {
        xml.AddElem(L"WSToolbar");
        xml.SetAttrib(L"MenuGroup", kProductMenuGroupName);
        xml.SetAttrib(L"pUID", MakeElementId(toolbar->m_strName));
        xml.SetAttrib(L"Display", L"1");
        xml.SetAttrib(L"ToolbarOrient", OrientationText(toolbar->m_nOrientation));
        xml.SetAttrib(L"xval", toolbar->m_nX);
        xml.SetAttrib(L"yval", toolbar->m_nY);
        xml.SetAttrib(L"rows", toolbar->m_nRows);
        xml.SetAttrib(L"dockrow", L"1");
        xml.SetAttrib(L"dockcol", L"1");
        xml.SetAttrib(L"UID", Numbered(L"WSTU_%04u", ++j));
        xml.IntoElem();
        WriteRevision(xml);
        xml.OutOfElem();
    }
    xml.OutOfElem();
    xml.OutOfElem();
}

void CMenuCustomizationWriter::WriteMenuMacros(CMarkup& xml) const
{
    for (const auto& [elementId, info] : m_macros)
        WriteMenuMacro(xml, elementId, info);
}

void CMenuCustomizationWriter::WriteMenuMacro(CMarkup& xml, const CString& elementId,
                                              const SMacroInfo& info) const
{
    xml.AddElem(L"MenuMacro");
    xml.SetAttrib(L"UID", elementId);
    xml.IntoElem();
    xml.AddElem(L"Macro");
    xml.SetAttrib(L"type", L"Any");
    xml.IntoElem();
    WriteRevision(xml);
    AddXlateElem(xml, L"Name", info.name, StringId(elementId + L"/Name"));
    xml.AddElem(L"Command", info.command);
    AddXlateElem(xml, L"HelpString", info.help, StringId(elementId + L"/Help"));
    if (!info.smallImage.IsEmpty())
    {
        xml.AddElem(L"SmallImage");
        xml.SetAttrib(L"Name", L"local/" + info.smallImage + L".png");
    }
    if (!info.largeImage.IsEmpty())
    {
        xml.AddElem(L"LargeImage");
        xml.SetAttrib(L"Name", L"local/" + info.largeImage + L".png");
    }
    xml.OutOfElem();
    xml.OutOfElem();
}

void CMenuCustomizationWriter::WritePopMenus(CMarkup& xml) const
{
    SPopCounters counters;
    WritePopMenuTree(xml, m_pRoot, counters);
}

namespace
{
// Advances the counters over every descendant of a sub-menu without writing.
void SkipPopMenuIds(const CMenuNodeSubmenu* menu, unsigned& item, unsigned& ref)
{
    for (const AMenuNode* child : menu->m_children)
    {
        if (child->GetType() == 2)
        {
            ++ref;
            SkipPopMenuIds(static_cast<const CMenuNodeSubmenu*>(child), item, ref);
        }
        else
            ++item;
    }
}
} // namespace

void CMenuCustomizationWriter::WritePopMenuTree(CMarkup& xml, const CMenuNodeSubmenu* menu,
                                                SPopCounters& counters) const
{
    WritePopMenu(xml, menu, counters);
    for (const AMenuNode* child : menu->m_children)
    {
        if (child->GetType() == 2)
        {
            ++counters.ref;
            WritePopMenuTree(xml, static_cast<const CMenuNodeSubmenu*>(child), counters);
        }
        else
            ++counters.item;
    }
}

void CMenuCustomizationWriter::WritePopMenu(CMarkup& xml, const CMenuNodeSubmenu* menu,
                                            SPopCounters counters) const
{
    xml.AddElem(L"PopMenu");
    xml.SetAttrib(L"hasDiesel", L"false");
    xml.SetAttrib(L"UID", menu->m_strElementId);
    xml.IntoElem();
    WriteRevision(xml);
    if (!menu->m_pParent) xml.AddElem(L"Alias", L"POP2");
    AddXlateElem(xml, L"Name", menu->m_strCaption, StringId(menu->m_strElementId));
    for (const AMenuNode* child : menu->m_children)
    {
        switch (child->GetType())
        {
        case 1:
            xml.AddElem(L"PopMenuItem");
            xml.SetAttrib(L"IsSeparator", L"true");
            xml.SetAttrib(L"hasDiesel", L"false");
            xml.SetAttrib(L"UID", Numbered(L"PMIU_%04u", ++counters.item));
            xml.IntoElem();
            WriteRevision(xml);
            xml.OutOfElem();
            break;
        case 2:
            xml.AddElem(L"PopMenuRef");
            xml.SetAttrib(L"pUID", child->m_strElementId);
            xml.SetAttrib(L"UID", Numbered(L"PMRU_%04u", ++counters.ref));
            xml.IntoElem();
            WriteRevision(xml);
            xml.OutOfElem();
            SkipPopMenuIds(static_cast<const CMenuNodeSubmenu*>(child), counters.item, counters.ref);
            break;
        default:
        {
            auto* item = static_cast<const CMenuNodeItem*>(child);
            CString p = Numbered(L"PMIU_%04u", ++counters.item);
            xml.AddElem(L"PopMenuItem");
            xml.SetAttrib(L"IsSeparator", L"false");
            xml.SetAttrib(L"hasDiesel", L"false");
            xml.SetAttrib(L"UID", p);
            xml.IntoElem();
            WriteRevision(xml);
            xml.AddElem(L"NameRef", item->m_strCaption);
            xml.SetAttrib(L"UID", StringId(menu->m_pParent ? menu->m_strElementId + L"/" + p : p));
            xml.SetAttrib(L"xlate", L"true");
            xml.AddElem(L"MenuItem");
            xml.IntoElem();
            xml.AddElem(L"MacroRef");
            xml.SetAttrib(L"MenuMacroID", item->m_strElementId);
            xml.OutOfElem();
            xml.OutOfElem();
            break;
        }
        }
    }
    xml.OutOfElem();
}

void CMenuCustomizationWriter::WriteToolbars(CMarkup& xml) const
{
    unsigned tool = 0;
    for (const CTool_Bar* toolbar : m_toolbars)
    {
        CString id = MakeElementId(toolbar->m_strName);
        xml.AddElem(L"Toolbar");
        xml.SetAttrib(L"ToolbarOrient", OrientationText(toolbar->m_nOrientation));
        xml.SetAttrib(L"ToolbarVisible", L"show");
        xml.SetAttrib(L"xval", toolbar->m_nX);
        xml.SetAttrib(L"yval", toolbar->m_nY);
        xml.SetAttrib(L"rows", toolbar->m_nRows);
        xml.SetAttrib(L"UID", id);
        xml.IntoElem();
        WriteRevision(xml);
        xml.AddElem(L"Alias", MakeToolbarAlias(toolbar->m_strName));
        AddXlateElem(xml, L"Description", toolbar->m_strName, StringId(id + L"/Description"));
        AddXlateElem(xml, L"Name", toolbar->m_strName, StringId(id + L"/Name"));
        for (const ATool* t : toolbar->m_tools)
        {
            CString u = Numbered(L"TBBU_%04u", ++tool);
            xml.AddElem(L"ToolbarButton");
            xml.SetAttrib(L"IsSeparator", t->GetType() == 0 ? L"false" : L"true");
            xml.SetAttrib(L"UID", u);
            xml.IntoElem();
            WriteRevision(xml);
            if (t->GetType() == 0)
            {
                auto* button = static_cast<const CTool_Button*>(t);
                AddXlateElem(xml, L"Name", button->m_strName, StringId(id + L"/" + u));
                xml.AddElem(L"MenuItem");
                xml.IntoElem();
                xml.AddElem(L"MacroRef");
                xml.SetAttrib(L"MenuMacroID", button->m_strElementId);
                xml.OutOfElem();
            }
            xml.OutOfElem();
        }
        xml.OutOfElem();
    }
}

void CMenuCustomizationWriter::WriteRibbonContent(CMarkup& xml) const
{
    xml.AddElem(L"RibbonContent");
    xml.SetAttrib(L"MenuGroupName", kProductMenuGroupName);
    xml.SetAttrib(L"UID", L"XLSR_0500");
    xml.SetAttrib(L"xmlns", L"clr-namespace:Autodesk.AutoCAD.Ribbon;assembly=AcRibbon");
    xml.SetAttrib(L"xmlns:aw", L"clr-namespace:Autodesk.Windows;assembly=AdWindows");
    xml.SetAttrib(L"xmlns:x", L"http://schemas.microsoft.com/winfx/2006/xaml");
    SetRibbonVersion(xml);
    xml.IntoElem();

    xml.AddElem(L"RibbonContent.TabSources");
    xml.IntoElem();
    xml.AddElem(L"RibbonTabSourceCollection");
    xml.IntoElem();
    xml.AddElem(L"RibbonTabSource");
    xml.SetAttrib(L"Alias", L"ID_Stavrix7TAB");
    xml.SetAttrib(L"Id", L"ID_Stavrix7TAB");
    for (const wchar_t* attrib : {L"Title", L"Name", L"Description"})
        xml.SetAttrib(attrib, L"Stavrix7");
    SetRibbonVersion(xml);
    xml.IntoElem();
    for (const CTool_Bar* toolbar : m_toolbars)
    {
        xml.AddElem(L"RibbonPanelSourceReference");
        xml.SetAttrib(L"PanelSourceId", PanelId(toolbar->m_strName));
        SetRibbonVersion(xml);
    }
    xml.OutOfElem();
    xml.OutOfElem();
    xml.OutOfElem();

    xml.AddElem(L"RibbonContent.PanelSources");
    xml.IntoElem();
    xml.AddElem(L"aw:RibbonPanelSourceCollection");
    xml.IntoElem();
    unsigned firstTool = 0;
    for (const CTool_Bar* toolbar : m_toolbars)
    {
        WriteRibbonPanelSource(xml, toolbar, firstTool);
        firstTool += (unsigned)toolbar->m_tools.GetSize();
    }
    xml.OutOfElem();
    xml.OutOfElem();

    AddContainer(xml, L"RibbonContent.Workspaces", L"RibbonWorkspaceCollection");
    AddContainer(xml, L"RibbonContent.RibbonItemMetaDataCollection", L"aw:RibbonItemMetaDataCollection");
    AddContainer(xml, L"RibbonContent.ContextualTabSets", L"RibbonTabSetCollection");
    xml.OutOfElem();
}

// firstTool: how many tools the toolbars before this one have, so that a button keeps the
// number its toolbar button carries.
void CMenuCustomizationWriter::WriteRibbonPanelSource(CMarkup& xml, const CTool_Bar* toolbar,
                                                      unsigned firstTool) const
{
    CString id = PanelId(toolbar->m_strName);
    CString title = PanelTitle(toolbar->m_strName);
    xml.AddElem(L"aw:RibbonPanelSource");
    xml.SetAttrib(L"Alias", id);
    xml.SetAttrib(L"Id", id);
    xml.SetAttrib(L"Title", title);
    xml.SetAttrib(L"Name", title);
    xml.SetAttrib(L"UID", kNull);
    SetRibbonVersion(xml);
    xml.IntoElem();

    std::vector<std::pair<const CTool_Button*, unsigned>> buttons;
    for (int t = 0; t < toolbar->m_tools.GetSize(); ++t)
        if (toolbar->m_tools[t]->GetType() == 0)
            buttons.emplace_back(static_cast<const CTool_Button*>(toolbar->m_tools[t]), firstTool + t + 1);
    size_t n = buttons.size();
    unsigned i = 0;
    int entered = 0;
    bool slideOut = false;
    for (size_t k = 0; k < n; ++k)
    {
        auto [button, tool] = buttons[k];
        if (k == 0 || (i > 0 && i % 6 == 0))
        {
            if (k > 0)
            {
                xml.OutOfElem();
                --entered;
                slideOut = true;
            }
            WriteRibbonRow(xml, slideOut);
            xml.IntoElem();
            ++entered;
        }
        if (n <= 2)
        {
            WriteRibbonSeparator(xml);
            WriteRibbonSeparator(xml);
            WriteRibbonCommandButton(xml, button, tool, false);
            WriteRibbonSeparator(xml);
            WriteRibbonSeparator(xml);
        }
        else if (k == 0)
            WriteRibbonCommandButton(xml, button, tool, true);
        else
        {
            if (i % 6 == 0)
            {
                xml.AddElem(L"aw:RibbonRowPanel");
                xml.SetAttrib(L"Alias", kNull);
                xml.SetAttrib(L"Id", kNull);
                xml.SetAttrib(L"Text", L"&lt;SUBPANEL&gt;");
                xml.SetAttrib(L"UID", kNull);
                SetRibbonVersion(xml);
                xml.IntoElem();
                ++entered;
            }
            if (i % 3 == 0)
            {
                WriteRibbonRow(xml, slideOut);
                xml.IntoElem();
                ++entered;
            }
            WriteRibbonCommandButton(xml, button, tool, false);
            ++i;
            if (i % 3 == 0)
            {
                xml.OutOfElem();
                --entered;
            }
            if (i % 6 == 0)
            {
                xml.OutOfElem();
                --entered;
            }
        }
    }
    for (; entered > 0; --entered)
        xml.OutOfElem();
    xml.OutOfElem();
}

void CMenuCustomizationWriter::WriteRibbonCommandButton(CMarkup& xml, const CTool_Button* button,
                                                        unsigned tool, bool large) const
{
    CString toolbarId = button->m_pToolbar ? MakeElementId(button->m_pToolbar->m_strName) : CString();
    xml.AddElem(L"RibbonCommandButton");
    xml.SetAttrib(L"UID", StringId(toolbarId + L"/" + Numbered(L"TBBU_%04u", tool)));
    xml.SetAttrib(L"Alias", button->m_strElementId);
    xml.SetAttrib(L"Id", button->m_strElementId);
    xml.SetAttrib(L"RibbonContent.MenuMacroId", button->m_strElementId);
    xml.SetAttrib(L"Orientation", large ? L"Vertical" : L"Horizontal");
    xml.SetAttrib(L"ResizeStyle", L"NoResize");
    xml.SetAttrib(L"Text", button->m_strName);
    xml.SetAttrib(L"Size", large ? L"Large" : L"Standard");
    xml.SetAttrib(L"ShowText", large ? L"True" : L"False");
    xml.SetAttrib(L"Description", button->m_strHelp);
    SetRibbonVersion(xml);
}
