// The owner-drawn combo box of the TrueType faces of the system: each entry is drawn in its own
// face beside a mark that tells a TrueType face from one the host also has as a shape font.
#pragma once

#include "hostcadsvc/FontManager.h"
#include "uicontrols/KeyFocusComboBox.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API AFontSelectionNotificationHandler
{
public:
    virtual ~AFontSelectionNotificationHandler() = default;
    // The control id, the chosen face name and its class.
    virtual void OnFontSelected(int id, const CString& name, EFontClass fontClass) = 0;
};

// Create it owner-drawn with fixed item height and with strings.
class UICONTROLS_API CFontSelectionComboBox : public CKeyFocusComboBox
{
public:
    explicit CFontSelectionComboBox(AFontSelectionNotificationHandler* handler = nullptr);
    ~CFontSelectionComboBox() override;

    // Loads the two marks from the library's resources where they are still null; a missing
    // one ends the process.
    static void LoadIcons();
    // Asks the control to fill its list anew; done when the posted message is handled.
    void FillFonts();
    // The index of the selection, or -1; on a selection the face's font record and class.
    int GetSelFont(LOGFONTW& font, EFontClass& fontClass) const;
    // False when nothing is selected (the arguments unchanged); else the face name and class.
    bool GetSelection(CString& name, EFontClass& fontClass) const;
    // Selects the entry of that name, letter case ignored; false, the selection unchanged,
    // when there is none.
    bool SetSelection(CString name);
    void SetHilightColors(COLORREF background, COLORREF text);
    void SetNormalColors(COLORREF background, COLORREF text);
    // The entry records alive in all font combo boxes.
    static int RecordCount();

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT) override {}
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;

    static HICON s_hIconTTF;
    static HICON s_hIconSHX;
    static CSize s_szIconTTF;
    static CSize s_szIconSHX;
    // Pixels between the mark and the text.
    static int s_nIconTextOffset;

    COLORREF m_clrHilight;
    COLORREF m_clrNormalText;
    COLORREF m_clrHilightText;
    COLORREF m_clrNormalBkgnd;
    AFontSelectionNotificationHandler* m_pHandler;

private:
    // Frees the records, empties the list and adds the TrueType faces of the device anew.
    void Fill();
    void FreeRecords();
    static int CALLBACK AddFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD fontType, LPARAM combo);
};
