#include "hostcadsvc/MenuCustomizationFile.h"
#include "hostcadsvc/AcadCustomize.h"
#include "hostcadsvc/MenuCustomizationWriter.h"
#include "hostcadsvc/MenuDocument.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "xml/Markup.h"

#include <cctype>
#include <cstdio>
#include <set>
#include <utility>
#include <string>

namespace
{
const wchar_t* const kProductMenuGroupName = L"STAVRIX7";
const wchar_t* const kProductMacroGroup = L"Stavrix7Macros";

const char kUtf8Bom[] = "\xEF\xBB\xBF";

// The file's bytes; false when it cannot be opened or reading stops before its end.
bool ReadBytes(const CString& path, std::string& bytes)
{
    FILE* file = path.IsEmpty() ? nullptr : _wfopen(path, L"rb");
    if (!file) return false;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    bool ok = !ferror(file);
    fclose(file);
    return ok;
}

// Where the name of the encoding that the XML declaration at the start of the text names
// begins, and its length; npos without one.
std::pair<size_t, size_t> EncodingName(const std::string& bytes)
{
    const std::pair<size_t, size_t> none(std::string::npos, 0);
    if (!bytes.starts_with("<?xml")) return none;
    const std::string declaration = bytes.substr(0, bytes.find("?>"));
    size_t at = declaration.find("encoding");
    if (at == std::string::npos) return none;
    size_t open = declaration.find_first_of("\"'", at);
    if (open == std::string::npos) return none;
    size_t close = declaration.find(declaration[open], open + 1);
    if (close == std::string::npos) return none;
    return {open + 1, close - open - 1};
}

// The encoding that the XML declaration at the start of the text names; empty without one.
std::string DeclaredEncoding(const std::string& bytes)
{
    const auto [at, length] = EncodingName(bytes);
    if (at == std::string::npos) return std::string();
    std::string name = bytes.substr(at, length);
    for (char& c : name)
        c = (char)tolower((unsigned char)c);
    return name;
}

// The file's text by its encoding: UTF-8 as the format declares it (the byte-order mark is
// kept aside). A file that declares another encoding, or whose bytes are no UTF-8, is read as
// text of the thread's code page.
std::wstring DecodeText(const std::string& bytes, bool& bom)
{
    bom = bytes.starts_with(kUtf8Bom);
    std::string body = bom ? bytes.substr(3) : bytes;
    std::string encoding = DeclaredEncoding(body);
    if (encoding.empty() || encoding == "utf-8" || encoding == "utf8")
    {
        std::wstring text = os::Utf8ToWide(body);
        if (os::WideToUtf8(text) == body) return text;
    }
    bom = false;
    return os::CodePageToWide(bytes, CP_THREAD_ACP);
}

bool IsProductGroup(const CMarkup& xml)
{
    return xml.GetAttrib(L"Name").CompareNoCase(kProductMenuGroupName) == 0;
}

// Whether a product menu group lists a "PopMenu" with the root's element id.
bool HoldsProductMenu(const std::wstring& text, const CString& rootId)
{
    CMarkup xml;
    xml.SetDoc(text.c_str());
    while (xml.FindElem(L"CustSection"))
    {
        xml.IntoElem();
        while (xml.FindElem(L"MenuGroup"))
        {
            if (!IsProductGroup(xml) || !xml.FindChildElem(L"MenuRoot")) continue;
            xml.IntoElem();
            if (xml.FindChildElem(L"PopMenuRoot"))
            {
                xml.IntoElem();
                while (xml.FindChildElem(L"PopMenu"))
                {
                    xml.IntoElem();
                    bool found = xml.GetAttrib(L"UID") == rootId;
                    xml.OutOfElem();
                    if (found) return true;
                }
                xml.OutOfElem();
            }
            xml.OutOfElem();
        }
        xml.OutOfElem();
    }
    return false;
}

// Runs a step inside the next child of that name, when there is one.
template <class F> void InsideNext(CMarkup& xml, const wchar_t* name, F&& step)
{
    if (!xml.FindElem(name)) return;
    xml.IntoElem();
    step();
    xml.OutOfElem();
}

// The containers of the template that the writer fills.
enum class EContainer
{
    WorkspaceRoot,
    MacroGroup,
    PopMenuRoot,
    ToolbarRoot,
    Ribbon,
};

// Visits, in the order the writer fills them, the containers it fills, with the cursor at the
// start of each; false when there is no product menu group to fill.
template <class F> bool VisitContainers(CMarkup& xml, F&& visit)
{
    bool filled = false;
    while (xml.FindElem(L"CustSection"))
    {
        xml.IntoElem();
        while (xml.FindElem(L"Header"))
        {
            xml.IntoElem();
            while (xml.FindElem(L"WorkspaceRoot"))
            {
                xml.IntoElem();
                visit(EContainer::WorkspaceRoot);
                xml.OutOfElem();
            }
            xml.OutOfElem();
        }
        while (xml.FindElem(L"MenuGroup"))
        {
            if (!IsProductGroup(xml)) continue;
            xml.IntoElem();
            bool macros = true;
            if (xml.FindElem(L"MacroGroup"))
            {
                // A macro group of another name is not the product's template: the group is left alone.
                macros = xml.GetAttrib(L"Name") == kProductMacroGroup;
                if (macros)
                {
                    xml.IntoElem();
                    visit(EContainer::MacroGroup);
                    xml.OutOfElem();
                }
            }
            if (macros)
            {
                filled = true;
                InsideNext(xml, L"MenuRoot",
                           [&]
                           {
                               InsideNext(xml, L"PopMenuRoot", [&] { visit(EContainer::PopMenuRoot); });
                               InsideNext(xml, L"ToolbarRoot", [&] { visit(EContainer::ToolbarRoot); });
                               InsideNext(xml, L"Ribbon", [&] { visit(EContainer::Ribbon); });
                           });
            }
            xml.OutOfElem();
        }
        xml.OutOfElem();
    }
    return filled;
}

// Fills the template's containers; false when no product menu group could be filled.
bool Merge(CMarkup& xml, const CMenuCustomizationWriter& writer)
{
    return VisitContainers(xml,
                           [&](EContainer container)
                           {
                               switch (container)
                               {
                               case EContainer::WorkspaceRoot:
                                   writer.WriteWorkspace(xml);
                                   break;
                               case EContainer::MacroGroup:
                                   writer.WriteMenuMacros(xml);
                                   break;
                               case EContainer::PopMenuRoot:
                                   writer.WritePopMenus(xml);
                                   break;
                               case EContainer::ToolbarRoot:
                                   writer.WriteToolbars(xml);
                                   break;
                               case EContainer::Ribbon:
                                   writer.WriteRibbonContent(xml);
                                   break;
                               }
                           });
}

// Whether a container of the merge already holds an element that the writer adds to it, so
// that a second merge would add its elements once more.
bool HoldsWrittenElements(const std::wstring& text, const CMenuCustomizationWriter& writer,
                          const CMenuNodeSubmenu* root, const OCArray<CTool_Bar*>& toolbars)
{
    std::set<CString> macros, toolbarIds;
    for (const auto& [id, info] : writer.Macros())
        macros.insert(id);
    for (const CTool_Bar* toolbar : toolbars)
        toolbarIds.insert(MakeElementId(toolbar->m_strName));
    CMarkup xml;
    xml.SetDoc(text.c_str());
    bool found = false;
    auto holds = [&](const wchar_t* name, auto&& written)
    {
        while (!found && xml.FindElem(name))
            found = written(xml.GetAttrib(L"UID"));
    };
    VisitContainers(xml,
                    [&](EContainer container)
                    {
                        switch (container)
                        {
                        case EContainer::WorkspaceRoot:
                            holds(L"Workspace", [](const CString& uid) { return uid == L"WSU_0001"; });
                            break;
                        case EContainer::MacroGroup:
                            holds(L"MenuMacro", [&](const CString& uid) { return macros.count(uid) > 0; });
                            break;
                        case EContainer::PopMenuRoot:
                            holds(L"PopMenu",
                                  [&](const CString& uid) { return uid == root->m_strElementId; });
                            break;
                        case EContainer::ToolbarRoot:
                            holds(L"Toolbar", [&](const CString& uid) { return toolbarIds.count(uid) > 0; });
                            break;
                        case EContainer::Ribbon:
                            holds(L"RibbonContent", [](const CString& uid) { return uid == L"XLSR_0500"; });
                            break;
                        }
                    });
    return found;
}
} // namespace

