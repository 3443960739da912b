#include "hostcadsvc/MenuCustomizationFile.h"
#include "hostcadsvc/AcadCustomize.h"
#include "hostcadsvc/MenuCustomizationWriter.h"
#include "hostcadsvc/MenuDocument.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "xml/Markup.h"

#include <cstdio>

namespace
{
const wchar_t* const kProductMenuGroupName = L"STAVRIX7";
const wchar_t* const kProductMacroGroup = L"Stavrix7Macros";

// The file's text, read in pieces of a line or at most 127 bytes, each converted from the
// thread's code page; false when it cannot be opened or reading stops before its end.
bool ReadText(const CString& path, std::wstring& text)
{
    FILE* file = path.IsEmpty() ? nullptr : _wfopen(path, L"rb");
    if (!file) return false;
    std::string piece;
    int c = 0;
    while (c != EOF)
    {
        piece.clear();
        while (piece.size() < 127 && (c = fgetc(file)) != EOF)
        {
            piece += (char)c;
            if (c == '\n') break;
        }
        text += os::CodePageToWide(piece, CP_THREAD_ACP);
    }
    bool ok = !ferror(file);
    fclose(file);
    return ok;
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

// Runs a writing step inside the next child of that name, when there is one.
template <class F> void InsideNext(CMarkup& xml, const wchar_t* name, F&& step)
{
    if (!xml.FindElem(name)) return;
    xml.IntoElem();
    step();
    xml.OutOfElem();
}

// Fills the template's containers; false when no product menu group could be filled.
bool Merge(CMarkup& xml, const CMenuCustomizationWriter& writer)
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
                writer.WriteWorkspace(xml);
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
                    writer.WriteMenuMacros(xml);
                    xml.OutOfElem();
                }
            }
            if (macros)
            {
                filled = true;
                InsideNext(xml, L"MenuRoot",
                           [&]
                           {
                               InsideNext(xml, L"PopMenuRoot", [&] { writer.WritePopMenus(xml); });
                               InsideNext(xml, L"ToolbarRoot", [&] { writer.WriteToolbars(xml); });
                               InsideNext(xml, L"Ribbon", [&] { writer.WriteRibbonContent(xml); });
                           });
            }
            xml.OutOfElem();
        }
        xml.OutOfElem();
    }
    return filled;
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
    std::wstring text;
    if (!ReadText(path, text)) return false;
    if (HoldsProductMenu(text, root->m_strElementId)) return false;

    CMarkup xml;
    if (!xml.SetDoc(text.c_str()) || !Merge(xml, writer)) return false;

    std::string bytes = os::WideToUtf8(xml.GetDoc().Str());
    os::CTempFile file;
    if (!file.Create(path)) return false;
    if (fwrite(bytes.data(), 1, bytes.size(), file.Stream()) != bytes.size()) return false;
    return file.Commit();
}
