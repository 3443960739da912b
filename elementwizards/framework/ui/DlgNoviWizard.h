// The element chooser of the command NElem: the elements a wizard draws, in a list, with the
// picture and the description of the selected one. It ends with IDOK ("Napred") or IDCANCEL;
// the selected element is then the kind to start. The last selected entry is remembered for
// as long as the module is loaded, also when the chooser is cancelled.
#pragma once

#include "entitystore/WizardData.h"
#include "gfx/CBitmap.h"
#include "ui/CDialog.h"
#include "ui/CListBox.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"

class CDlgNoviWizard : public CDialog
{
public:
    enum
    {
        IDD = 26005,
        kLista = 26119,
        kOpis = 26120,
        kSlika = 26121,
        // Hidden default button: Enter does not end the chooser.
        kPodrazumevano = 26003,
    };
    // The pictures of the entries are 240 x 165 pixels.
    static constexpr int kSirinaSlike = 240;
    static constexpr int kVisinaSlike = 165;

    // One entry of the list: the kind, its name and description (source texts) and its picture.
    struct SStavka
    {
        EWizardID id;
        const wchar_t* naziv;
        const wchar_t* opis;
        UINT slika;
    };
    // The entries in list order; the parametric drawing is not offered.
    static const SStavka kStavke[7];

    explicit CDlgNoviWizard(CWnd* parent = nullptr);
    ~CDlgNoviWizard() override;

    // The template and the pictures, into the module's resources.
    static void RegistrujResurse(HINSTANCE module);

    // The element shown last; ewiNepoznat before the chooser ran.
    EWizardID DajIzabrani() const { return m_eIzabrani; }

    // The list entry selected last (from 0), module-wide.
    static int gm_nZapamcenIndeks;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The picture and the description of the entry.
    void Prikazi(int indeks);

    CButtonST m_btnOk;
    CButtonST m_btnCancel;
    CStatic m_slika;
    CStatic m_opis;
    CListBox m_lista;
    CBitmap m_bitmapa;
    EWizardID m_eIzabrani = ewiNepoznat;
    // The translated names and descriptions, in list order.
    CString m_nazivi[7];
    CString m_opisi[7];
};