bool WriteMenuCustomizationFile()
{
    CMenuDocument& document = GetMenuDocument();
    if (!document.m_pRoot || document.m_pRoot->GetType() != 2) return false;
    auto* root = static_cast<const CMenuNodeSubmenu*>(document.m_pRoot);
    CMenuCustomizationWriter writer(root, document.m_toolbars);
    writer.Prepare();

    const CString path = CAcadCustomize::strCuiFilename;
    std::string bytes;
    if (!ReadBytes(path, bytes)) return false;
    bool bom;
    std::wstring text = DecodeText(bytes, bom);
    if (HoldsProductMenu(text, root->m_strElementId) ||
        HoldsWrittenElements(text, writer, root, document.m_toolbars))
        return false;

    CMarkup xml;
    if (!xml.SetDoc(text.c_str()) || !Merge(xml, writer)) return false;

    // Written as UTF-8, so declared as UTF-8: a file read by another encoding is read the same
    // way again.
    std::string utf8 = os::WideToUtf8(xml.GetDoc().Str());
    const std::string encoding = DeclaredEncoding(utf8);
    if (!encoding.empty() && encoding != "utf-8" && encoding != "utf8")
    {
        const auto [at, length] = EncodingName(utf8);
        utf8.replace(at, length, "utf-8");
    }
    bytes = (bom ? kUtf8Bom : "") + utf8;
    os::CTempFile file;
    if (!file.Create(path)) return false;
    if (fwrite(bytes.data(), 1, bytes.size(), file.Stream()) != bytes.size()) return false;
    return file.Commit();
}
