/*
 * Edits several cross sections through one dialog in two passes over the ids. The first pass only
 * reads, merging the values of the sections into one record; the second opens each section for
 * writing and applies those fields whose state says they hold a usable value. The dimension type
 * needs more care, because its points must be converted or given anew by the user, and a change of
 * position also updates the section lists of both positions. Sections are closed around steps that
 * work on them by id or interactively, and reopened afterwards.
 */
#include "cmdsections/IzmenaPoprecnihPreseka.h"
#include "cmdsections/DlgPoprecniPresek.h"
#include "cmdsections/PodaciPojedinacnogPreseka.h"
#include "cmdsections/PoprecniPresekJig.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/HostAppServices.h"

#include <memory>

namespace
{
typedef CPodaciPojedinacnogPreseka P;

// Decides whether a dialog field is written back. In any other state the field has no common value
// to apply, and each section keeps its own.
bool Primenjuje(int stanje)
{
    return stanje == P::esPoznat || stanje == P::esPodrazumevan;
}

CVektor Jedinicni(const CPoprecniPresek& presek, const CTacka& od, const CTacka& ka)
{
    return CVektor(ka - od).Normalizovan(presek.Normala(), CVektor::xVektor, CToler::gDefltTol);
}

// The section moved from its position's list of cross sections into that of the new one.
void Premesti(CBaseManager& mgr, const CId& id, const CId& stara, const CId& nova)
{
    if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(stara)))
    {
        // The array wrapper belongs to the caller. As a temporary it is destroyed at the end of
        // this statement, before the position it came from is closed.
        std::unique_ptr<AEntityIdArray>(p->EntityArrayW(2))->UkloniId(id, mgr);
        mgr.closeobj(p);
    }
    if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(nova)))
    {
        std::unique_ptr<AEntityIdArray>(p->EntityArrayW(2))->DodajId(id, mgr);
        mgr.closeobj(p);
    }
}
} // namespace

void PretvoriKote(CPoprecniPresek& presek, int w, int u)
{
    // The two comparisons are equal when both types or neither is tkppNepovezano, and then the
    // points already fit. Fewer than two points give no direction to convert with.
    if ((w == tkppNepovezano) == (u == tkppNepovezano) || presek.BrojKota() < 2) return;
    const CTacka p0 = presek.GetKota(0), p1 = presek.GetKota(1);
    // Leaving tkppNepovezano, the old first point becomes the second, and the new first point is
    // the first section's foot on the old line. With points (0,0) and (10,0) and a section at
    // (3,4), point 0 becomes (3,0) and point 1 becomes (0,0).
    if (w == tkppNepovezano)
    {
        presek.SetKota(1, p0);
        int err = 0;
        const CPrava prava(p0, Jedinicni(presek, p0, p1), err);
        if (err == 0 && presek.BrojPreseka() > 0)
            presek.SetKota(0, prava.ProjekcijaTacke(presek.GetPresek(0), CToler::gDefltTol));
        return;
    }
    // The opposite way, the old second point comes first and the new second lies one unit further
    // along the old direction: (0,0) and (10,0) become (10,0) and (11,0). The copies p0 and p1
    // keep the result independent of the order of the writes.
    presek.SetKota(0, p1);
    presek.SetKota(1, p1 + Jedinicni(presek, p0, p1));
}

