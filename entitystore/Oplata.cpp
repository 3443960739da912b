/*
 * Keeps the numbering of a formwork: free numbers for bar and mesh positions, and running numbers
 * for the BAMTEC carpets of its areas. Object list 0 holds the bar positions, object list 1 the
 * mesh positions and entity list 1 the areas. Used bar numbers are cached per formwork and hold
 * only while a counter shared by all formworks is unchanged, so changes of numbers must be
 * announced through PromenjeniBrojeviPozicija. Carpet numbers follow the order of the area list,
 * which both the start number of a new area and the full renumbering walk in the same way.
 */
#include "entitystore/Oplata.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/creation/Otvoreno.h"
#include "classlib/CStringArray.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/S4Entity.h"

#include <algorithm>
#include <memory>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(COplata, S4Object, 0, L"S4OPLATA", L"Stavrix7")

COplata::COplata()
    : CS4Sadrzalac({L"APozicijaSipke", L"CPozicijaMreze"}, {nullptr, L"COblastZaPravljenjeBamTecProstiraka"})
{
    OstaviEntitetaUZapisu(1);
    // The constant that caps a list's length also caps the numbers of its positions.
    PostaviKapacitet(0, m_cnMaxPozPoOplati);
    PostaviKapacitet(1, m_cnMaxPozMrezaPoOplati);
}

// The stored ordinal counts from 0, the text from 1: ordinal 0 with the name A gives "1 - A".
CString COplata::GetNazivSaRbr() const
{
    CString tekst;
    tekst.Format(L"%d - %s", m_nRedniBroj + 1, (const wchar_t*)m_strNaziv);
    return tekst;
}

// The unique_ptr frees the list object that ObjectArrayR hands over; a list that cannot be had
// counts as empty.
int COplata::BrojUListi(int k) const
{
    std::unique_ptr<AObjectIdArray> lista(ObjectArrayR(k));
    return lista ? lista->BrojElemenata() : 0;
}

int COplata::GetBrojIskoriscenihPozSipki() const
{
    return BrojUListi(0);
}

int COplata::GetBrojIskoriscenihPozMreza() const
{
    return BrojUListi(1);
}

namespace
{
// Bumped on every change that the used numbers kept by the formworks cannot follow.
unsigned long long gVerzijaBrojevaPozicija = 1;
} // namespace

// Outdates the cached numbers of every formwork at once; each recounts at its next query, not
// here. It has to be called when a position gets another number, since the list length does not
// show that.
void COplata::PromenjeniBrojeviPozicija()
{
    ++gVerzijaBrojevaPozicija;
}

AObjectIdArray* COplata::ObjectArrayW(int k)
{
    AObjectIdArray* lista = CS4Sadrzalac::ObjectArrayW(k);
    // Only list 0 needs the callback: mesh numbers are not cached but collected for each query.
    if (lista && k == 0) lista->PostaviPosleIzmene([](S4Object*) { PromenjeniBrojeviPozicija(); });
    return lista;
}

// Raised for erasing and for undoing it alike, before the base class answers; if that refuses, the
// cost is just a recount.
Acad::ErrorStatus COplata::subErase(bool erasing)
{
    PromenjeniBrojeviPozicija();
    return CS4Sadrzalac::subErase(erasing);
}

// All or nothing: fewer than n free numbers from od up to najvise leave out empty and give false.
// The table zauzet must reach index najvise; n = 0 succeeds with an empty result.
bool COplata::PrvihNSlobodnihOd(const std::vector<bool>& zauzet, int najvise, int od, int n,
                                std::vector<int>& out)
{
    out.clear();
    for (int broj = std::max(od, 1); broj <= najvise && (int)out.size() < n; ++broj)
        if (!zauzet[broj]) out.push_back(broj);
    if ((int)out.size() == n) return true;
    out.clear();
    return false;
}

