// The value field of the typical formwork dialogs: the label and value of the place picked in
// the large formwork preview, and the typed value given to the shape (no sign, no heights).
#pragma once

#include "command/CommandApi.h"

class CEditN;
class CEditWithCmndGCTipskaOplata;
class CStatic;
class CString;

// The label and the value shown, the whole value selected, the field enabled and focused.
COMMAND_API void PrikaziPoljeZaUnos(CStatic& labela, CEditN& unos, CString const& tekstLabele,
                                    CString const& vrednost);

class COMMAND_API CPoljeZaUnosOplate
{
public:
    // The controls stay the dialog's.
    void Povezi(CEditWithCmndGCTipskaOplata* pregled, CEditN* unos, CStatic* labela);
    // The preview's pick taken over and shown; nothing picked ends the input.
    void Init();
    // The preview's and the field's pick dropped, the field emptied and disabled.
    void Ukloni();
    // The field's text: an accepted value zooms the preview and ends the input; any other
    // stays in the field.
    void KillFocus();

    int m_nSelPoli = -1, m_nSelSegment = -1, m_nSelLabela = -1;

private:
    CEditWithCmndGCTipskaOplata* m_pPregled = nullptr;
    CEditN* m_pUnos = nullptr;
    CStatic* m_pLabela = nullptr;
};
