#include "entitystore/Referenca.h"
#include "entitystore/AcadCrtezKoteSipkeStd.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Instanca.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/NatpisReference.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "settings/TumacJezikaKote_MontArm.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_PoprecniPresek.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_Sipka.h"
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"
#include "host/DbDatabase.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

ACRX_DEFINE_MEMBERS(AReferenca)
ACRX_DXF_DEFINE_MEMBERS(CKota, AReferenca, 0, L"S4KOTA", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CIspravnostTabele, AReferenca, 0, L"S4ISPRAVNOSTTABLICE", L"Stavrix7")

namespace ReferencaDetalji
{
// What a label shows of the entity it labels.
struct SPodaci
{
    int pozicija = -1;
    int komada = -1;
    // The pieces of the position in the whole drawing; none below 0.
    int ukupnoNaCrtezu = -1;
    // A series' spacings (metres), one per segment.
    OCArray<double> razmaci;
    // Never set without a position: printed as "~".
    SZakonPromene duzina;
    CString celik, precnik, komentar;
    bool uzengija = false;
    // Assembly reinforcement: the width its bars cover and their spacing (metres), two-sided.
    double duzinaSerije = -1, razmak = -1;
    bool obostrano = false;
    // A mesh in section: its position's mesh name and sheet size (metres); in plan also the
    // laps (metres), two-sided as the mesh is.
    CString mreza;
    double sirinaTable = -1, duzinaTable = -1;
    double preklopPoSirini = -1, preklopPoDuzini = -1;
    // A spiral bar: pitch, coil diameter and total lap (metres).
    bool spirala = false;
    double hodSpirale = -1, precnikNavoja = -1, preklopSpirale = 0;
};

template <class T> void Popuni(T& t, const SPodaci& p)
{
    t.m_nPozicija = p.pozicija;
    if constexpr (requires { t.m_BrojKomadaSipki; })
        t.m_BrojKomadaSipki.PostaviJedan(p.komada);
    else
        t.m_nBrojKomada = p.komada;
    t.m_ZakonDuzine = p.duzina;
    if constexpr (requires { t.m_sVrstaArmature; })
    {
        t.m_sVrstaArmature = p.celik;
        t.m_sPrecnik = p.precnik;
    }
    if constexpr (requires { t.m_bUzengija; }) t.m_bUzengija = p.uzengija;
    if constexpr (requires { t.m_sKomentar; }) t.m_sKomentar = p.komentar;
    if constexpr (requires { t.m_nUkupnoNaCrtezu; }) t.m_nUkupnoNaCrtezu = p.ukupnoNaCrtezu;
    if constexpr (requires { t.m_arrRazmaci; }) t.m_arrRazmaci = p.razmaci;
    if constexpr (requires { t.m_bObostrano; }) t.m_bObostrano = p.obostrano;
    if constexpr (requires { t.m_dDuzinaSerije, t.m_dRazmak; })
    {
        t.m_dDuzinaSerije = p.duzinaSerije;
        t.m_dRazmak = p.razmak;
    }
    if constexpr (requires { t.m_dHodSpirale; })
    {
        t.m_dHodSpirale = p.hodSpirale;
        t.m_dPrecnikNavoja = p.precnikNavoja;
        t.m_dPreklopSpirale = p.preklopSpirale;
    }
}

void PopuniTumaca(ATumacJezikaKote& tumac, const SPodaci& p)
{
    if (auto* t = dynamic_cast<CTumacJezikaKote_Sipka*>(&tumac))
        Popuni(*t, p);
    else if (auto* t = dynamic_cast<CTumacJezikaKote_Serija*>(&tumac))
        Popuni(*t, p);
    else if (auto* t = dynamic_cast<CTumacJezikaKote_SpecifikatorSipka*>(&tumac))
        Popuni(*t, p);
    else if (auto* t = dynamic_cast<CTumacJezikaKote_SpecifikatorSerija*>(&tumac))
        Popuni(*t, p);
    else if (auto* t = dynamic_cast<CTumacJezikaKote_MontArm*>(&tumac))
        Popuni(*t, p);
    else if (auto* t = dynamic_cast<CTumacJezikaKote_PoprecniPresek*>(&tumac))
    {
        Popuni(*t, p);
        t->m_nBrojKomada = p.komada;
    }
    else if (auto* t = dynamic_cast<CTumacJezikaKote_Mreza*>(&tumac))
    {
        t->m_nPozicija = p.pozicija;
        t->m_nBrojKomada = p.komada;
        t->m_sOznakaMreze = p.mreza;
        t->m_sKomentar = p.komentar;
        t->m_dSirinaTable = p.sirinaTable;
        t->m_dDuzinaTable = p.duzinaTable;
        t->m_dPreklopPoSirini = p.preklopPoSirini;
        t->m_dPreklopPoDuzini = p.preklopPoDuzini;
        t->m_bObostrano = p.obostrano;
    }
    else if (auto* t = dynamic_cast<CTumacJezikaKote_MrezaUPoprecnomPreseku*>(&tumac))
    {
        t->m_nPozicija = p.pozicija;
        t->m_nBrojKomada = p.komada;
        t->m_sOznakaMreze = p.mreza;
        t->m_sKomentar = p.komentar;
        t->m_dSirinaTable = p.sirinaTable;
        t->m_dDuzinaTable = p.duzinaTable;
    }
}

// The style's pair of templates for the class (and the specifier's subclass); null for an
// index outside the list.
template <class L, class F> const CDvaFormataTekstaKote* Formati(const AConfigList* lista, int i, F formati)
{
    auto* l = dynamic_cast<const L*>(lista);
    return l && i >= 0 && i < l->Count() ? &formati(l->DataSetR(i)) : nullptr;
}

// The style's number formats and two-sided mark, into the fields the interpreter has.
template <class S, class T> void FormatiBrojeva(const S& stil, T& t)
{
    if constexpr (requires {
                      stil.m_formatDuzine;
                      t.m_FormatDuzine;
                  })
        t.m_FormatDuzine = stil.m_formatDuzine;
    if constexpr (requires {
                      stil.m_formatRazmaka;
                      t.m_FormatRazmaka;
                  })
        t.m_FormatRazmaka = stil.m_formatRazmaka;
    if constexpr (requires {
                      stil.m_formatDuzineSerije;
                      t.m_FormatDuzineSerije;
                  })
        t.m_FormatDuzineSerije = stil.m_formatDuzineSerije;
    if constexpr (requires {
                      stil.m_strObostrano;
                      t.m_sOznakaObostrano;
                  })
        t.m_sOznakaObostrano = stil.m_strObostrano;
    if constexpr (requires {
                      stil.m_bNx1UN;
                      t.m_bNx1KaoN;
                  })
        t.m_bNx1KaoN = stil.m_bNx1UN != 0;
}

template <class L, class... T>
bool FormatiBrojevaListe(const AConfigList* lista, int i, ATumacJezikaKote& tumac)
{
    auto* l = dynamic_cast<const L*>(lista);
    if (!l || i < 0 || i >= l->Count()) return false;
    auto uzmi = [&]<class U>(U*)
    {
        auto* t = dynamic_cast<U*>(&tumac);
        if (t) FormatiBrojeva(l->DataSetR(i), *t);
        return t != nullptr;
    };
    (uzmi(static_cast<T*>(nullptr)) || ...);
    return true;
}

void PostaviFormateStila(const AConfigList* lista, int i, ATumacJezikaKote& tumac)
{
    using Serija = CTumacJezikaKote_Serija;
    FormatiBrojevaListe<CKonfigListaStilaKote_Sipka, CTumacJezikaKote_Sipka>(lista, i, tumac) ||
        FormatiBrojevaListe<CKonfigListaStilaKote_SerijaUOsnovi, Serija>(lista, i, tumac) ||
        FormatiBrojevaListe<CKonfigListaStilaKote_SerijaUPoduznomPreseku, Serija>(lista, i, tumac) ||
        FormatiBrojevaListe<CKonfigListaStilaKote_SerijaUPoprecnomPreseku, Serija>(lista, i, tumac) ||
        FormatiBrojevaListe<CKonfigListaStilaKote_Specifikator, CTumacJezikaKote_SpecifikatorSipka,
                            CTumacJezikaKote_SpecifikatorSerija, CTumacJezikaKote_MrezaUPoprecnomPreseku>(
            lista, i, tumac) ||
        FormatiBrojevaListe<CKonfigListaStilaKote_Mreza, CTumacJezikaKote_Mreza,
                            CTumacJezikaKote_MrezaUPoprecnomPreseku>(lista, i, tumac) ||
        FormatiBrojevaListe<CKonfigListaStilaKote_MontArm, CTumacJezikaKote_MontArm>(lista, i, tumac);
}

// A spiral bar and its specifier take the style's spiral pair.
const CDvaFormataTekstaKote* FormatiStila(const AConfigList* lista, int i, int klasa, int podrazred,
                                          bool spirala)
{
    switch (klasa)
    {
    case Sipka:
        return Formati<CKonfigListaStilaKote_Sipka>(
            lista, i, [spirala](auto& s) -> auto& { return spirala ? s.m_kotaSpirale : s.m_kota; });
    case SerijaUOsnovi:
        return Formati<CKonfigListaStilaKote_SerijaUOsnovi>(
            lista, i, [](auto& s) -> auto& { return s.m_kotaBezMedjukote; });
    case SerijaUPoduznomPreseku:
        return Formati<CKonfigListaStilaKote_SerijaUPoduznomPreseku>(
            lista, i, [](auto& s) -> auto& { return s.m_kotaBezMedjukote; });
    case SerijaUPoprecnomPreseku:
        return Formati<CKonfigListaStilaKote_SerijaUPoprecnomPreseku>(
            lista, i, [](auto& s) -> auto& { return s.m_kotaBezMedjukote; });
    case PoprecniPresek:
        return Formati<CKonfigListaStilaKote_PoprecniPresek>(
            lista, i, [](auto& s) -> auto& { return s.m_kota; });
    case Specifikator:
        return Formati<CKonfigListaStilaKote_Specifikator>(
            lista, i, [ podrazred, spirala ](auto& s) -> auto& {
                if (podrazred == 1) return s.m_kotaSerije;
                if (podrazred == 2) return s.m_kotaMrezeUPreseku;
                return spirala ? s.m_kotaSpirale : s.m_kotaSipke;
            });
    case Mreza:
        return Formati<CKonfigListaStilaKote_Mreza>(
            lista, i, [podrazred](auto& s) -> auto& {
                return podrazred == 1 ? s.m_kotaUPreseku : s.m_zajednickaKota;
            });
    case SimbolPreseka:
        return Formati<CKonfigListaStilaKote_SimbolPreseka>(
            lista, i, [](auto& s) -> auto& { return s.m_oznakaOdredista; });
    case MontArm:
        return Formati<CKonfigListaStilaKote_MontArm>(
            lista, i, [](auto& s) -> auto& { return s.m_kota; });
    default:
        return nullptr;
    }
}

// The subclass of the interpreter and templates: the kind of entity a specifier labels, the
// mesh in section among meshes.
int Podrazred(int klasa, ETipInstance tip)
{
    if (klasa == Specifikator)
    {
        if (tip >= tiKonstSerijaUOsnovi && tip <= tiPromSerijaUPoprecnomPreseku) return 1;
        return tip == tiMrezaUPreseku ? 2 : 0;
    }
    return klasa == Mreza && tip == tiMrezaUPreseku ? 1 : 0;
}
} // namespace ReferencaDetalji

