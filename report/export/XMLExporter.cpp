#include "report/export/XMLExporter.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Millimetres rounded to the nearest whole one, held in a 32-bit integer.
CString Mm(double mm)
{
    CString text;
    const double v = std::isfinite(mm) ? std::clamp(mm, (double)INT_MIN, (double)INT_MAX) : 0.0;
    text.Format(L"%d", (int)std::lround(v));
    return text;
}

// Whole degrees of an angle in radians; a negative angle that rounds to zero keeps its sign.
CString Degrees(double radians)
{
    CString text;
    text.Format(L"%.f", radians * 180.0 / std::numbers::pi);
    return text;
}

CVektor StartDirection(const ASegment3d& s)
{
    return s.TangentaNaTacku(s.GetTeme1(), Tol());
}

CVektor EndDirection(const ASegment3d& s)
{
    return s.TangentaNaTacku(s.GetTeme2(), Tol());
}

bool Tangent(const CVektor& a, const CVektor& b)
{
    return CToler::Jednaki(CVektor::Ugao(a, b), 0.0, Tol());
}

// The turn from a to b in plan: left positive, right negative, a reversal pi whichever side
// rounding puts it on.
double Turn(const CVektor& a, const CVektor& b)
{
    const double turn = -CVektor2d::PunUgao(a.To2d(), b.To2d());
    return CToler::Jednaki(std::fabs(turn), std::numbers::pi, Tol()) ? std::numbers::pi : turn;
}

// The piece's sweep, negative when it turns right in plan.
double Sweep(const CLuk& piece)
{
    const double sweep = -piece.UgaonaDuzina();
    return piece.Normala(Tol()).GetZ() < 0 ? -sweep : sweep;
}
} // namespace

CXMLExportEngine::Exporter::Exporter(CMarkup* markup, AXMLExportController* controller, int count,
                                     int imageWidth, int imageHeight)
    : m_pMarkup(markup), m_pController(controller), m_count(std::max(count, 0)), m_imageWidth(imageWidth),
      m_imageHeight(imageHeight)
{
}

void CXMLExportEngine::Exporter::OnBarPosition(const APozicijaSipke& position)
{
    WriteParentElement(position.GetParent());
    Step(1);
}

void CXMLExportEngine::Exporter::OnMeshPosition(const CPozicijaMreze& position)
{
    WriteParentElement(position.GetParent());
    Step(1);
}

void CXMLExportEngine::Exporter::WriteParentElement(const CId& formwork)
{
    CBaseManager mgr(nullptr, etlLevel1);
    TOtvoreno<const COplata> oplata(mgr, formwork);
    if (oplata) WriteElement(*oplata);
}

void CXMLExportEngine::Exporter::Step(int n)
{
    m_step += n;
    if (m_pController) m_pController->Progress(m_step, m_count);
    if (m_step >= m_count && m_elementsWritten > 0)
    {
        m_pMarkup->OutOfElem();
        m_elementsWritten = 0;
    }
}

void CXMLExportEngine::Exporter::WriteElement(const COplata& formwork)
{
    if (!m_writtenFormworks.insert(formwork.objectId()).second) return;
    if (m_elementsWritten > 0) m_pMarkup->OutOfElem();
    m_elementId.Format(L"%u", (unsigned)formwork.GetRedniBroj());
    CString quantity;
    quantity.Format(L"%u", (unsigned)formwork.GetKolicina());
    m_pMarkup->AddElem(L"Elements");
    m_pMarkup->IntoElem();
    m_pMarkup->AddElem(L"idElement", m_elementId.Left(8));
    m_pMarkup->AddElem(L"descElement", formwork.GetNaziv().Left(50));
    m_pMarkup->AddElem(L"qtyElement", quantity);
    ++m_elementsWritten;
}

void CXMLExportEngine::Exporter::WriteGeometry(const CPoliLinija3d& polyline, double metresPerUnit)
{
    const int n = polyline.BrojSegmenata();
    if (n == 0) return;
    std::vector<std::unique_ptr<ASegment3d>> segments;
    for (int j = 0; j < n; ++j)
    {
        ASegment3d* segment = nullptr;
        polyline.GetSegment(j, segment);
        segments.emplace_back(segment);
    }
    const double f = metresPerUnit * 1000;
    unsigned node = 1;
    for (bool polar : {true, false})
        for (int j = 0; j < n; ++j)
            WriteSegment(node, j > 0 ? segments[j - 1].get() : nullptr, *segments[j],
                         j + 1 < n ? segments[j + 1].get() : nullptr, f, polar);
}

void CXMLExportEngine::Exporter::AddRecord(bool polar, unsigned& node,
                                           const std::vector<std::pair<const wchar_t*, CString>>& values)
{
    CString id;
    id.Format(L"%d", (int)node++);
    m_pMarkup->AddElem(polar ? L"PolarGeometry" : L"XYZGeometry");
    m_pMarkup->IntoElem();
    m_pMarkup->AddElem(L"idElement", m_elementId.Left(8));
    m_pMarkup->AddElem(L"idItem", m_itemId.Left(6));
    m_pMarkup->AddElem(L"idNode", id);
    for (const auto& [name, value] : values)
        m_pMarkup->AddElem(name, value);
    m_pMarkup->OutOfElem();
}

