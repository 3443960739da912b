/*
 * Gives the drawn legacy entities their stored record, their tie to a parent object and the test
 * that decides whether they are shown. The tie has three parts that must agree: the parent id in
 * the entity, the parent's child list for the entity's class, and the parent among the entity's
 * persistent reactors. Moving to another position changes all three, while a clone that joins its
 * parent enters the list and takes the reactor. Visibility asks the root of the entity's drawing,
 * then the parent, then the entity itself. OtvoriKoren and OtvoriBlok hand back open objects,
 * which their callers must close.
 */
#include "s3convert/DbSys/S3DbEntity.h"

#include "entitystore/S4Entity.h"
#include "host/AcDbBlockReference.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/S3DbObject.h"

#include <set>

ACRX_DEFINE_MEMBERS(S3DbEntity)

bool S3DbEntity::rxInit()
{
    return newAcRxClass(L"S3DbEntity", L"AcDbCurve", 0, 0, 0, nullptr, nullptr, nullptr) != nullptr;
}

S3DbEntity::S3DbEntity() : m_CreationTime(LegacyNow()) {}

Acad::ErrorStatus S3DbEntity::OpenParent(AcDbObject*& parent, bool openErased) const
{
    return acdbOpenObject(parent, m_ParentId, AcDb::kForRead, openErased);
}

Acad::ErrorStatus S3DbEntity::OpenParentForWrite(AcDbObject*& parent, bool openErased) const
{
    return acdbOpenObject(parent, m_ParentId, AcDb::kForWrite, openErased);
}

double S3DbEntity::ScaleValue(double x) const
{
    // The result is a length in drawing units: with a matrix of scale 2, a width of 5 becomes 10.
    return x * m_Matrix.scale();
}

// Only the parent id is copied, not the tie behind it: neither the parent's child list nor the
// reactors change here, so a caller that wants the copy registered must do that itself.
void S3DbEntity::CopyEntityData(const S3DbEntity& other)
{
    m_CreationTime = other.m_CreationTime;
    m_Shown = other.m_Shown;
    m_Matrix = other.m_Matrix;
    m_RefMatrix = other.m_RefMatrix;
    m_ParentId = other.m_ParentId;
}

void S3DbEntity::DrawToDC(ClWorldDC&, const SLegacyDrawData&) const {}

Acad::ErrorStatus S3DbEntity::getStretchPoints(AcGePoint3dArray& points) const
{
    // The grip call also fills snap modes and geometry ids, which a stretch has no use for; the
    // two arrays are dropped.
    AcDbIntArray snapovi, geometrija;
    return getGripPoints(points, snapovi, geometrija);
}

Acad::ErrorStatus S3DbEntity::moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    return subMoveGripPointsAt(indices, offset);
}

void S3DbEntity::TransformMatrix(const AcGeMatrix3d& xform)
{
    // The new transform stands on the left so that it acts after the one already stored. If the
    // matrix moves by 10 along x and xform scales by 2, the entity's own origin goes to 10 and
    // then to 20; the other order would leave it at 10. The reference matrix is not touched.
    m_Matrix = xform * m_Matrix;
}

namespace
{
// What the entity's layer answers; false when it has none.
template <class F> bool PitajSloj(const AcDbEntity& e, F pitanje)
{
    const AcDbObjectId sloj = e.layerId();
    if (sloj.isNull()) return false;
    AcDbLayerTableRecord* zapis = nullptr;
    // A layer that does not open answers no, so the callers cannot tell it from a layer that is
    // thawed, unlocked or on.
    if (acdbOpenObject(zapis, sloj, AcDb::kForRead) != Acad::eOk) return false;
    // The answer is taken while the record is open, as the pointer must not be used after the
    // close.
    const bool odgovor = pitanje(*zapis);
    zapis->close();
    return odgovor;
}
} // namespace

bool S3DbEntity::IsOnFrozenOrLockedLayer() const
{
    return PitajSloj(*this, [](const AcDbLayerTableRecord& z) { return z.isFrozen() || z.isLocked(); });
}

