// "Grupisanje kolona": the columns of a table in a list, the group around the column the dialog
// was opened for widened or narrowed one column at a time at either end, and the group's name.
#pragma once

#include "uicontrols/ButtonST.h"
#include "uicontrols/EditN.h"
#include "uicontrols/grid/GridCtrl.h"
#include "classlib/CStringArray.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"

class GrupeIzvestajDlg : public CDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 25007
    };
    static constexpr int kNaziv = 25023;
    static constexpr int kTabela = 25008;
    // The module's pictures: the header, the mark of the group.
    static constexpr int kSlike = 25004;
    static constexpr COLORREF kIstaknuto = RGB(224, 224, 255);

    // Titles in table order; the column (from 1) the group must keep.
    GrupeIzvestajDlg(const CStringArray& naslovi, int kolona, CWnd* parent);
    static void RegistrujResurse(HINSTANCE module);

    // Before DoModal: the group that already holds the column.
    void PostaviGrupu(int prva, int poslednja, CString naziv);
    int DajPrvuKolonu() const { return m_nPrva; }
    int DajPoslednjuKolonu() const { return m_nPoslednja; }
    CString DajNazivGrupe() const { return m_strNaziv; }

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnEditNKillFocus(int id) override;

    // A click on the row: the highlight moves there; a row next to the group joins it, an end
    // of the group other than the anchor leaves it.
    void KlikNaRed(int red);

    CGridCtrl m_Tabela;
    CStringArray m_Naslovi;
    CString m_strNaziv;
    CEditN m_edNaziv;
    CStatic m_stTabela;
    CButtonST m_btnOK, m_btnCancel;
    CImageList m_Slike;
    int m_nKliknutRed;
    int m_nPrva, m_nPoslednja;
    int m_nSidro;

private:
    void NapraviTabelu();
    void PopuniRedove(int red);
    bool m_bPuni = false;
};
