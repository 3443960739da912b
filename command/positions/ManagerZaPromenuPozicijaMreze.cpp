/*
 * Moves meshes and meshes in section between the numbered mesh positions of one formwork, then
 * tiles them again to fit the position they ended in. PromeniOplatu comes first, since the
 * lookups, copies and command moves work on the formwork it sets. The cases of a command find
 * their target by number, move the entities and record the touched positions in sets shared by the
 * whole object. PoplocajPromenjene is a separate last step that reads two of those sets and brings
 * the drawn meshes up to date.
 */
#include "command/positions/ManagerZaPromenuPozicijaMreze.h"

#include "command/positions/BrojeviPozicija.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/CComboBoxEx.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace
{
// Entity lists of a mesh position and the formwork's list of mesh positions.
constexpr int kNizMreza = 0;
constexpr int kNizMrezaUPreseku = 1;
// Equal to the constant above but not interchangeable with it: this one picks a list of the
// formwork, the other two pick a list of a position.
constexpr int kNizPozicijaMreza = 1;

// Macros rather than functions, so that __FILE__ and __LINE__ name the place of the call.
#define OTVORI_R(manager, id, p) Strict_OpenObjectR(manager, id, p, __FILE__, __LINE__)
#define OTVORI_W(manager, id, p) Strict_OpenObjectW(manager, id, p, __FILE__, __LINE__)

struct SPodaciPozicije
{
    CId oplata;
    int broj;
};

// Copies the two values out and closes the position before returning, so the caller holds nothing
// open.
SPodaciPozicije Procitaj(CBaseManager& manager, const CId& pozicija)
{
    CPozicijaMreze* p = nullptr;
    OTVORI_R(manager, pozicija, p);
    const SPodaciPozicije podaci{p->GetParent(), p->GetRedniBroj()};
    manager.closeobj(p);
    return podaci;
}

// The ids of an id list, which it takes and lets go.
template <class TNiz> std::vector<CId> IdsNiza(TNiz* niz)
{
    // Owns the list object from here on; the returned ids are copies and outlive it.
    const std::unique_ptr<TNiz> lista(niz);
    std::vector<CId> ids;
    for (int i = 0; i < lista->BrojElemenata(); ++i)
        ids.push_back(lista->DajId(i));
    return ids;
}

// Calls f with the id and number of each mesh position, in list order. The ids are gathered and
// the formwork closed before the first call, so f runs with neither the formwork nor the position
// held open by this walk.
template <class F> void ZaSvakuPoziciju(CBaseManager& manager, const CId& oplata, F&& f)
{
    COplata* o = nullptr;
    OTVORI_R(manager, oplata, o);
    const std::vector<CId> ids = IdsNiza(o->ObjectArrayR(kNizPozicijaMreza));
    manager.closeobj(o);
    for (const CId& id : ids)
        f(id, Procitaj(manager, id).broj);
}

std::vector<CId> Lista(CBaseManager& manager, const CId& pozicija, int niz)
{
    CPozicijaMreze* p = nullptr;
    OTVORI_R(manager, pozicija, p);
    std::vector<CId> ids = IdsNiza(p->EntityArrayR(niz));
    manager.closeobj(p);
    return ids;
}

// The caller must close the entity it gets. One of another type is closed here before the assert
// reports it.
template <class T> T* OtvoriEntitetW(CBaseManager& manager, const CId& id)
{
    S4Entity* e = manager.getentW(id);
    T* t = dynamic_cast<T*>(e);
    if (!t) manager.closeent(e);
    S4_ASSERT(t != nullptr && "a mesh opens for writing");
    return t;
}

// The position takes over the source's data and keeps its number.
void PreuzmiPodatke(CBaseManager& manager, const CId& cilj, const CId& izvor)
{
    // Without this the same position would be opened for writing and for reading at once.
    if (cilj == izvor) return;
    CPozicijaMreze* c = nullptr;
    CPozicijaMreze* i = nullptr;
    OTVORI_W(manager, cilj, c);
    OTVORI_R(manager, izvor, i);
    // Read before the copy and put back after it: position 7 taking over the data of position 3 is
    // still number 7.
    const int broj = c->GetRedniBroj();
    c->PrekopirajBitneClanove(i);
    c->SetRedniBroj(broj);
    manager.closeobj(i);
    manager.closeobj(c);
}

// The comparison uses the default tolerance, so a length of zero, or one within the tolerance of
// it, counts as none.
bool ImaUpravnuDuzinu(const CMrezaUPreseku& m)
{
    return CToler::Veci(m.GetUpravnuDuzinu(), 0, CToler::gDefltTol);
}
} // namespace

