/*
 * Reads the drawing's units and regulation from its document and turns them into edit formats and
 * a combo of bar diameters. NapuniPrecnike fills the combo and the array side by side, one entry
 * each per item. PreuzmiPrecnik relies on those equal indices when it writes a choice back.
 */
#include "elementwizards/footing/ui/PrecniciCelika.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Format.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "ui/CComboBox.h"
#include "uicontrols/EditDoubleWithRange.h"

SJediniceCrteza SJediniceCrteza::IzDokumenta()
{
    SJediniceCrteza j;
    {
        CBaseManager mgr;
        if (CDokument* d = CDokument::getR(mgr))
        {
            j.m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            j.m_nJedinicaDuzine = d->GetJedinicaDuzineZaAcu();
            mgr.closeobj(d);
        }
    }
    // Runs without a document too, from 1.0 metre per unit, so the initial 4 is replaced in either
    // case.
    j.m_nBrojDecimala = gfnAcuEditBrojDecimala(j.m_dMetaraPoJedinici);
    return j;
}

void SJediniceCrteza::PostaviDuzinu(CEditDoubleWithRange& edit) const
{
    edit.SetFormat(CEditDoubleWithRange::Fixed, m_nBrojDecimala);
    edit.SetComplexUnit(CComplexUnit(CMeasurementUnit(m_nJedinicaDuzine, 0)));
}

void NapuniPrecnike(CComboBox& combo, CArray<double, double>& precnici, const CString& celik, CString& naziv,
                    double& precnik)
{
    // A local regulation, so that the grade can be looked up after the document is closed.
    CPropis propis;
    {
        CBaseManager mgr;
        if (CDokument* d = CDokument::getR(mgr))
        {
            propis = d->GetPropis();
            mgr.closeobj(d);
        }
    }
    combo.ResetContent();
    precnici.RemoveAll();
    const CCelikItem* c = propis.GetCelik(celik);
    // Combo and list are already empty here, so PreuzmiPrecnik then refuses every index.
    if (!c || c->m_oaiArr.GetSize() == 0) return;
    int izabran = 0;
    for (int i = 0; i < c->m_oaiArr.GetSize(); ++i)
    {
        const COblikovanjeArmatureItem& item = c->m_oaiArr[i];
        combo.AddString(item.GetNaziv());
        precnici.Add(item.GetPrecnik());
        if (item.GetNaziv() == naziv) izabran = i;
    }
    combo.SetCurSel(izabran);
    // Also runs when no name matched: izabran is still 0 and the caller's bar becomes the first
    // item, with nobody notified.
    naziv = c->m_oaiArr[izabran].GetNaziv();
    precnik = precnici[izabran];
}

bool PreuzmiPrecnik(const CComboBox& combo, const CArray<double, double>& precnici, int indeks,
                    CString& naziv, double& precnik)
{
    // Covers the -1 of a combo without a selection.
    if (indeks < 0 || indeks >= precnici.GetSize()) return false;
    CString tekst;
    combo.GetLBText(indeks, tekst);
    if (tekst == naziv) return false;
    naziv = tekst;
    precnik = precnici[indeks];
    return true;
}
