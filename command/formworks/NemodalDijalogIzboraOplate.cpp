#include "command/formworks/NemodalDijalogIzboraOplate.h"
#include "command/core/Ads.h"
#include "command/formworks/DocReactor.h"
#include "command/formworks/SelectionConditionPomocneLinije.h"
#include "command/core/ZakljucavanjeDokumenta.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Reprezent.h"
#include "entitystore/S4Entity.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "host/AcEditor.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/HostAppServices.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/UiControlsUtil.h"

#include <memory>
#include <vector>

namespace
{
using Dlg = CIzborOplateNemodDlg;

ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = Dlg::IDD;
    t.caption = ZA_PREVOD(L"Pregledac oplata");
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 293, 79};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // The combo at its closed height; its list (72 high) drops over what lies below.
    t.items.push_back(
        {L"ComboBox", L"", Dlg::kLista, tab | CBS_DROPDOWNLIST | WS_VSCROLL, 0, RECT{13, 17, 228, 12}});
    t.items.push_back({L"Static", L"", Dlg::kKolicina, v | SS_RIGHT, 0, RECT{248, 19, 32, 8}});
    const struct
    {
        int id, x, w;
        const wchar_t* tekst;
    } dugmad[] = {
        {Dlg::kVidljivost, 12, 22, L""},      {Dlg::kSveVidljive, 44, 22, L""},
        {Dlg::kSveNevidljive, 76, 22, L""},   {Dlg::kIzvestaj, 108, 22, L""},
        {Dlg::kIzvestajJednog, 140, 22, L""}, {Dlg::kSaCrteza, 176, 109, ZA_PREVOD(L"Preuzmi sa crteza")}};
    for (const auto& d : dugmad)
        t.items.push_back({L"Button", d.tekst, d.id, tab | BS_PUSHBUTTON, 0, RECT{d.x, 47, d.w, 16}});
    // Enter presses this hidden, disabled default button: nothing happens.
    t.items.push_back({L"Button", L"", Dlg::kPodrazumevano, WS_CHILD | WS_DISABLED | BS_DEFPUSHBUTTON, 0,
                       RECT{188, 37, 6, 16}});
    // The group box last, under the controls it frames.
    t.items.push_back({L"Button", ZA_PREVOD(L"Oplata"), -1, v | BS_GROUPBOX, 0, RECT{7, 6, 278, 31}});
    return t;
}

// The browser's database reactor: a changed or erased document or formwork refreshes the list.
class CDbModReactor : public AcDbDatabaseReactor
{
public:
    void objectModified(const AcDbDatabase*, const AcDbObject* objekat) override { Javi(objekat, objekat); }
    void objectErased(const AcDbDatabase*, const AcDbObject* objekat, bool) override
    {
        Javi(objekat, nullptr);
    }
    void goodbye(const AcDbDatabase* db) override;

private:
    static void Javi(const AcDbObject* objekat, const AcDbObject* promenjen);
};

// The editor reactor; it carries nothing of the browser.
class CEdReactor : public AcEditorReactor
{
};

CIzborOplateNemodDlg* gpPregledac = nullptr;
CPoint gPolozaj(100, 100);
bool gbAktivan = false;
int gbPotisni = 0;
CDbModReactor* gpReaktorBaze = nullptr;
AcDbDatabase* gpBazaReaktora = nullptr;
CEdReactor* gpReaktorEditora = nullptr;

// Removes the database reactor from its drawing and deletes it.
void UkloniReaktorBaze();

void CDbModReactor::goodbye(const AcDbDatabase* db)
{
    // The drawing goes: the reactor goes with it.
    if (this == gpReaktorBaze && db == gpBazaReaktora) UkloniReaktorBaze();
}

void UkloniReaktorBaze()
{
    if (!gpReaktorBaze) return;
    gpBazaReaktora->removeReactor(gpReaktorBaze);
    delete gpReaktorBaze;
    gpReaktorBaze = nullptr;
    gpBazaReaktora = nullptr;
}

