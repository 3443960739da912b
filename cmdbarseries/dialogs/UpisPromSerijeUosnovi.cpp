/*
 * Writes the dialog's result into the entity store: a copy of a prepared series is added, a
 * staying series passes its data on to its position, a series changes position, or a set of shared
 * values is spread over several series. Each of these public calls works through a CBaseManager of
 * its own. The first three make the target position the document's current one once they succeed,
 * while the call for several series leaves the current position alone.
 */
#include "cmdbarseries/dialogs/UpisPromSerijeUosnovi.h"

#include "cmdbarseries/dialogs/IzborCrtaZaPrikazDlg.h"
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "ui/Controls.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"

#include <memory>

namespace
{
void PostaviTekucu(CBaseManager& mgr, CId const& pozicija)
{
    if (CDokument* dok = CDokument::getW(mgr))
    {
        dok->SetTekucaPozicija(pozicija);
        mgr.closeobj(dok);
    }
}

// An object that does not open counts as not variable, so the caller goes on to ask whether it can
// become so.
bool Promenljiva(CBaseManager& mgr, CId const& pozicija)
{
    S4Object* o = mgr.getobjR(pozicija);
    bool jeste = dynamic_cast<CVarPozicijaSipke*>(o) != nullptr;
    if (o) mgr.closeobj(o);
    return jeste;
}
} // namespace

CId CUpisPromSerijeUosnovi::NovaSerija(CId const& izabrana, bool definise, CPromSerijaUosnovi const& serija,
                                       CVarPozicijaSipke const& radnaPozicija)
{
    CBaseManager mgr;
    // Without definise the chosen position is used as it is, and the cast below then rejects one
    // that is not variable.
    const CId cilj =
        definise ? CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(izabrana, &radnaPozicija)
                 : izabrana;
    if (cilj.IsNull()) return CId();
    auto* pozicija = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(cilj));
    if (!pozicija) return CId();
    auto* nova = new CPromSerijaUosnovi;
    // The caller keeps its prepared series; the array receives this separate copy and takes charge
    // of it.
    nova->PrekopirajBitneClanove(&serija);
    // The array deletes an entity it refuses and answers a null id.
    const CId id = std::unique_ptr<AEntityIdArray>(pozicija->EntityArrayW(1))->DodajNovi(nova, mgr);
    mgr.closeobj(pozicija);
    if (!id.IsNull()) PostaviTekucu(mgr, cilj);
    return id;
}

void CUpisPromSerijeUosnovi::OstajeNaPoziciji(CId const& serija, bool definise,
                                              CVarPozicijaSipke const& radnaPozicija)
{
    CBaseManager mgr;
    S4Entity* s = mgr.getentR(serija);
    if (!s) return;
    // The position is read from the stored series, so it is the one the series really lies under.
    const CId idPozicije = s->GetParent();
    mgr.closeent(s);
    if (definise)
        if (auto* pozicija = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(idPozicije)))
        {
            pozicija->PrekopirajBitneClanove(&radnaPozicija);
            // Has to follow the copying above, because the series are refreshed from the
            // position's new data.
            pozicija->OsveziPromenljiveSerije();
            mgr.closeobj(pozicija);
        }
    PostaviTekucu(mgr, idPozicije);
}

bool CUpisPromSerijeUosnovi::Premesti(CId const& serija, CId const& izabrana,
                                      CVarPozicijaSipke const& radnaPozicija)
{
    CBaseManager mgr;
    S4Entity* s = mgr.getentR(serija);
    if (!s) return false;
    // Must be read before the move, since afterwards the parent is the new position.
    const CId bivsa = s->GetParent();
    mgr.closeent(s);
    CId cilj = izabrana;
    if (!Promenljiva(mgr, izabrana))
    {
        // Every refusal happens before the move, so a false result leaves the series under its old
        // parent.
        if (!CManagerZaPromenuVarijabilnostiPozicija::PozicijaMozeDaPostanePromenljiva(izabrana))
            return false;
        cilj = CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(izabrana, &radnaPozicija);
        if (cilj.IsNull()) return false;
    }
    CManagerZaPromenuPozicija::PromenaPozicijeEntitetaBezBrisanja(mgr, cilj, serija);
    // The position left behind is examined only after the series has gone.
    if (CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(bivsa, serija, 1))
        CManagerZaPromenuVarijabilnostiPozicija::PromenljivaUKonstantnu(bivsa, serija);
    PostaviTekucu(mgr, cilj);
    return true;
}

void CUpisPromSerijeUosnovi::ViseSerija(CArray<CId> const& serije, SViseSerija const& podaci)
{
    // Indeterminate leaves the series untouched; otherwise checked stores 1 and unchecked stores
    // 0.
    auto trostanjsko = [](int stanje, auto&& postavi)
    {
        if (stanje != BST_INDETERMINATE) postavi(stanje == BST_CHECKED ? 1 : 0);
    };
    CBaseManager mgr;
    for (int i = 0; i < serije.GetSize(); ++i)
    {
        auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentW(serije[i]));
        if (!s) continue;
        trostanjsko(podaci.specifikacija, [&](int v) { s->SetSpecifikacija(v); });
        trostanjsko(podaci.obostrano, [&](int v) { s->SetObostrano(v); });
        trostanjsko(podaci.reprezent, [&](int v) { s->SetReprezent(v); });
        trostanjsko(podaci.punPrikaz, [&](int v) { s->SetPunPrikaz(v); });
        trostanjsko(podaci.retko, [&](int v) { s->SetRetko(v); });
        trostanjsko(podaci.savijanje, [&](int v) { s->PostaviJeLiPravaGeometrijaReprezenta(v); });
        // The position is opened only if at least one end has a requested kind.
        if (podaci.pokazivac[0] >= 0 || podaci.pokazivac[1] >= 0)
            if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent())))
            {
                for (int k = 0; k < 2; ++k)
                    if (podaci.pokazivac[k] >= 0 && p->GetTipKuke(k + 1) == 3)
                        s->PostaviTipPokazivaca(k + 1, podaci.pokazivac[k]);
                mgr.closeobj(p);
            }
        if (!podaci.komentar.IsEmpty()) s->SetKomentar(podaci.komentar);
        // The marker is -100, so layer 0 and other negative values can still be assigned.
        if (podaci.sloj != -100) s->PostaviSlojSipke(podaci.sloj);
        if (!podaci.stil.IsEmpty()) s->SetStilKotiranja(podaci.stil);
        if (podaci.brojSerija > 0) s->SetBrojSerija(podaci.brojSerija);
        if (podaci.preset >= 0)
        {
            // Works on a copy of each series' own line, so the same preset is applied to that
            // series' segments; nothing changes until SetLinijaSerije stores the copy.
            CLinijaSerije linija = s->GetLinijaSerije();
            CArray<int> segmenti, sipke, crtane, krajnje, izabrani;
            CArray<double> parametri;
            linija.DajPodatkeCrtaZaIzbor(segmenti, sipke, parametri, crtane, krajnje);
            CIzborCrtaZaPrikazDlg::PrimeniIzborCrta(podaci.preset, izabrani, segmenti, crtane, krajnje);
            linija.PostaviPodatkeCrtaZaIzbor(segmenti, sipke, crtane);
            s->SetLinijaSerije(linija);
        }
        mgr.closeent(s);
    }
}