namespace
{
// The labelled entities of every reference in memory. A reference whose list may have changed
// is marked and taken again at the next look-up; one still open for write or outside a drawing
// stays marked. The index may name entities a reference no longer labels, never miss one.
class CIndeksReferenci
{
public:
    static CIndeksReferenci& Get()
    {
        static CIndeksReferenci indeks;
        return indeks;
    }

    void Oznaci(const AReferenca* r)
    {
        std::lock_guard lock(m_mutex);
        m_oznaceni.insert(r);
    }

    void Izbaci(const AReferenca* r)
    {
        std::lock_guard lock(m_mutex);
        m_oznaceni.erase(r);
        IzbaciKljuceve(r);
    }

    // The references that may label the entity, in the order they were made.
    std::vector<AReferenca*> Kandidati(const AcDbObjectId& entitet)
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_oznaceni.begin(); it != m_oznaceni.end();)
        {
            const AReferenca* r = *it;
            IzbaciKljuceve(r);
            std::vector<AcDbObjectId>& kljucevi = m_kljucevi[r];
            for (int i = 0; i < r->CountEntities(); ++i)
            {
                const AcDbObjectId id = r->GetEntity(i).GetObjectId();
                if (id.isNull()) continue;
                kljucevi.push_back(id);
                m_indeks.emplace(id, r);
            }
            if (kljucevi.empty()) m_kljucevi.erase(r);
            it = r->database() && !r->isWriteEnabled() ? m_oznaceni.erase(it) : std::next(it);
        }
        std::vector<AReferenca*> kandidati;
        for (auto [it, kraj] = m_indeks.equal_range(entitet); it != kraj; ++it)
            kandidati.push_back(const_cast<AReferenca*>(it->second));
        std::sort(kandidati.begin(), kandidati.end(),
                  [](const AReferenca* a, const AReferenca* b)
                  { return a->objectId().handle().value() < b->objectId().handle().value(); });
        kandidati.erase(std::unique(kandidati.begin(), kandidati.end()), kandidati.end());
        return kandidati;
    }

