/*
 * Ties a legacy series to its bar position and answers, through that parent, whether the series
 * shows and whether it is consistent. The link has two sides, the position's list of series and
 * the persistent reactor and parent id on the series; moving, copying and leaving a position must
 * keep both in step. A position may change kind on the way: it turns constant when its last series
 * moves out or its last scheduled one goes. Parents are opened for a short time and closed again
 * by whoever opened them. The record is read into locals first and stored at the end.
 */
#include "s3convert/DbSys/Serija.h"

#include "host/Arx.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/AnsiString.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>

ACRX_DEFINE_MEMBERS(ClSerija)

namespace
{
const wchar_t kIzvor[] = L"DbSys\\Serija";
// The smallest stretch record: version 1 without a direction.
constexpr size_t kNajmanjiSegment = 4 + 8 + 8 + 4;

// An object open for reading, closed when the guard goes.
template <class T> struct SCitanje
{
    T* o = nullptr;
    explicit SCitanje(const AcDbObjectId& id)
    {
        AcDbObject* obj = nullptr;
        if (!id.isNull() && acdbOpenObject(obj, id, AcDb::kForRead) == Acad::eOk)
        {
            // An object of another class is closed at once and o stays null, so the destructor
            // closes only what the cast accepted.
            o = T::cast(obj);
            if (!o) obj->close();
        }
    }
    ~SCitanje()
    {
        if (o) o->close();
    }
    // A copied guard would close the same object a second time.
    SCitanje(const SCitanje&) = delete;
    SCitanje& operator=(const SCitanje&) = delete;
};
} // namespace

bool ClSerija::rxInit()
{
    return newAcRxClass(L"ClSerija", L"S3DbEntity", 0, 0, 0, nullptr, nullptr, nullptr) != nullptr;
}

ClSerija::ClSerija() = default;

// The caller owns the open it gets and must close a non-null result on each path. A parent of
// another class is closed here, and linija puts the caller's line into the message.
const ClPozicijaSipkeBase* ClSerija::OtvoriRoditelja(int linija) const
{
    AcDbObject* o = nullptr;
    if (OpenParent(o) != Acad::eOk) o = nullptr;
    auto* p = ClPozicijaSipkeBase::cast(o);
    if (!p)
    {
        if (o) o->close();
        LegacyCheckFailed(kIzvor, linija, L"ClSerija: the bar position does not open");
    }
    return p;
}

int ClSerija::IsVisible() const
{
    const int vidljiva = S3DbEntity::IsVisible();
    // With the drawing flag at 0 the entity's own answer stands and no parent is opened.
    if (!vidljiva || GetDrawingFlag() == 0) return vidljiva;
    const ClPozicijaSipkeBase* p = OtvoriRoditelja(__LINE__);
    if (!p) return 0;
    // Both values are taken out before the close, because p must not be used after it; the
    // formwork is opened only then.
    const int pozicija = p->GetVidljiv();
    const AcDbObjectId oplataId = p->GetParentId();
    const_cast<ClPozicijaSipkeBase*>(p)->close();
    SCitanje<ClOplata> oplata(oplataId);
    if (!oplata.o)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"ClSerija::IsVisible: the formwork does not open");
        return 0;
    }
    return pozicija && oplata.o->GetVidljiv() ? 1 : 0;
}

int ClSerija::IsShownByFilter() const
{
    if (!S3DbEntity::IsShownByFilter()) return 0;
    // Mode 1 shows a series outside the schedule, 2 and 6 show none, 3 shows those under a
    // variable position, 4 those whose variable position also finds its series consistent. Other
    // modes show the series.
    switch (GetDisplayFilterMode())
    {
    case 1:
        return m_bSpecifikacija == 0 ? 1 : 0;
    case 2:
    case 6:
        return 0;
    case 3:
    case 4:
    {
        const ClPozicijaSipkeBase* p = OtvoriRoditelja(__LINE__);
        if (!p) return 0;
        const auto* var = ClVarPozicijaSipke::cast(p);
        // AreSeriesConsistent opens the listed series for reading, and their CheckSegFuncs opens
        // the position once more, so these read opens nest inside the one held here.
        const bool prikazana = var && (GetDisplayFilterMode() == 3 || var->AreSeriesConsistent());
        const_cast<ClPozicijaSipkeBase*>(p)->close();
        return prikazana ? 1 : 0;
    }
    default:
        return 1;
    }
}

