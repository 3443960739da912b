#include "report/export/XMLExporter.h"
#include "report/KarikiranaMreza.h"
#include "report/SpecGeom/KarikiranaSipka.h"
#include "coresvc/Roman.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "gfx/CImage.h"
#include "settings/ReportSettings.h"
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

namespace
{
CString Kg(double kg)
{
    CString text;
    text.Format(L"%f", std::isfinite(kg) ? kg : 0.0);
    return text;
}

// The first n of count pieces get one more when they do not divide evenly.
int Share(int count, int n, int i)
{
    return n > 0 ? count / n + (i < count % n ? 1 : 0) : 0;
}

// The picture's device context, white, with the sketch font of the mapping selected, and the
// JPEG of it once drawn.
struct SPicture
{
    CImage image;
    CDC* dc = nullptr;

    bool Begin(int width, int height)
    {
        if (image.IsNull() && !image.Create(width, height, 32)) return false;
        if (!dc) dc = CDC::FromHandle(image.GetDC());
        if (!dc) return false;
        dc->FillSolidRect(0, 0, width, height, 0xFFFFFF);
        return true;
    }
    ~SPicture()
    {
        if (dc) image.ReleaseDC();
    }
};

// The report settings of the sketches; no report window is open during an export.
const CReportBojeIFontovi& SketchSettings()
{
    static const CReportSettings settings;
    return settings.m_BojeIFontovi;
}

// The sketch's window w x h (y up) fitted, keeping its proportion, into the picture less a margin
// of 20 pixels on each side; lengths to pixels.
struct SFit
{
    SFit(double w, double h, int imageWidth, int imageHeight)
    {
        const double room = std::min((imageWidth - 40) / w, (imageHeight - 40) / h);
        if (w > 0 && h > 0 && std::isfinite(room) && room > 0) scale = room;
    }
    bool IsReady() const { return scale > 0; }
    long ToDevice(double d) const { return std::lround(d * scale); }
    double scale = 0;
};

// The sketch font, its size fitted like the sketch, selected into dc while it lives.
struct SSketchFont
{
    SSketchFont(CDC& dc, const SFit& mapping) : m_dc(dc)
    {
        const pgPersistentWinFont& font = SketchSettings().m_fontCrteza;
        if (m_font.CreatePointFont((int)mapping.ToDevice(font.m_dVisina), font.m_strImeFonta, &dc))
            m_old = dc.SelectObject(&m_font);
    }
    ~SSketchFont()
    {
        if (m_old) m_dc.SelectObject(m_old);
    }
    CDC& m_dc;
    CFont m_font;
    CFont* m_old = nullptr;
};

} // namespace

void CXMLExportEngine::Exporter::BeginItem(const CString& id, int quantity, const CString& type,
                                           const CString& diameterOrMesh, double mmTh, double mmReal,
                                           double mmWidth, double kgTh, double kgReal)
{
    m_itemId = id;
    if (!m_itemIds.insert(id.Left(6)).second && m_failure.IsEmpty())
        m_failure.Format(L"XML: oznaka \"%s\" se ponavlja u elementu %s", id.Left(6).GetString(),
                         m_elementId.GetString());
    CString qty;
    qty.Format(L"%d", quantity);
    m_pMarkup->AddElem(L"Items");
    m_pMarkup->IntoElem();
    m_pMarkup->AddElem(L"idElement", m_elementId.Left(8));
    m_pMarkup->AddElem(L"idItem", id.Left(6));
    m_pMarkup->AddElem(L"qtyItem", qty);
    m_pMarkup->AddElem(L"typeItem", type);
    m_pMarkup->AddElem(L"typeFiOrNet", diameterOrMesh);
    m_pMarkup->AddElem(L"typeItemShape", L"CAD");
    m_pMarkup->AddElem(L"mmLengthTh", Mm(mmTh));
    m_pMarkup->AddElem(L"mmLengthReal", Mm(mmReal));
    m_pMarkup->AddElem(L"mmNetWidth", Mm(mmWidth));
    m_pMarkup->AddElem(L"kgWeightTh", Kg(kgTh));
    m_pMarkup->AddElem(L"kgWeightReal", Kg(kgReal));
}