void IzmeniPoprecnePreseke(const OCArray<CId>& ids)
{
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase(), etlLevel1);
    P a;
    // The family is tracked beside the merged record, because the type change below depends on
    // whether all the sections started in the same one. Without any section istaFamilija stays
    // false.
    int familija = -1;
    bool istaFamilija = false;
    bool prvi = true;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        S4Entity* e = mgr.getentR(ids[i]);
        if (auto* presek = dynamic_cast<CPoprecniPresek*>(e))
        {
            const P b(presek);
            if (prvi)
            {
                a = b;
                familija = P::Familija(b.m_nTipKotiranja);
                istaFamilija = true;
                prvi = false;
            }
            else
            {
                a.Spoji(b);
                if (P::Familija(b.m_nTipKotiranja) != familija) istaFamilija = false;
            }
        }
        mgr.closeent(e);
    }
    a.m_bUredjivanjePostojecih = 1;
    if (!CDlgPoprecniPresek::Pokreni(a)) return;

    const CParametriPrikazaEntiteta& prikaz = a.m_parametriPrikaza;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        auto* presek = dynamic_cast<CPoprecniPresek*>(mgr.getentW(ids[i]));
        if (!presek)
        {
            mgr.closeent(presek);
            continue;
        }
        if (Primenjuje(a.m_nStanjeSpecifikacije)) presek->SetSpecifikacija(a.m_bSpecifikacija);
        if (Primenjuje(a.m_nStanjeKomentara)) presek->SetKomentar(a.m_strKomentar);
        if (Primenjuje(a.m_nStanjeStila)) presek->SetStilKotiranja(a.m_strStilKotiranja);
        if (Primenjuje(a.m_nStanjeBrojaPreseka))
        {
            // The count is brought to the requested one step by step: from 5 to 3 takes two
            // removals. A refused removal ends the second loop, which could otherwise run forever.
            while (presek->BrojPreseka() < a.m_nBrojPreseka)
                presek->DodajProizvoljanPresek();
            while (presek->BrojPreseka() > a.m_nBrojPreseka && presek->BrisiProizvoljanPresek())
            {
            }
        }
        // In the display parameters -1 means "leave as it is", so sections that differ there keep
        // their own settings.
        if (prikaz.m_nPrikazSaDebljinom != -1) presek->SetPrikazSaDebljinom(prikaz.m_nPrikazSaDebljinom);
        if (prikaz.m_bPrikazZaobljen != -1) presek->SetPrikazZaobljen(prikaz.m_bPrikazZaobljen);
        if (prikaz.m_dKoefVelKote != -1.0) presek->SetKoefVelKote(prikaz.m_dKoefVelKote);
        prikaz.PrebaciUInstSopstvenePodatkePrikaza(*presek);

        const int u = a.m_nTipKotiranja;
        // A type change has three roads: removing the dimension, converting within the shared
        // family, and a new placement by the user when the family changes. The last is open only
        // for a single selected section; in the remaining cases the type stays as it was.
        if (Primenjuje(a.m_nStanjeTipaKotiranja))
        {
            if (u == tkppBezKote)
            {
                presek->BrisiSveKote();
                presek->SetTipKotiranja(tkppBezKote);
            }
            else if (istaFamilija && P::Familija(u) == familija)
            {
                if (familija == 0)
                {
                    // The conversion compares the section's present type with the new one, so it
                    // must run before SetTipKotiranja overwrites it.
                    PretvoriKote(*presek, presek->GetTipKotiranja(), u);
                    presek->SetTipKotiranja((ETipKotiranjaPoprecnogPreseka)u);
                }
            }
            else if (istaFamilija && ids.GetSize() == 1)
            {
                // While the user places the new dimension, the section shows only its cuts. It is
                // closed for the duration of the jig, and the pointer is fetched again afterwards;
                // the full drawing mode returns whatever the result was.
                presek->SetRezimCrtanja(rcppSamoPreseci);
                auto jig = std::make_unique<CPoprecniPresekJig>(a, presek);
                mgr.closeent(presek);
                const int rezultat = jig->Izvrsi();
                presek = dynamic_cast<CPoprecniPresek*>(mgr.getentW(ids[i]));
                if (!presek) continue;
                // Only result 0 takes over the points and the type from the jig's own section;
                // otherwise the old dimension survives.
                if (rezultat == 0)
                {
                    presek->BrisiSveKote();
                    for (int k = 0; k < jig->Presek().BrojKota(); ++k)
                        presek->DodajKotu(jig->GetKota(k));
                    presek->SetTipKotiranja(jig->Presek().GetTipKotiranja());
                }
                presek->SetRezimCrtanja(rcppSve);
            }
        }

        if (CDokument* d = CDokument::getW(mgr))
        {
            d->SetTekucaPozicija(a.m_idPozicije);
            mgr.closeobj(d);
        }
        const CId stara = presek->GetParent();
        // A null or unchanged position causes no move, so the section is not taken out of its list
        // and added again. The section is closed while the lists change and reopened so that the
        // close at the end of the loop has its counterpart.
        if (Primenjuje(a.m_nStanjePozicije) && !a.m_idPozicije.IsNull() && a.m_idPozicije != stara)
        {
            mgr.closeent(presek);
            Premesti(mgr, ids[i], stara, a.m_idPozicije);
            presek = dynamic_cast<CPoprecniPresek*>(mgr.getentW(ids[i]));
        }
        mgr.closeent(presek);
    }
}
