/*
 * Holds what the bars of one position share, namely number, steel, diameter, hooks and shape,
 * together with lists of the child entities that show or count them. Deca gives the lists to the
 * common loops, and ClPozicijaSipke extends it with its instances, so counting, layer checks and
 * ownership cover them without code of their own. Values that depend on the design standard are
 * fetched through GetStandard from the drawing's root, and each caller has a fallback when that
 * does not open. Changes to one instance spread through modified, and MakeVarPos replaces the
 * whole position by a variable one.
 */
#include "s3convert/DbSys/PozicijaSipke.h"

#include "host/Arx.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipkeString.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/DbSys/Serija.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"

#include <cmath>
#include <set>

ACRX_DEFINE_MEMBERS(ClPozicijaMrezeBase)

bool ClPozicijaMrezeBase::rxInit()
{
    // No creation function and no DXF name are given, so the class is abstract and its
    // registration row has a null DXF name.
    return newAcRxClass(L"ClPozicijaMrezeBase", L"S3DbObject", 0, 0, 0, nullptr, nullptr, nullptr) != nullptr;
}

Acad::ErrorStatus ClPozicijaMrezeBase::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbObject::dwgOutFields(filer)) return es;
    filer->writeInt32(1);
    return filer->filerStatus();
}

Acad::ErrorStatus ClPozicijaMrezeBase::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbObject::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    return verzija == 1 ? Acad::eOk : RefuseLegacyRecord(filer);
}

ACRX_DEFINE_MEMBERS(ClPozicijaSipkeBase)

bool ClPozicijaSipkeBase::rxInit()
{
    return newAcRxClass(L"ClPozicijaSipkeBase", L"S3DbObject", 0, 0, 0, nullptr, nullptr, nullptr) != nullptr;
}

ClPozicijaSipkeBase::ClPozicijaSipkeBase() = default;

namespace
{
const wchar_t kIzvor[] = L"DbSys\\PozicijaSipke";
constexpr double kPolaPi = 1.57079632679489661923;

// The drawings told already that a position's root does not open.
bool PrviPut(const AcDbDatabase* db)
{
    // insert reports true only when the pointer was not in the set, so each database is warned
    // about once.
    static std::set<const AcDbDatabase*> upozoreni;
    return upozoreni.insert(db).second;
}
} // namespace

// The standard is copied before the root closes, so the caller can go on using it. On failure the
// argument is left untouched and the answer is false, also for a position that is not in a
// database yet.
bool ClPozicijaSipkeBase::GetStandard(ClStandard& standard) const
{
    AcDbObject* o = nullptr;
    if (!database() || ClS3App::OpenRoot(o, AcDb::kForRead, false, database()) != Acad::eOk)
    {
        if (database() && PrviPut(database()))
            acutPrintf(L"\nS3 WARNING: !%s@%d: %s\n", kIzvor, __LINE__,
                       L"Bar positions without their legacy root are not shaped.");
        return false;
    }
    standard = static_cast<ClS3App*>(o)->m_Standard;
    o->close();
    return true;
}

// Positions read from records before version 8 carry only a diameter, and their ClFi is made here
// at first use. Without the standard it is made with density 0 and the flag stays set, so the next
// call tries again; once the standard answers, the result is kept.
ClFi ClPozicijaSipkeBase::GetFi() const
{
    if (m_bFiIzPrecnika)
    {
        ClStandard standard;
        const bool imaStandard = GetStandard(standard);
        m_Fi = ClFi::OfDiameter(m_dPrecnik,
                                imaStandard ? standard.GetPoduznaGustinaArmature(m_nCelik, m_dPrecnik) : 0.0);
        // Made for good once the drawing's standard answered.
        m_bFiIzPrecnika = !imaStandard;
    }
    return m_Fi;
}

SPodaciKuke& ClPozicijaSipkeBase::GetHookData(SPodaciKuke& hook) const
{
    // The argument is reset first, so no value from an earlier use survives. Without the standard
    // only the diameter is filled in.
    hook = SPodaciKuke();
    hook.m_d = GetPrecnik();
    ClStandard standard;
    if (GetStandard(standard)) standard.GetPodaciKuke(hook, m_nCelik, GetPrecnik(), m_bUzengija);
    return hook;
}

