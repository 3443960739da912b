// The controls that edit one font description: face, text height, width factor, colour and
// style flags, and a button that asks to give the font to every place the owner manages.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "uicontrols/AcadColorBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/FontSelectionComboBox.h"

class CFontCtrlGroup;
class CDataExchange;

class UICONTROLS_API AFontCtrlGroupNotificationHandler
{
public:
    virtual ~AFontCtrlGroupNotificationHandler() = default;
    virtual void OnFontChanged(CFontCtrlGroup* group, epgFont* font) = 0;
    virtual void OnFontApplyToAll(CFontCtrlGroup* group, epgFont* font) = 0;
};

class UICONTROLS_API CFontCtrlGroup : public AFontSelectionNotificationHandler,
                                      public CEditDWRNotificationHandler,
                                      public AAcadColorBtnSTNotificationHandler,
                                      public AButtonSTNotificationHandler
{
public:
    CFontCtrlGroup(unsigned int fontId, unsigned int heightId, unsigned int widthId, unsigned int colourId,
                   unsigned int style1Id, unsigned int style2Id, unsigned int style3Id,
                   unsigned int applyToAllId, AFontCtrlGroupNotificationHandler* handler);

    void DoDataExchange(CDataExchange* dx);
    BOOL OnInitDialog();
    // The font being edited; null detaches only the colour button.
    void SetFontSource(epgFont* font);

    void OnFontSelected(int id, const CString& name, EFontClass fontClass) override;
    void OnEditNKillFocus(int id) override;
    void OnEditDWRSpinDeltaPos(int id) override;
    void OnAcadColorChosen(int id, int colour) override;
    void OnButtonClicked(int id) override;

private:
    // 0 clears the first two style boxes and disables them; the third is never shown.
    void UpdateCheckBoxes(int enable);

    unsigned int m_nFontId;
    unsigned int m_nVisinaId;
    unsigned int m_nBojaId;
    unsigned int m_nStil1Id;
    unsigned int m_nStil2Id;
    unsigned int m_nStil3Id;
    unsigned int m_nZaSveId;
    unsigned int m_nSirinaId;
    CFontSelectionComboBox m_comboFont;
    CEditDoubleWithRange m_editVisina;
    CAcadColorBtnST m_btnBoja;
    CButtonST m_chkStil1;
    CButtonST m_chkStil2;
    CButtonST m_chkStil3;
    CButtonST m_btnZaSve;
    CEditDoubleWithRange m_editSirina;
    epgFont* m_pFont = nullptr;
    AFontCtrlGroupNotificationHandler* m_pHandler;
};
