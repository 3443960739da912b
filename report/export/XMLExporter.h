// The writer of the XML export's document: the header of each formwork, the polar and XYZ
// geometry of a polyline, the pictures, and the progress after each position.
#pragma once

#include "report/export/XMLExportEngine.h"
#include "entitystore/Id.h"

#include "classlib/CString.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class ASegment3d;
class CGeometrijaSipke;
class CLuk;
class COplata;
class CImage;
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

    // The sheets of one cutting index of a mesh position; metres.
    struct SPodaciIdxSec
    {
        int count = 0;
        double width = 0;
        double length = 0;
        double area = 0;
    };
    // The scheduled sheets of the position in the formwork by cutting index, -1 for the uncut;
    // empty for a formwork of no quantity or a position that it does not list or schedule.
    static void CollectSheets(double metresPerUnit, const CId& formwork, const CId& position,
                              std::map<int, SPodaciIdxSec>& sheets);
    // The bar's sketch (bar barIndex of a variable position, -1 for the whole) as a JPEG of the
    // image size; false, bytes empty, when it cannot be made.
    bool DrawBarImage(const APozicijaSipke& position, int barIndex, std::vector<unsigned char>& bytes) const;
    // The bar's sketch as "Images" when it can be made.
    void WriteBarImage(const APozicijaSipke& position, int barIndex);

    // The first item id met twice under one formwork, as the message of the failed export;
    // empty when there is none.
    const CString& GetFailure() const { return m_failure; }

private:
    // Opens "Items" with the values up to the weights; notes an id seen before in the formwork.
    void BeginItem(const CString& id, int quantity, const CString& type, const CString& diameterOrMesh,
                   double mmTh, double mmReal, double mmWidth, double kgTh, double kgReal);
    // A whole-sheet or cut-piece item of a sheet length x width (drawing units) with its
    // straight geometry; left open for its picture.
    void BeginMeshItem(const CString& id, int quantity, const CString& mesh, double length, double width,
                       double kgPerSquareMetre, double metresPerUnit);

    // The formwork that owns the position, as its "Elements".
    void WriteParentElement(const CId& formwork);
    // The picture's JPEG into bytes, taken from the pictures met lately when an equal one was
    // encoded before; false when encoding fails.
    bool EncodeOnce(const CImage& image, std::vector<unsigned char>& bytes);
    void AddRecord(bool polar, unsigned& node, const std::vector<std::pair<const wchar_t*, CString>>& values);

    CMarkup* m_pMarkup;
    AXMLExportController* m_pController;
    int m_count;
    int m_step = 0;
    int m_elementsWritten = 0;
    // The size of the items' pictures.
    int m_imageWidth;
    int m_imageHeight;
    CString m_elementId;
    CString m_itemId;
    std::set<CId> m_writtenFormworks;
    // The item ids as written (cut to their width) under the open "Elements".
    std::set<CString> m_itemIds;
    CString m_failure;
    // The JPEGs of the latest distinct pictures by their digests, replaced in turn.
    std::vector<std::pair<std::array<uint64_t, 2>, std::vector<unsigned char>>> m_jpegs;
    size_t m_nextJpeg = 0;
};

// Moves the bar's geometry by half the diameter d (drawing units) from its outline onto its
// centre line: each leg loses d / 2 / tan(alpha / 2) at a corner of opening angle alpha, an arc
// d / 2 of radius at each end; a ring shrinks by d / 2, a spiral stays. 0, the geometry as it
// was, when a leg or a radius is too short for that.
int OffsetByHalfDiameter(CGeometrijaSipke& geometry, double d);
