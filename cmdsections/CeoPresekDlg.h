// The whole-section dialog: the formwork, the stirrup position that defines the section and the
// bar positions assigned in its preview, how the concrete outline is drawn and at which scale.
// Most choices live in class statics while the module stays loaded.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/EditWithCmndGCceoPresek.h"
#include "cmdsections/IDijalogCeoPresek.h"
#include "cmdsections/MrezaPozicijaCeogPreseka.h"
#include "classlib/CArray.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include <cstdint>
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"

class CRasporedSipkiPreseka;

class CMDSECTIONS_API CCeoPresekDlg : public CDialog,
                                      public IDijalogCeoPresek,
                                      public CEditDWRNotificationHandler,
                                      public AExtGridCtrlNotificationHandler
{
public:
    enum
    {
        IDD = 24002,
        kPregled = 1105,
        kOplata = 22000,
        kBrojSipki = 1054,
        kRedovi = 1055,
        kRazmakRedova = 1056,
        kJedinica = 24008,
        kNacinPrikaza = 23018,
        kSpecifikacija = 1071,
        kReset = 10007,
        kGrupisi = 1073,
        kTipKotiranja = 23003,
        kRazmera = 1089,
        kStilKote = 1032,
        kCrtaSe = 23019,
        kKote = 23021,
        kRastojanje = 23020,
        kRastojanjeSegmenta = 23022,
        kPloca = 1072,
        kDpl = 23023,
        kGore = 24004,       // .. 24007 "Dole", "Levo", "Desno"
        kLevoIDesno = 24001, // .. 24003 "Levo", "Desno"
        kStilDimenzija = 1033,
        kPozicija = 24010,
        kPromenaOse = 24021,
        kListaOplata = 22012,
        kStilovi = 22011,
        kTipska = 10005,
        kProracun = 10006,
        kMrezaUzengija = 10001,
        kMrezaSipki = 10002,
        kDef = 24011,
        // Posted with the chosen stirrup grid row while bars are assigned.
        kPorukaUpozorenja = 1224,
    };

    explicit CCeoPresekDlg(CWnd* parent = nullptr);
    ~CCeoPresekDlg() override;

    // The template registered in the module, whose handle the modal run pushes.
    static void RegistrujResurse(HINSTANCE module);
    // DoModal with the module's resources found first.
    INT_PTR Prikazi();
    // The statics back to their values at loading.
    static void PonistiZapamceno();

    // Replaces the typical-bar placement (tests).
    void PostaviTipskuSipku(CBiracOplateIPozicije::FnTipskaSipka fn) { m_fnTipskaSipka = std::move(fn); }

    // IDijalogCeoPresek
    void IzabranaLinija() override;
    CId DajOplatu() override { return m_idOplata; }
    void IzabranSegmentOplate(bool fokus) override;
    bool PlocaUkljucena() override { return gm_bPloca != 0; }
    void PrikaziPoziciju(CId const& pozicija) override;

    // AExtGridCtrlNotificationHandler
    void GridFocusChanged(int id, int red, int prethodni) override;
    bool GridEndEdit(int, int, int, CString) override { return false; }
    void GridRClick(int, int) override {}

    CId DajUzengiju() const { return m_idUzengija; }
    CId DajSipku() const { return m_idSipka; }
    const CMrezaPozicijaCeogPreseka& MrezaUzengija() const { return m_mrezaUzengija; }
    const CMrezaPozicijaCeogPreseka& MrezaSipki() const { return m_mrezaSipki; }
    CMrezaPozicijaCeogPreseka& MrezaUzengija() { return m_mrezaUzengija; }
    CMrezaPozicijaCeogPreseka& MrezaSipki() { return m_mrezaSipki; }
    const OCArray<CId>& TipskeUzengije() const { return m_tipskeUzengije; }
    // The host dimension style of the outline dimensions chosen on OK.
    AcDbObjectId DajStilDimenzija() const { return m_idStilDimenzija; }
    // Whether the arrangement holds a stirrup polyline.
    bool ImaUzengiju() const { return m_pregled.DajRaspored().m_aUzengije.GetSize() > 0; }
    // The class 4 dimension style taken on OK.
    const CString& DajStilKote() const { return m_strStilKote; }

    // For the command. The concrete outline about the arrangement's stirrups at the remembered
    // cover and per-segment covers, through the section transform, with the slab when it is on
    // and can be added (ploca tells whether it was); 0 and no outline while "Crta se" is off or
    // the outline cannot be made.
    int DajOplatuZaPostavljanje(const CTransform& presek, OCArray<CPoliLinija3d>& oplata,
                                bool* ploca = nullptr) const;
    // That outline placed by polozaj, then razmera, written into model space, and dimensioned
    // with the dimension jig when "Kote" is on; the new ids are appended.
    void MaterijalizujOplatuPreseka(const CTransform& presek, const CTransform& polozaj,
                                    const CTransform& razmera, OCArray<AcDbObjectId>& ids) const;
    // The section entities of the assigned bars, each placed by its jig; false when one was
    // cancelled, and then every id in ids is erased.
    bool NapraviPreseke(const CTransform& presek, const CTransform& razmera,
                        OCArray<AcDbObjectId>& ids) const;

    static double gm_dRazmera;
    static int gm_bCrtaSe, gm_bKote;
    static double gm_dRastojanje;
    static int gm_nStranaPloce, gm_nObimPloce, gm_bGrupisi, gm_bPloca;
    static double gm_dDebljinaPloce;
    static int gm_nNacinPrikaza, gm_nTipKotiranja;
    static CRasporedSipkiPreseka& ZapamcenRaspored();
    static CTransform gm_pogled, gm_kandidat;

    int m_bSpecifikacija = 0;
    CEditWithCmndGCceoPresek m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnEditNKillFocus(int id) override;

private:
    void Omoguci(int id, bool da);
    void Cekiraj(int id, int da);
    // The remembered arrangement, when its stirrups are still those of the working drawing.
    bool Obnovi();
    void PopuniOplate();
    void PopuniMreze(const CId& uzengija);
    // The arrangement of the chosen stirrup; with obnova the remembered one takes its geometry.
    void Preracunaj(bool obnova);
    // A matched or built arrangement into the preview, with its view.
    void Primeni(CRasporedSipkiPreseka& raspored, bool obnova, const CTransform& stvoriteljska);
    // No leg chosen afterwards.
    void PredajRaspored(const CRasporedSipkiPreseka& raspored);
    void PogledIzStvoriteljske(const CTransform& stvoriteljska);
    // Box 24021, unchecked.
    void PrikaziOsu(bool da);
    // The arrangement, the view and the drawing they belong to, for the next run.
    void Zapamti();
    void UkloniTipske();
    bool ImaDodela() const { return m_pregled.DajRaspored().m_Dodela.GetSize() > 0; }
    // The warning about assigned bars; true goes on.
    bool Upozorenje();
    void IzabranRedUzengija(int red);
    void IzabranRedSipki(int red);
    void PromenjenaOplata();
    void ListaOplata();
    void TipskaSipka();
    // The outline rebuilt from the statics; resetuj clears the per-segment covers.
    int ObnoviOplatu(bool resetuj);
    void PosleIzboraUzengije();
    void OmoguciPlocu();
    void OmoguciCrtaSe();
    void CrtaSe();
    void OsveziLinije();
    void OsveziRastojanje();
    void IzmenaLinije(int id);
    void RastojanjeSegmenta();
    void DebljinaPloce();
    void PopuniStilKote(const CString& ime);
    void PopuniStiloveDimenzija();

    CId m_idOplata;
    CArray<CId, const CId&> m_oplate;
    CId m_idUzengija, m_idSipka;
    CMrezaPozicijaCeogPreseka m_mrezaUzengija, m_mrezaSipki;
    OCArray<CId> m_tipskeUzengije;
    OCArray<CTransform> m_transformacijeTipskih;
    double m_dMetaraPoJedinici = 1;
    CToler m_tol;
    bool m_bVracaOplatu = false;
    CArray<AcDbObjectId> m_stiloviDimenzija;
    AcDbObjectId m_idStilDimenzija;
    CString m_strStilKote;
    CBiracOplateIPozicije::FnTipskaSipka m_fnTipskaSipka = gfnStartKomandaTipskaSipkaZaSerije;
    CEditIntegerWithRange m_edBrojSipki, m_edRedovi;
    CEditDoubleWithRange m_edRazmakRedova, m_edRastojanje, m_edRastojanjeSegmenta, m_edDpl;
    CComboBox m_cbOplata, m_cbNacinPrikaza, m_cbTipKotiranja, m_cbRazmera, m_cbStilKote, m_cbStilDimenzija;
    CButtonST m_btnOK, m_btnCancel, m_btnStilovi, m_btnOplate;
    static HINSTANCE s_hModul;
    // The serial of the drawing whose stirrups the remembered arrangement holds.
    static uint64_t s_crtezZapamcenog;
};