private:
    void IzbaciKljuceve(const AReferenca* r)
    {
        auto k = m_kljucevi.find(r);
        if (k == m_kljucevi.end()) return;
        for (const AcDbObjectId& id : k->second)
            for (auto [it, kraj] = m_indeks.equal_range(id); it != kraj; ++it)
                if (it->second == r)
                {
                    m_indeks.erase(it);
                    break;
                }
        m_kljucevi.erase(k);
    }

    std::mutex m_mutex;
    std::unordered_set<const AReferenca*> m_oznaceni;
    std::unordered_map<const AReferenca*, std::vector<AcDbObjectId>> m_kljucevi;
    std::multimap<AcDbObjectId, const AReferenca*> m_indeks;
};

AcDbObjectId ModelSpace(AcDbDatabase* db)
{
    AcDbBlockTable* blocks = nullptr;
    AcDbObjectId id;
    if (db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return id;
    blocks->getAt(ACDB_MODEL_SPACE, id);
    blocks->close();
    return id;
}
} // namespace

AReferenca::AReferenca()
{
    PromenjeniEntiteti();
}

AReferenca::AReferenca(const AReferenca& other)
    : S4Entity(other), m_strStilKotiranja(other.m_strStilKotiranja)
{
    PromenjeniEntiteti();
}