void ClSerija::GetSegments(std::vector<ClSegSer>& out) const
{
    out.insert(out.end(), m_segmenti.begin(), m_segmenti.end());
}

void ClSerija::SetSegments(const std::vector<ClSegSer>& segmenti)
{
    m_segmenti = segmenti;
}

void ClSerija::GetNaziv(wchar_t* out) const
{
    std::wmemcpy(out, m_szNaziv, 64);
}

void ClSerija::SetNaziv(const wchar_t* naziv)
{
    // The whole buffer is cleared and at most 63 characters are copied, so a longer text is cut
    // and still ends in a terminator. naziv must not point into m_szNaziv, which is empty by the
    // time of the copy.
    std::wmemset(m_szNaziv, 0, 64);
    std::wcsncpy(m_szNaziv, naziv, 63);
}

int ClSerija::GetParentKind() const
{
    const ClPozicijaSipkeBase* p = OtvoriRoditelja(__LINE__);
    if (!p) return -1;
    const int konstantna = p->Konstantna() ? 1 : 0;
    const_cast<ClPozicijaSipkeBase*>(p)->close();
    return konstantna;
}

double ClSerija::GetParentValue() const
{
    const ClPozicijaSipkeBase* p = OtvoriRoditelja(__LINE__);
    if (!p) return 0.0;
    const double precnik = p->GetPrecnik();
    const_cast<ClPozicijaSipkeBase*>(p)->close();
    return precnik;
}

int ClSerija::HasLockedSibling() const
{
    // Outside the schedule or under a constant position the question does not arise, and the
    // answer is 0 before any sibling is opened. The guards close the position and the current
    // series on each return.
    if (!m_bSpecifikacija) return 0;
    SCitanje<ClPozicijaSipkeBase> p(GetParentId());
    if (!p.o || p.o->Konstantna()) return 0;
    for (const AcDbObjectId& id : p.o->GetSerije().Ids())
    {
        if (id == objectId()) continue;
        SCitanje<ClSerija> s(id);
        if (!s.o)
        {
            LegacyCheckFailed(kIzvor, __LINE__, L"ClSerija::HasLockedSibling: a series does not open");
            continue;
        }
        if (s.o->GetSpecifikacija() && s.o->IsOnFrozenOrLockedLayer()) return 1;
    }
    return 0;
}

int ClSerija::CheckSegFuncs() const
{
    const ClPozicijaSipkeBase* p = OtvoriRoditelja(__LINE__);
    if (!p) return 0;
    const auto* var = ClVarPozicijaSipke::cast(p);
    s3poly::ClGePolyline3d geometrija;
    std::vector<ClSegFunc> funkcije;
    // The geometry and functions are copies, so the position can be closed before they are
    // examined.
    if (var) var->GetGeometryAndSegFuncs(geometrija, funkcije);
    const_cast<ClPozicijaSipkeBase*>(p)->close();
    if (!var || !m_bSpecifikacija) return 1;
    for (ClSegFunc& f : funkcije)
    {
        ClSegFunc svoja;
        // A function of a kind other than 0 gives way to the series' own, if it has one. Only the
        // local copy is replaced; the position keeps its function.
        if (f.GetTip() != 0 && GetSegFunc(svoja)) f = svoja;
        if (!f.IsConstant()) return 0;
    }
    return 1;
}

Acad::ErrorStatus ClSerija::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                         bool isPrimary) const
{
    if (Acad::ErrorStatus es = S3DbEntity::subDeepClone(owner, clone, idMap, isPrimary)) return es;
    if (!isPrimary || !clone) return Acad::eOk;
    AcDbObject* o = nullptr;
    // The copy already exists here, so a parent that does not open is reported but does not fail
    // the cloning; the copy then stays out of the list.
    if (OpenParentForWrite(o) != Acad::eOk)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"ClSerija::subDeepClone: the bar position does not open");
        return Acad::eOk;
    }
    if (auto* p = ClPozicijaSipkeBase::cast(o))
    {
        // Both sides of the link are made: the list entry in the position and the reactor on the
        // copy.
        p->GetChildrenArray(ClSerija::desc())->AddUnique(clone->objectId());
        clone->addPersistentReactor(p->objectId());
    }
    o->close();
    return Acad::eOk;
}

