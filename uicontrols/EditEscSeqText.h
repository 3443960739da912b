// The edit of a label template: a text edit with a companion text button whose menu lists the
// escape codes and inserts the chosen one where the caret stood.
#pragma once

#include "coresvc/OCArray.h"
#include "uicontrols/EditWithValidation.h"
#include "uicontrols/TextBtnST.h"

class UICONTROLS_API CEditEscSeqText : public CEditWithValidation, public ATextBtnSTNotificationHandler
{
public:
    // A button id of 0: no companion button.
    explicit CEditEscSeqText(CEditNNotificationHandler* handler = nullptr, int buttonId = 0);

    // A text that IsTextValid refuses is ignored.
    void SetValue(const CString& text, bool force = false);
    const CString& GetValue() const { return m_value; }

    bool IsDataCurrentlyInGUIValid() const override;
    bool ValidateAndStoreDataFromGUI() override;
    void UpdateGUIWithStoredData() override;
    void HandlerOnKillFocus() override;
    void OnTextChosen(int id, int index) override;

    virtual bool IsTextValid(const CString& text) const;
    // Fills the codes and their descriptions; answers the number of codes.
    virtual int EnumEscSeq(OCArray<CString>& codes, OCArray<CString>& descriptions) const;

protected:
    void PreSubclassWindow() override;
    void OnEnable(BOOL enable) override;

private:
    void DodajTekstBezProvere(CString text);

    CString m_value;
    int m_insertionPoint = 0;
    int m_buttonId;
    CTextBtnST m_button;
    int m_chosen = 0;
};
