// The formwork and dimension style combos of the series and mesh dialogs: the document's formworks, the
// styles of a dimensioning class in use, the name of a style by its index, and a combo's text.
#pragma once

#include "command/CommandApi.h"

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "entitystore/Id.h"

class CComboBox;

class COMMAND_API CKomboOplataIStilova
{
public:
    // Refills the combo with the names of the document's formworks and oplate with their ids,
    // with samoSaMestom only those with room for another position; nothing is selected. tekuca
    // gets the document's current formwork. False, with the combo and the list empty, without a
    // document.
    static bool PopuniOplate(CComboBox& kombo, CArray<CId, const CId&>& oplate, bool samoSaMestom,
                             CId* tekuca = nullptr);
    // The index of the formwork in the list, -1 when it is not listed.
    static int Indeks(const CArray<CId, const CId&>& oplate, const CId& oplata);
    // Refills the combo with the styles of the class that the drawing offers, the one named
    // selected; the index selected, -1 when none is (and without a document).
    static int PopuniStilove(CComboBox& kombo, int klasa, const CString& ime);
    // The name of the class's style at index i of the style list; empty when there is none.
    static CString ImeStila(int klasa, int i);
    // The text of line i of the combo; empty when there is no such line.
    static CString Tekst(const CComboBox& kombo, int i);
    // The text of the selected line, else the text typed into the combo.
    static CString TekstKomboa(const CComboBox& kombo);
};
