// The steel-mapping dialog of a legacy conversion: for each legacy steel the user picks a steel
// of the drawing's regulation; the proposal comes filled in.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CString.h"
#include "ui/CDialog.h"

#include <vector>

class ENTITYSTORE_API CDlgKonvPropisaProxy : public CDialog
{
public:
    enum
    {
        IDD = 27400,
        kPoruka = 27401,
        kNaziv1 = 27402,
        kNaziv2 = 27403,
        // Row i: the legacy steel's name, then the combo box of the regulation's steels.
        kPrviCelik1 = 27410,
        kPrviIzbor = 27610,
    };

    explicit CDlgKonvPropisaProxy(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    // The legacy standard with its steels, the regulation with its steels, for each legacy steel
    // the index of the regulation's steel chosen (an index outside the list shows no choice).
    CString Naziv1;
    std::vector<CString> NizCelik1;
    CString Naziv2;
    std::vector<CString> NizCelik2;
    std::vector<int> NizPreslCelik;
    // How a legacy diameter picks the shaping item; kept as given.
    int PraviloOblArm = 0;
    CString Poruka;
    // The conversion goes on after a Cancel too (the proposal stays).
    int DozvoliCancel = 0;

    // Lays the dialog out for the steels given, then shows it; IDOK with the choices taken.
    INT_PTR DoModal() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
