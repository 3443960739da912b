// A label-template edit that offers the host's diameter sign.
#pragma once

#include "uicontrols/EditEscSeqText.h"

class UICONTROLS_API CEditAcadEscSeqText : public CEditEscSeqText
{
public:
    using CEditEscSeqText::CEditEscSeqText;
    int EnumEscSeq(OCArray<CString>& codes, OCArray<CString>& descriptions) const override;
};
