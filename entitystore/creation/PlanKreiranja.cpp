#include "entitystore/creation/PlanKreiranja.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/S4Entity.h"
#include "host/DbDatabase.h"

#include <algorithm>
#include <set>

CPlanKreiranja::CPlanKreiranja() = default;
CPlanKreiranja::CPlanKreiranja(CPlanKreiranja&&) noexcept = default;
CPlanKreiranja& CPlanKreiranja::operator=(CPlanKreiranja&&) noexcept = default;
CPlanKreiranja::~CPlanKreiranja() = default;

int CPlanKreiranja::DodajOplatu(std::unique_ptr<COplata> oplata)
{
    if (!oplata) return -1;
    m_oplate.push_back(std::move(oplata));
    return (int)m_oplate.size() - 1;
}

int CPlanKreiranja::DodajPozicijuU(const CId& oplata, int novaOplata, std::unique_ptr<S4Object> pozicija,
                                   bool mreza, int zeljeniBroj)
{
    if (!pozicija || novaOplata >= (int)m_oplate.size()) return -1;
    m_pozicije.push_back({oplata, novaOplata, std::move(pozicija), mreza, zeljeniBroj});
    return (int)m_pozicije.size() - 1;
}

int CPlanKreiranja::DodajPoziciju(const CId& oplata, std::unique_ptr<APozicijaSipke> pozicija,
                                  int zeljeniBroj)
{
    return DodajPozicijuU(oplata, -1, std::move(pozicija), false, zeljeniBroj);
}

int CPlanKreiranja::DodajPozicijuSaBrojem(const CId& oplata, std::unique_ptr<APozicijaSipke> pozicija,
                                          int broj)
{
    const int i = DodajPozicijuU(oplata, -1, std::move(pozicija), false, broj > 0 ? broj : -1);
    if (i >= 0) m_pozicije[i].zadrzan = true;
    return i;
}

int CPlanKreiranja::DodajPozicijuNoveOplate(int oplata, std::unique_ptr<APozicijaSipke> pozicija,
                                            int zeljeniBroj)
{
    return oplata < 0 ? -1 : DodajPozicijuU(CId(), oplata, std::move(pozicija), false, zeljeniBroj);
}

int CPlanKreiranja::DodajPozicijuMreze(const CId& oplata, std::unique_ptr<CPozicijaMreze> pozicija,
                                       int zeljeniBroj)
{
    return DodajPozicijuU(oplata, -1, std::move(pozicija), true, zeljeniBroj);
}

int CPlanKreiranja::DodajPozicijuMrezeNoveOplate(int oplata, std::unique_ptr<CPozicijaMreze> pozicija,
                                                 int zeljeniBroj)
{
    return oplata < 0 ? -1 : DodajPozicijuU(CId(), oplata, std::move(pozicija), true, zeljeniBroj);
}

int CPlanKreiranja::BrojPlaniranih(const CId& oplata, int novaOplata, bool mreza) const
{
    return (int)std::count_if(m_pozicije.begin(), m_pozicije.end(),
                              [&](const SPozicija& p)
                              {
                                  return p.pozicija && p.mreza == mreza &&
                                         (novaOplata >= 0 ? p.novaOplata == novaOplata
                                                          : p.novaOplata < 0 && p.oplata == oplata);
                              });
}

bool CPlanKreiranja::ImaMestaZaPoziciju(CBaseManager& mgr, const CId& oplata, bool mreza) const
{
    TOtvoreno<COplata> o(mgr, oplata);
    std::vector<int> brojevi;
    return o && Numerisi(*o, std::vector<size_t>(BrojPlaniranih(oplata, -1, mreza) + 1, m_pozicije.size()),
                         mreza, brojevi);
}

bool CPlanKreiranja::ImaMestaZaPozicijuNoveOplate(int oplata, bool mreza) const
{
    std::vector<int> brojevi;
    return oplata >= 0 && oplata < (int)m_oplate.size() && m_oplate[oplata] &&
           Numerisi(*m_oplate[oplata],
                    std::vector<size_t>(BrojPlaniranih(CId(), oplata, mreza) + 1, m_pozicije.size()), mreza,
                    brojevi);
}

