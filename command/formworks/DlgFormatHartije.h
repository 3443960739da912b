// The drawing frame dialog: the paper format and orientation, the margins of the frame and the
// folding plan (DIN 824, form A with a filing strip or form C), kept in the registry section
// "Okvir Crteza"; and the fold computation that the frame command shares.
#pragma once

#include "command/formworks/SlikaFormataHartije.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"

// One paper format: its name and its long and short side in metres.
struct SFormatHartije
{
    const wchar_t* ime;
    double duza, kraca;
};

// The fold lines of a sheet W x H folded to a page w x h: the vertical folds as x from the left
// edge, the horizontal ones as y from the bottom edge. With the filing strip (form A) a left
// margin of at most half the page and half the sheet is taken off first. Lengths are in units
// of which unitsPerMetre make a metre of paper. Both arrays are cleared first; at most
// kMaxPregiba folds are made across each direction.
void IzracunajPregibe(double W, double H, double w, double h, double leftMargin, bool filingStrip,
                      CArray<double, double>& pregibiX, CArray<double, double>& pregibiY,
                      double unitsPerMetre);
inline constexpr int kMaxPregiba = 100;

class CDlgFormatHartije : public CDialog, public CEditNNotificationHandler
{
    DECLARE_DYNAMIC(CDlgFormatHartije)

public:
    enum
    {
        IDD = 1016
    };
    // The sides and margins a value is held to, in metres.
    static constexpr double kMinStranica = 0.01, kMaxStranica = 10.0, kMaxMargina = 1.0;

    explicit CDlgFormatHartije(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);
    // The ISO A, B and C formats, A0 to C10.
    static const SFormatHartije* Formati(int& broj);

    void OnEditNKillFocus(int id) override;

    // The sheet as drawn, the margins and the page of the folding plan are in the picture.
    CSlikaFormataHartije m_Slika;
    // The paper size lying in landscape: X the width, Y the height.
    CTacka2d m_Velicina{0.42, 0.297};
    // 0 portrait, 1 landscape.
    int m_nOrijentacija = 1;
    // 0 a standard format, 1 a free one; the same for the page.
    int m_nVrstaFormata = 0;
    int m_nVrstaFormataStrane = 0;
    int m_bPlanSavijanja = 0;
    double m_dSirinaStrane = 0.21;
    double m_dVisinaStrane = 0.297;
    // 0 "DIN 824 - A", 1 "DIN 824 - C".
    int m_nVrstaDin = 0;
    int m_nFormat = 0;
    int m_nFormatStrane = 0;

    CButtonST m_btnOk, m_btnCancel;
    CComboBox m_cmbFormat, m_cmbFormatStrane, m_cmbDin;
    // Paper width and height, page width and height, margins left, top, right and bottom.
    CEditDoubleWithRange m_editSirina, m_editVisina, m_editSirinaStrane, m_editVisinaStrane;
    CEditDoubleWithRange m_editLevo, m_editGore, m_editDesno, m_editDole;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OsveziSliku();
    void OsveziKontrole();
    void UcitajIzRegistra();
    void OnFormatStrane();
};
