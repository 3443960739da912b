// The bar calculator: the number of bars of a form for a required area, and the first form of
// the steel grade whose bars give that area in a chosen number. It writes nothing.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CStringArray.h"
#include "command/CommandApi.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/MixedFontStatic.h"

class COMMAND_API CKalkulacijaSipkiDlg : public CDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 24003,
        kIdCelik = 1010,
        kIdPrecnik = 1011,
        kIdGrupaPotrebno = 1192,
        kIdPotrebno = 11009,
        kIdBrojKomada = 11012,
        kIdUsvojeno = 11015,
        kIdPredlogBroj = 11014,
        kIdPredlogOblik = 11013,
        kIdPredlogPovrsina = 24013,
        kIdFi1 = 24015,
        kIdFi2 = 24010,
    };

    explicit CKalkulacijaSipkiDlg(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);
    // The area of one bar of the diameter (m, m²).
    static double Povrsina(double precnik);
    // The bars of diameter d for the area p: none for 0, else one more than the whole part of
    // p / A(d).
    static int BrojSipki(double potrebno, double precnik);

    void OnEditNKillFocus(int id) override;

    void PopuniPrecnike();
    void IzracunajIzPotrebnog();
    void IzracunajIzBrojaKomada();
    void IzracunajUsvojeno();

    CButtonST m_btnOk;
    CMixedFontStatic m_staticFi1, m_staticFi2;
    CString m_strOblArm;
    CStringArray m_arrCelici;
    CArray<double> m_arrPrecnici;
    CEditDoubleWithRange m_editPotrebno;
    CEditIntegerWithRange m_editBrojKomada;
    CComboBox m_comboCelik, m_comboPrecnik;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnCbnSelchangeComboCelik();
    void OnCbnSelchangeComboPrecnik();
    // The selected diameter; false without a selected form.
    bool IzabraniPrecnik(double& precnik) const;
    void Povrsinu(int id, double povrsina);
};

// Runs the calculator modally with the module's resources; the diameter (mm) preselects nothing.
COMMAND_API void gfnKalkulacijaSipkiDlg(double precnik);
