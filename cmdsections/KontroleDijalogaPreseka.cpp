#include "cmdsections/KontroleDijalogaPreseka.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "command/core/BiracStilaKotePoprecnogPresekaSaPreviewom.h"
#include "command/core/KomboOplataIStilova.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/Id.h"
#include "coresvc/OCArray.h"
#include "entitystore/PozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/HostAppServices.h"
#include "coresvc/Translator.h"
#include "uicontrols/StavrixMessageBox.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"

void CKontroleDijalogaPreseka::PopuniKomentare(CComboBox& cb)
{
    cb.ResetContent();
    if (gBazaKomentara.GetSize() == 0) cb.AddString(L"");
    for (int i = 0; i < gBazaKomentara.GetSize(); ++i)
        cb.AddString(gBazaKomentara[i]);
}

bool CKontroleDijalogaPreseka::IzaberiStil(const FnStilovi& fn,
                                           CBiracStilaKotePoprecnogPresekaSaPreviewom& birac, CString& stil)
{
    if (!fn) return false;
    const int indeks = fn(PoprecniPresek, stil);
    if (indeks < 0) return false;
    birac.OnInitDialog();
    birac.PostaviStil(CKomboOplataIStilova::ImeStila(PoprecniPresek, indeks));
    stil = birac.UzmiIzabraniStil();
    return true;
}

void CKontroleDijalogaPreseka::SpecifikacijaPoPoziciji(CDialog& dlg, int id, bool konstantna, bool& zapamcena)
{
    CWnd* box = dlg.GetDlgItem(id);
    const bool bioOnemogucen = box && !box->IsWindowEnabled();
    if (konstantna)
    {
        if (box) box->EnableWindow(TRUE);
        if (bioOnemogucen) dlg.CheckDlgButton(id, zapamcena ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    if (!bioOnemogucen) zapamcena = dlg.IsDlgButtonChecked(id) == BST_CHECKED;
    dlg.CheckDlgButton(id, BST_UNCHECKED);
    if (box) box->EnableWindow(FALSE);
}

void CKontroleDijalogaPreseka::JedinicnoMapiranje(CCmndGfxContext* gc)
{
    if (!gc) return;
    CMapping2d3d m = gc->GetMapping2d3d();
    CTransform J;
    J.SetJed();
    m.SetTransform(J);
    gc->SetMapping2d3d(m);
}

bool CKontroleDijalogaPreseka::PodaciPozicije(const CId& pozicija, int& uzengija, int& kukaPocetak,
                                              int& kukaKraj)
{
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return false;
    uzengija = p->GetUzengija() ? 1 : 0;
    kukaPocetak = p->GetTipKuke(0);
    kukaKraj = p->GetTipKuke(1);
    mgr.closeobj(p);
    return true;
}

bool CKontroleDijalogaPreseka::PozicijaZaPresek(const CId& pozicija)
{
    if (pozicija.IsNull()) return true;
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return true;
    CString celik = p->GetStrCelik(), precnik = p->GetStrOblArm();
    mgr.closeobj(p);
    if (!celik.Trim().IsEmpty() && !precnik.Trim().IsEmpty()) return true;
    CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Pozicija nema vrstu celika ili precnik: izaberite drugu."),
                                    gPyLang.Do(L"Greska"), MB_OK | MB_ICONERROR);
    return false;
}

void CKontroleDijalogaPreseka::IstaknuteSipke(CCmndGfxContext* gc, int vrsta, const CId& oplata,
                                              const OCArray<CId>& ids)
{
    CHighlightedRedrawUtility::CIstaknute istaknute;
    CHighlightedRedrawUtility::CSavijanja savijanja;
    istaknute.InitHashTable(17);
    savijanja.InitHashTable(17);
    for (int i = 0; i < ids.GetSize(); ++i)
        istaknute.SetAt(ids[i].AsInt64(), 0);
    CId o = oplata;
    CHighlightedRedrawUtility::HighlightedRedraw(gc, vrsta, o, istaknute, savijanja);
}
