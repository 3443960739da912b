// The host's drawing database: its symbol tables, with the layer "0" and the text style
// "STANDARD" that every drawing has.
#pragma once

#include "host/DbSymbolTable.h"

class AcDbDatabase
{
public:
    AcDbDatabase();
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;
    ~AcDbDatabase();

    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode)
    {
        return getLayerTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode)
    {
        return getLinetypeTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode)
    {
        return getTextStyleTable(table, mode);
    }

private:
    AcDbLayerTable m_layers;
    AcDbLinetypeTable m_linetypes;
    AcDbTextStyleTable m_textStyles;
};
