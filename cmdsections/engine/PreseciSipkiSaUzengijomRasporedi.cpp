// Arranging the bars of a section on its rows, and the stirrup data every arranging step takes
// from the drawing anew.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"

#include <memory>

namespace
{
// The stirrups of the records with their segment maps, released with the holder.
struct SUzengije
{
    CPravac::Poligoni prave, savijene;
    std::unique_ptr<OCArray<int>[]> mape;
    CPravac::Precnici precnici;
    OCArray<CId> pozicije;

    explicit SUzengije(const CPreseciSipkiSaUzengijom& engine)
    {
        OCArray<int>* m = nullptr;
        engine.NagjiPoliLinije(prave, savijene, m, precnici, &pozicije);
        mape.reset(m);
    }
};
} // namespace

void CPreseciSipkiSaUzengijom::NagjiPoliLinije(OCArray<CPoliLinija3d>& prave,
                                               OCArray<CPoliLinija3d>& savijene, OCArray<int>*& mape,
                                               CArray<double>& precnici, OCArray<CId>* pozicije) const
{
    prave.RemoveAll();
    savijene.RemoveAll();
    precnici.RemoveAll();
    mape = new OCArray<int>[m_nizPodatakaSerija.GetSize() > 0 ? m_nizPodatakaSerija.GetSize() : 1];
    OCArray<CId> ids;
    CPodaciSerijeZaPresek::GetIzracunatePodatke(m_nizPodatakaSerija, prave, savijene, &ids, mape, true);
    for (int i = 0; i < ids.GetSize(); ++i)
        precnici.Add(GetFiPozicije(ids[i]));
    if (pozicije) *pozicije = ids;
}

void CPreseciSipkiSaUzengijom::OsveziPomeranjaTacaka(int pravac, const CArray<int>& mesta)
{
    const SUzengije u(*this);
    m_nizPravaca[pravac].OsveziPomeranjaTacaka(mesta, u.prave, u.savijene, u.mape.get(), u.precnici);
    m_nizPravaca[pravac].PreurediSveDrugostepene(u.prave, u.savijene, u.mape.get(), u.precnici);
}

void CPreseciSipkiSaUzengijom::RasporediDrugostepene(int pravac, int mesto)
{
    const SUzengije u(*this);
    CArray<int> preuredjena;
    m_nizPravaca[pravac].PreurediDrugostepene(mesto, u.prave, u.savijene, u.mape.get(), u.precnici,
                                              preuredjena);
}

void CPreseciSipkiSaUzengijom::Rasporedi(int grupisanje, const CToler& tol)
{
    if (m_bSpirala)
    {
        if (m_nizPravaca.IsEmpty() || m_nizPodatakaSerija.IsEmpty()) return;
        CPoliLinija3d krug;
        double precnik = 0;
        GetGeometrijuPresekaSpirale(m_nizPodatakaSerija[0].m_idSerije, krug, precnik);
        m_nizPravaca[0].RasporediTackeNaKrugu(krug, CPoliLinija3d(), OCArray<int>(), precnik, 0, 0, 1, tol);
        return;
    }
    if (m_nizPravaca.IsEmpty()) return;
    const SUzengije u(*this);
    if (u.prave.IsEmpty()) return;
    bool krug = false;
    double preklop = 0;
    int kuka = 0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const S4Object* o = u.pozicije[0].IsNull() ? nullptr : mgr.getobjR(u.pozicije[0]);
        if (auto* p = dynamic_cast<const APozicijaSipke*>(o))
        {
            krug = p->GetGeometrijuSipke().GetTip() == tgsKrug;
            if (krug)
            {
                CTacka c, naKrugu;
                CVektor normala;
                p->GetGeometrijuSipke().GetKrug(c, naKrugu, preklop, normala);
            }
            const int k = p->GetTipKuke(1);
            kuka = k == etkKuka || k == etkKukaObrnuta ? 1 : 0;
        }
        if (o) mgr.closeobj(o);
    }
    const CGabarit gabarit = Gabarit(u.prave);
    for (int r = 0; r < m_nizPravaca.GetSize(); ++r)
    {
        CPravac& red = m_nizPravaca[r];
        if (krug)
        {
            red.RasporediTackeNaKrugu(u.prave[0], u.savijene[0], u.mape[0], u.precnici[0], preklop, kuka, 0,
                                      tol);
            continue;
        }
        red.RasporediPrimarneTacke();
        red.PomeranjePrimarnihTacaka(u.prave, u.savijene, u.mape.get(), u.precnici, tol, -1);
        if (!red.PopunjeneSvePrimarneTacke()) continue;
        red.NalazenjeIPopunjavanjeSekundarnihTacaka(gabarit);
        red.PomeranjeSekundarnihTacaka(u.prave, u.precnici, CToler::gDefltTol, -1);
    }
    OdrediSkupineTacakaIstePozicije(grupisanje);
    if (krug) return;
    PopravkaRastojanjaPravaca(CToler::gDefltTol);
    // Nothing is remembered while the module's memory is closed.
    if (!CZbirkaRasporeedaSipaka::gCritSec.Postoji()) return;
    for (int r = 0; r < m_nizPravaca.GetSize(); ++r)
    {
        CRasporedSipakaPravca raspored, zapamcen;
        m_nizPravaca[r].PopuniRasporedSipaka(raspored, m_nizPodatakaSerija);
        if (CZbirkaRasporeedaSipaka::gm_zbirkaRasporeedaSipaka.NagjiNajslicnijePodatke(raspored, zapamcen))
            PreuzmiRasporedOdNajslicnijega(r, raspored, zapamcen);
    }
}
