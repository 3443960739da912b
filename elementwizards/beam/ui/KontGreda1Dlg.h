// The first page of the continuous beam wizard: the beam's name (its formwork's), the number of
// equal beams, the cover, the strengthened zones at the supports, the first stirrup, the number
// of spans, the cantilevers and the anchorage. Every accepted change goes into the record at once.
#pragma once

#include "elementwizards/beam/ui/StranicaKontGrede.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"
#include "ui/CComboBox.h"

#include <utility>
#include <vector>

class CConfigSetKontGreda;

class CKontGreda1Dlg : public CStranicaKontGrede,
                       public CEditNNotificationHandler,
                       public AConfigCtrlGroupNotificationHandler,
                       public ABitmapBtnSTNotificationHandler,
                       public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 26031,
        kNaziv = 26409,
        kBrojGreda = 26311,
        kZastitniSloj = 26171,
        kOjacanje = 26173,
        kRazmakUzengije = 26172,
        kBrojPolja = 26158,
        kLevaKonzola = 26312,
        kDesnaKonzola = 26313,
        kSidrenje = 26314,
        kBeton = 27000,
        kVertikalniSegment = 26316,
        kPovijanje = 26072,
        kZaokruzivanje = 26175,
        kSkupovi = 17000,
        kSnimi = 17001,
        kBrisi = 17002,
    };

    // The page edits the current record of the sets.
    explicit CKontGreda1Dlg(CConfigSetKontGreda* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void OnEditNKillFocus(int id) override;
    void OnConfigChanged(CConfigCtrlGroup* group) override;
    void OnEnumChosen(int id, int value) override;
    void OnExtComboBoxSelChanged(int, int) override {}

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Prikazi();
    // The selected entry's text or the typed one, trimmed.
    CString Naziv() const;
    void ProveriNaziv();
    void Napred();
    // The drawing's formworks in the document's order: name and quantity; tekuca the index of
    // the current one (-1 when none).
    static std::vector<std::pair<CString, int>> OplateCrteza(int& tekuca);

    CConfigCtrlGroup m_skupovi;
    CExtComboBox m_cbNaziv;
    CEditIntegerWithRange m_edBrojGreda{this};
    CEditDoubleWithRange m_edZastitniSloj{this, 11000};
    CEditDoubleWithRange m_edOjacanje{this};
    CEditDoubleWithRange m_edRazmakUzengije{this, 11000};
    CEditDoubleWithRange m_edBrojPolja{this};
    CEditDoubleWithRange m_edZaokruzivanje{this, 11000};
    CComboBox m_cbBeton;
    CBitmapBtnWizKontGredaOblikovanje m_btnPovijanje{this};
    int m_nNacinPovijanja = 0;
    CButtonST m_btnNapred, m_btnCancel;
};
