// The dialog of a variable series in plan: a new series from the series line and area entered in
// the drawing, one existing series or several at once. It works on a series and a variable
// position of its own that its three previews draw; only OK writes to the drawing.
#pragma once

#include "cmdbarseries/dialogs/SegmentiUnutarOblasti.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu2.h"
#include "cmdbarseries/previews/EditWithCmndGCOblastSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/OblastSerije.h"
#include "ui/CDialog.h"

class CPromSerijaUosnovi;

class CPromSerijaUosnoviDlg : public CDialog, public AInterfaceKaDijalogu2
{
public:
    enum
    {
        IDD = 10008,
        kPrikazOblasti = 1106,
        kPrikazGore = 1105,
        kPrikazDole = 1107,
    };

    // The template drawn in code, registered once by the module.
    static void RegistrujResurse(HINSTANCE module);

    explicit CPromSerijaUosnoviDlg(CWnd* parent = nullptr);
    ~CPromSerijaUosnoviDlg() override;
    CPromSerijaUosnoviDlg(const CPromSerijaUosnoviDlg&) = delete;
    CPromSerijaUosnoviDlg& operator=(const CPromSerijaUosnoviDlg&) = delete;

    // Hand-over before the first showing: a new series from the entered line and area, or the
    // series to edit (one is read into the working series).
    void PostaviLinijuIOblastSerije(CLinijaSerije const& linija, COblastSerije const& oblast);
    void PostaviSerijeZaIzmenu(CArray<CId> const& ids);

    // What the previews ask of the dialog.
    void OsveziPodatkeSegmenta() override {}
    void PromenaSegmenta(int) override {}
    double DajOfsetL() override { return s_dOfsetL; }
    double DajOfsetR() override { return s_dOfsetR; }
    double DajOfsetStrane0() override;
    double DajOfsetStrane2() override;
    CLinijaSerije const& DajLinijuSerije() override;
    COblastSerije const* DajOblastSerije() override;
    void PostaviLinijuSerije(CLinijaSerije const& linija) override;
    void PostaviOblastSerije(COblastSerije const& oblast) override;
    int ViseSerija() override { return m_bEdit && m_aIdSerija.GetSize() > 1 ? 1 : 0; }
    int UredjivanjeSerije() override { return m_bEdit; }
    ASerija* DajSeriju() override;
    CVarPozicijaSipke* DajPoziciju() override { return m_pPozicija; }
    void CrtajSeriju(CCmndGfxContext* gc) override;
    void DajObrtanjeSipke(int& okoXose, int& okoYose) override;
    CArray<int> const* DajSegmenteSaCrteza() override { return &m_aSegmentiSaCrteza; }
    int DajIskljuceneSegmente(CArray<int>& iskljuceni) override;
    int DajSamoOdabrane() override { return m_segmenti.m_nSamoOdabrani; }

    // The list of segments inside the area typed in 1127 (button 10009): an unreadable list or
    // one that is not one run changes nothing; an area that cannot extend over the segments
    // outside is reported and every segment is inside again. The box shows the list in force.
    bool PrimeniSegmente(CString const& tekst);

    // The chosen position: a constant one makes the working series defining with "Specifikacija"
    // on; a variable one makes it defining only when it is the edited series' own position and
    // that series defines it. The working position copies the chosen one.
    void PromenaPozicije(CId const& pozicija);

    // OK is open unless the working series defines its position alone and the laws no longer
    // fit the position's area and line.
    bool OkOmogucen() const;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* dx) override;
    // A new series that cannot be made, or an edited one that cannot move, keeps the dialog open
    // after "Greska".
    void OnOK() override;
    // The positions "Tipska sipka" made go again.
    void OnCancel() override;
    // The dimension style and the comment that OK writes.
    void PostaviStilIKomentar(CString const& stil, CString const& komentar)
    {
        m_strStil = stil;
        m_strKomentar = komentar;
    }

    CPromSerijaUosnovi* DajRadnuSeriju() const { return m_pSerija; }
    CId const& DajIzabranuPoziciju() const { return m_idPozicija; }
    void DodajTipskuPoziciju(CId const& pozicija, CTransform const& t);
    int DajSpojnicu(int kraj) const { return kraj == 1 ? m_bSpojnicaPoc : m_bSpojnicaKraj; }
    COblastSerije const& DajProsirenuOblast() const { return m_prosirenaOblast; }

    // What the command reads after the dialog closed.
    double m_dUnetaVrednost = 0.0;
    int m_nZahtevZaUnos = 0;
    CId m_idNoveSerije;

    // Remembered by the module between openings.
    static int s_bProcentualno;
    static int s_bPunPrikaz;
    static int s_bRetko;
    static int s_bObostrano;
    static int s_bPreuzmiSaCrteza;
    static int s_bSavijanjeURavni;
    static int s_bSpecifikacija;
    static double s_dOfsetL, s_dOfsetR, s_dOfsetU, s_dOfsetD, s_dOfsetSvi;

    CEditWithCmndGCOblastSerije m_prikazOblasti;
    CEditWithCmndGCPrikazSipke m_prikazGore;
    CEditWithCmndGCPrikazSipke m_prikazDole;
    CSegmentiUnutarOblasti m_segmenti;

private:
    void PostaviVrstePrikaza();
    void ProcitajSpojnice();
    void AzurirajOrbite();

    int m_bEdit = 0;
    CArray<CId> m_aIdSerija;
    CId m_idPozicija;
    OCArray<CId> m_aTipskePozicije;
    OCArray<CTransform> m_aTipskeTransformacije;
    CPromSerijaUosnovi* m_pSerija = nullptr;
    CVarPozicijaSipke* m_pPozicija = nullptr;
    CPromSerijaUosnovi* m_pDrugaSerija = nullptr;
    CVarPozicijaSipke* m_pDrugaPozicija = nullptr;
    COblastSerije m_prosirenaOblast;
    CArray<int> m_aSegmentiSaCrteza;
    int m_bSpojnicaPoc = 0, m_bSpojnicaKraj = 0;
    int m_nPreset = -1;
    CString m_strStil, m_strKomentar;
};
