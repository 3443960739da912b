/*
 * Draws and files a section element and registers its classes. The points are kept in the
 * element's own coordinates, and GetWorldPoints places them with the entity matrix for drawing,
 * extents and snaps. Diameter, steel and number are not kept here: GetDrawData reads them from the
 * parent position on each call, so an element whose parent does not open still draws, with
 * diameter 0 and no label. Filing goes base class first, each class with a version number of its
 * own, and the reading order must stay that of the writing.
 */
#include "s3convert/Presek/ElemPPresek.h"

#include "host/AcGiWorldDraw.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ApplicationManipulator.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/Presek/OznakaPreseka.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/S3DbObject.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"

#include <algorithm>
#include <cwchar>
#include <utility>

ACRX_DEFINE_MEMBERS(ClElemPPresekBase)

bool ClElemPPresekBase::rxInit()
{
    // The parent class is given by name, so S3DbEntity has to be registered before this runs.
    return newAcRxClass(L"ClElemPPresekBase", L"S3DbEntity", 0, 0, 0, nullptr, nullptr, nullptr) != nullptr;
}

namespace
{
// The parent position, opened for reading (erased ones too); null when it does not open.
struct SRoditelj
{
    AcDbObject* o = nullptr;
    explicit SRoditelj(const S3DbEntity& e)
    {
        // Nulling the pointer here is what lets the destructor close only an object that did open.
        if (e.OpenParent(o, true) != Acad::eOk) o = nullptr;
    }
    ~SRoditelj()
    {
        if (o) o->close();
    }
    // A copy would close the same object a second time.
    SRoditelj(const SRoditelj&) = delete;
    SRoditelj& operator=(const SRoditelj&) = delete;
    // Null as well for a parent that opened but is no bar position; the destructor still closes
    // that one.
    const ClPozicijaSipkeBase* Pozicija() const { return dynamic_cast<const ClPozicijaSipkeBase*>(o); }
};

// A point array's size and points.
void PisiTacke(AcDbDwgFiler* filer, const std::vector<AcGePoint3d>& tacke)
{
    filer->writeInt32((int32_t)tacke.size());
    for (const AcGePoint3d& p : tacke)
        filer->writePoint3d(p);
}

size_t Ostatak(const AcDbDwgFiler* filer)
{
    // The min keeps the unsigned subtraction from wrapping: at position 50 of a 40-byte record the
    // answer is 0, not a huge number.
    return filer->bytes().size() - std::min(filer->position(), filer->bytes().size());
}

// A count that the bytes left can hold, each item of the given size; false for a negative one
// or one beyond the record.
bool CitajBroj(AcDbDwgFiler* filer, size_t velicina, int32_t& broj)
{
    if (filer->readInt32(&broj) != Acad::eOk) return false;
    // Dividing the bytes left avoids the overflow a multiplied count could give. With 100 bytes
    // left and 24 to a point, 100 / 24 is 4, so a count of 5 is refused before anything is
    // allocated for it.
    return broj >= 0 && (size_t)broj <= Ostatak(filer) / velicina;
}

// Three coordinates of 8 bytes each.
constexpr size_t kTackaBytes = 24;
} // namespace

int ClElemPPresekBase::IsShownByFilter() const
{
    // Has to live until the return: pozicija points into the object it holds open.
    SRoditelj roditelj(*this);
    const ClPozicijaSipkeBase* pozicija = roditelj.Pozicija();
    // A hidden position hides its element in every mode. A parent that does not open hides nothing
    // here, but modes 3 and 4 below then answer 0.
    if (pozicija && !pozicija->GetVidljiv()) return 0;
    switch (GetDisplayFilterMode())
    {
    case 1:
        return GetSpecifikacija() == 0 ? 1 : 0;
    case 2:
    case 5:
        return 0;
    case 3:
    case 4:
    {
        const ClVarPozicijaSipke* var = ClVarPozicijaSipke::cast(pozicija);
        // Both modes want a position that is not constant. Mode 4 also asks that the series be
        // consistent, a question put only to a ClVarPozicijaSipke; another kind of non-constant
        // position passes without it.
        return pozicija && !pozicija->Konstantna() &&
                       (GetDisplayFilterMode() == 3 || !var || var->AreSeriesConsistent())
                   ? 1
                   : 0;
    }
    default:
        return 1;
    }
}

