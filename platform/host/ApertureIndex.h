// The entities of a drawing's model space by the plan boxes of what they draw, for the cursor's
// aperture test: a packed tree of boxes, made again whenever the drawing's change stamp moves.
#pragma once

#include "host/DbObject.h"
#include "host/ge/AcGePoint3d.h"

#include <cstdint>
#include <vector>

namespace host
{
class CApertureIndex
{
public:
    // The model-space entities, in their order, that may come within radius of the world point:
    // those whose box does, and those that drew nothing or could not be read when the index was
    // made (what they draw may depend on more than the drawing).
    std::vector<AcDbObjectId> Candidates(AcDbDatabase* db, const AcGePoint3d& point, double radius);
    // The times the index was made, for the tests.
    int builds() const { return m_builds; }

private:
    struct SBox
    {
        double x0, y0, x1, y1;
    };
    void Build(AcDbDatabase* db);

    const AcDbDatabase* m_db = nullptr;
    uint64_t m_stamp = 0;
    int m_builds = 0;
    // The model space in its order.
    std::vector<AcDbObjectId> m_ids;
    // Entries of entities with a box, packed: their boxes and places in m_ids; above them the
    // levels of nodes, each the box of up to kFanout of the level below.
    std::vector<SBox> m_boxes;
    std::vector<uint32_t> m_places;
    std::vector<std::vector<SBox>> m_levels;
    // Places of entities always tested.
    std::vector<uint32_t> m_always;
};
} // namespace host
