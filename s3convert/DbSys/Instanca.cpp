/*
 * Draws, counts, edits and stores the bars of a bar position. A bar keeps its own shape, count,
 * end marks and label settings, while diameter, number and label data come from the parent
 * position, which OtvoriPoziciju opens for reading and its callers close through Zatvori.
 * subWorldDraw checks visibility, sets the colour, lets S3DbPoly draw and then adds the label of a
 * spiral. GetGeometry builds the shape in the order rounding, start, end, and subGetOsnapPoints
 * undoes that order to trace a pick back to a stored segment. The two concrete classes differ in
 * where their hooks come from, and each appends its own record after the base's.
 */
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"

#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/AnsiString.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/KotaSipkeString.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/GePoly/DrawKota.h"

#include <cwchar>
#include <numbers>

namespace
{
// Passed with the line number to LegacyCheckFailed to tell where a check failed.
const wchar_t kIzvor[] = L"DbSys\\Instanca";
} // namespace

ACRX_DEFINE_MEMBERS(ClInstancaBase)

bool ClInstancaBase::rxInit()
{
    return newAcRxClass(L"ClInstancaBase", L"S3DbPoly", 0, 0, 0, nullptr, nullptr, nullptr) != nullptr;
}

ClInstancaBase::ClInstancaBase() = default;

void ClInstancaBase::SetBrojKomada(int broj)
{
    // Must come before the assignment: the host checks the open mode here and saves the old state
    // for undo, so a field changed earlier would escape undo. The other field setters keep the
    // same order.
    assertWriteEnabled();
    m_BrojKomada = broj;
}

void ClInstancaBase::SetPokazivacPocetak(int pokazivac)
{
    assertWriteEnabled();
    m_PokazivacPocetak = pokazivac;
}

void ClInstancaBase::SetPokazivacKraj(int pokazivac)
{
    assertWriteEnabled();
    m_PokazivacKraj = pokazivac;
}

void ClInstancaBase::SetStranaPocetak(int strana)
{
    assertWriteEnabled();
    m_StranaPocetak = strana;
}

void ClInstancaBase::SetStranaKraj(int strana)
{
    assertWriteEnabled();
    m_StranaKraj = strana;
}

void ClInstancaBase::GetTekst(wchar_t* tekst) const
{
    std::wcscpy(tekst, m_Tekst);
}

void ClInstancaBase::SetTekst(const wchar_t* tekst)
{
    assertWriteEnabled();
    // A null text is stored as an empty one. wcsncpy writes no terminator when the source has 63
    // or more characters, so the last element is set by hand; GetTekst and the label code rely on
    // that terminator.
    std::wcsncpy(m_Tekst, tekst ? tekst : L"", 63);
    m_Tekst[63] = L'\0';
}

void ClInstancaBase::SetObostrano(int obostrano)
{
    assertWriteEnabled();
    m_Obostrano = obostrano;
}

void ClInstancaBase::SetPomakOznake(const AcGeVector3d& pomak)
{
    assertWriteEnabled();
    m_PomakOznake = pomak;
}

void ClInstancaBase::SetPrikazOznake(int prikaz)
{
    assertWriteEnabled();
    m_PrikazOznake = prikaz;
}

void ClInstancaBase::SetPrikazSaDebljinom(int prikaz)
{
    assertWriteEnabled();
    m_PrikazSaDebljinom = prikaz;
}

void ClInstancaBase::SetPrikazZaobljen(int prikaz)
{
    assertWriteEnabled();
    m_PrikazZaobljen = prikaz;
}

void ClInstancaBase::SetArraysOwner()
{
    // objectId() is null until the entity is in a database, so the owner set here is only
    // meaningful after that.
    m_Detalji.SetOwner(objectId());
}

// The one way to the parent position in these classes. A failed open goes to WarnHidden and gives
// null, so callers only need to choose a fallback. A non-null result stays open for reading until
// Zatvori is called on it; a path that forgets this blocks later opens for writing.
const ClPozicijaSipkeBase* ClInstancaBase::OtvoriPoziciju() const
{
    ClPozicijaSipkeBase* pozicija = nullptr;
    if (acdbOpenObject(pozicija, m_ParentId, AcDb::kForRead) != Acad::eOk)
    {
        WarnHidden();
        return nullptr;
    }
    return pozicija;
}

