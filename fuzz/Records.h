// The table of stored records that fuzz_records runs: each group holds the rows of one module,
// each row a class and one of its stored forms (memory filer, DWG filer, DXF text, settings
// file) or a stored file of its own. The first input byte picks the group, the second the row,
// the rest is the record. A failed read must leave the object as it was; a record that reads
// must write back, read again and write the same bytes.
#pragma once

#include "fuzz/Fuzz.h"
#include "testkit/LoadedFiler.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <functional>
#include <string>
#include <vector>

namespace fuzz
{
// A seed of a row: its file name and its record (without the row's selector bytes).
struct SSeed
{
    std::string name;
    std::string bytes;
};

struct SRecordCase
{
    std::string name;
    // Reads the record and checks the promises.
    std::function<void(const std::string&)> run;
    // The records of sample values.
    std::function<std::vector<SSeed>()> seeds;
};

// The rows of each group, in the order of the group byte.
std::vector<SRecordCase> SettingsRecords();
std::vector<SRecordCase> GeometryRecords();
std::vector<SRecordCase> EntityRecords();
std::vector<SRecordCase> ShapingRecords();
std::vector<SRecordCase> DisplayParameters();
std::vector<SRecordCase> WizardRecords();
std::vector<SRecordCase> LegacyRecords();

// What a value writes, or "" with ok false when the write fails.
template <class T> std::string FilerImage(const T& v, bool& ok)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    ok = v.ToFiler(filer);
    filer.close();
    std::string bytes(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    if (!bytes.empty()) filer.read(bytes.data(), 1, filer.GetEOF());
    filer.close();
    return bytes;
}

template <class T> int FilerRead(T& v, const std::string& bytes)
{
    CLoadedFiler filer;
    filer.Load(bytes);
    filer.open(AFiler::omRead);
    const int ok = v.FromFiler(filer);
    filer.close();
    return ok;
}

template <class T> std::string DwgImage(const T& v, bool& ok)
{
    AcDbDwgFiler filer;
    ok = v.WriteToDWG(&filer) == Acad::eOk;
    const std::vector<BYTE>& bytes = filer.bytes();
    return std::string(bytes.begin(), bytes.end());
}

template <class T> bool DwgRead(T& v, const std::string& bytes)
{
    AcDbDwgFiler filer(std::vector<BYTE>(bytes.begin(), bytes.end()));
    return v.ReadFromDWG(&filer) == Acad::eOk;
}

template <class T> std::string DxfImage(const T& v, bool& ok)
{
    AcDbDxfFiler filer;
    ok = v.WriteToDXF(&filer) == Acad::eOk;
    return filer.toText();
}

template <class T> bool DxfRead(T& v, const std::string& text)
{
    std::vector<AcDbDxfFiler::SGroup> groups;
    std::string why;
    if (!AcDbDxfFiler::fromText(text, groups, why)) return false;
    AcDbDxfFiler filer(groups);
    return v.ReadFromDXF(&filer) == Acad::eOk;
}

// The promises for one form: image(v, ok) writes, read(v, bytes) reads.
// exact: the record read back writes the same bytes (else it only has to read back).
// use, if given, is handed each value that was read and written back.
template <class T, class Image, class Read>
void CheckRecord(const std::string& bytes, Image image, Read read, const std::function<T()>& make, bool exact,
                 const std::function<void(T&)>& use = nullptr)
{
    T v = make();
    bool wrote = false;
    const std::string before = image(v, wrote);
    if (!read(v, bytes))
    {
        bool ok = false;
        if (wrote) CheckEqual(image(v, ok), before, "a failed read changed the object");
        return;
    }
    bool ok = false;
    const std::string written = image(v, ok);
    if (!ok) return; // a value the reader takes but the writer refuses: nothing to compare
    if (use) use(v);
    T again = make();
    Check(read(again, written), "what was read and written does not read back");
    if (exact) CheckEqual(image(again, ok), written, "what was read back writes other bytes");
}

// The entry of one form of a class.
template <class T, class Image, class Read>
SRecordCase RecordCase(const std::string& name, Image image, Read read, std::function<T()> make, bool exact)
{
    return {name, [=](const std::string& b) { CheckRecord<T>(b, image, read, make, exact); },
            [=]
            {
                bool ok = false;
                return std::vector<SSeed>{{name, image(make(), ok)}};
            }};
}

// The entries of one class: one for each form it has. make gives the object a read starts
// from (the default value, or a sample when the default cannot be written).
template <class T>
void AddRecordCases(
    std::vector<SRecordCase>& cases, const std::string& name, std::function<T()> make = [] { return T(); },
    bool exact = true)
{
    if constexpr (requires(T & v, const T& c, AFiler& f) {
                      v.FromFiler(f);
                      c.ToFiler(f);
                  })
        cases.push_back(RecordCase<T>(name + ".filer", FilerImage<T>, FilerRead<T>, make, exact));
    if constexpr (requires(T & v, const T& c, AcDbDwgFiler* f) {
                      v.ReadFromDWG(f);
                      c.WriteToDWG(f);
                  })
        cases.push_back(RecordCase<T>(name + ".dwg", DwgImage<T>, DwgRead<T>, make, exact));
    if constexpr (requires(T & v, const T& c, AcDbDxfFiler* f) {
                      v.ReadFromDXF(f);
                      c.WriteToDXF(f);
                  })
        cases.push_back(RecordCase<T>(name + ".dxf", DxfImage<T>, DxfRead<T>, make, exact));
}

// The settings-file form of a list kept in a file: LoadFile and SaveFile of a path, the
// object compared through its filer image.
template <class T>
void AddFileCase(std::vector<SRecordCase>& cases, const std::string& name, std::function<T()> make)
{
    auto image = [](const T& v, bool& ok) { return FilerImage(v, ok); };
    auto read = [](T& v, const std::string& bytes)
    {
        const std::filesystem::path path = Folder() / "settings.file";
        WriteFile(path, bytes);
        return v.LoadFile(Wide(path).c_str());
    };
    cases.push_back({name + ".file",
                     [=](const std::string& b)
                     {
                         T v = make();
                         bool wrote = false;
                         const std::string before = image(v, wrote);
                         if (!read(v, b))
                         {
                             bool ok = false;
                             CheckEqual(image(v, ok), before, "a failed load changed the object");
                             return;
                         }
                         const std::filesystem::path path = Folder() / "saved.file";
                         if (!v.SaveFile(Wide(path).c_str())) return;
                         T again = make();
                         Check(again.LoadFile(Wide(path).c_str()), "a saved file does not load");
                         bool ok = false;
                         CheckEqual(image(again, ok), image(v, wrote), "a saved file loads another value");
                     },
                     [=]
                     {
                         T v = make();
                         const std::filesystem::path path = Folder() / "seed.file";
                         v.SaveFile(Wide(path).c_str());
                         return std::vector<SSeed>{{name + ".file", ReadFile(path)}};
                     }});
}
} // namespace fuzz
