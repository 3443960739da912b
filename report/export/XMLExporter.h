// The writer of the XML export's document: the header of each formwork, the polar and XYZ
// geometry of a polyline, the pictures, and the progress after each position.
#pragma once

#include "report/export/XMLExportEngine.h"
#include "entitystore/Id.h"

#include <set>
#include <string>
#include <vector>

class ASegment3d;
class CLuk;
class COplata;
class CPoliLinija3d;

class CXMLExportEngine::Exporter : public CXMLExportEngine::Worker
{
public:
    // count: the positions to be handed in; after that many steps the open "Elements" closes.
    Exporter(CMarkup* markup, AXMLExportController* controller, int count, int imageWidth, int imageHeight);

    void OnMeshPosition(const CPozicijaMreze& position) override;
    void OnBarPosition(const APozicijaSipke& position) override;

    // n more positions done.
    void Step(int n);
    // The formwork's "Elements" with its ordinal, name and quantity, once per formwork; it stays
    // open for the items that follow and closes the one before.
    void WriteElement(const COplata& formwork);
    // All polar records, then all XYZ records of the polyline, node numbers running on from 1.
    void WriteGeometry(const CPoliLinija3d& polyline, double metresPerUnit);
    // The records of one segment in one pass; previous and next are null at the ends.
    void WriteSegment(unsigned& node, const ASegment3d* previous, const ASegment3d& current,
                      const ASegment3d* next, double millimetresPerUnit, bool polar);
    // The arc in pieces of less than a quarter turn, halving it, in order along the arc.
    static void SplitArc(const CLuk& arc, std::vector<CLuk>& pieces);
    // One "Images" of the JPEG bytes.
    void WriteImage(const std::vector<unsigned char>& bytes);

private:
    // The formwork that owns the position, as its "Elements".
    void WriteParentElement(const CId& formwork);
    void AddRecord(bool polar, unsigned& node, const std::vector<std::pair<const wchar_t*, CString>>& values);

    CMarkup* m_pMarkup;
    AXMLExportController* m_pController;
    int m_count;
    int m_step = 0;
    int m_elementsWritten = 0;
    // The size of the items' pictures.
    [[maybe_unused]] int m_imageWidth;
    [[maybe_unused]] int m_imageHeight;
    CString m_elementId;
    CString m_itemId;
    std::set<CId> m_writtenFormworks;
};