Acad::ErrorStatus ClElemPPresekBase::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgOutFields(filer)) return es;
    filer->writeInt32(2);
    return filer->writeInt32(m_nRezerva);
}

Acad::ErrorStatus ClElemPPresekBase::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 1 || verzija > 2) return RefuseLegacyRecord(filer);
    // Version 1 has no reserve number, so the member's present value is carried through.
    int32_t rezerva = m_nRezerva;
    if (verzija >= 2)
        if (Acad::ErrorStatus es = filer->readInt32(&rezerva)) return es;
    m_nRezerva = rezerva;
    return Acad::eOk;
}

Acad::ErrorStatus ClElemPPresekBase::audit(AcDbAuditInfo* info)
{
    // Named in full to reach the host's audit directly, passing over S3DbEntity.
    return AcDbEntity::audit(info);
}

Acad::ErrorStatus ClElemPPresekBase::subErase(bool erasing)
{
    S3DbEntity::subErase(erasing);
    return Acad::eOk;
}

Acad::ErrorStatus ClElemPPresekBase::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                  bool isPrimary) const
{
    return CloneIntoParent(owner, clone, idMap, isPrimary, kCloneJoins);
}

ACRX_DXF_DEFINE_MEMBERS(ClElemPPresek, ClElemPPresekBase, 0, L"DXFELEMPPRESEK", L"Stavrix3")

ClElemPPresek::ClElemPPresek() = default;

void ClElemPPresek::SetSpecifikacija(int specifikacija)
{
    // Comes before the assignment, here and in the other setters, so that the check for write
    // access runs while the members are still unchanged.
    assertWriteEnabled();
    m_bSpecifikacija = specifikacija;
}

int ClElemPPresek::GetBrojSipki(int onlyInSpecification) const
{
    if (onlyInSpecification && !m_bSpecifikacija) return 0;
    AcDbObjectIdArray umetanja;
    CollectModelSpaceReferences(this, umetanja);
    // Without insertions the element still counts once: 4 points give 4 bars, and with 3
    // insertions 12.
    const int puta = umetanja.length() > 0 ? umetanja.length() : 1;
    return (int)m_presek.size() * puta;
}

AcDbObjectId& ClElemPPresek::ChangePozicija(AcDbObjectId& out, const AcDbObjectId& formwork, int broj)
{
    // Premesti does the move. The reference returned is the caller's own out, so it lives as long
    // as that variable.
    out = Premesti(formwork, broj);
    return out;
}

Acad::ErrorStatus ClElemPPresek::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              bool isPrimary) const
{
    // Differs from the base class only in the mode, kCloneAlone in place of kCloneJoins.
    return CloneIntoParent(owner, clone, idMap, isPrimary, kCloneAlone);
}

void ClElemPPresek::SetPresek(const std::vector<AcGePoint3d>& tacke)
{
    assertWriteEnabled();
    m_presek = tacke;
}

// The points are taken in the element's own coordinates, as the section points are; CrtajKotu
// applies the matrix. kota1 becomes the label's knee, kota2 its text point, and kote the places of
// the numbers in form 3.
void ClElemPPresek::SetKota(int tip, const AcGePoint3d& kota1, const AcGePoint3d& kota2,
                            const std::vector<AcGePoint3d>& kote)
{
    assertWriteEnabled();
    m_nTipKote = tip;
    m_ptKota1 = kota1;
    m_ptKota2 = kota2;
    m_kote = kote;
}

void ClElemPPresek::SetKomentar(const std::wstring& komentar)
{
    assertWriteEnabled();
    // A shorter or empty text is kept whole; of 1200 characters the first 999 stay.
    m_strKomentar = komentar.substr(0, kMaxKomentar);
}

void ClElemPPresek::GetKomentar(wchar_t* buffer) const
{
    // With n at most 999 the terminator lands at index 999 at the latest, the last place of the
    // caller's buffer.
    const size_t n = std::min(m_strKomentar.size(), (size_t)kMaxKomentar);
    std::wmemcpy(buffer, m_strKomentar.data(), n);
    buffer[n] = L'\0';
}

AcGePoint3dArray ClElemPPresek::GetWorldPoints() const
{
    AcGePoint3dArray tacke;
    // transformBy changes the point it is called on, so a copy is transformed and the stored one
    // stays in the element's coordinates.
    for (const AcGePoint3d& p : m_presek)
        tacke.append(AcGePoint3d(p).transformBy(m_Matrix));
    return tacke;
}

