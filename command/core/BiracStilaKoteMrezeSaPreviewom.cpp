#include "command/core/BiracStilaKoteMrezeSaPreviewom.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "host/HostAppServices.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"

bool CBiracStilaKoteMrezeSaPreviewom::_NapuniPodatkeZaCrtanje(int indeksStila)
{
    if (!m_nIdPreview) return false;
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    CKarakteristikeMreze mreza;
    int pozicija = 1;
    bool drugaKolicina = false;
    CString oplata = L"form";
    int brojOplata = 3;
    bool popunjeno = false;
    if (m_idPozicije.IsNull())
    {
        mreza = _PrvaTipskaMreza();
        popunjeno = true;
    }
    else
    {
        const S4Object* obj = mgr.getobjR(m_idPozicije);
        if (const auto* p = dynamic_cast<const CPozicijaMreze*>(obj))
        {
            mreza = p->GetKarakteristikeMreze1();
            pozicija = p->GetRedniBroj();
            drugaKolicina = p->GetKolicina2() != 0;
            oplata.Empty();
            brojOplata = 1;
            if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(p->GetParent())))
            {
                oplata = o->GetOpis();
                brojOplata = o->GetKolicina();
                mgr.closeobj(o);
            }
            popunjeno = true;
        }
        mgr.closeobj(obj);
    }
    const AConfigList* lista = d->GetStilKoteR().ConfigListR(Mreza);
    const auto* stil = dynamic_cast<const CPodaciStilaKote_Mreza*>(
        lista && indeksStila >= 0 && indeksStila < lista->Count() ? lista->DataR(indeksStila) : nullptr);
    if (popunjeno && stil)
    {
        _ZajednickoMreze(*stil, mreza, oplata, brojOplata);
        CTumacJezikaKote_Mreza& osnova = m_preview.PodaciMreza();
        CTumacJezikaKote_MrezaUPoprecnomPreseku& presek = m_preview.PodaciMrezaUPoprecnomPreseku();
        osnova.m_nPozicija = presek.m_nPozicija = pozicija;
        osnova.m_nBrojKomada = presek.m_nBrojKomada = m_nBrojKomada;
        osnova.m_sKomentar = presek.m_sKomentar = m_strKomentar;
        osnova.m_bObostrano = m_bObostrano;
        osnova.m_bOznakaUZagradi = drugaKolicina;
        osnova.m_sOznakaObostrano = stil->m_strObostrano;
        _RedoviMreze(*stil);
    }
    mgr.closeobj(d);
    return true;
}
