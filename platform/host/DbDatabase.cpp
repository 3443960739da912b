#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

namespace
{
template <class Table> Acad::ErrorStatus OpenTable(Table& table, Table*& opened, AcDb::OpenMode mode)
{
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(object, table.objectId(), mode);
    opened = es == Acad::eOk ? &table : nullptr;
    return es;
}
} // namespace

AcDbDatabase::AcDbDatabase()
{
    for (AcDbObject* table : {(AcDbObject*)&m_layers, (AcDbObject*)&m_linetypes, (AcDbObject*)&m_textStyles})
        table->setOwnerDatabase(this);

    m_layers.upgradeOpen();
    auto* layer0 = new AcDbLayerTableRecord;
    layer0->setName(L"0");
    m_layers.add(layer0);
    layer0->close();
    m_layers.close();

    m_textStyles.upgradeOpen();
    auto* standard = new AcDbTextStyleTableRecord;
    standard->setName(L"STANDARD");
    m_textStyles.add(standard);
    standard->close();
    m_textStyles.close();
}

AcDbDatabase::~AcDbDatabase()
{
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode)
{
    return OpenTable(m_layers, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode)
{
    return OpenTable(m_linetypes, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode)
{
    return OpenTable(m_textStyles, table, mode);
}
