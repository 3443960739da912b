// The frame of a page of the wizards that go page by page with picks in the drawing (the stair,
// the retaining wall): the result the command reads when the page has closed, the named default
// sets, the preview with its view mode on every page but the last, the title with the drawing's
// code of practice and the page counter, the navigation buttons, the edits in the drawing's unit.
//
// Results: 0 forward (or "Kraj" on the last page), 1 cancel (also Escape), 2 back from page 2 on,
// 2 and up a pick of the page's field with that code (page 1 has no back, so 2 is a pick there);
// a pick closes the page through its cancel path, and the command shows the same page object
// again with the code left in the result.
#pragma once

#include "coresvc/ComplexUnit.h"
#include "entitystore/Propis.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/EditDoubleWithRange.h"

class CEditWithCmndGC;

class CStranicaElementa : public CDialog,
                          public CEditNNotificationHandler,
                          public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        kNapred = 26000,
        kNazad = 26001,
        // Hidden default button: Enter never closes a page.
        kPodrazumevano = 26003,
        kPregled = 26108,
        kNacinPrikaza = 23016,
        kSkupovi = 17000,
        kSnimi = 17001,
        kBrisi = 17002,
    };
    enum ERezultat : int
    {
        erNapred = 0,
        erOdustani = 1,
        erNazad = 2,
    };

    // Page stranica of brojStranica; nacinPrikaza is the wizard's view mode the combo shows and
    // sets, metaraPoJedinici the unit taken when the drawing gives none. The sets are not owned.
    CStranicaElementa(UINT idd, int stranica, int brojStranica, AConfigSet* skup, int& nacinPrikaza,
                      const wchar_t* const (&naciniPrikaza)[2], double metaraPoJedinici, CWnd* parent);

    int m_nRezultat = erNapred;
    CConfigCtrlGroup m_skupovi;
    // The drawing's code of practice, taken at initialisation.
    CPropis m_propis;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // The frame's steps around the page's: translation, icon, the drawing's units, code of
    // practice and the title; the page's own start (Pocni), the sets, the pending pick
    // (PrimeniCekajuciIzbor), the navigation icons, the view mode, the page's edits and controls
    // (PopuniStranicu), the preview zoomed to all.
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

    // The page's preview.
    virtual CEditWithCmndGC& Pregled() = 0;
    // Before the sets initialise (page 1 brings the data in line with the drawing here).
    virtual void Pocni() {}
    // The pick the command left in the result to the page's field; any other code applies nothing.
    virtual void PrimeniCekajuciIzbor() = 0;
    // The edits' formats and ranges and the controls from the data.
    virtual void PopuniStranicu() = 0;
    // The pick code of a button of the page, 0 for none.
    virtual int KodIzbora(int id) const = 0;
    // "Napred" (or "Kraj") clicked: by default the page closes with 0.
    virtual void OnNapred() { Zatvori(erNapred); }
    // Sets the result and ends the page through its OK path.
    virtual void Zatvori(int rezultat);

    // The edits' decimals for the drawing; a length edit also gets the drawing's unit.
    void PodesiPolje(CEditDoubleWithRange& polje, double min, double max, bool duzina = true) const;
    void Cekiraj(int id, int cekiran) { CheckDlgButton(id, cekiran ? BST_CHECKED : BST_UNCHECKED); }
    int Cekiran(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0; }
    void Omoguci(int id, bool omoguci);

    int m_nStranica;
    int m_nBrojStranica;
    double m_dMetaraPoJedinici;
    CComplexUnit m_jedinica;
    CComboBox m_cbNacinPrikaza;
    CButtonST m_btnNazad, m_btnNapred, m_btnCancel;

private:
    int& m_nNacinPrikaza;
    const wchar_t* const (&m_naciniPrikaza)[2];
};
