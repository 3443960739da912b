/*
 * Keeps a position: its number, sheet size, mesh types, and the lists of its plan and section
 * meshes. The lists hold ids, so work on children opens them one by one and closes them again, and
 * a child points back by its parent id and a persistent reactor. Moving or copying a position to
 * another formwork first checks that the number is free there, then updates the lists and links.
 * Sheet marks are given out across all plan meshes together. A record is read completely into
 * locals before the position's own fields change.
 */
#include "s3convert/Mesh/PozicijaMreze.h"

#include "host/Arx.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/Mesh/KotaMrezeString.h"
#include "s3convert/Mesh/Mreza.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

ACRX_DXF_DEFINE_MEMBERS(ClPozicijaMreze, ClPozicijaMrezeBase, 0, L"DXFPOZICIJAMREZE", L"Stavrix3")

namespace
{
const wchar_t kIzvor[] = L"Mesh\\PozicijaMreze";

// Looks the class up by its registered name; a derived class matches too, and a null class or an
// unregistered name gives false.
bool JeKlase(const AcRxClass* klasa, const wchar_t* ime)
{
    const AcRxClass* trazena = acrxFindClass(ime);
    return klasa && trazena && klasa->isDerivedFrom(trazena);
}

// Runs the change with the object writable, made so for it and back when it was not.
template <class F> void Izmeni(AcDbObject& o, F izmena)
{
    // The earlier mode is remembered so that an object the caller already holds for writing is not
    // downgraded. If write access is refused, the change is skipped without a message.
    const bool bioPisiv = o.isWriteEnabled();
    if (!bioPisiv && o.upgradeOpen() != Acad::eOk) return;
    izmena();
    if (!bioPisiv) o.downgradeOpen();
}

// A child entity's links to its position, as the object base repairs its own.
void ProveriRoditeljaDeteta(S3DbEntity& dete, const AcDbObjectId& pozicija)
{
    const wchar_t* ime = dete.isA() ? dete.isA()->name() : L"S3DbEntity";
    if (dete.GetParentId() != pozicija)
    {
        acutPrintf(L"\nC&R: %s wrong Parent Id.\n", ime);
        Izmeni(dete, [&] { dete.SetParentId(pozicija); });
    }
    // The reactor is checked apart from the parent id because either can be wrong alone. Through
    // it the position is notified when the child is erased.
    if (!dete.hasPersistentReactor(pozicija))
    {
        acutPrintf(L"\nC&R: %s bad reactor link.\n", ime);
        Izmeni(dete, [&] { dete.addPersistentReactor(pozicija); });
    }
}
} // namespace

ClPozicijaMreze::ClPozicijaMreze() = default;

// Does not test whether the number is already taken; MoveToFormwork and CopyToFormwork make that
// test themselves.
void ClPozicijaMreze::SetNumber(int broj)
{
    assertWriteEnabled();
    m_nBroj = broj;
}

void ClPozicijaMreze::SetShown(int shown)
{
    assertWriteEnabled();
    m_bPrikazana = shown;
}

void ClPozicijaMreze::SetMeshTypes(const std::vector<ClTipMreze>& tipovi)
{
    assertWriteEnabled();
    m_Tipovi = tipovi;
}

void ClPozicijaMreze::SetSheet(double b, double l, double db, double dl)
{
    assertWriteEnabled();
    m_dB = b, m_dL = l, m_dDB = db, m_dDL = dl;
}

// The pointer leads into this object, so a caller that changes the list needs the position open
// for writing. An unknown class is reported and gives null, which callers must test for.
ClIdArray* ClPozicijaMreze::GetChildrenArray(AcRxClass* childClass)
{
    if (JeKlase(childClass, L"ClMrezaUPreseku")) return &m_aMrezaUPreseku;
    if (JeKlase(childClass, L"ClMreza")) return &m_aMreza;
    LegacyCheckFailed(kIzvor, __LINE__, L"ClPozicijaMreze::GetChildrenArray");
    return nullptr;
}

void ClPozicijaMreze::SetChildrenParent()
{
    m_aMreza.SetOwner(objectId());
    m_aMrezaUPreseku.SetOwner(objectId());
}

