// The text of an edit in the code page of the second language: what is set is what an edit of
// that code page can hold (characters the code page lacks become "?"), and what is read comes
// back the same way. The edit's selection is kept across each exchange.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "classlib/CString.h"

class CEdit;
class CWnd;

class UICONTROLS_API CEditCtrlAnsiInterface
{
public:
    // Binds to the edit and records the second language's code page.
    explicit CEditCtrlAnsiInterface(CEdit& edit);
    CEditCtrlAnsiInterface(const CEditCtrlAnsiInterface&) = default;
    CEditCtrlAnsiInterface& operator=(const CEditCtrlAnsiInterface&) = default;
    virtual ~CEditCtrlAnsiInterface() = default;

    UINT GetCodePage() const { return m_nCodePage; }
    // Replaces the whole text and repaints the edit.
    void SetText(const CString& text);
    // The whole text; redraw repaints the edit afterwards.
    CString GetText(bool redraw);

private:
    friend class CEditCtrlAnsiMsgHook;
    // An edit window known by its window object.
    explicit CEditCtrlAnsiInterface(CWnd* edit);
    // The text as an edit of the code page holds it.
    CString InCodePage(const CString& text) const;

    CWnd* m_pEdit;
    UINT m_nCodePage;
};