void CDbModReactor::Javi(const AcDbObject* objekat, const AcDbObject* promenjen)
{
    if (!gpPregledac || !objekat) return;
    if (!dynamic_cast<const CDokument*>(objekat) && !dynamic_cast<const COplata*>(objekat)) return;
    AcAxDocLock zakljucavanje(objekat->objectId());
    if (zakljucavanje.lockStatus() == Acad::eOk) RefreshFormworkList(promenjen);
}

// The suppress flag set for a handler's change, the value it found restored at the end.
class CPotiskivanje
{
public:
    CPotiskivanje() : m_nStaro(gbPotisni) { gbPotisni = 1; }
    ~CPotiskivanje() { gbPotisni = m_nStaro; }
    CPotiskivanje(const CPotiskivanje&) = delete;
    CPotiskivanje& operator=(const CPotiskivanje&) = delete;

private:
    int m_nStaro;
};

// The document lock of a browser handler: taken when nobody holds it. The handler may change the
// drawing only when it holds the lock or the lock was held already; a lock refused because the
// document is held elsewhere allows reading only.
class COpsegDokumenta
{
public:
    bool ImaDokument() const { return m_pDokument != nullptr; }
    bool SmeDaMenja() const { return m_pDokument && (m_zakljucavanje.Zakljucao() || m_bVecZakljucan); }

private:
    AcApDocument* m_pDokument = acDocManager->curDocument();
    bool m_bVecZakljucan = m_pDokument && m_pDokument->myLockMode() != AcAp::kNotLocked;
    CZakljucavanjeDokumenta m_zakljucavanje;
};

void FokusGlavnomProzoru()
{
    acedGetAcadFrame()->SetFocus();
}

// The formwork of an open object that should be one; null for another class.
COplata* KaoOplata(S4Object* o)
{
    return dynamic_cast<COplata*>(o);
}
} // namespace

CIzborOplateNemodDlg::CIzborOplateNemodDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CIzborOplateNemodDlg::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

void CIzborOplateNemodDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kLista, m_lista);
    DDX_Control(dx, kVidljivost, m_btnVidljivost);
    DDX_Control(dx, kIzvestaj, m_btnIzvestaj);
    DDX_Control(dx, kSveVidljive, m_btnSveVidljive);
    DDX_Control(dx, kSveNevidljive, m_btnSveNevidljive);
    DDX_Control(dx, kIzvestajJednog, m_btnIzvestajJednog);
    DDX_Control(dx, kSaCrteza, m_btnSaCrteza);
}

BOOL CIzborOplateNemodDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    OsveziListu(nullptr);
    m_btnIzvestaj.SetIcon(CButtonST::hIconIzvestajOplate);
    m_btnIzvestajJednog.SetIcon(CButtonST::hIconIzvestajJedneOplate);
    m_btnSveVidljive.SetIcon(CButtonST::hIconVidljivoSve);
    m_btnSveNevidljive.SetIcon(CButtonST::hIconNevidljivoSve);
    m_btnSaCrteza.SetIcon(CButtonST::hIconPotraga);
    return TRUE;
}

BOOL CIzborOplateNemodDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_ACAD_KEEPFOCUS)
    {
        *result = TRUE;
        return TRUE;
    }
    return CDialog::OnWndMsg(message, wParam, lParam, result);
}

BOOL CIzborOplateNemodDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (id == kLista && kod == CBN_SELCHANGE)
    {
        OnIzborUListi();
        return TRUE;
    }
    if (kod == BN_CLICKED) switch (id)
        {
        case kVidljivost:
            OnVidljivost();
            return TRUE;
        case kSveVidljive:
            OnSve(1);
            return TRUE;
        case kSveNevidljive:
            OnSve(0);
            return TRUE;
        case kIzvestaj:
            OnIzvestaj(0);
            return TRUE;
        case kIzvestajJednog:
            OnIzvestaj(1);
            return TRUE;
        case kSaCrteza:
            OnSaCrteza();
            return TRUE;
        }
    return CDialog::OnCommand(wParam, lParam);
}

void CIzborOplateNemodDlg::OnClose()
{
    if (m_bIzborUToku) return;
    gbAktivan = false;
    DetachDatabaseReactor(acdbHostApplicationServices()->workingDatabase());
    CDialog::OnClose();
    // Deletes this object: nothing of it is touched afterwards.
    CloseFormworkBrowser();
}

