/*
 * Shows the drawing's cutting-plan settings as check boxes, writes them back when they differ, and
 * searches for an order of the current formwork's positions that uses fewer sheets. An array of
 * four integers, in the order of the check boxes, carries the settings between the drawing, the
 * dialog and the description line. Accepting and searching both go through the same saving step,
 * which also resets the cutting indices. The search compares the sheet counts of the present and
 * the best arrangement and renumbers the positions only after the user agrees.
 */
#include "cmdmeshes/PodesavanjePlanaSecenjaDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "classlib/CArray.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/PozicijaMreze.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Index i here is the same setting as index i in the integer arrays; a new order must be made in
// the reading and writing functions as well.
const int kProvere[4] = {CPodesavanjePlanaSecenjaDlg::kJedinstven, CPodesavanjePlanaSecenjaDlg::kParcad,
                         CPodesavanjePlanaSecenjaDlg::kBoljiAlgoritam,
                         CPodesavanjePlanaSecenjaDlg::kSavijanje};

// Without a document the array is left untouched, so callers pass one that is already zeroed.
void Procitaj(int podesavanja[4])
{
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    podesavanja[0] = d->GetJedinstvenPlanSecenjaMreza();
    podesavanja[1] = d->GetIskoristiParcadUDrugojPoziciji();
    podesavanja[2] = d->DajBoljiAliSporAlgZaPlanSec();
    podesavanja[3] = d->DajSavijanjeMrezUPreseku();
    mgr.closeobj(d);
}
} // namespace

// Writes without comparing. The comparison and the reset of the cutting indices are the work of
// SacuvajPodesavanja.
void UpisiPodesavanjaPlanaSecenja(const int podesavanja[4])
{
    CBaseManager mgr(nullptr, etlLevel1);
    CDokument* d = CDokument::getW(mgr);
    if (!d) return;
    d->SetJedinstvenPlanSecenjaMreza(podesavanja[0]);
    d->SetIskoristiParcadUDrugojPoziciji(podesavanja[1]);
    d->PostaviBoljiAliSporAlgZaPlanSec(podesavanja[2]);
    d->PostaviSavijanjeMrezUPreseku(podesavanja[3]);
    mgr.closeobj(d);
}

void CPodesavanjePlanaSecenjaDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Podesavanje plana secenja"), 300, 150, 60);
    s.DodajPotvrdu(kJedinstven, ZA_PREVOD(L"Jedinstveni plan secenja za sve oplate"), 10, 10, 280,
                   BS_AUTOCHECKBOX);
    s.DodajPotvrdu(
        kParcad,
        ZA_PREVOD(L"Neugradjenu parcad iz jedne pozicije pokusati ugraditi u drugu poziciju iste oplate"), 10,
        26, 280, BS_AUTOCHECKBOX);
    s.DodajDugme(kBoljiRedosled, ZA_PREVOD(L"Potraziti bolji redosled pozicija tekuce oplate"), 30, 40, 200,
                 14);
    s.DodajPotvrdu(kBoljiAlgoritam, ZA_PREVOD(L"Optimalniji ali sporiji algoritam za plan secenja"), 10, 60,
                   280, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kSavijanje, ZA_PREVOD(L"Pri izradi plana secenja uzeti u obzir savijanje mreza"), 10, 76,
                   280, BS_AUTOCHECKBOX);
    s.DodajTekst(
        -1,
        ZA_PREVOD(L"Svaka promena u planu secenja mreza izazvace uskladjivanje indeksa secenja tabli prema "
                  L"novom planu secenja."),
        10, 94, 280);
    s.Registruj(module, 95, 126, 2106, L"Def");
}

CPodesavanjePlanaSecenjaDlg::CPodesavanjePlanaSecenjaDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CPodesavanjePlanaSecenjaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kBoljiRedosled, m_btnRedosled);
}