CManagerZaPromenuPozicijaMreze::CManagerZaPromenuPozicijaMreze(CComboBoxEx& kombo)
    : TManagerBrojevaPozicija(kombo)
{
}

std::pair<CId, int> CManagerZaPromenuPozicijaMreze::OplataIBroj(CBaseManager& manager,
                                                                const CId& pozicija) const
{
    const SPodaciPozicije p = Procitaj(manager, pozicija);
    return {p.oplata, p.broj};
}

void CManagerZaPromenuPozicijaMreze::PremestiEntitet(CBaseManager& manager, const CId& pozicija,
                                                     const CId& entitet)
{
    PromenaPozicijeEntitetaBezBrisanja(manager, pozicija, entitet);
}

// The leading :: in the body selects the helper above; without it the name would resolve to this
// same method, which would call itself endlessly.
void CManagerZaPromenuPozicijaMreze::PreuzmiPodatke(CBaseManager& manager, const CId& cilj,
                                                    const CId& izvor) const
{
    ::PreuzmiPodatke(manager, cilj, izvor);
}

std::map<int, CId> CManagerZaPromenuPozicijaMreze::MapaBrojeva(CBaseManager& manager) const
{
    std::map<int, CId> mapa;
    // When two positions carry the same number, the later one in the list stays in the map.
    ZaSvakuPoziciju(manager, m_idTekuceOplate, [&](const CId& id, int broj) { mapa[broj] = id; });
    return mapa;
}

// The callback gets the formwork as an argument because the member is set only after the walk. The
// combo is refilled last, when both the state words and the current formwork are in place.
void CManagerZaPromenuPozicijaMreze::PromeniOplatu(const CId& oplata)
{
    Isprazni();
    CBaseManager manager;
    ZaSvakuPoziciju(manager, oplata,
                    [&](const CId& id, int n)
                    {
                        // Number n lives at index n - 1, so a number outside the range has no word
                        // and is skipped.
                        if (n >= 1 && n <= kBrojPozicija)
                            m_aStanjePozicija[n - 1] = OsnovnoStanje(oplata, id);
                    });
    m_idTekuceOplate = oplata;
    _NapuniKombo();
}

void CManagerZaPromenuPozicijaMreze::SetZauzeta(int n)
{
    // Only a free word, 0, is changed, so bits already set for a taken number survive. n must lie
    // within the table.
    if (m_aStanjePozicija[n - 1] == 0) m_aStanjePozicija[n - 1] = kZauzeta;
}

bool CManagerZaPromenuPozicijaMreze::Prikazana(int n) const
{
    const int w = m_aStanjePozicija[n - 1];
    if (w == 0) return (m_nFilter & kfSlobodne) != 0;
    // The initial position is shown whatever the filter says. With only kfSlobodne set, free
    // numbers and the initial one appear and the other taken ones are hidden.
    return (w & kInicijalna) || (m_nFilter & kfZauzete);
}

// The walk runs through the whole list, but the null test keeps the first match; the result is
// null when no position has the number.
CId CManagerZaPromenuPozicijaMreze::Nadji(CBaseManager& manager, int n) const
{
    CId rezultat;
    ZaSvakuPoziciju(manager, m_idTekuceOplate,
                    [&](const CId& id, int broj)
                    {
                        if (broj == n && rezultat.IsNull()) rezultat = id;
                    });
    return rezultat;
}

CId CManagerZaPromenuPozicijaMreze::GetPozId(int n) const
{
    CBaseManager manager;
    return Nadji(manager, n);
}