int ClPozicijaSipkeBase::Kuka(s3poly::ClGePolyline3d& poly, int atStart) const
{
    // Hook type 0 means no hook, which is success with the shape unchanged. An answer of 0 means
    // that a wanted hook could not be made.
    if ((atStart ? m_nKukaPocetak : m_nKukaKraj) == 0) return 1;
    ClStandard standard;
    if (!GetStandard(standard)) return 0;
    SPodaciKuke kuka;
    standard.GetPodaciKuke(kuka, m_nCelik, GetPrecnik(), m_bUzengija);
    return AddHookTo(poly, atStart, kuka, atStart ? m_nKukaPocetakParam : m_nKukaKrajParam);
}

int ClPozicijaSipkeBase::AddHookTo(s3poly::ClGePolyline3d& poly, int atStart, const SPodaciKuke& kuka,
                                   int side)
{
    // The hook is built in a separate shape, so poly keeps its old form when AddHook fails.
    s3poly::ClGePolyline3d ishod;
    if (!poly.AddHook(ishod, atStart, kuka.m_R, kuka.m_Ugao, kuka.m_L, kuka.m_d, side)) return 0;
    poly = ishod;
    return 1;
}

int ClPozicijaSipkeBase::GetGeometryWithStartHook(s3poly::ClGePolyline3d& poly) const
{
    return Kuka(poly, 1);
}

int ClPozicijaSipkeBase::GetGeometryWithEndHook(s3poly::ClGePolyline3d& poly) const
{
    return Kuka(poly, 0);
}

s3poly::ClGePolyline3d& ClPozicijaSipkeBase::GetPlacedGeometry(s3poly::ClGePolyline3d& out,
                                                               const s3poly::ClGePolyline3d& placing,
                                                               AcDbIntArray* arcs) const
{
    // Without the standard the bending radius passed on is 0.
    ClStandard standard;
    const double r =
        GetStandard(standard) ? standard.GetRadijusSavijanja(m_nCelik, GetPrecnik(), m_bUzengija) : 0.0;
    return placing.RoundCorners(out, r, GetPrecnik(), arcs);
}

// Copies the position's part of the label; count, lengths and spacings are not set here. SetTip
// empties the text, so Format has to be called afterwards. Without the standard the label falls
// back to style 0.
void ClPozicijaSipkeBase::GetBarData(ClKotaSipkeString& label) const
{
    label.SetPozicija(m_nRedniBroj);
    label.SetCelik(m_nCelik);
    label.SetFi(GetFi());
    label.SetUzengija(m_bUzengija);
    if (m_Geometrija.GetType() == s3poly::ClGePolyline3d::typeSpirala)
        label.SetT(m_Geometrija.GetSpiralPitch());
    ClStandard standard;
    label.SetTip(GetStandard(standard) ? standard.GetStandard() : 0);
}

int ClPozicijaSipkeBase::GetPieceCount(int flag) const
{
    int komada = 0;
    for (const ClIdArray* niz : Deca())
        for (const AcDbObjectId& id : niz->Ids())
        {
            // Series are told apart by the list's address and left to BrojSipkiSerija, which asks
            // ClSerija itself; counting them here too would double them. Instances of 4 and 6 bars
            // and a series of 10 give 20.
            if (niz == &m_Serije) continue;
            S3DbEntity* dete = nullptr;
            if (acdbOpenObject(dete, id, AcDb::kForRead) != Acad::eOk) continue;
            komada += dete->GetBarCount(flag);
            dete->close();
        }
    return komada + BrojSipkiSerija(flag);
}

// The bars of the series; a series that does not open counts nothing.
int ClPozicijaSipkeBase::BrojSipkiSerija(int flag) const
{
    int komada = 0;
    for (const AcDbObjectId& id : m_Serije.Ids())
    {
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk) continue;
        if (const ClSerija* s = ClSerija::cast(o)) komada += s->GetBrojSipki(flag);
        o->close();
    }
    return komada;
}

// Pointers to the members themselves, valid as long as the position lives. The base loops call
// this virtually, so a list added by a derived class takes part in them.
std::vector<const ClIdArray*> ClPozicijaSipkeBase::Deca() const
{
    return {&m_Reprezenti, &m_Serije, &m_Elementi};
}

