// The process-wide list of the TrueType fonts that a device context offers, filled once, with
// a lookup from face name to index and for each font whether the host also finds a compiled
// shape (SHX) file of that name; and the folders in which the host found such files.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "coresvc/OCArray.h"
#include "classlib/CMap.h"
#include "classlib/CString.h"
#include "gfx/Gdi.h"

enum EFontClass : int32_t
{
    eFontTrueType = 0, // the host finds no compiled shape file of the face name
    eFontShx = 1,      // the host finds a compiled shape file of the face name
};

class HOSTCADSVC_API CFontManager
{
public:
    CFontManager();
    ~CFontManager();

    // Enumerates the fonts of the device context once; later calls do nothing until
    // Uninitialize.
    void Initialize(HDC hDC);
    void Uninitialize();
    bool IsInitialized() const { return m_bInitialized; }

    // Index of the face name, or -1: Find with letter case counting, FindCI without.
    int Find(const CString& name) const;
    int FindCI(const CString& name) const;

    int Count() const { return m_names.GetSize(); }
    int ShxFolderCount() const { return m_shxFolders.GetSize(); }
    // Element i of 0 to the count less one.
    const CString& Name(int i) const { return m_names[i]; }
    const LOGFONTW& Logfont(int i) const { return m_logFonts[i]; }
    EFontClass Class(int i) const { return m_classes[i]; }
    const CString& ShxFolder(int i) const { return m_shxFolders[i]; }

    // Records a TrueType font; always goes on (1).
    static int CALLBACK EnumFontProc(const LOGFONTW* logFont, const TEXTMETRICW* textMetric, DWORD fontType,
                                     LPARAM lParam);

private:
    CFontManager(const CFontManager&) = delete;
    CFontManager& operator=(const CFontManager&) = delete;

    OCArray<CString> m_names;
    OCArray<LOGFONTW> m_logFonts;
    OCArray<EFontClass> m_classes;
    bool m_bInitialized;
    OCArray<CString> m_shxFolders;
    CMap<CString, LPCWSTR, int, int> m_indexByName;
    CMap<CString, LPCWSTR, int, int> m_indexByLowerName;
};

extern HOSTCADSVC_API CFontManager gFontManager;