bool S3DbEntity::IsOnLayerOff() const
{
    return PitajSloj(*this, [](const AcDbLayerTableRecord& z) { return z.isOff(); });
}

namespace
{
// The root of the entity's drawing, for reading; null when it does not open. Drawing and asking
// create no legacy data: an entity of a drawing without its root (a block from another drawing)
// is an orphan.
const ClS3App* OtvoriKoren(const AcDbEntity& e)
{
    // An entity not yet added to a drawing has no root to ask, so it ends up treated like one
    // whose root does not open.
    if (!e.database()) return nullptr;
    AcDbObject* koren = nullptr;
    if (ClS3App::OpenRoot(koren, AcDb::kForRead, false, e.database()) != Acad::eOk) return nullptr;
    return static_cast<const ClS3App*>(koren);
}

// Opens the root, puts one question to it and closes it again. The -1 for a missing root lets
// IsVisible tell it from a display filter that is off, which is 0.
template <class F> int PitajKoren(const AcDbEntity& e, F pitanje)
{
    const ClS3App* koren = OtvoriKoren(e);
    if (!koren) return -1;
    const int odgovor = pitanje(*koren);
    const_cast<ClS3App*>(koren)->close();
    return odgovor;
}
} // namespace

int S3DbEntity::GetDrawingFlag() const
{
    return PitajKoren(*this, [](const ClS3App& k) { return k.GetDisplayFilterOn(); });
}

int S3DbEntity::GetDisplayFilterMode() const
{
    return PitajKoren(*this, [](const ClS3App& k) { return k.GetDisplayFilterMode(); });
}

namespace
{
// The drawings told already; a drawing leaves the set as it goes.
class CUpozoreniCrtezi : public AcDbDatabaseReactor
{
public:
    // True only the first time a drawing is given. The reactor is attached on that occasion alone,
    // so one drawing never holds this object twice.
    bool Dodaj(AcDbDatabase* db)
    {
        if (!m_crtezi.insert(db).second) return false;
        db->addReactor(this);
        return true;
    }
    // Called by the host as a drawing goes away. Dropping the entry keeps Zaboravi from calling a
    // dead drawing, and lets a later drawing that happens to get the same address have its own
    // warning.
    void goodbye(const AcDbDatabase* db) override { m_crtezi.erase(const_cast<AcDbDatabase*>(db)); }
    void Zaboravi()
    {
        // Open drawings must let go of the reactor before the set is emptied, since afterwards
        // nothing here knows which of them still point to it.
        for (AcDbDatabase* db : m_crtezi)
            db->removeReactor(this);
        m_crtezi.clear();
    }

private:
    std::set<AcDbDatabase*> m_crtezi;
};

CUpozoreniCrtezi& UpozoreniCrtezi()
{
    // Built at the first call and shared by all entities, which is what makes the warning one per
    // drawing and not one per entity.
    static CUpozoreniCrtezi crtezi;
    return crtezi;
}
} // namespace

void S3DbEntity::ForgetHiddenWarnings()
{
    // A drawing that is still open after this counts as not yet told and can be warned again.
    UpozoreniCrtezi().Zaboravi();
}

void S3DbEntity::WarnHidden() const
{
    // Dodaj attaches a reactor to the drawing, so the null test has to come first; an entity
    // outside a drawing stays silent.
    if (database() && UpozoreniCrtezi().Dodaj(database()))
        acutPrintf(L"\nS3 WARNING: !%s@%d: %s\n", L"DbSys\\S3DbEntity", __LINE__,
                   L"Legacy entities without their legacy data are not shown.");
}

int S3DbEntity::IsVisible() const
{
    const int filter = GetDrawingFlag();
    // A null parent id is not an orphan: only an id that names something no longer there, or
    // erased, hides the entity.
    const bool bezRoditelja = !m_ParentId.isNull() && (!m_ParentId.object() || m_ParentId.isErased());
    if (filter < 0 || bezRoditelja)
    {
        WarnHidden();
        return 0;
    }
    // With the filter off the entity's own flag is not consulted, so one with m_Shown 0 is still
    // drawn.
    if (filter == 0) return 1;
    // With the filter on both answers must be yes: m_Shown 1 with IsShownByFilter 0 gives 0.
    return m_Shown && IsShownByFilter() ? 1 : 0;
}