int ClPozicijaSipkeBase::IsAnyChildOnLockedLayer() const
{
    for (const ClIdArray* niz : Deca())
        for (const AcDbObjectId& id : niz->Ids())
        {
            S3DbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
            const bool zakljucan = e->IsOnFrozenOrLockedLayer();
            // The child is closed before the result is acted on, so the early return leaves
            // nothing open. Children that do not open are passed over.
            e->close();
            if (zakljucan) return 1;
        }
    return 0;
}

namespace
{
// Looks the class up by name at run time, so a class that is not registered simply does not match.
// A class counts as derived from itself.
bool JeKlase(const AcRxClass* klasa, const wchar_t* ime)
{
    const AcRxClass* trazena = acrxFindClass(ime);
    return klasa && trazena && klasa->isDerivedFrom(trazena);
}
} // namespace

// Picks the list by the child's class. For a class that belongs to none of them the failure is
// reported and null returned, so callers have to test the result.
ClIdArray* ClPozicijaSipkeBase::GetChildrenArray(AcRxClass* childClass)
{
    if (JeKlase(childClass, L"ClReprezent")) return &m_Reprezenti;
    if (JeKlase(childClass, L"ClSerija")) return &m_Serije;
    if (JeKlase(childClass, L"ClElemPPresekBase")) return &m_Elementi;
    LegacyCheckFailed(kIzvor, __LINE__, L"ClPozicijaSipkeBase::GetChildrenArray");
    return nullptr;
}

void ClPozicijaSipkeBase::SetChildrenParent()
{
    // Deca hands out const pointers although the lists are ordinary members of this object, hence
    // the cast.
    for (const ClIdArray* niz : Deca())
        const_cast<ClIdArray*>(niz)->SetOwner(objectId());
}

void ClPozicijaSipkeBase::erased(const AcDbObject* dbObj, bool erasing)
{
    std::vector<ClIdArray*> nizovi;
    // The lists that hold the child are gathered first, and only the first one is handed on. A
    // child in no list is ignored.
    for (const ClIdArray* niz : Deca())
        if (dbObj && niz->Contains(dbObj->objectId())) nizovi.push_back(const_cast<ClIdArray*>(niz));
    if (!nizovi.empty()) RemoveErasedChild(*this, dbObj, erasing, {nizovi.front()});
}

// The position itself goes first, and its children are left alone if that fails. An unerase stops
// before the children.
Acad::ErrorStatus ClPozicijaSipkeBase::subErase(bool erasing)
{
    if (Acad::ErrorStatus es = S3DbObject::subErase(erasing)) return es;
    if (!erasing) return Acad::eOk;
    EraseChildren(m_Reprezenti, kIzvor, L"ClPozicijaSipkeBase::subErase (aReprezent)");
    EraseChildren(m_Serije, kIzvor, L"ClPozicijaSipkeBase::subErase (aSerija)");
    EraseChildren(m_Elementi, kIzvor, L"ClPozicijaSipkeBase::subErase");
    return Acad::eOk;
}

Acad::ErrorStatus ClPozicijaSipkeBase::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbObject::dwgOutFields(filer)) return es;
    filer->writeInt32(8);
    // GetFi rather than m_Fi, so a position from an older record is saved with a ClFi made from
    // its diameter. The field order from here on has to match dwgInFields.
    GetFi().dwgOutFields(filer);
    filer->writeInt32(m_bVidljiv);
    filer->writeInt32(m_nDodatni);
    filer->writeInt32(m_nRedniBroj);
    filer->writeInt32(m_nCelik);
    filer->writeDouble(m_dPrecnik);
    filer->writeInt32(m_bUzengija);
    filer->writeInt32(m_nKukaPocetak);
    filer->writeInt32(m_nKukaKraj);
    filer->writeInt32(m_nKukaPocetakParam);
    filer->writeInt32(m_nKukaKrajParam);
    filer->writeInt32(m_nDeltaKomada);
    m_Reprezenti.dwgOutFields(filer);
    m_Serije.dwgOutFields(filer);
    m_Elementi.dwgOutFields(filer);
    return m_Geometrija.dwgOutFields(filer);
}

