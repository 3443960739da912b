/*
 * Turns lines and texts given in a flat plane into entities in the drawing's model space. The
 * constructor fixes the drawing and the scale; callers then set the public font and line colour,
 * which later calls read at the moment they run. WriteText chooses between the single-line and
 * multiline form, and both, like AddLine, end in Append, which takes over the new entity. Mode 0
 * stops before any entity is created. Wrapping and line spacing are measured with one common text
 * style.
 */
#include "report/tables/TableEntityWriter.h"
#include "coresvc/HostText.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/AcadTextStyle.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcDbText.h"
#include "host/AcGiTextStyle.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <cmath>

namespace
{
// The measuring sample of line steps and margins.
const wchar_t kUzorak[] = L"abcABC pqr";

// Role 0 takes style 13, role 1 style 19 and other roles style 20. Style 13 is also the one
// StilMerenja measures with, so the two must be changed together.
ES4StilTeksta StilUloge(int uloga)
{
    return ES4StilTeksta(uloga == 0 ? 13 : uloga == 1 ? 19 : 20);
}

AcGiTextStyle StilMerenja()
{
    AcGiTextStyle stil;
    TextStyleObject(ES4StilTeksta(13), stil, 1.0);
    return stil;
}
} // namespace

CTableEntityWriter::CTableEntityWriter(const CCoordMapping& mapping, AcDbDatabase* drawing)
    : m_pDrawing(drawing ? drawing : acdbHostApplicationServices()->workingDatabase()), m_mapping(mapping)
{
    CBaseManager mgr(drawing, etlLevel1);
    if (CDokument* dokument = CDokument::getR(mgr))
    {
        const double metara = dokument->GetKolikoJeMetaraACADUnit();
        // The scale stays 1.0 when there is no document or the unit is not positive, which also
        // avoids dividing by zero. At 1:50 with 0.001 metres per unit, a paper metre is 50000
        // units.
        if (metara > 0) m_dScale = dokument->GetRazmera() / metara;
        mgr.closeobj(dokument);
    }
}

// Owns the entity from here on: it ends up in the database or deleted, so callers must not touch
// the pointer afterwards.
void CTableEntityWriter::Append(AcDbEntity* entity, int color) const
{
    AcDbBlockTable* blokovi = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    if (m_pDrawing && m_pDrawing->getBlockTable(blokovi, AcDb::kForRead) == Acad::eOk)
    {
        // A failed lookup is forced to null so that the test below covers it together with a
        // missing block table.
        if (blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) != Acad::eOk) model = nullptr;
        blokovi->close();
    }
    if (!model || model->isErased())
    {
        if (model) model->close();
        delete entity;
        return;
    }
    const Acad::ErrorStatus dodat = model->appendAcDbEntity(entity);
    // Closed before the result is checked, so model space does not stay open for write on either
    // path.
    model->close();
    if (dodat != Acad::eOk)
    {
        delete entity;
        return;
    }
    // Appending gives the drawing's defaults (the current layer); the colour is the writer's.
    entity->setColorIndex(color);
    // The appended entity is still open until this point, which is why the colour can be set after
    // appending.
    entity->close();
}

void CTableEntityWriter::AddLine(const CTacka2d& p, const CTacka2d& q, int mode, CGabarit2d& extents)
{
    if (mode == 0)
    {
        // The page's own size: plane coordinates, whatever the mapping turns them into.
        if (extents.IsEmptyPoX() || extents.IsEmptyPoY())
            extents.SetTemena(p, p);
        else
            extents.ProsiriZaTacku(p);
        // The box was started at p, not at the origin, so a first line from (2,3) to (6,3) gives
        // exactly that span.
        extents.ProsiriZaTacku(q);
        return;
    }
    Append(new AcDbLine(To3d(p).GetAcGePoint(), To3d(q).GetAcGePoint()), m_nLineColor);
}

void CTableEntityWriter::AddText(const CString& text, const CTacka2d& point, int alignment, int role)
{
    auto* t = new AcDbText;
    const AcGePoint3d at = To3d(point).GetAcGePoint();
    const AcGeVector3d normal = m_mapping.GetNormal().GetAcGeVector();
    t->setNormal(normal);
    t->setTextString(text);
    t->setPosition(at);
    // With top alignment AutoCAD places the text by its alignment point, not its position, even
    // when it is left aligned.
    t->setAlignmentPoint(at);
    t->setVerticalMode(AcDb::kTextTop);
    t->setHorizontalMode(alignment == 1   ? AcDb::kTextCenter
                         : alignment == 2 ? AcDb::kTextRight
                                          : AcDb::kTextLeft);
    host::TextPlacement smer;
    // The rotation is measured about the normal, so the plane's x axis is mapped first; if that
    // fails, the text keeps its default rotation.
    if (smer.setDirection(To3d(CVektor2d(1, 0)).GetAcGeVector(), normal) == Acad::eOk)
        t->setRotation(smer.rotation);
    t->setTextStyle(TextStyleId(StilUloge(role)));
    t->setHeight(m_font.m_dVisina * m_dScale);
    Append(t, m_font.m_nBoja);
}

