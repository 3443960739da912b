#include "uicontrols/FontSelectionComboBox.h"
#include "coresvc/Assert.h"
#include "os/System.h"
#include "ui/CClientDC.h"
#include "ui/Pictures.h"
#include "ui/System.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/UiControlsUtil.h"

#include <algorithm>

namespace
{
// Posted by creation and FillFonts: fill the list.
const UINT kFillFonts = WM_USER + 123;

int gLiveRecords = 0;

// What each entry carries as its item data.
struct SFontRecord
{
    SFontRecord(const LOGFONTW& font, int index) : logFont(font), index(index) { ++gLiveRecords; }
    ~SFontRecord() { --gLiveRecords; }
    SFontRecord(const SFontRecord&) = delete;
    SFontRecord& operator=(const SFontRecord&) = delete;

    LOGFONTW logFont;
    // Index in the host font manager, -1 when it does not know the face.
    int index;
};

const SFontRecord* Record(const CComboBox& combo, int i)
{
    const DWORD_PTR data = combo.GetItemData(i);
    return data == (DWORD_PTR)CB_ERR ? nullptr : (const SFontRecord*)data;
}

// A face the font manager does not know counts as TrueType.
EFontClass ClassOf(const SFontRecord* record)
{
    if (!record || record->index < 0 || record->index >= gFontManager.Count()) return eFontTrueType;
    return gFontManager.Class(record->index);
}

HICON LoadMark(UINT id, CSize& size)
{
    LPCWSTR name = MAKEINTRESOURCEW(id);
    HINSTANCE module = AfxFindResourceHandle(name, RT_GROUP_ICON);
    HICON icon = module ? (HICON)LoadImageW(module, name, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR) : nullptr;
    ICONINFO info{};
    if (icon && GetIconInfo(icon, &info))
    {
        size = CSize((int)info.xHotspot * 2, (int)info.yHotspot * 2);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    return icon;
}
} // namespace

HICON CFontSelectionComboBox::s_hIconTTF = nullptr;
HICON CFontSelectionComboBox::s_hIconSHX = nullptr;
CSize CFontSelectionComboBox::s_szIconTTF;
CSize CFontSelectionComboBox::s_szIconSHX;
int CFontSelectionComboBox::s_nIconTextOffset = 4;

CFontSelectionComboBox::CFontSelectionComboBox(AFontSelectionNotificationHandler* handler)
    : m_clrHilight(GetSysColor(COLOR_HIGHLIGHT)), m_clrNormalText(GetSysColor(COLOR_WINDOWTEXT)),
      m_clrHilightText(GetSysColor(COLOR_HIGHLIGHTTEXT)), m_clrNormalBkgnd(GetSysColor(COLOR_WINDOW)),
      m_pHandler(handler)
{
}

CFontSelectionComboBox::~CFontSelectionComboBox()
{
    // The window goes after this object has let go of it, without WM_DESTROY reaching here.
    if (m_hWnd) FreeRecords();
}

void CFontSelectionComboBox::LoadIcons()
{
    CResourceScope scope(AfxGetInstanceHandle());
    if (!s_hIconTTF) s_hIconTTF = LoadMark(15044, s_szIconTTF);
    if (!s_hIconSHX) s_hIconSHX = LoadMark(15045, s_szIconSHX);
    // The error log has always named these two checks by these lines.
    if (!s_hIconTTF) gfnAssertFailed("s_hIconTTF", __FILE__, 64);
    if (!s_hIconSHX) gfnAssertFailed("s_hIconSHX", __FILE__, 65);
}

int CFontSelectionComboBox::RecordCount()
{
    return gLiveRecords;
}

void CFontSelectionComboBox::FillFonts()
{
    PostMessage(kFillFonts);
}

void CFontSelectionComboBox::FreeRecords()
{
    for (int i = 0; i < GetCount(); ++i)
    {
        delete Record(*this, i);
        SetItemData(i, 0);
    }
}

void CFontSelectionComboBox::Fill()
{
    FreeRecords();
    ResetContent();
    CClientDC dc(this);
    if (!gFontManager.IsInitialized()) gFontManager.Initialize(dc.m_hDC);
    LOGFONTW all{};
    all.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesExW(dc.m_hDC, &all, &CFontSelectionComboBox::AddFont, (LPARAM)this, 0);
}

int CALLBACK CFontSelectionComboBox::AddFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD fontType,
                                             LPARAM combo)
{
    if (fontType != TRUETYPE_FONTTYPE) return 1;
    CFontSelectionComboBox* self = (CFontSelectionComboBox*)combo;
    const int i = self->AddString(font->lfFaceName);
    if (i < 0) return 1;
    SFontRecord* record = new SFontRecord(*font, gFontManager.Find(font->lfFaceName));
    // Kept only where the entry holds it: while the window is being created the list does not
    // take entries yet.
    self->SetItemData(i, (DWORD_PTR)record);
    if (self->GetItemData(i) != (DWORD_PTR)record) delete record;
    return 1;
}