int ClSerija::UmnozakUBloku() const
{
    AcDbObjectIdArray umetanja;
    return CollectModelSpaceReferences(this, umetanja) ? umetanja.length() : 1;
}

namespace
{
// The legacy rounding of a length.
double Zaokruzi(double x)
{
    // An exact half goes down: 120.5 gives 120.999, so 120, and 120.6 gives 121.099, so 121.
    return std::trunc(x + 0.499);
}
} // namespace

double ClSerija::DuzinaSipke(const s3poly::ClGePolyline3d& oblik)
{
    AcGeDoubleArray duzine;
    oblik.GetLengths(duzine, nullptr);
    double ukupno = 0;
    // Rounding comes before summing, and that shows in the result: two segments of 100.4 give 100
    // + 100 = 200, where rounding their sum of 200.8 would give 201.
    for (int i = 0; i < duzine.length(); ++i)
        ukupno += Zaokruzi(duzine[i]);
    return ukupno;
}

double ClSerija::DodatakKuka(const ClPozicijaSipkeBase& pozicija)
{
    // One hook length serves both ends and is rounded for each: 80.6 with hooks at both ends adds
    // 81 + 81 = 162.
    SPodaciKuke kuka;
    pozicija.GetHookData(kuka);
    return (pozicija.GetKukaPocetak() ? Zaokruzi(kuka.m_L) : 0.0) +
           (pozicija.GetKukaKraj() ? Zaokruzi(kuka.m_L) : 0.0);
}

int ClSerija::UBroj(int64_t n)
{
    // The clamp works on 64 bits, before the cast: 3000000000 comes out as 2147483647 and not as a
    // wrapped negative number.
    return (int)std::clamp<int64_t>(n, INT32_MIN, INT32_MAX);
}

int ClSerija::PresekSaDuzi(const AcGeLineSeg3d&, AcGePoint3d&, AcGePoint3d&, AcGePoint3d&, double&,
                           AcGeMatrix3d&) const
{
    return 0;
}

int ClSerija::PresekParametri(const AcGeLineSeg3d&, double&, int&, AcGeLineSeg3d&) const
{
    return 0;
}

namespace
{
// The position lists a series of one of the three kinds.
bool ImaSerija(const ClPozicijaSipkeBase& pozicija)
{
    for (const AcDbObjectId& id : pozicija.GetSerije().Ids())
    {
        AcDbObject* o = nullptr;
        // A series that does not open is passed over, so a position in which none opens counts as
        // empty.
        if (acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk) continue;
        const ClSerija* s = ClSerija::cast(o);
        const bool ima = s && s->GetTipSerije() >= 0 && s->GetTipSerije() <= 2;
        o->close();
        if (ima) return true;
    }
    return false;
}
} // namespace