bool ClElemPPresek::GetDrawData(int podvrsta, SDrawData& data) const
{
    SRoditelj roditelj(*this);
    const ClPozicijaSipkeBase* pozicija = roditelj.Pozicija();
    // Left before the first write to data, so callers that ignore the result go on with the
    // defaults of SDrawData, a drawn diameter of 0 among them.
    if (!pozicija) return false;
    data.m_dPrecnik = pozicija->GetPrecnik();
    data.m_bUzengija = pozicija->GetUzengija();
    data.m_nBroj = pozicija->GetRedniBroj();
    data.m_dCrtaniPrecnik = ScaleValue(data.m_dPrecnik);
    data.m_nCelik = pozicija->GetCelik();
    const s3poly::ClGePolyline3d geometrija = pozicija->GetGeometry();
    data.m_bSpirala = geometrija.GetType() == s3poly::ClGePolyline3d::typeSpirala;
    // The pitch is asked for only when the geometry is a spiral.
    data.m_dKorak = data.m_bSpirala ? geometrija.GetSpiralPitch() : 0.0;
    data.m_nBoja = ClSettings::GetKind4(podvrsta);
    return true;
}

void ClElemPPresek::TransformMatrix(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    S3DbEntity::TransformMatrix(xform);
}

// The host's transform ends in the matrix alone; the stored points are not rewritten here.
Acad::ErrorStatus ClElemPPresek::transformBy(const AcGeMatrix3d& xform)
{
    TransformMatrix(xform);
    return Acad::eOk;
}

Acad::ErrorStatus ClElemPPresek::GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const
{
    if (m_presek.empty()) return Acad::eDegenerateGeometry;
    SDrawData podaci;
    // The result may be ignored: without a parent r is 0 and the box is that of the bare points.
    GetDrawData(0, podaci);
    const double r = podaci.m_dCrtaniPrecnik / 2;
    const AcGePoint3dArray tacke = GetWorldPoints();
    // Index 0 exists because the empty case has left above. For points (0,0) and (10,5) with a
    // drawn diameter of 2 the box runs from (-1,-1,0) to (11,6,0).
    lower = upper = tacke[0];
    for (int i = 0; i < tacke.length(); ++i)
    {
        const AcGePoint3d& p = tacke[i];
        lower = AcGePoint3d(std::min(lower.x, p.x), std::min(lower.y, p.y), 0);
        upper = AcGePoint3d(std::max(upper.x, p.x), std::max(upper.y, p.y), 0);
    }
    lower = AcGePoint3d(lower.x - r, lower.y - r, 0);
    upper = AcGePoint3d(upper.x + r, upper.y + r, 0);
    return Acad::eOk;
}

Acad::ErrorStatus ClElemPPresek::getStartPoint(AcGePoint3d& p) const
{
    if (m_presek.empty()) return Acad::eDegenerateGeometry;
    p = AcGePoint3d(m_presek.front()).transformBy(m_Matrix);
    return Acad::eOk;
}

Acad::ErrorStatus ClElemPPresek::getEndPoint(AcGePoint3d& p) const
{
    if (m_presek.empty()) return Acad::eDegenerateGeometry;
    p = AcGePoint3d(m_presek.back()).transformBy(m_Matrix);
    return Acad::eOk;
}

Adesk::Boolean ClElemPPresek::subWorldDraw(AcGiWorldDraw* wd)
{
    // True tells the host that no drawing per viewport has to follow, for a hidden element too.
    if (!IsVisible()) return true;
    SDrawData podaci;
    const bool imaRoditelja = GetDrawData(0, podaci);
    const double d = podaci.m_dCrtaniPrecnik;
    // Traits apply to the geometry sent after them, so colour and fill come before the circles.
    // The colour is read from the settings directly and so does not depend on the parent.
    wd->subEntityTraits().setColor((Adesk::UInt16)ClSettings::GetKind4(0));
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    const AcGePoint3dArray tacke = GetWorldPoints();
    for (int i = 0; i < tacke.length(); ++i)
    {
        wd->geometry().circle(tacke[i], d / 2, AcGeVector3d(0, 0, 1));
        // The rim once more as a legacy circle, whose first arc carries the selection marker the
        // snaps answer.
        s3poly::ClGePolyline3d obod;
        // The rim starts at a point d / 2 along x. The 1 is the marker subGetOsnapPoints compares
        // with, so the two must change together.
        if (obod.MakeCircle(tacke[i], tacke[i] + AcGeVector3d(d / 2, 0, 0), 0, AcGeVector3d(0, 0, 1)))
            obod.WorldDraw(wd, 1);
    }
    if (m_nTipKote != 0 && imaRoditelja) CrtajKotu(wd, tacke, podaci);
    return true;
}