void CXMLExportEngine::Exporter::OnBarPosition(const APozicijaSipke& position)
{
    WriteParentElement(position.GetParent());
    double u = 0;
    COblikovanjeArmatureItem item;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        if (d)
        {
            u = d->GetKolikoJeMetaraACADUnit();
            item = d->GetPropis().GetOblArm(position);
            mgr.closeobj(d);
        }
    }
    if (!(u > 0))
    {
        Step(1);
        return;
    }
    const double f = u * 1000;
    const double diameter = item.GetPrecnik();
    const double kgPerMetre = item.GetMasa();
    CString fi = Mm(diameter / u * f).Left(10);

    const bool constant = CVirtualInterface::Konstantna(&position) != 0;
    const auto* variable = dynamic_cast<const CVarPozicijaSipke*>(&position);
    CArray<double, double> parameters;
    if (!constant && variable)
        variable->GetLinijaSerije().GetParametrePresekaZaCrtanje(parameters, 0, nullptr, 0);
    else
        parameters.Add(0.0);
    const int n = parameters.GetSize();
    const int pieces = constant || !variable ? CVirtualInterface::BrojKomadaZaSpecifikaciju(&position)
                                             : variable->BrojKomadaZaSpecifikaciju();
    for (int i = 0; i < n; ++i)
    {
        CGeometrijaSipke g = position.GetGeometrijuSipke();
        CString id;
        int barIndex = -1;
        int quantity = pieces;
        if (constant || !variable)
            id.Format(L"%u", (unsigned)position.GetRedniBroj());
        else
        {
            if (g.GetTip() == tgsPoli)
            {
                CPoliLinija3d bar;
                double base = 0;
                variable->GetReprezentaNaParam(parameters[i], 0, 0, bar, base, Tol(), nullptr);
                g = CGeometrijaSipke(bar);
            }
            id.Format(L"%u/%u", (unsigned)position.GetRedniBroj(), (unsigned)(i + 1));
            quantity = Share(pieces, n, i);
            barIndex = i;
        }
        CPoliLinija3d theoretical;
        position.DajPolilinijuSavijenuBezLukova(g, theoretical, nullptr);
        CGeometrijaSipke centre = g;
        if (!OffsetByHalfDiameter(centre, diameter / u)) centre = g;
        CPoliLinija3d real;
        position.DajSavijenuPoliliniju(centre, real, nullptr, true, true, nullptr);
        const double th = theoretical.Duzina() * f;
        const double re = real.Duzina() * f;
        BeginItem(id, quantity, position.GetStrCelik(), fi, th, re, 0, th * kgPerMetre / 1000,
                  re * kgPerMetre / 1000);
        WriteGeometry(theoretical, u);
        WriteBarImage(position, barIndex);
        m_pMarkup->OutOfElem();
    }
    Step(1);
}

namespace
{
// The bar's sketch drawn into the picture, centred; false when there is no picture.
bool DrawBarSketch(SPicture& picture, const APozicijaSipke& position, int barIndex, int width, int height)
{
    if (!picture.Begin(width, height)) return false;
    ClKarikiranaSipka sketch;
    sketch.SetIndeksPreseka(barIndex);
    sketch.SetFromPosition(position.objectId());
    sketch.Layout(picture.dc, 2000, 1.0, nullptr, 1, 0, 0, 0, 0, 0, 0);
    const double w = sketch.GetWidth(), h = sketch.GetHeight();
    const SFit mapping(w, h, width, height);
    if (mapping.IsReady())
    {
        const SSketchFont font(*picture.dc, mapping);
        const int wp = (int)mapping.ToDevice(w), hp = (int)mapping.ToDevice(h);
        const int left = (width - wp) / 2, top = (height - hp) / 2;
        const CReportBojeIFontovi& s = SketchSettings();
        sketch.DrawInRect(picture.dc, CRect(left, top, left + wp, top + hp), s.m_bojaSipke, s.m_bojaKote,
                          s.m_bojaKote, 2, 1);
    }
    return true;
}

// Distinct pictures whose JPEGs an export keeps: a variable position's bars and the few shapes
// repeated over a drawing fit, and the memory stays bounded.
constexpr size_t kKeptJpegs = 64;
} // namespace