bool COplata::PrvihNSlobodnih(const std::vector<int>& korisceni, int najvise, int n, std::vector<int>& out)
{
    // One entry more than najvise, so that a number is its own index; entry 0 stays unused.
    std::vector<bool> zauzet(std::max(najvise, 0) + 1, false);
    // Numbers out of range are ignored and duplicates merely mark twice: {1, 2, 4} with najvise 5
    // and n = 2 gives 3 and 5.
    for (int broj : korisceni)
        if (broj >= 1 && broj <= najvise) zauzet[broj] = true;
    return PrvihNSlobodnihOd(zauzet, najvise, 1, n, out);
}

int COplata::PrviSlobodan(const std::vector<int>& korisceni, int najvise)
{
    std::vector<int> prvi;
    return PrvihNSlobodnih(korisceni, najvise, 1, prvi) ? prvi[0] : -1;
}

// Brings the cache up to date before a query. Usually it reads only the positions appended since
// the last call, so adding many positions one by one does not reread the whole list each time.
void COplata::PrebrojZauzeteBrojeve() const
{
    std::unique_ptr<AObjectIdArray> lista(ObjectArrayR(0));
    const int broj = lista ? lista->BrojElemenata() : 0;
    // A changed counter or a list that became shorter may have freed numbers, which the cache
    // cannot undo one at a time, so it starts over.
    if (m_nVerzijaBrojeva != gVerzijaBrojevaPozicija || broj < m_nPrebrojano)
    {
        m_zauzetiBrojevi.assign(m_cnMaxPozPoOplati + 1, false);
        m_nPrebrojano = 0;
        m_nPrviSlobodan = 1;
        m_nVerzijaBrojeva = gVerzijaBrojevaPozicija;
    }
    // An entry that is not a readable bar position marks no number but still counts as processed.
    for (; m_nPrebrojano < broj; ++m_nPrebrojano)
        if (auto* p = dynamic_cast<const APozicijaSipke*>(lista->DajId(m_nPrebrojano).GetObjectId().object()))
        {
            const int rb = p->GetRedniBroj();
            if (rb >= 1 && rb <= m_cnMaxPozPoOplati) m_zauzetiBrojevi[rb] = true;
        }
    // May only move upwards, because between full recounts numbers are taken and not freed. One
    // past the maximum means that none is left; the range test must come first to keep the index
    // inside the table.
    while (m_nPrviSlobodan <= m_cnMaxPozPoOplati && m_zauzetiBrojevi[m_nPrviSlobodan])
        ++m_nPrviSlobodan;
}

int COplata::GetPrviNekorisceniRedniBrojPozicije() const
{
    std::unique_ptr<AObjectIdArray> lista(ObjectArrayR(0));
    // A full list refuses a number even when gaps exist, for example where two positions share
    // one.
    if (lista && lista->BrojElemenata() >= lista->Kapacitet()) return -1;
    PrebrojZauzeteBrojeve();
    return m_nPrviSlobodan <= m_cnMaxPozPoOplati ? m_nPrviSlobodan : -1;
}

bool COplata::JeSlobodanRedniBrojPozicije(int broj) const
{
    // Also guards the table index used below.
    if (broj < 1 || broj > m_cnMaxPozPoOplati) return false;
    PrebrojZauzeteBrojeve();
    return !m_zauzetiBrojevi[broj];
}

namespace
{
// Gathered anew on every call, unsorted and with duplicates kept.
std::vector<int> BrojeviPozicijaMreza(const COplata& oplata)
{
    std::vector<int> brojevi;
    std::unique_ptr<AObjectIdArray> lista(oplata.ObjectArrayR(1));
    for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
        if (auto* p = dynamic_cast<const CPozicijaMreze*>(lista->DajId(i).GetObjectId().object()))
            brojevi.push_back(p->GetRedniBroj());
    return brojevi;
}
} // namespace

