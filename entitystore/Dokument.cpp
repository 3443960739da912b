/*
 * Finds, creates and maintains the single document object of a drawing, reached through the
 * product's dictionary in the named objects. InitDocument either brings an existing document up to
 * date or makes a new one with a first formwork, and getR and getW open it afterwards through a
 * manager that must also close it. The formwork methods keep ordinals equal to list positions, and
 * the numbering methods work on a snapshot of each formwork's numbers. The nested readers and
 * writers handle the report and drawing settings inside the record. CVestackaRazmera temporarily
 * overrides the scale through static values that GetRazmera consults.
 */
#include "entitystore/Dokument.h"
#include "entitystore/Sipka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/StilKoteEntiteta.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/EntityDrawSettings.h"
#include "settings/Funkcionalnost.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/HostAppServices.h"

#include <algorithm>
#include <memory>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(CDokument, S4Object, 0, L"S4DOKUMENT", L"Stavrix7")

namespace
{
const wchar_t kRecnik[] = L"S4DICT";
const wchar_t kKljuc[] = L"DOKUMENT";

AcDbDatabase* Crtez(const CBaseManager& manager)
{
    // A manager without a drawing of its own works on the host's working drawing.
    return manager.database() ? manager.database() : acdbHostApplicationServices()->workingDatabase();
}

// The dictionary of the product in the named objects, made when `napravi` is set.
AcDbDictionary* OtvoriRecnik(AcDbDatabase* db, AcDb::OpenMode mode, bool napravi)
{
    AcDbDictionary* nod = nullptr;
    // The parent dictionary is opened for writing only when an entry may have to be added to it.
    if (!db || db->getNamedObjectsDictionary(nod, napravi ? AcDb::kForWrite : AcDb::kForRead) != Acad::eOk)
        return nullptr;
    AcDbObject* objekat = nullptr;
    AcDbDictionary* recnik = nullptr;
    if (nod->getAt(kRecnik, objekat, mode) == Acad::eOk)
    {
        // An object of another class under the key is closed and the result is null; it is not
        // replaced.
        recnik = dynamic_cast<AcDbDictionary*>(objekat);
        if (!recnik) objekat->close();
    }
    else if (napravi)
    {
        recnik = new AcDbDictionary;
        AcDbObjectId id;
        // Once setAt succeeds the database owns the dictionary and it stays open for the caller.
        // After a failure it still belongs to this function, which deletes it.
        if (nod->setAt(kRecnik, recnik, id) != Acad::eOk)
        {
            delete recnik;
            recnik = nullptr;
        }
    }
    // Only the parent is closed here. The returned dictionary is still open and the caller has to
    // close it.
    nod->close();
    return recnik;
}
} // namespace

CDokument::CDokument() : CS4Sadrzalac({L"COplata", L"CWizard"}, {}), m_propis(CPropis::Ugradjeni())
{
    m_stilKote.PostaviVlasnika(this);
    TekucaPodesavanja();
}

void CDokument::TekucaPodesavanja()
{
    // These are copies, so a later change of the application's settings does not reach this
    // document until it is taken again.
    m_drawSettings = gEntDrawSett.getR();
    m_prikazSaDeb = CPodaciPrikazaSaDebljinom::Iz(CFunkcionalnost::getR());
}

Acad::ErrorStatus CDokument::SCrtanjeUpis::WriteToDWG(AcDbDwgFiler* filer) const
{
    // Filers that do not write a file, such as those for undo or copying, get the set the document
    // already holds. The member is mutable because saving is a const operation that still has to
    // refresh it.
    if (filer->filerType() == AcDb::kFileFiler) d.m_drawSettings = gEntDrawSett.getR();
    return d.m_drawSettings.WriteToDWG(filer);
}

Acad::ErrorStatus CDokument::SCrtanjeUpis::WriteToDXF(AcDbDxfFiler* filer) const
{
    // A pass that only checks leaves the stored set unchanged.
    if (!filer->checkOnly()) d.m_drawSettings = gEntDrawSett.getR();
    return d.m_drawSettings.WriteToDXF(filer);
}