void CIzborOplateNemodDlg::OsveziStanjaKontrola()
{
    const BOOL ukljucene = !m_bIzborUToku && m_arrRedovi.GetSize() > 0;
    for (CWnd* k : std::initializer_list<CWnd*>{&m_lista, &m_btnVidljivost, &m_btnIzvestaj, &m_btnSveVidljive,
                                                &m_btnSveNevidljive, &m_btnIzvestajJednog, &m_btnSaCrteza})
        if (k->m_hWnd) k->EnableWindow(ukljucene);
}

void CIzborOplateNemodDlg::PostaviIzborUToku(int izbor)
{
    izbor = izbor ? 1 : 0;
    if (izbor == m_bIzborUToku) return;
    m_bIzborUToku = izbor;
    OsveziStanjaKontrola();
}

void CIzborOplateNemodDlg::IsprazniListu()
{
    if (m_lista.m_hWnd) m_lista.ResetContent();
    m_arrRedovi.RemoveAll();
    OsveziStanjaKontrola();
}

void CIzborOplateNemodDlg::OsveziListu(const AcDbObject* promenjen)
{
    if (gbPotisni) return;
    if (!acDocManager->curDocument())
    {
        IsprazniListu();
        return;
    }
    COpsegDokumenta opseg;
    CArray<CPodaciOplate, CPodaciOplate const&> stari;
    stari.Copy(m_arrRedovi);
    int tekucaVidljiva = 0, tekuci = -1;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta))
        {
            IsprazniListu();
            return;
        }
        CDokument* d = CDokument::getR(mgr);
        const bool svoj = d != nullptr;
        if (!d) d = const_cast<CDokument*>(dynamic_cast<const CDokument*>(promenjen));
        if (!d)
        {
            IsprazniListu();
            return;
        }
        const CId tekucaOplata = d->GetTekucaOplata();
        std::vector<CId> deca;
        {
            std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
            for (int i = 0; i < oplate->BrojElemenata(); ++i)
                deca.push_back(oplate->DajId(i));
        }
        if (svoj) mgr.closeobj(d);
        const int n = (int)deca.size();
        // First pass: every child opens and the ordinals are 0..n-1, each once.
        std::vector<char> zauzet(n, 0);
        bool neotvorena = false, redniUpotrebljivi = true;
        for (int i = 0; i < n && redniUpotrebljivi; ++i)
        {
            S4Object* o = mgr.getobjR(deca[i]);
            COplata* oplata = KaoOplata(o);
            if (!oplata)
                neotvorena = true;
            else
            {
                const int r = oplata->GetRedniBroj();
                if (r < 0 || r >= n || zauzet[r])
                    redniUpotrebljivi = false;
                else
                    zauzet[r] = 1;
            }
            mgr.closeobj(o);
        }
        // A formwork that cannot be opened: the list stays as it was.
        if (neotvorena) return;
        if (!redniUpotrebljivi)
        {
            IsprazniListu();
            return;
        }
        m_arrRedovi.SetSize(n);
        for (int i = 0; i < n; ++i)
        {
            COplata* pOplata = KaoOplata(mgr.getobjR(deca[i]));
            S4_ASSERT(pOplata != NULL);
            const int nIndex = pOplata->GetRedniBroj();
            S4_ASSERT(nIndex >= 0 && nIndex < n);
            CPodaciOplate& red = m_arrRedovi[nIndex];
            red.m_id = deca[i];
            red.m_strNaziv = pOplata->GetNaziv();
            red.m_nRedniBroj = nIndex;
            red.m_bVidljiva = pOplata->GetVidljiv() ? 1 : 0;
            red.m_nKolicina = pOplata->GetKolicina();
            if (red.m_id == tekucaOplata)
            {
                tekuci = nIndex;
                tekucaVidljiva = red.m_bVidljiva;
            }
            mgr.closeobj(pOplata);
        }
    }
    m_bTekucaVidljiva = tekucaVidljiva;
    const int n = (int)m_arrRedovi.GetSize();
    bool isti = n == stari.GetSize() && n == m_lista.GetCount();
    for (int i = 0; isti && i < n; ++i)
        isti = m_arrRedovi[i] == stari[i];
    if (isti)
    {
        PrikaziTekucu(tekuci);
        return;
    }
    ++m_nPopuna;
    m_lista.ResetContent();
    for (int i = 0; i < n; ++i)
    {
        CString tekst;
        tekst.Format(L"%d. %s", m_arrRedovi[i].m_nRedniBroj + 1, m_arrRedovi[i].m_strNaziv.GetString());
        m_lista.AddString(tekst);
    }
    PrikaziTekucu(tekuci);
    OsveziStanjaKontrola();
}

