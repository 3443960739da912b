// The editing of section symbols (dialog 24005): dimension style, labels, the end marks of both
// ends of the cutting line, upright text and the one-part line of all selected pairs at once,
// with a preview. Values that differ between the symbols are indeterminate and are left alone
// unless the user sets them; the settings may become the defaults of new symbols.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/EditWithCmndGCSimbolPreseka.h"
#include "cmdsections/LabelaCtrlGroup.h"
#include "cmdsections/PodaciSimbolaPreseka.h"
#include "cmdsections/ZavrsetakCtrlGroup.h"
#include "command/core/BiracStilaSimbolaPreseka.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtButton.h"

class CMDSECTIONS_API CDlgEditSimbolaPreseka : public CDialog,
                                               public APrimalacObavestenjaOdBiracaStilaKote,
                                               public AZavrsetakNotificationHandler,
                                               public AButtonSTNotificationHandler,
                                               public ALabelaCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 24005,
        kStil = 1000,
        kLabela = 24027,
        kDekadni = 24028,
        kSlova = 24029,
        kPrikazi1 = 24021,
        kObrni1 = 24024,
        kPrikazi2 = 24022,
        kObrni2 = 24025,
        kUpravanTekst = 24031,
        kJednodelan = 24026,
        kPostaviZaDefault = 24030,
        kPregled = 24023,
    };

    explicit CDlgEditSimbolaPreseka(CWnd* parent = nullptr);

    // The template registered in the module, whose handle the modal run pushes.
    static void RegistrujResurse(HINSTANCE module);
    static HINSTANCE Modul() { return s_hModul; }

    // Reads the dialog's state into the record; false when a value is indeterminate (the fields
    // read before it keep their new values).
    bool ProcitajStanje(CPodaciSimbolaPreseka& podaci) const;

    void Obavestenje_IzabranStil(EKlasaStilaKotiranja klasa, int indeks, CString naziv) override;
    void OnZavrsetakChanged(CZavrsetakCtrlGroup* grupa, int zavrsetak) override;
    void OnButtonClicked(int id) override;
    void OnLabelaChanged(CLabelaCtrlGroup* grupa) override;

    // Pair i: source i with target i; filled before DoModal.
    OCArray<CId> m_izvorista, m_odredista;
    CEditWithCmndGCSimbolPreseka m_pregled;
    CBiracStilaSimbolaPreseka m_biracStila;
    CZavrsetakCtrlGroup m_pocetak, m_kraj;
    CExtButton m_btnUpravanTekst, m_btnJednodelan, m_btnPostaviZaDefault;
    CLabelaCtrlGroup m_labela;
    CButtonST m_btnOK, m_btnCancel;
    // 0, 1, or 2 when the symbols differ.
    int m_nJednodelan = 2, m_nUpravanTekst = 2;
    // The defaults copy, from the settings of new symbols at construction.
    CPodaciSimbolaPreseka m_podrazumevano;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OsveziDefault();
    static void Prikazi(CExtButton& dugme, int stanje);

    // Set when the user chose a style in the picker: only then does OK write one.
    bool m_bStilIzabran = false;
    static HINSTANCE s_hModul;
};