AReferenca& AReferenca::operator=(const AReferenca& other)
{
    S4Entity::operator=(other);
    m_strStilKotiranja = other.m_strStilKotiranja;
    PromenjeniEntiteti();
    return *this;
}

AReferenca::~AReferenca()
{
    CIndeksReferenci::Get().Izbaci(this);
}

void AReferenca::PromenjeniEntiteti() const
{
    CIndeksReferenci::Get().Oznaci(this);
}

Acad::ErrorStatus AReferenca::writeOpenRefusal() const
{
    Acad::ErrorStatus es = S4Entity::writeOpenRefusal();
    if (es == Acad::eOk) PromenjeniEntiteti();
    return es;
}

Acad::ErrorStatus AReferenca::UpisiPolja(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S4Entity::UpisiPolja(filer)) return es;
    return NivoKlase::Upisi<AReferenca>(*this, filer);
}

Acad::ErrorStatus AReferenca::CitajPolja(AcDbDwgFiler* filer)
{
    PromenjeniEntiteti();
    if (Acad::ErrorStatus es = S4Entity::CitajPolja(filer)) return es;
    return NivoKlase::Citaj<AReferenca>(*this, filer);
}

Acad::ErrorStatus AReferenca::UpisiPolja(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = S4Entity::UpisiPolja(filer)) return es;
    return NivoKlase::Upisi<AReferenca>(*this, filer);
}

Acad::ErrorStatus AReferenca::CitajPolja(AcDbDxfFiler* filer)
{
    PromenjeniEntiteti();
    if (Acad::ErrorStatus es = S4Entity::CitajPolja(filer)) return es;
    return NivoKlase::Citaj<AReferenca>(*this, filer);
}

void AReferenca::PosleBrisanjaEntiteta(AcDbDatabase* db, const CId& entitet)
{
    if (!db || entitet.IsNull()) return;
    const std::vector<AReferenca*> kandidati = CIndeksReferenci::Get().Kandidati(entitet.GetObjectId());
    if (kandidati.empty()) return;
    const AcDbObjectId modelSpace = ModelSpace(db);
    for (AReferenca* r : kandidati)
    {
        // An erase below may erase a later candidate or take its entity out.
        if (r->database() != db || r->ownerId() != modelSpace || r->isErased() ||
            r->objectId() == entitet.GetObjectId())
            continue;
        bool labels = false;
        for (int i = 0; i < r->CountEntities() && !labels; ++i)
            labels = r->GetEntity(i) == entitet;
        if (!labels) continue;
        bool opened = false;
        if (!r->isWriteEnabled())
        {
            AcDbObject* opening = nullptr;
            opened = acdbOpenObject(opening, r->objectId(), AcDb::kForWrite) == Acad::eOk;
            if (!opened) continue;
        }
        r->IzbaciEntitet(entitet);
        if (r->CountEntities() == 0) r->erase();
        if (opened) r->close();
    }
}

void CKota::AddEntity(const CId& id, const CTacka& tacka)
{
    AddEntity(id, CGeometrijaKotneLinije(tacka));
}

