// The dialog of a constant series in plan: a new series made of a drawn bar or representative
// along the line entered in the drawing, or one or several existing series to edit. It works on
// a series of its own that its two previews draw; OK adds a copy of it under the bar's position
// or writes the changes into the edited series. A "$$!" button closes it with a pick request;
// the caller picks and shows the same object again.
#pragma once

#include "cmdbarseries/dialogs/SerijaDlgOsnova.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCprikaz.h"
#include "classlib/CArray.h"
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "command/core/ManagerZaPromenuStilaKotiranjaPriEditu.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CComboBoxEx.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/MixedFontStatic.h"

class CKonstSerijaUosnovi;
class CLinijaSerije;

class CKonstSerijaUosnoviDlg : public CSerijaDlgOsnova,
                               public AInterfaceKaDijalogu,
                               public AExtComboBoxNotificationHandler,
                               public ABitmapBtnSTNotificationHandler
{
public:
    enum
    {
        IDD = 10005,
        // The images of the position numbers: taken, free, the initial position.
        kSlikeBrojeva = 1005,
    };

    explicit CKonstSerijaUosnoviDlg(CWnd* parent = nullptr);
    ~CKonstSerijaUosnoviDlg() override;
    CKonstSerijaUosnoviDlg(const CKonstSerijaUosnoviDlg&) = delete;
    CKonstSerijaUosnoviDlg& operator=(const CKonstSerijaUosnoviDlg&) = delete;

    // The dialog template and the images of the position numbers.
    static void RegistrujResurse(HINSTANCE module);

    // The only way a changed line enters the dialog.
    void UcitajLinijuSerije(CLinijaSerije const& linija);
    void PripremiZaNovuSeriju(CId const& sipka, double paramPreseka, int reprPoX, int obrnutoZ,
                              double razmera);
    void PripremiZaEdit(CArray<CId> const& serije);

    // What the previews ask of the dialog.
    void PromenjenSegment(int segment) override;
    double DajOfsetPocetka() override { return s_dOfsetPoc; }
    double DajOfsetKraja() override { return s_dOfsetKraj; }
    double DajOfsetGore() override { return 0.0; }
    double DajOfsetDole() override { return 0.0; }
    CLinijaSerije* DajLinijuSerije() override { return LinijaRadneSerije(); }
    void PostaviLinijuSerije(CLinijaSerije const& linija) override { PostaviLinijuRadneSerije(linija); }
    ASerija* DajSerijuUOsnovi() override { return &RadnaSerija(); }
    ASerija* DajSerijuUPreseku() override { return nullptr; }
    int ViseSerija() override { return VisestrukaIzmena() ? 1 : 0; }
    int Uredjivanje() override { return m_bEdit; }
    void ZumirajOstalePrikaze(int recompute) override;
    void ZumirajLinijuSerije(int recompute) override;
    double DajUgaoPreseka() override { return 0.0; }
    int DajBrojPozicije() override;
    int DajOkoYOse() override { return 0; }
    int DajBoju() override;

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnEnumChosen(int id, int value) override;

    CKonstSerijaUosnovi* DajSeriju() const { return m_pSerija; }
    bool VisestrukaIzmena() const { return m_bEdit && m_aIdSerija.GetSize() > 1; }

    CEditWithCmndGCLinijaSerije m_prikazLinije;
    CEditWithCmndGCprikaz m_prikazOsnove;
    CId m_idSipke;
    CButtonST m_btnObrni;
    CButton m_chkRadijalno;
    CEditDoubleWithRange m_edFn, m_edUgao;
    CMixedFontStatic m_stSumaL;
    CButtonST m_btnPresek;
    CEditDoubleWithRange m_edOfsetPoc, m_edOfsetKraj;
    CButton m_chkReprezent, m_chkPunPrikaz, m_chkRetko;
    CExtComboBox m_cbOplata;
    CComboBoxEx m_cbPozicija;
    CEditDoubleWithRange m_edSumaL, m_edNagib;
    CBitmapBtnSTSlojSipke m_btnSloj;
    double m_dRazmera = 1.0;
    CKonstSerijaUosnovi* m_pSerija;
    CManagerZaPromenuPozicija m_managerPozicija;
    int m_bIstaOplata = 0;
    int m_bIstaPozicija = 0;
    CImageList m_slikePozicija;
    int m_bSveIzReprezenta = 0;
    CButton m_chkSavijanje;
    CPoliLinija3d m_poliSipke;
    CArray<int> m_aPreseci;
    int m_nTekuciPresek = -1;
    CArray<int> m_aSlojevi;
    CArray<CString> m_aNaziviSlojeva;
    int m_nSloj = 0;

    // Remembered for the next opening while the module is loaded.
    static inline int s_bSpecifikacija = 1, s_bProcentualno = 0, s_bReprezent = 0, s_bPunPrikaz = 0,
                      s_bRetko = 0, s_bObostrano = 0, s_bSavijanjeURavni = 0;
    static inline double s_dOfsetPoc = 0.0, s_dOfsetKraj = 0.0;

protected:
    ASerija& RadnaSerija() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    const CLinijaSerije& Linija() const;
    int TekuciSegment() const { return m_prikazLinije.m_nTekuciSegment; }
    // The common rule: the accepted line enters the dialog, both previews follow.
    void PrimeniLiniju(CLinijaSerije const& linija);
    // Start and end take the middle crossing when the line refuses the representative's.
    void ProveraReprezenta(CLinijaSerije const& linija);
    bool ReprezentPrihvacen(CLinijaSerije const& linija) const;
    void PonistiOfsete();
    void PrimeniZahtev();
    void NapraviSpisakPreseka(int indeksSegmenta);
    // The formwork combo and the positions of the formwork chosen.
    void NapuniListuOplata() override;
    void OsveziSegment(bool obavesti) override;
    void OsveziFn();
    void OsveziRadijalno();
    void OsveziUgao();
    void OsveziSumuL();
    void OsveziNagib();
    void OsveziPrikaz();
    void ZajednickeVrednostiViseSerija(int& sloj, bool& stilPoznat);
    void NaTrostanjsko(int id);
    void NaRadijalno();
    void NaL() override;
    void NaE() override;
    void NaN() override;
    void NaDodajBrisi(bool dodaj) override;
    void NaKatanac() override;
    void NaSumuL();
    void NaFn();
    void NaUgao();
    void NaOfset(bool pocetak);
    void NaNagib();
    void NaPoziciju();
    void NaSledeciPresek();
    bool NaKombo(int id) override;
    void PrecrtajZbog(bool stil) override;
    void NaStiloveIzDijaloga() override;
    void NaIzgled() override;
    void NaIzborCrta() override;
    void NaZahtev(int zahtev);
    bool UpisiIzmene();
    void NapraviNovuSeriju();
    void Crtaj();
    double Mpj() const { return m_dMpj; }

    int m_bPrvoPrikazivanje = 1;
    // The style counts as mixed in multi-edit while the edited series differ.
    bool m_bStilPoznat = true;
};