void CXMLExportEngine::Exporter::WriteSegment(unsigned& node, const ASegment3d* previous,
                                              const ASegment3d& current, const ASegment3d* next,
                                              double millimetresPerUnit, bool polar)
{
    const double f = millimetresPerUnit;
    if (current.tip() != ASegment3d::SG_LUK3D)
    {
        // A line that runs on tangentially into an arc is carried by the arc's first leg.
        if (next && next->tip() == ASegment3d::SG_LUK3D &&
            Tangent(EndDirection(current), StartDirection(*next)))
            return;
        if (polar)
        {
            const CString angle =
                next ? Degrees(Turn(EndDirection(current), StartDirection(*next))) : CString(L"0");
            AddRecord(true, node,
                      {{L"mmLength", Mm(current.Duzina() * f)}, {L"typeIsArc", L"0"}, {L"degAngle", angle}});
        }
        else
        {
            const CTacka& end = current.GetTeme2();
            AddRecord(false, node,
                      {{L"mmX", Mm(end.GetX() * f)},
                       {L"mmY", Mm(end.GetY() * f)},
                       {L"mmZ", Mm(end.GetZ() * f)},
                       {L"mmXc", CString()},
                       {L"mmYc", CString()},
                       {L"mmZc", CString()}});
        }
        return;
    }

    std::vector<CLuk> pieces;
    SplitArc(static_cast<const CLuk&>(current), pieces);
    // The length of a line before the arc that runs on into it tangentially.
    double carried = 0;
    if (previous && previous->tip() != ASegment3d::SG_LUK3D &&
        Tangent(EndDirection(*previous), StartDirection(current)))
        carried = previous->Duzina();
    for (size_t k = 0; k < pieces.size(); ++k)
    {
        const CLuk& piece = pieces[k];
        if (!polar)
        {
            const CTacka& end = piece.GetTeme2();
            const CTacka centre = piece.GetCentar();
            AddRecord(false, node,
                      {{L"mmX", Mm(end.GetX() * f)},
                       {L"mmY", Mm(end.GetY() * f)},
                       {L"mmZ", Mm(end.GetZ() * f)},
                       {L"mmXc", Mm(centre.GetX() * f)},
                       {L"mmYc", Mm(centre.GetY() * f)},
                       {L"mmZc", Mm(centre.GetZ() * f)}});
            continue;
        }
        // The corner where the tangents at the piece's ends meet.
        CPrava atStart, atEnd;
        CTacka corner = piece.GetTeme1();
        if (piece.Tangenta(piece.GetTeme1(), atStart, Tol()) &&
            piece.Tangenta(piece.GetTeme2(), atEnd, Tol()))
            atStart.PresekSaPravom(atEnd, corner, Tol());
        const double legA = (corner - piece.GetTeme1()).Duzina() + (k == 0 ? carried : 0.0);
        const double legC = (piece.GetTeme2() - corner).Duzina();
        CString angle = L"-0";
        if (k + 1 < pieces.size())
            angle = Degrees(Turn(EndDirection(piece), StartDirection(pieces[k + 1])));
        else if (next)
            angle = Degrees(Turn(EndDirection(piece), StartDirection(*next)));
        AddRecord(true, node,
                  {{L"mmLength", Mm(legA * f)}, {L"typeIsArc", L"0"}, {L"degAngle", Degrees(Sweep(piece))}});
        AddRecord(true, node,
                  {{L"mmLength", Mm(piece.GetRadius() * f)}, {L"typeIsArc", L"1"}, {L"degAngle", L"0"}});
        AddRecord(true, node, {{L"mmLength", Mm(legC * f)}, {L"typeIsArc", L"0"}, {L"degAngle", angle}});
    }
}

namespace
{
// An arc's sweep is below a full turn: three halvings bring any to less than a quarter.
void Halve(const CLuk& arc, std::vector<CLuk>& pieces, int depth)
{
    CLuk first, second;
    if (depth == 0 || CToler::Manji(std::fabs(arc.UgaonaDuzina()), std::numbers::pi / 2, Tol()) ||
        !arc.Podela(arc.SrednjaTacka(), first, second))
    {
        pieces.push_back(arc);
        return;
    }
    Halve(first, pieces, depth - 1);
    Halve(second, pieces, depth - 1);
}
} // namespace

void CXMLExportEngine::Exporter::SplitArc(const CLuk& arc, std::vector<CLuk>& pieces)
{
    Halve(arc, pieces, 3);
}

void CXMLExportEngine::Exporter::WriteImage(const std::vector<unsigned char>& bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::wstring hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char b : bytes)
    {
        hex += (wchar_t)kDigits[b >> 4];
        hex += (wchar_t)kDigits[b & 0xF];
    }
    m_pMarkup->AddElem(L"Images");
    m_pMarkup->IntoElem();
    m_pMarkup->AddElem(L"idElement", m_elementId.Left(8));
    m_pMarkup->AddElem(L"idItem", m_itemId.Left(6));
    m_pMarkup->AddElem(L"hexImage", hex.c_str());
    m_pMarkup->SetAttrib(L"fmt", L"jpeg");
    m_pMarkup->OutOfElem();
}
