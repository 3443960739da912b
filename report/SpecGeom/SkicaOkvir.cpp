#include "report/SpecGeom/SkicaOkvir.h"
#include "host/AcDbLine.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

namespace skica
{
void LinijaUModelu(const AcGeLineSeg3d& segment, const AcDbObjectId& sloj, int boja)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    AcDbBlockTable* tabela = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    if (db->getBlockTable(tabela, AcDb::kForRead) != Acad::eOk) return;
    tabela->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    tabela->close();
    if (!model) return;
    // Appending gives the drawing's defaults: layer and colour come after.
    auto* linija = new AcDbLine(segment.startPoint(), segment.endPoint());
    if (model->appendAcDbEntity(linija) == Acad::eOk)
    {
        if (!sloj.isNull()) linija->setLayer(sloj);
        linija->setColorIndex(boja);
        linija->close();
    }
    else
        delete linija;
    model->close();
}
} // namespace skica