void CTableEntityWriter::AddMText(const CString& text, const CTacka2d& point, int alignment, int role)
{
    CString sadrzaj = AcadEncodedUnicode(text);
    // Added after encoding, so the format codes themselves are not encoded. The braces confine the
    // underline to this text.
    if (m_font.m_bPodvucen) sadrzaj = L"{\\L" + sadrzaj + L"}";
    auto* t = new AcDbMText;
    t->setNormal(m_mapping.GetNormal().GetAcGeVector());
    t->setDirection(To3d(CVektor2d(1, 0)).GetAcGeVector());
    t->setContents(sadrzaj);
    t->setLocation(To3d(point).GetAcGePoint());
    t->setAttachment(alignment == 1   ? AcDbMText::kTopCenter
                     : alignment == 2 ? AcDbMText::kTopRight
                                      : AcDbMText::kTopLeft);
    t->setTextStyle(TextStyleId(StilUloge(role)));
    t->setTextHeight(m_font.m_dVisina * m_dScale);
    Append(t, m_font.m_nBoja);
}

void CTableEntityWriter::WriteText(int mode, const CString& text, const CTacka2d& point, int alignment,
                                   int role)
{
    // Texts add nothing to the extents, so a measured page is bounded by its lines alone.
    if (mode == 0 || text.IsEmpty()) return;
    if (gPySubLang.GetCurrentCharacterSet() != ClTranslator::GetDisplayCharacterSet() || m_font.m_bPodvucen)
        AddMText(text, point, alignment, role);
    else
        AddText(text, point, alignment, role);
}

void CTableEntityWriter::WriteTextLines(int mode, const CStringArray& lines, const CTacka2d& point,
                                        int alignment)
{
    const int n = lines.GetSize();
    if (mode == 0 || n == 0) return;
    const double h = StilMerenja().extents(kUzorak, true, -1, false).y;
    // The lines are spread evenly about the point: three lines start at y + h, y and y - h, and a
    // single line at y itself.
    double y = point.GetY() + n * h / 2 - h / 2;
    for (int i = 0; i < n; ++i, y -= h)
        WriteText(mode, lines[i], CTacka2d(point.GetX(), y), alignment, 0);
}

// Takes one line off the front per round until the rest no longer reaches the limit. An empty text
// still adds one empty line.
void CTableEntityWriter::WrapText(const CTacka2d& left, const CTacka2d& right, const CString& text,
                                  CStringArray& lines) const
{
    const AcGiTextStyle stil = StilMerenja();
    const double w = std::fabs(right.GetX() - left.GetX());
    const double margina = 0.15 * stil.extents(kUzorak, true, -1, false).x;
    CString ostatak = text;
    for (;;)
    {
        const int n = ostatak.GetLength();
        int stao = 0, razmak = 0;
        for (int i = 1; i < n; ++i)
        {
            const double sirina = stil.extents(ostatak, true, i, false).x;
            // Noted before the width test, so a blank right where the limit is reached still
            // counts. Starting at 1 ignores a leading blank, which would give an empty line.
            if (ostatak[i] == L' ') razmak = i;
            if (sirina + margina >= w)
            {
                stao = i;
                break;
            }
        }
        if (stao == 0)
        {
            lines.Add(ostatak);
            return;
        }
        // The blank itself is dropped: "abc def" stopped at 5 gives "abc" and "def". Without a
        // blank the word is cut at the stop, which is at least 1, so the rest shrinks each round
        // and the loop ends even for zero width.
        if (razmak > 0)
        {
            lines.Add(ostatak.Left(razmak));
            ostatak = ostatak.Mid(razmak + 1);
        }
        else
        {
            lines.Add(ostatak.Left(stao));
            ostatak = ostatak.Mid(stao);
        }
    }
}

CTacka2d CellTextAnchor(const CTacka2d& left, const CTacka2d& right, int alignment, double scale)
{
    // The scale must be the one the corner points were multiplied by; at 100 the inset is 0.06
    // units.
    const double uvlaka = 0.0006 * scale;
    switch (alignment)
    {
    case 0:
        return CTacka2d(left.GetX() + uvlaka, left.GetY());
    case 1:
        return CTacka2d((left.GetX() + right.GetX()) / 2, (left.GetY() + right.GetY()) / 2);
    case 2:
        return CTacka2d(right.GetX() - uvlaka, right.GetY());
    default:
        return left;
    }
}
