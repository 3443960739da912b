// The anchoring dialog: an anchorage shape at a bar end (mode 0), a lap or anchorage length
// (mode 1) or the division of a bar into lapped parts (mode 2); lengths from the drawing's
// standard or n times the diameter.
#pragma once

#include "command/CommandApi.h"
#include "command/splicing/KomandaSidrenje.h"
#include "command/splicing/EditWithCmndGCTipSidrenja.h"
#include "entitystore/Propis.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"

class COMMAND_API CDlgTipSidrenjaArmature : public CDialog,
                                            public CEditNNotificationHandler,
                                            public ABitmapBtnSTNotificationHandler,
                                            public CGCTipSidrenjaNotifier
{
public:
    enum
    {
        IDD = 1012
    };

    CDlgTipSidrenjaArmature(CPodaciZaDlgTipSidrenja& data, CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    // Parts of a bar of length L lapped by ls: by count (n in) or by part length (p in), uniform
    // or not; n, p and the overlap o out. False when the values allow no division.
    static bool DivideUniformly(double L, double ls, int& n, double& p, double& o, int poBroju,
                                int uniformno);
    // The title line: "POZ:7, n=3, Ø 12  [B500B]".
    static CString NaslovnaLinija(CPodaciZaDlgTipSidrenja const& data);
    // "Duzina = 1200 cm  [ls,ef = 150 cm]", the bracket only for an overlap above 0 (metres in).
    static CString LinijaDuzine(double duzina, double preklop, int jedinica, double metaraPoJedinici);
    // The standard's length of choice 0 or 1 for the class, grade and item; 0 when it has none.
    static double DuzinaIzPropisa(CPropis const& propis, CString const& beton, CString const& celik,
                                  CString const& oblArm, int izbor, int preklop);

    void OnEditNChange(int id) override;
    void OnEnumChosen(int id, int value) override;
    void OnTipSidrenjaNacrtan() override;

    CPodaciZaDlgTipSidrenja& m_data;
    CDefaultPodaciZaDlgTipSidrenja m_defaults;
    double m_dPrecnik = 0.0;
    double m_dMetaraPoJedinici = 0.01;
    double m_dDuzinaSipke = 0.0;
    double m_dPreklop = 0.0;
    double m_dLsOdN = 0.0;
    int m_nPoslednjeN = -1;
    int m_nJedinica = 0;
    int m_nIzborDuzine = 0;
    int m_nOblikDugme = 0;
    int m_nPreklopPropisa = 0;
    CString m_strPropis;
    // The drawing's standard.
    CPropis m_propis;

    CStatic m_txtNaslov;
    CBitmapBtnSTTipSidrenja m_btnOblik;
    CComboBox m_cmbBeton;
    CEditIntegerWithRange m_editN, m_editDelovi;
    CEditDoubleWithRange m_editLs, m_editD1, m_editD2;
    CEditWithCmndGCTipSidrenja m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    bool Cekirano(int id) const;
    void Cekiraj(int id, bool da);
    void Prikazi(int id, bool da);
    void Omoguci(int id, bool da);
    int IzborDuzine() const;
    // Which pair the standard gives: 1 laps, 0 anchorage.
    int TraziPreklop() const;
    void OznakeRadio();
    void OsveziDuzinu();
    void OmoguciIzbor();
    void PrikaziKrake();
    void ProveriDefault();
    bool OdgovaraDefaultu() const;
    void SacuvajDefault();
    void OmoguciOk();
    void JedanDeo();
    void PreuzmiPodelu(int n, double p, double o);
    void PisiLinijuDuzine();
    // A changed leg edit into the preview's leg (drawing units); false when unchanged.
    bool PreuzmiKrak(CEditDoubleWithRange const& edit, double& krak);
    double UJedinice(double m) const { return m / m_dMetaraPoJedinici; }
};
