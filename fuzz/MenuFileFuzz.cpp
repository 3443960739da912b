// The host's menu-customisation file that the product fills with its menu group: a file the
// rewrite refuses stays byte for byte as it was; a rewritten file is well-formed XML.
#include "fuzz/Fuzz.h"
#include "hostcadsvc/AcadCustomize.h"
#include "hostcadsvc/MenuCustomizationFile.h"
#include "hostcadsvc/MenuDocument.h"
#include "hostcadsvc/MenuNode.h"
#include "hostcadsvc/Tool.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"
#include "xml/Markup.h"

namespace
{
// An empty product menu group in a file of the host, as the host ships it.
const char kTemplate[] = R"(<?xml version="1.0" encoding="utf-8"?>
<CustSection>
  <Header><WorkspaceRoot><WorkspaceConfigRoot></WorkspaceConfigRoot></WorkspaceRoot></Header>
  <MenuGroup Name="ACAD">
    <MenuRoot><PopMenuRoot><PopMenu UID="ID_mnuStavrix"/></PopMenuRoot></MenuRoot>
  </MenuGroup>
  <MenuGroup Name="stavrix7">
    <MacroGroup Name="Stavrix7Macros"></MacroGroup>
    <MenuRoot><PopMenuRoot></PopMenuRoot><ToolbarRoot/><Ribbon></Ribbon></MenuRoot>
  </MenuGroup>
</CustSection>
)";

// The product's menu: an item and a submenu; one toolbar with a button.
void MakeMenu()
{
    CMenuDocument& document = GetMenuDocument();
    if (document.m_pRoot) return;
    auto* root = new CMenuNodeSubmenu(nullptr, L"ID_mnuStavrix", L"Stavrix");
    root->m_children.Add(new CMenuNodeItem(root, L"ID_S7Cmd_001", L"A", L"^C^C_A", L"Help A"));
    auto* sub = new CMenuNodeSubmenu(root, L"ID_S4Mnu_001", L"S & T");
    root->m_children.Add(sub);
    sub->m_children.Add(new CMenuNodeItem(sub, L"ID_S7Cmd_002", L"B", L"^C^C_B", L"Help B"));
    document.m_pRoot = root;
    auto* toolbar = new CTool_Bar;
    toolbar->m_strName = L"Bars (Stavrix)";
    toolbar->m_tools.Add(new CTool_Button(toolbar, L"Bar A", L"^C^C_A", L"Tip A", L"RCDATA_16_A",
                                          L"RCDATA_16_AL", L"ID_S7Cmd_001"));
    document.m_toolbars.Add(toolbar);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::SeedFolder().empty())
    {
        fuzz::WriteSeed("template.cuix", kTemplate);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MakeMenu();
    const std::filesystem::path file = fuzz::Folder() / "Stavrix7.cuix";
    CAcadCustomize::strCuiFilename = fuzz::Wide(file).c_str();
    const std::string stored(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile(file, stored);
    const bool written = WriteMenuCustomizationFile();
    os::ClearMessageBoxLog();
    const std::string text = fuzz::ReadFile(file);
    if (!written)
    {
        fuzz::Check(text == stored, "a refused file was changed");
        return 0;
    }
    CMarkup xml;
    fuzz::Check(xml.SetDoc(os::Utf8ToWide(text).c_str()), "a rewritten file is not well-formed XML");
    // A second run changes nothing.
    WriteMenuCustomizationFile();
    os::ClearMessageBoxLog();
    fuzz::Check(fuzz::ReadFile(file) == text, "a second run changed the rewritten file");
    return 0;
}