void ClPozicijaMreze::RenumberSheets(ClMreza* openMesh) const
{
    // One table serves all the meshes, so marks given in an earlier mesh are known to the later
    // ones and the list order affects the numbering. Rotated sheets may match only when every mesh
    // type is isotropic.
    SOznakeTabli tabela;
    const int okrenuti = AreAllTypesIsotropic();
    for (int i = 0; i < m_aMreza.GetCount(); ++i)
    {
        const AcDbObjectId id = m_aMreza.GetAt(i);
        // The caller already has this mesh open, and a second open for writing would be refused,
        // so it is used through the pointer. With a null openMesh every mesh is opened here.
        if (openMesh && openMesh->objectId() == id)
        {
            openMesh->ClearSheetMarks();
            openMesh->AssignSheetMarks(tabela, okrenuti);
            continue;
        }
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk)
        {
            LegacyCheckFailed(kIzvor, __LINE__, L"ClPozicijaMreze::RenumberSheets: a mesh does not open");
            continue;
        }
        if (ClMreza* m = ClMreza::cast(o))
        {
            m->ClearSheetMarks();
            m->AssignSheetMarks(tabela, okrenuti);
        }
        o->close();
    }
}

void ClPozicijaMreze::RegenerateChildren() const
{
    // All or nothing: a single child on a frozen or locked layer stops the work before the first
    // child is touched.
    if (IsAnyChildFrozenOrLocked()) return;
    for (const ClEntIdArray* niz : {&m_aMreza, &m_aMrezaUPreseku})
        for (int i = 0; i < niz->GetCount(); ++i)
        {
            AcDbObject* o = nullptr;
            if (acdbOpenObject(o, niz->GetAt(i), AcDb::kForWrite) != Acad::eOk)
            {
                LegacyCheckFailed(kIzvor, __LINE__,
                                  L"ClPozicijaMreze::RegenerateChildren: a child does not open");
                continue;
            }
            // Only plan meshes are cast and renumbered; a section mesh is just opened for writing
            // and closed.
            if (ClMreza* m = niz == &m_aMreza ? ClMreza::cast(o) : nullptr) m->RenumberSheets();
            o->close();
        }
}

// A position with no types counts as isotropic, since the loop finds nothing against it.
int ClPozicijaMreze::AreAllTypesIsotropic() const
{
    for (const ClTipMreze& t : m_Tipovi)
        if (!t.IsIzotropna()) return 0;
    return 1;
}

// Compares types, in their order, and the sheet's B and L exactly. The number and the overlaps do
// not count: positions 3 and 7 with the same types and 215 x 600 sheets are equal.
int ClPozicijaMreze::IsEqualTo(const ClPozicijaMreze& other) const
{
    return m_Tipovi == other.m_Tipovi && m_dB == other.m_dB && m_dL == other.m_dL ? 1 : 0;
}

void ClPozicijaMreze::FillLabelText(ClKotaMrezeString* label) const
{
    AcDbObject* koren = nullptr;
    // If the application root does not open, only the standard is left out; the number and types
    // are still added.
    if (ClS3App::Open(koren, database()) == Acad::eOk)
    {
        if (label) label->SetTip(static_cast<ClS3App*>(koren)->GetStandard());
        koren->close();
    }
    if (!label) return;
    label->SetPositionNumber(m_nBroj);
    for (const ClTipMreze& t : m_Tipovi)
        label->AddMeshType(t.GetKolicina(), t.GetTip().GetNaziv());
}

void ClPozicijaMreze::CheckLinks(const AcDbObjectId& parent)
{
    CheckParentId(parent);
    const wchar_t* ime = isA() ? isA()->name() : L"ClPozicijaMreze";
    auto proveri = [&](ClIdArray& niz, const wchar_t* poruka)
    {
        // The index advances only past a child that stays. After a removal the next id moves into
        // the same place: of A, B, C with B unopenable, C is then at index 1 and is checked next.
        for (int i = 0; i < niz.GetCount();)
        {
            AcDbObject* o = nullptr;
            if (niz.OpenObjectAt(i, o) != Acad::eOk)
            {
                acutPrintf(poruka, ime);
                Izmeni(*this, [&] { niz.RemoveAt(i); });
                continue;
            }
            if (auto* dete = dynamic_cast<S3DbEntity*>(o)) ProveriRoditeljaDeteta(*dete, objectId());
            o->close();
            ++i;
        }
    };
    proveri(m_aMreza, L"\nC&R: %s wrong aMreza Id.\n");
    proveri(m_aMrezaUPreseku, L"\nC&R: %s wrong aMrezaUPreseku Id.\n");
}

