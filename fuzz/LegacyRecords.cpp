// The rows of the old generation's classes: their binary records as the drawings of that
// generation hold them. The first row is the layout every such record shares.
#include "fuzz/Records.h"
#include "s3convert/DbSys/AnsiString.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/FiLib.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/IdArray.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/DbSys/S3DbObject.h"
#include "s3convert/DbSys/S3DbPoly.h"
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "s3convert/Series/SegFunc.h"
#include "s3convert/Series/SegSer.h"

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
            fuzz::Check(std::wmemchr(bafer.data(), L'\0', bafer.size()) != nullptr, "a comment overruns its buffer");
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
    // The cross-section element of versions 1 (points and flag) and 2 (the label, no comment).
    {
        const std::string presek = entitet4 + I32(2) + I32(0);
        const std::string tacke2 = I32(2) + tacke.substr(0, 48) + I32(1);
        AddLegacyCases<SLegacyObjekat<CPresek>>(
            cases, "section-element",
            {{"section-element-v1.dwg", presek + I32(1) + tacke2},
             {"section-element-v2.dwg", presek + I32(2) + tacke2 + I32(3) + tacke.substr(0, 48) + I32(1) +
                                            tacke.substr(48)}});
    }
    return cases;
}
} // namespace fuzz
