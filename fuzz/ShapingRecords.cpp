// The row of the file of stored bar-shaping records. A file that does not load leaves the list
// as it was and refuses a save over it; a file that loads, saved again, loads the same records.
#include "fuzz/Records.h"
#include "command/positions/PodaciOblikovanjaSipke.h"

namespace
{
// The angle, the length and the second radius are the same in all records; the keys, the name and
// r1 tell them apart.
CPodaciOblikovanjaSipke Zapis(const wchar_t* kljuc1, const wchar_t* kljuc2, const wchar_t* naziv, double r1)
{
    CPodaciOblikovanjaSipke p;
    p.m_strKljuc1 = kljuc1;
    p.m_strKljuc2 = kljuc2;
    p.m_strNaziv = naziv;
    p.m_dAlfa1 = 2.35;
    p.m_dL1 = 0.1;
    p.m_dR1 = r1;
    p.m_dR2 = 0.048;
    return p;
}

// Equal means the same records in the same order. The name is compared on its own, next to
// JednakiPodaci.
bool Isti(const OCArray<CPodaciOblikovanjaSipke>& a, const OCArray<CPodaciOblikovanjaSipke>& b)
{
    // Comes first, so that b[i] stays in range below.
    if (a.GetSize() != b.GetSize()) return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (!a[i].JednakiPodaci(b[i]) || a[i].GetNaziv() != b[i].GetNaziv()) return false;
    return true;
}

std::vector<fuzz::SSeed> Seeds()
{
    const std::filesystem::path path = fuzz::Folder() / "seed.$bpos";
    const CString file(fuzz::Wide(path).c_str());
    OCArray<CPodaciOblikovanjaSipke> a, b;
    a.Add(Zapis(L"B500B", L"12", L"moj", 0.03));
    a.Add(Zapis(L"B500B", L"12", L"drugi", 0.04));
    b.Add(Zapis(L"", L"", L"bez kljuca", 0.05));
    // Both saves go to one path: the second adds the records of the pair with empty keys to those
    // of the first pair.
    SnimiSacuvanaOblikovanja(file, L"B500B", L"12", a);
    SnimiSacuvanaOblikovanja(file, L"", L"", b);
    return {{"two-pairs.$bpos", fuzz::ReadFile(path)}};
}

void Run(const std::string& bytes)
{
    const std::filesystem::path file = fuzz::Folder() / "input.$bpos";
    fuzz::WriteFile(file, bytes);
    const CString path(fuzz::Wide(file).c_str());

    OCArray<CPodaciOblikovanjaSipke> list, original;
    // A record unlike those in the seed, so a load that changes the list shows up in the
    // comparison.
    original.Add(Zapis(L"B500B", L"12", L"u listi", 0.01));
    list = original;
    const bool loaded = UcitajSacuvanaOblikovanja(path, L"B500B", L"12", list);
    if (!loaded)
    {
        fuzz::Check(Isti(list, original), "a failed load changed the list");
        // The refusal is checked by the result and then by the bytes, since a save could report
        // failure and still have touched the file.
        fuzz::Check(!SnimiSacuvanaOblikovanja(path, L"B500B", L"12", original),
                    "a save went over a damaged file");
        fuzz::CheckEqual(fuzz::ReadFile(file), bytes, "a refused save changed the file");
        return;
    }

    // Saved again under another pair, the pair read keeps its records.
    OCArray<CPodaciOblikovanjaSipke> other;
    // The pair differs from the one loaded in both keys, so this save has no reason to change the
    // records in list.
    other.Add(Zapis(L"S400", L"14", L"drugi par", 0.02));
    fuzz::Check(SnimiSacuvanaOblikovanja(path, L"S400", L"14", other), "a file that loads does not save");
    OCArray<CPodaciOblikovanjaSipke> again;
    // Read into a fresh list, so that what is compared comes from the file alone.
    fuzz::Check(UcitajSacuvanaOblikovanja(path, L"B500B", L"12", again), "a saved file does not load");
    fuzz::Check(Isti(list, again), "a save lost the records of another pair");
}
} // namespace

std::vector<fuzz::SRecordCase> fuzz::ShapingRecords()
{
    return {{"file.$bpos", Run, Seeds}};
}
