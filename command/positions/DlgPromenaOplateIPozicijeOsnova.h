// What the bar and the mesh position-change dialogs share: the formwork and position combos,
// the buttons, the description and the decision buttons; the start of a dialog, the listing of
// the formworks that can take the selection, the choice of a formwork and the message of a
// formwork without room.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "entitystore/Id.h"
#include "host/DocManager.h"
#include "os/System.h"
#include "ui/CButton.h"
#include "ui/CComboBoxEx.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtComboBox.h"

#include <functional>

class CBaseManager;
class COplata;

class COMMAND_API CDlgPromenaOplateIPozicijeOsnova : public CDialog, public AExtComboBoxNotificationHandler
{
public:
    virtual void OnSelchangeOplata() = 0;
    virtual void OnSelchangePozicija() = 0;
    void OnExtComboBoxSelChanged(int id, int index) override;

    // Runs the dialog D on the selection with this module's resources.
    template <class D> static void Pokreni(const CArray<CId>& selekcija)
    {
        acDocManager->pushResourceHandle(AfxGetInstanceHandle());
        {
            D dlg(selekcija, nullptr);
            dlg.DoModal();
        }
        acDocManager->popResourceHandle();
    }

    CComboBoxEx m_comboPozicije;
    CExtComboBox m_comboOplate;
    CButtonST m_btnOk, m_btnCancel;
    CImageList m_imageList;
    CArray<CId> m_aSelektovani;
    CArray<CId> m_aOplate;
    CStatic m_stOpis;
    CButton m_radioPreuzmi;

protected:
    // The places that differ between the dialogs' templates: the dialog's height, the formwork
    // combo's top, the group "Pozicija" and the left of its combo, the description, the widths of
    // the decision group and of its buttons, OK and the left of Cancel beside it.
    struct SMestaSablona
    {
        int visina, yOplate;
        RECT pozicija;
        int xPozicija;
        RECT opis;
        int sirinaOdluke, sirinaDugmadi;
        RECT ok;
        int xCancel;
    };
    // The template registered in the module: the preview 1016, "Oplata" with the combo 1096,
    // "Pozicija" with the numbers combo 1089, the description 1163, the decision group 1167 with
    // the buttons 1165 and 1166, OK and Cancel.
    static void RegistrujSablon(HINSTANCE module, UINT idd, const SMestaSablona& m);

    CDlgPromenaOplateIPozicijeOsnova(UINT idd, const CArray<CId>& selekcija, CWnd* parent);

    // The dialog translated, its icons, the number images of the positions combo and the texts
    // of the two decision buttons, the first checked.
    void Pripremi(int slike, const wchar_t* preuzima, const wchar_t* menja);
    // Lists the document's formworks that prihvata takes, selecting the initial one when listed.
    void NapuniOplate(const CId& inicijalnaOplata,
                      const std::function<bool(CBaseManager& mgr, const COplata& oplata)>& prihvata);
    // The formwork chosen in the combo, null without a choice: OK and the positions combo wait
    // for one.
    CId IzabranaOplata();
    // The message of a formwork without enough free numbers.
    static void NemaMesta();

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