bool CPodesavanjePlanaSecenjaDlg::Oznacen(int id) const
{
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

BOOL CPodesavanjePlanaSecenjaDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    Procitaj(m_procitana);
    // Until something is written, the last written settings are the ones just read.
    std::copy(m_procitana, m_procitana + 4, m_snimljena);
    for (int i = 0; i < 4; ++i)
        CheckDlgButton(kProvere[i], m_procitana[i] ? BST_CHECKED : BST_UNCHECKED);
    m_bImaPozicija = false;
    if (m_pTransakcija)
        if (const auto* o = dynamic_cast<const COplata*>(m_pTransakcija->getobjR(m_idOplate)))
        {
            // The array returned by ObjectArrayR is owned here, so the unique_ptr frees it once
            // the count is taken.
            m_bImaPozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(1))->BrojElemenata() > 0;
            m_pTransakcija->closeobj(o);
        }
    // Both calls read the check boxes, and the first also needs m_bImaPozicija, so they come after
    // those are set.
    OmoguciRedosled();
    Iskljucivanje();
    return TRUE;
}

// The search is offered only while pieces may be reused in another position and the formwork had a
// position when the dialog opened.
void CPodesavanjePlanaSecenjaDlg::OmoguciRedosled()
{
    GetDlgItem(kBoljiRedosled)->EnableWindow(Oznacen(kParcad) && m_bImaPozicija);
}

void CPodesavanjePlanaSecenjaDlg::Iskljucivanje()
{
    // One plan for all formworks and the reuse of pieces within one exclude each other.
    const bool jedinstven = Oznacen(kJedinstven), parcad = Oznacen(kParcad);
    // A box is disabled only when the other one alone is checked. If the drawing holds both
    // settings, both boxes stay enabled, so either can be cleared.
    GetDlgItem(kJedinstven)->EnableWindow(!(parcad && !jedinstven));
    GetDlgItem(kParcad)->EnableWindow(!(jedinstven && !parcad));
}

BOOL CPodesavanjePlanaSecenjaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED)
    {
        // The bending box is not in this list because no other control depends on it; its click
        // goes to the base class below.
        if (id == kJedinstven || id == kBoljiAlgoritam || id == kParcad)
        {
            const BOOL r = CDialog::OnCommand(wParam, lParam);
            if (id == kParcad) OmoguciRedosled();
            Iskljucivanje();
            return r;
        }
        if (id == kBoljiRedosled)
        {
            OnPotraziBoljiRedosled();
            return TRUE;
        }
        if (id == 2106) return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPodesavanjePlanaSecenjaDlg::SacuvajPodesavanja()
{
    int sada[4];
    bool razlika = false;
    for (int i = 0; i < 4; ++i)
    {
        sada[i] = Oznacen(kProvere[i]) ? 1 : 0;
        // Both sides are reduced to 0 or 1, so a stored nonzero value such as 2 equals a checked
        // box and causes no write.
        razlika = razlika || sada[i] != (m_procitana[i] ? 1 : 0);
    }
    if (!razlika) return;
    UpisiPodesavanjaPlanaSecenja(sada);
    std::copy(sada, sada + 4, m_snimljena);
    // The existing indices belong to a plan made under the former settings, so they are reset once
    // the new ones are written.
    CPozicijaMreze::ResetSvihIndeksaSecenja();
    m_bPromenjenaPodesavanja = true;
}

void CPodesavanjePlanaSecenjaDlg::OnPotraziBoljiRedosled()
{
    // The drawing must hold the settings on screen before the plans below are computed.
    SacuvajPodesavanja();
    const int algoritam = Oznacen(kBoljiAlgoritam) ? CPlanSecenja::eaPolice : CPlanSecenja::eaTrake;
    {
        // The block ends this formwork's plan before the plan of the whole drawing is built.
        const CPlanSecenja plan(m_idOplate, algoritam, 0, 0, CId(), CId());
        const int tekuci = plan.DajBrojTabliTekuciRaspored(), najbolji = plan.DajBrojTabliNajboljiRaspored();
        // Only a strictly smaller count is offered. With 12 sheets now and 11 at best the question
        // ends in "(12 -> 11)"; with 12 and 12 the user is told that nothing better was found.
        if (najbolji < tekuci)
        {
            CString pitanje;
            pitanje.Format(
                L"$$%s (%d -> %d)",
                gPyLang.Do(L"Pronadjen je raspored pozicija u zadatoj oplati kojim se broj potrebnih "
                           L"tabli smanjuje. Zelite li postaviti novi redosled?"),
                tekuci, najbolji);
            if (CStavrixMessageBox::MessageBoxW(pitanje, L"", MB_YESNO | MB_ICONQUESTION) == IDYES)
            {
                CArray<int, int> raspored;
                plan.DajNajboljiRaspored(raspored);
                PostaviNoviRedosled(raspored);
            }
        }
        else
        {
            CString poruka;
            poruka.Format(L"$$%s",
                          gPyLang.Do(L"Nije pronadjen pogodniji raspored pozicija u zadatoj oplati."));
            CStavrixMessageBox::MessageBoxW(poruka, L"", MB_ICONINFORMATION);
        }
    }
    // The whole drawing's plan renews the cutting indices of every sheet.
    const CPlanSecenja celog(CId(), algoritam, 0, 0, CId(), CId());
}

// The set of ordinals is kept and only dealt out anew. With positions A, B, C numbered 7, 3, 5 and
// the arrangement 2, 0, 1, the sorted ordinals 3, 5, 7 go to C, A and B in that order.
void CPodesavanjePlanaSecenjaDlg::PostaviNoviRedosled(const CArray<int, int>& raspored)
{
    if (!m_pTransakcija) return;
    CBaseManager& mgr = *m_pTransakcija;
    std::vector<CId> idovi;
    std::vector<int> redni;
    // Ids and ordinals are collected first and the read objects closed, before the same positions
    // are opened for writing. Entries that are not mesh positions are skipped, so the
    // arrangement's indices count mesh positions.
    if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(m_idOplate)))
    {
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            if (const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(lista->DajId(i))))
            {
                idovi.push_back(lista->DajId(i));
                redni.push_back(p->GetRedniBroj());
                mgr.closeobj(p);
            }
        mgr.closeobj(o);
    }
    // Only the ordinals are sorted. The ids keep the list order, because the arrangement refers to
    // them by that order.
    std::sort(redni.begin(), redni.end());
    for (int i = 0; i < raspored.GetSize() && i < (int)redni.size(); ++i)
    {
        const int j = raspored[i];
        // An index outside the collected ids is passed over, and its ordinal is then not assigned.
        if (j < 0 || j >= (int)idovi.size()) continue;
        if (auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjW(idovi[j])))
        {
            p->SetRedniBroj(redni[i]);
            mgr.closeobj(p);
        }
    }
    m_bPromenjenRaspored = true;
}

void CPodesavanjePlanaSecenjaDlg::OnOK()
{
    // Saved while the window still exists, since the states are read from the check boxes
    // themselves.
    SacuvajPodesavanja();
    EndDialog(IDOK);
}

void OsveziOpisPlanaSecenja(CWnd* prozor)
{
    // Zeroed so that without a document the text is the one for separate plans per formwork.
    int p[4] = {};
    Procitaj(p);
    CString opis = gPyLang.Do(p[0] ? L"Jedinstveni plan secenja za sve oplate"
                                   : L"Zaseban plan secenja za svaku oplatu");
    opis += L". ";
    // The better-algorithm setting, index 2, has no sentence here. Settings 1, 0, 0, 1 give the
    // single-plan sentence followed by the bending one.
    if (p[1]) opis += CString(gPyLang.Do(L"Koristiti neugradjenu parcad u drugim pozicijama.")) + L" ";
    if (p[3])
        opis += CString(gPyLang.Do(L"Uzima se u obzir savijanje mreza pri izradi plana secenja.")) + L" ";
    if (prozor && prozor->GetDlgItem(2144)) prozor->GetDlgItem(2144)->SetWindowText(opis);
}
