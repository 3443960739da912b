// The text button: a kit button with a drop-down arrow whose click opens a menu of texts;
// picking one stores its index in the dialog's value.
#pragma once

#include "coresvc/OCArray.h"
#include "ui/CMenu.h"
#include "uicontrols/ButtonST.h"

// Told of every text picked; never owned by the button.
class UICONTROLS_API ATextBtnSTNotificationHandler
{
public:
    virtual ~ATextBtnSTNotificationHandler() = default;
    virtual void OnTextChosen(int id, int index) = 0;
};

class UICONTROLS_API CTextBtnST : public CButtonST
{
public:
    explicit CTextBtnST(ATextBtnSTNotificationHandler* handler = nullptr);

    // Binds the dialog's index (null: none); repaints (without erasing) when not null.
    void SetEnumSource(int* source);
    // Replaces the texts and clears the descriptions; rebuilds the menu.
    void SetTexts(OCArray<CString> const& texts);
    // Replaces the texts and their descriptions; rebuilds the menu.
    void SetTexts(OCArray<CString> const& texts, OCArray<CString> const& descriptions);
    // The text of an entry; an empty text outside the entries.
    CString const& GetText(int index) const;
    int TextCount() const { return m_tekstovi.GetSize(); }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    DWORD OnDrawBackground(CDC* dc, CRect* rect) override;
    // Measures as the kit does, then moves the caption four pixels left.
    void DrawItemHook_CalcRect(CDC* dc, wchar_t const* text, CRect& rect) const override;
    void OnSysColorChange() override;

private:
    // Entry i: text i, with " - " and description i when it has one.
    void NapraviMeni();

    int* m_pIndex = nullptr;
    CMenu m_meni;
    OCArray<CString> m_tekstovi;
    OCArray<CString> m_opisi;
    ATextBtnSTNotificationHandler* m_pHandler;
};