// Reads versions 4 to 8 through one path. Version 8 starts with the ClFi, version 6 alone has a
// list of reactor ids, and version 4 lacks the visible flag, which then stays 1. A version 6
// record thus reads reactor ids, the flag, three integers, the diameter, six integers, three lists
// and the shape. Members are set only after all of it was read.
Acad::ErrorStatus ClPozicijaSipkeBase::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbObject::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 4 || verzija > 8) return RefuseLegacyRecord(filer);
    ClFi fi;
    if (verzija >= 8)
        if (Acad::ErrorStatus es = fi.dwgInFields(filer)) return es;
    ClObjIdArray reaktori;
    if (verzija == 6)
        if (Acad::ErrorStatus es = reaktori.dwgInFields(filer)) return es;
    int32_t vidljiv = 1, dodatni = -1, broj = 0, celik = 0, uzengija = 0, kp = 1, kk = 1, kpp = 0, kkp = 0,
            delta = 0;
    double precnik = 0.0;
    if (verzija >= 5) filer->readInt32(&vidljiv);
    // The order of the pointers is the order of the fields in the record.
    for (int32_t* polje : {&dodatni, &broj, &celik})
        filer->readInt32(polje);
    filer->readDouble(&precnik);
    for (int32_t* polje : {&uzengija, &kp, &kk, &kpp, &kkp, &delta})
        filer->readInt32(polje);
    // The single reads above are not checked one by one; the filer's status answers for all of
    // them before the lists are read.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    ClObjIdArray reprezenti, serije, elementi;
    for (ClObjIdArray* niz : {&reprezenti, &serije, &elementi})
        if (Acad::ErrorStatus es = niz->dwgInFields(filer)) return es;
    s3poly::ClGePolyline3d geometrija;
    if (Acad::ErrorStatus es = geometrija.dwgInFields(filer)) return es;
    // Waits until the whole record was read, so a refused one removes no reactor.
    for (const AcDbObjectId& id : reaktori.Ids())
        removePersistentReactor(id);
    m_bVidljiv = vidljiv;
    m_nDodatni = dodatni;
    m_nRedniBroj = broj;
    m_nCelik = celik;
    m_dPrecnik = precnik;
    m_bUzengija = uzengija;
    m_nKukaPocetak = kp;
    m_nKukaKraj = kk;
    m_nKukaPocetakParam = kpp;
    m_nKukaKrajParam = kkp;
    m_nDeltaKomada = delta;
    m_Reprezenti = reprezenti;
    m_Serije = serije;
    m_Elementi = elementi;
    m_Geometrija = geometrija;
    // Older records have no ClFi, so a provisional one with density 0 is set and GetFi is told to
    // make it again.
    m_bFiIzPrecnika = verzija < 8;
    m_Fi = verzija >= 8 ? fi : ClFi::OfDiameter(precnik, 0.0);
    return Acad::eOk;
}

// Copies a child by writing its record into memory and reading it into a new object of the same
// runtime class, so derived fields come along. The caller owns the result; null means that it
// could not be created, written or read.
S3DbEntity* ClPozicijaSipkeBase::KopijaDeteta(const S3DbEntity& dete)
{
    AcRxObject* nova = dete.isA() ? dete.isA()->create() : nullptr;
    S3DbEntity* kopija = S3DbEntity::cast(nova);
    if (!kopija)
    {
        delete nova;
        return nullptr;
    }
    AcDbDwgFiler pisac(AcDb::kDHL_CURRENT, AcDb::kDeepCloneFiler);
    const Acad::ErrorStatus upis = dete.dwgOutFields(&pisac);
    AcDbDwgFiler citac(pisac.bytes(), AcDb::kDHL_CURRENT, AcDb::kDeepCloneFiler);
    if (upis != Acad::eOk || kopija->dwgInFields(&citac) != Acad::eOk)
    {
        delete kopija;
        return nullptr;
    }
    // The record brings the old parent along as a reactor. It is removed so that the copy does not
    // report its changes to the position being replaced.
    kopija->removePersistentReactor(dete.GetParentId());
    return kopija;
}

