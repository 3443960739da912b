// A named entry of a frame's page list, shown by one page dialog; several pages may share one
// page dialog, which then shows each page's data in turn.
#pragma once

#include "classlib/CString.h"
#include "uicontrols/UiControlsApi.h"

class CCmndGfxContext;
class CPageDialog;

class UICONTROLS_API CPage
{
public:
    // Values chosen by the modules that derive pages; a frame gives its pages distinct ones.
    enum EPageID : int
    {
    };
    enum EPagePreviewID : int
    {
    };

    // The name comes translated; the dialog is not owned.
    CPage(CString name, CPageDialog* dialog) : m_strName(name), m_pDialog(dialog) {}
    CPage(const CPage&) = default;
    CPage& operator=(const CPage&) = default;
    virtual ~CPage() = default;

    // Draws the page's picture into the frame's preview.
    virtual void DrawPreview(CCmndGfxContext*) const {}
    // Pages of equal preview ids keep the preview's zoom when the selection moves between them.
    virtual EPagePreviewID GetPreviewID() const { return EPagePreviewID(0); }
    virtual CString GetTreeItemName() const { return m_strName; }
    // Shows the page's dialog bound to this page's data, or hides it and lets the data go.
    virtual void ChangeVisibility(bool show);
    virtual void NotifyOnOK() const {}
    // The mark the dialog reports (-1 and 0 without a dialog).
    virtual int GetSelectedMark(int& mark) const;
    virtual EPageID GetPageID() const = 0;

    CPageDialog* GetDialog() const { return m_pDialog; }
    // The template of the page's dialog; 0 without one.
    UINT GetDialogTemplateID() const;
    void SendFocusedControlKillFocusMessage();

protected:
    CString m_strName;
    CPageDialog* m_pDialog;
};