namespace
{
void Zatvori(const AcDbObject* o)
{
    // close() is not const, while positions are handed out as pointers to const; the cast serves
    // only to end the open.
    const_cast<AcDbObject*>(o)->close();
}
} // namespace

// Multiplies the piece count by the sides and by the block insertions. With 3 pieces, two-sided,
// in a block inserted twice, the flag gives 3 * 2 * 2 = 12, and without it 3. When
// CollectModelSpaceReferences returns false the count is left alone; when it returns true with an
// empty list the product is 0, which filter mode 1 looks for.
int ClInstancaBase::GetKolicina(int flag) const
{
    int kolicina = m_BrojKomada;
    if (!flag) return kolicina;
    if (m_Obostrano) kolicina *= 2;
    AcDbObjectIdArray reference;
    if (CollectModelSpaceReferences(this, reference)) kolicina *= reference.length();
    return kolicina;
}

int ClInstancaBase::IsUzengija() const
{
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return 0;
    const int uzengija = pozicija->GetUzengija();
    Zatvori(pozicija);
    return uzengija;
}

// Checks go from cheap to costly: the entity's own rule, then the drawing flag, and only with a
// nonzero flag are the position and its formwork opened. Both must be visible, and a failure to
// open either one hides the bar.
int ClInstancaBase::IsVisible() const
{
    if (!S3DbEntity::IsVisible()) return 0;
    if (GetDrawingFlag() == 0) return 1;
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return 0;
    const int pozicijaVidljiva = pozicija->GetVidljiv();
    ClOplata* oplata = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(oplata, pozicija->GetParentId(), AcDb::kForRead);
    // Closed before the status is tested, so that the failure path does not leave the position
    // open. The formwork id has already been read from it by then.
    Zatvori(pozicija);
    if (es != Acad::eOk)
    {
        WarnHidden();
        return 0;
    }
    const int oplataVidljiva = oplata->GetVidljiv();
    oplata->close();
    return pozicijaVidljiva && oplataVidljiva ? 1 : 0;
}

// Mode 2 falls under the default and shows the bar here; ClInstanca narrows it further, so under
// that mode the representatives stay and the instances go.
int ClInstancaBase::IsShownByFilter() const
{
    switch (GetDisplayFilterMode())
    {
    case 1:
        return GetKolicina(1) == 0 ? 1 : 0;
    case 3:
    case 4:
    {
        // Only variable positions, which keep no constant shape; under 4 only those whose series
        // all keep their segments' lengths.
        const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
        if (!pozicija) return 0;
        // The cast gives null for a position of another class, which then passes mode 4 without
        // the series test. The result points to the same open object, so the position may be
        // closed only after the test has run.
        const ClVarPozicijaSipke* var = ClVarPozicijaSipke::cast(pozicija);
        const int prikazana =
            !pozicija->Konstantna() && (GetDisplayFilterMode() == 3 || !var || var->AreSeriesConsistent())
                ? 1
                : 0;
        Zatvori(pozicija);
        return prikazana;
    }
    case 5:
        return 0;
    default:
        return 1;
    }
}

void ClInstancaBase::GetGeometry(s3poly::ClGePolyline3d& geometry) const
{
    geometry = m_Geometry;
    // Rounding comes before the hooks because it works from the stored shape alone; the hooks are
    // then attached to the ends of the result. If the position does not open, the unrounded shape
    // is kept and still gets its ends.
    if (m_PrikazZaobljen)
        if (const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju())
        {
            s3poly::ClGePolyline3d zaobljena;
            pozicija->GetTransformedGeometry(zaobljena, m_Geometry);
            Zatvori(pozicija);
            geometry = zaobljena;
        }
    AddStartHook(geometry);
    AddEndHook(geometry);
}