int CPlanKreiranja::MestaZaPozicije(CBaseManager& mgr, const CId& oplata, int novaOplata, bool mreza,
                                    int najvise) const
{
    TOtvoreno<COplata> otvorena;
    const COplata* o = nullptr;
    if (novaOplata >= 0)
        o = novaOplata < (int)m_oplate.size() ? m_oplate[novaOplata].get() : nullptr;
    else
        o = (otvorena = TOtvoreno<COplata>(mgr, oplata)).get();
    if (!o) return 0;
    const size_t planirano = BrojPlaniranih(novaOplata >= 0 ? CId() : oplata, novaOplata, mreza);
    const auto staje = [&](int k)
    {
        std::vector<int> brojevi;
        return Numerisi(*o, std::vector<size_t>(planirano + k, m_pozicije.size()), mreza, brojevi);
    };
    // The room only shrinks as more are asked for: the largest count that fits.
    int ima = 0, nema = najvise + 1;
    while (nema - ima > 1)
    {
        const int k = ima + (nema - ima) / 2;
        (staje(k) ? ima : nema) = k;
    }
    return ima;
}

// An index past the plan's positions stands for one more without a wish.
bool CPlanKreiranja::Numerisi(const COplata& oplata, const std::vector<size_t>& njene, bool mreza,
                              std::vector<int>& brojevi) const
{
    const int n = (int)njene.size();
    brojevi.assign(njene.size(), 0);
    std::vector<int> slobodni;
    std::function<bool(int)> slobodan;
    if (!mreza)
    {
        CArray<int, int> prvi;
        if (!oplata.ImaMestaZaPozicije(n) || !oplata.GetPrvihNSlobodnihRednihBrojevaPozicije(n, prvi))
            return false;
        slobodni.assign(prvi.GetData(), prvi.GetData() + prvi.GetSize());
        slobodan = [&](int broj) { return oplata.JeSlobodanRedniBrojPozicije(broj); };
    }
    else
    {
        std::unique_ptr<AObjectIdArray> lista(oplata.ObjectArrayR(1));
        if (n > 0 && (!lista || lista->BrojElemenata() + n > lista->Kapacitet())) return false;
        for (int broj = 1; broj <= COplata::m_cnMaxPozMrezaPoOplati && (int)slobodni.size() < n; ++broj)
            if (oplata.JeSlobodanRedniBrojPozMreze(broj)) slobodni.push_back(broj);
        if ((int)slobodni.size() < n) return false;
        slobodan = [&](int broj) { return oplata.JeSlobodanRedniBrojPozMreze(broj); };
    }
    // The kept numbers first: each free in the formwork and given once.
    std::set<int> uzeti;
    auto zadrzan = [&](size_t k) { return njene[k] < m_pozicije.size() && m_pozicije[njene[k]].zadrzan; };
    for (size_t k = 0; k < njene.size(); ++k)
        if (zadrzan(k))
        {
            const int broj = m_pozicije[njene[k]].zeljeniBroj;
            if (broj <= 0 || !slobodan(broj) || !uzeti.insert(broj).second) return false;
            brojevi[k] = broj;
        }
    // Each position takes at most one of the n first free numbers, so they do not run out.
    size_t sledeci = 0;
    for (size_t k = 0; k < njene.size(); ++k)
    {
        if (zadrzan(k)) continue;
        int broj = njene[k] < m_pozicije.size() ? m_pozicije[njene[k]].zeljeniBroj : 0;
        if (broj <= 0 || !slobodan(broj) || uzeti.count(broj))
        {
            while (uzeti.count(slobodni[sledeci]))
                ++sledeci;
            broj = slobodni[sledeci];
        }
        uzeti.insert(broj);
        brojevi[k] = broj;
    }
    return true;
}

bool CPlanKreiranja::ImenujEntitet(int entitet, int imenovani, FnImenuj postavi)
{
    if (!postavi || entitet < 0 || entitet >= (int)m_entiteti.size() || imenovani < 0 ||
        imenovani >= entitet || !m_entiteti[entitet].entitet)
        return false;
    m_entiteti[entitet].imenovanja.push_back({imenovani, std::move(postavi)});
    return true;
}

