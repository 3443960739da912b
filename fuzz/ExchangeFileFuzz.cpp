// The exchange file of the analysis program: the bytes as a whole file and as a bare data block,
// and the comment the file dialog shows of that block.
// A refused block leaves the record as constructed; a read record has one set index per area in
// each zone, each index inside its zone's sets or -1.
#include "fuzz/Fuzz.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "importcmds/exchange/KomentarRazmene.h"
#include "os/MessageBox.h"
#include "testkit/LoadedFiler.h"
#include "testkit/PisacRazmene.h"

namespace
{
void Check(const CPodaciZaImport& r, int rezultat)
{
    const int oblasti = r.m_nizOblasti.GetSize();
    if (!rezultat)
    {
        fuzz::Check(r.m_nizSipki.GetSize() == 0 && r.m_nizSegmenataOplate.GetSize() == 0 &&
                        r.m_nizSerijaUzengija.GetSize() == 0 && oblasti == 0 &&
                        r.m_nizSkupGornje.GetSize() == 0,
                    "a refused block leaves arrays behind");
        return;
    }
    fuzz::Check(r.m_nizSkupGornje.GetSize() == oblasti && r.m_nizSkupDonje.GetSize() == oblasti,
                "an area without its set indexes");
    for (int i = 0; i < oblasti; ++i)
    {
        const int g = r.m_nizSkupGornje[i], d = r.m_nizSkupDonje[i];
        fuzz::Check((g == -1) != (d == -1), "an area in no zone or in both");
        fuzz::Check(g < r.m_nizSkupovaGornje.GetSize() && d < r.m_nizSkupovaDonje.GetSize(),
                    "a set index past its sets");
    }
}

void WriteSeeds()
{
    for (int tip : {0, 1, 2})
        fuzz::WriteSeed("minimal-" + std::to_string(tip) + ".bin", CPisacRazmene::MinimalniBlok(tip));
    fuzz::WriteSeed("beam.bin", CPisacRazmene::PrimerGrede());
    fuzz::WriteSeed("slab.bin", CPisacRazmene::PrimerPloce());
    const std::filesystem::path path = fuzz::Folder() / "slab.ps4";
    CPisacRazmene::Snimi(CPisacRazmene::PrimerPloce(), fuzz::Wide(path).c_str());
    fuzz::WriteSeed("slab.ps4", fuzz::ReadFile(path));
    // A comment whose length runs far past the data.
    CPisacRazmene dugacak;
    dugacak.Int(0).Int(0).Int(-2).Int(0x7FFFFFFF);
    fuzz::WriteSeed("long-comment.bin", dugacak.bajtovi);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Version errors answer the warning by going on.
    os::ClearMessageBoxLog();
    {
        const std::filesystem::path file = fuzz::InputFile("input.ps4", data, size);
        CPodaciZaImport r;
        Check(r, r.UcitajFajl(CString(fuzz::Wide(file).c_str())));
    }
    CLoadedFiler filer;
    filer.Load(std::string(reinterpret_cast<const char*>(data), size));
    if (filer.open(AFiler::omRead) != AFiler::rOk) return 0;
    CPodaciZaImport r;
    Check(r, r.FromFiler(filer));
    filer.close();
    // The file dialog's comment of the same block.
    if (filer.open(AFiler::omRead) != AFiler::rOk) return 0;
    fuzz::Check(KomentarRazmene(filer).GetLength() <= kNajduziKomentar, "a comment past its limit");
    filer.close();
    return 0;
}
