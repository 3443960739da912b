// Writes the menu-customisation document into the product's menu group of the host's
// customisation file: macros, pop-up menus, toolbars, the ribbon tab and the workspace. The
// caller puts the XML cursor on each container of the template in turn.
#pragma once

#include "coresvc/OCArray.h"
#include "classlib/CString.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CMarkup;
class CMenuNodeSubmenu;
class CTool_Bar;
class CTool_Button;

struct SMacroInfo
{
    CString name;
    CString command;
    CString help;
    CString smallImage;
    CString largeImage;
};

// "ID_" + the name with every character but digits and ASCII letters as "_" + "_0"; empty
// for an empty name.
CString MakeElementId(const CString& name);
// The transliterated name, "_" and the weighted sum of its UTF-16 code units.
CString MakeToolbarAlias(const CString& name);

class CMenuCustomizationWriter
{
public:
    CMenuCustomizationWriter(const CMenuNodeSubmenu* root, const OCArray<CTool_Bar*>& toolbars);

    // The string ids and the macro table, in their fixed order.
    void AddMenuStringIds(const CMenuNodeSubmenu* menu);
    void AddToolbarNameIds();
    void AddMenuHelpIds(const CMenuNodeSubmenu* menu);
    void AddToolbarHelpIds();
    void AddWorkspaceIds();
    void CollectMenuMacros(const CMenuNodeSubmenu* menu);
    void CollectToolbarMacros();

    // All of the above, for the document's root.
    void Prepare();

    void WriteWorkspace(CMarkup& xml) const;
    void WriteMenuMacros(CMarkup& xml) const;
    void WritePopMenus(CMarkup& xml) const;
    void WriteToolbars(CMarkup& xml) const;
    void WriteRibbonContent(CMarkup& xml) const;

    // The string id of a key; empty when it has none.
    CString StringId(const CString& key) const;
    const std::vector<std::pair<CString, SMacroInfo>>& Macros() const { return m_macros; }

private:
    struct SPopCounters
    {
        unsigned item = 0;
        unsigned ref = 0;
    };

    void AddStringId(const CString& key);
    void StoreMacro(const CString& elementId, const SMacroInfo& info);
    SMacroInfo* FindMacro(const CString& elementId);
    void WriteMenuMacro(CMarkup& xml, const CString& elementId, const SMacroInfo& info) const;
    void WritePopMenuTree(CMarkup& xml, const CMenuNodeSubmenu* menu, SPopCounters& counters) const;
    void WritePopMenu(CMarkup& xml, const CMenuNodeSubmenu* menu, SPopCounters counters) const;
    void WriteRibbonPanelSource(CMarkup& xml, const CTool_Bar* toolbar, unsigned firstTool) const;
    void WriteRibbonCommandButton(CMarkup& xml, const CTool_Button* button, unsigned tool, bool large) const;

    const CMenuNodeSubmenu* m_pRoot;
    const OCArray<CTool_Bar*>& m_toolbars;
    unsigned m_nStrings = 0;
    std::map<std::wstring, CString> m_stringIds;
    std::vector<std::pair<CString, SMacroInfo>> m_macros; // in the order first stored
    unsigned m_nMenuItems = 0;                            // of AddMenuStringIds
};