int ClPozicijaMreze::MoveToFormwork(const AcDbObjectId& formwork)
{
    assertWriteEnabled();
    ClOplata* cilj = nullptr;
    // Opened only to learn that the target exists, and closed again, before the old formwork's
    // list is touched.
    if (Acad::ErrorStatus es = acdbOpenObject(cilj, formwork, AcDb::kForRead))
    {
        LegacyHostCallFailed(kIzvor, __LINE__, es);
        return 0;
    }
    cilj->close();
    if (!ClOplata::IsPositionNumberFree(formwork, m_nBroj)) return 0;
    ClOplata* staro = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(staro, m_ParentId, AcDb::kForWrite))
    {
        LegacyHostCallFailed(kIzvor, __LINE__, es);
        return 0;
    }
    if (ClIdArray* niz = staro->GetChildrenArray(desc())) niz->Remove(objectId());
    // Must come before m_ParentId is overwritten, because it still names the old formwork here.
    removePersistentReactor(m_ParentId);
    staro->close();
    m_ParentId = formwork;
    if (Acad::ErrorStatus es = acdbOpenObject(cilj, formwork, AcDb::kForWrite))
    {
        LegacyHostCallFailed(kIzvor, __LINE__, es);
        return 0;
    }
    addPersistentReactor(formwork);
    // AddUnique keeps the position from being listed twice in the target.
    if (ClIdArray* niz = cilj->GetChildrenArray(desc())) niz->AddUnique(objectId());
    cilj->close();
    return 1;
}

AcDbObjectId ClPozicijaMreze::CopyToFormwork(const AcDbObjectId& formwork, int number) const
{
    ClOplata* cilj = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(cilj, formwork, AcDb::kForRead))
    {
        LegacyHostCallFailed(kIzvor, __LINE__, es);
        return AcDbObjectId();
    }
    cilj->close();
    if (!ClOplata::IsPositionNumberFree(formwork, number)) return AcDbObjectId();
    // Created through the run-time class, so a position of a derived class is copied as that
    // class.
    AcRxObject* novi = isA() ? isA()->create() : nullptr;
    auto* kopija = dynamic_cast<ClPozicijaMreze*>(novi);
    if (!kopija)
    {
        delete novi;
        LegacyCheckFailed(kIzvor, __LINE__, L"ClPozicijaMreze::CopyToFormwork");
        return AcDbObjectId();
    }
    // Copied through the record, as the host's deep clone copies.
    AcDbDwgFiler pisac(AcDb::kDHL_CURRENT, AcDb::kCopyFiler);
    dwgOutFields(&pisac);
    AcDbDwgFiler citac(pisac.bytes(), AcDb::kDHL_CURRENT, AcDb::kCopyFiler);
    citac.setDatabase(database());
    if (kopija->dwgInFields(&citac) != Acad::eOk)
    {
        delete kopija;
        LegacyCheckFailed(kIzvor, __LINE__, L"ClPozicijaMreze::CopyToFormwork");
        return AcDbObjectId();
    }
    kopija->m_nBroj = number;
    // The children remain with the original: the copy starts with empty lists, its new number, and
    // no reactor link to the formwork it was copied from.
    kopija->m_aMreza.RemoveAll();
    kopija->m_aMrezaUPreseku.RemoveAll();
    kopija->removePersistentReactor(m_ParentId);
    Acad::ErrorStatus es = acdbOpenObject(cilj, formwork, AcDb::kForWrite);
    ClIdArray* niz = es == Acad::eOk ? cilj->GetChildrenArray(desc()) : nullptr;
    if (es == Acad::eOk) es = niz ? niz->Append(kopija) : Acad::eNotApplicable;
    if (cilj && cilj->isWriteEnabled()) cilj->close();
    if (es != Acad::eOk)
    {
        LegacyHostCallFailed(kIzvor, __LINE__, es);
        // Only a copy without an id is still owned here; one with an id belongs to the database
        // and must not be deleted.
        if (kopija->objectId().isNull()) delete kopija;
        return AcDbObjectId();
    }
    // Needed now because the fields were read while the copy had no id, when dwgInFields leaves
    // the list owners unset.
    kopija->SetChildListOwners();
    const AcDbObjectId id = kopija->objectId();
    kopija->close();
    return id;
}

int ClPozicijaMreze::IsAnyChildFrozenOrLocked() const
{
    for (const ClIdArray* niz : {&m_aMreza, &m_aMrezaUPreseku})
        for (int i = 0; i < niz->GetCount(); ++i)
        {
            AcDbEntity* e = nullptr;
            // A child that does not open is passed over and does not count as locked, so a
            // position with no children that open gives 0.
            if (niz->OpenEntityAt(i, e) != Acad::eOk) continue;
            const auto* stari = dynamic_cast<const S3DbEntity*>(e);
            const bool zakljucan = stari && stari->IsOnFrozenOrLockedLayer();
            e->close();
            if (zakljucan) return 1;
        }
    return 0;
}

CString ClPozicijaMreze::GetTreeText() const
{
    CString tekst;
    tekst.Format(L"ClPozicijaMreze [%s], No = %d, %s", getDbHandle().text().c_str(), m_nBroj,
                 (const wchar_t*)FormatTimeText(GetCreationTime(), L"%d %B %Y"));
    return tekst;
}