int COplata::GetPrviNekorisceniRedniBrojPozMreze() const
{
    std::unique_ptr<AObjectIdArray> lista(ObjectArrayR(1));
    if (lista && lista->BrojElemenata() >= lista->Kapacitet()) return -1;
    return PrviSlobodan(BrojeviPozicijaMreza(*this), m_cnMaxPozMrezaPoOplati);
}

bool COplata::JeSlobodanRedniBrojPozMreze(int broj) const
{
    if (broj < 1 || broj > m_cnMaxPozMrezaPoOplati) return false;
    const std::vector<int> brojevi = BrojeviPozicijaMreza(*this);
    return std::find(brojevi.begin(), brojevi.end(), broj) == brojevi.end();
}

// Unlike the version for bar positions, this returns as many numbers as it can, up to n, and their
// count.
int COplata::GetPrvihNSlobodnihRednihBrojevaPozMreza(int n, CArray<int, int>& out) const
{
    out.RemoveAll();
    // No more numbers than the list has places left.
    if (std::unique_ptr<AObjectIdArray> lista(ObjectArrayR(1)); lista)
        n = std::min(n, lista->Kapacitet() - lista->BrojElemenata());
    std::vector<int> zauzeti = BrojeviPozicijaMreza(*this);
    std::sort(zauzeti.begin(), zauzeti.end());
    // Walks the sorted used numbers alongside the candidates: {1, 3, 3} with n = 3 gives 2, 4 and
    // 5. The inner loop steps over duplicates.
    auto z = zauzeti.begin();
    for (int broj = 1; broj <= m_cnMaxPozMrezaPoOplati && out.GetSize() < n; ++broj)
    {
        while (z != zauzeti.end() && *z < broj)
            ++z;
        if (z == zauzeti.end() || *z != broj) out.Add(broj);
    }
    return (int)out.GetSize();
}

bool COplata::GetPrvihNSlobodnihRednihBrojevaPozicije(int n, CArray<int, int>& out) const
{
    out.RemoveAll();
    PrebrojZauzeteBrojeve();
    std::vector<int> slobodni;
    // The search can start at the cached first free number, as all lower ones are taken. Room in
    // the list is not tested here; ImaMestaZaPozicije does that.
    if (!PrvihNSlobodnihOd(m_zauzetiBrojevi, m_cnMaxPozPoOplati, m_nPrviSlobodan, n, slobodni)) return false;
    for (int broj : slobodni)
        out.Add(broj);
    return true;
}

// Needs both room in the list and n free numbers, since one does not guarantee the other; for n of
// 0 or less the answer is yes.
bool COplata::ImaMestaZaPozicije(int n) const
{
    if (n <= 0) return true;
    std::unique_ptr<AObjectIdArray> lista(ObjectArrayR(0));
    CArray<int, int> brojevi;
    return lista && lista->BrojElemenata() + n <= lista->Kapacitet() &&
           GetPrvihNSlobodnihRednihBrojevaPozicije(n, brojevi);
}

// Climbs from the entity to its parent position and on to that one's parent. Both ids are null on
// a result of 0, which an erased position also gives.
int COplata::PronadjiIdPozicijeIOplateOdEntiteta(const CId& entitet, CId& pozicija, CId& oplata)
{
    pozicija = oplata = CId();
    auto* e = dynamic_cast<const S4Entity*>(entitet.GetObjectId().object());
    auto* p = e ? dynamic_cast<const APozicijaSipke*>(e->GetParent().GetObjectId().object()) : nullptr;
    if (!p || p->isErased()) return 0;
    pozicija = e->GetParent();
    oplata = p->GetParent();
    return 1;
}

