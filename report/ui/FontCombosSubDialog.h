// The face and size combos of the page header editor: the module's font families, the usual
// point sizes, typed sizes taken when the focus leaves, and the format of a rich-edit selection.
#pragma once

#include "uicontrols/ComboBoxReflected.h"
#include "ui/CDialog.h"
#include "ui/CRichEditCtrl.h"

class CFontCombosSubDialogEventHandler
{
public:
    virtual ~CFontCombosSubDialogEventHandler() = default;
    virtual void OnFontFaceChosen(const wchar_t*) {}
    // Twips.
    virtual void OnFontSizeChosen(int) {}
    virtual void OnFontCombosDone() {}
};

class CFontCombosSubDialog : public CComboBoxReflectedNotificationHandler
{
public:
    CFontCombosSubDialog(CFontCombosSubDialogEventHandler* handler, int faceId, int sizeId);

    // Binds both; the first binding of the face combo fills them.
    void DoDataExchange(CDataExchange* dx);
    void FillCombos();
    // Disabling also clears both selections.
    void EnableCombos(bool enable);
    // "" when nothing is selected.
    CString GetFaceName() const;
    // "" clears the selection.
    void SelectFaceName(const wchar_t* face);
    // Twips; -1 clears the selection. Shown in points without trailing zeros.
    void SelectSize(int twips);
    // The combos that do not hold the focus show the face and size the selection's characters
    // share, nothing where they differ.
    void UpdateFromSelection(CRichEditCtrl& edit);

    // The size combo's text in twips: one number of points, 1 to 1638 points; else -1.
    int ParseSize() const;
    // An exact match (letter case aside) is selected; without one an editable drop-down combo
    // only shows the text (false), another kind gets it appended and selected.
    static bool SelectComboText(CComboBox& combo, const CString& text);

    void ComboBoxReflectedOnEditchange(int id) override;
    void ComboBoxReflectedOnCloseup(int) override {}
    void ComboBoxReflectedOnKillfocus(int id) override;
    void ComboBoxReflectedOnSelchange(int id) override;
    void ComboBoxReflectedOnSetfocus(int id) override;

    int m_nFaceId, m_nSizeId;
    CComboBoxReflected m_cbFace, m_cbSize;
    CFontCombosSubDialogEventHandler* m_pHandler;
    // Set while the size is being typed.
    bool m_bTyping = false;
};