int CFontSelectionComboBox::GetSelFont(LOGFONTW& font, EFontClass& fontClass) const
{
    const int i = GetCurSel();
    if (i < 0) return -1;
    const SFontRecord* record = Record(*this, i);
    if (record) font = record->logFont;
    fontClass = ClassOf(record);
    return i;
}

bool CFontSelectionComboBox::GetSelection(CString& name, EFontClass& fontClass) const
{
    const int i = GetCurSel();
    if (i < 0) return false;
    const SFontRecord* record = Record(*this, i);
    if (record)
        name = record->logFont.lfFaceName;
    else
        GetLBText(i, name);
    fontClass = ClassOf(record);
    return true;
}

bool CFontSelectionComboBox::SetSelection(CString name)
{
    const int i = FindStringExact(-1, name);
    if (i < 0) return false;
    SetCurSel(i);
    return true;
}

void CFontSelectionComboBox::SetHilightColors(COLORREF background, COLORREF text)
{
    m_clrHilight = background;
    m_clrHilightText = text;
}

void CFontSelectionComboBox::SetNormalColors(COLORREF background, COLORREF text)
{
    m_clrNormalBkgnd = background;
    m_clrNormalText = text;
}

void CFontSelectionComboBox::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = CDC::FromHandle((HDC)item->hDC);
    if (!dc) return;
    const CRect rect(item->rcItem);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&rect, selected ? m_clrHilight : m_clrNormalBkgnd);
    dc->SetTextColor(selected ? m_clrHilightText : m_clrNormalText);
    dc->SetBkMode(TRANSPARENT);
    if ((int)item->itemID < 0) return;

    const SFontRecord* record = (const SFontRecord*)item->itemData;
    const EFontClass fontClass = ClassOf(record);
    CString text;
    GetLBText((int)item->itemID, text);
    CRect textRect(rect);
    textRect.left += s_nIconTextOffset;
    if (s_hIconTTF && s_hIconSHX)
    {
        const bool shx = fontClass == eFontShx;
        dc->DrawState(rect.TopLeft(), rect.Size(), shx ? s_hIconSHX : s_hIconTTF, DSS_NORMAL,
                      (HBRUSH) nullptr);
        textRect.left += shx ? s_szIconSHX.cx : s_szIconTTF.cx;
    }
    else if (fontClass == eFontShx)
        text += L" (SHX)";

    CFont face;
    CFont* old = nullptr;
    if (record)
    {
        LOGFONTW font = record->logFont;
        font.lfHeight = 90;
        font.lfWidth = 0;
        if (face.CreatePointFontIndirect(&font, dc)) old = dc->SelectObject(&face);
    }
    dc->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (old) dc->SelectObject(old);
}

BOOL CFontSelectionComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE)
    {
        if (m_pHandler)
        {
            CString name;
            EFontClass fontClass = eFontTrueType;
            GetSelection(name, fontClass);
            m_pHandler->OnFontSelected(GetDlgCtrlID(), name, fontClass);
        }
        *result = 0;
        return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_DROPDOWN)
    {
        gfnWidenDroppedWidth(*this, std::max(s_szIconTTF.cx, s_szIconSHX.cx) + 4);
        *result = 0;
        return TRUE;
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}

BOOL CFontSelectionComboBox::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == kFillFonts)
    {
        Fill();
        *result = 0;
        return TRUE;
    }
    return CComboBox::OnWndMsg(message, wParam, lParam, result);
}

void CFontSelectionComboBox::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    Fill();
}

int CFontSelectionComboBox::OnCreate(LPCREATESTRUCT cs)
{
    const int created = CComboBox::OnCreate(cs);
    PostMessage(kFillFonts);
    return created;
}

void CFontSelectionComboBox::OnDestroy()
{
    FreeRecords();
    CComboBox::OnDestroy();
}