void COplata::ObrisiSvePrikaze()
{
    if (!database()) return;
    CBaseManager mgr(database());
    // The ids first: an erased entity leaves its list at once.
    std::vector<CId> entiteti;
    auto uzmi = [&entiteti](const CS4Sadrzalac& s)
    {
        for (int k = 0; k < s.CountEntityArrays(); ++k)
        {
            std::unique_ptr<AEntityIdArray> lista(s.EntityArrayR(k));
            for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
                entiteti.push_back(lista->DajId(i));
        }
    };
    for (int k = 0; k < CountObjectArrays(); ++k)
    {
        std::unique_ptr<AObjectIdArray> pozicije(ObjectArrayR(k));
        for (int i = 0; pozicije && i < pozicije->BrojElemenata(); ++i)
        {
            S4Object* o = mgr.getobjR(pozicije->DajId(i));
            if (auto* p = dynamic_cast<const CS4Sadrzalac*>(o)) uzmi(*p);
            // Each position is closed again before the removal below starts changing the lists.
            mgr.closeobj(o);
        }
    }
    uzmi(*this);
    for (const CId& id : entiteti)
        mgr.removeent(id);
}

int COplata::gm_bUTokuIzvestajKolicine1 = 0;

// The three arrays run in parallel, one index per reinforcement; a skipped one is missing from all
// three, so they stay aligned.
void COplata::GetPodatkeMontazneArmZaIzvestaj(CBaseManager& mgr, CStringArray& celici, CStringArray& precnici,
                                              CArray<double, double>& duzine) const
{
    celici.RemoveAll();
    precnici.RemoveAll();
    duzine.RemoveAll();
    std::unique_ptr<AEntityIdArray> lista(EntityArrayR(0));
    for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
    {
        const TOtvoreno<const CMontaznaArmatura> montazna(mgr, lista->DajId(i));
        if (!montazna || !montazna->GetSpecifikacija()) continue;
        celici.Add(montazna->GetStrCelik());
        precnici.Add(montazna->GetStrOblArm());
        // Placed on both sides, the reinforcement counts twice: 3.5 becomes 7.
        duzine.Add(montazna->DajDuzinuZaSpecifikacijuACU() * (montazna->GetObostrano() ? 2 : 1));
    }
}

// Stops at the first position beyond the limit. An empty list gives true, and entries that are not
// bar positions do not affect the result.
bool COplata::JesuLiDuzinePozicijaUGraniciZaPrevoz(CBaseManager& mgr, const CPodaciSipkiPlanaSecenja& plan,
                                                   double jedinicaPoMetru) const
{
    std::unique_ptr<AObjectIdArray> lista(ObjectArrayR(0));
    bool sve = true;
    for (int i = 0; lista && sve && i < lista->BrojElemenata(); ++i)
    {
        S4Object* o = mgr.getobjR(lista->DajId(i));
        int zadata = 0;
        if (auto* p = dynamic_cast<const APozicijaSipke*>(o))
            sve = p->JeLiDuzinaSipkeUGraniciZaPrevoz(plan, zadata, jedinicaPoMetru);
        mgr.closeobj(o);
    }
    return sve;
}

namespace
{
// The index in object list k of the formwork of the first object of class T that jednaka
// accepts, −1 when none is.
template <class T, class F> int PrviUListi(const COplata& oplata, int k, F jednaka)
{
    std::unique_ptr<AObjectIdArray> lista(oplata.ObjectArrayR(k));
    CBaseManager mgr(oplata.database());
    for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
    {
        S4Object* o = mgr.getobjR(lista->DajId(i));
        auto* druga = dynamic_cast<const T*>(o);
        // The verdict is kept in a variable so that the object is closed before returning, whether
        // it matched or not.
        const bool nadjena = druga && jednaka(druga);
        mgr.closeobj(o);
        if (nadjena) return i;
    }
    return -1;
}
} // namespace

int COplata::NadjiJednakuPozicijuSipke(const APozicijaSipke* p, CTransform* transformacija, int* obrnuta,
                                       const CToler& tol) const
{
    if (!p) return -1;
    return PrviUListi<APozicijaSipke>(*this, 0,
                                      [&](const APozicijaSipke* druga) {
                                          // A position already in the list must not find itself.
                                          // The comparison also receives the caller's
                                          // transformacija and obrnuta.
                                          return druga != p &&
                                                 p->JednakaSa(druga, transformacija, obrnuta, tol, 1);
                                      });
}

