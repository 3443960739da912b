// The rows of the old generation's classes: their binary records as the drawings of that
// generation hold them. The first row is the layout every such record shares.
#include "fuzz/Records.h"
#include "s3convert/DbSys/AnsiString.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/FiLib.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/IdArray.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipkeString.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/DbSys/S3DbObject.h"
#include "s3convert/DbSys/S3DbPoly.h"
#include "s3convert/DbSys/SegFunc.h"
#include "s3convert/DbSys/SegSer.h"
#include "s3convert/DbSys/Serija.h"
#include "s3convert/DbSys/SpecifikatorBase.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/Mesh/Tabla.h"
#include "s3convert/Mesh/TipMreze.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "s3convert/Series/SerijaUzengija.h"
#include "s3convert/Spector/Specifikator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>

namespace
{
// The shared layout: the class version (1 or 2) first, then raw numbers, a matrix of 128
// bytes, a point, a vector and a hard id; version 2 adds a 2D point and vector. A failed read
// leaves the fields as they were.
struct SLegacyPolja
{
    int32_t verzija = 2;
    double broj = 0.5;
    double matrica[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    AcGePoint3d tacka{1, 2, 3};
    AcGeVector3d vektor{0, 0, 1};
    AcDbObjectId id;
    AcGePoint2d tacka2{4, 5};
    AcGeVector2d vektor2{1, 0};

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const
    {
        f->writeInt32(verzija);
        f->writeDouble(broj);
        f->writeBytes(matrica, sizeof matrica);
        f->writePoint3d(tacka);
        f->writeVector3d(vektor);
        f->writeHardPointerId(id);
        if (verzija >= 2)
        {
            f->writePoint2d(tacka2);
            f->writeVector2d(vektor2);
        }
        return f->filerStatus();
    }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f)
    {
        SLegacyPolja p = *this;
        if (Acad::ErrorStatus es = f->readInt32(&p.verzija)) return es;
        if (p.verzija < 1 || p.verzija > 2) return Acad::eMakeMeProxy;
        f->readDouble(&p.broj);
        f->readBytes(p.matrica, sizeof p.matrica);
        f->readPoint3d(&p.tacka);
        f->readVector3d(&p.vektor);
        f->readHardPointerId(&p.id);
        if (p.verzija >= 2)
        {
            f->readPoint2d(&p.tacka2);
            f->readVector2d(&p.vektor2);
        }
        if (f->filerStatus() != Acad::eOk) return f->filerStatus();
        *this = p;
        return Acad::eOk;
    }
};
// A text field: the first byte gives its length n (1 to 256), the rest its bytes. The text
// read stays within its buffer of n characters and ends there; written again it fills exactly
// n bytes and reads back the same.
void AnsiTekst(const std::string& bytes)
{
    if (bytes.empty()) return;
    const int n = (uint8_t)bytes[0] + 1;
    AcDbDwgFiler filer(std::vector<BYTE>(bytes.begin() + 1, bytes.end()));
    std::vector<wchar_t> tekst((size_t)n, L'#');
    const Acad::ErrorStatus es = ReadAnsiString(&filer, tekst.data(), n);
    fuzz::Check(std::wmemchr(tekst.data(), L'\0', tekst.size()) != nullptr,
                "a text read is not ended within its buffer");
    if (es != Acad::eOk) return;
    AcDbDwgFiler pisac;
    fuzz::Check(WriteAnsiString(&pisac, tekst.data(), n) == Acad::eOk && pisac.bytes().size() == (size_t)n,
                "a text read does not write its field");
    AcDbDwgFiler citac(pisac.bytes());
    std::vector<wchar_t> opet((size_t)n, L'#');
    fuzz::Check(ReadAnsiString(&citac, opet.data(), n) == Acad::eOk, "a field written does not read");
    fuzz::Check(std::wstring(opet.data()) == std::wstring(tekst.data()),
                "a field written reads another text");
}

// The legacy objects and entities through their own readers. The object is shared by the
// copies of a row's value.
template <class T> struct SLegacyObjekat
{
    std::shared_ptr<T> o = std::make_shared<T>();

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const { return o->dwgOutFields(f); }
    // The host's own fields come first and are the host's to keep: a record is read into a new
    // object, which replaces the old one only when the read succeeds.
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f)
    {
        auto novi = std::make_shared<T>();
        const Acad::ErrorStatus es = novi->dwgInFields(f);
        if (es == Acad::eOk) o = novi;
        return es;
    }
};

