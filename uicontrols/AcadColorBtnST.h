// The host-colour button: edits a host colour index (1 to 255, 0 by block, 256 by layer) through
// the host's colour dialog and shows the index in a text field beside it.
#pragma once

#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"

// Told of every index chosen; never owned by the button.
class UICONTROLS_API AAcadColorBtnSTNotificationHandler
{
public:
    virtual ~AAcadColorBtnSTNotificationHandler() = default;
    virtual void OnAcadColorChosen(int id, int colorIndex) = 0;
};

class UICONTROLS_API CAcadColorBtnST : public CButtonST
{
public:
    // Takes the number field's id from the resource-id pool.
    explicit CAcadColorBtnST(AAcadColorBtnSTNotificationHandler* handler = nullptr);
    ~CAcadColorBtnST() override;

    // Binds the dialog's index; an index outside 0 to 256 becomes 7. Shows it and repaints.
    void SetColorSource(int* source);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    // Called after the index changed; nothing by default.
    virtual void OnClickedHook() {}

    DWORD OnDrawBackground(CDC* dc, CRect* rect) override;
    void PreSubclassWindow() override;
    void OnEnable(BOOL enable) override;

private:
    void PrikaziBroj();

    int* m_pCurrentColor = nullptr;
    AAcadColorBtnSTNotificationHandler* m_pHandler;
    CStatic m_broj;
    unsigned int m_nIdBroja;
};
