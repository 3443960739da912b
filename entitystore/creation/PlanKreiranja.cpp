#include "entitystore/creation/PlanKreiranja.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/S4Entity.h"
#include "host/DbDatabase.h"

#include <algorithm>

CPlanKreiranja::CPlanKreiranja() = default;
CPlanKreiranja::CPlanKreiranja(CPlanKreiranja&&) noexcept = default;
CPlanKreiranja& CPlanKreiranja::operator=(CPlanKreiranja&&) noexcept = default;
CPlanKreiranja::~CPlanKreiranja() = default;

int CPlanKreiranja::DodajPoziciju(const CId& oplata, std::unique_ptr<APozicijaSipke> pozicija)
{
    if (!pozicija) return -1;
    m_pozicije.push_back({oplata, std::move(pozicija), 0});
    return (int)m_pozicije.size() - 1;
}

int CPlanKreiranja::DodajPozicijuSaBrojem(const CId& oplata, std::unique_ptr<APozicijaSipke> pozicija,
                                          int broj)
{
    if (!pozicija) return -1;
    // A number no formwork can give refuses the plan when it is applied.
    m_pozicije.push_back({oplata, std::move(pozicija), broj > 0 ? broj : -1});
    return (int)m_pozicije.size() - 1;
}

int CPlanKreiranja::DodajEntitet(int pozicija, int lista, std::unique_ptr<S4Entity> entitet, const CId& lejer)
{
    if (!entitet || pozicija < 0 || pozicija >= (int)m_pozicije.size()) return -1;
    m_entiteti.push_back({pozicija, CId(), lista, std::move(entitet), lejer});
    return (int)m_entiteti.size() - 1;
}

int CPlanKreiranja::DodajEntitet(const CId& vlasnik, int lista, std::unique_ptr<S4Entity> entitet,
                                 const CId& lejer)
{
    if (!entitet) return -1;
    m_entiteti.push_back({-1, vlasnik, lista, std::move(entitet), lejer});
    return (int)m_entiteti.size() - 1;
}

void CPlanKreiranja::Obrisi(const CId& id)
{
    m_brisanja.push_back(id);
}

int CPlanKreiranja::BrojPozicija() const
{
    return (int)m_pozicije.size();
}

const APozicijaSipke* CPlanKreiranja::Pozicija(int i) const
{
    return i >= 0 && i < (int)m_pozicije.size() ? m_pozicije[i].pozicija.get() : nullptr;
}

int CPlanKreiranja::BrojEntiteta() const
{
    return (int)m_entiteti.size();
}

const S4Entity* CPlanKreiranja::Entitet(int i) const
{
    return i >= 0 && i < (int)m_entiteti.size() ? m_entiteti[i].entitet.get() : nullptr;
}

bool CPlanKreiranja::Prazan() const
{
    return m_pozicije.empty() && m_entiteti.empty() && m_brisanja.empty();
}

