// The rows of the old generation's classes: their binary records as the drawings of that
// generation hold them. The first row is the layout every such record shares.
#include "fuzz/Records.h"
#include "s3convert/DbSys/AnsiString.h"

#include <cstdint>
#include <cstring>
#include <cwchar>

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
    return cases;
}
} // namespace fuzz
