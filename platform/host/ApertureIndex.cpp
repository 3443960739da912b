/*
 * Builds a packed tree of plan boxes over a drawing's model space and answers point queries from
 * it. A query first compares the database and its change stamp with those of the last build and
 * rebuilds on a difference, so callers need no separate refresh. Entities with a box go into the
 * tree, the others into a list that joins the result untested. Both hold places, meaning positions
 * in the model-space order, and sorting these at the end puts the answer back into that order.
 */
#include "host/ApertureIndex.h"
#include "host/AcDbEntity.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/EntityHitTest.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
// Children per node. Build groups by it and Candidates finds children by multiplying with it, so
// both must use the same value.
constexpr size_t kFanout = 16;
} // namespace

namespace host
{
void CApertureIndex::Build(AcDbDatabase* db)
{
    ++m_builds;
    m_db = db;
    m_stamp = db ? db->changeStamp() : 0;
    m_ids.clear();
    m_boxes.clear();
    m_places.clear();
    m_levels.clear();
    m_always.clear();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecord* model = nullptr;
    const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return;
    std::vector<SBox> boxes;
    std::vector<uint32_t> places;
    AcGiWorldDraw drawing;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (model->newIterator(it) == Acad::eOk)
    {
        for (; !it->done(); it->step())
        {
            AcDbObjectId id;
            if (it->getEntityId(id) != Acad::eOk) continue;
            // The place is taken before the open, so an entity that cannot be opened still has an
            // id in m_ids for m_always to point at.
            const auto place = (uint32_t)m_ids.size();
            m_ids.push_back(id);
            AcDbEntity* entity = nullptr;
            double box[4];
            if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
            {
                m_always.push_back(place);
                continue;
            }
            if (PlanBound(*entity, box, drawing))
            {
                boxes.push_back({box[0], box[1], box[2], box[3]});
                places.push_back(place);
            }
            else
                m_always.push_back(place);
            entity->close();
        }
        delete it;
    }
    model->close();

    // Sort-tile-recursive packing: slices by the centres' x, each slice by y.
    std::vector<uint32_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0u);
    const auto cx = [&](uint32_t i) { return boxes[i].x0 + boxes[i].x1; };
    const auto cy = [&](uint32_t i) { return boxes[i].y0 + boxes[i].y1; };
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return cx(a) < cx(b); });
    const size_t leaves = (order.size() + kFanout - 1) / kFanout;
    // With 100 boxes there are 7 leaves, the root of 7 rounds up to 3, and a slice holds 48:
    // slices of 48, 48 and 4. A slice is a multiple of kFanout, so no leaf straddles two slices.
    const size_t slice = kFanout * std::max<size_t>(1, (size_t)std::ceil(std::sqrt((double)leaves)));
    for (size_t s = 0; s < order.size(); s += slice)
        std::sort(order.begin() + s, order.begin() + std::min(order.size(), s + slice),
                  [&](uint32_t a, uint32_t b) { return cy(a) < cy(b); });
    for (uint32_t i : order)
    {
        m_boxes.push_back(boxes[i]);
        m_places.push_back(places[i]);
    }
    const std::vector<SBox>* below = &m_boxes;
    while (below->size() > 1)
    {
        std::vector<SBox> level;
        for (size_t i = 0; i < below->size(); i += kFanout)
        {
            SBox b = (*below)[i];
            for (size_t j = i + 1; j < std::min(below->size(), i + kFanout); ++j)
            {
                const SBox& c = (*below)[j];
                b = {std::min(b.x0, c.x0), std::min(b.y0, c.y0), std::max(b.x1, c.x1), std::max(b.y1, c.y1)};
            }
            level.push_back(b);
        }
        m_levels.push_back(std::move(level));
        // Taken afresh after each push, since growing m_levels may move the vectors it holds. 100
        // boxes give levels of 7 and 1 nodes; a single box gives none.
        below = &m_levels.back();
    }
}

std::vector<AcDbObjectId> CApertureIndex::Candidates(AcDbDatabase* db, const AcGePoint3d& point,
                                                     double radius)
{
    if (db != m_db || !db || db->changeStamp() != m_stamp || m_builds == 0) Build(db);
    const auto near = [&](const SBox& b)
    {
        return point.x >= b.x0 - radius && point.x <= b.x1 + radius && point.y >= b.y0 - radius &&
               point.y <= b.y1 + radius;
    };
    std::vector<uint32_t> places = m_always;
    // Down the levels from the top: the nodes near the point, then their entries.
    std::vector<size_t> nodes;
    // Without levels there is at most one box, so the entries themselves are the start.
    if (!m_levels.empty())
        nodes.push_back(0);
    else
        for (size_t i = 0; i < m_boxes.size(); ++i)
            nodes.push_back(i);
    for (size_t k = m_levels.size(); k-- > 0;)
    {
        const std::vector<SBox>& level = m_levels[k];
        std::vector<size_t> next;
        // Node n owns the entries from n * kFanout on: node 2 covers 32 to 47, cut short where the
        // level below ends. Below level 0 lie the boxes themselves.
        for (size_t n : nodes)
            if (near(level[n]))
                for (size_t c = n * kFanout;
                     c < std::min(n * kFanout + kFanout, k ? m_levels[k - 1].size() : m_boxes.size()); ++c)
                    next.push_back(c);
        nodes = std::move(next);
    }
    for (size_t e : nodes)
        if (near(m_boxes[e])) places.push_back(m_places[e]);
    std::sort(places.begin(), places.end());
    std::vector<AcDbObjectId> ids;
    ids.reserve(places.size());
    for (uint32_t p : places)
        ids.push_back(m_ids[p]);
    return ids;
}
} // namespace host