CPlanKreiranja::SRezultat CPlanKreiranja::Primeni(CBaseManager& mgr)
{
    SRezultat rezultat;
    if (!mgr.database())
    {
        rezultat.greska = egOdbijeno;
        return rezultat;
    }
    // The plan's own mark keeps what a refusal takes back also while the drawing records no undo.
    AcDbDatabase* db = mgr.database();
    const bool bezPonistavanja = !db->undoRecording();
    db->disableUndoRecording(false);
    CBaseManager tx(db, etlLevel3);
    bool dato = false;
    auto odbij = [&](EGreska greska)
    {
        tx.commit(false);
        db->disableUndoRecording(bezPonistavanja);
        if (dato) *this = CPlanKreiranja();
        SRezultat r;
        r.greska = greska;
        return r;
    };

    for (const CId& id : m_brisanja)
    {
        if (id.IsNull() || id.GetObjectId().isErased()) continue;
        const bool entitet = dynamic_cast<const S4Entity*>(id.GetObjectId().object()) != nullptr;
        if (!(entitet ? tx.removeent(id) : tx.removeobj(id))) return odbij(egOdbijeno);
    }

    // The room of each formwork, asked once, and its numbers in plan order.
    std::vector<CId> oplate;
    std::vector<CArray<int, int>> brojevi;
    for (const SPozicija& p : m_pozicije)
        if (std::find(oplate.begin(), oplate.end(), p.oplata) == oplate.end()) oplate.push_back(p.oplata);
    brojevi.resize(oplate.size());
    for (size_t k = 0; k < oplate.size(); ++k)
    {
        const int n = (int)std::count_if(m_pozicije.begin(), m_pozicije.end(),
                                         [&](const SPozicija& p) { return p.oplata == oplate[k]; });
        TOtvoreno<COplata> oplata(tx, oplate[k]);
        if (!oplata) return odbij(egOdbijeno);
        // The numbers kept: each free in the formwork and given once.
        std::vector<int> zadrzani;
        for (const SPozicija& p : m_pozicije)
            if (p.oplata == oplate[k] && p.broj != 0)
            {
                if (!oplata->JeSlobodanRedniBrojPozicije(p.broj) ||
                    std::find(zadrzani.begin(), zadrzani.end(), p.broj) != zadrzani.end())
                    return odbij(egNemaMesta);
                zadrzani.push_back(p.broj);
            }
        CArray<int, int> slobodni;
        if (!oplata->ImaMestaZaPozicije(n) || !oplata->GetPrvihNSlobodnihRednihBrojevaPozicije(n, slobodni))
            return odbij(egNemaMesta);
        for (int i = 0; i < slobodni.GetSize(); ++i)
            if (std::find(zadrzani.begin(), zadrzani.end(), slobodni[i]) == zadrzani.end())
                brojevi[k].Add(slobodni[i]);
    }
    for (const SEntitet& e : m_entiteti)
        if (e.pozicija < 0 && !e.vlasnik.IsNull())
        {
            TOtvoreno<CS4Sadrzalac> vlasnik(tx, e.vlasnik);
            if (!vlasnik || e.lista < 0 || e.lista >= vlasnik->CountEntityArrays()) return odbij(egOdbijeno);
        }

    std::vector<int> uzeto(oplate.size(), 0);
    for (SPozicija& p : m_pozicije)
    {
        const size_t k = std::find(oplate.begin(), oplate.end(), p.oplata) - oplate.begin();
        p.pozicija->SetRedniBr(p.broj != 0 ? p.broj : brojevi[k][uzeto[k]++]);
        TOtvoreno<COplata> oplata(tx, p.oplata, true);
        std::unique_ptr<AObjectIdArray> lista(oplata ? oplata->ObjectArrayW(0) : nullptr);
        if (!lista) return odbij(egOdbijeno);
        dato = true;
        const CId id = lista->DodajNovi(p.pozicija.release(), tx);
        if (id.IsNull()) return odbij(egOdbijeno);
        rezultat.pozicije.push_back(id);
    }
    for (SEntitet& e : m_entiteti)
    {
        const CId vlasnikId = e.pozicija >= 0 ? rezultat.pozicije[e.pozicija] : e.vlasnik;
        CId id;
        if (vlasnikId.IsNull())
        {
            S4Entity* entitet = e.entitet.get();
            if (!tx.addent(id, entitet)) return odbij(egOdbijeno);
            dato = true;
            e.entitet.release();
            tx.closeent(entitet);
        }
        else
        {
            TOtvoreno<CS4Sadrzalac> vlasnik(tx, vlasnikId, true);
            std::unique_ptr<AEntityIdArray> lista(vlasnik ? vlasnik->EntityArrayW(e.lista) : nullptr);
            if (!lista) return odbij(egOdbijeno);
            dato = true;
            id = lista->DodajNovi(e.entitet.release(), tx);
            if (id.IsNull()) return odbij(egOdbijeno);
        }
        if (!e.lejer.IsNull())
            if (TOtvoreno<S4Entity> entitet(tx, id, true); entitet) entitet->setLayer(e.lejer.GetObjectId());
        rezultat.entiteti.push_back(id);
    }
    tx.commit(true);
    db->disableUndoRecording(bezPonistavanja);
    *this = CPlanKreiranja();
    return rezultat;
}