// Copies each child into the matching list of the other position. One that does not open, copy or
// find a list is left out and the rest go on.
void ClPozicijaSipkeBase::KopirajDecu(const ClObjIdArray& deca, ClPozicijaSipkeBase& u)
{
    for (const AcDbObjectId& id : deca.Ids())
    {
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk) continue;
        S3DbEntity* kopija = S3DbEntity::cast(o) ? KopijaDeteta(*S3DbEntity::cast(o)) : nullptr;
        o->close();
        if (!kopija) continue;
        ClIdArray* cilj = u.GetChildrenArray(kopija->isA());
        // A copy that was not appended still belongs to this function and is deleted; an appended
        // one belongs to the database and is only closed.
        if (!cilj || cilj->AppendEntity(kopija) != Acad::eOk)
            delete kopija;
        else
            kopija->close();
    }
}

bool ClPozicijaSipkeBase::KopirajOsnovuU(ClPozicijaSipkeBase& nova) const
{
    // The record is written without the child lists.
    auto* ja = const_cast<ClPozicijaSipkeBase*>(this);
    // The lists are set aside and put back straight after writing, before the result is looked at,
    // so a failed write does not lose the children.
    const ClObjIdArray reprezenti = m_Reprezenti, serije = m_Serije, elementi = m_Elementi;
    for (ClObjIdArray* niz : {&ja->m_Reprezenti, &ja->m_Serije, &ja->m_Elementi})
        niz->RemoveAll();
    AcDbDwgFiler pisac(AcDb::kDHL_CURRENT, AcDb::kDeepCloneFiler);
    // The qualified calls keep to the base record on both sides, which lets the fields pass into
    // an object of another derived class.
    const Acad::ErrorStatus upis = ClPozicijaSipkeBase::dwgOutFields(&pisac);
    ja->m_Reprezenti = reprezenti;
    ja->m_Serije = serije;
    ja->m_Elementi = elementi;
    AcDbDwgFiler citac(pisac.bytes(), AcDb::kDHL_CURRENT, AcDb::kDeepCloneFiler);
    return upis == Acad::eOk && nova.ClPozicijaSipkeBase::dwgInFields(&citac) == Acad::eOk;
}

// The new position is appended before the old one is taken out, so a failure leaves the formwork's
// list with the old one. The caller still owns the new position then. The line number passed in
// makes the report point at the caller.
bool ClPozicijaSipkeBase::ZameniUOplati(ClPozicijaSipkeBase* nova, int linija)
{
    AcDbObject* o = nullptr;
    ClOplata* oplata = OpenParentForWrite(o) == Acad::eOk ? ClOplata::cast(o) : nullptr;
    ClIdArray* pozicije = oplata ? oplata->GetChildrenArray(ClPozicijaSipkeBase::desc()) : nullptr;
    if (!pozicije || pozicije->Append(nova) != Acad::eOk)
    {
        if (o) o->close();
        LegacyCheckFailed(kIzvor, linija, L"ClPozicijaSipkeBase: the formwork does not open");
        return false;
    }
    pozicije->Remove(objectId());
    // With the link gone, erasing this position later sends no notification to the formwork.
    removePersistentReactor(oplata->objectId());
    oplata->close();
    return true;
}

ACRX_DXF_DEFINE_MEMBERS(ClPozicijaSipke, ClPozicijaSipkeBase, 0, L"DXFPOZICIJASIPKE", L"Stavrix3")

