// The spans page of the continuous beam wizard: the user walks through the spans one at a time
// and edits the current span's geometry, section shape, the bars above its supports, its top and
// bottom bars, stirrups, sections and secondary beams; each group can be copied to all spans.
// Every accepted change goes into the record at once.
#pragma once

#include "elementwizards/beam/ui/EditWithGCKontGreda.h"
#include "elementwizards/beam/ui/StranicaKontGrede.h"
#include "entitystore/Propis.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/MixedFontStatic.h"
#include "ui/CComboBox.h"

class CConfigSetKontGreda;
class CPoljeGrede;

class CKontGreda3Dlg : public CStranicaKontGrede,
                       public CEditNNotificationHandler,
                       public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26033,
        kDuzina = 26317,
        kSirina = 26314,
        kVisina = 26315,
        kLeviOslonac = 26318,
        kDesniOslonac = 26319,
        kMeriDuzinu = 26223,
        kMeriSirinu = 26221,
        kMeriVisinu = 26222,
        kMeriLeviOslonac = 26224,
        kMeriDesniOslonac = 26225,
        kSekundarne = 26005,
        kKopirajGeometriju = 26347,
        kTekucePolje = 26320,
        kPrethodno = 26002,
        kSledece = 26004,
        kPregled = 26108,
        kCelikLevo = 26338,
        kBrojLevo = 26251,
        kZnakLevo = 26396,
        kOblArmLevo = 26339,
        kPresekLevo = 26345,
        kKopirajLevo = 26348,
        kCelikGornja = 26333,
        kBrojGornja = 26250,
        kZnakGornja = 26397,
        kOblArmGornja = 26334,
        kPresekGornja = 26344,
        kKopirajGornju = 26349,
        kCelikDesno = 26340,
        kBrojDesno = 26252,
        kZnakDesno = 26398,
        kOblArmDesno = 26341,
        kPresekDesno = 26346,
        kKopirajDesno = 26350,
        kOblik1 = 26324,
        kBrojOblika = 7,
        kCelikDonja = 26342,
        kBrojDonja = 26253,
        kZnakDonja = 26399,
        kOblArmDonja = 26343,
        kKopirajDonju = 26351,
        kCelikUzengije = 26331,
        kZnakUzengije = 26400,
        kOblArmUzengije = 26332,
        kKosaCrta = 26401,
        kRazmakUzengija = 26248,
        kProguscenje = 26336,
        kRazmakProguscenja = 26249,
        kKopirajUzengije = 26352,
        kMeriRazmak = 26335,
        kMeriProguscenje = 26337,
        kSkupovi = 17000,
        kSnimi = 17001,
        kBrisi = 17002,
    };
    // The pick codes of the five dimensions.
    enum
    {
        erMeriDuzinu = 3,
        erMeriSirinu = 4,
        erMeriVisinu = 5,
        erMeriLeviOslonac = 6,
        erMeriDesniOslonac = 7,
    };

    explicit CKontGreda3Dlg(CConfigSetKontGreda* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void OnEditNKillFocus(int id) override;
    void OnConfigChanged(CConfigCtrlGroup* group) override;

    int TekucePolje() const { return m_nPolje; }

    CEditWithGCKontGreda m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    enum EGrupa
    {
        egUzengije,
        egGornja,
        egLevo,
        egDesno,
        egDonja,
        egBrojGrupa
    };
    // A bar group: grade and bar-shaping lists, the span's two names, the remembered diameter.
    struct SGrupa
    {
        CComboBox celik, oblArm;
        CString CPoljeGrede::*strCelik;
        CString CPoljeGrede::*strOblArm;
        double precnik = 0;
    };

    CPoljeGrede& Polje() const;
    // The full form also sets enabling, the caption, shape, sections and the bar groups.
    void Prikazi(bool potpuno);
    void PromenaCelika(SGrupa& g);
    void PromenaOblArm(SGrupa& g);
    // A support group changed: through the support setters, so that the neighbour follows.
    void PostaviOslonac(EGrupa g, int broj);
    void Idi(int polje);
    bool Potvrdi(bool razliciteSirine);
    void Kopiraj(int dugme);
    void KopirajGeometriju();
    void Napred();

    CConfigCtrlGroup m_skupovi;
    CPropis m_propis;
    int m_nPolje = 0;
    SGrupa m_grupe[egBrojGrupa];
    CEditDoubleWithRange m_edDuzina{this, 11000}, m_edSirina{this, 11000}, m_edVisina{this, 11000};
    CEditDoubleWithRange m_edLeviOslonac{this, 11000}, m_edDesniOslonac{this, 11000};
    CEditDoubleWithRange m_edRazmakUzengija{this, 11000}, m_edRazmakProguscenja{this, 11000};
    CEditIntegerWithRange m_edBrojLevo{this}, m_edBrojGornja{this}, m_edBrojDesno{this}, m_edBrojDonja{this};
    CMixedFontStatic m_znakovi[5];
    CButtonST m_btnOblik[kBrojOblika];
    CButtonST m_btnKopiraj[6];
    CButtonST m_btnNazad, m_btnNapred, m_btnCancel;
};