int COplata::NadjiJednakuPozicijuMreze(const CPozicijaMreze* p) const
{
    if (!p) return -1;
    return PrviUListi<CPozicijaMreze>(
        *this, 1, [p](const CPozicijaMreze* druga) { return druga != p && p->UporediBitneClanove(druga); });
}

void COplata::IzbaciSuvishneIzMapeKoristjenihMontArm(const CArray<CId, const CId&>*) {}

namespace
{
// The carpets of an area's four directions in numbering order: the lower zone's lower direction,
// its other, then the upper zone's.
struct SBamTecOblast
{
    CId id;
    int pravci[4] = {0, 0, 0, 0};
    // Carpet count of the direction at the same index in pravci.
    int broj[4] = {0, 0, 0, 0};
    int radiDonja = 1;
    bool ImaBamTece() const { return broj[0] + broj[1] + broj[2] + broj[3] > 0; }
};

SBamTecOblast OpisiOblast(const CId& id, const COblastZaPravljenjeBamTecProstiraka& o)
{
    SBamTecOblast s;
    s.id = id;
    s.radiDonja = o.DajRadiSeDonjaZona();
    for (int z = 0; z < 2; ++z)
    {
        const int donji = o.DajDonjiPravacZone(z == 0);
        s.pravci[2 * z] = donji;
        // The two directions of a zone are an even number and the odd one after it, so the partner
        // of 2 is 3 and that of 3 is 2.
        s.pravci[2 * z + 1] = donji % 2 == 0 ? donji + 1 : donji - 1;
    }
    for (int k = 0; k < 4; ++k)
        s.broj[k] = o.DajPodatkeDobijenihSipaka(s.pravci[k]).DajNizDobijenihBamTecov().GetSize();
    return s;
}

// Keeps the order of the ids and passes over other entities. The result is a snapshot, with the
// areas already closed, so callers can open them for writing.
std::vector<SBamTecOblast> BamTecOblasti(CBaseManager& mgr, const CIdLista& ids)
{
    std::vector<SBamTecOblast> oblasti;
    for (int i = 0; i < ids.Broj(); ++i)
    {
        S4Entity* e = mgr.getentR(ids.Daj(i));
        if (auto* o = dynamic_cast<const COblastZaPravljenjeBamTecProstiraka*>(e))
            oblasti.push_back(OpisiOblast(ids.Daj(i), *o));
        mgr.closeent(e);
    }
    return oblasti;
}
} // namespace

// Gives one more than the carpets standing before the asked place; redniBroj gets the number of
// non-empty directions before it. With one area of 3, 2, 0 and 0 carpets, a null oblast gives 6
// and redniBroj 2. An area not found in the list is treated as coming after all others.
int COplata::DajPocetniBrojBamTecaZaNovuOblast(int donjaZona, int donjiPravac, const CId& oblast,
                                               int& redniBroj) const
{
    // Place 0 to 3 in the order of SBamTecOblast: the upper zone's lower direction is 2. It must
    // match the order in OpisiOblast.
    const int mesto = (donjaZona ? 0 : 2) + (donjiPravac ? 0 : 1);
    int pre = 0;
    redniBroj = 0;
    CBaseManager mgr(database());
    for (const SBamTecOblast& s : BamTecOblasti(mgr, IdoviEntiteta(1)))
    {
        // For the asked area only the directions before its place count, and the walk ends there;
        // other areas count in full.
        const int do_ = !oblast.IsNull() && s.id == oblast ? mesto : 4;
        for (int k = 0; k < do_; ++k)
        {
            pre += s.broj[k];
            redniBroj += s.broj[k] > 0;
        }
        if (do_ < 4) break;
    }
    return 1 + pre;
}