Acad::ErrorStatus S3DbEntity::writeOpenRefusal() const
{
    // The host is asked first, and only a refusal for a locked layer is worked on. After the
    // unlocking it is asked anew and not assumed to agree, so another reason to refuse still
    // reaches the caller.
    const Acad::ErrorStatus es = AcDbCurve::writeOpenRefusal();
    if (es != Acad::eOnLockedLayer || !unlock_entity_layer(this)) return es;
    return AcDbCurve::writeOpenRefusal();
}

void S3DbEntity::erased(const AcDbObject* dbObj, bool erasing)
{
    // Reacts only to the erasing of a block record. The reverse notice, when the block comes back,
    // is passed over, and an entity already erased is not erased twice.
    if (!erasing || !dynamic_cast<const AcDbBlockTableRecord*>(dbObj) || isErased()) return;
    // The open mode is remembered so that only write access gained here is given back; a caller
    // that had the entity open for writing keeps it so.
    const bool bioPisiv = isWriteEnabled();
    if (!bioPisiv && upgradeOpen() != Acad::eOk) return;
    erase();
    if (!bioPisiv) downgradeOpen();
}

namespace
{
// The block of the id open for reading; null when it is none or does not open.
AcDbBlockTableRecord* OtvoriBlok(const AcDbObjectId& id)
{
    AcDbBlockTableRecord* blok = nullptr;
    return acdbOpenObject(blok, id, AcDb::kForRead) == Acad::eOk ? blok : nullptr;
}
} // namespace

int S3DbEntity::CollectModelSpaceReferences(const AcDbEntity* entity, AcDbObjectIdArray& ids)
{
    AcDbBlockTableRecord* blok = entity ? OtvoriBlok(entity->ownerId()) : nullptr;
    if (!blok) return 0;
    // Model space and paper space are layouts: an entity lying there is seen directly and not
    // through an insertion.
    if (blok->isLayout())
    {
        blok->close();
        return 0;
    }
    // The list is both the result of the first question and the work still to do: it grows while
    // the loop runs, and its length is read anew at each pass. If block A is inserted in B, and B
    // twice in model space, it starts with the insertion of A, gains the two of B, and those two
    // are what ids receives.
    AcDbObjectIdArray reference;
    blok->getBlockReferenceIds(reference);
    blok->close();
    std::set<AcDbObjectId> vidjene;
    for (int i = 0; i < reference.length(); ++i)
    {
        const AcDbObjectId ref = reference[i];
        // Without this, blocks that insert each other would keep the list growing for ever, and an
        // insertion reached by two ways would be collected twice.
        if (!vidjene.insert(ref).second) continue;
        AcDbBlockReference* umetak = nullptr;
        if (Acad::ErrorStatus es = acdbOpenObject(umetak, ref, AcDb::kForRead))
        {
            // An insertion that fails is logged and left out; the others are still followed.
            LegacyHostCallFailed(L"DbSys\\S3DbEntity", __LINE__, es);
            continue;
        }
        const AcDbObjectId vlasnik = umetak->ownerId();
        umetak->close();
        AcDbBlockTableRecord* spoljni = OtvoriBlok(vlasnik);
        if (!spoljni)
        {
            LegacyHostCallFailed(L"DbSys\\S3DbEntity", __LINE__, Acad::eNotThatKindOfClass);
            continue;
        }
        AcDbDatabase* db = spoljni->database();
        // Looked up in the drawing of the owning block. It stays null when the block table does
        // not open, and then no owner matches it and the search goes on outward.
        AcDbObjectId model;
        AcDbBlockTable* tabela = nullptr;
        if (db && db->getBlockTable(tabela, AcDb::kForRead) == Acad::eOk)
        {
            tabela->getAt(ACDB_MODEL_SPACE, model);
            tabela->close();
        }
        if (vlasnik == model)
            ids.append(ref);
        else
            spoljni->getBlockReferenceIds(reference);
        spoljni->close();
    }
    // Also 1 when no insertion was found, which lets ModelSpaceTransforms tell an uninserted block
    // from an entity outside blocks.
    return 1;
}

