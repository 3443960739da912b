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
#include <memory>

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

void AReferenca::PosleBrisanjaEntiteta(AcDbDatabase* db, const CId& entitet)
{
    if (!db || entitet.IsNull()) return;
    for (CEntityIterator it(db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        // Looked at in memory first: most entities are no references of this one.
        auto* r = dynamic_cast<AReferenca*>(it.getId().GetObjectId().object());
        if (!r || r->isErased() || it.getId() == entitet) continue;
        bool labels = false;
        for (int i = 0; i < r->CountEntities() && !labels; ++i)
            labels = r->GetEntity(i) == entitet;
        if (!labels) continue;
        bool opened = false;
        if (!r->isWriteEnabled())
        {
            AcDbObject* opening = nullptr;
            opened = acdbOpenObject(opening, it.getId().GetObjectId(), AcDb::kForWrite) == Acad::eOk;
            if (!opened) continue;
        }
        r->IzbaciEntitet(entitet);
        if (r->CountEntities() == 0) r->erase();
        if (opened) r->close();
    }
}

void CKota::AddEntity(const CId& id, const AcGePoint3d& tacka)
{
    if (!id.IsNull()) m_entiteti.Add(SEntitet{id, tacka});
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