void ClElemPPresek::DrawToDC(ClWorldDC& dc, const SLegacyDrawData& data) const
{
    SDrawData podaci;
    GetDrawData(0, podaci);
    const double d = podaci.m_dCrtaniPrecnik;
    const AcGePoint3dArray tacke = GetWorldPoints();
    // The points already carry the entity matrix; each insertion's transform is applied after it.
    // The colour is the caller's, and no label is drawn.
    for (const AcGeMatrix3d& m : ModelSpaceTransforms())
        for (int i = 0; i < tacke.length(); ++i)
            dc.DrawCircle(AcGePoint3d(tacke[i]).transformBy(m), AcGeVector3d(0, 0, 1), d / 2, data.m_nColour,
                          1);
}

Acad::ErrorStatus ClElemPPresek::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                                   const AcGePoint3d&, const AcGePoint3d&,
                                                   const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray&) const
{
    // Another mode or marker is no error: the answer is eOk with no point added.
    if ((osnapMode != AcDb::kOsModeCen && osnapMode != AcDb::kOsModeNear) || gsSelectionMark != 1)
        return Acad::eOk;
    const AcGePoint3dArray tacke = GetWorldPoints();
    for (int i = 0; i < tacke.length(); ++i)
        snapPoints.append(tacke[i]);
    return Acad::eOk;
}

void ClElemPPresek::CrtajKotu(AcGiWorldDraw* wd, const AcGePoint3dArray& tacke, const SDrawData& podaci) const
{
    // The bar label in the working drawing's style; no text while that drawing has no legacy root
    // (its label texts are not drawn then either).
    CString tekst;
    AcDbObject* koren = nullptr;
    // The root is opened only to learn whether it exists and is closed again before the text is
    // formatted. If it does not open, the label is still drawn, with an empty text.
    if (ClS3App::OpenRoot(koren, AcDb::kForRead, false) == Acad::eOk)
    {
        koren->close();
        // The count is that of the section points alone, not multiplied by insertions as in
        // GetBrojSipki.
        tekst =
            FormatBarLabelText(0, (int)m_presek.size(), podaci.m_nCelik, podaci.m_bUzengija,
                               podaci.m_dPrecnik, m_strKomentar.c_str(), podaci.m_bSpirala, podaci.m_dKorak);
    }
    // The bars arrive placed by the matrix, so the label's own points must be placed too, as
    // below. The x axis serves as text direction when knee and text point coincide.
    ClOznakaPreseka oznaka(m_nTipKote, tacke, 0, podaci.m_nBroj, tekst, 0, AcGeVector3d(1, 0, 0));
    oznaka.SetTackaPreloma(AcGePoint3d(m_ptKota1).transformBy(m_Matrix));
    oznaka.SetTackaTeksta(AcGePoint3d(m_ptKota2).transformBy(m_Matrix));
    AcGePoint3dArray brojevi;
    for (const AcGePoint3d& p : m_kote)
        brojevi.append(AcGePoint3d(p).transformBy(m_Matrix));
    oznaka.SetTackeBrojeva(brojevi);
    // CrtajTekst writes only into a host context, which this wrapper supplies.
    ClWorldACADDc dc(wd);
    oznaka.Crtaj(&dc);
}

Acad::ErrorStatus ClElemPPresek::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClElemPPresekBase::dwgOutFields(filer)) return es;
    // New records are written as version 3; a field added to them needs a higher number and a
    // matching branch in dwgInFields.
    filer->writeInt32(3);
    PisiTacke(filer, m_presek);
    filer->writeInt32(m_bSpecifikacija);
    filer->writeInt32(m_nTipKote);
    filer->writePoint3d(m_ptKota1);
    filer->writePoint3d(m_ptKota2);
    PisiTacke(filer, m_kote);
    // The length filed must equal the number of units written after it, so one clamped k serves
    // both.
    const size_t k = std::min(m_strKomentar.size(), (size_t)kMaxKomentar);
    filer->writeInt32((int32_t)k);
    for (size_t i = 0; i < k; ++i)
        filer->writeUInt16((Adesk::UInt16)m_strKomentar[i]);
    return filer->filerStatus();
}

