// The formwork grouping dialog: every formwork of the drawing with its group (typed or picked)
// and its cutting-plan order, group and order menus on the selected rows, the current group.
// OK writes the changed formworks; with one mesh cutting plan for the whole drawing a change
// renews the cutting indices and computes the plan anew.
#pragma once

#include "command/CommandApi.h"
#include "entitystore/Id.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/grid/GridCtrl.h"

// The handler of the command GOplata.
COMMAND_API void KomandaGrupisanjeOplata();

class COMMAND_API CGrupisanjeOplataDlg : public CDialog
{
public:
    enum
    {
        IDD = 24004,
        kGrid = 10001,
        kGrupa = 1193,
        kBrisi = 10004,
        kPodrazumevano = 1050,
        kBitmapaIkona = 15024,
        // The group menu: 30000 + the entry's index, for the first kNajviseGrupaUMeniju entries.
        kMeniGrupa = 30000,
        kNajviseGrupaUMeniju = 100,
        kBrisiRedosled = 30200,
        kBrisiSveRedoslede = 30201,
        kDodeliGrupi = 30202,
        kDodeliSvima = 30203,
        kDodeliOdabranima = 30204,
    };
    enum
    {
        kKolBroj = 0,
        kKolNaziv = 1,
        kKolGrupa = 2,
        kKolRedosled = 3,
    };

    struct SGridRow
    {
        CId m_id;
        CString m_strNaziv;
        CString m_strGrupa;
        int m_nRedosled = 0;
    };

    explicit CGrupisanjeOplataDlg(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);
    // The order a cell's text gives: a whole decimal number of 1 to 9 digits, else 0 (also for
    // a negative number).
    static int ProcitajRedosled(const CString& tekst);
    // Renews the cutting indices of every mesh position; 1 when one changed (replaceable by
    // tests).
    static int (*gm_fnResetIndeksaSecenja)();

    void UcitajOplate();
    void OsveziGrupe();
    void PopuniTabelu();
    void DajOdabraneRedove();
    void OnCbnSelchangeComboGrupa();
    void OnBnClickedButtonBrisi();
    void OnGridEndLabelEdit(int red, int kolona);
    void OnGridRClick(int red, int kolona);

    CComboBox m_comboGrupa;
    CButtonST m_btnOk, m_btnCancel, m_btnBrisi;
    CGridCtrl m_grid;
    CImageList m_imageList;
    CArray<int> m_arrOdabraniRedovi;
    int m_nRedMenija = -1;
    CString m_strSveOplate;
    OCArray<CString> m_arrGrupe;
    CArray<SGridRow> m_arrRedovi;
    CString m_strTekucaGrupa;
    int m_nBrojOplata = 0;
    // The formworks written by the last OK.
    int m_nUpisanihOplata = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

private:
    // The group a row shows: the pseudo-entry for none.
    const CString& Prikaz(const CString& grupa) const { return grupa.IsEmpty() ? m_strSveOplate : grupa; }
    // The group a shown text stands for: none for the pseudo-entry.
    CString Grupa(const CString& prikaz) const { return prikaz == m_strSveOplate ? CString() : prikaz; }
    int IndeksGrupe(const CString& prikaz) const;
};
