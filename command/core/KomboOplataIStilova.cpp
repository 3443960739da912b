/*
 * Fills combos with the document's formworks and dimension styles and reads names and texts back
 * by index. The functions that need the document open it for reading through their own
 * CBaseManager and close it before returning, so nothing is kept between calls. PopuniOplate
 * builds the id list in step with the combo lines, and Indeks turns an id back into its place in
 * that list.
 */
#include "command/core/KomboOplataIStilova.h"
#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "settings/ConfigList.h"
#include "ui/CComboBox.h"

#include <memory>

bool CKomboOplataIStilova::PopuniOplate(CComboBox& kombo, CArray<CId, const CId&>& oplate, bool samoSaMestom,
                                        CId* tekuca)
{
    kombo.ResetContent();
    oplate.RemoveAll();
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return false;
    if (tekuca) *tekuca = dok->GetTekucaOplata();
    {
        // The block destroys the list before the document it came from is closed.
        std::unique_ptr<AObjectIdArray> lista(dok->ObjectArrayR(0));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
        {
            const CId id = lista->DajId(i);
            TOtvoreno<COplata> o(mgr, id);
            // A formwork that doesn't open or is filtered out gets no index: of A, B, C with B
            // full, C ends up at 1.
            if (o && (!samoSaMestom || o->ImaMestaZaPozicije(1)))
            {
                oplate.Add(id);
                kombo.AddString(o->GetNazivSaRbr());
            }
        }
    }
    mgr.closeobj(dok);
    return true;
}

int CKomboOplataIStilova::Indeks(const CArray<CId, const CId&>& oplate, const CId& oplata)
{
    for (int i = 0; i < oplate.GetSize(); ++i)
        if (oplate[i] == oplata) return i;
    return -1;
}

int CKomboOplataIStilova::PopuniStilove(CComboBox& kombo, int klasa, const CString& ime)
{
    kombo.ResetContent();
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return -1;
    OCArray<CString> korisceni;
    dok->GetStilKoteR().DajSpisakKoriscenihStilova(klasa, korisceni);
    CArray<CString, CString> imena;
    CArray<int, int> indeksi;
    // Stays -1 without a config list, and SetCurSel(-1) then clears the selection.
    int izabran = -1;
    if (const AConfigList* lista = dok->GetStilKoteR().ConfigListR(klasa))
        lista->DajPodatkeZaComboBox2(korisceni, ime, imena, indeksi, izabran);
    mgr.closeobj(dok);
    for (int i = 0; i < imena.GetSize(); ++i)
        kombo.AddString(imena[i]);
    kombo.SetCurSel(izabran);
    return izabran;
}

CString CKomboOplataIStilova::ImeStila(int klasa, int i)
{
    CString ime;
    CBaseManager mgr;
    if (const CDokument* dok = CDokument::getR(mgr))
    {
        const AConfigList* lista = dok->GetStilKoteR().ConfigListR(klasa);
        // The range is that of the config list itself, not of the lines in a combo.
        if (lista && i >= 0 && i < lista->Count()) ime = lista->Name(i);
        mgr.closeobj(dok);
    }
    return ime;
}

CString CKomboOplataIStilova::Tekst(const CComboBox& kombo, int i)
{
    CString t;
    if (i >= 0 && i < kombo.GetCount()) kombo.GetLBText(i, t);
    return t;
}

CString CKomboOplataIStilova::TekstKomboa(const CComboBox& kombo)
{
    // No line is selected when the user has typed text of their own, so the edit text is read
    // instead.
    const int i = kombo.GetCurSel();
    if (i >= 0) return Tekst(kombo, i);
    CString tekst;
    kombo.GetWindowText(tekst);
    return tekst;
}