int CPlanKreiranja::DodajEntitet(int pozicija, int lista, std::unique_ptr<S4Entity> entitet, const CId& lejer)
{
    if (!entitet || pozicija < 0 || pozicija >= (int)m_pozicije.size()) return -1;
    m_entiteti.push_back({pozicija, CId(), lista, std::move(entitet), lejer, {}});
    return (int)m_entiteti.size() - 1;
}

int CPlanKreiranja::DodajEntitet(const CId& vlasnik, int lista, std::unique_ptr<S4Entity> entitet,
                                 const CId& lejer)
{
    if (!entitet) return -1;
    m_entiteti.push_back({-1, vlasnik, lista, std::move(entitet), lejer, {}});
    return (int)m_entiteti.size() - 1;
}

void CPlanKreiranja::Obrisi(const CId& id)
{
    m_brisanja.push_back(id);
}

int CPlanKreiranja::BrojOplata() const
{
    return (int)m_oplate.size();
}

int CPlanKreiranja::BrojPozicija() const
{
    return (int)m_pozicije.size();
}

const APozicijaSipke* CPlanKreiranja::Pozicija(int i) const
{
    return i >= 0 && i < (int)m_pozicije.size() && !m_pozicije[i].mreza
               ? static_cast<const APozicijaSipke*>(m_pozicije[i].pozicija.get())
               : nullptr;
}

const CPozicijaMreze* CPlanKreiranja::PozicijaMreze(int i) const
{
    return i >= 0 && i < (int)m_pozicije.size() && m_pozicije[i].mreza
               ? static_cast<const CPozicijaMreze*>(m_pozicije[i].pozicija.get())
               : nullptr;
}

int CPlanKreiranja::BrojEntiteta() const
{
    return (int)m_entiteti.size();
}

const S4Entity* CPlanKreiranja::Entitet(int i) const
{
    return i >= 0 && i < (int)m_entiteti.size() ? m_entiteti[i].entitet.get() : nullptr;
}

S4Entity* CPlanKreiranja::Entitet(int i)
{
    return i >= 0 && i < (int)m_entiteti.size() ? m_entiteti[i].entitet.get() : nullptr;
}

int CPlanKreiranja::PozicijaEntiteta(int i) const
{
    return i >= 0 && i < (int)m_entiteti.size() ? m_entiteti[i].pozicija : -1;
}

void CPlanKreiranja::Izostavi(int i)
{
    if (i >= 0 && i < (int)m_entiteti.size()) m_entiteti[i].entitet.reset();
}

void CPlanKreiranja::PostaviLejer(int i, const CId& lejer)
{
    if (i >= 0 && i < (int)m_entiteti.size()) m_entiteti[i].lejer = lejer;
}

int CPlanKreiranja::PremestiEntitet(int i, int pozicija, int lista)
{
    if (i < 0 || i >= (int)m_entiteti.size() || !m_entiteti[i].entitet || pozicija < 0 ||
        pozicija >= (int)m_pozicije.size() || !m_pozicije[pozicija].pozicija)
        return -1;
    for (const SEntitet& e : m_entiteti)
        for (const SImenovanje& im : e.imenovanja)
            if (im.imenovani == i) return -1;
    // A list takes the entities in plan order: the moved one joins the end of the plan.
    SEntitet e = std::move(m_entiteti[i]);
    m_entiteti[i] = SEntitet();
    e.pozicija = pozicija;
    e.vlasnik = CId();
    e.lista = lista;
    m_entiteti.push_back(std::move(e));
    return (int)m_entiteti.size() - 1;
}

void CPlanKreiranja::IzostaviPoziciju(int i)
{
    if (i < 0 || i >= (int)m_pozicije.size()) return;
    m_pozicije[i].pozicija.reset();
    for (SEntitet& e : m_entiteti)
        if (e.pozicija == i) e.entitet.reset();
}