void CIzborOplateNemodDlg::PrikaziTekucu(int tekuci)
{
    m_lista.SetCurSel(tekuci);
    // The icon and the quantity follow the selection also when only it changed.
    if (tekuci >= 0)
        OsveziIkoneIKolicinu();
    else
    {
        m_btnVidljivost.SetIcon(nullptr);
        SetDlgItemText(kKolicina, L"");
    }
}

void CIzborOplateNemodDlg::OsveziIkoneIKolicinu()
{
    COpsegDokumenta opseg;
    m_btnVidljivost.SetIcon(m_bTekucaVidljiva ? CButtonST::hIconPromenaVidljivostiOplate
                                              : CButtonST::hIconPromenaVidljivostiOplate2);
    const int izbor = m_lista.GetCurSel();
    CString kolicina;
    if (izbor >= 0 && izbor < m_arrRedovi.GetSize() && m_arrRedovi[izbor].m_nKolicina != 1)
        kolicina.Format(L"x %d", m_arrRedovi[izbor].m_nKolicina);
    SetDlgItemText(kKolicina, kolicina);
}

void CIzborOplateNemodDlg::OnIzborUListi()
{
    COpsegDokumenta opseg;
    CPotiskivanje potiskivanje;
    const int izbor = m_lista.GetCurSel();
    if (opseg.SmeDaMenja() && izbor >= 0 && izbor < m_arrRedovi.GetSize())
    {
        const CId id = m_arrRedovi[izbor].m_id;
        CBaseManager mgr(id.GetObjectId().database(), etlLevel1);
        // A row left from an abandoned refresh may name an erased formwork: nothing changes.
        if (COplata* oplata = KaoOplata(mgr.getobjR(id)))
        {
            const int vidljiva = oplata->GetVidljiv() ? 1 : 0;
            mgr.closeobj(oplata);
            CDokument* d = CDokument::getR(mgr);
            const bool razlicita = d && d->GetTekucaOplata() != id;
            mgr.closeobj(d);
            if (razlicita)
                if (CDokument* w = CDokument::getW(mgr))
                {
                    w->SetTekucaOplata(id);
                    mgr.closeobj(w);
                    m_bTekucaVidljiva = vidljiva;
                }
        }
    }
    OsveziIkoneIKolicinu();
    FokusGlavnomProzoru();
}

bool CIzborOplateNemodDlg::IzaberiOplatu(const CId& oplata)
{
    for (int i = 0; i < m_arrRedovi.GetSize(); ++i)
        if (m_arrRedovi[i].m_id == oplata)
        {
            if (m_lista.GetCurSel() == i) return false;
            m_lista.SetCurSel(i);
            OnIzborUListi();
            return true;
        }
    return false;
}

void CIzborOplateNemodDlg::OnVidljivost()
{
    COpsegDokumenta opseg;
    CPotiskivanje potiskivanje;
    const int izbor = m_lista.GetCurSel();
    if (opseg.SmeDaMenja() && izbor >= 0 && izbor < m_arrRedovi.GetSize())
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (COplata* oplata = KaoOplata(mgr.getobjW(m_arrRedovi[izbor].m_id)))
        {
            m_bTekucaVidljiva = !m_bTekucaVidljiva;
            oplata->SetVidljiv(oplata->GetVidljiv() ? 0 : 1);
            m_arrRedovi[izbor].m_bVidljiva = oplata->GetVidljiv() ? 1 : 0;
            mgr.closeobj(oplata);
        }
        RegenEntities(true);
        FokusGlavnomProzoru();
        OsveziIkoneIKolicinu();
    }
    FokusGlavnomProzoru();
}

