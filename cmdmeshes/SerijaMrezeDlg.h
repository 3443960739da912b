// The dialog of a mesh series: a new series of sheets tiling a slab area, or one or several
// placed series edited together. It shows and edits gZadnjiUnosSerijeMreza with its series
// preview and the label sample, never writes to the drawing, and leaves its exit in m_nIzlaz:
// 1 OK, 2 Cancel, 4 pick L, 5 pick B, 6 pick dL, 7 pick dB, 9 place the reference sheet. Lengths
// are edited in drawing units; B and L are kept in metres, the rest in drawing units.
#pragma once

#include "cmdmeshes/EditWithCmndGCSerijaMreze.h"
#include "cmdmeshes/GCSerijaMrezaNotifier.h"
#include "cmdmeshes/MenadzerPozicijaMreza.h"
#include "classlib/CArray.h"
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CComboBoxEx.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/MixedFontStatic.h"

#include <functional>

class CSerijaMrezeDlg : public CDialog,
                        public CEditNNotificationHandler,
                        public CGCSerijaMrezaNotifier,
                        public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 2005
    };
    enum EIzlaz
    {
        eiOK = 1,
        eiOdustani = 2,
        eiUzmiL = 4,
        eiUzmiB = 5,
        eiUzmiDL = 6,
        eiUzmiDB = 7,
        eiRefTabla = 9
    };
    static constexpr int kNajvecaKolicina = 1000000;
    // The remembered common offset of a ring whose sides differ.
    static constexpr double kRazliciti = 1000000;

    // The appearance dialogs: of the global mesh parameters (new series) and of the meshes.
    typedef std::function<bool(CParametriPrikazaEntiteta&, CParametriPrikazaEntiteta::EVrstaParam)> FnIzgled;
    typedef std::function<bool(const OCArray<CId>&, CParametriPrikazaEntiteta*)> FnIzgledMreza;

    explicit CSerijaMrezeDlg(CWnd* parent = nullptr);
    ~CSerijaMrezeDlg() override = default;

    static void RegistrujResurse(HINSTANCE module);

    // Editing of the meshes; the first is the reference mesh.
    void PostaviIzmenu(const CArray<CId, const CId&>& ids);
    // The controls into gZadnjiUnosSerijeMreza; ponovoOtvoren becomes its reopen switch.
    void PreuzmiUnos(bool ponovoOtvoren);

    void PostaviIzgled(FnIzgled fn) { m_fnIzgled = std::move(fn); }
    void PostaviIzgledMreza(FnIzgledMreza fn) { m_fnIzgledMreza = std::move(fn); }

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnSegmentIzabran(int krug) override;
    void OnOfsetPromenjen() override;

    CButtonST m_btnOK, m_btnCancel, m_btnOplate, m_btnStilovi, m_btnIzgled;
    CExtComboBox m_cbOplata;
    CComboBoxEx m_cbPozicija;
    CComboBox m_cbKomentar, m_cbStil, m_cbM1, m_cbM2, m_cbM3, m_cbPogled, m_cbAutoB, m_cbAutoL;
    CButton m_chkObostrano, m_chkSpecifikacija, m_chkPravacNosenja, m_chkSvudaGlavnaKota, m_chkAuto,
        m_chkCikCak;
    CButton m_rbNagibB, m_rbNagibL, m_rbCikCakB, m_rbCikCakL;
    CEditIntegerWithRange m_edN1, m_edN2, m_edN3;
    CEditDoubleWithRange m_edB, m_edL, m_edDB, m_edDL, m_edUgao, m_edToler, m_edOfset, m_edOfsetSegmenta;
    CMixedFontStatic m_stAlfa;
    CEditWithCmndGCPreviewKota m_previewKota;
    CEditWithCmndGCSerijaMreze m_pregled;

    CMenadzerPozicijaMreza m_menadzerPozicija;
    CArray<CId, const CId&> m_oplateIdArr;
    CId m_idOplata;
    // The smallest values among the edited meshes (drawing units), bounds of empty fields.
    double m_dNajmanjeB = 0, m_dNajmanjeL = 0, m_dNajmanjeDB = 0, m_dNajmanjeDL = 0;
    int m_nDijagonala = 0;
    int m_nIzlaz = eiOdustani;
    bool m_bIzmena = false;
    bool m_bViseMreza = false;
    OCArray<CId> m_mreze;
    int m_nOplataIzmene = -1;
    int m_nRedniBrojIzmene = -1;
    CParametriPrikazaEntiteta m_prikaz;
    bool m_bIzgledPromenjen = false;
    CPodaciStilaKote_Mreza m_stil;
    CImageList m_slikePozicija;
    double m_dZajednickiOfset = 0;

    // The values of an edited mesh with its position and formwork (metres, radians); the first
    // mesh's are what editing shows.
    struct SVrednostiMreze
    {
        CId m_idOplata;
        CString m_strKomentar, m_strStil, m_strOznaka;
        CString m_strMreza[3];
        int m_bObostrano = 0, m_bSpecifikacija = 0, m_bPravacNosenja = 0, m_bSvudaGlavnaKota = 0;
        int m_nDijagonala = 0, m_nRedniBroj = -1;
        int m_nKolicina[3] = {0, 0, 0};
        double m_dB = 0, m_dL = 0, m_dUgao = 0, m_dDB = 0, m_dDL = 0, m_dToler = 0;
        int m_nPravacNagiba = 0, m_bAuto = 0, m_nAutoB = 0, m_nAutoL = 0, m_bCikCak = 0, m_nCikCakStrana = 0;
        // Host colour index, -1 none.
        int m_nSopstvenaBoja = -1;
    };
    SVrednostiMreze m_prva;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    double Mpj() const;
    void Omoguci(int id, bool da);
    CString IzabranaMreza(int lista);
    void OgraniciPreklop(CEditDoubleWithRange& preklop, const CEditDoubleWithRange& strana, double najmanja);
    void PostaviStranice(double B, double L, double dB, double dL);
    void OsveziOpsegToler();
    void OsveziOfset();
    void OsveziPregled(bool zoom);
    void PrimeniIOsvezi();
    void OsveziUzorakKote();
    void OmoguciTipMreze(bool da);
    void OmoguciN2IN3();
    void PopuniListu(CComboBox& kombo, int lista);
    void PopuniOplate();
    void UcitajPozicijeOplate();
    void PopuniPozicije();
    void PromenaPozicije();
    void PromenaOplate();
    void PrimeniTipskuMrezu();
    void PromenaM1();
    void PromenaM2();
    void PromenaM3();
    void PromenaStila();
    void NaStilove();
    void NaOplate();
    void NaIzgled();
    void NaDodatnuOznaku();
    void NaCeoBrojTabli(int pravac);
    void Prekidac(CButton& kvadrat, bool& primeni);
    void NaAuto();
    void NaCikCak();
    void Obnovi();
    void Zatvori(int izlaz, bool* primeni);
    void UporediMreze();
    void BojeMrezaPoIzgledu();

    FnIzgled m_fnIzgled;
    FnIzgledMreza m_fnIzgledMreza;
};
