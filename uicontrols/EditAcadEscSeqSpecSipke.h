// A label-template edit that offers the codes of a cutting-plan line.
#pragma once

#include "uicontrols/EditEscSeqText.h"

class UICONTROLS_API CEditAcadEscSeqSpecSipke : public CEditEscSeqText
{
public:
    using CEditEscSeqText::CEditEscSeqText;
    int EnumEscSeq(OCArray<CString>& codes, OCArray<CString>& descriptions) const override;
};