// A concrete legacy entity of the base alone.
class CLegacyEntitet : public S3DbEntity
{
public:
    void SetArraysOwner() override {}
    Acad::ErrorStatus GetExtents(AcGePoint3d&, AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getEndPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};

// A legacy polyline entity drawn as it is stored. A record that reads answers the curve
// questions on its shape.
class CLegacyPoly : public S3DbPoly
{
public:
    void SetArraysOwner() override {}
    void GetGeometry(s3poly::ClGePolyline3d& g) const override { GetStoredGeometry(g); }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
    {
        const Acad::ErrorStatus es = S3DbPoly::dwgInFields(f);
        if (es == Acad::eOk)
        {
            double kraj = 0;
            AcGePoint3d p;
            AcGePoint3d dole, gore;
            if (getEndParam(kraj) == Acad::eOk) getPointAtParam(kraj / 2, p);
            GetExtents(dole, gore);
        }
        return es;
    }
};

// The drawn bars, their specifier base among them. A record that reads is shaped, counted and
// labelled outside any drawing: without their position they have no hooks nor bar data.
template <class T> class CLegacyCrtanaSipka : public T
{
public:
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
    {
        const Acad::ErrorStatus es = T::dwgInFields(f);
        if (es == Acad::eOk)
        {
            s3poly::ClGePolyline3d g;
            this->GetGeometry(g);
            this->GetKolicina(1);
            ClKotaSipkeString oznaka;
            this->FillLabelString(oznaka);
            oznaka.Format();
        }
        return es;
    }
};
class CLegacySpecifikator : public ClSpecifikatorBase
{
public:
    int IsVisible() const override { return 1; }
    int IsShownByFilter() const override { return 1; }
    int AddStartHook(s3poly::ClGePolyline3d&) const override { return 1; }
    int AddEndHook(s3poly::ClGePolyline3d&) const override { return 1; }
    int GetTipKukePocetak() const override { return 0; }
    int GetTipKukeKraj() const override { return 0; }
    AcDbObjectId ChangePozicija(const AcDbObjectId&, int) override { return m_ParentId; }
    AcDbObjectId GetEntityId() const override { return AcDbObjectId(); }
    void SetEntityId(const AcDbObjectId&) override {}
};

// The legacy polyline's record. A record that reads must also measure and walk: its segments
// index only its own vertices.
struct SPolilinija
{
    s3poly::ClGePolyline3d poli;
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const { return poli.dwgOutFields(f); }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f)
    {
        const Acad::ErrorStatus es = poli.dwgInFields(f);
        if (es == Acad::eOk)
        {
            AcGeDoubleArray duzine;
            poli.GetLengths(duzine, nullptr);
            poli.GetExtents();
            poli.IsClosed();
        }
        return es;
    }
};

// Concrete positions of the two bases alone.
class CPozicijaMreze : public ClPozicijaMrezeBase
{
public:
    int GetRedniBroj() const override { return 0; }
    int GetVidljiv() const override { return 1; }
};
class CPozicijaSipkeBaza : public ClPozicijaSipkeBase
{
public:
    int Konstantna() const override { return 1; }
};

// FiLib.dat: whatever it holds, every name read is ended within its 16 characters, the masses
// of every grade can be asked, and what was read is the file's, nothing beyond it.
void FiLibFajl(const std::string& bytes)
{
    ClFiLib lib;
    lib.LoadFrom(bytes, L"FiLib.dat");
    size_t zapisa = 0;
    for (const ClFiLib_Std& s : lib.Standards())
        for (const ClFiLib_VA& g : s.m_Celici)
            for (const ClFi& f : g.m_Fi)
            {
                ++zapisa;
                fuzz::Check(std::wcslen(f.GetName()) <= 16, "a diameter's name is not ended");
            }
    // Each record takes 48 bytes of the file, unless the tables filled in after damage.
    fuzz::Check(zapisa * 48 <= bytes.size() || lib.Standards().size() >= 9,
                "more records than the file holds");
    for (const ClFiLib_Std& s : std::vector<ClFiLib_Std>(lib.Standards()))
        for (const ClFiLib_VA& g : s.m_Celici)
            lib.GetMass(s.m_nStandard, g.m_nCelik, 1.0);
}

// A section element that reads keeps its comment within the reader's buffer and has a box
// exactly when it has points.
class CPresek : public ClElemPPresek
{
public:
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
    {
        const Acad::ErrorStatus es = ClElemPPresek::dwgInFields(f);
        if (es == Acad::eOk)
        {
            std::vector<wchar_t> bafer(kMaxKomentar + 1, L'#');
            GetKomentar(bafer.data());
            fuzz::Check(std::wmemchr(bafer.data(), L'\0', bafer.size()) != nullptr,
                        "a comment overruns its buffer");
            AcGePoint3d dole, gore;
            fuzz::Check((GetExtents(dole, gore) == Acad::eOk) == !GetPresek().empty(),
                        "a box without points");
            fuzz::Check(GetWorldPoints().length() == (int)GetPresek().size(), "points lost in the drawing");
        }
        return es;
    }
};

struct SIdNiz
{
    ClIdArray niz;
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const { return niz.dwgOutFields(f); }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f) { return niz.dwgInFields(f); }
};

// A series stretch's record; one that reads takes a new length and spacing without a count
// divided by a zero spacing.
struct SSegmentSerije
{
    ClSegSer seg;
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const { return seg.dwgOutFields(f); }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f)
    {
        const Acad::ErrorStatus es = seg.dwgInFields(f);
        if (es == Acad::eOk)
        {
            ClSegSer kopija = seg;
            kopija.SetDuzina(kopija.m_dDuzina * 0.5);
            kopija.SetRazmak(kopija.m_dRazmak * 3);
        }
        return es;
    }
};

// A segment function's record; one that reads answers its shape questions, gives the segment
// of intermediate bars and takes its own quadrilateral again, whatever the polyline holds.
struct SSegmentnaFunkcija
{
    ClSegFunc f;
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const { return f.dwgOutFields(filer); }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer)
    {
        const Acad::ErrorStatus es = f.dwgInFields(filer);
        if (es == Acad::eOk)
        {
            f.IsConstant();
            f.IsRotating();
            double a, alfa, b, beta, h0, h2, e;
            f.GetParams(a, alfa, b, beta, h0, h2, e);
            int rotira = 0;
            f.GetParamsConstant(a, alfa, h0, e, rotira);
            AcGeLineSeg3d seg;
            for (double i : {0.0, 1.0, 2.0, 3.0})
                f.Intersect(i, 3, seg);
            f.GetLengthAt(1, 0);
            ClSegFunc kopija = f;
            kopija.SetFromPolyline(f.GetPolyline());
        }
        return es;
    }
};

