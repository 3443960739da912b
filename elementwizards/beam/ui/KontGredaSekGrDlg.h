// The secondary beams that frame into one part of the continuous beam (a cantilever or a span):
// one grid row each with width, height and axis position, and the beam's preview. Every accepted
// cell goes into the record at once; "OK" checks the whole list, "Cancel" restores the record.
#pragma once

#include "elementwizards/beam/WizardKontGreda.h"
#include "elementwizards/beam/ui/EditWithGCKontGreda.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/grid/GridCtrl.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"

#include <vector>

class CKontGredaSekGrDlg : public CDialog
{
public:
    enum
    {
        IDD = 26034,
        kGrid = 26295,
        kPregled = 26108,
        kDodaj = 26072,
        kBrisi = 26073,
        kOk = 26000,
        kPodrazumevano = 26003,
        kSlike = 15024,
    };
    // The background of the marked row and of the others.
    static constexpr COLORREF kBojaOznacenog = 0xFFE0E0, kBojaReda = 0xFFFFFF;

    // deo: -1 the left cantilever, -2 the right one, 0 and up a span; greda is the copy to edit.
    CKontGredaSekGrDlg(int deo, CWizardKontGreda* greda, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);
    // Runs the dialog on a copy of the record under the module's resources; the record takes the
    // copy when the dialog ends (unchanged after "Cancel").
    static void Uredi(int deo, CWizardKontGreda& greda, CWnd* parent);

    CGridCtrl m_grid;
    CEditWithGCKontGreda m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void NapuniGrid();
    void OznaciRed(int red);
    // Whether the typed text of the cell is a value the secondary beam takes; stored when it is.
    bool KrajUnosa(int red, int kolona, const CString& tekst);
    void Dodaj();
    void Brisi();
    OCArray<CSekundarnaGreda> Grede() const;
    void Upisi();

    int m_nDeo;
    CWizardKontGreda* m_pGreda;
    CWizardKontGreda m_rezerva;
    std::vector<double> m_sirine, m_visine, m_polozaji;
    double m_dPomak = 0;
    double m_dMetaraPoJedinici = 0.01;
    int m_nOznacen = -1;
    CImageList m_slike;
    CButtonST m_btnDodaj, m_btnBrisi, m_btnOk, m_btnCancel;
};