bool CXMLExportEngine::Exporter::DrawBarImage(const APozicijaSipke& position, int barIndex,
                                              std::vector<unsigned char>& bytes) const
{
    bytes.clear();
    SPicture picture;
    return DrawBarSketch(picture, position, barIndex, m_imageWidth, m_imageHeight) &&
           picture.image.SaveJpeg(bytes);
}

bool CXMLExportEngine::Exporter::EncodeOnce(const CImage& image, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    const std::array<uint64_t, 2> digest = image.Digest();
    for (const auto& kept : m_jpegs)
        if (kept.first == digest)
        {
            bytes = kept.second;
            return true;
        }
    if (!image.SaveJpeg(bytes)) return false;
    if (m_jpegs.size() < kKeptJpegs)
        m_jpegs.emplace_back(digest, bytes);
    else
    {
        m_jpegs[m_nextJpeg] = {digest, bytes};
        m_nextJpeg = (m_nextJpeg + 1) % kKeptJpegs;
    }
    return true;
}

void CXMLExportEngine::Exporter::WriteBarImage(const APozicijaSipke& position, int barIndex)
{
    SPicture picture;
    std::vector<unsigned char> bytes;
    if (DrawBarSketch(picture, position, barIndex, m_imageWidth, m_imageHeight) &&
        EncodeOnce(picture.image, bytes))
        WriteImage(bytes);
}

void CXMLExportEngine::Exporter::BeginMeshItem(const CString& id, int quantity, const CString& mesh,
                                               double length, double width, double kgPerSquareMetre,
                                               double metresPerUnit)
{
    const double f = metresPerUnit * 1000;
    const double kg = length * kgPerSquareMetre * f * width * f / 1000000;
    BeginItem(id, quantity, mesh.Left(1), mesh, length * f, length * f, width * f, kg, kg);
    CPoliLinija3d segment;
    segment.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, length, 0)), TPL_KRAJ, 0, Tol());
    WriteGeometry(segment, metresPerUnit);
}

void CXMLExportEngine::Exporter::CollectSheets(double u, const CId& formworkId, const CId& positionId,
                                               std::map<int, SPodaciIdxSec>& sheets)
{
    CBaseManager mgr(nullptr, etlLevel1);
    TOtvoreno<const COplata> formwork(mgr, formworkId);
    if (!formwork || formwork->GetKolicina() <= 0 || !(u > 0)) return;
    bool listed = false;
    {
        std::unique_ptr<AObjectIdArray> list(formwork->ObjectArrayR(1));
        for (int i = 0; list && !listed && i < list->BrojElemenata(); ++i)
            listed = list->DajId(i) == positionId;
    }
    if (!listed) return;
    TOtvoreno<const CPozicijaMreze> position(mgr, positionId);
    if (!position || !position->IdeUSpecifikaciju()) return;
    // Sheets are kept at their true size, sloped or not.
    const auto add = [&](const OCArray<CTabla>& table, int inc)
    {
        for (int i = 0; i < table.GetSize(); ++i)
        {
            const CTabla& t = table[i];
            auto [it, fresh] = sheets.try_emplace(t.GetIndexSecenja());
            if (fresh)
            {
                it->second.width = t.GetB() * u;
                it->second.length = t.GetL() * u;
                it->second.area = it->second.length * it->second.width;
            }
            it->second.count += inc;
        }
    };
    std::vector<CId> meshes, inSection;
    for (auto [k, ids] : {std::pair{0, &meshes}, std::pair{1, &inSection}})
    {
        std::unique_ptr<AEntityIdArray> list(position->EntityArrayR(k));
        for (int i = 0; list && i < list->BrojElemenata(); ++i)
            ids->push_back(list->DajId(i));
    }
    for (const CId& id : meshes)
    {
        TOtvoreno<const CMreza> mesh(mgr, id);
        if (!mesh || !mesh->GetSpecifikacija()) continue;
        add(mesh->GetArrTabli(), mesh->GetObostrano() ? 2 : 1);
    }
    for (const CId& id : inSection)
    {
        TOtvoreno<const CMrezaUPreseku> mesh(mgr, id);
        if (mesh && mesh->GetSpecifikacija()) add(mesh->GetArrayTabli(), 1);
    }
}

