// The filer file: CFiler::loadfile and CDiskFiler reading a file. A file that does not load
// leaves the filer as it was; a file that loads, saved again, loads the same data and extra
// bytes, and a disk filer reads the same data from it.
#include "fuzz/Fuzz.h"
#include "coresvc/DiskFiler.h"
#include "coresvc/Filer.h"
#include "os/MessageBox.h"

namespace
{
const char kData[] = "filer data";

// A filer holding kData with bookmark 1 at its middle, closed.
void Fill(CFiler& filer)
{
    filer.open(AFiler::omWrite);
    filer.write(kData, 1, 5);
    filer.SetBookmark(1);
    filer.write(kData + 5, 1, sizeof kData - 5);
    filer.close();
}

std::string Data(CFiler& filer)
{
    std::string bytes(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    if (!bytes.empty() && filer.read(bytes.data(), 1, filer.GetEOF()) != AFiler::rOk)
        fuzz::Fail("a loaded filer does not read its own length");
    filer.close();
    return bytes;
}

void WriteSeeds()
{
    CFiler filer;
    Fill(filer);
    CFiler::SSaveInfo info;
    const std::filesystem::path path = fuzz::Folder() / "seed.filer";
    info.path = fuzz::Wide(path).c_str();
    info.extra.Add(0x42);
    filer.savefile(info);
    fuzz::WriteSeed("bookmark-and-extra.filer", fuzz::ReadFile(path));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = fuzz::InputFile("input.filer", data, size);
    const std::wstring path = fuzz::Wide(file);

    CFiler filer, original;
    Fill(filer);
    Fill(original);
    CFiler::SLoadInfo info;
    info.path = path.c_str();
    const AFiler::EResult loaded = filer.loadfile(info);
    os::ClearMessageBoxLog();
    if (loaded != AFiler::rOk)
    {
        fuzz::Check(filer.IsBufferEqualTo(original) == 1, "a failed load changed the data");
        filer.open(AFiler::omRead);
        fuzz::Check(filer.GotoBookmark(1) == AFiler::rOk && filer.GetCurrentPosition() == 5,
                    "a failed load changed the bookmarks");
        filer.close();
        return 0;
    }
    const std::string bytes = Data(filer);

    // A disk filer reads the same data from the file.
    {
        CDiskFiler disk(path.c_str(), CFiler::SSaveInfo::s_lpszDefaultComment);
        fuzz::Check(disk.open(AFiler::omRead) == AFiler::rOk, "a file that loads does not open on disk");
        std::string read(disk.GetEOF(), '\0');
        fuzz::Check(read.empty() || disk.read(read.data(), 1, (LONG)read.size()) == AFiler::rOk,
                    "a disk filer does not read its own length");
        fuzz::CheckEqual(read, bytes, "a disk filer reads other data than a load");
        disk.close();
    }

    // Saved again, the data and the extra bytes load as they were.
    CFiler::SSaveInfo save;
    const std::filesystem::path savedFile = fuzz::Folder() / "saved.filer";
    save.path = fuzz::Wide(savedFile).c_str();
    save.extra.Copy(info.extra);
    fuzz::Check(filer.savefile(save) == AFiler::rOk, "a loaded filer does not save");
    CFiler again;
    CFiler::SLoadInfo againInfo;
    againInfo.path = save.path;
    fuzz::Check(again.loadfile(againInfo) == AFiler::rOk, "a saved filer does not load");
    fuzz::CheckEqual(Data(again), bytes, "a saved filer loads other data");
    fuzz::Check(againInfo.extra.GetSize() == info.extra.GetSize() &&
                    std::equal(info.extra.GetData(), info.extra.GetData() + info.extra.GetSize(),
                               againInfo.extra.GetData()),
                "a saved filer loads other extra bytes");
    return 0;
}
