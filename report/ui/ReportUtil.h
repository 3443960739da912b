// Report helpers the window, the exports and the page header editor share: the states and
// commands of a small rich-text toolbar, the clipboard formats a rich edit may paste, picture
// files put on the clipboard, the question before header cells are lost, the module's cache of
// font family names and the name under which reports refer to the active drawing.
#pragma once

#include "coresvc/OCArray.h"
#include "classlib/CString.h"
#include "gfx/Gdi.h"
#include "os/Clipboard.h"
#include "ui/CRichEditCtrl.h"

#include <set>
#include <string>

// State of a toolbar button: 0 off, 1 on, 2 mixed (the selection is not uniform), 3 disabled.
enum EBtnState
{
    eBtnOff = 0,
    eBtnOn = 1,
    eBtnMixed = 2,
    eBtnDisabled = 3,
};

class CReportUtil
{
public:
    // The process's current directory, however long.
    static CString GetCurrentDirectoryW();
    // Asks whether to go on with a resize that removes header cells: true for Yes.
    static bool QueryDelete();

    // 2 when the mask has none of the bits of mask, else 1 when the effects have any of effect.
    static EBtnState GetCharEffectBtnState(const CHARFORMATW& format, DWORD mask, DWORD effect);
    // 2 without PFM_ALIGNMENT, else 1 for the alignment.
    static EBtnState GetParaAlignBtnState(const PARAFORMAT& format, WORD alignment);
    // 2 without PFM_NUMBERING, else the lowest bit of the numbering.
    static EBtnState GetBulletBtnState(const PARAFORMAT& format);

    // The selection's colour (not the automatic one).
    static void SetCharColor(CRichEditCtrl& edit, COLORREF colour);
    // Toggles the effect where the selection shares it, sets it where it does not.
    static void SetCharFormat(CRichEditCtrl& edit, DWORD mask, DWORD effect);
    static void SetParaAlign(CRichEditCtrl& edit, WORD alignment);
    // Bullets off where the paragraphs have them (indents to 0), on otherwise (an offset of 360
    // twips where they had none).
    static void SetParaBullet(CRichEditCtrl& edit);

    // Whether the clipboard holds something the page header editor pastes.
    static bool CanPaste(CRichEditCtrl& edit);
    // The rich edit's question before a paste or drop; releases the data object.
    static HRESULT QueryAcceptData(IDataObject* data, CLIPFORMAT* format, DWORD operation, BOOL really,
                                   HGLOBAL metafile);
    // Puts a ".bmp" (as CF_DIB), ".wmf" or ".emf" file (as CF_ENHMETAFILE) on the emptied
    // clipboard; false, the clipboard as it was, for any other file or one that is not sound.
    static bool CopyPictureFileToClipboard(const CString& path);

    // The six formats, registered once per process.
    static void RegisterClipboardFormats();
    static UINT m_cfEmbeddedObject;
    static UINT m_cfEmbedSource;
    static UINT m_cfFileName;
    static UINT m_cfFileNameW;
    static UINT m_cfRTF;
    static UINT m_cfRETextObj;

    // Fills the cache of font families once, from the families of every character set; later
    // calls do nothing. The cache is never emptied.
    static void InitNizKesiranihFontova();
    static bool JeNizKesiranihFontovaPopunjen();
    // Appends the font's full name to the cache unless it is there; 1, so the enumeration goes on.
    static int CALLBACK EnumFontFamCallBackEx(ENUMLOGFONTEXW* font, NEWTEXTMETRICEXW* metrics, int type,
                                              LPARAM);

    // The cached names in the order found.
    static OCArray<CString> m_nizKesiranihFontova;
    // The same names, which keep the array free of duplicates.
    static std::set<std::wstring> m_mapaKesiranihFontova;
    // How many times the cache was filled from an enumeration.
    static int s_nNabrajanja;
};

// The file name of the host's current document; for a new drawing of the product's template
// "Stavrix7.dwt", the text between the first "[" and the last "]" of the host window's title
// (empty without them or with nothing between).
CString GetActiveDrawingName();
// The active drawing's name with its extension replaced by the given one (".rtf", ".bvbs");
// empty when the name is.
CString ActiveDrawingNameWithExtension(const wchar_t* extension);
