#include "elementwizards/footing/RasporedStope.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/creation/Otvoreno.h"

SOfsetiSerije OfsetiSerije(double zastitniSloj, double d, double dDruge, const APodaciOblikSipke& oblikDruge,
                           const COblikovanjeArmatureItem& itemDruge, double u)
{
    const bool uzengija = oblikDruge.m_bKaoUzengija;
    const double trnKuke = (uzengija ? itemDruge.GetR3() : itemDruge.GetR1()) / u;
    const double trnSavijanja = (uzengija ? itemDruge.GetR3() : itemDruge.GetR2()) / u;
    // At the cover, inside the other direction's hook, inside its bend.
    const double g = zastitniSloj / u + d / 2;
    const double h = g + trnKuke / 2 + dDruge;
    const double c = g + trnSavijanja / 2 + dDruge;
    const double savijen = uzengija ? h : c;
    return {oblikDruge.m_bKraj1 ? (oblikDruge.m_eKukaPocetak != 0 ? h : g) : savijen,
            oblikDruge.m_bKraj2 ? (oblikDruge.m_eKukaKraj != 0 ? h : g) : savijen};
}

bool CPodaciRasporedaStope::IzracunajSerije(bool fiksniBroj)
{
    double u = 1.0;
    COblikovanjeArmatureItem item1, item2;
    {
        CBaseManager mgr;
        CId id;
        if (!CDokument::exists(mgr, id)) return false;
        TOtvoreno<const CDokument> dokument{mgr, id};
        if (!dokument) return false;
        u = dokument->GetKolikoJeMetaraACADUnit();
        item1 = dokument->GetPropis().GetOblArm(m_strCelik, m_serija1.DajOznakuReprezenta());
        item2 = dokument->GetPropis().GetOblArm(m_strCelik, m_serija2.DajOznakuReprezenta());
    }
    if (u <= 0) return false;
    const double d1 = item1.GetPrecnik() / u, d2 = item2.GetPrecnik() / u;
    const double av = m_dZastitniSlojV / u;

    const SOfsetiSerije o1 = OfsetiSerije(m_dZastitniSlojV, d1, d2, m_oblik2, item2, u);
    if (!m_serija1.IzracunajLinijuSerije(o1.m_dPocetak, 0.27 * m_dB / u, o1.m_dPocetak, o1.m_dKraj,
                                         m_dB / u - 2 * av - d1, 0, fiksniBroj, u))
        return false;
    const SOfsetiSerije o2 = OfsetiSerije(m_dZastitniSlojV, d2, d1, m_oblik1, item1, u);
    return m_serija2.IzracunajLinijuSerije(0.65 * m_dA / u, o2.m_dPocetak, o2.m_dPocetak, o2.m_dKraj,
                                           m_dA / u - 2 * av - d2, 1, fiksniBroj, u);
}