// Called by the host for objects that have this position as a reactor. Both lists are passed
// because the erased child may be in either.
void ClPozicijaMreze::erased(const AcDbObject* dbObj, bool erasing)
{
    RemoveErasedChild(*this, dbObj, erasing, {&m_aMreza, &m_aMrezaUPreseku});
}

Acad::ErrorStatus ClPozicijaMreze::subErase(bool erasing)
{
    if (Acad::ErrorStatus es = ClPozicijaMrezeBase::subErase(erasing)) return es;
    // The children are erased along with the position, but undoing the erase does not bring them
    // back from here. If the base refuses, they are not touched.
    if (!erasing) return Acad::eOk;
    EraseChildren(m_aMreza, kIzvor, L"ClPozicijaMreze::subErase::aMreza");
    EraseChildren(m_aMrezaUPreseku, kIzvor, L"ClPozicijaMreze::subErase::aMrezaUPreseku");
    return Acad::eOk;
}

Acad::ErrorStatus ClPozicijaMreze::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClPozicijaMrezeBase::dwgOutFields(filer)) return es;
    // The version comes first after the base's part. ReadFields takes the values in exactly this
    // order, so a new field needs a new version in both methods.
    filer->writeInt32(1);
    filer->writeInt32(m_nBroj);
    filer->writeInt32(m_nDodataKolicina);
    filer->writeInt32(m_bPrikazana);
    for (double v : {m_dB, m_dL, m_dDB, m_dDL})
        filer->writeDouble(v);
    filer->writeInt32((int32_t)m_Tipovi.size());
    for (const ClTipMreze& t : m_Tipovi)
        if (Acad::ErrorStatus es = t.dwgOutFields(filer)) return es;
    m_aMreza.dwgOutFields(filer);
    m_aMrezaUPreseku.dwgOutFields(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ClPozicijaMreze::dwgInFields(AcDbDwgFiler* filer)
{
    // A refused record leaves the base's fields as they were too.
    const AcDbObjectId roditelj = m_ParentId;
    const int32_t vreme = m_CreationTime;
    const Acad::ErrorStatus es = ReadFields(filer);
    if (es != Acad::eOk) m_ParentId = roditelj, m_CreationTime = vreme;
    return es;
}

Acad::ErrorStatus ClPozicijaMreze::ReadFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClPozicijaMrezeBase::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    int32_t broj = 0, dodata = 0, prikazana = 1, k = 0;
    double b = 0, l = 0, db = 0, dl = 0;
    filer->readInt32(&broj);
    filer->readInt32(&dodata);
    filer->readInt32(&prikazana);
    for (double* v : {&b, &l, &db, &dl})
        filer->readDouble(v);
    if (Acad::ErrorStatus es = filer->readInt32(&k)) return es;
    // The smallest type record: two versions, a name of its zero alone, nine numbers, a count.
    constexpr size_t kNajmanjiTip = 4 + 4 + 4 + 1 + 9 * 8 + 4;
    // Checked before the vector is allocated, so a damaged count cannot ask for huge memory. The
    // smallest type takes 89 bytes, so 890 bytes left allow at most 10 types. The negative test
    // goes first, as the cast would turn -1 into a huge number.
    if (k < 0 || k > kMaxTipova || (size_t)k > BytesLeft(filer) / kNajmanjiTip)
        return RefuseLegacyRecord(filer);
    std::vector<ClTipMreze> tipovi((size_t)k);
    for (ClTipMreze& t : tipovi)
        if (Acad::ErrorStatus es = t.dwgInFields(filer)) return es;
    ClEntIdArray mreze, uPreseku;
    if (Acad::ErrorStatus es = mreze.dwgInFields(filer)) return es;
    if (Acad::ErrorStatus es = uPreseku.dwgInFields(filer)) return es;
    // Nothing can fail from here on, so the position's own fields change together or not at all.
    m_nBroj = broj;
    m_nDodataKolicina = dodata;
    m_bPrikazana = prikazana;
    m_dB = b, m_dL = l, m_dDB = db, m_dDL = dl;
    m_Tipovi = std::move(tipovi);
    m_aMreza = mreze;
    m_aMrezaUPreseku = uPreseku;
    // Without an id there is no owner to give the lists; this is the case for the copy made in
    // CopyToFormwork.
    if (!objectId().isNull()) SetChildrenParent();
    return Acad::eOk;
}

// Takes seconds since the epoch and shows them in the machine's local time zone, so one stamp can
// give different days on different machines. The classic locale keeps month names in English
// whatever the program's global locale is.
CString FormatTimeText(int32_t time, const wchar_t* pattern)
{
    const std::time_t t = time;
    std::tm lokalno{};
    localtime_r(&t, &lokalno);
    std::wostringstream s;
    s.imbue(std::locale::classic());
    s << std::put_time(&lokalno, pattern);
    return CString(s.str().c_str());
}
