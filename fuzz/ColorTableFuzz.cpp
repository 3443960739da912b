// The colour table of the true-colour buttons read from the application profile: a whole table
// (80 bytes) with a whole permutation of ranks (20 bytes) is taken as it stands; anything else
// gives the defaults and 0. Either way the ranks stay a permutation of 1 to 20.
// Input: a flags byte (1 the table is stored, 2 the ranks are), the table's length, its bytes,
// then the ranks' bytes.
#include "fuzz/Fuzz.h"
#include "host/CWinApp.h"
#include "os/Registry.h"
#include "uicontrols/ColorBtnST.h"

#include <string>
#include <vector>

namespace
{
typedef std::vector<BYTE> Bytes;

// The buffer that GetProfileBinary hands back belongs to the caller, so its bytes are copied out
// before delete[] frees it.
Bytes Read(const wchar_t* entry)
{
    LPBYTE data = nullptr;
    UINT size = 0;
    if (!AfxGetApp()->GetProfileBinary(L"ColorData", entry, &data, &size))
        fuzz::Fail("a stored value is missing");
    Bytes bytes(data, data + size);
    delete[] data;
    return bytes;
}

void Write(const wchar_t* entry, Bytes bytes)
{
    if (!AfxGetApp()->WriteProfileBinary(L"ColorData", entry, bytes.data(), (UINT)bytes.size()))
        fuzz::Fail("the profile cannot be written");
}

void Clear()
{
    // The result is ignored because the key may not exist yet, as on a first run.
    RegDeleteKeyW(HKEY_CURRENT_USER, (host::ApplicationProfileKey() + L"\\ColorData").c_str());
}

bool IsPermutation(const Bytes& ranks)
{
    if (ranks.size() != 20) return false;
    bool seen[21] = {};
    for (BYTE r : ranks)
    {
        // The range test must come first, since a rank above 20 would index past seen. Twenty
        // ranks within 1 to 20 and no repeat leave none out.
        if (r < 1 || r > 20 || seen[r]) return false;
        seen[r] = true;
    }
    return true;
}

std::string Input(BYTE flags, const Bytes& table, const Bytes& ranks)
{
    std::string s{(char)flags, (char)table.size()};
    s.append(table.begin(), table.end());
    s.append(ranks.begin(), ranks.end());
    return s;
}

struct SDefaults
{
    Bytes table, ranks;
};

// Built once, on the first call, which LLVMFuzzerInitialize makes before any input runs. The
// registry folder is set ahead of the first profile access, and storing right after Reset gives
// the defaults in their stored form.
const SDefaults& Defaults()
{
    static const SDefaults defaults = []
    {
        const std::string folder = (fuzz::Folder() / "registry").string();
        setenv("STV_REGISTRY_DIR", folder.c_str(), 1);
        CColorBtnST::Reset();
        Clear();
        if (CColorBtnST::Store() != 1) fuzz::Fail("the defaults cannot be stored");
        SDefaults d{Read(L"ColorTable"), Read(L"MRU")};
        return d;
    }();
    return defaults;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const SDefaults& d = Defaults();
    if (!fuzz::SeedFolder().empty())
    {
        fuzz::WriteSeed("defaults", Input(3, d.table, d.ranks));
        Bytes reversed = d.ranks;
        // 21 - r turns 1 into 20 and 20 into 1, so the ranks stay a permutation.
        for (BYTE& r : reversed)
            r = (BYTE)(21 - r);
        fuzz::WriteSeed("reversed", Input(3, d.table, reversed));
        fuzz::WriteSeed("no-ranks", Input(1, d.table, {}));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SDefaults& defaults = Defaults();
    if (size < 2) return 0;
    const BYTE flags = data[0];
    // The length byte is cut to what is there: 12 bytes of input with a length of 80 give a table
    // of 10 bytes and no ranks.
    const size_t tableLength = std::min<size_t>(data[1], size - 2);
    const Bytes table(data + 2, data + 2 + tableLength), ranks(data + 2 + tableLength, data + size);

    // The Store of the previous input left both values behind, and without this a clear flag would
    // not mean a missing value.
    Clear();
    if (flags & 1) Write(L"ColorTable", table);
    if (flags & 2) Write(L"MRU", ranks);
    const bool whole = (flags & 3) == 3 && table.size() == 80 && IsPermutation(ranks);
    fuzz::Check(CColorBtnST::Load() == (whole ? 1 : 0), "Load answers wrongly");
    // Storing without a Reset shows what Load left in memory. After a refused load that must be
    // the defaults, even when an earlier input loaded another table.
    fuzz::Check(CColorBtnST::Store() == 1, "the table cannot be stored");
    const Bytes storedTable = Read(L"ColorTable"), storedRanks = Read(L"MRU");
    fuzz::Check(IsPermutation(storedRanks), "the ranks are no permutation");
    fuzz::Check(storedTable == (whole ? table : defaults.table), "the table is not what was read");
    fuzz::Check(storedRanks == (whole ? ranks : defaults.ranks), "the ranks are not what was read");
    return 0;
}