void CIzborOplateNemodDlg::OnSve(int vidljive)
{
    COpsegDokumenta opseg;
    CPotiskivanje potiskivanje;
    if (opseg.SmeDaMenja())
    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int i = 0; i < m_arrRedovi.GetSize(); ++i)
        {
            S4Object* o = mgr.getobjR(m_arrRedovi[i].m_id);
            const bool razlikuje = o && (o->GetVidljiv() ? 1 : 0) != vidljive;
            mgr.closeobj(o);
            if (!razlikuje) continue;
            if (S4Object* w = mgr.getobjW(m_arrRedovi[i].m_id))
            {
                w->SetVidljiv(vidljive);
                m_arrRedovi[i].m_bVidljiva = vidljive;
                mgr.closeobj(w);
            }
        }
        if (m_lista.GetCurSel() >= 0) m_bTekucaVidljiva = vidljive;
        RegenEntities(true);
        FokusGlavnomProzoru();
        OsveziIkoneIKolicinu();
    }
    FokusGlavnomProzoru();
}

void CIzborOplateNemodDlg::OnIzvestaj(int jedanKomad)
{
    COpsegDokumenta opseg;
    const int izbor = m_lista.GetCurSel();
    if (izbor >= 0 && izbor < m_arrRedovi.GetSize() &&
        CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate)
        CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate(m_arrRedovi[izbor].m_id, jedanKomad);
}

void CIzborOplateNemodDlg::OnSaCrteza()
{
    if (AcApDocument* dokument = acDocManager->curDocument())
        acDocManager->sendStringToExecute(dokument, L"'ZVXPKOPL ", true, false, true);
    FokusGlavnomProzoru();
}

// ---- the module's functions

CIzborOplateNemodDlg* PregledacOplata()
{
    return gpPregledac;
}

CPoint& PolozajPregledacaOplata()
{
    return gPolozaj;
}

AcDbDatabase* BazaReaktoraPregledaca()
{
    return gpReaktorBaze ? gpBazaReaktora : nullptr;
}

bool PostojiReaktorEditoraPregledaca()
{
    return gpReaktorEditora != nullptr;
}

bool& AktivanPregledacOplata()
{
    return gbAktivan;
}

