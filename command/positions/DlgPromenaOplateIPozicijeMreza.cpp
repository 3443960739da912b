/*
 * Moves the selected meshes to a chosen formwork and position number. RazvrstajSelekciju finds
 * what the meshes have in common, starts m_manager with it and fills the formwork combo. A change
 * of formwork goes through the manager and then through OnSelchangePozicija, which shows the
 * decision buttons when the chosen number is taken. OnOK turns the number and the buttons into one
 * decision and leaves the move to the manager.
 */
#include "command/positions/DlgPromenaOplateIPozicijeMreza.h"
#include "command/positions/DlgPromenaOplateIPozicije.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "host/DocManager.h"
#include "os/System.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/StavrixMessageBox.h"

#include <memory>
#include <set>
#include <vector>

namespace
{
// Wraps the macro, which fills a typed pointer, so that opening can stand in an expression. The
// object stays open: the caller must pass it to closeobj of the same manager.
template <class T> T* Objekat(CBaseManager& mgr, const CId& id)
{
    T* p = nullptr;
    Strict_OpenObjectR(mgr, id, p, __FILE__, __LINE__);
    return p;
}
} // namespace

void gfnStartDlgPromenaOplateIPozicijeMreza(const CArray<CId>& selekcija)
{
    CDlgPromenaOplateIPozicijeOsnova::Pokreni<CDlgPromenaOplateIPozicijeMreza>(selekcija);
}

void CDlgPromenaOplateIPozicijeMreza::RegistrujResurse(HINSTANCE module)
{
    // The values follow the field order of SMestaSablona, and each RECT holds left, top, width and
    // height. OK at 393 with width 50 ends at 443, so Cancel can start at 449.
    RegistrujSablon(module, IDD,
                    {226, 16, {247, 41, 76, 35}, 258, {247, 82, 247, 60}, 254, 235, {393, 207, 50, 14}, 449});
}

CDlgPromenaOplateIPozicijeMreza::CDlgPromenaOplateIPozicijeMreza(const CArray<CId>& selekcija, CWnd* parent)
    : CDlgPromenaOplateIPozicijeOsnova(IDD, selekcija, parent), m_manager(m_comboPozicije)
{
    // The preview gets the address of the base's array, which the base constructor has already
    // filled and which outlives the preview.
    m_preview.PostaviPodatke(&m_aSelektovani);
}

void CDlgPromenaOplateIPozicijeMreza::DoDataExchange(CDataExchange* dx)
{
    CDlgPromenaOplateIPozicijeOsnova::DoDataExchange(dx);
    DDX_Control(dx, 1016, m_preview);
}

BOOL CDlgPromenaOplateIPozicijeMreza::OnInitDialog()
{
    CDialog::OnInitDialog();
    Pripremi(CDlgPromenaOplateIPozicije::kBitmapSlika,
             ZA_PREVOD(L"Selektovani entiteti preuzece karakteristike pozicije u koju se ubacuju"),
             ZA_PREVOD(L"Selektovani entiteti promenice karakteristike pozicije u koju se ubacuju"));
    // This must precede both handlers, as it starts the manager and fills the combo they read.
    // OnSelchangePozicija is also called directly because OnSelchangeOplata returns early when no
    // formwork is chosen, and the decision buttons would then stay visible.
    RazvrstajSelekciju();
    OnSelchangeOplata();
    OnSelchangePozicija();
    m_preview.RequestRedraw();
    return TRUE;
}

// Compares each mesh with the first one and returns the filter used. For meshes in positions A, A
// and B of one formwork, the formwork is kept, the position becomes null and m_nBrojPozicija is 2.
int CDlgPromenaOplateIPozicijeMreza::RazvrstajSelekciju()
{
    CId oplata, pozicija;
    bool imaOplatu = true, imaPoziciju = true;
    std::set<CId> pozicije;
    {
        CBaseManager mgr;
        for (int i = 0; i < m_aSelektovani.GetSize(); ++i)
        {
            AInstanca* e = nullptr;
            Strict_OpenEntityR(mgr, m_aSelektovani[i], e, __FILE__, __LINE__);
            // The chain goes upwards: the mesh's parent is its position, whose parent is the
            // formwork. Each object is closed once its parent's id has been read.
            const CId idPozicije = e->GetParent();
            mgr.closeent(e);
            auto* p = Objekat<CPozicijaMreze>(mgr, idPozicije);
            const CId idOplate = p->GetParent();
            mgr.closeobj(p);
            pozicije.insert(idPozicije);
            if (i == 0)
            {
                oplata = idOplate;
                pozicija = idPozicije;
                continue;
            }
            if (idOplate != oplata) imaOplatu = false;
            if (idPozicije != pozicija) imaPoziciju = false;
        }
    }
    m_nBrojPozicija = (int)pozicije.size();
    m_bViseOdJednePozicije = m_nBrojPozicija > 1 ? 1 : 0;
    const int filter = CManagerZaPromenuPozicijaMreze::kfSlobodne | CManagerZaPromenuPozicijaMreze::kfZauzete;
    // A null id stands for "differs within the selection". With a null formwork the combo starts
    // without a choice, and OK stays disabled until the user makes one.
    if (!imaOplatu) oplata = CId();
    if (!imaPoziciju) pozicija = CId();
    m_manager.Init(oplata, pozicija, filter);
    NapuniOplate(filter, oplata);
    CString opis = CString(gPyLang.Do(L"Moguce je promeniti poziciju selektovanih entiteta u:")) + L"\r\n";
    opis += CString(gPyLang.Do(L"SLOBODNE POZICIJE")) + L"\r\n";
    opis += CString(gPyLang.Do(L"ZAUZETE POZICIJE")) + L"\r\n";
    if (m_stOpis.m_hWnd) m_stOpis.SetWindowText(opis);
    return filter;
}

