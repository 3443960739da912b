// The diameter picker: the diameters of one steel grade with a check each. The caller fills
// the list, runs the dialog and takes the list back after OK, which needs one diameter ticked.
#pragma once

#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/grid/GridCtrl.h"

// One diameter of a steel grade: the name of the grade's shaping item and whether it is ticked.
struct CPrecnikSipke
{
    CString m_strNaziv;
    int m_bIzabran = 1;
};

class CDlgIzborPrecnikov : public CDialog
{
public:
    enum
    {
        IDD = 24009,
        kGrid = 10001,
        kUkljuciSve = 15110,
        kIskljuciSve = 15111,
        kBitmapaIkona = 15024,
    };

    explicit CDlgIzborPrecnikov(CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    void PopuniTabelu();

    OCArray<CPrecnikSipke> m_arrPrecnici;
    CGridCtrl m_grid;
    CImageList m_imageList;
    CButtonST m_btnOk, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void PostaviSve(int izabran);
};
