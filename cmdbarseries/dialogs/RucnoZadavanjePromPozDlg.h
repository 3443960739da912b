// The dialog that forms a variable bar position by hand: a series line along which the bars
// are counted, the law of change of every bar segment and the number of series. OK turns a
// constant position variable, updates a variable one, or turns it back constant.
#pragma once

#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "cmdbarseries/previews/AInterfaceKaDijaloguRucno.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCrucnoZadavanje.h"
#include "entitystore/Id.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/MixedFontStatic.h"

#include <memory>

class CLinijaSerije;
class CVarPozicijaSipke;

class CRucnoZadavanjePromPozDlg : public CDialog,
                                  public CEditNNotificationHandler,
                                  public AInterfaceKaDijalogu,
                                  public AInterfaceKaDijaloguRucno
{
public:
    enum
    {
        IDD = 23002,
        kPrikazLinije = 1106,
        kPrikazSipke = 1105,
        kProcentualno = 1009,
        kDodaj = 10003,
        kBrisi = 10004,
        kL = 1109,
        kE = 1110,
        kN = 1124,
        kRazmak = 1115,
        kIskljucene = 1142,
        kNaslovSumeL = 1114,
        kSumaL = 1078,
        kNaslovDsp = 1129,
        kDsp = 1116,
        kDsk = 1117,
        kFna = 1120,
        kFnb = 1121,
        kBrojSerija = 1079,
    };

    CRucnoZadavanjePromPozDlg(CId const& pozicija, CWnd* parent);
    ~CRucnoZadavanjePromPozDlg() override;

    // The dialog template, into the module's resources.
    static void RegistrujResurse(HINSTANCE module);

    // After OK: the position to use.
    CId const& DajRezultat() const { return m_idRezultat; }
    CVarPozicijaSipke& RadnaPozicija() { return *m_pRadna; }

    // The series-line preview.
    void PromenjenSegment(int segment) override;
    double DajOfsetPocetka() override { return 0.0; }
    double DajOfsetKraja() override { return 0.0; }
    double DajOfsetGore() override { return 0.0; }
    double DajOfsetDole() override { return 0.0; }
    CLinijaSerije* DajLinijuSerije() override;
    void PostaviLinijuSerije(CLinijaSerije const&) override {}
    ASerija* DajSerijuUOsnovi() override;
    ASerija* DajSerijuUPreseku() override { return nullptr; }
    int ViseSerija() override { return 0; }
    int Uredjivanje() override { return 0; }
    void ZumirajOstalePrikaze(int) override {}
    void ZumirajLinijuSerije(int recompute) override;
    double DajUgaoPreseka() override { return 0.0; }
    int DajBrojPozicije() override { return 0; }

    // The manual preview.
    void PromenaSegmenta(int segment) override;
    CVarPozicijaSipke* DajPoziciju() override { return m_pRadna.get(); }

    void OnEditNKillFocus(int id) override;

    CEditWithCmndGCLinijaSerije m_prikazLinije;
    CEditWithCmndGCrucnoZadavanje m_prikazSipke;
    CEditDoubleWithRange m_edL, m_edE;
    CEditIntegerWithRange m_edN;
    int m_bProcentualno = 0;
    CMixedFontStatic m_stSumaL;
    CEditDoubleWithRange m_edSumaL;
    CEditDoubleWithRange m_edDsp, m_edDsk, m_edFna, m_edFnb;
    CEditIntegerWithRange m_edBrojSerija;
    CButtonST m_btnOK, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    int TekuciSegment() const;
    int Decimale() const;
    // The line into the working position and the series-line preview.
    void UcitajLiniju(CLinijaSerije const& linija);
    // After an accepted change of the line: the previews follow.
    void PosleIzmeneLinije();
    void OsveziSegment(bool obavesti);
    void OsveziSumuL();
    void OsveziZakon(bool obavesti);
    void NaL();
    void NaE();
    void NaN();
    void NaDodajBrisi(bool dodaj);
    void NaSumuL();
    void NaZakon(int id);
    // Every law of the working position constant; a missing one is not.
    bool SveFunkcijeKonstantne() const;

    // The working position's line as the series-line preview reads it.
    std::unique_ptr<CLinijaSerije> m_pLinija;
    CId m_idRezultat;
    CId m_idPozicija;
    std::unique_ptr<CVarPozicijaSipke> m_pRadna;
    double m_dMetaraPoJedinici = 0.01;
};