void CDlgPromenaOplateIPozicijeMreza::NapuniOplate(int filter, const CId& inicijalnaOplata)
{
    CDlgPromenaOplateIPozicijeOsnova::NapuniOplate(
        inicijalnaOplata,
        [filter](CBaseManager&, const COplata& o)
        {
            // Bit 0x1 accepts a formwork with room left, bit 0x2 one that already has positions.
            // The temporary unique_ptr frees the list as soon as it is counted.
            const int broj = std::unique_ptr<AObjectIdArray>(o.ObjectArrayR(1))->BrojElemenata();
            return ((filter & 0x1) && broj < CManagerZaPromenuPozicijaMreze::kBrojPozicija) ||
                   ((filter & 0x2) && broj > 0);
        });
}

void CDlgPromenaOplateIPozicijeMreza::OnSelchangeOplata()
{
    const CId oplata = IzabranaOplata();
    if (oplata.IsNull()) return;
    m_manager.PromeniOplatu(oplata);
    OnSelchangePozicija();
}

void CDlgPromenaOplateIPozicijeMreza::OnSelchangePozicija()
{
    // An earlier choice may have disabled this button, so it is enabled again before the new
    // number is judged.
    GetDlgItem(1166)->EnableWindow(TRUE);
    const int n = m_manager.GetCurPozNo();
    const bool prikazi = n > 0 && m_manager.Zauzeta(n) && !m_manager.Inicijalna(n);
    for (int id : {1165, 1166, 1167})
        GetDlgItem(id)->ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
    // Meshes from several positions can only join the existing one, so 1165 is forced and OnOK
    // will read eUbaciUPostojecu.
    if (prikazi && m_bViseOdJednePozicije)
    {
        GetDlgItem(1166)->EnableWindow(FALSE);
        CheckDlgButton(1165, BST_CHECKED);
        CheckDlgButton(1166, BST_UNCHECKED);
    }
}

void CDlgPromenaOplateIPozicijeMreza::OnOK()
{
    if (m_comboOplate.GetCurSel() < 0) return;
    using M = CManagerZaPromenuPozicija;
    const int n = m_manager.GetCurPozNo();
    // The new position is the default: it also covers no chosen number, a free number and the
    // selection's own initial number, for which the decision buttons are hidden.
    M::eOdluka odluka = M::eNovaPozicija;
    if (n >= 1 && m_manager.Zauzeta(n) && !m_manager.Inicijalna(n))
        odluka = IsDlgButtonChecked(1165) == BST_CHECKED ? M::eUbaciUPostojecu : M::eIzmeniPostojecu;
    if (odluka == M::eNovaPozicija)
    {
        // A full formwork would take no copy: the meshes would stay where they are, unsaid.
        int slobodnih = 0;
        // One free number is needed for each distinct source position, not for each mesh. Five
        // meshes from 2 positions with 1 number free give the message, and the dialog stays open.
        for (int k = 1; k <= CManagerZaPromenuPozicijaMreze::kBrojPozicija; ++k)
            slobodnih += m_manager.Zauzeta(k) ? 0 : 1;
        if (slobodnih < m_nBrojPozicija) return NemaMesta();
    }
    CArray<CId, CId> mreze;
    for (int i = 0; i < m_aSelektovani.GetSize(); ++i)
        mreze.Add(m_aSelektovani[i]);
    m_manager.PromenaPozicijeIzKomande(mreze, odluka);
    m_manager.PoplocajPromenjene();
    EndDialog(IDOK);
}