// The rows of one class with the records of its older versions as further seeds.
template <class T>
void AddLegacyCases(std::vector<fuzz::SRecordCase>& cases, const std::string& name,
                    std::vector<fuzz::SSeed> stariji)
{
    const size_t prvi = cases.size();
    fuzz::AddRecordCases<T>(cases, name);
    auto seeds = cases[prvi].seeds;
    cases[prvi].seeds = [seeds, stariji]
    {
        std::vector<fuzz::SSeed> sve = seeds();
        sve.insert(sve.end(), stariji.begin(), stariji.end());
        return sve;
    };
}

std::string I32(int32_t v)
{
    return std::string(reinterpret_cast<const char*>(&v), 4);
}
std::string Prazno(size_t n)
{
    return std::string(n, '\0');
}
// The identity matrix as 128 bytes.
std::string Jedinicna()
{
    std::string m;
    for (int i = 0; i < 16; ++i)
    {
        const double v = i % 5 == 0 ? 1.0 : 0.0;
        m.append(reinterpret_cast<const char*>(&v), 8);
    }
    return m;
}
// The host's fields of a new entity: owner, layer "0", colour 256, linetype "ByLayer".
std::string EntitetDomacin()
{
    CLegacyEntitet e;
    AcDbDwgFiler f;
    e.AcDbCurve::dwgOutFields(&f);
    return std::string(f.bytes().begin(), f.bytes().end());
}
// A concrete series of the base alone. A record that reads hands out its stretches and text and
// writes itself again as it was read.
class CLegacySerija : public ClSerija
{
public:
    int GetBrojSipki(int) const override { return 0; }
    double GetUkupnaDuzina() const override { return 0; }
    int GetBrojStrana() const override { return 1; }
    AcDbObjectId& ChangePozicija(AcDbObjectId& out, const AcDbObjectId&, int) override { return out; }
    int GetTipSerije() const override { return 0; }
    s3poly::ClGePolyline3d& GetGeometrija(s3poly::ClGePolyline3d& out) const override { return out; }
    void SetGeometrija(s3poly::ClGePolyline3d) override {}
    s3poly::ClGePolyline3d& GetOblikSipke(s3poly::ClGePolyline3d& out, int& prati) const override
    {
        prati = 0;
        return out;
    }
    int PrilagodiPoziciji(const ClPozicijaSipkeBase*, const AcGeMatrix3d&) override { return 0; }
    Acad::ErrorStatus GetExtents(AcGePoint3d&, AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getEndPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
    {
        const Acad::ErrorStatus es = ClSerija::dwgInFields(f);
        if (es == Acad::eOk)
        {
            std::vector<ClSegSer> segmenti;
            GetSegments(segmenti);
            wchar_t naziv[64];
            GetNaziv(naziv);
            fuzz::Check(std::wmemchr(naziv, L'\0', 64) != nullptr, "a series' text is not ended");
            AcDbDwgFiler pisac;
            fuzz::Check(dwgOutFields(&pisac) == Acad::eOk, "a series read does not write");
            CLegacySerija opet;
            AcDbDwgFiler citac(pisac.bytes());
            fuzz::Check(opet.ClSerija::dwgInFields(&citac) == Acad::eOk, "a series written does not read");
            std::vector<ClSegSer> opetSegmenti;
            opet.GetSegments(opetSegmenti);
            fuzz::Check(opetSegmenti.size() == segmenti.size(), "a series written reads other stretches");
        }
        return es;
    }
};

// A variable bar position whose record reads gives the shape of its bars at both ends and in
// the middle of a series.
class CLegacyVarPozicija : public ClVarPozicijaSipke
{
public:
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
    {
        const Acad::ErrorStatus es = ClVarPozicijaSipke::dwgInFields(f);
        if (es == Acad::eOk)
        {
            fuzz::Check(GetSegFuncCount() == GetGeometry().GetSegmentCount(),
                        "a variable position read has no function for each segment");
            s3poly::ClGePolyline3d oblik;
            for (double a : {0.0, 1.0, 2.0})
                GetGeometryAt(oblik, a, 2);
            GetGeometryAt(oblik, 1, 0);
        }
        return es;
    }
};

// A stirrup or dot series whose record reads places its bars, counts them and writes itself
// again as it was read.
template <class T> class CLegacyUzengije : public T
{
public:
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
    {
        const Acad::ErrorStatus es = T::dwgInFields(f);
        if (es == Acad::eOk)
        {
            // A damaged record's bar counts are its own: the places are listed for a sensible one.
            std::vector<ClSegSer> zone;
            this->GetSegments(zone);
            int64_t sipki = 0;
            for (const ClSegSer& z : zone)
                sipki += std::max<int32_t>(z.m_nBroj, 0);
            if (sipki < 100000) this->GetPolozajeSipki();
            // The zones' bar ranges of the drawing, of any counts.
            std::vector<int> prvi, poslednji;
            this->GetOpsegeZona(prvi, poslednji);
            fuzz::Check(prvi.size() == zone.size() && poslednji.size() == zone.size(),
                        "a zone without its range");
            this->GetBrojSipki(0);
            AcGePoint3d p;
            this->GetRefTackuKotneLinije(p);
            AcDbDwgFiler pisac;
            fuzz::Check(this->dwgOutFields(&pisac) == Acad::eOk, "a series read does not write");
            T opet;
            AcDbDwgFiler citac(pisac.bytes());
            fuzz::Check(opet.T::dwgInFields(&citac) == Acad::eOk && citac.position() == pisac.bytes().size(),
                        "a series written does not read");
            T kopija;
            kopija.SetSegments({});
            ClSegFunc funkcija;
            this->ClSerijaUzengija::GetSegFunc(funkcija);
            kopija.SetSegFunc(funkcija);
        }
        return es;
    }
};

// A slab series whose record reads spreads its bars, counts them and writes itself again as it
// was read.
class CLegacyPloca : public ClSerijaUPloci
{
public:
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
    {
        const Acad::ErrorStatus es = ClSerijaUPloci::dwgInFields(f);
        if (es == Acad::eOk)
        {
            for (double t : {0.0, 0.5, 1.0})
            {
                GetTackaNaParametru(t);
                GetSmerNaParametru(t);
            }
            GetSirinaRaspodele();
            GetBrojSipki(0);
            AcGeLineSeg3d sipka;
            for (double t : {0.0, 0.3, 1.0})
                GetSegmentSipke(sipka, t);
            GetSegmentReprezenta(sipka);
            AcDbDwgFiler pisac;
            fuzz::Check(dwgOutFields(&pisac) == Acad::eOk, "a slab series read does not write");
            ClSerijaUPloci opet;
            AcDbDwgFiler citac(pisac.bytes());
            fuzz::Check(opet.dwgInFields(&citac) == Acad::eOk && citac.position() == pisac.bytes().size(),
                        "a slab series written does not read");
            ClSerijaUPloci krug = opet;
            krug.SetCircleRadius(GetTackaNaParametru(0));
        }
        return es;
    }
};

std::string DvaLuka()
{
    s3poly::ClGePolyline3d p;
    p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    p.AppendSegment(AcGeCircArc3d(AcGePoint3d(10, 0, 0), AcGePoint3d(15, 5, 0), AcGePoint3d(20, 0, 0)));
    p.AppendSegment(AcGeCircArc3d(AcGePoint3d(20, 0, 0), AcGePoint3d(25, -5, 0), AcGePoint3d(30, 0, 0)));
    p.SetLCS(AcGeMatrix3d::rotation(0.3, AcGeVector3d(0, 0, 1), AcGePoint3d(1, 2, 0)));
    AcGeVector3d a(0, 1, 0), b(-1, 0, 0);
    p.SetAxes(a, b);
    AcDbDwgFiler f;
    p.dwgOutFields(&f);
    return std::string(f.bytes().begin(), f.bytes().end());
}
} // namespace