void CKota::AddEntity(const CId& id, const CGeometrijaKotneLinije& linija)
{
    if (id.IsNull()) return;
    m_entiteti.Add(SEntitet{id, linija.GetSize() > 0 ? linija[0].GetAcGePoint() : AcGePoint3d(), linija});
    PromenjeniEntiteti();
}

void CKota::RemoveAllEntities()
{
    m_entiteti.RemoveAll();
    PromenjeniEntiteti();
}

CId CKota::GetEntity(int i) const
{
    return i >= 0 && i < m_entiteti.GetSize() ? m_entiteti[i].id : CId();
}

CTacka CKota::GetEntityPos(int i) const
{
    return i >= 0 && i < m_entiteti.GetSize() ? CTacka(m_entiteti[i].tacka) : CTacka();
}

CGeometrijaKotneLinije& CKota::GetKotnaLinija(int i)
{
    if (i >= 0 && i < m_entiteti.GetSize()) return m_entiteti[i].linija;
    static thread_local CGeometrijaKotneLinije van;
    van.RemoveAll();
    return van;
}

const CGeometrijaKotneLinije& CKota::GetKotnaLinija(int i) const
{
    static const CGeometrijaKotneLinije prazna;
    return i >= 0 && i < m_entiteti.GetSize() ? m_entiteti[i].linija : prazna;
}

bool CKota::ManageLinkToEntity(CBaseManager* mgr, bool) const
{
    if (!mgr) return false;
    for (int i = 0; i < m_entiteti.GetSize(); ++i)
    {
        const S4Entity* e = mgr->getentR(m_entiteti[i].id);
        if (!e) return false;
        mgr->closeent(e);
    }
    return true;
}

void CKota::SetKlasaStilaKotiranja(EKlasaStilaKotiranja klasa)
{
    if (IspravnaKlasa(klasa)) m_nKlasa = klasa;
}

bool CKota::IzbaciEntitet(const CId& id)
{
    bool izbacen = false;
    for (int i = m_entiteti.GetSize() - 1; i >= 0; --i)
        if (m_entiteti[i].id == id)
        {
            m_entiteti.RemoveAt(i);
            izbacen = true;
        }
    return izbacen;
}

Acad::ErrorStatus CKota::transformBy(const AcGeMatrix3d& xform)
{
    const CTransform t(xform);
    for (int i = 0; i < m_entiteti.GetSize(); ++i)
    {
        m_entiteti[i].tacka.transformBy(xform);
        m_entiteti[i].linija.Transformisi(t);
    }
    m_polozajTeksta.transformBy(xform);
    m_pravacTeksta.transformBy(xform);
    return Acad::eOk;
}

bool CKota::MergeWith(const CKota& druga)
{
    if (&druga == this || m_nKlasa != Sipka || druga.m_nKlasa != Sipka ||
        GetStilKotiranja() != druga.GetStilKotiranja() || m_entiteti.GetSize() == 0 ||
        druga.m_entiteti.GetSize() == 0)
        return false;
    // Read in place: the caller may hold an entity open.
    auto roditelj = [](const CId& id)
    {
        auto* e = dynamic_cast<const S4Entity*>(id.GetObjectId().object());
        return e && !e->isErased() ? e->GetParent() : CId();
    };
    const CId pozicija = roditelj(m_entiteti[0].id);
    if (pozicija.IsNull()) return false;
    for (const CKota* k : {static_cast<const CKota*>(this), &druga})
        for (int i = 0; i < k->m_entiteti.GetSize(); ++i)
            if (roditelj(k->m_entiteti[i].id) != pozicija) return false;
    for (int i = 0; i < druga.m_entiteti.GetSize(); ++i)
        m_entiteti.Add(druga.m_entiteti[i]);
    PromenjeniEntiteti();
    return true;
}

