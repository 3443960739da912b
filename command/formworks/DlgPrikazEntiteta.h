// The entity appearance dialog ("Izgled entiteta"): thickness mode, rounded bends, full or
// sparse display of a series, bending in plane, frame, own colours of the entity, the position
// number, the symbol and the dimension text, own symbol kind and the size multiplier of
// dimensions, with named configurations per kind. Its starters are declared in
// command/CommandHandlers.h.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "ui/CButton.h"
#include "ui/CDialog.h"
#include "uicontrols/AcadColorBtnST.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/ExtComboBox.h"

// The values the dialog shows: the switches as 0 unchecked, 1 checked, 2 mixed; the thickness
// as the combo index or -1; the colours as host colour indices, 0 when not determined; the
// symbol kind -1 when not determined; the multiplier -1 when not set.
struct SVrednostiPrikaza
{
    int debljina = 0;
    int zaobljen = 0;
    int pun = 0;
    int savijanje = 0;
    int sopstvenaBoja = 0;
    int boja = 0;
    double koef = 0;
    int okvir = 0;
    int retko = 0;
    int rbr = 0;
    int bojaRBR = 0;
    int simbol = 0;
    int vrstaSimbola = 0;
    int simbolBoja = 0;
    int bojaSimbola = 0;
    int tekstKote = 0;
    int bojaTekstaKote = 0;
};

class COMMAND_API CDlgPrikazEntiteta : public CDialog,
                                       public AExtComboBoxNotificationHandler,
                                       public CEditNNotificationHandler,
                                       public AAcadColorBtnSTNotificationHandler,
                                       public ABitmapBtnSTNotificationHandler
{
public:
    using P = CParametriPrikazaEntiteta;
    enum
    {
        IDD = 1009,
        kDebljina = 1274,
        kZaobljen = 1097,
        kSopstvenaBoja = 1197,
        kBoja = 1198,
        kPun = 1168,
        kRetko = 1169,
        kSavijanje = 23085,
        kOkvir = 23086,
        kKoef = 1256,
        kKonfiguracije = 17000,
        kSnimi = 17001,
        kBrisi = 1041,
        kIskljuciSve = 17002,
    };

    explicit CDlgPrikazEntiteta(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    // The kind and writing mask of a dialog on a kind and a mask: with both switches non-zero
    // every kind but -1 becomes 10 and the writing mask stays DajImaSve().
    struct SVrstaIMaska
    {
        int vrsta;
        int maska;
    };
    static SVrstaIMaska ZajednickaPodesavanja(int vrsta, int maska, int samoPodaciTekstaKote,
                                              int sviPodaciPodesavZajedno);
    // The kind of an entity from its TipEntiteta(); -1 for none.
    static int VrstaEntiteta(int tipEntiteta);
    // The mask bit of a field of a set (not the mask itself).
    static int BitPolja(int P::*polje);
    // The Serbian name of a kind, empty for -1 and 10.
    static CString DajNazivVrste(int vrsta);

    // The kind of the entities: that of the first, -1 as soon as another differs.
    void OdrediVrstuParametara(const OCArray<CId>& entiteti);
    // The set into the state; with kontrole also into the controls, the display mask becoming
    // the set's mask.
    void PostaviIzParametara(const P& p, bool kontrole);
    // The state into p, reset first, with the writing mask; whether every value of the writing
    // mask's groups is determined.
    bool PopuniParametre(P& p) const;
    void CitajKontrole();

    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnEditNKillFocus(int id) override;
    void OnAcadColorChosen(int id, int colorIndex) override;
    void OnEnumChosen(int id, int value) override;

    int m_nVrsta = -1;
    int m_nMaskaPrikaza = 0;
    int m_nMaskaUpisa = P::DajImaSve();
    int m_bSerija = 0;
    int m_bDebljinaMesovita = 0;
    SVrednostiPrikaza m_v;
    // The configurations of the dialog's kind and those of every other kind.
    P::CNiz m_konfiguracije, m_ostale;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void PostaviKontrole();
    void OmoguciDugmad();
    void OsveziNaslovIDugmad();
    void UcitajKonfiguracije();
    void PopuniListuKonfiguracija();
    void PrimeniIzabranuKonfiguraciju();
    void IzaberiOdgovarajucuKonfiguraciju();
    void SnimiKonfiguraciju();
    void ObrisiKonfiguraciju();
    void IskljuciSve();
    void NaKlik(int id);
    // The controls into a set of the dialog's kind; whether it is complete.
    bool TrenutnaPodesavanja(P& p);

    CExtComboBox m_cmbDebljina, m_cmbKonfiguracije;
    CButton m_chk[10];
    CAcadColorBtnST m_btnBoja, m_btnBojaRBR, m_btnBojaSimbola, m_btnBojaTeksta;
    CBitmapBtnSTTekstKote m_btnSimbol;
    CEditDoubleWithRange m_editKoef;
    CButtonST m_btnOk, m_btnCancel, m_btnSnimi, m_btnBrisi, m_btnIskljuci;
};

// The entity appearance dialog for one display-parameter set of the kind, opened from another
// dialog: the kind of parametri is set to vrsta also on Cancel; true when confirmed, the
// dialog's values then written into parametri.
COMMAND_API bool gfnStartDlgPrikazEntitetaIzDijaloga(CParametriPrikazaEntiteta& parametri,
                                                     CParametriPrikazaEntiteta::EVrstaParam vrsta);
// The entity appearance dialog for the entities, their values merged; with parametri null the
// changed values are written into the entities, otherwise only into parametri. True when the
// user confirmed a change.
COMMAND_API bool gfnStartDlgPrikazEntiteta(const OCArray<CId>& entiteti,
                                           CParametriPrikazaEntiteta* parametri);
