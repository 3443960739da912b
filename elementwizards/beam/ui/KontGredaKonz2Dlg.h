// The cantilever page of the continuous beam wizard, for the left or the right cantilever: its
// dimensions, section shape, top and bottom bars, stirrups and the sections through it, with the
// beam's preview. Every accepted change goes into the record at once.
#pragma once

#include "elementwizards/beam/ui/EditWithGCKontGreda.h"
#include "elementwizards/beam/ui/StranicaKontGrede.h"
#include "entitystore/Propis.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/MixedFontStatic.h"
#include "ui/CComboBox.h"

class CConfigSetKontGreda;
class CKonzolaGrede;

class CKontGredaKonz2Dlg : public CStranicaKontGrede, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 26032,
        kDuzina = 26313,
        kMeriDuzinu = 26316,
        kSirina = 26314,
        kMeriSirinu = 26221,
        kVisina = 26315,
        kMeriVisinu = 26222,
        kSekundarne = 26002,
        kPregled = 26108,
        kOblik1 = 26324,
        kBrojOblika = 7,
        kCelikGornja = 26333,
        kBrojGornja = 26249,
        kZnakGornja = 26396,
        kOblArmGornja = 26334,
        kPresekKodOslonca = 26364,
        kCelikDonja = 26342,
        kBrojDonja = 26253,
        kZnakDonja = 26397,
        kOblArmDonja = 26343,
        kPresek = 26363,
        kCelikUzengije = 26331,
        kZnakUzengije = 26398,
        kOblArmUzengije = 26332,
        kKosaCrta = 26399,
        kRazmakUzengija = 26248,
        kProguscenje = 26336,
        kRazmakProguscenja = 26250,
        kMeriRazmak = 26335,
        kMeriProguscenje = 26337,
    };
    // The pick codes of the three dimensions.
    enum
    {
        erMeriDuzinu = 3,
        erMeriSirinu = 4,
        erMeriVisinu = 5,
    };

    // leva 1 for the left cantilever, 0 for the right one; the page edits the current record.
    CKontGredaKonz2Dlg(CConfigSetKontGreda* skupovi, int leva, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void OnEditNKillFocus(int id) override;

    CEditWithGCKontGreda m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // A bar group: grade and bar-shaping lists, the record's two names, the remembered diameter.
    struct SGrupa
    {
        CComboBox celik, oblArm;
        CString CKonzolaGrede::*strCelik;
        CString CKonzolaGrede::*strOblArm;
        double precnik = 0;
    };

    CKonzolaGrede& Konzola() const;
    int Deo() const { return m_nLeva ? -1 : -2; }
    // Whether the support the cantilever hangs at has bars above it.
    bool OslonacImaSipke() const;
    void Prikazi();
    void PromenaCelika(SGrupa& g);
    void PromenaOblArm(SGrupa& g);
    void Osvezi();
    void Napred();

    int m_nLeva;
    CPropis m_propis;
    SGrupa m_grupe[3];
    CEditDoubleWithRange m_edDuzina{this, 11000}, m_edSirina{this, 11000}, m_edVisina{this, 11000};
    CEditDoubleWithRange m_edRazmakUzengija{this}, m_edRazmakProguscenja{this};
    CEditIntegerWithRange m_edBrojGornja{this}, m_edBrojDonja{this};
    CMixedFontStatic m_znakGornja, m_znakDonja, m_znakUzengije;
    CButtonST m_btnOblik[kBrojOblika];
    CButtonST m_btnNazad, m_btnNapred, m_btnCancel;
};