AcDbObjectId& ClPozicijaSipke::MakeVarPos(AcDbObjectId& out)
{
    // An empty id is the answer for failure; it is replaced only when the new position is
    // complete. On success this position erases itself, so the caller has to go on with the new
    // id.
    out = AcDbObjectId();
    assertWriteEnabled();
    // The functions are built from the shape; a spiral has none, so nothing is changed.
    std::vector<ClSegFunc> funkcije;
    const int tip = m_Geometrija.GetType();
    if (tip == s3poly::ClGePolyline3d::typeSpirala)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"MakeVarPos -> ClGePolyline3d::typeSpirala");
        return out;
    }
    double precnik = 0;
    if (tip == s3poly::ClGePolyline3d::typeKrug)
    {
        AcGePoint3d centar, sav;
        double preklop = 0;
        AcGeVector3d normala;
        // A circle is measured by its diameter: centre (0,0,0) and seam point (50,0,0) give 100,
        // which then serves as the length for each of its segments.
        if (m_Geometrija.GetCircleData(centar, sav, preklop, normala)) precnik = 2 * centar.distanceTo(sav);
    }
    for (int i = 0; i < m_Geometrija.GetSegmentCount(); ++i)
    {
        // An arc by its chord, which the shape of a bar scales: every bar keeps this shape.
        double l = precnik;
        AcGePoint3d a, s, k;
        // A quarter arc of radius 100 counts as its chord, 141.4, not as its arc length. A segment
        // whose points cannot be read gets 0.
        if (tip != s3poly::ClGePolyline3d::typeKrug)
            l = m_Geometrija.IsArcSegment(i) ? (m_Geometrija.SGetAtArc(i, a, s, k) ? a.distanceTo(k) : 0.0)
                                             : (m_Geometrija.SGetAt(i, a, k) ? a.distanceTo(k) : 0.0);
        ClSegFunc f;
        f.SetFromParams(l, kPolaPi, l, kPolaPi, 0, 0, 1.0);
        funkcije.push_back(f);
    }
    auto* nova = new ClVarPozicijaSipke;
    if (!KopirajOsnovuU(*nova) || !nova->SetGeometryAndSegFuncs(m_Geometrija, funkcije))
    {
        // Nothing has been put into the drawing yet, so the new object is simply deleted and the
        // old position stays as it is.
        delete nova;
        LegacyCheckFailed(kIzvor, __LINE__, L"ClPozicijaSipke::MakeVarPos: the position does not copy");
        return out;
    }
    // The base record brought this position's piece correction along; the new one starts without
    // it.
    nova->SetDeltaKomada(0);
    if (!ZameniUOplati(nova, __LINE__))
    {
        delete nova;
        return out;
    }
    // The instances become representatives of bars of this shape, counting no bars.
    while (m_Instance.GetCount())
    {
        // The first id is removed before anything can fail, so the loop ends even when an instance
        // does not open.
        const AcDbObjectId id = m_Instance.GetAt(0);
        m_Instance.Remove(id);
        ClInstancaBase* instanca = nullptr;
        if (acdbOpenObject(instanca, id, AcDb::kForWrite) != Acad::eOk) continue;
        // Removed before the instance is erased below, so that erasing does not call back into
        // this position while its lists are being changed.
        instanca->removePersistentReactor(objectId());
        auto* reprezent = static_cast<ClReprezent*>(instanca->KopijaOsnove(ClReprezent::desc()));
        // A representative that was not appended has no other owner and is deleted here.
        if (reprezent && m_Reprezenti.AppendEntity(reprezent) != Acad::eOk)
        {
            delete reprezent;
            reprezent = nullptr;
        }
        if (reprezent)
        {
            // The representative receives the position's hook types as its own.
            reprezent->SetTipKukePocetak(m_nKukaPocetak);
            reprezent->SetTipKukeKraj(m_nKukaKraj);
            reprezent->close();
        }
        instanca->erase();
        instanca->close();
    }
    // Covers the representatives that were there before as well as those just made. It has to come
    // before the copying, since the copies take the count from these records.
    for (const AcDbObjectId& id : m_Reprezenti.Ids())
    {
        ClInstancaBase* reprezent = nullptr;
        if (acdbOpenObject(reprezent, id, AcDb::kForWrite) != Acad::eOk) continue;
        reprezent->SetBrojKomada(0);
        reprezent->close();
    }
    // The children are copied rather than handed over, because erasing this position below also
    // erases those in its own lists.
    for (const ClObjIdArray* niz : {&m_Reprezenti, &m_Serije, &m_Elementi})
        KopirajDecu(*niz, *nova);
    out = nova->objectId();
    nova->close();
    erase();
    return out;
}

// The shape's length plus one hook length for each hooked end. The hook length is rounded to a
// whole number with halves going down: 120.5 gives floor(120.999) = 120, while 120.6 gives 121.
double ClPozicijaSipke::GetLength() const
{
    double duzina = m_Geometrija.GetTotalLength();
    if (!m_nKukaPocetak && !m_nKukaKraj) return duzina;
    SPodaciKuke kuka;
    GetHookData(kuka);
    const double kraj = std::floor(kuka.m_L + 0.499);
    if (m_nKukaPocetak) duzina += kraj;
    if (m_nKukaKraj) duzina += kraj;
    return duzina;
}