void S3DbEntity::CheckParentLinks()
{
    if (isErased()) return;
    const bool bioPisiv = isWriteEnabled();
    AcDbObject* roditelj = nullptr;
    // An erased parent does not open in this mode either, so it counts as lost.
    if (acdbOpenObject(roditelj, m_ParentId, AcDb::kForRead) != Acad::eOk)
    {
        acutPrintf(L"\nC&R: %s without its parent: erased.\n", isA() ? isA()->name() : L"S3DbEntity");
        if (bioPisiv || upgradeOpen() == Acad::eOk)
        {
            erase();
            if (!bioPisiv) downgradeOpen();
        }
        return;
    }
    // Only its existence mattered; the reactor test below needs just the id.
    roditelj->close();
    if (hasPersistentReactor(m_ParentId)) return;
    acutPrintf(L"\nC&R: %s bad reactor link.\n", isA() ? isA()->name() : L"S3DbEntity");
    if (!bioPisiv && upgradeOpen() != Acad::eOk) return;
    addPersistentReactor(m_ParentId);
    if (!bioPisiv) downgradeOpen();
}

Acad::ErrorStatus S3DbEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer)) return es;
    // The number and order of fields here are the format that dwgInFields reads. A new field needs
    // a higher version number and a matching branch there, or older drawings are misread.
    filer->writeInt32(4);
    filer->writeInt32(m_CreationTime);
    filer->writeInt32(m_Shown);
    filer->writeBytes(m_Matrix.entry, sizeof m_Matrix.entry);
    filer->writeBytes(m_RefMatrix.entry, sizeof m_RefMatrix.entry);
    filer->writeHardPointerId(m_ParentId);
    return filer->filerStatus();
}

Acad::ErrorStatus S3DbEntity::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 2 || verzija > 4) return RefuseLegacyRecord(filer);
    // Everything is read into locals and stored only after the filer's status is good, so a broken
    // record leaves these members as they were, though the host's part has already been read.
    int32_t vreme = LegacyDefaultCreationTime();
    int32_t prikazan = 1;
    // Each version put its new field in front of the older ones. A version 3 record therefore
    // starts with the shown flag and keeps the default time, and a version 2 record starts with
    // the first matrix.
    if (verzija >= 4) filer->readInt32(&vreme);
    if (verzija >= 3) filer->readInt32(&prikazan);
    AcGeMatrix3d matrica, referentna;
    filer->readBytes(matrica.entry, sizeof matrica.entry);
    filer->readBytes(referentna.entry, sizeof referentna.entry);
    AcDbObjectId roditelj;
    filer->readHardPointerId(&roditelj);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_CreationTime = vreme;
    m_Shown = prikazan;
    m_Matrix = matrica;
    m_RefMatrix = referentna;
    m_ParentId = roditelj;
    return Acad::eOk;
}

Acad::ErrorStatus S3DbEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer)) return es;
    return filer->writeString(100, L"S3DbEntity");
}

Acad::ErrorStatus S3DbEntity::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer)) return es;
    return SkipLegacyDxfGroups(filer, L"S3DbEntity");
}