// Turns the selection mark, which counts drawn segments from 1, into the number of a stored
// segment. Say 3 stored segments are rounded to 5 with bends at 1 and 3, and the start hook adds
// 2. Mark 5 gives 5 - 1 - 2 = 2; one bend lies before it, so s becomes 1 and stored segment 2,
// counted from 1, is asked for snap points.
Acad::ErrorStatus ClInstancaBase::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                                    const AcGePoint3d& pickPoint,
                                                    const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform,
                                                    AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const
{
    // The shape as drawn, counting what rounding and the two ends add.
    s3poly::ClGePolyline3d oblik = m_Geometry;
    AcDbIntArray lukovi;
    if (m_PrikazZaobljen)
        if (const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju())
        {
            s3poly::ClGePolyline3d zaobljena;
            pozicija->GetPlacedGeometry(zaobljena, m_Geometry, &lukovi);
            Zatvori(pozicija);
            oblik = zaobljena;
        }
    // Counted before the start hook is added, so that the difference afterwards is exactly what
    // the hook or mark put in front. The far end needs no adding: its segments would get indices
    // from segmenata upwards, which the range test already turns away.
    const int segmenata = oblik.GetSegmentCount();
    AddStartHook(oblik);
    const int naPocetku = oblik.GetSegmentCount() - segmenata;
    int s = (int)gsSelectionMark - 1 - naPocetku;
    if (s < 0 || s >= segmenata) return Acad::eOk;
    int ranijih = 0;
    // The bend indices refer to the rounded shape without its ends, which is why s had to be freed
    // of the start segments first. A pick on a bend itself has no stored segment and yields no
    // points.
    for (int i = 0; i < lukovi.length(); ++i)
    {
        if (lukovi[i] == s) return Acad::eOk;
        if (lukovi[i] < s) ++ranijih;
    }
    s -= ranijih;
    s3poly::ClGePolyline3d svet;
    GetWorldGeometry(svet);
    return svet.GetOsnapPoints(osnapMode, s + 1, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

// Returns 1 also when no mark is wanted, since a missing mark is not a failure to the hook methods
// that pass this result on. The stroke length is the scaled label height times the drawing scale,
// so it changes with both settings.
int ClInstancaBase::AddEndMark(s3poly::ClGePolyline3d& poly, int atStart) const
{
    if (!(atStart ? m_PokazivacPocetak : m_PokazivacKraj)) return 1;
    const double duzina = ClS3App::GetDrawingScale(database()) * ClSettings::ScaleTextHeight(1.0);
    s3poly::ClGePolyline3d ishod;
    poly.AddLeg(ishod, atStart, duzina, atStart ? m_StranaPocetak : m_StranaKraj, std::numbers::pi / 4);
    poly = ishod;
    return 1;
}

// Opens the position for its data, closes it, and then adds what belongs to this bar alone. If the
// position does not open, the label is left exactly as it came in, without count or text.
void ClInstancaBase::FillLabelString(ClKotaSipkeString& label) const
{
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return;
    pozicija->GetBarData(label);
    Zatvori(pozicija);
    label.SetObostrano(m_Obostrano);
    label.SetBroj(m_BrojKomada);
    label.SetDodatak(m_Tekst);
}

// Splits a copy first and asks for write access only once the split has succeeded, so a point off
// the polyline leaves the entity and its open mode untouched.
int ClInstancaBase::AddVertexAt(const AcGePoint3d& point)
{
    if (m_Geometry.GetType() != s3poly::ClGePolyline3d::typePoliLinija) return 0;
    s3poly::ClGePolyline3d podeljena = m_Geometry;
    // The point comes in world coordinates while the segments are stored in the entity's own,
    // hence the inverse matrix. transformBy changes the object it is called on, so it runs on a
    // copy of the argument.
    if (!podeljena.SplitAtPoint(AcGePoint3d(point).transformBy(m_Matrix.inverse()))) return 0;
    const bool bioPisiv = isWriteEnabled();
    // A failed upgrade is tried once more, and the method gives up only when both attempts fail.
    // An entity that was already open for writing skips this.
    if (!bioPisiv && upgradeOpen() != Acad::eOk && upgradeOpen() != Acad::eOk)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"ClInstancaBase::AddVertexAt");
        return 0;
    }
    SetGeometry(podeljena);
    // Restores the caller's open mode; an entity the caller had open for writing stays so.
    if (!bioPisiv) downgradeOpen();
    return 1;
}

