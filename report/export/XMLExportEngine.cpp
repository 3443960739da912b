#include "report/export/XMLExportEngine.h"
#include "report/export/XMLExporter.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "os/Files.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// The ids of object list k of the container; false when it has no such list.
bool Ids(const AArxSadrzalac& container, int k, std::vector<CId>& ids)
{
    std::unique_ptr<AObjectIdArray> list(container.ObjectArrayR(k));
    if (!list) return false;
    for (int i = 0; i < list->BrojElemenata(); ++i)
        ids.push_back(list->DajId(i));
    return true;
}

// The positions of one list of a formwork by ascending ordinal, equal ordinals in list order:
// each position is opened once to read its ordinal, once more to be handed on. False when an id
// does not open as T; it is left out.
template <class T, class Hand> bool InOrder(CBaseManager& mgr, const COplata& formwork, int k, Hand&& hand)
{
    std::vector<CId> ids;
    if (!Ids(formwork, k, ids)) return false;
    bool ok = true;
    std::vector<std::pair<int, CId>> ordered;
    ordered.reserve(ids.size());
    for (const CId& id : ids)
    {
        TOtvoreno<const T> position(mgr, id);
        if (position)
            ordered.push_back({position->GetRedniBroj(), id});
        else
            ok = false;
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : ordered)
    {
        TOtvoreno<const T> position(mgr, entry.second);
        if (position)
            hand(*position);
        else
            ok = false;
    }
    return ok;
}
} // namespace

CXMLExportEngine::CXMLExportEngine(const CString& path, const CString& projectName,
                                   const CString& customerName, const CString& projectId,
                                   const CString& drawingId, int imageWidth, int imageHeight)
    : m_path(path), m_projectName(projectName), m_customerName(customerName), m_projectId(projectId),
      m_drawingId(drawingId), m_imageWidth(imageWidth), m_imageHeight(imageHeight)
{
}

bool CXMLExportEngine::ForEachPosition(Worker& worker)
{
    CBaseManager mgr(nullptr, etlLevel1);
    std::vector<CId> formworks;
    {
        CDokument* d = CDokument::getR(mgr);
        if (!d) return false;
        const bool listed = Ids(*d, 0, formworks);
        mgr.closeobj(d);
        if (!listed) return false;
    }
    bool ok = true;
    for (const CId& id : formworks)
    {
        TOtvoreno<const COplata> formwork(mgr, id);
        if (!formwork)
        {
            ok = false;
            continue;
        }
        ok &= InOrder<APozicijaSipke>(mgr, *formwork, 0,
                                      [&worker](const APozicijaSipke& p) { worker.OnBarPosition(p); });
        ok &= InOrder<CPozicijaMreze>(mgr, *formwork, 1,
                                      [&worker](const CPozicijaMreze& p) { worker.OnMeshPosition(p); });
    }
    return ok;
}

bool CXMLExportEngine::Export(AXMLExportController* controller)
{
    m_message.Empty();
    Calculator calculator;
    if (!controller || !ForEachPosition(calculator)) return false;

    os::CTempFile file;
    static const char kDeclaration[] = "<?xml version=\"1.0\"?>\r\n";
    // A file that cannot be made fails the export after the walk, as one that cannot be written.
    const bool open = file.Create(m_path) && std::fwrite(kDeclaration, 1, sizeof kDeclaration - 1,
                                                         file.Stream()) == sizeof kDeclaration - 1;
    if (open) m_markup.StreamTo(file.Stream());
    m_markup.AddElem(L"Orders");
    m_markup.IntoElem();
    m_markup.AddElem(L"descProjectName", m_projectName);
    m_markup.AddElem(L"descCustomerName", m_customerName);
    m_markup.AddElem(L"descProjectId", m_projectId);
    m_markup.AddElem(L"descDrawingId", m_drawingId);
    Exporter exporter(&m_markup, controller, calculator.count, m_imageWidth, m_imageHeight);
    if (!ForEachPosition(exporter)) return false;
    m_message = exporter.GetFailure();
    if (!m_message.IsEmpty()) return false;
    m_markup.OutOfElem();
    return open && m_markup.WriteDocUtf8(file.Stream()) && file.Commit();
}