// Moves areas with carpets to the front of the list, then numbers all carpets consecutively from
// 1. The result reports changed numbers or ordinals, not a mere change of the list order.
bool COplata::PopraviRedosledeBamTecOblastij()
{
    CBaseManager mgr(database());
    std::vector<SBamTecOblast> oblasti = BamTecOblasti(mgr, IdoviEntiteta(1));
    // Stable, so areas keep their relative order and carpets are not renumbered without need.
    std::stable_partition(oblasti.begin(), oblasti.end(),
                          [](const SBamTecOblast& s) { return s.ImaBamTece(); });
    CIdLista& ids = IdoviEntiteta(1);
    // Ids that are not BAMTEC areas have to be collected before the list is emptied, or they would
    // drop out of it.
    std::vector<CId> ostali;
    for (int i = 0; i < ids.Broj(); ++i)
        if (std::none_of(oblasti.begin(), oblasti.end(),
                         [&](const SBamTecOblast& s) { return s.id == ids.Daj(i); }))
            ostali.push_back(ids.Daj(i));
    ids.UkloniSve();
    for (const SBamTecOblast& s : oblasti)
        ids.Dodaj(s.id);
    for (const CId& id : ostali)
        ids.Dodaj(id);

    bool promena = false;
    int broj = 1, redni = 0;
    for (const SBamTecOblast& s : oblasti)
    {
        if (!s.ImaBamTece()) continue;
        S4Entity* e = mgr.getentW(s.id);
        if (auto* o = dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(e))
        {
            int redniPravca[4];
            for (int k = 0; k < 4; ++k)
            {
                // Taken before the direction is counted, so it is the number of non-empty
                // directions ahead; an empty direction shares its value with the next one. Counts
                // 3, 0, 2, 0 in the first area give 0, 1, 1, 2.
                redniPravca[k] = redni;
                redni += s.broj[k] > 0;
                // Works on a copy, written back only if a number in it really changed.
                CDobijeneSipkePravca d = o->DajPodatkeDobijenihSipaka(s.pravci[k]);
                bool izmenjen = false;
                for (int i = 0; i < d.DajNizDobijenihBamTecov().GetSize(); ++i, ++broj)
                {
                    CBamTecProstirka b = d.DajNizDobijenihBamTecov()[i];
                    // Skipping still advances broj, which the loop header raises together with i.
                    if (b.DajSerialElementNo() == broj) continue;
                    b.PostaviSerialElementNo(broj);
                    d.PostaviDobijeniBamTec(i, b);
                    izmenjen = true;
                }
                if (izmenjen) o->PostaviPodatkeDobijenihSipaka(s.pravci[k], d);
                promena = promena || izmenjen;
            }
            // Only the pair of the zone the area works in is stored: entries 0 and 1 for the lower
            // zone, 2 and 3 for the upper.
            const int z = s.radiDonja ? 0 : 2;
            if (o->DajRedniBrojZaNizhiPravac() != redniPravca[z] ||
                o->DajRedniBrojZaVishiPravac() != redniPravca[z + 1])
            {
                o->PostaviRedniBrojZaNizhiPravac(redniPravca[z]);
                o->PostaviRedniBrojZaVishiPravac(redniPravca[z + 1]);
                promena = true;
            }
        }
        mgr.closeent(e);
    }
    return promena;
}

// The counter rises on every call; the areas are marked for redrawing only for nacin 1 and a
// formwork that is in a database.
void COplata::OsveziPrikaze(int nacin)
{
    ++m_nOsvezavanjaPrikaza;
    if (nacin != 1 || !database()) return;
    CBaseManager mgr(database());
    const CIdLista& ids = IdoviEntiteta(1);
    for (int i = 0; i < ids.Broj(); ++i)
    {
        S4Entity* e = mgr.getentW(ids.Daj(i));
        if (e) e->recordGraphicsModified();
        mgr.closeent(e);
    }
}