AcDbObjectId& ClSerija::PremestiUPoziciju(AcDbObjectId& out, const AcDbObjectId& oplata, int broj,
                                          bool slabRules, AcDbObjectId* oldParent)
{
    // out is cleared before oplata is read, so the two must not be the same object.
    out = AcDbObjectId();
    assertWriteEnabled();
    AcDbObject* o = nullptr;
    if (OpenParentForWrite(o) != Acad::eOk) return out;
    auto* p = ClPozicijaSipkeBase::cast(o);
    if (!p)
    {
        o->close();
        return out;
    }
    const AcDbObjectId stara = p->objectId();
    // Set ahead of the refusals below, so a refused move still tells the caller the present
    // parent.
    if (oldParent) *oldParent = stara;
    // Already in the wanted position: its id is the answer and nothing is changed.
    if (p->GetParentId() == oplata && p->GetRedniBroj() == broj)
    {
        p->close();
        return out = stara;
    }
    const bool promenljiva = !p->Konstantna();
    ClOplata* f = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(f, oplata, AcDb::kForRead))
    {
        p->close();
        LegacyHostCallFailed(kIzvor, __LINE__, es);
        return out;
    }
    AcDbObjectId cilj;
    bool ciljPromenljiv = false, ciljImaSerije = false;
    for (const AcDbObjectId& id : f->GetPozicijeSipki().Ids())
    {
        const ClPozicijaSipkeBase* q = nullptr;
        // The old position is no target, and it is open for writing here, so it is skipped before
        // any attempt to open it.
        if (id == stara || acdbOpenObject(q, id, AcDb::kForRead) != Acad::eOk) continue;
        // A series from a constant position accepts only a constant target. The loop does not stop
        // at a match, so the last one wins, and its kind and whether it has series are noted while
        // it is open.
        if (q->GetRedniBroj() == broj && (promenljiva || q->Konstantna()))
        {
            cilj = id;
            ciljPromenljiv = !q->Konstantna();
            ciljImaSerije = ImaSerija(*q);
        }
        const_cast<ClPozicijaSipkeBase*>(q)->close();
    }
    f->close();
    // A variable position turns constant when this was its last series, unless a slab series
    // outside the schedule goes into a constant position.
    bool uKonstantnu = promenljiva && p->GetSerije().GetCount() <= 1;
    bool uPromenljivu = false;
    if (promenljiva && !cilj.isNull() && !ciljPromenljiv)
    {
        // A variable position's series meets a constant target. Without series the target is
        // turned variable, except for a slab series outside the schedule, which goes in as it is
        // and leaves its old position variable. A target with series refuses the rest.
        if (!ciljImaSerije && (!slabRules || m_bSpecifikacija))
            uPromenljivu = true;
        else if (slabRules && !m_bSpecifikacija)
            uKonstantnu = false;
        else
            cilj = AcDbObjectId();
    }
    // Up to here objects were only read, so a refusal leaves both positions as they were.
    if (cilj.isNull())
    {
        p->close();
        return out;
    }
    if (uPromenljivu)
    {
        ClPozicijaSipke* k = nullptr;
        if (Acad::ErrorStatus es = acdbOpenObject(k, cilj, AcDb::kForWrite))
        {
            p->close();
            LegacyHostCallFailed(kIzvor, __LINE__, es);
            return out;
        }
        // cilj is tested again after the call, and a null id ends the move while the old link is
        // still whole.
        k->MakeVarPos(cilj);
        k->close();
        if (cilj.isNull())
        {
            p->close();
            return out;
        }
    }
    // The old link is cut before MakeFixedPos, which erases the variable position: a series still
    // listed there would be erased along with it.
    removePersistentReactor(stara);
    if (ClIdArray* serije = p->GetChildrenArray(ClSerija::desc())) serije->Remove(objectId());
    if (uKonstantnu)
    {
        // uKonstantnu can be true only for a variable position. The call erases p but leaves it
        // open, so the close below is still needed.
        const AcDbObjectId konstantna = ClVarPozicijaSipke::cast(p)->MakeFixedPos();
        if (oldParent && !konstantna.isNull()) *oldParent = konstantna;
    }
    p->close();
    ClPozicijaSipkeBase* nova = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(nova, cilj, AcDb::kForWrite))
    {
        LegacyHostCallFailed(kIzvor, __LINE__, es);
        return out;
    }
    // The new link is made in full: parent id, reactor and list entry. AddUnique keeps a repeated
    // id out of the list.
    SetParentId(cilj);
    addPersistentReactor(cilj);
    nova->GetChildrenArray(ClSerija::desc())->AddUnique(objectId());
    nova->close();
    return out = cilj;
}

