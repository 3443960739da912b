#include "entitystore/Referenca.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Instanca.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/PozicijaSipke.h"
#include "settings/TumacJezikaKote_MontArm.h"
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
ACRX_DXF_DEFINE_MEMBERS(CSpecifikator, AReferenca, 0, L"S4SPECIFIKATOR", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CIspravnostTabele, AReferenca, 0, L"S4ISPRAVNOSTTABLICE", L"Stavrix7")

namespace ReferencaDetalji
{
// What a label shows of the entity it labels.
struct SPodaci
{
    int pozicija = -1;
    int komada = -1;
    SZakonPromene duzina{-1.0};
    CString celik, precnik, komentar;
    bool uzengija = false;
    // Assembly reinforcement: the width its bars cover and their spacing (metres), two-sided.
    double duzinaSerije = -1, razmak = -1;
    bool obostrano = false;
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
    if constexpr (requires { t.m_dDuzinaSerije, t.m_dRazmak, t.m_bObostrano; })
    {
        t.m_dDuzinaSerije = p.duzinaSerije;
        t.m_dRazmak = p.razmak;
        t.m_bObostrano = p.obostrano;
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
}

// The style's pair of templates for the class (and the specifier's subclass); null for an
// index outside the list.
template <class L, class F> const CDvaFormataTekstaKote* Formati(const AConfigList* lista, int i, F formati)
{
    auto* l = dynamic_cast<const L*>(lista);
    return l && i >= 0 && i < l->Count() ? &formati(l->DataSetR(i)) : nullptr;
}

const CDvaFormataTekstaKote* FormatiStila(const AConfigList* lista, int i, int klasa, int podrazred)
{
    switch (klasa)
    {
    case Sipka:
        return Formati<CKonfigListaStilaKote_Sipka>(
            lista, i, [](auto& s) -> auto& { return s.m_kota; });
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
            lista, i, [podrazred](auto& s) -> auto& {
                if (podrazred == 1) return s.m_kotaSerije;
                if (podrazred == 2) return s.m_kotaMrezeUPreseku;
                return s.m_kotaSipke;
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

void CKota::AddEntity(const CId& id, const AcGePoint3d& tacka)
{
    if (id.IsNull()) return;
    m_entiteti.Add(SEntitet{id, tacka});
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

AcGePoint3d CKota::GetTacka(int i) const
{
    return i >= 0 && i < m_entiteti.GetSize() ? m_entiteti[i].tacka : AcGePoint3d();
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
    for (int i = 0; i < m_entiteti.GetSize(); ++i)
        m_entiteti[i].tacka.transformBy(xform);
    m_polozajTeksta.transformBy(xform);
    m_pravacTeksta.transformBy(xform);
    return Acad::eOk;
}

CString CKota::TekstualniOpis() const
{
    using namespace ReferencaDetalji;
    // An id that names no entity (a damaged drawing) does not open.
    AcDbEntity* entitet = nullptr;
    if (GetEntity(0).IsNull() ||
        acdbOpenObject(entitet, GetEntity(0).GetObjectId(), AcDb::kForRead) != Acad::eOk)
        return CString();
    auto* instanca = dynamic_cast<AInstanca*>(entitet);
    CString opis;
    CBaseManager manager(database() ? database() : entitet->database(), etlLevel1);
    const CDokument* dokument = manager.database() ? CDokument::getR(manager) : nullptr;
    if (instanca && dokument)
    {
        SPodaci podaci;
        podaci.komentar = instanca->GetKomentar();
        if (auto* pozicija = dynamic_cast<const APozicijaSipke*>(manager.getobjR(instanca->GetParent())))
        {
            podaci.pozicija = pozicija->GetRedniBroj();
            podaci.komada = pozicija->BrojKomadaZaSpecifikaciju();
            podaci.duzina = pozicija->DuzinaGeometrijeZaSpecifikaciju(1);
            podaci.celik = pozicija->GetStrCelik();
            podaci.precnik = pozicija->GetStrOblArm();
            podaci.uzengija = pozicija->GetUzengija() != 0;
            manager.closeobj(pozicija);
        }
        if (auto* montazna = dynamic_cast<const CMontaznaArmatura*>(instanca))
        {
            const double metara = dokument->GetKolikoJeMetaraACADUnit();
            montazna->DajBrojKomadaDuzinuSerijeRazmakZaKote(metara, podaci.komada, podaci.duzinaSerije,
                                                            podaci.razmak);
            podaci.duzina = montazna->DajZakonPromeneSipke(metara);
            podaci.celik = montazna->GetStrCelik();
            podaci.precnik = montazna->GetStrOblArm();
            podaci.obostrano = montazna->GetObostrano() != 0;
        }
        const int podrazred = Podrazred(m_nKlasa, instanca->TipInstance());
        const AConfigList* lista = dokument->GetStilKoteR().ConfigListR(m_nKlasa);
        const int stil = lista ? std::max(lista->Find(GetStilKotiranja()), 0) : -1;
        const CDvaFormataTekstaKote* formati = FormatiStila(lista, stil, m_nKlasa, podrazred);
        std::unique_ptr<ATumacJezikaKote> tumac(
            ATumacJezikaKote::Factory((EKlasaStilaKotiranja)m_nKlasa, podrazred));
        if (formati && tumac)
        {
            PopuniTumaca(*tumac, podaci);
            for (const CFormatTekstaKote* format : {&formati->m_prviFormat, &formati->m_drugiFormat})
            {
                CString red = tumac->DajRed(*format, dokument);
                if (!red.IsEmpty() && !opis.IsEmpty()) opis += L" ";
                opis += red;
            }
        }
    }
    manager.closeobj(dokument);
    entitet->close();
    return opis;
}

int CSpecifikator::GetRefEntityType() const
{
    if (m_idEntitet.IsNull()) return 0;
    CBaseManager mgr(database());
    const S4Entity* e = mgr.getentR(m_idEntitet);
    const int tip = e ? e->TipEntiteta() : 0;
    mgr.closeent(e);
    return tip;
}

void CSpecifikator::SetEntity(const CId& id)
{
    m_idEntitet = id;
    PromenjeniEntiteti();
}

bool CSpecifikator::IzbaciEntitet(const CId& id)
{
    if (id.IsNull() || id != m_idEntitet) return false;
    m_idEntitet = CId();
    return true;
}

bool CKota::KotirajSerijuUOsnovi(const CId& /*idSerije*/)
{
    return false;
}
