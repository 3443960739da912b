// The slab tiling dialog: formwork, steel grade, zone, anchorage type and dimension style of the
// series, the two bar directions with their length limiting and laps, the slab data and, segment
// by segment, the edge conditions and offsets of the area, over a live preview. It edits the
// tiling input in place and ends with an exit state that tells the command what to do next.
#pragma once

#include "cmdbarseries/APodaciSerPoplCtrlGroupNotificationHandler.h"
#include "cmdbarseries/EditWithCmndGCPoplocavanje.h"
#include "cmdbarseries/EditWithCmndGCPoplocavanjeNotifier.h"
#include "cmdbarseries/PodaciSerPoplCtrlGroup.h"
#include "classlib/CArray.h"
#include "classlib/CRect.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/MixedFontStatic.h"

class CPodaciArmatureSerZaPopl;
class CPodaciSegmentaOblArm;
class CPodaciZaPoplSerSipki;

class CPoplocavanjeSerijamaDlg : public CDialog,
                                 public CEditWithCmndGCPoplocavanjeNotifier,
                                 public CEditNNotificationHandler,
                                 public APodaciSerPoplCtrlGroupNotificationHandler,
                                 public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 23001
    };
    // The exit states read by the command.
    enum
    {
        eIzlazOK = 0,
        eIzlazOdustani = 1,
        eIzlazOtvor = 2,
        eIzlazPravac2 = 3,
        eIzlazPravac1 = 4
    };

    CPoplocavanjeSerijamaDlg(CPodaciZaPoplSerSipki* podaci, CWnd* parent = nullptr);
    ~CPoplocavanjeSerijamaDlg() override;

    // The dialog template and the sketches of the segment conditions.
    static void RegistrujResurse(HINSTANCE module);
    // The sketch of a segment's condition in the zone (0 bottom, 1 top), 23003 to 23018.
    static int SlikaUslova(CPodaciSegmentaOblArm const& segment, int zona, bool temeljna);
    // The bending enum of the input from the bottom-zone choice and the variant of its button;
    // -1 for a choice that leaves the enum as it is.
    static int VarijantaPovijanja(int izbor, int varijanta);

    void SegmentIzabran(bool punKrug) override;
    void OnEditNKillFocus(int id) override;
    void OnPodaciSerPoplChanged(CPodaciSerPoplCtrlGroup* grupa, int code) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    CExtComboBox m_cbOplata;
    CComboBox m_cbCelik, m_cbStilKote, m_cbZona, m_cbTipSidrenja;
    CMixedFontStatic m_stFi2, m_stFi1, m_stAlfa2, m_stAlfa1;
    CEditDoubleWithRange m_edA, m_edAseg;
    CEditDoubleWithRange m_edDebljina, m_edZastitniSloj;
    CEditDoubleWithRange m_edNagib;
    // Direction 2 edits m_Armatura1, direction 1 m_Armatura2.
    CPodaciSerPoplCtrlGroup m_grupa2, m_grupa1;
    CButtonST m_btnOK, m_btnCancel, m_btnOtvor, m_btnSvima;
    CButton m_chkOslonacIvica, m_chkOslonacUnutar;
    CEditDoubleWithRange m_edSirinaIvica, m_edSirinaUnutar;
    CButton m_chkDodir, m_chkSmanjena;
    CBitmapBtnSTOblikovanjeDole m_btnPovijanjeDole;
    CBitmapBtnSTOblikovanjeGore m_btnPovijanjeGore;
    CButton m_chkGenKon, m_chkPravac2;
    int m_nIzborDole = 0;
    int m_nIzborGore = 0;
    // Direction 1, then direction 2.
    CComboBox m_cbOgranicenje1;
    OCArray<APozicijaSipke::eNacinNastavljanja> m_arrNacini1;
    CEditDoubleWithRange m_edNabavna1, m_edOdstupanje1, m_edKoef1;
    CComboBox m_cbOgranicenje2;
    OCArray<APozicijaSipke::eNacinNastavljanja> m_arrNacini2;
    CEditDoubleWithRange m_edNabavna2, m_edOdstupanje2, m_edKoef2;
    CButton m_chkTemeljna;
    CStatic m_stSlika;
    HBITMAP m_hSlika = nullptr;
    int m_nSlika = 0;
    CButtonST m_btnOplate, m_btnStilovi, m_btnIzgled, m_btnNabavna1, m_btnNabavna2;
    CEditWithCmndGCPoplocavanje m_preview;
    CPodaciZaPoplSerSipki* m_pPodaci;
    CPodaciSegmentaOblArm* m_pTekuciSegment = nullptr;
    CPropis m_propis;
    CArray<CId, const CId&> m_arrOplate;
    int m_nJedinicaDuzine = 0;
    int m_nIzlaz = eIzlazOdustani;
    CRect m_rcPovijanje;
    // The value last applied from a; 1 000 000 while the offsets of the contour differ.
    double m_dPoslednjeA = 0.0;
    // Whether the last area computation succeeded; OK waits for it.
    bool m_bProracunUspeo = true;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void CitajPodrazumevane();
    void SnimiPodrazumevane() const;
    bool Preracunaj(bool osvezi);
    void OsveziOK();
    void PostaviVarijantuPovijanja(CString const& celik);
    void Povijanje();
    void DuzineSidrenja();
    void PopuniOplate(bool tekucaPodrazumevana);
    void PopuniStilove(CString const& ime);
    void Ogranicenje(int pravac);
    void Preklop(int pravac);
    void OsveziSegment();
    void ProveriSegment();
    void ZajednickiOfset();
    void PrikaziSliku();
    void PromenjenOfset();
    void NaOK();
    void NaCelik();
    void NaTemeljnu();
    void NaPravac2();
    void NaSvima();
    void NaNabavnuIzPlana(int pravac);
    // Segments of contour k of the area as entered.
    int BrojSegmenata(int kontura) const;
    int IzabranaKontura() const;
    double Mpj() const;
    int BrojDecimala() const;
    void Omoguci(int id, bool omoguci);
    void Prikazi(int id, bool prikazi);
};