// The caller owns the returned entity, which is not yet in a database. A null class, a class that
// cannot be created and a class not derived from ClInstancaBase all give null.
ClInstancaBase* ClInstancaBase::KopijaOsnove(AcRxClass* klasa) const
{
    AcRxObject* nova = klasa ? klasa->create() : nullptr;
    auto* kopija = ClInstancaBase::cast(nova);
    if (!kopija)
    {
        delete nova;
        return nullptr;
    }
    AcDbDwgFiler pisac(AcDb::kDHL_CURRENT, AcDb::kDeepCloneFiler);
    // The calls are qualified with the base class to bypass the overrides. Otherwise the record
    // would carry the tail of ClInstanca or ClReprezent, and a copy into the other class would
    // fail to read it.
    const Acad::ErrorStatus upis = ClInstancaBase::dwgOutFields(&pisac);
    AcDbDwgFiler citac(pisac.bytes(), AcDb::kDHL_CURRENT, AcDb::kDeepCloneFiler);
    if (upis != Acad::eOk || kopija->ClInstancaBase::dwgInFields(&citac) != Acad::eOk)
    {
        delete kopija;
        return nullptr;
    }
    // The record brings the reactor on the old parent with it, and without this the copy would go
    // on notifying a position it does not belong to.
    kopija->removePersistentReactor(m_ParentId);
    return kopija;
}

// The reader depends on this exact order. A changed layout needs a new version number and a
// matching branch in dwgInFields, and the number written must stay within the range accepted
// there.
Acad::ErrorStatus ClInstancaBase::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbPoly::dwgOutFields(filer)) return es;
    filer->writeInt32(6);
    filer->writeInt32(m_PrikazOznake);
    filer->writeVector3d(m_PomakOznake);
    filer->writeInt32(m_Obostrano);
    if (Acad::ErrorStatus es = WriteAnsiString(filer, m_Tekst, 64)) return es;
    for (int32_t polje : {m_PrikazZaobljen, m_PrikazSaDebljinom, m_BrojKomada, m_PokazivacPocetak,
                          m_PokazivacKraj, m_StranaPocetak, m_StranaKraj})
        filer->writeInt32(polje);
    return m_Detalji.dwgOutFields(filer);
}

// Reads into locals and assigns only after the whole base record has come through, so a bad or
// short record leaves this class's fields as they were; S3DbPoly has already read its own part by
// then.
Acad::ErrorStatus ClInstancaBase::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbPoly::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 3 || verzija > 6) return RefuseLegacyRecord(filer);
    // Values for records too old to hold these fields. The newest fields stand first, so a version
    // 4 record starts directly with the text and ends up with a zero label offset, one side and a
    // visible label.
    int32_t prikazOznake = 1, obostrano = 0;
    AcGeVector3d pomak;
    wchar_t tekst[64] = {};
    if (verzija >= 6) filer->readInt32(&prikazOznake);
    if (verzija >= 5)
    {
        filer->readVector3d(&pomak);
        filer->readInt32(&obostrano);
    }
    if (verzija >= 4)
        if (Acad::ErrorStatus es = ReadAnsiString(filer, tekst, 64)) return es;
    int32_t zaobljen = 0, saDebljinom = 0, broj = 1, pokPocetak = 0, pokKraj = 0, strPocetak = 0, strKraj = 0;
    for (int32_t* polje : {&zaobljen, &saDebljinom, &broj, &pokPocetak, &pokKraj, &strPocetak, &strKraj})
        filer->readInt32(polje);
    // The single reads above are not checked one by one, as the filer keeps its error status; this
    // one test covers them all.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Read although the ids are thrown away: the filer must move past them, or the derived class
    // would take the first of these bytes for its version number.
    ClEntIdArray detalji;
    if (Acad::ErrorStatus es = detalji.dwgInFields(filer)) return es;
    m_PrikazOznake = prikazOznake;
    m_PomakOznake = pomak;
    m_Obostrano = obostrano;
    std::wmemcpy(m_Tekst, tekst, 64);
    m_PrikazZaobljen = zaobljen;
    m_PrikazSaDebljinom = saDebljinom;
    m_BrojKomada = broj;
    m_PokazivacPocetak = pokPocetak;
    m_PokazivacKraj = pokKraj;
    m_StranaPocetak = strPocetak;
    m_StranaKraj = strKraj;
    // The stored dependents are not kept.
    m_Detalji.RemoveAll();
    return Acad::eOk;
}

