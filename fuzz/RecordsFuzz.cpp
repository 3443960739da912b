// The stored records of the modules, one table: the first byte picks the group, the second the
// row within it, the rest is the record. A seed of a row is named after its group and starts
// with the row's two bytes.
#include "fuzz/Records.h"
#include "os/MessageBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{
struct SGroup
{
    const char* name;
    std::vector<fuzz::SRecordCase> rows;
};

const std::vector<SGroup>& Table()
{
    static const std::vector<SGroup> table = []
    {
        std::vector<SGroup> t{
            {"settings", fuzz::SettingsRecords()},  {"geometry", fuzz::GeometryRecords()},
            {"entity", fuzz::EntityRecords()},      {"shaping", fuzz::ShapingRecords()},
            {"display", fuzz::DisplayParameters()}, {"wizard", fuzz::WizardRecords()},
            {"legacy", fuzz::LegacyRecords()},
        };
        for (const SGroup& group : t)
            fuzz::Check(!group.rows.empty() && group.rows.size() <= 256,
                        "a group's rows do not fit its byte");
        return t;
    }();
    return table;
}

void WriteSeeds()
{
    for (size_t g = 0; g < Table().size(); ++g)
        for (size_t r = 0; r < Table()[g].rows.size(); ++r)
            for (const fuzz::SSeed& seed : Table()[g].rows[r].seeds())
                fuzz::WriteSeed(std::string(Table()[g].name) + "." + seed.name,
                                std::string{(char)g, (char)r} + seed.bytes);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Table();
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const SGroup& group = Table()[data[0] % Table().size()];
    const fuzz::SRecordCase& row = group.rows[data[1] % group.rows.size()];
    fuzz::gCase = std::string(group.name) + "." + row.name;
    row.run(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    // Damaged records raise warnings that answer themselves; the log would only grow.
    os::ClearMessageBoxLog();
    return 0;
}