ReferencaDetalji::SNatpis ReferencaDetalji::Natpis(AcDbDatabase* db, const CId& id, int klasa,
                                                   const CString& stil, const std::vector<int>& komadaOstalih)
{
    SNatpis natpis;
    // An id that names no entity (a damaged drawing) does not open.
    AcDbEntity* entitet = nullptr;
    if (id.IsNull() || acdbOpenObject(entitet, id.GetObjectId(), AcDb::kForRead) != Acad::eOk) return natpis;
    natpis.otvoren = true;
    auto* instanca = dynamic_cast<AInstanca*>(entitet);
    CBaseManager manager(db ? db : entitet->database(), etlLevel1);
    const CDokument* dokument = manager.database() ? CDokument::getR(manager) : nullptr;
    if (dokument)
    {
        natpis.metara = dokument->GetKolikoJeMetaraACADUnit();
        natpis.razmera = dokument->GetRazmera();
    }
    if (instanca) natpis.tip = instanca->TipInstance();
    if (instanca && dokument)
    {
        SPodaci podaci;
        podaci.komentar = instanca->GetKomentar();
        podaci.obostrano = instanca->GetObostrano() != 0;
        // The label counts the pieces of what it labels; the drawing's total is "%zn".
        podaci.komada = instanca->KolicinaZaSpecifikaciju();
        if (auto* pozicija = dynamic_cast<const APozicijaSipke*>(manager.getobjR(instanca->GetParent())))
        {
            podaci.pozicija = pozicija->GetRedniBroj();
            podaci.ukupnoNaCrtezu = pozicija->BrojKomadaZaSpecifikaciju();
            const CGeometrijaSipke& g = pozicija->GetGeometrijuSipke();
            if (g.GetTip() == tgsSpirala)
            {
                podaci.spirala = true;
                podaci.hodSpirale = g.GetVisinuFazeSpirale() * natpis.metara;
                podaci.precnikNavoja = 2 * g.GetPoluprecnikOsnoveSpirale() * natpis.metara;
                podaci.preklopSpirale = g.DajZbirPreklopaSpirale() * natpis.metara;
            }
            podaci.duzina = pozicija->DuzinaGeometrijeZaSpecifikaciju(1);
            podaci.celik = pozicija->GetStrCelik();
            podaci.precnik = pozicija->GetStrOblArm();
            podaci.uzengija = pozicija->GetUzengija() != 0;
            manager.closeobj(pozicija);
        }
        if (auto* serija = dynamic_cast<const ASerija*>(instanca))
            for (const CSegmentLinijeSerije& segment : serija->GetLinijaSerije().GetSegmenteLS())
                podaci.razmaci.Add(segment.GetRazmak() * natpis.metara);
        // A cross section counts the bars it cuts.
        if (auto* presek = dynamic_cast<const CPoprecniPresek*>(instanca))
            podaci.komada = presek->BrojPreseka();
        if (auto* montazna = dynamic_cast<const CMontaznaArmatura*>(instanca))
        {
            const double metara = dokument->GetKolikoJeMetaraACADUnit();
            podaci.pozicija = montazna->GetRedniBroj();
            montazna->DajBrojKomadaDuzinuSerijeRazmakZaKote(metara, podaci.komada, podaci.duzinaSerije,
                                                            podaci.razmak);
            podaci.duzina = montazna->DajZakonPromeneSipke(metara);
            podaci.celik = montazna->GetStrCelik();
            podaci.precnik = montazna->GetStrOblArm();
            podaci.obostrano = montazna->GetObostrano() != 0;
        }
        if (auto* mreza = dynamic_cast<const CMreza*>(instanca))
            if (auto* pozicija = dynamic_cast<const CPozicijaMreze*>(manager.getobjR(instanca->GetParent())))
            {
                podaci.pozicija = pozicija->GetRedniBroj();
                podaci.komada = mreza->KolicinaZaSpecifikaciju();
                podaci.ukupnoNaCrtezu = pozicija->BrojKomadaZaSpecifikaciju();
                podaci.mreza = pozicija->GetNazivMreze();
                podaci.sirinaTable = pozicija->GetB();
                podaci.duzinaTable = pozicija->GetL();
                podaci.preklopPoSirini = pozicija->GetDB();
                podaci.preklopPoDuzini = pozicija->GetDL();
                podaci.obostrano = mreza->GetObostrano() != 0;
                manager.closeobj(pozicija);
            }
        if (auto* presek = dynamic_cast<const CMrezaUPreseku*>(instanca))
            if (auto* pozicija = dynamic_cast<const CPozicijaMreze*>(manager.getobjR(instanca->GetParent())))
            {
                podaci.pozicija = pozicija->GetRedniBroj();
                podaci.komada = presek->KolicinaZaSpecifikaciju();
                podaci.ukupnoNaCrtezu = pozicija->BrojKomadaZaSpecifikaciju();
                podaci.mreza = pozicija->GetNazivMreze();
                podaci.sirinaTable = pozicija->GetB();
                podaci.duzinaTable = pozicija->GetL();
                manager.closeobj(pozicija);
            }
        natpis.uzengija = podaci.uzengija;
        const int podrazred = Podrazred(klasa, instanca->TipInstance());
        const AConfigList* lista = dokument->GetStilKoteR().ConfigListR(klasa);
        const int indeks = lista ? std::max(lista->Find(stil), 0) : -1;
        const CDvaFormataTekstaKote* formati = FormatiStila(lista, indeks, klasa, podrazred, podaci.spirala);
        std::unique_ptr<ATumacJezikaKote> tumac(
            ATumacJezikaKote::Factory((EKlasaStilaKotiranja)klasa, podrazred));
        if (formati && tumac)
        {
            PopuniTumaca(*tumac, podaci);
            if (auto* t = dynamic_cast<CTumacJezikaKote_Sipka*>(tumac.get()))
                for (size_t i = 0; i < komadaOstalih.size(); ++i)
                    t->m_BrojKomadaSipki.Dodaj(komadaOstalih[i], (double)(i + 1));
            PostaviFormateStila(lista, indeks, *tumac);
            // Without a position there is neither its number nor a count in the drawing to print.
            auto ispisi = [&](const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz)
            {
                const bool bezPozicije = podaci.pozicija < 0;
                const bool bezUkupnog = podaci.ukupnoNaCrtezu < 0;
                CFormatTekstaKote f = bezUkupnog ? format.BezKoda(eeskUkupnoNaCrtezu) : format;
                if (bezPozicije) f = f.BezKoda(eeskPozicija);
                if (!tumac->DajNizOznacenihTekstova(f, niz, dokument)) niz.RemoveAll();
            };
            ispisi(formati->m_prviFormat, natpis.gore);
            ispisi(formati->m_drugiFormat, natpis.dole);
        }
    }
    manager.closeobj(dokument);
    entitet->close();
    return natpis;
}