Acad::ErrorStatus ClElemPPresek::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClElemPPresekBase::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 1 || verzija > 3) return RefuseLegacyRecord(filer);
    // Read into locals: a record refused leaves the element as it was.
    auto citajTacke = [&](std::vector<AcGePoint3d>& tacke)
    {
        int32_t n = 0;
        if (!CitajBroj(filer, kTackaBytes, n)) return false;
        tacke.assign((size_t)n, AcGePoint3d());
        for (AcGePoint3d& p : tacke)
            filer->readPoint3d(&p);
        return filer->filerStatus() == Acad::eOk;
    };
    std::vector<AcGePoint3d> presek, kote;
    int32_t specifikacija = 0, tip = 0;
    AcGePoint3d kota1, kota2;
    std::wstring komentar;
    if (!citajTacke(presek)) return RefuseLegacyRecord(filer);
    if (Acad::ErrorStatus es = filer->readInt32(&specifikacija)) return es;
    // An older record leaves tip at 0 and kote empty, so an element read from version 1 draws no
    // label.
    if (verzija >= 2)
    {
        // The three reads are checked together by the filer's status after them.
        filer->readInt32(&tip);
        filer->readPoint3d(&kota1);
        filer->readPoint3d(&kota2);
        if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
        if (!citajTacke(kote)) return RefuseLegacyRecord(filer);
    }
    if (verzija >= 3)
    {
        int32_t k = 0;
        // Each character takes 2 bytes. A count of 1000 is refused even if the bytes are there,
        // since GetKomentar's buffer holds 999 and the terminator.
        if (!CitajBroj(filer, 2, k) || k > kMaxKomentar) return RefuseLegacyRecord(filer);
        komentar.resize((size_t)k);
        for (wchar_t& c : komentar)
        {
            Adesk::UInt16 u = 0;
            filer->readUInt16(&u);
            c = (wchar_t)u;
        }
        if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    }
    // This class's members change only from here on, when no read is left that could fail.
    m_presek = std::move(presek);
    m_bSpecifikacija = specifikacija;
    m_nTipKote = tip;
    m_ptKota1 = kota1;
    m_ptKota2 = kota2;
    m_kote = std::move(kote);
    m_strKomentar = std::move(komentar);
    return Acad::eOk;
}

Acad::ErrorStatus ClElemPPresek::dxfOutFields(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbEntity::dxfOutFields(filer)) return es;
    // Group 100 is the subclass marker. No section point or label data is written to DXF here.
    return filer->writeString(100, L"ClElemPPresek");
}

Acad::ErrorStatus ClElemPPresek::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbEntity::dxfInFields(filer)) return es;
    // No member is set from DXF.
    return SkipLegacyDxfGroups(filer, L"ClElemPPresek");
}

int RegisterLegacySectionElementClasses(SLegacyAppData* data, HINSTANCE instance)
{
    RegisterLegacySectionClasses(data, instance);
    // The base comes first because the derived class is registered under it. A name already found
    // is skipped, so a repeated call registers nothing twice.
    for (const auto& [ime, rxInit] : {std::pair{L"ClElemPPresekBase", &ClElemPPresekBase::rxInit},
                                      std::pair{L"ClElemPPresek", &ClElemPPresek::rxInit}})
        if (!acrxFindClass(ime) && rxInit()) host::FileDwgRecordInDxf(acrxFindClass(ime));
    // The runtime needs the hierarchy rebuilt after classes are added, before their parentage can
    // be relied on.
    acrxBuildClassHierarchy();
    return 1;
}

int UnregisterLegacySectionElementClasses()
{
    // The reverse of the registering order, so that no class loses its parent while still
    // registered.
    for (const wchar_t* ime : {L"ClElemPPresek", L"ClElemPPresekBase"})
        if (AcRxClass* cls = acrxFindClass(ime)) deleteAcRxClass(cls);
    return UnregisterLegacySectionClasses();
}