ACRX_DXF_DEFINE_MEMBERS(ClInstanca, ClInstancaBase, 0, L"DXFINSTANCA", L"Stavrix3")

int ClInstanca::GetTipKukePocetak() const
{
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return 0;
    const int tip = pozicija->GetKukaPocetak();
    Zatvori(pozicija);
    return tip;
}

int ClInstanca::GetTipKukeKraj() const
{
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return 0;
    const int tip = pozicija->GetKukaKraj();
    Zatvori(pozicija);
    return tip;
}

// GetTipKukePocetak gives 0 when the position does not open, so in that case the bar falls back on
// its own end mark. Without a hook the mark of this bar is drawn; with one, the position builds
// the hook and its result is passed on. AddEndHook does the same for the other end.
int ClInstanca::AddStartHook(s3poly::ClGePolyline3d& poly) const
{
    if (!GetTipKukePocetak()) return AddEndMark(poly, 1);
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return 0;
    const int uspeh = pozicija->GetGeometryWithStartHook(poly);
    Zatvori(pozicija);
    return uspeh;
}

int ClInstanca::AddEndHook(s3poly::ClGePolyline3d& poly) const
{
    if (!GetTipKukeKraj()) return AddEndMark(poly, 0);
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return 0;
    const int uspeh = pozicija->GetGeometryWithEndHook(poly);
    Zatvori(pozicija);
    return uspeh;
}

void ClInstanca::FillLabelString(ClKotaSipkeString& label) const
{
    ClInstancaBase::FillLabelString(label);
    // A spiral keeps whatever length the base left in the label.
    if (IsSpiral()) return;
    if (const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju())
    {
        label.SetDuzina(pozicija->GetLength());
        Zatvori(pozicija);
    }
}

AcDbObjectId ClInstanca::ChangePozicija(const AcDbObjectId& formwork, int number)
{
    // Premesti reports an unknown number with a null id, and the caller gets that id as well as
    // the message.
    const AcDbObjectId nova = Premesti(formwork, number);
    if (nova.isNull()) LegacyCheckFailed(kIzvor, __LINE__, L"ClInstanca::ChangePozicija");
    return nova;
}

Acad::ErrorStatus ClInstanca::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           bool isPrimary) const
{
    return CloneIntoParent(owner, clone, idMap, isPrimary, kCloneJoinsInParentsDrawing);
}

int ClInstanca::IsShownByFilter() const
{
    // The base filter is asked first, so mode 2 can only hide more and never bring back a bar
    // already hidden.
    if (!ClInstancaBase::IsShownByFilter()) return 0;
    return GetDisplayFilterMode() == 2 ? 0 : 1;
}

// A position that does not open counts as locked, so the editing methods below refuse rather than
// change a bar whose siblings cannot be checked. They ask before calling the base, so a refusal
// leaves the geometry untouched.
bool ClInstanca::Zakljucana() const
{
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return true;
    const bool zakljucana = pozicija->IsAnyChildOnLockedLayer() != 0;
    Zatvori(pozicija);
    return zakljucana;
}

Acad::ErrorStatus ClInstanca::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const
{
    return Zakljucana() ? Acad::eInvalidInput : ClInstancaBase::getSplitCurves(params, curves);
}

Acad::ErrorStatus ClInstanca::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint)
{
    return Zakljucana() ? Acad::eInvalidInput : ClInstancaBase::extend(extendStart, toPoint);
}

Acad::ErrorStatus ClInstanca::extend(double newParam)
{
    return Zakljucana() ? Acad::eInvalidInput : ClInstancaBase::extend(newParam);
}

