// The assembly reinforcement dialog: one new piece along a line, over an area or along a
// section, or existing pieces to edit. Every control writes at once into a working entity of the
// dialog's own, which the preview draws; OK copies it into a new entity of the chosen formwork
// or into the edited ones. Picks in the drawing end the dialog with an exit state; the caller
// picks and shows the same dialog again.
#pragma once

#include "cmdbarseries/EditWithCmndGCmontArm.h"
#include "classlib/CArray.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/Propis.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "settings/EntityPropertyGroups.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/MixedFontStatic.h"

class CCrtezKoteSipkeStd;
class CDuz;
class CMontaznaArmatura;
class CPoliLinija2d;
class CPoliLinija3d;
class CTransform;
class CVektor;

class CMontaznaArmaturaDlg : public CDialog,
                             public CEditNNotificationHandler,
                             public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 23003
    };
    // The picture of the formwork combo's entries.
    static constexpr UINT kSlikaOplate = 1005;
    enum
    {
        eIzlazOK = 0,
        eIzlazOdustani = 1,
        eIzlazDuzinaSipke = 2,
        eIzlazSirina = 3,
        eIzlazOtvor = 4
    };

    explicit CMontaznaArmaturaDlg(CWnd* parent = nullptr);
    ~CMontaznaArmaturaDlg() override;

    // The template and the formwork picture.
    static void RegistrujResurse(HINSTANCE module);

    void InitZaLiniju(CDuz const& duz, CVektor const& normala);
    void InitZaOblast(CDuz2d const& pravac, CPovrsina3d const& oblast);
    void InitZaPresek(CPoliLinija3d const& presek, CVektor const& normala);
    void InitZaIzmenu(CArray<CId, const CId&> const& ids);
    // The pick between two showings for exit states 2 and 4.
    void KorakUCrtezu();
    CId DajIdNapravljene() const { return m_idNapravljene; }

    // An opening picked in its own plane; false (nothing changes) when refused.
    bool DodajOtvor(CPoliLinija2d const& kontura, CTransform const& ravan);

    // For the preview.
    int DajVrstu() const { return m_nVrsta; }
    int DajIzmenu() const { return m_bIzmena; }
    int DajBrojIzmena() const { return (int)m_aIdIzmena.GetSize(); }
    CMontaznaArmatura* DajArmaturu() const { return m_pArmatura; }
    CPovrsina3d const& DajOblast() const { return m_povOblast; }
    CPovrsina2d const& DajPomerenu() const { return m_povPomerena; }
    void PrikaziOfsetSegmenta(int seg, int kontura, bool fokus);
    // The label of the working entity; false when no style is chosen.
    bool NapraviTekstoveKote(CCrtezKoteSipkeStd& kota) const;

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    double m_dUnetaDuzina = 0.0;
    int m_nIzlaz = eIzlazOK;

    CButtonST m_btnOK, m_btnCancel, m_btnOplate, m_btnStilovi, m_btnIzgled, m_btnDodaj, m_btnBrisi;
    CExtComboBox m_cbOplata;
    CComboBox m_cbStil, m_cbKomentar, m_cbCelik, m_cbOblArm;
    CButton m_chkSpecifikacija, m_chkObostrano;
    CEditDoubleWithRange m_edDuzina, m_edSirina, m_edRazmak, m_edRastur, m_edA, m_edAseg;
    CEditIntegerWithRange m_edBroj;
    CStatic m_stStvarniRazmak;
    CMixedFontStatic m_stDuzine, m_stPovrsina;
    CEditWithCmndGCmontArm m_preview;

    // The states of the two check boxes while several entities are edited.
    int m_nSpecifikacija = BST_UNCHECKED;
    int m_nObostrano = BST_UNCHECKED;
    int m_bDuzinaPoznata = 0;
    double m_dDuzinaSipke = -1.0;
    double m_dRastur = -1.0;
    CParametriPrikazaEntiteta m_parametriPrikaza;
    CMontaznaArmatura* m_pArmatura;
    int m_bIzmena = 0;
    CArray<CId, const CId&> m_aIdIzmena;
    int m_nVrsta = 1;
    CDuz2d m_duzPravac;
    CPovrsina3d m_povOblast;
    CPovrsina2d m_povPomerena;
    CArray<double, double> m_aOfseti;
    CArray<double, double> m_aLukovi;
    CId m_idOplata;
    CArray<CId, const CId&> m_arrOplate;
    CPropis m_propis;
    double m_dPrecnik = 0.0;
    CId m_idNapravljene;
    int m_bBrojZadnji = 0;
    epgTekstKote m_tekstKote;
    // The label's dimension line, taken from the settings at each label.
    mutable epgKotnaLinija m_kotnaLinija;
    CImageList m_slikeOplata;

    // Remembered from OK to the next dialog while the module is loaded.
    static double gm_dSirina;
    static double gm_dRazmak;
    static int gm_nBrojKomada;
    static double gm_dRastur;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ZajednickaPriprema();
    // The spacing and count of the piece made last; before any, the spacing typed last.
    void PostaviPocetniRazmak();
    void PostaviOblast(CPovrsina3d const& oblast);
    void PostaviPomerenuOblast(CPovrsina2d const& pomerena);
    void PostaviOfsetKonture();
    void PostaviOfsetSegmenta();
    // The offsets applied to the entered area; false (nothing changes) when refused.
    bool Pomeri(CArray<double, double> const& ofseti, CPovrsina2d& rezultat) const;
    void OsveziPolja(bool obavesti);
    void PrikaziKontrolePoVrsti();
    void OsveziBrisi();
    void OsveziZbirove();
    void OsveziOK();
    void PopuniOplate(bool tekuca);
    void PopuniKomentare();
    void ZajednickeVrednosti();
    void NaCelik();
    void NaOblArm();
    void NaKomentar();
    void NaProveru(CButton& box, int& stanje, bool obostrano);
    void NaIzgled();
    void NaBrisi();
    void NaOK();
    void UpisiUIzmenjene(class CBaseManager& mgr);
    void PremestiUOplatu(class CBaseManager& mgr, CId const& id);
    // The first segment index of contour k (-1 outer, 0 and up openings) in m_aOfseti.
    int PrviSegment(int kontura) const;
    int BrojSegmenata(int kontura) const;
    void Osvezi();
    double Mpj() const;
    void Omoguci(int id, bool omoguci);
    void Prikazi(int id, bool prikazi);
};