int CDokument::OsveziSveBamTecePoslePromenePodesavanja() const
{
    CBaseManager manager(database());
    int neotvorenih = 0;
    for (CEntityIterator it(Crtez(manager), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        const AcDbObject* objekat = it.getId().GetObjectId().object();
        // The class and the erased state are checked before the open for writing, so other
        // entities are not opened at all.
        if (!dynamic_cast<const COblastZaPravljenjeBamTecProstiraka*>(objekat) || objekat->isErased())
            continue;
        if (S4Entity* oblast = manager.getentW(it.getId()))
        {
            // Marks the graphics as changed without altering the area's data.
            oblast->recordGraphicsModified();
            manager.closeent(oblast);
            continue;
        }
        ++neotvorenih;
        acutPrintf(L"\nOblast za BAMTEC %s nije osvezena.\n",
                   it.getId().GetObjectId().handle().text().c_str());
    }
    return neotvorenih;
}

// Looks the key up without creating the dictionary, so asking does not change the drawing. The id
// is written only when the document is found.
bool CDokument::exists(const CBaseManager& manager, CId& id)
{
    AcDbDictionary* recnik = OtvoriRecnik(Crtez(manager), AcDb::kForRead, false);
    if (!recnik) return false;
    AcDbObjectId objectId;
    bool ima = recnik->getAt(kKljuc, objectId) == Acad::eOk;
    recnik->close();
    if (ima) id = CId(objectId);
    return ima;
}

CDokument* CDokument::Otvori(CBaseManager& manager, bool upis)
{
    CId id;
    if (!exists(manager, id)) return nullptr;
    S4Object* objekat = upis ? manager.getobjW(id) : manager.getobjR(id);
    auto* dokument = dynamic_cast<CDokument*>(objekat);
    // An object of another class is handed back to the manager, and the caller sees null just as
    // when there is no document.
    if (!dokument) manager.closeobj(objekat);
    return dokument;
}

CDokument* CDokument::getR(CBaseManager& manager)
{
    return Otvori(manager, false);
}

double CDokument::s_dDialogContext_KolikoJeMetaraACADUnit = 0.01;
double CVestackaRazmera::s_dRazmera = 0;

double CDokument::GetRazmera() const
{
    // The override counts only for a document that lies in the working database. With 50 stored
    // and a scope of 20, the working drawing's document answers 20, while another drawing's
    // document still answers its own value. The stored scale is not touched.
    if (CVestackaRazmera::Razmera() > 0 && database() &&
        database() == acdbHostApplicationServices()->workingDatabase())
        return CVestackaRazmera::Razmera();
    return m_dRazmera;
}

// Both old values are saved before the body changes either, even when an argument is ignored, so
// the destructor can restore them unconditionally. Inside a scope (100, 0.001), a scope (20, 0)
// gives scale 20 and keeps 0.001; leaving it brings back 100. Scopes must therefore end in the
// reverse order of their start.
CVestackaRazmera::CVestackaRazmera(double razmera, double metaraPoJedinici)
    : m_dStaraRazmera(s_dRazmera),
      m_dStaroMetaraPoJedinici(CDokument::s_dDialogContext_KolikoJeMetaraACADUnit)
{
    if (razmera > 0) s_dRazmera = razmera;
    if (metaraPoJedinici > 0) CDokument::s_dDialogContext_KolikoJeMetaraACADUnit = metaraPoJedinici;
}

CVestackaRazmera::~CVestackaRazmera()
{
    s_dRazmera = m_dStaraRazmera;
    CDokument::s_dDialogContext_KolikoJeMetaraACADUnit = m_dStaroMetaraPoJedinici;
}

CDokument* CDokument::getW(CBaseManager& manager)
{
    return Otvori(manager, true);
}

namespace
{
// The styles of the drawing renamed by the merge with the application's lists.
class CPreimenovaniStilovi : public AMergeNotification
{
public:
    bool OnRename(EKlasaStilaKotiranja klasa, const CString& staroIme, const CString& novoIme) override
    {
        // Renames are only collected during the merge; the entities are changed later by
        // Preimenuj.
        m_imena.push_back({(int)klasa, staroIme, novoIme});
        return true;
    }

    // The entities of model space follow their styles' new names.
    void Preimenuj(CBaseManager& manager, AcDbDatabase* db) const
    {
        // Without renames the walk over model space is skipped.
        if (m_imena.empty()) return;
        for (CEntityIterator it(db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        {
            CId id = it.getId();
            // The lookup opens the entity for reading and closes it again, so only entities that
            // need a new name are opened for writing.
            const SIme* ime = Nadji(manager, id);
            if (!ime) continue;
            if (S4Entity* entitet = manager.getentW(id))
            {
                sk::setStilKote(entitet, ime->klasa, ime->novo);
                manager.closeent(entitet);
            }
            else
                acutPrintf(L"\nStil kote \"%s\" nije zamenjen stilom \"%s\" u entitetu %s.\n",
                           (const wchar_t*)ime->staro, (const wchar_t*)ime->novo,
                           id.GetObjectId().handle().text().c_str());
        }
    }

private:
    // One rename; the class is part of the key, since the same style name can occur in more than
    // one class.
    struct SIme
    {
        int klasa;
        CString staro;
        CString novo;
    };
    // The rename that concerns the entity; null for none.
    const SIme* Nadji(CBaseManager& manager, const CId& id) const
    {
        // The result points into m_imena, so it holds only while that vector is unchanged. There
        // is no early exit: if several renames match, the last one wins. Each entity is looked up
        // once, so with A to B and B to C recorded, an entity using A ends with B.
        const SIme* nadjeno = nullptr;
        if (const S4Entity* entitet = manager.getentR(id))
        {
            const int klasa = sk::getKlasa(entitet);
            CString stil;
            if (klasa >= 0 && sk::getStilKote(entitet, klasa, stil))
                for (const SIme& ime : m_imena)
                    if (ime.klasa == klasa && ime.staro == stil) nadjeno = &ime;
            manager.closeent(entitet);
        }
        return nadjeno;
    }
    std::vector<SIme> m_imena;
};
} // namespace

// An existing document is renumbered, its styles are merged with the application's and the
// entities follow the renamed styles. Otherwise a document is created, stored in the dictionary,
// and given its first formwork.
bool CDokument::InitDocument(AcDbDatabase* db)
{
    CBaseManager manager(db);
    if (CDokument* dokument = getW(manager))
    {
        if (int promenjeno = dokument->PrenumerisiOplate(manager))
            acutPrintf(L"\nRedni brojevi oplata su sredjeni (%d).\n", promenjeno);
        CPreimenovaniStilovi preimenovani;
        dokument->m_stilKote.SpojiSaAplikacijom(&preimenovani);
        manager.closeobj(dokument);
        // The entities are handled after the merge, because only then is the list of renames
        // complete, and after the document has been closed.
        preimenovani.Preimenuj(manager, Crtez(manager));
        if (int bezPozicije = ASipka::BrojBezPozicije(Crtez(manager)))
            acutPrintf(L"\nSipke bez pozicije: %d.\n", bezPozicije);
        return true;
    }
    CId postoji;
    // A document that exists but could not be opened for writing ends the call, so that the
    // creation below does not put a second one under the same key.
    if (exists(manager, postoji)) return false;
    AcDbDictionary* recnik = OtvoriRecnik(Crtez(manager), AcDb::kForWrite, true);
    if (!recnik) return false;
    auto* dokument = new CDokument;
    dokument->m_stilKote.PreuzmiIzAplikacije();
    AcDbObjectId id;
    Acad::ErrorStatus es = recnik->setAt(kKljuc, dokument, id);
    recnik->close();
    if (es != Acad::eOk)
    {
        // A refused document has no owner in the database and must be deleted here.
        delete dokument;
        return false;
    }
    // setAt leaves the new document open for writing. It is closed first so that getW can open it
    // again through the manager, which DodajOplatu works with.
    dokument->close();
    CDokument* otvoren = getW(manager);
    if (!otvoren) return false;
    auto* oplata = new COplata;
    oplata->SetNaziv(L"Oplata");
    // DodajOplatu takes over the formwork, which gets ordinal 0 as the first in the list, and its
    // id becomes the current one.
    otvoren->SetTekucaOplata(otvoren->DodajOplatu(manager, oplata));
    manager.closeobj(otvoren);
    return true;
}

void CDokument::IzvestajNijeProcitan(Acad::ErrorStatus es, bool reci)
{
    // The settings are replaced as a whole, so values read before the failure do not remain mixed
    // with defaults.
    m_ReportSettings = CReportSettings();
    m_nInitReport = 0;
    if (reci)
        acutPrintf(L"\nPodesavanja izvestaja crteza nisu procitana (%d); vaze podrazumevana.\n", (int)es);
}

// Repairs values in place and returns true only when something was replaced.
bool CDokument::mendNonFinite()
{
    bool popravljeno = false;
    if (const int delova = m_ReportSettings.PopraviVrednosti())
    {
        acutPrintf(L"\nPodesavanja izvestaja crteza: delova sa vrednoscu koja nije broj %d; vaze njihova "
                   L"podrazumevana.\n",
                   delova);
        popravljeno = true;
    }
    for (epgFont& font : m_fontovi)
        if (!std::isfinite(font.m_dVisina) || !std::isfinite(font.m_dFaktorSirine))
        {
            // The whole font is reset, its name and switches included, not just the value that is
            // not finite.
            font = epgFont();
            popravljeno = true;
        }
    return popravljeno;
}

// Turns a failed read of the report settings into a successful read of the record. This works only
// because these settings are the last item; anything stored after them would be passed over too.
Acad::ErrorStatus CDokument::SIzvestajCitanje::ReadFromDWG(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus es = d.m_ReportSettings.ReadFromDWG(filer);
    if (es == Acad::eOk) return es;
    // An unknown version has told of itself.
    d.IzvestajNijeProcitan(es, es != Acad::eMakeMeProxy);
    // The failed read leaves its error in the filer, and it has to be cleared before reading on.
    filer->resetFilerStatus();
    // Everything from the current position to the end is read and dropped: with 1000 bytes in all
    // and position 940, that is 60 bytes.
    std::vector<BYTE> ostatak(filer->bytes().size() - filer->position());
    return filer->readBytes(ostatak.data(), ostatak.size());
}

Acad::ErrorStatus CDokument::SIzvestajCitanje::ReadFromDXF(AcDbDxfFiler* filer)
{
    const Acad::ErrorStatus es = d.m_ReportSettings.ReadFromDXF(filer);
    if (es == Acad::eOk) return es;
    d.IzvestajNijeProcitan(es, true);
    filer->resetFilerStatus();
    resbuf rb;
    // A DXF record has no byte count to skip by, so its groups are read one at a time until the
    // end. A group that cannot be read ends the loop with the filer's error.
    while (!filer->atEOF())
        if (filer->readResBuf(&rb) != Acad::eOk) return filer->filerStatus();
    return Acad::eOk;
}

void CDokument::SetVidljiv(int vidljiv)
{
    S4Object::SetVidljiv(vidljiv);
    // A document that is not in a database yet changes only its own flag.
    if (AcDbDatabase* db = database()) db->setProductVisible(vidljiv != 0);
}

bool CDokument::SetRazmera(double razmera)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // along with zero and negative values.
    if (!(razmera > 0)) return false;
    m_dRazmera = razmera;
    return true;
}

bool CDokument::SetKolikoJeMetaraACADUnit(double metara)
{
    if (!(metara > 0)) return false;
    m_dKolikoJeMetaraACADUnit = metara;
    return true;
}

void CDokument::PostaviShirinuTabliceACU(double sirina)
{
    // Zero is accepted, which returns the width to its state of never having been set.
    if (std::isfinite(sirina) && sirina >= 0) m_dShirinaTabliceACU = sirina;
}

epgFont CDokument::GetFont(int indeks) const
{
    return indeks >= 0 && indeks < kBrojFontova ? m_fontovi[indeks] : epgFont();
}

void CDokument::SetFont(int indeks, const epgFont& font)
{
    if (indeks >= 0 && indeks < kBrojFontova) m_fontovi[indeks] = font;
}

bool CDokument::PostojiGrupaOplataSaOvimImenom(CBaseManager& manager, const CString& ime) const
{
    std::unique_ptr<AObjectIdArray> oplate(ObjectArrayR(0));
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        auto* oplata = dynamic_cast<COplata*>(manager.getobjR(oplate->DajId(i)));
        // The comparison is made while the formwork is open; it is closed before either outcome is
        // acted on.
        bool ima = oplata && oplata->GetImeGrupe() == ime;
        manager.closeobj(oplata);
        if (ima) return true;
    }
    return false;
}

namespace
{
// The numbers of a formwork's bar positions and of its assembly reinforcement (0 unnumbered),
// with the ids of the latter.
struct SBrojeviOplate
{
    CString naziv;
    std::vector<int> pozicije;
    // This list and brojeviMontaznih run in parallel: entry k of both describes the same
    // reinforcement, so neither may be sorted or shortened alone.
    std::vector<CId> montazne;
    std::vector<int> brojeviMontaznih;
};

// Copies numbers and ids out of the drawing, one entry per formwork in list order, so that callers
// can sort and compare them without going back to the objects.
std::vector<SBrojeviOplate> BrojeviOplata(CBaseManager& manager, const CDokument& dokument)
{
    std::vector<SBrojeviOplate> out;
    std::unique_ptr<AObjectIdArray> oplate(dokument.ObjectArrayR(0));
    for (int i = 0; oplate && i < oplate->BrojElemenata(); ++i)
    {
        const TOtvoreno<const COplata> oplata(manager, oplate->DajId(i));
        // A formwork that does not open is left out of the result, as are positions and
        // reinforcement below.
        if (!oplata) continue;
        SBrojeviOplate b;
        b.naziv = oplata->GetNaziv();
        std::unique_ptr<AObjectIdArray> pozicije(oplata->ObjectArrayR(0));
        for (int k = 0; pozicije && k < pozicije->BrojElemenata(); ++k)
            if (const TOtvoreno<const APozicijaSipke> p(manager, pozicije->DajId(k)); p)
                b.pozicije.push_back(p->GetRedniBroj());
        std::unique_ptr<AEntityIdArray> montazne(oplata->EntityArrayR(0));
        for (int k = 0; montazne && k < montazne->BrojElemenata(); ++k)
            if (const TOtvoreno<const CMontaznaArmatura> m(manager, montazne->DajId(k)); m)
            {
                b.montazne.push_back(montazne->DajId(k));
                b.brojeviMontaznih.push_back(m->GetRedniBroj());
            }
        out.push_back(std::move(b));
    }
    return out;
}
} // namespace

int CDokument::DopunjavanjeRedBrojevaMontArm(CBaseManager& manager) const
{
    // Every number is chosen first; the reinforcement is written only when all of it opens.
    std::vector<std::pair<CId, int>> dodele;
    for (const SBrojeviOplate& b : BrojeviOplata(manager, *this))
    {
        int broj = 0;
        for (int p : b.pozicije)
            broj = std::max(broj, p);
        // The copy is sorted for the binary search. The original keeps its order because it is
        // matched with the ids by index.
        std::vector<int> zauzeti(b.brojeviMontaznih);
        std::sort(zauzeti.begin(), zauzeti.end());
        for (size_t k = 0; k < b.montazne.size(); ++k)
        {
            if (b.brojeviMontaznih[k] != 0) continue;
            // The counter only rises within a formwork, so numbers handed out here need not be
            // added to zauzeti. With positions 1 to 3 and reinforcement numbered 0, 4, 0, the
            // search starts at 3, skips 4 and assigns 5 and then 6.
            do
                ++broj;
            while (std::binary_search(zauzeti.begin(), zauzeti.end(), broj));
            // Running past the largest number leaves before anything has been opened for writing,
            // so formworks already worked out stay unchanged too.
            if (broj > CMontaznaArmatura::kNajveciRedniBroj) return 0;
            dodele.emplace_back(b.montazne[k], broj);
        }
    }
    // All the reinforcement is held open together before the first number is written. If one
    // refuses, the function returns with none renumbered.
    std::vector<TOtvoreno<CMontaznaArmatura>> otvorene;
    for (const auto& [id, broj] : dodele)
    {
        otvorene.emplace_back(manager, id, true);
        if (!otvorene.back()) return 0;
    }
    for (size_t k = 0; k < dodele.size(); ++k)
        otvorene[k]->SetRedniBroj(dodele[k].second);
    return 1;
}

int CDokument::ProveraPreklapanjaRedBrojevSipakaMontArm(CBaseManager& manager, CString& poruka) const
{
    poruka.Empty();
    int preklapanja = 0;
    for (SBrojeviOplate& b : BrojeviOplata(manager, *this))
    {
        // The positions are sorted for the binary search; the order of the reinforcement, and so
        // of the lines in the message, is kept.
        std::sort(b.pozicije.begin(), b.pozicije.end());
        for (int broj : b.brojeviMontaznih)
        {
            // Zero means unnumbered and cannot clash.
            if (broj == 0 || !std::binary_search(b.pozicije.begin(), b.pozicije.end(), broj)) continue;
            CString red;
            red.Format(L"Oplata %s: redni broj %d\n", (const wchar_t*)b.naziv, broj);
            poruka += red;
            ++preklapanja;
        }
    }
    return preklapanja ? 1 : 0;
}

// Takes ownership of the formwork in every case: it is deleted when the list cannot be had, and
// otherwise passed on to the list.
CId CDokument::DodajOplatu(CBaseManager& manager, COplata* oplata)
{
    std::unique_ptr<AObjectIdArray> oplate(ObjectArrayW(0));
    if (!oplate)
    {
        delete oplata;
        return CId();
    }
    // The count before the append is the new ordinal, so a third formwork gets 2.
    oplata->SetRedniBroj(oplate->BrojElemenata());
    return oplate->DodajNovi(oplata, manager);
}

bool CDokument::UkloniOplatu(CBaseManager& manager, const CId& id)
{
    std::unique_ptr<AObjectIdArray> oplate(ObjectArrayW(0));
    // Taking the id off the list comes first and doubles as the check that the formwork belongs to
    // this document; a foreign id is not erased.
    if (!oplate || !oplate->UkloniId(id, manager)) return false;
    manager.removeobj(id);
    // Renumbering needs the shortened list: after the middle one of ordinals 0, 1, 2 is removed,
    // the last one moves from 2 to 1.
    PrenumerisiOplate(manager);
    // Read after the removal, so index 0 is the formwork that now comes first.
    if (m_idTekucaOplata == id) m_idTekucaOplata = oplate->DajId(0);
    return true;
}

int CDokument::PrenumerisiOplate(CBaseManager& manager)
{
    std::unique_ptr<AObjectIdArray> oplate(ObjectArrayR(0));
    int promenjeno = 0;
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        auto* oplata = dynamic_cast<COplata*>(manager.getobjR(oplate->DajId(i)));
        // Each formwork is read first and opened for writing only if its ordinal differs from its
        // position, so a drawing already in order is not modified.
        bool treba = oplata && oplata->GetRedniBroj() != i;
        manager.closeobj(oplata);
        if (!treba) continue;
        oplata = dynamic_cast<COplata*>(manager.getobjW(oplate->DajId(i)));
        // A formwork that refuses the open keeps its old ordinal and is not counted.
        if (!oplata) continue;
        oplata->SetRedniBroj(i);
        manager.closeobj(oplata);
        ++promenjeno;
    }
    return promenjeno;
}
