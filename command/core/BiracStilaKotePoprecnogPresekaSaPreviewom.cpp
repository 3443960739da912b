#include "command/core/BiracStilaKotePoprecnogPresekaSaPreviewom.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/TumacJezikaKote_PoprecniPresek.h"

bool CBiracStilaKotePoprecnogPresekaSaPreviewom::_NapuniPodatkeZaCrtanje(int indeksStila)
{
    if (!m_nIdPreview) return false;
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    const CPropis& propis = d->GetPropis();
    CTumacJezikaKote_PoprecniPresek& t = m_preview.PodaciPoprecniPresek();
    bool popunjeno = false;
    if (m_idPozicije.IsNull())
    {
        t.m_nPozicija = 1;
        t.m_ZakonDuzine = SZakonPromene(1.0);
        t.m_bUzengija = false;
        if (const CCelikItem* celik = propis.GetCelikExample())
        {
            t.m_sVrstaArmature = celik->GetNaziv();
            if (const COblikovanjeArmatureItem* oblik = celik->GetOblArmExampleZaSipke())
                t.m_sPrecnik = oblik->GetNaziv();
        }
        popunjeno = true;
    }
    else if (const auto* pozicija = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(m_idPozicije)))
    {
        t.m_nPozicija = pozicija->GetRedniBroj();
        t.m_ZakonDuzine = pozicija->DuzinaGeometrijeZaSpecifikaciju(1);
        t.m_bUzengija = pozicija->GetUzengija() != 0;
        const CCelikItem* celik = propis.GetCelik(pozicija->GetStrCelik());
        t.m_sVrstaArmature = celik ? celik->GetNaziv() : pozicija->GetStrCelik();
        t.m_sPrecnik = propis.GetOblArm(*pozicija).GetNaziv();
        if (const auto* oplata = dynamic_cast<const COplata*>(mgr.getobjR(pozicija->GetParent())))
        {
            t.m_sOznakaOplate = oplata->GetOpis();
            t.m_nBrojOplata = oplata->GetKolicina();
            mgr.closeobj(oplata);
        }
        mgr.closeobj(pozicija);
        popunjeno = true;
    }
    if (popunjeno)
    {
        t.m_nBrojKomada = m_nBrojKomada;
        t.m_sKomentar = m_strKomentar;
        t.m_sOznakaUzengije = propis.GetCelikOznakaZaUzengijuUKotiStr();
        t.m_FormatPozicije = CEntityDrawSettings::GetTekstKote(PoprecniPresek, tiNema).m_FormatPozicije;
        const AConfigList* lista = d->GetStilKoteR().ConfigListR(PoprecniPresek);
        const auto* stil = dynamic_cast<const CPodaciStilaKote_PoprecniPresek*>(
            lista && indeksStila >= 0 && indeksStila < lista->Count() ? lista->DataR(indeksStila) : nullptr);
        if (stil)
        {
            t.m_FormatDuzine = stil->m_formatDuzine;
            _Redovi(t, stil->m_kota, m_preview.m_kota);
        }
    }
    mgr.closeobj(d);
    return true;
}