void CXMLExportEngine::Exporter::OnMeshPosition(const CPozicijaMreze& position)
{
    WriteParentElement(position.GetParent());
    int better = 0;
    double u = 0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        if (d)
        {
            better = d->DajBoljiAliSporAlgZaPlanSec();
            u = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
    }
    if (!(u > 0))
    {
        Step(1);
        return;
    }
    const CKarakteristikeMreze& type = position.GetKarakteristikeMreze1();
    const CString mesh = type.GetNaziv();
    const double kgPerSquareMetre = type.GetTezina();
    const int k = position.GetRedniBroj();
    std::map<int, SPodaciIdxSec> sheets;
    CollectSheets(u, position.GetParent(), position.objectId(), sheets);

    if (const auto whole = sheets.find(-1); whole != sheets.end())
    {
        CString id;
        if (k > 0)
            id = CRomanNumber(k).GetRomanValue();
        else
            id.Format(L"%d", k);
        BeginMeshItem(id, whole->second.count, mesh, whole->second.length / u, whole->second.width / u,
                      kgPerSquareMetre, u);
        m_pMarkup->OutOfElem();
    }

    const CPlanSecenja plan(CId(), better ? CPlanSecenja::eaPolice : CPlanSecenja::eaTrake, 2, 0,
                            position.GetParent(), position.objectId());
    SPicture picture;
    std::set<CString> labels;
    const CReportBojeIFontovi& s = SketchSettings();
    for (const CPlanSecenjaOplate& formworkPlan : plan.GetArrOplata())
        for (const SPlanSecenjaMreze& group : formworkPlan.GetArrMreza())
            for (const CTablaIsecenaNaParcad& cut : group.aTable)
            {
                CKarikiranaMreza sketch;
                sketch.SetFromCutSheet(group, cut);
                const bool drawable = picture.Begin(m_imageWidth, m_imageHeight);
                sketch.Layout(drawable ? picture.dc : nullptr, 2000, 1.0, nullptr, 1, 0);
                for (int i = 0; i < sketch.m_aParcad.GetSize(); ++i)
                {
                    const CPovrsinaIDvaStringa& piece = sketch.m_aParcad[i];
                    if (!labels.insert(piece.m_strOznaka).second) continue;
                    // Only scheduled sheets are counted: a piece the schedule does not hold gets
                    // no item.
                    const auto count = sheets.find(piece.m_nPodbroj);
                    if (count == sheets.end()) continue;
                    std::vector<unsigned char> bytes;
                    if (drawable && picture.Begin(m_imageWidth, m_imageHeight))
                    {
                        const SFit mapping(sketch.GetWidth(), sketch.GetHeight(), m_imageWidth,
                                           m_imageHeight);
                        if (mapping.IsReady())
                        {
                            const SSketchFont font(*picture.dc, mapping);
                            const CGabarit2d& extents = sketch.GetExtents();
                            const int wp = (int)mapping.ToDevice(extents.GetDeltaX());
                            const int hp = (int)mapping.ToDevice(extents.GetDeltaY());
                            const int left = (m_imageWidth - wp) / 2 + m_imageWidth / 10;
                            const int top = (m_imageHeight - hp) / 2;
                            CRect rect(left, top, left + wp, top + hp);
                            sketch.DrawInRect(nullptr, picture.dc, rect, s.m_bojaCeleMreze,
                                              s.m_bojaSeceneMreze, s.m_bojaKote, s.m_bojaKote, 4, 2, 1);
                        }
                        if (!EncodeOnce(picture.image, bytes)) bytes.clear();
                    }
                    BeginMeshItem(piece.m_strOznaka, count->second.count, mesh, piece.m_dDimenzija2 / u,
                                  piece.m_dDimenzija1 / u, kgPerSquareMetre, u);
                    if (!bytes.empty()) WriteImage(bytes);
                    m_pMarkup->OutOfElem();
                }
            }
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
    m_itemIds.clear();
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

namespace
{
CVektor Direction(const ASegment3d& s, bool atEnd)
{
    return s.TangentaNaTacku(atEnd ? s.GetTeme2() : s.GetTeme1(), Tol());
}
} // namespace

int OffsetByHalfDiameter(CGeometrijaSipke& geometry, double d)
{
    const double t = d / 2;
    const double tol = Tol().GetTackaToler();
    if (geometry.GetTip() == tgsSpirala) return 1;
    if (geometry.GetTip() == tgsKrug)
    {
        CTacka centre, point;
        double lap = 0;
        CVektor normal;
        geometry.GetKrug(centre, point, lap, normal);
        const CVektor radius = point - centre;
        const double r = radius.Duzina();
        if (r - t < 10 * tol) return 0;
        return geometry.SetKrug(centre, centre + radius * ((r - t) / r), lap, normal);
    }

    const CPoliLinija3d& source = geometry.GetPoliLinija3d();
    const int m = source.BrojSegmenata();
    if (m == 0) return 1;
    std::vector<std::unique_ptr<ASegment3d>> segments;
    for (int j = 0; j < m; ++j)
    {
        ASegment3d* segment = nullptr;
        if (!source.GetSegment(j, segment) || !segment) return 0;
        segments.emplace_back(segment);
    }
    const auto arc = [&](int j) { return segments[j]->tip() == ASegment3d::SG_LUK3D; };
    std::vector<double> trims(m + 1, 0.0);
    const bool closed = m > 1 && source.Zatvorena(Tol());
    const auto corner = [&](int j1, int j2, int share2)
    {
        const double alpha = CVektor::Ugao(-Direction(*segments[j1], true), Direction(*segments[j2], false));
        if (alpha < tol) return;
        const double c = t / std::tan(alpha / 2);
        trims[j1] += arc(j1) ? t : c;
        trims[share2] += arc(j2) ? t : c;
    };
    for (int j = 0; j + 1 < m; ++j)
        corner(j, j + 1, j + 1);
    if (closed) corner(m - 1, 0, m);
    trims[0] += trims[m];

    CPoliLinija3d moved;
    CTacka last = segments[0]->GetTeme1();
    for (int j = 0; j < m; ++j)
    {
        const ASegment3d& s = *segments[j];
        if (!arc(j))
        {
            const double length = s.Duzina() - trims[j];
            if (length < 10 * tol) return 0;
            CVektor direction = s.GetTeme2() - s.GetTeme1();
            direction = direction * (1.0 / direction.Duzina());
            const CTacka start = j == 0 ? s.GetTeme1() : last;
            if (!moved.DodajSegment(CDuz(start, start + direction * length), TPL_KRAJ, 0, Tol())) return 0;
            last = start + direction * length;
            continue;
        }
        const CLuk& luk = static_cast<const CLuk&>(s);
        const double r = luk.GetRadius() - trims[j];
        if (r < 10 * tol) return 0;
        const CTacka c = luk.GetCentar();
        const auto towards = [&](const CTacka& p)
        {
            const CVektor v = p - c;
            return c + v * (r / v.Duzina());
        };
        CTacka a = towards(luk.GetTeme1()), b = towards(luk.SrednjaTacka()), e = towards(luk.GetTeme2());
        if (j > 0)
        {
            const CVektor shift = last - a;
            a = a + shift, b = b + shift, e = e + shift;
        }
        int err = 0;
        CLuk shrunk;
        shrunk.Init(a, b, e, err, Tol());
        if (err || !moved.DodajSegment(shrunk, TPL_KRAJ, 0, Tol())) return 0;
        last = e;
    }
    const bool straight = m == 1 && !arc(0);
    const CVektor normal = geometry.GetNormala();
    geometry.SetPoliLinija3d(moved, Tol());
    if (straight && moved.BrojSegmenata() == 1) geometry.SetNormala(normal, Tol());
    return 1;
}
