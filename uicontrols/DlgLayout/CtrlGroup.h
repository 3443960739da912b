// Controls of a dialog that are shown and enabled together, with free pointers the dialog
// attaches. A group is known by the dialog id of its first control.
#pragma once

#include "classlib/CPtrArray.h"
#include "uicontrols/UiControlsApi.h"

class CDialog;
class CWnd;

class UICONTROLS_API CCtrlGroup
{
public:
    CCtrlGroup() = default;
    CCtrlGroup(const CCtrlGroup& other);
    CCtrlGroup& operator=(const CCtrlGroup& other);

    void Add(CWnd* control);
    // Appends the dialog's child with the id; null when the dialog lacks it.
    void Add(CDialog* dialog, int id);
    // Removes the controls; the custom data stays.
    void Empty();
    int GetSize() const { return (int)m_aControls.GetSize(); }
    CWnd* operator[](int index) const { return (CWnd*)m_aControls[index]; }
    // Index of the first control that is the window, or that has the id; -1 for none.
    int Find(CWnd* control) const;
    int Find(int id) const;

    void EmptyCustomData() { m_aCustomData.RemoveAll(); }
    void AddCustomData(void* data) { m_aCustomData.Add(data); }
    void* GetCustomData(int index) const { return m_aCustomData[index]; }
    int CustomDataCount() const { return (int)m_aCustomData.GetSize(); }

    void Show(bool show) const;
    void Enable(bool enable) const;

    // The dialog id of the first control; 0 for an empty group.
    int GetUniqueId() const;
    bool operator==(const CCtrlGroup& other) const { return GetUniqueId() == other.GetUniqueId(); }
    bool operator!=(const CCtrlGroup& other) const { return !(*this == other); }

private:
    CPtrArray m_aControls;
    CPtrArray m_aCustomData;
};