// Takes the entity out of the list of its present position and adds it to the same list of the
// target. The position it leaves stays in the formwork even if nothing remains in it.
void CManagerZaPromenuPozicijaMreze::PromenaPozicijeEntitetaBezBrisanja(CBaseManager& manager,
                                                                        const CId& pozicija,
                                                                        const CId& entitet)
{
    AInstanca* instanca = nullptr;
    Strict_OpenEntityR(manager, entitet, instanca, __FILE__, __LINE__);
    const CId roditelj = instanca->GetParent();
    const int tipInstance = instanca->TipInstance();
    manager.closeent(instanca);
    // An entity already in the target is left alone, and neither position is opened for writing.
    if (roditelj == pozicija) return;
    S4_ASSERT((tipInstance == tiMreza || tipInstance == tiMrezaUPreseku) &&
              "a mesh position holds meshes and meshes in section only");
    const int niz = tipInstance == tiMreza ? kNizMreza : kNizMrezaUPreseku;

    CPozicijaMreze* izvor = nullptr;
    OTVORI_W(manager, roditelj, izvor);
    // The temporary owner frees the list object at the end of this statement, before the position
    // it came from is closed.
    std::unique_ptr<AEntityIdArray>(izvor->EntityArrayW(niz))->UkloniId(entitet, manager);
    manager.closeobj(izvor);

    CPozicijaMreze* cilj = nullptr;
    OTVORI_W(manager, pozicija, cilj);
    std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(niz))->DodajId(entitet, manager);
    manager.closeobj(cilj);
}

// Also makes the formwork the document's current one, a change that lasts after the call. The
// number is set after the data is copied, so the copy carries redniBroj whatever the source held.
void CManagerZaPromenuPozicijaMreze::UbaciKopijuPozicije(const CId& oplata, const CPozicijaMreze& izvor,
                                                         int redniBroj, CId& nova)
{
    auto* p = new CPozicijaMreze;
    p->PrekopirajBitneClanove(&izvor);
    p->SetRedniBroj(redniBroj);
    CBaseManager manager;
    CDokument* dokument = CDokument::getW(manager);
    S4_ASSERT(dokument != nullptr && "the drawing has its document");
    dokument->SetTekucaOplata(oplata);
    COplata* o = nullptr;
    OTVORI_W(manager, oplata, o);
    // The insertion deletes a position it refuses.
    nova = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(kNizPozicijaMreza))->DodajNovi(p, manager);
    manager.closeobj(o);
    manager.closeobj(dokument);
}

CId CManagerZaPromenuPozicijaMreze::Kopija(const CId& izvor, int broj)
{
    CId nova;
    CBaseManager manager;
    CPozicijaMreze* p = nullptr;
    OTVORI_R(manager, izvor, p);
    UbaciKopijuPozicije(m_idTekuceOplate, *p, broj, nova);
    manager.closeobj(p);
    // A refused insertion gives a null id, and the number then keeps its state.
    if (!nova.IsNull()) SetZauzeta(broj);
    return nova;
}

// A copy is only recorded as changed. For a move into an existing position the target is also due
// for tiling, and the position left behind for new cutting indexes.
void CManagerZaPromenuPozicijaMreze::OznaciPremestene(const CId& izvor, const CId& cilj, bool kopija)
{
    m_mapPromenjeni.insert(cilj);
    if (kopija) return;
    m_mapZaPoplocavanje.insert(cilj);
    m_mapZaIndekseSecenja.insert(izvor);
}

// The target keeps its own data and the entities adapt to it. When no position has number n the
// list stays as it was.
void CManagerZaPromenuPozicijaMreze::Varijanta_1(int n, CArray<CId, CId>& entiteti)
{
    CBaseManager manager;
    const CId cilj = Nadji(manager, n);
    if (cilj.IsNull()) return;
    // The source is looked up anew for whichever entity is now first, as the list may mix
    // positions. The loop ends only because PremestiGrupu shortens the list.
    while (entiteti.GetSize() > 0)
        PremestiGrupu(manager, entiteti, 0, IzvorEntiteta(manager, entiteti[0]), cilj, false);
}

void CManagerZaPromenuPozicijaMreze::Varijanta_2(int n, CArray<CId, CId>& entiteti)
{
    if (entiteti.IsEmpty()) return;
    CBaseManager manager;
    const CId cilj = Nadji(manager, n);
    if (cilj.IsNull()) return;
    // Done before any move, while the first entity is still in its old position. If it comes from
    // position 3 and n is 7, position 7 takes the data of 3, and entities from position 4 later in
    // the list end up under that data too.
    PreuzmiPodatke(manager, cilj, IzvorEntiteta(manager, entiteti[0]));
    while (entiteti.GetSize() > 0)
        PremestiGrupu(manager, entiteti, 0, IzvorEntiteta(manager, entiteti[0]), cilj, false);
}