Acad::ErrorStatus ClInstanca::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return Zakljucana() ? Acad::eInvalidInput : ClInstancaBase::subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus ClInstanca::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClInstancaBase::dwgOutFields(filer)) return es;
    // The class's own version number, which follows the base record and has no fields after it.
    filer->writeInt32(1);
    return filer->filerStatus();
}

Acad::ErrorStatus ClInstanca::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClInstancaBase::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    return verzija == 1 ? Acad::eOk : RefuseLegacyRecord(filer);
}

ACRX_DXF_DEFINE_MEMBERS(ClReprezent, ClInstancaBase, 0, L"DXFREPREZENT", L"Stavrix3")

void ClReprezent::SetTipKukePocetak(int tip)
{
    assertWriteEnabled();
    m_TipKukePocetak = tip;
}

void ClReprezent::SetTipKukeKraj(int tip)
{
    assertWriteEnabled();
    m_TipKukeKraj = tip;
}

// Serves both ends, with atStart choosing the hook kind and the side. The side field is shared
// with the end mark, so changing it turns whichever of the two is drawn. With a hook kind set and
// no position to open, it returns 0 and leaves the polyline alone, where ClInstanca would fall
// back on the end mark.
int ClReprezent::Kuka(s3poly::ClGePolyline3d& poly, int atStart) const
{
    if (!(atStart ? m_TipKukePocetak : m_TipKukeKraj)) return AddEndMark(poly, atStart);
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return 0;
    SPodaciKuke kuka;
    // The hook data is taken into a local, so the position can be closed before the hook is built.
    pozicija->GetHookData(kuka);
    Zatvori(pozicija);
    return ClPozicijaSipkeBase::AddHookTo(poly, atStart, kuka, atStart ? m_StranaPocetak : m_StranaKraj);
}

int ClReprezent::AddStartHook(s3poly::ClGePolyline3d& poly) const
{
    return Kuka(poly, 1);
}

int ClReprezent::AddEndHook(s3poly::ClGePolyline3d& poly) const
{
    return Kuka(poly, 0);
}

AcDbObjectId ClReprezent::ChangePozicija(const AcDbObjectId& formwork, int number)
{
    return Premesti(formwork, number);
}

Acad::ErrorStatus ClReprezent::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                            bool isPrimary) const
{
    return CloneIntoParent(owner, clone, idMap, isPrimary, kCloneJoinsInOwnDrawing);
}

Acad::ErrorStatus ClReprezent::subErase(bool)
{
    return Acad::eOk;
}

Acad::ErrorStatus ClReprezent::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClInstancaBase::dwgOutFields(filer)) return es;
    filer->writeInt32(1);
    filer->writeInt32(m_TipKukePocetak);
    filer->writeInt32(m_TipKukeKraj);
    return filer->filerStatus();
}

Acad::ErrorStatus ClReprezent::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClInstancaBase::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    int32_t pocetak = 0, kraj = 0;
    filer->readInt32(&pocetak);
    filer->readInt32(&kraj);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Both kinds are stored together, after the status has shown that both were read.
    m_TipKukePocetak = pocetak;
    m_TipKukeKraj = kraj;
    return Acad::eOk;
}

Adesk::Boolean ClInstancaBase::DrawWithWidth(AcGiWorldDraw* wd, double width)
{
    if (!S3DbPoly::DrawWithWidth(wd, width)) return false;
    DrawLabelOfSpiral(wd);
    return true;
}

// A hidden bar answers true, which tells the host that drawing is finished. The label is drawn
// once on either route: directly after the plain polyline, or inside DrawWithWidth when the
// diameter is used.
Adesk::Boolean ClInstancaBase::subWorldDraw(AcGiWorldDraw* wd)
{
    if (!IsVisible()) return true;
    wd->subEntityTraits().setColor((Adesk::UInt16)ClSettings::GetValue(IsUzengija() ? 1 : 0, 0));
    if (!m_PrikazSaDebljinom)
    {
        if (!S3DbPoly::subWorldDraw(wd)) return false;
        DrawLabelOfSpiral(wd);
        return true;
    }
    // Stays 0 when the position does not open, and the bar is then drawn with zero width.
    double precnik = 0.0;
    if (const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju())
    {
        precnik = pozicija->GetPrecnik();
        Zatvori(pozicija);
    }
    return DrawWithWidth(wd, precnik);
}

