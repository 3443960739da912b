/*
 * Carries the common mechanics of the two position-change dialogs: a template with adjustable
 * places, the attaching and preparing of controls, the formwork list and the routing of combo
 * changes. The derived dialog decides which formworks are listed and what a change of choice does.
 * m_aOplate runs parallel to the rows of m_comboOplate, so a combo index is also an index into the
 * array, and the two must be filled together.
 */
#include "command/positions/DlgPromenaOplateIPozicijeOsnova.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/StavrixMessageBox.h"

#include <memory>

CDlgPromenaOplateIPozicijeOsnova::CDlgPromenaOplateIPozicijeOsnova(UINT idd, const CArray<CId>& selekcija,
                                                                   CWnd* parent)
    : CDialog(idd, parent), m_comboOplate(this)
{
    // The ids are copied, so the dialog does not depend on the caller's array afterwards.
    for (int i = 0; i < selekcija.GetSize(); ++i)
        m_aSelektovani.Add(selekcija[i]);
}

void CDlgPromenaOplateIPozicijeOsnova::RegistrujSablon(HINSTANCE module, UINT idd, const SMestaSablona& m)
{
    ui::DialogTemplate t;
    t.id = idd;
    t.caption = ZA_PREVOD(L"Promena oplate i pozicije");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 505, m.visina};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    const DWORD radio = tab | BS_AUTORADIOBUTTON | BS_MULTILINE;
    const DWORD kombo = tab | CBS_DROPDOWNLIST | WS_VSCROLL;
    // Each RECT is left, top, width and height in dialog units. WS_GROUP on 1165 opens the radio
    // group that 1166 joins, so checking one by mouse clears the other.
    t.items = {
        {L"Edit", L"", 1016, v | WS_BORDER, 0, RECT{3, 7, 234, 214}},
        {L"Button", ZA_PREVOD(L"Oplata"), -1, v | BS_GROUPBOX, 0, RECT{245, 3, 254, 35}},
        {L"ComboBox", L"", 1096, kombo, 0, RECT{252, m.yOplate, 237, 105}},
        {L"Button", ZA_PREVOD(L"Pozicija"), -1, v | BS_GROUPBOX, 0, m.pozicija},
        // The positions combo is an extended one: items with images.
        {L"ComboBox", L"", 1089, kombo, 0, RECT{m.xPozicija, 53, 54, 122}},
        {L"Static", L"", 1163, v, 0, m.opis},
        {L"Button", L"", 1167, v | BS_GROUPBOX, 0, RECT{245, 142, m.sirinaOdluke, 62}},
        {L"Button", L"", 1165, radio | WS_GROUP, 0, RECT{249, 149, m.sirinaDugmadi, 25}},
        {L"Button", L"", 1166, radio, 0, RECT{249, 176, m.sirinaDugmadi, 25}},
        {L"Button", L"OK", IDOK, tab | BS_DEFPUSHBUTTON, 0, m.ok},
        {L"Button", L"Cancel", IDCANCEL, tab | BS_PUSHBUTTON, 0,
         RECT{m.xCancel, m.ok.top, m.ok.right, m.ok.bottom}},
    };
    ui::RegisterDialogTemplates(module, &t, 1);
}

void CDlgPromenaOplateIPozicijeOsnova::DoDataExchange(CDataExchange* dx)
{
    // The preview 1016 is not attached here, since its class differs between the dialogs; the
    // derived override adds it after calling this one.
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1089, m_comboPozicije);
    DDX_Control(dx, 1096, m_comboOplate);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 1163, m_stOpis);
    DDX_Control(dx, 1165, m_radioPreuzmi);
}

// Needs the controls already attached by DoDataExchange. The decision buttons have no text in the
// template, so their texts are translated and set here one by one.
void CDlgPromenaOplateIPozicijeOsnova::Pripremi(int slike, const wchar_t* preuzima, const wchar_t* menja)
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    CIkoneDijaloga::Ikone(*this, true, m_btnOk, m_btnCancel);
    // The list is a member because the combo uses it without owning it: it has to live as long as
    // the combo shows its images.
    m_imageList.Create(slike, 14, 1, RGB(192, 192, 192));
    m_comboPozicije.SetImageList(&m_imageList);
    SetDlgItemText(1165, gPyLang.Do(preuzima));
    SetDlgItemText(1166, gPyLang.Do(menja));
    CheckDlgButton(1165, BST_CHECKED);
}

// Rebuilds the array and the combo from the document's formworks. A null initial id, or one that
// prihvata rejects, leaves the combo without a choice (-1).
void CDlgPromenaOplateIPozicijeOsnova::NapuniOplate(
    const CId& inicijalnaOplata,
    const std::function<bool(CBaseManager& mgr, const COplata& oplata)>& prihvata)
{
    m_aOplate.RemoveAll();
    m_comboOplate.ResetContent();
    int izbor = -1;
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        const CId id = oplate->DajId(i);
        COplata* o = nullptr;
        Strict_OpenObjectR(mgr, id, o, __FILE__, __LINE__);
        if (prihvata(mgr, *o))
        {
            // The size before Add is the row this formwork is about to get. If the first of three
            // formworks is rejected and the third is the initial one, its row is 1, not 2.
            if (!inicijalnaOplata.IsNull() && id == inicijalnaOplata) izbor = (int)m_aOplate.GetSize();
            m_aOplate.Add(id);
            m_comboOplate.AddString(o->GetNazivSaRbr());
        }
        mgr.closeobj(o);
    }
    // The list is released before the document it was taken from is closed.
    oplate.reset();
    mgr.closeobj(d);
    m_comboOplate.SetCurSel(izbor);
}

// Besides returning the id, this sets the state of OK and of the positions combo, so it has to run
// after each change of the formwork choice, including the one made by NapuniOplate.
CId CDlgPromenaOplateIPozicijeOsnova::IzabranaOplata()
{
    const int izbor = m_comboOplate.GetCurSel();
    m_btnOk.EnableWindow(izbor >= 0);
    m_comboPozicije.EnableWindow(izbor >= 0);
    return izbor >= 0 ? m_aOplate[izbor] : CId();
}

void CDlgPromenaOplateIPozicijeOsnova::NemaMesta()
{
    CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"U izabranoj oplati nema dovoljan broj slobodnih "
                                              L"pozicija. Promena pozicija se nece izvrsiti."),
                                    ZA_PREVOD(L"Greska"), MB_ICONERROR, L"OK", L"", L"", L"");
}

// The formwork combo can report a change through this callback or as CBN_SELCHANGE in OnCommand;
// both end in the same handler.
void CDlgPromenaOplateIPozicijeOsnova::OnExtComboBoxSelChanged(int id, int)
{
    if (id == 1096) OnSelchangeOplata();
}

BOOL CDlgPromenaOplateIPozicijeOsnova::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == 1096) return OnSelchangeOplata(), TRUE;
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == 1089) return OnSelchangePozicija(), TRUE;
    // Everything but the two combo changes, OK and Cancel included, is left to the base class.
    return CDialog::OnCommand(wParam, lParam);
}
