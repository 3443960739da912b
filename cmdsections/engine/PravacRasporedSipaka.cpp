// Describing a row for the memory of bar arrangements.
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/engine/Pravac.h"
#include "cmdsections/engine/RasporedSipakaPravca.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "host/HostAppServices.h"

#include <vector>

namespace
{
// The kind of bar of a place; an empty place has formwork -1 and position 1.
struct SVrstaSipke
{
    int oplata = -1;
    int pozicija = 1;
    CString celik, oblik;
};

SVrstaSipke ProcitajVrstu(CBaseManager& mgr, const CId& sipka)
{
    SVrstaSipke v;
    const S4Entity* e = sipka.IsNull() ? nullptr : mgr.getentR(sipka);
    if (!e) return v;
    const CId idPozicije = dynamic_cast<const ASipka*>(e) ? e->GetParent() : CId();
    mgr.closeent(e);
    const S4Object* o = idPozicije.IsNull() ? nullptr : mgr.getobjR(idPozicije);
    if (const auto* p = dynamic_cast<const APozicijaSipke*>(o))
    {
        v.pozicija = p->GetRedniBroj();
        v.celik = p->GetStrCelik();
        v.oblik = p->GetStrOblArm();
        const CId idOplate = p->GetParent();
        const S4Object* op = idOplate.IsNull() ? nullptr : mgr.getobjR(idOplate);
        if (const auto* oplata = dynamic_cast<const COplata*>(op)) v.oplata = oplata->GetRedniBroj();
        if (op) mgr.closeobj(op);
    }
    if (o) mgr.closeobj(o);
    return v;
}
} // namespace

void CPravac::PopuniRasporedSipaka(CRasporedSipakaPravca& raspored,
                                   const OCArray<CPodaciSerijeZaPresek>& serije) const
{
    raspored.PostaviPodatke(acdbHostApplicationServices()->workingDatabaseSerial(), m_dNivo);
    raspored.ObrisiNizove();
    OCArray<CPodaciUzengijeRasporeda> uzengije;
    CPodaciUzengijeRasporeda::Napravi(uzengije, serije);
    for (int i = 0; i < uzengije.GetSize(); ++i)
        raspored.Dodaj(uzengije[i]);
    // Every bar is read once, for its first place.
    std::vector<SVrstaSipke> vrste(static_cast<size_t>(m_nizSipki.GetSize()));
    std::vector<bool> procitana(vrste.size(), false);
    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int k = 0; k < m_nizPodatakaTacaka.GetSize(); ++k)
        {
            const CPodaciTackePravca& mesto = m_nizPodatakaTacaka[k];
            const int s = mesto.m_nSipka;
            SVrstaSipke v;
            if (s >= 0 && s < static_cast<int>(vrste.size()))
            {
                if (!procitana[s])
                {
                    vrste[s] = ProcitajVrstu(mgr, m_nizSipki[s]);
                    procitana[s] = true;
                }
                v = vrste[s];
            }
            // The offset is measured from the place's own base point, so it is always 0 and
            // rows compare by their point types.
            const double ofset = 0;
            CPodaciTackeSipkeRasporeda t;
            t.PostaviPodatke(mesto.DajTipTacke(), ofset, v.oplata, v.pozicija, v.celik, v.oblik,
                             mesto.DajIndeksSkupine());
            raspored.Dodaj(t);
        }
    }
    raspored.OdrediIndekseKljucnih();
}