void ClInstancaBase::DrawLabelOfSpiral(AcGiWorldDraw* wd) const
{
    if (!IsSpiral() || !m_PrikazOznake) return;
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return;
    const int broj = pozicija->GetRedniBroj();
    // Closed here because FillLabelString opens the position again by itself.
    Zatvori(pozicija);
    ClKotaSipkeString oznaka;
    FillLabelString(oznaka);
    oznaka.Format();
    DrawSpiralLabel(wd, m_Geometry, m_PomakOznake, broj, oznaka.GetText(), m_Matrix);
}

// Takes the axis in stored coordinates and carries it to world with the matrix. For an axis from
// (0,0,0) to (10,0,0), an identity matrix, a second axis (0,1,0) and an offset (1,2,0) that
// ScaleValue leaves at 2, the line runs from (0,2,0) to (10,2,0) and the text is anchored at
// (5,0,0) + (1,2,0) = (6,2,0).
void ClInstancaBase::DrawSpiralLabel(AcGiWorldDraw* wd, const s3poly::ClGePolyline3d& stored,
                                     const AcGeVector3d& offset, int number, const wchar_t* text,
                                     const AcGeMatrix3d& matrix) const
{
    AcGePoint3d osa, kraj;
    double r = 0, korak = 0;
    AcGeVector3d normala;
    if (!stored.GetSpiralData(osa, kraj, r, korak, normala)) return;
    osa.transformBy(matrix);
    kraj.transformBy(matrix);
    AcGeVector3d prvi, drugi;
    stored.GetAxes(&prvi, &drugi);
    prvi.transformBy(matrix);
    drugi.transformBy(matrix);
    // The matrix may change the vector's length, so it is made a unit vector and the offset alone
    // sets the distance. A zero vector cannot be normalized and is left as it is, which puts the
    // line on the axis.
    if (drugi.length() > 0) drugi.normalize();
    const AcGeVector3d pomak = AcGeVector3d(offset).transformBy(matrix);
    const AcGeVector3d poprecno = drugi * ScaleValue(offset.y);
    const AcGePoint3d a = osa + poprecno, b = kraj + poprecno;
    const Adesk::UInt16 boja = (Adesk::UInt16)ClSettings::GetValue(7, 0);
    wd->subEntityTraits().setColor(boja);
    const AcGePoint3d linija[2] = {a, b};
    wd->geometry().polyline(2, linija);
    const double razmera = ClS3App::GetDrawingScale(database());
    const double h = ClSettings::ScaleTextHeight(1.0) * razmera;
    for (const auto& [od, ka] : {std::pair{a, osa}, std::pair{b, kraj}})
    {
        AcGeVector3d smer = ka - od;
        // With no offset across the axis the line end and the axis end coincide; there is then no
        // direction to normalize, and the stroke is left out.
        if (smer.length() <= s3poly::GetGlobalTolerance().equalPoint()) continue;
        smer.normalize();
        // The stroke has the label height as its length whatever the distance to the axis, so it
        // may stop short of the axis or run past it.
        const AcGePoint3d potez[2] = {od, od + smer * h};
        wd->geometry().polyline(2, potez);
    }
    AcGePoint3d sidro = osa + (kraj - osa) * 0.5 + pomak;
    AcGeVector3d pravac = prvi, z(0, 0, 1);
    s3poly::DrawDimensionText(wd, number, L"S3TS1", (Adesk::UInt16)ClSettings::GetValue(8, 0),
                              (Adesk::UInt16)ClSettings::GetValue(10, 0), text, L"S3TS2",
                              (Adesk::UInt16)ClSettings::GetValue(9, 0), razmera, s3poly::GetSystemCharset(),
                              s3poly::kKotaMiddle, offset.y > 0 ? 2 : 0, &sidro, &pravac, &z, false);
}