int OpenFormworkBrowser()
{
    if (gpPregledac) return 1;
    CResourceScope resursi(AfxGetInstanceHandle());
    const CRect radna = CUiControlsUtil::GetWorkAreaRect(adsw_acadMainWnd());
    if (!radna.PtInRect(gPolozaj))
        gPolozaj =
            CPoint(radna.left + (radna.right - radna.left) / 8, radna.top + (radna.bottom - radna.top) / 5);
    CWnd* okvir = acedGetAcadFrame();
    auto prozor = std::make_unique<CIzborOplateNemodDlg>(okvir);
    gpPregledac = prozor.get();
    if (!prozor->Create(CIzborOplateNemodDlg::IDD, okvir))
    {
        gpPregledac = nullptr;
        return 0;
    }
    prozor->SetWindowPos(nullptr, gPolozaj.x, gPolozaj.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    prozor->ShowWindow(SW_SHOW);
    prozor.release();
    FokusGlavnomProzoru();
    return 1;
}

int CloseFormworkBrowser()
{
    if (!gpPregledac) return 1;
    CResourceScope resursi(AfxGetInstanceHandle());
    CRect r;
    gpPregledac->GetWindowRect(&r);
    gPolozaj = r.TopLeft();
    if (gpReaktorBaze) DetachDatabaseReactor(gpBazaReaktora);
    const BOOL unisten = gpPregledac->DestroyWindow();
    if (unisten)
    {
        delete gpPregledac;
        gpPregledac = nullptr;
    }
    return unisten ? 1 : 0;
}

void RemoveEditorReactor()
{
    if (!gpReaktorEditora) return;
    acedEditor->removeReactor(gpReaktorEditora);
    delete gpReaktorEditora;
    gpReaktorEditora = nullptr;
}

void AttachDatabaseReactor(AcDbDatabase* db)
{
    if (!gbAktivan)
    {
        CloseFormworkBrowser();
        return;
    }
    CZakljucavanjeDokumenta zakljucavanje;
    UkloniReaktorBaze();
    if (db)
    {
        gpReaktorBaze = new CDbModReactor;
        gpBazaReaktora = db;
        db->addReactor(gpReaktorBaze);
    }
    acedPostCommandPrompt();
}

void DetachDatabaseReactor(AcDbDatabase* db)
{
    CZakljucavanjeDokumenta zakljucavanje;
    if (db == gpBazaReaktora) UkloniReaktorBaze();
    acedPostCommandPrompt();
}

void RefreshFormworkList(const AcDbObject* promenjen)
{
    if (gpPregledac) gpPregledac->OsveziListu(promenjen);
}

void ClearFormworkList()
{
    if (gpPregledac) gpPregledac->IsprazniListu();
}

int ResolveFormworkOfEntity(const CId& entitet, CId& pozicija, CId& oplata)
{
    pozicija = CId();
    oplata = CId();
    CBaseManager mgr(nullptr, etlLevel1);
    S4Entity* e = mgr.getentR(entitet);
    if (auto* specifikator = dynamic_cast<CSpecifikator*>(e))
    {
        const CId oznacen = specifikator->GetEntity();
        mgr.closeent(e);
        return ResolveFormworkOfEntity(oznacen, pozicija, oplata);
    }
    int rezultat = 0;
    if (auto* montazna = dynamic_cast<CMontaznaArmatura*>(e))
    {
        S4Object* roditelj = mgr.getobjR(montazna->GetParent());
        if (dynamic_cast<COplata*>(roditelj))
        {
            oplata = montazna->GetParent();
            rezultat = 1;
        }
        mgr.closeobj(roditelj);
    }
    else if (auto* instanca = dynamic_cast<AInstanca*>(e); instanca && !instanca->GetParent().IsNull())
    {
        S4Object* roditelj = mgr.getobjR(instanca->GetParent());
        if (dynamic_cast<APozicijaSipke*>(roditelj) || dynamic_cast<CPozicijaMreze*>(roditelj))
        {
            pozicija = instanca->GetParent();
            S4Object* o = mgr.getobjR(roditelj->GetParent());
            if (dynamic_cast<COplata*>(o))
            {
                oplata = roditelj->GetParent();
                rezultat = 1;
            }
            mgr.closeobj(o);
        }
        mgr.closeobj(roditelj);
    }
    mgr.closeent(e);
    return rezultat;
}

void KomandaPregledacOplata()
{
    if (gbAktivan) return;
    gbAktivan = true;
    AttachDatabaseReactor(acdbHostApplicationServices()->workingDatabase());
    if (!gpReaktorEditora)
    {
        gpReaktorEditora = new CEdReactor;
        acedEditor->addReactor(gpReaktorEditora);
    }
    OpenFormworkBrowser();
}

void KomandaIzborOplateSaCrteza()
{
    if (!gpPregledac || gpPregledac->IzborUToku()) return;
    gpPregledac->PostaviIzborUToku(1);
    FokusGlavnomProzoru();
    OCArray<AcRxClass*> klase;
    for (AcRxClass* k :
         {CSipka::desc(), CReprezent::desc(), CSpecifikator::desc(), CKonstSerijaUosnovi::desc(),
          CPromSerijaUosnovi::desc(), CKonstSerijaUpoduznomPreseku::desc(),
          CPromSerijaUpoduznomPreseku::desc(), CKonstSerijaUpoprecnomPreseku::desc(),
          CPromSerijaUpoprecnomPreseku::desc(), CPoprecniPresek::desc(), CMreza::desc(),
          CMrezaUPreseku::desc(), CMontaznaArmatura::desc()})
        klase.Add(k);
    CTacka tacka;
    const CId entitet = CAds::SelectEntity(ZA_PREVOD(L"Selektovanje sipke ili mreze"), klase, tacka);
    CId pozicija, oplata;
    // The pick may have run while the user closed the module.
    if (gpPregledac && !entitet.IsNull() && ResolveFormworkOfEntity(entitet, pozicija, oplata))
        gpPregledac->IzaberiOplatu(oplata);
    if (gpPregledac) gpPregledac->PostaviIzborUToku(0);
}