ReferencaDetalji::SNatpis CKota::Natpis() const
{
    // A joined bar label counts each bar it names.
    std::vector<int> ostali;
    if (m_nKlasa == Sipka)
        for (int i = 1; i < m_entiteti.GetSize(); ++i)
            if (auto* e = dynamic_cast<const AInstanca*>(m_entiteti[i].id.GetObjectId().object()))
                ostali.push_back(e->KolicinaZaSpecifikaciju());
    return ReferencaDetalji::Natpis(database(), GetEntity(0), m_nKlasa, GetStilKotiranja(), ostali);
}

CString CKota::TekstualniOpis() const
{
    const ReferencaDetalji::SNatpis n = Natpis();
    CString opis;
    for (const OCArray<COznaceniTekst>* niz : {&n.gore, &n.dole})
    {
        CString red;
        for (int i = 0; i < niz->GetSize(); ++i)
            red += (*niz)[i].m_sTekst;
        if (!red.IsEmpty() && !opis.IsEmpty()) opis += L" ";
        opis += red;
    }
    return opis;
}

bool CKota::DajCrtez(CAcadCrtezKoteSipkeStd& crtez) const
{
    ReferencaDetalji::SNatpis n = Natpis();
    if (!n.otvoren)
    {
        // The drawing's document still gives the height of the underline.
        CBaseManager manager(database(), etlLevel1);
        if (const CDokument* d = manager.database() ? CDokument::getR(manager) : nullptr)
        {
            n.metara = d->GetKolikoJeMetaraACADUnit();
            n.razmera = d->GetRazmera();
            manager.closeobj(d);
        }
    }
    const EKlasaStilaKotiranja klasa = GetKlasaStilaKotiranja();
    crtez.m_kotnaLinija = CEntityDrawSettings::GetKotnaLinija(klasa, n.tip);
    crtez.m_tekstKote = CEntityDrawSettings::GetTekstKote(klasa, n.tip);
    crtez.m_dVisina =
        n.metara > 0 ? crtez.m_tekstKote.VisinaKote() * n.razmera / n.metara * GetKoefVelKote() : 0.0;
    crtez.PostaviRedove(n.gore, n.dole);
    crtez.m_tPocetak = CTacka(m_polozajTeksta);
    crtez.m_vPravac = CVektor(m_pravacTeksta);
    crtez.m_tSimbol = GetEntityPos(0);
    crtez.m_linije.RemoveAll();
    for (int i = 0; i < m_entiteti.GetSize(); ++i)
        crtez.m_linije.Add(m_entiteti[i].linija.GetSize() > 0
                               ? m_entiteti[i].linija
                               : CGeometrijaKotneLinije(CTacka(m_entiteti[i].tacka)));
    crtez.m_bPokazivac = m_bCrtajPokazivac != 0;
    crtez.m_bSamoPodvlaka = !n.otvoren;
    return n.otvoren;
}