double ClPozicijaSipke::GetTotalLength() const
{
    // The correction is added to the pieces, not to the length: bars of 250, 10 counted and a
    // correction of -2 give 2000.
    return GetLength() * (GetPieceCount(1) + m_nDeltaKomada);
}

std::vector<const ClIdArray*> ClPozicijaSipke::Deca() const
{
    return {&m_Instance, &m_Reprezenti, &m_Serije, &m_Elementi};
}

ClIdArray* ClPozicijaSipke::GetChildrenArray(AcRxClass* childClass)
{
    // Instances are tried first; every other class is left to the base, which also reports an
    // unknown one.
    if (JeKlase(childClass, L"ClInstanca")) return &m_Instance;
    return ClPozicijaSipkeBase::GetChildrenArray(childClass);
}

void ClPozicijaSipke::SetChildrenParent()
{
    // The base loop calls Deca virtually, so the instances get their owner there too.
    ClPozicijaSipkeBase::SetChildrenParent();
}

// An instance whose shape was edited passes it to the position and to the other instances. Objects
// that are not instances in this list, and changes that leave the shape equal, end here without a
// write.
void ClPozicijaSipke::modified(const AcDbObject* dbObj)
{
    const auto* instanca = dynamic_cast<const ClInstancaBase*>(dbObj);
    if (!instanca || !m_Instance.Contains(dbObj->objectId())) return;
    s3poly::ClGePolyline3d oblik;
    instanca->GetStoredGeometry(oblik);
    if (oblik.IsEqual(m_Geometrija)) return;
    const bool bioPisiv = isWriteEnabled();
    if (!bioPisiv && upgradeOpen() != Acad::eOk) return;
    // Only the shape is taken over; the position keeps its own coordinate system.
    oblik.SetLCS(m_Geometrija.GetLCS());
    assertWriteEnabled();
    // Stored before the other instances are written, so that their change notifications are
    // compared with the new shape and not the old one.
    m_Geometrija = oblik;
    const AcDbObjectId izmenjena = dbObj->objectId();
    // Runs over a copy of the ids, so a change to the list during the writes cannot upset the
    // loop.
    for (const AcDbObjectId& id : std::vector<AcDbObjectId>(m_Instance.Ids()))
    {
        if (id == izmenjena) continue;
        ClInstancaBase* druga = nullptr;
        if (acdbOpenObject(druga, id, AcDb::kForRead) != Acad::eOk) continue;
        s3poly::ClGePolyline3d njen;
        druga->GetStoredGeometry(njen);
        const bool razlikuje = !njen.IsEqual(m_Geometrija);
        druga->close();
        // Each instance is compared while open for reading and opened again for writing only when
        // its shape differs, which spares equal ones a needless change.
        if (!razlikuje || acdbOpenObject(druga, id, AcDb::kForWrite) != Acad::eOk) continue;
        s3poly::ClGePolyline3d novi = m_Geometrija;
        // The instance's own coordinate system is put back on the new shape, so it changes form
        // but stays where it stands.
        novi.SetLCS(njen.GetLCS());
        druga->SetGeometry(novi);
        druga->close();
    }
    if (!bioPisiv) downgradeOpen();
}

Acad::ErrorStatus ClPozicijaSipke::subErase(bool erasing)
{
    if (Acad::ErrorStatus es = ClPozicijaSipkeBase::subErase(erasing)) return es;
    // The base erases the other children first; the instances follow only when that succeeded and
    // this is not an unerase.
    if (erasing) EraseChildren(m_Instance, kIzvor, L"ClPozicijaSipke::subErase");
    return Acad::eOk;
}

Acad::ErrorStatus ClPozicijaSipke::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClPozicijaSipkeBase::dwgOutFields(filer)) return es;
    // The derived part has a version number of its own, separate from the one in the base record.
    filer->writeInt32(1);
    return m_Instance.dwgOutFields(filer);
}

// The base fields are already set when this part is refused; the instance list is replaced only
// after it was read whole.
Acad::ErrorStatus ClPozicijaSipke::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClPozicijaSipkeBase::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    ClObjIdArray instance;
    if (Acad::ErrorStatus es = instance.dwgInFields(filer)) return es;
    m_Instance = instance;
    return Acad::eOk;
}
