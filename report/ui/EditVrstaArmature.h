// The edit of a reinforcement filter: steel names of the drawing's regulation joined by "+",
// the names offered by its "..." button.
#pragma once

#include "uicontrols/EditEscSeqText.h"

class CEditVrstaArmature : public CEditEscSeqText
{
public:
    // Reads the steel names of the working drawing.
    CEditVrstaArmature(CEditNNotificationHandler* handler, int buttonId);

    // The stored value, or a filter whose every name is one of the drawing's.
    bool IsTextValid(const CString& text) const override;
    // The names, then the separator; no descriptions.
    int EnumEscSeq(OCArray<CString>& items, OCArray<CString>& descriptions) const override;

    OCArray<CString> m_Nazivi;
};
