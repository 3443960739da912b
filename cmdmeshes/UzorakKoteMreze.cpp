#include "cmdmeshes/UzorakKoteMreze.h"
#include "cmdmeshes/MenadzerPozicijaMreza.h"
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "ui/Window.h"

#include <memory>

namespace
{
void Redovi(ATumacJezikaKote& tumac, const CDvaFormataTekstaKote& par, ACrtezKote& crtez)
{
    tumac.DajNizOznacenihTekstova(par.m_prviFormat, crtez.m_nizTekstovaGore, nullptr);
    tumac.DajNizOznacenihTekstova(par.m_drugiFormat, crtez.m_nizTekstovaDole, nullptr);
}
} // namespace

CString UzorakKoteMreze::Oznaka(const SUzorakKoteMreze& u)
{
    CString naziv;
    for (int i = 0; i < 3; ++i)
    {
        if (i > 0 && u.m_strMreza[i].IsEmpty()) continue;
        if (i > 0) naziv += L"+";
        if (u.m_nKolicina[i] > 1)
        {
            CString n;
            n.Format(L"%d", u.m_nKolicina[i]);
            naziv += n;
        }
        naziv += u.m_strMreza[i];
    }
    return naziv;
}

void UzorakKoteMreze::Popuni(CEditWithCmndGCPreviewKota& pregled, const SUzorakKoteMreze& u,
                             const CPodaciStilaKote_Mreza* stil)
{
    CTumacJezikaKote_Mreza& osnova = pregled.PodaciMreza();
    CTumacJezikaKote_MrezaUPoprecnomPreseku& presek = pregled.PodaciMrezaUPoprecnomPreseku();
    for (SPoljaTable* t : {(SPoljaTable*)&osnova, (SPoljaTable*)&presek})
    {
        t->m_nPozicija = u.m_nRedniBroj;
        t->m_sTekstPozicije = u.m_strOznaka;
        t->m_sKomentar = u.m_strKomentar;
        t->m_dSirinaTable = u.m_dB;
        t->m_dDuzinaTable = u.m_dL;
        t->m_dPreklopPoSirini = u.m_dDB;
        t->m_dPreklopPoDuzini = u.m_dDL;
    }
    osnova.m_nBrojKomada = u.m_nBrojKomada;
    osnova.m_bObostrano = u.m_bObostrano;
    osnova.m_nPodbroj = -1;
    osnova.m_bOznakaUZagradi = !u.m_strMreza[1].IsEmpty();
    presek.m_nBrojKomada = 0;
    osnova.m_sOznakaMreze = presek.m_sOznakaMreze = Oznaka(u);
    if (!u.m_idOplata.IsNull())
    {
        CBaseManager mgr;
        if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(u.m_idOplata)))
        {
            osnova.m_sOpisPozicije = presek.m_sOznakaOplate = o->GetOpis();
            osnova.m_nBrojOplata = presek.m_nBrojOplata = o->GetKolicina();
            mgr.closeobj(o);
        }
    }
    if (!stil) return;
    osnova.m_FormatDuzine = presek.m_FormatDuzine = stil->m_formatDuzine;
    osnova.m_sOznakaObostrano = stil->m_strObostrano;
    osnova.m_FormatPozicije = CEntityDrawSettings::GetTekstKote(Mreza, tiMreza).m_FormatPozicije;
    Redovi(osnova, stil->m_zajednickaKota, pregled.m_kotaMreze1);
    Redovi(osnova, stil->m_posebnaKota, pregled.m_kotaMreze2);
    Redovi(presek, stil->m_kotaUPreseku, pregled.m_kotaMrezeUPreseku);
}

bool UzorakKoteMreze::Stil(const CString& ime, CPodaciStilaKote_Mreza& stil)
{
    bool nadjen = false;
    CBaseManager mgr;
    if (const CDokument* dok = CDokument::getR(mgr))
    {
        const AConfigList* lista = dok->GetStilKoteR().ConfigListR(Mreza);
        const int i = lista && !ime.IsEmpty() ? lista->Find(ime) : -1;
        if (const auto* s = dynamic_cast<const CPodaciStilaKote_Mreza*>(
                i >= 0 && i < lista->Count() ? lista->DataR(i) : nullptr))
        {
            stil = *s;
            nadjen = true;
        }
        mgr.closeobj(dok);
    }
    return nadjen;
}

void UzorakKoteMreze::UcitajPozicije(CMenadzerPozicijaMreza& menadzer, const CId& oplata)
{
    menadzer.ClearAll();
    CBaseManager mgr;
    const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(oplata));
    if (!o) return;
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(1));
    for (int i = 0; pozicije && i < pozicije->BrojElemenata(); ++i)
    {
        const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije->DajId(i)));
        if (p) menadzer.StorePosition(*p);
        mgr.closeobj(p);
    }
    mgr.closeobj(o);
}

void UzorakKoteMreze::SkratiOznaku(CWnd* oznaka)
{
    if (!oznaka) return;
    CString tekst;
    oznaka->GetWindowText(tekst);
    if (tekst.GetLength() > APozicijaSipke::gm_cnNajvDuzinaDodatneOznake)
        oznaka->SetWindowText(tekst.Left(APozicijaSipke::gm_cnNajvDuzinaDodatneOznake));
}