bool CPlanKreiranja::Prazan() const
{
    return m_oplate.empty() && m_pozicije.empty() && m_entiteti.empty() && m_brisanja.empty();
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

    // The room of each formwork, asked once for each kind, and the numbers of its positions in
    // plan order.
    std::vector<int> brojevi(m_pozicije.size(), 0);
    auto numerisi = [&](const COplata& oplata, const CId& id, int nova)
    {
        for (bool mreza : {false, true})
        {
            std::vector<size_t> njene;
            for (size_t i = 0; i < m_pozicije.size(); ++i)
                if (m_pozicije[i].pozicija && m_pozicije[i].mreza == mreza &&
                    (nova >= 0 ? m_pozicije[i].novaOplata == nova
                               : m_pozicije[i].novaOplata < 0 && m_pozicije[i].oplata == id))
                    njene.push_back(i);
            std::vector<int> dati;
            if (!Numerisi(oplata, njene, mreza, dati)) return false;
            for (size_t k = 0; k < njene.size(); ++k)
                brojevi[njene[k]] = dati[k];
        }
        return true;
    };
    std::vector<CId> oplate;
    for (const SPozicija& p : m_pozicije)
        if (p.pozicija && p.novaOplata < 0 &&
            std::find(oplate.begin(), oplate.end(), p.oplata) == oplate.end())
            oplate.push_back(p.oplata);
    for (const CId& id : oplate)
    {
        TOtvoreno<COplata> oplata(tx, id);
        if (!oplata) return odbij(egOdbijeno);
        if (!numerisi(*oplata, id, -1)) return odbij(egNemaMesta);
    }
    for (size_t k = 0; k < m_oplate.size(); ++k)
        if (!numerisi(*m_oplate[k], CId(), (int)k)) return odbij(egNemaMesta);
    CId dokument;
    if (!m_oplate.empty())
    {
        TOtvoreno<CDokument> d(tx, CDokument::exists(tx, dokument) ? dokument : CId());
        if (!d) return odbij(egOdbijeno);
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(0));
        if (!lista || lista->BrojElemenata() + (int)m_oplate.size() > lista->Kapacitet())
            return odbij(egNemaMesta);
    }
    for (const SEntitet& e : m_entiteti)
        if (e.pozicija < 0 && !e.vlasnik.IsNull())
        {
            TOtvoreno<CS4Sadrzalac> vlasnik(tx, e.vlasnik);
            if (!vlasnik || e.lista < 0 || e.lista >= vlasnik->CountEntityArrays()) return odbij(egOdbijeno);
        }

    for (std::unique_ptr<COplata>& o : m_oplate)
    {
        TOtvoreno<CDokument> d(tx, dokument, true);
        std::unique_ptr<AObjectIdArray> lista(d ? d->ObjectArrayW(0) : nullptr);
        if (!lista) return odbij(egOdbijeno);
        dato = true;
        const CId id = lista->DodajNovi(o.release(), tx);
        if (id.IsNull()) return odbij(egOdbijeno);
        rezultat.oplate.push_back(id);
    }
    for (size_t i = 0; i < m_pozicije.size(); ++i)
    {
        SPozicija& p = m_pozicije[i];
        if (!p.pozicija)
        {
            rezultat.pozicije.push_back(CId());
            continue;
        }
        const CId oplataId = p.novaOplata >= 0 ? rezultat.oplate[p.novaOplata] : p.oplata;
        if (p.mreza)
            static_cast<CPozicijaMreze*>(p.pozicija.get())->SetRedniBroj(brojevi[i]);
        else
            static_cast<APozicijaSipke*>(p.pozicija.get())->SetRedniBr(brojevi[i]);
        TOtvoreno<COplata> oplata(tx, oplataId, true);
        std::unique_ptr<AObjectIdArray> lista(oplata ? oplata->ObjectArrayW(p.mreza ? 1 : 0) : nullptr);
        if (!lista) return odbij(egOdbijeno);
        dato = true;
        const CId id = lista->DodajNovi(p.pozicija.release(), tx);
        if (id.IsNull()) return odbij(egOdbijeno);
        rezultat.pozicije.push_back(id);
    }
    for (SEntitet& e : m_entiteti)
    {
        if (!e.entitet)
        {
            rezultat.entiteti.push_back(CId());
            continue;
        }
        const CId vlasnikId = e.pozicija >= 0 ? rezultat.pozicije[e.pozicija] : e.vlasnik;
        for (const SImenovanje& im : e.imenovanja)
            im.postavi(*e.entitet, rezultat.entiteti[im.imenovani]);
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
