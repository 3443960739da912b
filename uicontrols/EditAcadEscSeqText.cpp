#include "uicontrols/EditAcadEscSeqText.h"
#include "coresvc/Translator.h"

int CEditAcadEscSeqText::EnumEscSeq(OCArray<CString>& codes, OCArray<CString>& descriptions) const
{
    codes.RemoveAll();
    descriptions.RemoveAll();
    codes.Add(CString(L"%%c"));
    descriptions.Add(CString(gPyLang.Do(L"oznaka za fi")));
    return (int)codes.GetSize();
}