// Moves one entity at a time and leaves the same three marks as OznaciPremestene does for a target
// that is not a copy.
void CManagerZaPromenuPozicijaMreze::Varijanta_7(CArray<CId, CId>& entiteti)
{
    ZaIstiBroj(entiteti,
               [&](CBaseManager& manager, int j, const CId& izvor, const CId& cilj)
               {
                   PromenaPozicijeEntitetaBezBrisanja(manager, cilj, entiteti[j]);
                   m_mapPromenjeni.insert(cilj);
                   m_mapZaPoplocavanje.insert(cilj);
                   m_mapZaIndekseSecenja.insert(izvor);
                   entiteti.RemoveAt(j);
               });
}

void CManagerZaPromenuPozicijaMreze::PromenaPozicijeIzKomande(const CArray<CId, CId>& entiteti,
                                                              eOdluka odluka)
{
    if (m_idTekuceOplate.IsNull()) return;
    _PromenaPozicije_Kategorija1(entiteti, odluka);
}

// Tiles the targets first, then renews the cutting indexes of the positions that were left. The
// sets are only read, so a second call repeats the work for the same positions.
void CManagerZaPromenuPozicijaMreze::PoplocajPromenjene()
{
    CBaseManager manager;
    double metaraPoJedinici = 1;
    int savijanje = 0;
    {
        CDokument* d = CDokument::getR(manager);
        S4_ASSERT(d != nullptr && "the drawing has its document");
        metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        savijanje = d->DajSavijanjeMrezUPreseku();
        manager.closeobj(d);
    }
    const double toler = CPozicijaMreze::kTolerancijaPoplocavanja;
    for (const CId& idPozicije : m_mapZaPoplocavanje)
    {
        // Both lists are read before the position is opened below, because Lista opens and closes
        // it itself.
        const std::vector<CId> mreze = Lista(manager, idPozicije, kNizMreza);
        const std::vector<CId> preseci = Lista(manager, idPozicije, kNizMrezaUPreseku);
        CPozicijaMreze* p = nullptr;
        OTVORI_R(manager, idPozicije, p);
        for (const CId& id : mreze)
        {
            auto* m = OtvoriEntitetW<CMreza>(manager, id);
            m->GetPoplocavanje().SetDB(p->GetDB());
            m->GetPoplocavanje().SetDL(p->GetDL());
            CReferentnaTabla& ref = m->GetRefTablaW();
            CVektor orijentacija = ref.GetOrijentacija(), upravan = ref.GetUpravan();
            // Reduced to unit length so that only the direction survives; the old size must not
            // enter the products below.
            orijentacija.Normalizuj(CToler::gDefltTol);
            upravan.Normalizuj(CToler::gDefltTol);
            // Dividing by metres per drawing unit turns metres into units: a B of 2 with 0.01
            // metres per unit gives a vector 200 units long.
            ref.SetOrijentacija(orijentacija * (p->GetB() / metaraPoJedinici));
            ref.SetUpravan(upravan * (p->GetL() / metaraPoJedinici));
            // Runs after the spacing and both vectors are set, as it works on the mesh with its
            // new values; the cutting indexes follow the finished tiling.
            CPoplocavanje(*m, *p, metaraPoJedinici, toler).Poplocaj(nullptr, nullptr, nullptr);
            m->GenerisiIndexeSecenja();
            manager.closeent(m);
        }
        for (const CId& id : preseci)
        {
            auto* m = OtvoriEntitetW<CMrezaUPreseku>(manager, id);
            if (ImaUpravnuDuzinu(*m))
                CMrezaUPreseku::PoplocajMrezuUPreseku(*m, *p, metaraPoJedinici, toler, nullptr, nullptr,
                                                      nullptr, savijanje);
            manager.closeent(m);
        }
        manager.closeobj(p);
    }
    for (const CId& idPozicije : m_mapZaIndekseSecenja)
    {
        {
            CPozicijaMreze* p = nullptr;
            OTVORI_R(manager, idPozicije, p);
            // Selects by formwork, mesh name and sizes B and L, not by the position's id.
            CMreza::RegenIdxSecenja(p->GetParent(), p->GetKarakteristikeMreze1().GetNaziv(), p->GetB(),
                                    p->GetL());
            manager.closeobj(p);
        }
        for (const CId& id : Lista(manager, idPozicije, kNizMrezaUPreseku))
        {
            auto* m = OtvoriEntitetW<CMrezaUPreseku>(manager, id);
            // The same test as in the tiling above, so a mesh in section with no perpendicular
            // length is skipped in both passes.
            if (ImaUpravnuDuzinu(*m)) m->GenerisiIndexeSecenja();
            manager.closeent(m);
        }
    }
}
