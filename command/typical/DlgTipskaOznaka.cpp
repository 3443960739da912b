// The typical bar dialog's formwork button, position list, count, steel and form, dimension
// style, appearance and the preview of the bar's label.
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "command/typical/DlgTipska.h"

#include "coresvc/RegUtility.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/TumacJezikaKote_Sipka.h"

// The formwork dialog may have changed the current formwork, so it is read again from the
// document. The inner block ends the manager's life before the list is refilled, and the selection
// handler is then called by hand to apply the result.
void CDlgTipska::OnBnClickedButtonOplata()
{
    gfnStartDlgPozicijeIzDijaloga();
    {
        CBaseManager mgr;
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            m_idOplata = dok->GetTekucaOplata();
            mgr.closeobj(dok);
        }
    }
    PopuniOplate();
    OnCbnSelchangeComboOplata();
}

// The item at m_nJosIndex is not a position but a request for a longer list. Choosing it refills
// the list, opens it again and selects the same index, which the longer list may now use for a
// position. If that item was at 10 and the new list has 25 items, item 10 is selected; with 10 or
// fewer nothing is.
void CDlgTipska::OnCbnSelchangeComboPoz()
{
    const int izabran = m_cmbPozicija.GetCurSel();
    if (izabran >= 0 && izabran == m_nJosIndex)
    {
        UspostaviSpisakSlobodnihPozicija(0);
        m_cmbPozicija.ShowDropDown(TRUE);
        if (izabran < m_cmbPozicija.GetCount()) m_cmbPozicija.SetCurSel(izabran);
        return;
    }
    UpdateNazivKote();
    // While the dialog is still being set up the bent shape is not recomputed. The other handlers
    // keep the same guard.
    if (m_bInicijalizovan) OsveziSavijenu();
}

// Remembers the present count in the registry and disables the button, as there is nothing new to
// store until the count changes.
void CDlgTipska::OnBnClickedButtonFavorit()
{
    m_nFavoritKolicina = m_edKolicina.GetValue();
    CRegUtility().WriteInt(L"Sipka", L"TipskaFavoritKolicina", m_nFavoritKolicina, 3, 1);
    m_btnFavorit.EnableWindow(FALSE);
}

// Refills the diameters for the chosen steel and tries to keep the current one. With m_dOblArm at
// 12 and diameters 8, 10 and 12, index 2 is selected. If the steel offers just 8 and 10, index 0
// stays and m_dOblArm becomes 8.
void CDlgTipska::OnCbnSelchangeComboCelik()
{
    m_cmbOblArm.ResetContent();
    const int nSel = m_cmbCelik.GetCurSel();
    if (nSel >= 0 && nSel < m_propis.m_celikItemArr.GetSize())
    {
        const CCelikItem& ci = m_propis.m_celikItemArr[nSel];
        int izabran = 0;
        for (int i = 0; i < ci.m_oaiArr.GetSize(); ++i)
        {
            m_cmbOblArm.AddString(ci.m_oaiArr[i].GetNaziv());
            if (CToler::Jednaki(ci.m_oaiArr[i].GetPrecnik(), m_dOblArm, CToler::gDefltTol)) izabran = i;
        }
        // False for a steel without diameters; then nothing is selected and m_dOblArm keeps its
        // value.
        if (izabran < ci.m_oaiArr.GetSize())
        {
            m_cmbOblArm.SetCurSel(izabran);
            m_dOblArm = ci.m_oaiArr[izabran].GetPrecnik();
        }
    }
    // Comes after the diameter has been settled, as do the label and the bent shape.
    SetComboKuka();
    UpdateNazivKote();
    if (m_bInicijalizovan) OsveziSavijenu();
}

void CDlgTipska::OnCbnSelchangeComboOblarm()
{
    const int c = m_cmbCelik.GetCurSel(), o = m_cmbOblArm.GetCurSel();
    if (c >= 0 && c < m_propis.m_celikItemArr.GetSize() && o >= 0 &&
        o < m_propis.m_celikItemArr[c].m_oaiArr.GetSize())
        m_dOblArm = m_propis.m_celikItemArr[c].m_oaiArr[o].GetPrecnik();
    if (m_bInicijalizovan) OsveziSavijenu();
    UpdateNazivKote();
}

// Loads the chosen style by its name. A name that isn't found, or data of another type, leaves
// m_stilKote as it was.
void CDlgTipska::OnCbnSelchangeComboKota()
{
    m_bKorisnikIzabraoStil = 1;
    const CString ime = TekstStavke(m_cmbStilKote, m_cmbStilKote.GetCurSel());
    {
        CBaseManager mgr;
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            if (const AConfigList* lista = dok->GetStilKoteR().ConfigListR(0))
            {
                const int i = lista->Find(ime);
                if (i >= 0)
                    if (const auto* stil = dynamic_cast<const CPodaciStilaKote_Sipka*>(lista->DataR(i)))
                        m_stilKote = *stil;
            }
            // The style was copied into m_stilKote above, so nothing points into the document
            // after it is closed.
            mgr.closeobj(dok);
        }
    }
    UpdateNazivKote();
    if (m_bInicijalizovan) OsveziSavijenu();
}