Adesk::Boolean CKota::Nacrtaj(AcGiWorldDraw* wd)
{
    CAcadCrtezKoteSipkeStd crtez;
    DajCrtez(crtez);
    crtez.Nacrtaj(wd);
    return true;
}

namespace
{
// The bar a series in plan is labelled on and the parameter on it: the series line's middle
// crossing of its bars.
void SipkaZaOznaku(CBaseManager& mgr, const ASerija& s, CPoliLinija3d& sipka, double& parametar)
{
    const CToler& tol = CToler::gDefltTol;
    const CLinijaSerije& linija = s.GetLinijaSerije();
    parametar = linija.GetParamPresekaSipkeSred();
    if (auto* konst = dynamic_cast<const CKonstSerijaUosnovi*>(&s))
    {
        sipka = konst->GetGeometrijuSimbolaSipke(0, nullptr, nullptr, 0, -1, -1, 1, 0);
        return;
    }
    auto* prom = dynamic_cast<const CPromSerijaUosnovi*>(&s);
    if (!prom) return;
    auto* pozicija = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(s.GetParent()));
    if (!pozicija) return;
    double osnovni = 0;
    pozicija->GetReprezentaNaParam(prom->GetParamLS(), prom->GetOkoXose(), prom->GetOkoYose(), sipka, osnovni,
                                   tol);
    mgr.closeobj(pozicija);
    // The series' line and area are kept in the drawing's coordinates: no placement to apply.
    CArray<double, double> naSipki, naLiniji;
    CPoliLinija3d::Preseci(sipka, linija.GetPoli3d(), naSipki, naLiniji, tol, 0);
    if (naSipki.GetSize() > 0) parametar = naSipki[0];
}
} // namespace

bool CKota::KotirajSeriju(CBaseManager& mgr, const CId& id, const ASerija& s, const CString& stil,
                          AcDbObjectId lejer)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d sipka;
    double parametar = 0;
    SipkaZaOznaku(mgr, s, sipka, parametar);
    if (sipka.BrojSegmenata() == 0) return false;
    int segment = 0;
    double u = 0;
    const CTacka tacka = sipka.GetTackuOdParam(parametar, sipka.Duzina(), segment, u, tol);
    // Along the bar, reading to the right (or upwards); at the segment's first node towards
    // its second.
    CVektor pravac = sipka.GetCvor(segment) - tacka;
    if (pravac.IsNull(tol) && segment + 1 < sipka.BrojCvorova()) pravac = sipka.GetCvor(segment + 1) - tacka;
    if (pravac.GetX() < 0 || (pravac.GetX() == 0 && pravac.GetY() < 0)) pravac = pravac * -1.0;

    auto* kota = new CKota;
    CId idKote;
    if (!mgr.addent(idKote, kota, ACDB_MODEL_SPACE))
    {
        delete kota;
        return false;
    }
    kota->SetStilKotiranja(stil);
    kota->SetKlasaStilaKotiranja(SerijaUOsnovi);
    kota->AddEntity(id, tacka);
    kota->SetPolozajTeksta(tacka.GetAcGePoint());
    kota->SetPravacTeksta(pravac.GetAcGeVector());
    kota->ManageLinkToEntity(&mgr, true);
    kota->setLayer(lejer.isNull() ? s.layerId() : lejer);
    mgr.closeent(kota);
    return true;
}

bool CKota::KotirajSerijuUOsnovi(const CId& idSerije)
{
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* dokument = mgr.database() ? CDokument::getR(mgr) : nullptr;
    if (!dokument) return false;
    const CString stil = dokument->GetStilKoteR().DajDefaultNazivStila(SerijaUOsnovi, 0);
    mgr.closeobj(dokument);
    auto* serija = dynamic_cast<const ASerija*>(mgr.getentR(idSerije));
    if (!serija) return false;
    const bool napravljena = KotirajSeriju(mgr, idSerije, *serija, stil);
    mgr.closeent(serija);
    return napravljena;
}

void CIspravnostTabele::DodajIzKomandeEksportNaCrtez(CBaseManager& manager, const AcGePoint3d& point,
                                                     const AcGeVector2d& size, int bar, const CId& chapter)
{
    auto* zapis = new CIspravnostTabele;
    zapis->m_tacka = point;
    zapis->m_velicina = size;
    zapis->m_bSipke = bar ? 1 : 0;
    zapis->m_idPoglavlja = chapter;
    CId id;
    if (!manager.addent(id, zapis)) delete zapis;
}
