#include "hostcadsvc/FontManager.h"
#include "host/HostAppServices.h"

#include <algorithm>

HOSTCADSVC_API CFontManager gFontManager;

CFontManager::CFontManager() : m_bInitialized(false), m_indexByName(10), m_indexByLowerName(10) {}

CFontManager::~CFontManager()
{
    Uninitialize();
}

void CFontManager::Initialize(HDC hDC)
{
    if (m_bInitialized) return;
    ::EnumFontsW(hDC, nullptr, &CFontManager::EnumFontProc, (LPARAM)this);
    m_bInitialized = true;
}

void CFontManager::Uninitialize()
{
    if (!m_bInitialized) return;
    m_names.RemoveAll();
    m_logFonts.RemoveAll();
    m_classes.RemoveAll();
    m_shxFolders.RemoveAll();
    m_indexByName.RemoveAll();
    m_indexByLowerName.RemoveAll();
    m_bInitialized = false;
}

int CFontManager::Find(const CString& name) const
{
    int i;
    return m_indexByName.Lookup(name, i) ? i : -1;
}

int CFontManager::FindCI(const CString& name) const
{
    CString lower = name;
    lower.MakeLower();
    int i;
    return m_indexByLowerName.Lookup(lower, i) ? i : -1;
}

int CALLBACK CFontManager::EnumFontProc(const LOGFONTW* logFont, const TEXTMETRICW*, DWORD fontType,
                                        LPARAM lParam)
{
    if (!(fontType & TRUETYPE_FONTTYPE)) return 1;
    CFontManager* manager = (CFontManager*)lParam;
    CString name(logFont->lfFaceName);

    EFontClass fontClass = eFontTrueType;
    wchar_t found[260];
    if (acdbHostApplicationServices()->findFile(found, 260, name, nullptr,
                                                AcDbHostApplicationServices::kCompiledShapeFile) == Acad::eOk)
    {
        fontClass = eFontShx;
        CString path(found);
        CString folder = path.Left(std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\')) + 1);
        bool known = false;
        for (const CString& f : manager->m_shxFolders)
            known = known || f.CompareNoCase(folder) == 0;
        if (!known) manager->m_shxFolders.Add(folder);
    }

    int i = manager->m_names.GetSize();
    manager->m_names.Add(name);
    manager->m_logFonts.Add(*logFont);
    manager->m_classes.Add(fontClass);
    manager->m_indexByName[name] = i;
    CString lower = name;
    lower.MakeLower();
    manager->m_indexByLowerName[lower] = i;
    return 1;
}