void CDlgTipska::OnBnClickedButtonKota()
{
    const int i = m_pfnStilKoteIzDijaloga((EKlasaStilaKotiranja)0,
                                          TekstStavke(m_cmbStilKote, m_cmbStilKote.GetCurSel()));
    // A negative index means that no style was chosen, and the present one stays.
    if (i < 0) return;
    CString ime;
    {
        CBaseManager mgr;
        const CDokument* dok = CDokument::getR(mgr);
        if (!dok) return;
        if (const AConfigList* lista = dok->GetStilKoteR().ConfigListR(0))
            if (i < lista->Count()) ime = lista->Name(i);
        // The name is copied first, and the block ends before PopuniStiloveKote and the handler
        // run, as the handler opens the document again.
        mgr.closeobj(dok);
    }
    // Stays empty when the index is not in the list, and then the selection is not touched.
    if (ime.IsEmpty()) return;
    PopuniStiloveKote(ime);
    OnCbnSelchangeComboKota();
}

void CDlgTipska::OnBnClickedButtonIzgled()
{
    CParametriPrikazaEntiteta parametri = g_parametriIzgledaSipke;
    parametri.m_nImaPodatke |= 0x780;
    // The dialog edits the global itself, so the prepared parameters are stored there before it
    // starts.
    g_parametriIzgledaSipke = parametri;
    if (!gfnStartDlgPrikazEntitetaIzDijaloga(g_parametriIzgledaSipke, CParametriPrikazaEntiteta::evpSipka))
        return;
    // Reached after a confirmed dialog: the settings are saved, then given to the label preview,
    // and both previews are redrawn.
    CParametriPrikazaEntiteta::SnimiUReg(0);
    m_pregledKote.PopuniKorisnickiZadatePodatkeCrtanja(g_parametriIzgledaSipke);
    m_pregled.RequestRedraw();
    m_pregledKote.RequestRedraw();
}

// Collects everything the label shows from the controls and the style, then has the two text rows
// built from it. The handlers call it after each change, so it must read the controls afresh and
// keep nothing from the previous label.
void CDlgTipska::UpdateNazivKote()
{
    const int izabran = m_cmbPozicija.GetCurSel();
    // The item that asks for more positions has no number to show, so the label stays as it was.
    if (izabran == m_nJosIndex) return;
    CTumacJezikaKote_Sipka& t = m_pregledKote.PodaciSipka();
    t.m_nPozicija = BrojIzUnosa(TekstStavke(m_cmbPozicija, izabran));
    t.m_BrojKomadaSipki.PostaviJedan(m_edKolicina.GetValue());
    t.m_ZakonDuzine = SZakonPromene(0.0);
    t.m_bObostrano = m_chkObostrano.GetCheck() == BST_CHECKED;
    t.m_bUzengija = m_chkUzengija.GetCheck() == BST_CHECKED;
    // A negative index means that the comment was typed and not chosen from the list, so the text
    // of the box itself is taken.
    const int komentar = m_cmbKomentar.GetCurSel();
    if (komentar < 0)
        m_cmbKomentar.GetWindowText(t.m_sKomentar);
    else
        t.m_sKomentar = TekstStavke(m_cmbKomentar, komentar);
    // The style's settings of the label, as they are.
    t.m_sOznakaObostrano = m_stilKote.m_strObostrano;
    t.m_FormatDuzine = m_stilKote.m_formatDuzine;
    t.m_bNx1KaoN = m_stilKote.m_bNx1UN != 0;
    t.m_sPrecnik = TekstStavke(m_cmbOblArm, m_cmbOblArm.GetCurSel());
    const CString celik = TekstStavke(m_cmbCelik, m_cmbCelik.GetCurSel());
    const CCelikItem* ci = m_propis.GetCelik(celik);
    // A steel that m_propis doesn't know is shown by its text from the list.
    t.m_sVrstaArmature = ci ? ci->GetNaziv() : celik;
    t.m_sOznakaUzengije = m_propis.GetCelikOznakaZaUzengijuUKotiStr();
    t.m_FormatPozicije = CEntityDrawSettings::GetTekstKote((EKlasaStilaKotiranja)0, tiSipka).m_FormatPozicije;
    // Must come after all the fields above, because the formats are turned into texts from them.
    // The first format gives the row above the dimension line, the second the row below.
    t.DajNizOznacenihTekstova(m_stilKote.m_kota.m_prviFormat, m_pregledKote.m_kota.m_nizTekstovaGore,
                              nullptr);
    t.DajNizOznacenihTekstova(m_stilKote.m_kota.m_drugiFormat, m_pregledKote.m_kota.m_nizTekstovaDole,
                              nullptr);
    m_pregledKote.RequestRedraw();
}