namespace fuzz
{
std::vector<SRecordCase> LegacyRecords()
{
    std::vector<SRecordCase> cases;
    AddRecordCases<SLegacyPolja>(cases, "fields");
    AddRecordCases<SLegacyPolja>(cases, "fields-v1",
                                 []
                                 {
                                     SLegacyPolja p;
                                     p.verzija = 1;
                                     return p;
                                 });
    // "Ploča ćošak" in code page 1250, in a field of 16 bytes.
    static const std::string kPloca =
        std::string(1, '\x0f') + "Plo\xe8" + "a \xe6" + "o\x9a" + "ak" + std::string(5, '\0');
    cases.push_back({"ansi-text", AnsiTekst, [] { return std::vector<SSeed>{{"ansi-text", kPloca}}; }});
    // Object base version 1 (no time), the counter version 1 (no dictionary id), the entity
    // base versions 2 and 3.
    const std::string objekat1 = Prazno(8) + I32(1) + Prazno(8);
    AddLegacyCases<SLegacyObjekat<S3DbObject>>(cases, "object", {{"object-v1.dwg", objekat1}});
    AddLegacyCases<SLegacyObjekat<ClId>>(cases, "counter", {{"counter-v1.dwg", objekat1 + I32(1) + I32(7)}});
    const std::string matrice = Jedinicna() + Jedinicna() + Prazno(8);
    AddLegacyCases<SLegacyObjekat<CLegacyEntitet>>(
        cases, "entity",
        {{"entity-v2.dwg", EntitetDomacin() + I32(2) + matrice},
         {"entity-v3.dwg", EntitetDomacin() + I32(3) + I32(0) + matrice}});
    AddLegacyCases<SIdNiz>(cases, "id-array",
                           {{"id-array-3.dwg", I32(1) + Prazno(8) + I32(3) + Prazno(24) + I32(2)}});
    // The root of versions 2 (no title, filter nor ids) and 5 (the filter and two ids), each
    // with standard 4 and an empty formwork array; the formwork of versions 1 (name, quantity,
    // bar positions), 2 (the visible flag) and 3 (the mesh positions).
    const std::string objekat2 = Prazno(8) + I32(2) + I32(1000) + Prazno(8);
    const std::string skala = []
    {
        std::string m;
        for (int i = 0; i < 16; ++i)
        {
            const double v = i == 15 ? 1.0 : i % 5 == 0 ? 0.04 : 0.0;
            m.append(reinterpret_cast<const char*>(&v), 8);
        }
        return m;
    }();
    const std::string korenRep =
        I32(3) + I32(4) + skala + I32(1) + I32(4) + I32(1) + Prazno(8) + I32(0) + I32(-1);
    AddLegacyCases<SLegacyObjekat<ClS3App>>(
        cases, "root",
        {{"root-v2.dwg", objekat2 + I32(2) + korenRep},
         {"root-v5.dwg", objekat2 + I32(5) + I32(0) + I32(3) + Prazno(16) + korenRep}});
    const std::string prazanNiz = I32(1) + Prazno(8) + I32(0) + I32(-1);
    std::string naziv = "Temelj";
    naziv.resize(64, '\0');
    AddLegacyCases<SLegacyObjekat<ClOplata>>(
        cases, "formwork",
        {{"formwork-v1.dwg", objekat2 + I32(1) + naziv + I32(2) + prazanNiz},
         {"formwork-v2.dwg", objekat2 + I32(2) + I32(0) + naziv + I32(2) + prazanNiz},
         {"formwork-v3.dwg", objekat2 + I32(3) + prazanNiz + I32(1) + naziv + I32(2) + prazanNiz}});
    // The polyline of a line and two arcs under a turned frame (its test's fixture).
    AddLegacyCases<SPolilinija>(cases, "polyline", {{"polyline-two-arcs.dwg", DvaLuka()}});
    // The positions: the mesh base's only version; the bar position base and the constant bar
    // position of versions 4 (no visible flag), 6 (a list of reactor ids) and 7 (no diameter
    // record).
    AddLegacyCases<SLegacyObjekat<CPozicijaMreze>>(cases, "mesh-position", {});
    const std::string poliDuz = DvaLuka();
    auto pozicija = [&](int verzija)
    {
        std::string b = objekat2 + I32(verzija);
        if (verzija == 6) b += I32(1) + Prazno(8) + I32(1) + Prazno(8) + I32(0);
        if (verzija >= 5) b += I32(1);
        const double d = 1.2;
        b += I32(-1) + I32(3) + I32(1) + std::string(reinterpret_cast<const char*>(&d), 8);
        for (int32_t v : {0, 1, 1, 0, 0, -1})
            b += I32(v);
        return b + prazanNiz + prazanNiz + prazanNiz + poliDuz;
    };
    AddLegacyCases<SLegacyObjekat<CPozicijaSipkeBaza>>(cases, "bar-position-base",
                                                       {{"bar-position-base-v4.dwg", pozicija(4)}});
    AddLegacyCases<SLegacyObjekat<ClPozicijaSipke>>(
        cases, "bar-position",
        {{"bar-position-v4.dwg", pozicija(4) + I32(1) + prazanNiz},
         {"bar-position-v6.dwg", pozicija(6) + I32(1) + prazanNiz},
         {"bar-position-v7.dwg", pozicija(7) + I32(1) + prazanNiz}});
    // FiLib.dat: one standard of one grade of two diameters.
    std::string fiLib = std::string(1, '\x01') + I32(4) + std::string(1, '\x02') + I32(0);
    for (double d : {1.0, 1.2})
    {
        std::string zapis(32, '\0');
        zapis[0] = '1';
        zapis[2] = d == 1.0 ? '0' : '2';
        const double m = d == 1.0 ? 0.617 : 0.888;
        zapis.append(reinterpret_cast<const char*>(&d), 8).append(reinterpret_cast<const char*>(&m), 8);
        fiLib += zapis;
    }
    cases.push_back({"filib", FiLibFajl, [fiLib] { return std::vector<SSeed>{{"filib.dat", fiLib}}; }});
    // The bar dimension label: its text and label points, its kind and two labelled ids.
    const std::string entitet4 = EntitetDomacin() + I32(4) + I32(0) + I32(1) + matrice;
    const std::string tacke = []
    {
        std::string b;
        for (double v : {1.0, 2.0, 0.0, 0.0, 1.0, 0.0, 4.0, 5.0, 0.0})
            b.append(reinterpret_cast<const char*>(&v), 8);
        return b;
    }();
    AddLegacyCases<SLegacyObjekat<ClKotaSipke>>(
        cases, "bar-label",
        {{"bar-label-two-ids.dwg", entitet4 + I32(1) + tacke + I32(0) + I32(2) + Prazno(16)}});
    // The polyline entity of a line and two arcs.
    AddLegacyCases<SLegacyObjekat<CLegacyPoly>>(
        cases, "polyline-entity", {{"polyline-entity-two-arcs.dwg", entitet4 + I32(1) + DvaLuka()}});
    // The series stretch of version 1 (no direction): length 10, spacing 2.5, 5 bars.
    const double deset = 10, razmak = 2.5;
    AddLegacyCases<SSegmentSerije>(
        cases, "series-stretch",
        {{"series-stretch-v1.dwg", I32(1) + std::string(reinterpret_cast<const char*>(&deset), 8) +
                                       std::string(reinterpret_cast<const char*>(&razmak), 8) + I32(5)}});
    // The segment function of a fan: its ends on quarter circles about the origin.
    {
        SSegmentnaFunkcija lepeza;
        const double r2 = std::sqrt(2.0);
        s3poly::ClGePolyline3d p;
        p.AppendSegment(AcGeCircArc3d(AcGePoint3d(2, 0, 0), AcGePoint3d(r2, r2, 0), AcGePoint3d(0, 2, 0)));
        p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 2, 0), AcGePoint3d(0, 6, 0)));
        p.AppendSegment(
            AcGeCircArc3d(AcGePoint3d(0, 6, 0), AcGePoint3d(3 * r2, 3 * r2, 0), AcGePoint3d(6, 0, 0)));
        p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(6, 0, 0), AcGePoint3d(2, 0, 0)));
        lepeza.f.SetFromPolyline(p);
        AcDbDwgFiler f;
        lepeza.WriteToDWG(&f);
        AddLegacyCases<SSegmentnaFunkcija>(
            cases, "segment-function",
            {{"segment-function-fan.dwg", std::string(f.bytes().begin(), f.bytes().end())}});
    }
    // The drawn bars over the polyline entity of a line and two arcs: the instance of versions 3
    // (no text) and 5 (no label switch), the representative of version 4 (no offset nor sides)
    // with hook kinds 1 and 0, and the specifier base.
    auto sipka = [&](int verzija)
    {
        std::string b = entitet4 + I32(1) + DvaLuka() + I32(verzija);
        if (verzija >= 6) b += I32(1);
        if (verzija >= 5) b += Prazno(24) + I32(1);
        if (verzija >= 4) b += "R" + Prazno(63);
        for (int32_t v : {0, 0, 3, 1, 0, 1, 0})
            b += I32(v);
        return b + prazanNiz;
    };
    AddLegacyCases<SLegacyObjekat<CLegacyCrtanaSipka<ClInstanca>>>(
        cases, "instance", {{"instance-v3.dwg", sipka(3) + I32(1)}, {"instance-v5.dwg", sipka(5) + I32(1)}});
    AddLegacyCases<SLegacyObjekat<CLegacyCrtanaSipka<ClReprezent>>>(
        cases, "representative", {{"representative-v4.dwg", sipka(4) + I32(1) + I32(1) + I32(0)}});
    AddLegacyCases<SLegacyObjekat<CLegacyCrtanaSipka<CLegacySpecifikator>>>(
        cases, "specifier-base", {{"specifier-base-six.dwg", sipka(6) + I32(1)}});
    // The mesh types and the mesh positions: the typical mesh, a position's entry of one type,
    // and a position of two types with its child lists. A type that reads equals its copy; a
    // position that reads equals itself and answers its isotropy.
    struct STipskaMreza
    {
        TipskaMreza tip;
        Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const { return tip.dwgOutFields(f); }
        Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f)
        {
            const Acad::ErrorStatus es = tip.dwgInFields(f);
            if (es == Acad::eOk)
            {
                // Compared as written: a value read may be NaN, which equals nothing.
                AcDbDwgFiler procitan, kopija;
                fuzz::Check(tip.IsIzotropna() >= 0 && tip.dwgOutFields(&procitan) == Acad::eOk &&
                                TipskaMreza(tip).dwgOutFields(&kopija) == Acad::eOk &&
                                procitan.bytes() == kopija.bytes(),
                            "a type read is not itself");
            }
            return es;
        }
    };
    struct STipMreze
    {
        ClTipMreze tip;
        Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const { return tip.dwgOutFields(f); }
        Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f) { return tip.dwgInFields(f); }
    };
    struct SPozicijaMreze : SLegacyObjekat<ClPozicijaMreze>
    {
        Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f)
        {
            const Acad::ErrorStatus es = SLegacyObjekat<ClPozicijaMreze>::ReadFromDWG(f);
            if (es == Acad::eOk)
            {
                // A value read may be NaN, which equals nothing: then the position is not
                // equal to itself either.
                bool sebi = !std::isnan(o->GetB()) && !std::isnan(o->GetL());
                for (const ClTipMreze& t : o->GetMeshTypes())
                    sebi = sebi && t == t;
                fuzz::Check(o->IsEqualTo(*o) == (sebi ? 1 : 0), "a position read differs from itself");
                o->AreAllTypesIsotropic();
            }
            return es;
        }
    };
    AddLegacyCases<STipskaMreza>(cases, "mesh-type", {});
    AddLegacyCases<STipMreze>(cases, "mesh-type-entry", {});
    std::string dvaTipa = objekat2 + I32(1) + I32(1) + I32(4) + I32(0) + I32(1);
    for (double v : {215.0, 455.0, 15.0, 75.0})
        dvaTipa.append(reinterpret_cast<const char*>(&v), 8);
    dvaTipa += I32(2);
    for (int i = 0; i < 2; ++i)
    {
        AcDbDwgFiler f;
        ClTipMreze(TipskaMreza(), i + 1).dwgOutFields(&f);
        dvaTipa.append(f.bytes().begin(), f.bytes().end());
    }
    dvaTipa += I32(1) + Prazno(8) + I32(1) + Prazno(8) + I32(0) + prazanNiz;
    AddLegacyCases<SPozicijaMreze>(cases, "mesh-position-types", {{"mesh-position-two-types.dwg", dvaTipa}});
    // The series base of versions 3 (no text, no dimension line flag) and 4 (no text), each with
    // one stretch of version 1.
    {
        const std::string entitet = EntitetDomacin() + I32(4) + I32(1000) + I32(1) + matrice;
        const double duzina = 10, korak = 2.5;
        const std::string potez = I32(1) + std::string(reinterpret_cast<const char*>(&duzina), 8) +
                                  std::string(reinterpret_cast<const char*>(&korak), 8) + I32(5);
        const std::string zastavice = I32(1) + I32(0) + I32(1) + I32(1) + potez;
        AddLegacyCases<SLegacyObjekat<CLegacySerija>>(
            cases, "series-base",
            {{"series-base-v3.dwg", entitet + I32(3) + zastavice},
             {"series-base-v4.dwg", entitet + I32(4) + I32(1) + zastavice}});
    }
    // The variable bar position of a line and two arcs, a segment function for each.
    {
        SLegacyObjekat<CLegacyVarPozicija> var;
        s3poly::ClGePolyline3d oblik;
        oblik.AppendPoint(AcGePoint3d(0, 0, 0));
        oblik.AppendPoint(AcGePoint3d(10, 0, 0));
        oblik.AppendSegment(
            AcGeCircArc3d(AcGePoint3d(10, 0, 0), AcGePoint3d(15, 5, 0), AcGePoint3d(20, 0, 0)));
        std::vector<ClSegFunc> funkcije(2);
        funkcije[0].SetFromParams(10, 1.5707963267948966, 30, 1.5707963267948966, 0, 0, 10);
        funkcije[1].SetFromParams(10, 1.5707963267948966, 20, 1.5707963267948966, 0, 0, 10);
        funkcije[1].SetTip(1);
        var.o->SetGeometryAndSegFuncs(oblik, funkcije);
        AcDbDwgFiler f;
        var.WriteToDWG(&f);
        AddLegacyCases<SLegacyObjekat<CLegacyVarPozicija>>(
            cases, "variable-position",
            {{"variable-position-line-arc.dwg", std::string(f.bytes().begin(), f.bytes().end())}});
    }
    // The stirrup series of versions 1 to 3 and the dot series of versions 1 and 2, over a series
    // base of one zone and the quadrilateral of bars 40 high along 50.
    {
        ClSerijaUzengija u;
        {
            ClSegSer zona;
            zona.SetDuzina(50);
            zona.SetRazmak(10);
            u.SetSegments({zona});
            ClSegFunc f;
            s3poly::ClGePolyline3d q;
            for (const AcGePoint3d& t : {AcGePoint3d(0, 0, 0), AcGePoint3d(50, 0, 0), AcGePoint3d(50, 40, 0),
                                         AcGePoint3d(0, 40, 0), AcGePoint3d(0, 0, 0)})
                q.AppendPoint(t);
            f.SetFromPolyline(q);
            u.SetSegFunc(f);
        }
        AcDbDwgFiler b, sf;
        u.ClSerija::dwgOutFields(&b);
        ClSegFunc f;
        u.ClSerijaUzengija::GetSegFunc(f);
        f.dwgOutFields(&sf);
        const std::string baza(b.bytes().begin(), b.bytes().end());
        const double pomak[3] = {0, 5, 0};
        const std::string kraj = std::string(reinterpret_cast<const char*>(pomak), 24) + I32(1) + I32(0) +
                                 I32(0) + std::string(sf.bytes().begin(), sf.bytes().end());
        AddLegacyCases<SLegacyObjekat<CLegacyUzengije<ClSerijaUzengija>>>(
            cases, "stirrup-series",
            {{"stirrup-series-v1.dwg", baza + I32(1) + kraj},
             {"stirrup-series-v2.dwg", baza + I32(2) + I32(0) + kraj},
             {"stirrup-series-v3.dwg", baza + I32(3) + I32(1) + I32(0) + kraj}});
        const std::string uzengija = baza + I32(4) + I32(1) + I32(0) + I32(0) + kraj;
        AddLegacyCases<SLegacyObjekat<CLegacyUzengije<ClSerijaTackica>>>(
            cases, "dot-series",
            {{"dot-series-v1.dwg", uzengija + I32(1) + I32(1)},
             {"dot-series-v2.dwg", uzengija + I32(2) + I32(0) + I32(1)}});
    }
    // The slab series of versions 4 to 11 along a line of 100 at 30 degrees.
    {
        ClSerijaUPloci p;
        AcDbDwgFiler b;
        p.ClSerija::dwgOutFields(&b);
        const std::string baza(b.bytes().begin(), b.bytes().end());
        auto D = [](double v) { return std::string(reinterpret_cast<const char*>(&v), 8); };
        s3poly::ClGePolyline3d linija;
        linija.AppendPoint(AcGePoint3d(0, 0, 0));
        linija.AppendPoint(AcGePoint3d(100, 0, 0));
        AcDbDwgFiler l, prazna;
        linija.dwgOutFields(&l);
        s3poly::ClGePolyline3d().dwgOutFields(&prazna);
        const std::string tacka = D(1) + D(2) + D(0), vektor = D(1) + D(0) + D(0);
        const std::string rep = tacka + vektor + I32(0) + std::string(l.bytes().begin(), l.bytes().end()) +
                                D(0.5) + D(0.4) + D(0) + D(0.5235987755982988) + I32(0) + I32(100) + I32(1) +
                                vektor + Jedinicna();
        auto Zapis = [&](int v)
        {
            std::string z = baza + I32(v);
            if (v >= 10) z += I32(1);
            if (v >= 9) z += I32(1);
            if (v >= 8) z += I32(0);
            if (v >= 7) z += D(0.2) + D(0.8);
            if (v >= 6) z += I32(0) + std::string(prazna.bytes().begin(), prazna.bytes().end());
            if (v >= 5) z += I32(2);
            return z + rep;
        };
        AddLegacyCases<SLegacyObjekat<CLegacyPloca>>(cases, "slab-series",
                                                     {{"slab-series-v4.dwg", Zapis(4)},
                                                      {"slab-series-v6.dwg", Zapis(6)},
                                                      {"slab-series-v9.dwg", Zapis(9)},
                                                      {"slab-series-v11.dwg", Zapis(11)},
                                                      {"slab-series-v5.dwg", Zapis(5)},
                                                      {"slab-series-v7.dwg", Zapis(7)},
                                                      {"slab-series-v8.dwg", Zapis(8)},
                                                      {"slab-series-v10.dwg", Zapis(10)}});
    }
    // The cross-section element of versions 1 (points and flag) and 2 (the label, no comment).
    {
        const std::string presek = entitet4 + I32(2) + I32(0);
        const std::string tacke2 = I32(2) + tacke.substr(0, 48) + I32(1);
        AddLegacyCases<SLegacyObjekat<CPresek>>(
            cases, "section-element",
            {{"section-element-v1.dwg", presek + I32(1) + tacke2},
             {"section-element-v2.dwg",
              presek + I32(2) + tacke2 + I32(3) + tacke.substr(0, 48) + I32(1) + tacke.substr(48)}});
    }
    // The specifier of versions 1 (no count nor flags) and 4 over the specifier base, one label
    // point each. A record that reads is shaped, labelled and lettered outside a drawing.
    {
        class CLegacySpecifikatorZapis : public CLegacyCrtanaSipka<ClSpecifikator>
        {
        public:
            Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
            {
                const Acad::ErrorStatus es = CLegacyCrtanaSipka<ClSpecifikator>::dwgInFields(f);
                if (es == Acad::eOk)
                {
                    ClKotaSipkeString oznaka;
                    FillLabelText(oznaka, 1);
                    AcDbIntArray segmenti;
                    std::vector<char> slova;
                    GetShapeLetters(segmenti, slova);
                    fuzz::Check(GetSegmentLabelPointCount() <= ClSpecifikator::kMaxLabelPoints,
                                "a specifier holds more label points than its cap");
                }
                return es;
            }
        };
        const std::string osnova = sipka(6) + I32(1);
        const std::string rep = Prazno(8) + tacke.substr(0, 48) + I32(1) + tacke.substr(48);
        AddLegacyCases<SLegacyObjekat<CLegacySpecifikatorZapis>>(
            cases, "specifier",
            {{"specifier-v1.dwg", osnova + I32(1) + rep},
             {"specifier-v4.dwg", osnova + I32(4) + I32(1) + I32(2) + I32(0) + rep}});
    }
    // The mesh sheet of versions 1 (items from the dropped int32 on) and 3 (label point, flags,
    // mark), each a whole 215 x 455 sheet. A sheet that reads answers its segments, diagonal and
    // mark.
    {
        struct STabla
        {
            ClTabla t;
            Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const { return t.dwgOutFields(f); }
            Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f)
            {
                ClTabla novi;
                const Acad::ErrorStatus es = novi.dwgInFields(f);
                if (es != Acad::eOk) return es;
                t = novi;
                ClTabla probni = novi;
                for (int k : {0, 1, 5, probni.GetSegmentCount(), probni.GetSegmentCount() + 1})
                    delete probni.GetSegmentGeometry(k, 0);
                probni.GetDiagonal(1);
                SOznakeTabli oznake;
                probni.AssignMark(oznake, 1, 1, 2);
                probni.AssignMark(oznake, 0, 0, 1);
                return es;
            }
        };
        auto D = [](double v) { return std::string(reinterpret_cast<const char*>(&v), 8); };
        std::string slika = I32(5);
        for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 455.0}, {215.0, 455.0}, {215.0, 0.0}, {0.0, 0.0}})
            slika += D(x) + D(y);
        slika += I32(0);
        const std::string rep =
            I32(2) + I32(3) + I32(0) + D(0) + D(0) + I32((int32_t)slika.size()) + slika + Jedinicna();
        AddLegacyCases<STabla>(
            cases, "mesh-sheet",
            {{"mesh-sheet-v1.dwg", I32(1) + I32(77) + rep},
             {"mesh-sheet-v3.dwg", I32(3) + D(60) + D(40) + D(0) + I32(2) + I32(4) + I32(99) + rep}});
    }
    // The mesh of versions 1 (no start overlap) and 3 (one whole sheet) over a 500 x 300 area. A
    // mesh that reads answers its extents and markers and tiles its area with sheets of a third
    // of its size.
    {
        struct CLegacyMreza : ClMreza
        {
            Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
            {
                const Acad::ErrorStatus es = ClMreza::dwgInFields(f);
                if (es != Acad::eOk) return es;
                AcGePoint3d a, b;
                GetExtents(a, b);
                for (Adesk::LongPtr marker : {0, 1, 6, 1000})
                    FindSheetOfMarker(marker);
                s3kernel::KernelBox2d okvir;
                try
                {
                    GetArea().GetBoundingBox(okvir);
                }
                catch (const char*)
                {
                    return es;
                }
                const double strana = std::max(okvir.x2 - okvir.x1, okvir.y2 - okvir.y1) / 3 + 1;
                s3kernel::ClCppArray<ClTabla> tabele;
                if (std::isfinite(strana) && strana < 1e6) PoplocajMrezu(*this, strana, strana, tabele);
                return es;
            }
        };
        auto D = [](double v) { return std::string(reinterpret_cast<const char*>(&v), 8); };
        ClMreza prazna;
        AcDbDwgFiler b;
        prazna.S3DbEntity::dwgOutFields(&b);
        std::string slika = I32(5);
        for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 300.0}, {500.0, 300.0}, {500.0, 0.0}, {0.0, 0.0}})
            slika += D(x) + D(y);
        slika += I32(0);
        const std::string opcije = D(15) + D(25) + D(1) + I32(1) + I32(0) + I32(1) + I32(1) + D(5) + D(5) +
                                   D(0) + D(1) + D(0) + D(0) + D(0) + D(1) + D(0) + D(0) +
                                   I32((int32_t)slika.size()) + slika + Jedinicna();
        AcDbDwgFiler list;
        ClTabla().dwgOutFields(&list);
        const std::string baza(b.bytes().begin(), b.bytes().end());
        AddLegacyCases<SLegacyObjekat<CLegacyMreza>>(
            cases, "mesh",
            {{"mesh-v1.dwg", baza + I32(1) + opcije + I32(0)},
             {"mesh-v3.dwg", baza + I32(3) + I32(2) + opcije + I32(1) +
                                 std::string(list.bytes().begin(), list.bytes().end())}});
    }
    // The mesh in cross section of versions 1 and 2 (the line type id) along a trace of 100. One
    // that reads answers its anchor.
    {
        struct CLegacyMrezaUPreseku : ClMrezaUPreseku
        {
            Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
            {
                const Acad::ErrorStatus es = ClMrezaUPreseku::dwgInFields(f);
                if (es == Acad::eOk) GetLabelAnchor();
                return es;
            }
        };
        auto D = [](double v) { return std::string(reinterpret_cast<const char*>(&v), 8); };
        ClMrezaUPreseku prazna;
        s3poly::ClGePolyline3d trag;
        trag.AppendPoint(AcGePoint3d(0, 0, 0));
        trag.AppendPoint(AcGePoint3d(100, 0, 0));
        prazna.SetGeometry(trag);
        AcDbDwgFiler b;
        prazna.S3DbPoly::dwgOutFields(&b);
        const std::string baza(b.bytes().begin(), b.bytes().end());
        const std::string oznaka = D(0.25) + D(50) + D(30) + D(0) + D(0) + D(1) + D(0);
        AddLegacyCases<SLegacyObjekat<CLegacyMrezaUPreseku>>(
            cases, "mesh-in-section",
            {{"mesh-in-section-v1.dwg", baza + I32(1) + oznaka},
             {"mesh-in-section-v2.dwg", baza + I32(2) + Prazno(8) + oznaka}});
    }
    return cases;
}
} // namespace fuzz
