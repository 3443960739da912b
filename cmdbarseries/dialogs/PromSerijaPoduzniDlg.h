// The dialog of a variable series in longitudinal section: a new series from the series line and
// area entered in the drawing, one existing series or several at once. It works on a series and
// a variable position of its own that its three previews draw; only OK writes to the drawing.
#pragma once

#include "cmdbarseries/previews/AInterfaceKaDijalogu2.h"
#include "cmdbarseries/previews/EditWithCmndGCOblastSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/KlasaStilaKotiranja.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"

class CGeometrijaSipke;
class CPromSerijaUpoduznomPreseku;
class CToler;

class CPromSerijaPoduzniDlg : public CDialog, public AInterfaceKaDijalogu2
{
public:
    enum
    {
        IDD = 10009,
        kPrikazOblasti = 1106,
        kPrikazGore = 1105,
        kPrikazDole = 1107,
    };
    // The style class of series in longitudinal section.
    static constexpr EKlasaStilaKotiranja kKlasaStila = SerijaUPoduznomPreseku;

    explicit CPromSerijaPoduzniDlg(CWnd* parent = nullptr);
    ~CPromSerijaPoduzniDlg() override;
    CPromSerijaPoduzniDlg(const CPromSerijaPoduzniDlg&) = delete;
    CPromSerijaPoduzniDlg& operator=(const CPromSerijaPoduzniDlg&) = delete;

    // The module's template of the dialog.
    static void RegistrujResurse(HINSTANCE module);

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
    int DajBojuSerije() override;

    // The lap of a circular bar: the radius follows a changed lap in proportion, and a lap of
    // 0.9 of the circumference or more becomes 0.899 of it. False for a bar that is no circle.
    static bool NoviKrug(CGeometrijaSipke const& stari, double preklop, CToler const& tol,
                         CGeometrijaSipke& novi);
    // The lap typed for the working position's circular bar; false, the previous geometry kept,
    // when the position refuses the laps.
    bool PromeniPreklop(double preklop);

    // OK is open unless the working series defines its position alone and the laws no longer
    // fit the position's area and line.
    bool OkOmogucen() const;

    // The chosen position P: the working series defines a new variable position made from a
    // constant P, else it keeps the edited series' flag on its own position or uses P's laws; the
    // working position copies P. Then a chosen grid row also rebuilds the laws (unless an edited
    // series stays on its own position), takes P's additional mark and clears the couplers.
    void PromenaPozicije(CId const& pozicija);
    void IzborReda(CId const& pozicija);
    // The coupler flags from the working series' position, kind 3 hooks at its two ends.
    void ProcitajSpojnice();
    int DajSpojnicu(int kraj) const { return kraj == 1 ? m_bSpojnicaPoc : m_bSpojnicaKraj; }

    // OK of a new series on the chosen position; false, nothing made, when the position cannot
    // take it.
    bool NapraviNovuSeriju(CString const& stil, CString const& komentar);
    // OK of one edited series: it goes to the chosen position, made variable when it may be, or
    // stays where it is when the position cannot become variable; false then.
    bool UpisiJednuSeriju(CString const& stil, CString const& komentar);
    // Cancel: the positions "Tipska sipka" made go again.
    void ObrisiTipskePozicije();

    // The formworks holding positions that a new series of this kind may take.
    static void NadjiOplateSaPodobnimPozicijama(OCArray<CId>& oplate);

    void DoDataExchange(CDataExchange* dx) override;
    // Without a usable position for a new series only "Tipska sipka" and Cancel stay usable.
    BOOL OnInitDialog() override;
    // The client rectangles of the side offset edits L, R, U, D as laid out in the template.
    RECT const& DajMestoStrane(int i) const { return m_rectStrane[i]; }

    // A new series that cannot be made keeps the dialog open after "Greska".
    void OnOK() override;
    void OnCancel() override;
    // The dimension style and the comment that OK writes.
    void PostaviStilIKomentar(CString const& stil, CString const& komentar)
    {
        m_strStil = stil;
        m_strKomentar = komentar;
    }

    CPromSerijaUpoduznomPreseku* DajRadnuSeriju() const { return m_pSerija; }
    void PostaviIzabranuPoziciju(CId const& pozicija) { m_idPozicija = pozicija; }
    CId const& DajIzabranuPoziciju() const { return m_idPozicija; }
    void DodajTipskuPoziciju(CId const& pozicija, CTransform const& t);

    // What the command reads after the dialog closed.
    double m_dUnetaVrednost = 0.0;
    int m_nZahtevZaUnos = 0;
    CId m_idNoveSerije;

    // Remembered by the module between openings.
    static int s_bProcentualno;
    static int s_bObostrano;
    static int s_bPreuzmiSaCrteza;
    static int s_bRucnoPodesavanje;
    static int s_bSpecifikacija;
    static double s_dOfsetL, s_dOfsetR, s_dOfsetU, s_dOfsetD, s_dOfsetSvi;

    CEditWithCmndGCOblastSerije m_prikazOblasti;
    CEditWithCmndGCPrikazSipke m_prikazGore;
    CEditWithCmndGCPrikazSipke m_prikazDole;
    CComboBox m_cbPrikazGore, m_cbPrikazDole;

private:
    void AzurirajOrbite();

    int m_nKruzici = 0;
    int m_bEdit = 0;
    CArray<CId> m_aIdSerija;
    OCArray<CId> m_aTipskePozicije;
    OCArray<CTransform> m_aTipskeTransformacije;
    CPromSerijaUpoduznomPreseku* m_pSerija = nullptr;
    CVarPozicijaSipke* m_pPozicija = nullptr;
    CId m_idPozicija;
    CArray<int> m_aSegmentiSaCrteza;
    int m_nSpojnicaPoc = 0, m_nSpojnicaKraj = 0;
    int m_bSpojnicaPoc = 0, m_bSpojnicaKraj = 0;
    CString m_strStil, m_strKomentar;
    RECT m_rectStrane[4]{};
};
