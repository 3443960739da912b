/*
 * Stores an object's name, quantity, visibility and two arrays of child ids, and keeps those
 * arrays in step with the drawing. Erasing the object erases its children, while a child erased on
 * its own is taken out of its array through erased and RemoveErasedChild. dwgOutFields writes the
 * current layout; dwgInFields reads that and the older ones, and sets this class's members after
 * the whole record has been read.
 */
#include "s3convert/DbSys/ClOplata.h"

#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/AnsiString.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/PozicijaSipke.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

ACRX_DXF_DEFINE_MEMBERS(ClOplata, S3DbObject, 0, L"DXFOPLATA", L"Stavrix3")

ClOplata::ClOplata() = default;

void ClOplata::SetNaziv(const wchar_t* naziv)
{
    // wcsncpy writes no end mark when naziv has 63 characters or more, hence the zero set next.
    std::wcsncpy(m_Naziv, naziv ? naziv : L"", 63);
    m_Naziv[63] = L'\0';
}

void ClOplata::GetNaziv(wchar_t* naziv) const
{
    // No length is passed: naziv must have room for 64 characters.
    std::wcscpy(naziv, m_Naziv);
}

namespace
{
// Whether the class is the named one or derives from it.
bool JeKlase(const AcRxClass* klasa, const wchar_t* ime)
{
    const AcRxClass* trazena = acrxFindClass(ime);
    return klasa && trazena && klasa->isDerivedFrom(trazena);
}
} // namespace

ClIdArray* ClOplata::GetChildrenArray(AcRxClass* childClass)
{
    if (JeKlase(childClass, L"ClPozicijaSipkeBase")) return &m_PozicijeSipki;
    if (JeKlase(childClass, L"ClPozicijaMrezeBase")) return &m_PozicijeMreza;
    LegacyCheckFailed(L"DbSys\\Oplata", __LINE__, L"ClOplata::GetChildrenArray");
    return nullptr;
}

int ClOplata::IsPositionNumberFree(const AcDbObjectId& formwork, int number)
{
    ClOplata* oplata = nullptr;
    // An object that does not open counts as having the number free.
    if (acdbOpenObject(oplata, formwork, AcDb::kForRead) != Acad::eOk) return 1;
    int slobodan = 1;
    // The numbers in m_PozicijeMreza alone are compared; a child that does not open is passed
    // over.
    for (const AcDbObjectId& id : oplata->m_PozicijeMreza.Ids())
    {
        ClPozicijaMrezeBase* pozicija = nullptr;
        if (acdbOpenObject(pozicija, id, AcDb::kForRead) != Acad::eOk) continue;
        if (pozicija->GetRedniBroj() == number) slobodan = 0;
        pozicija->close();
        if (!slobodan) break;
    }
    oplata->close();
    return slobodan;
}

void ClOplata::SetChildrenParent()
{
    m_PozicijeSipki.SetOwner(objectId());
    m_PozicijeMreza.SetOwner(objectId());
}

void ClOplata::erased(const AcDbObject* dbObj, bool erasing)
{
    RemoveErasedChild(*this, dbObj, erasing, {&m_PozicijeSipki, &m_PozicijeMreza});
}

Acad::ErrorStatus ClOplata::subErase(bool erasing)
{
    if (Acad::ErrorStatus es = S3DbObject::subErase(erasing)) return es;
    // Undoing the erase leaves the children as they are.
    if (!erasing) return Acad::eOk;
    EraseChildren(m_PozicijeSipki, L"DbSys\\Oplata", L"ClOplata::subErase::aPozicijaSipke");
    EraseChildren(m_PozicijeMreza, L"DbSys\\Oplata", L"ClOplata::subErase::aPozicijaMreze");
    return Acad::eOk;
}

Acad::ErrorStatus ClOplata::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbObject::dwgOutFields(filer)) return es;
    filer->writeInt32(4);
    // The order of the writes is the record's format and must match dwgInFields step by step.
    for (double d : m_Dodatni)
        filer->writeDouble(d);
    m_PozicijeMreza.dwgOutFields(filer);
    filer->writeInt32(m_Vidljiv);
    WriteAnsiString(filer, m_Naziv, 64);
    filer->writeInt32(m_Kolicina);
    m_PozicijeSipki.dwgOutFields(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ClOplata::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbObject::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 1 || verzija > 4) return RefuseLegacyRecord(filer);
    // These values stand in for fields an older record lacks. Version 1 holds the name, quantity
    // and m_PozicijeSipki; 2 adds the visibility, 3 m_PozicijeMreza and 4 the three doubles, each
    // placed ahead of the earlier fields.
    double dodatni[3] = {1.0, 1.0, 1.0};
    ClObjIdArray mreze, sipke;
    int32_t vidljiv = 1, kolicina = 0;
    wchar_t naziv[64] = {};
    if (verzija >= 4)
        for (double& d : dodatni)
            filer->readDouble(&d);
    if (verzija >= 3)
        if (Acad::ErrorStatus es = mreze.dwgInFields(filer)) return es;
    if (verzija >= 2) filer->readInt32(&vidljiv);
    if (Acad::ErrorStatus es = ReadAnsiString(filer, naziv, 64)) return es;
    filer->readInt32(&kolicina);
    if (Acad::ErrorStatus es = sipke.dwgInFields(filer)) return es;
    // Catches the reads above whose own status was not looked at, before a member is changed.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    std::copy(std::begin(dodatni), std::end(dodatni), m_Dodatni);
    m_PozicijeMreza = mreze;
    m_PozicijeSipki = sipke;
    m_Vidljiv = vidljiv;
    m_Kolicina = kolicina;
    std::wcscpy(m_Naziv, naziv);
    // Until the object has an id there is no owner to give the children.
    if (!objectId().isNull()) SetChildrenParent();
    return Acad::eOk;
}

void EraseChildren(ClIdArray& niz, const wchar_t* source, const wchar_t* text)
{
    // A copy, because Remove below changes the array while the loop runs.
    const std::vector<AcDbObjectId> ids = niz.Ids();
    for (const AcDbObjectId& id : ids)
    {
        AcDbObject* dete = nullptr;
        const Acad::ErrorStatus es = acdbOpenObject(dete, id, AcDb::kForWrite);
        // A child already erased just loses its leftover id; another failure is reported and the
        // loop goes on with the next child.
        if (es == Acad::eWasErased)
            niz.Remove(id);
        else if (es != Acad::eOk)
            LegacyCheckFailed(source, __LINE__, text);
        else
        {
            dete->erase();
            dete->close();
        }
    }
}

void RemoveErasedChild(AcDbObject& owner, const AcDbObject* child, bool erasing,
                       std::initializer_list<ClIdArray*> nizovi)
{
    if (!erasing || !child) return;
    // Remembers the open mode so that the owner is handed back as it came: raised to writing here,
    // it goes back to reading.
    const bool bioPisiv = owner.isWriteEnabled();
    if (!bioPisiv && owner.upgradeOpen() != Acad::eOk) return;
    owner.assertWriteEnabled();
    // The search stops at the first array that held the child.
    for (ClIdArray* niz : nizovi)
        if (niz->Remove(child->objectId())) break;
    if (!bioPisiv) owner.downgradeOpen();
}