AcDbObjectId S3DbEntity::Premesti(const AcDbObjectId& formwork, int number)
{
    ClOplata* oplata = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(oplata, formwork, AcDb::kForRead))
    {
        LegacyHostCallFailed(L"DbSys\\S3DbEntity", __LINE__, es);
        return AcDbObjectId();
    }
    AcDbObjectId nova;
    for (const AcDbObjectId& id : oplata->GetPozicijeSipki().Ids())
    {
        ClPozicijaSipkeBase* pozicija = nullptr;
        // A position that does not open is passed over; the first one that carries the number is
        // taken.
        if (acdbOpenObject(pozicija, id, AcDb::kForRead) != Acad::eOk) continue;
        const bool ta = pozicija->GetRedniBroj() == number;
        pozicija->close();
        if (ta)
        {
            nova = id;
            break;
        }
    }
    oplata->close();
    if (nova.isNull()) return nova;
    // Each list is changed by its own position, opened for writing.
    auto uListu = [this](const AcDbObjectId& roditelj, bool dodaj)
    {
        S3DbObject* pozicija = nullptr;
        if (Acad::ErrorStatus es = acdbOpenObject(pozicija, roditelj, AcDb::kForWrite))
            return LegacyHostCallFailed(L"DbSys\\S3DbEntity", __LINE__, es);
        // The list is chosen by the run-time class, so each derived class lands in its own; a
        // parent without such a list is left unchanged.
        if (ClIdArray* lista = pozicija->GetChildrenArray(isA()))
        {
            if (dodaj)
                lista->AddUnique(objectId());
            else
                lista->Remove(objectId());
        }
        pozicija->close();
    };
    assertWriteEnabled();
    // The old reactor and list entry are found through m_ParentId, so both must go before it takes
    // the new id.
    removePersistentReactor(m_ParentId);
    uListu(m_ParentId, false);
    m_ParentId = nova;
    uListu(nova, true);
    addPersistentReactor(nova);
    return nova;
}

std::vector<AcGeMatrix3d> S3DbEntity::ModelSpaceTransforms() const
{
    AcDbObjectIdArray reference;
    // The single identity lets a caller that loops over the result handle an entity outside blocks
    // once, without a special case. An entity in a block without insertions gets an empty vector
    // and is handled no times.
    if (!CollectModelSpaceReferences(this, reference)) return {AcGeMatrix3d()};
    std::vector<AcGeMatrix3d> transformacije;
    for (int i = 0; i < reference.length(); ++i)
    {
        AcDbBlockReference* umetak = nullptr;
        if (acdbOpenObject(umetak, reference[i], AcDb::kForRead) != Acad::eOk) continue;
        transformacije.push_back(umetak->blockTransform());
        umetak->close();
    }
    return transformacije;
}

Acad::ErrorStatus S3DbEntity::CloneIntoParent(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              bool isPrimary, EKlon kako) const
{
    // Cleared first, so that a secondary request leaves the caller a null and not an old pointer.
    clone = nullptr;
    if (!isPrimary) return Acad::eOk;
    const Acad::ErrorStatus es = AcDbCurve::subDeepClone(owner, clone, idMap, isPrimary);
    if (es != Acad::eOk || !clone || kako == kCloneAlone) return es;
    S3DbObject* roditelj = nullptr;
    if (Acad::ErrorStatus otvoren = acdbOpenObject(roditelj, m_ParentId, AcDb::kForRead))
    {
        LegacyHostCallFailed(L"DbSys\\S3DbEntity", __LINE__, otvoren);
        // The clone exists by now, so a parent that does not open does not turn the host's success
        // into a failure.
        return es;
    }
    const AcDbDatabase* radni = acdbHostApplicationServices()->workingDatabase();
    const bool pridruzi = kako == kCloneJoins ||
                          (kako == kCloneJoinsInParentsDrawing && radni == roditelj->database()) ||
                          (kako == kCloneJoinsInOwnDrawing && radni == database());
    // The parent is raised to writing only when the clone joins; otherwise it is merely read for
    // its drawing.
    if (pridruzi && roditelj->upgradeOpen() == Acad::eOk)
        if (ClIdArray* lista = roditelj->GetChildrenArray(isA()))
        {
            lista->AddUnique(clone->objectId());
            // Walks a copy, because each removal changes the list being walked.
            for (const AcDbObjectId& r : std::vector<AcDbObjectId>(clone->persistentReactors()))
                clone->removePersistentReactor(r);
            clone->addPersistentReactor(roditelj->objectId());
        }
    roditelj->close();
    return es;
}