void ClSerija::NapustiPromenljivuPoziciju()
{
    if (m_ParentId.isNull() || !m_bSpecifikacija) return;
    AcDbObject* o = nullptr;
    // A parent that does not open is being erased or edited itself.
    if (OpenParentForWrite(o) != Acad::eOk) return;
    auto* var = ClVarPozicijaSipke::cast(o);
    if (!var)
    {
        o->close();
        return;
    }
    // A copy of the ids, because the second loop removes entries from the list itself.
    const std::vector<AcDbObjectId> ostale = var->GetSerije().Ids();
    // The first pass only reads. One other series in the schedule keeps the position variable, and
    // the method leaves before anything is removed.
    for (const AcDbObjectId& id : ostale)
    {
        if (id == objectId()) continue;
        AcDbObject* s = nullptr;
        if (acdbOpenObject(s, id, AcDb::kForRead) != Acad::eOk) continue;
        const ClSerija* serija = ClSerija::cast(s);
        const bool uSpecifikaciji = serija && serija->GetSpecifikacija();
        s->close();
        if (uSpecifikaciji)
        {
            var->close();
            return;
        }
    }
    ClIdArray* serije = var->GetChildrenArray(ClSerija::desc());
    for (const AcDbObjectId& id : ostale)
    {
        AcDbObject* s = nullptr;
        if (id == objectId() || acdbOpenObject(s, id, AcDb::kForWrite) != Acad::eOk)
        {
            // This series leaves the list as well: the position erases what it still lists.
            if (id == objectId()) removePersistentReactor(var->objectId());
            serije->Remove(id);
            continue;
        }
        // Reactor and list entry go before the erase, so the erased series has no tie left to the
        // position.
        s->removePersistentReactor(var->objectId());
        serije->Remove(id);
        s->erase();
        s->close();
    }
    // By now the list is empty, so the erase inside MakeFixedPos takes no series with it. var is
    // still open afterwards and must be closed.
    var->MakeFixedPos();
    var->close();
}

Acad::ErrorStatus ClSerija::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgOutFields(filer)) return es;
    // The order of the fields from here on must match dwgInFields, and a changed layout needs a
    // new version number there too.
    filer->writeInt32(5);
    WriteAnsiString(filer, m_szNaziv, 64);
    for (int32_t v : {m_bCrtajKotnuLiniju, m_bPrikazZaobljen, m_bPrikazSaDebljinom, m_bSpecifikacija})
        filer->writeInt32(v);
    filer->writeInt32((int32_t)m_segmenti.size());
    for (const ClSegSer& s : m_segmenti)
        if (Acad::ErrorStatus es = s.dwgOutFields(filer)) return es;
    return filer->filerStatus();
}

Acad::ErrorStatus ClSerija::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 3 || verzija > 5) return RefuseLegacyRecord(filer);
    wchar_t naziv[64];
    // Starts from the present text, since only version 5 files one.
    std::wmemcpy(naziv, m_szNaziv, 64);
    if (verzija >= 5)
        if (Acad::ErrorStatus es = ReadAnsiString(filer, naziv, 64)) return es;
    int32_t kotna = m_bCrtajKotnuLiniju, zaobljen = 0, debljina = 0, specifikacija = 0, broj = 0;
    // Version 3 has no kotna and version 4 does; without it the value the object had is kept.
    if (verzija >= 4) filer->readInt32(&kotna);
    filer->readInt32(&zaobljen);
    filer->readInt32(&debljina);
    filer->readInt32(&specifikacija);
    if (Acad::ErrorStatus es = filer->readInt32(&broj)) return es;
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // The minimum keeps the subtraction from wrapping to a huge size if the position lies past the
    // end; nothing is left then.
    const size_t ostalo = filer->bytes().size() - std::min(filer->position(), filer->bytes().size());
    // Tested before the vector is sized, so a damaged count cannot ask for a huge allocation. A
    // stretch takes at least 24 bytes: with 100 bytes left, 4 stretches pass and 5 are refused.
    if (broj < 0 || (size_t)broj > ostalo / kNajmanjiSegment) return RefuseLegacyRecord(filer);
    std::vector<ClSegSer> segmenti((size_t)broj);
    for (ClSegSer& s : segmenti)
        if (Acad::ErrorStatus es = s.dwgInFields(filer)) return es;
    // The fields of this class change only here, after the last stretch has been read, so a failed
    // read does not mix old and new values.
    std::wmemcpy(m_szNaziv, naziv, 64);
    m_bCrtajKotnuLiniju = kotna;
    m_bPrikazZaobljen = zaobljen;
    m_bPrikazSaDebljinom = debljina;
    m_bSpecifikacija = specifikacija;
    m_segmenti = std::move(segmenti);
    return Acad::eOk;
}
