// The entities of a drawing's model space, in order, for the footing tests.
#pragma once

#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<AcDbObjectId> EntitetiModela(AcDbDatabase& db)
{
    std::vector<AcDbObjectId> ids;
    AcDbBlockTable* blokovi = nullptr;
    if (db.getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return ids;
    AcDbBlockTableRecord* model = nullptr;
    blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blokovi->close();
    if (!model) return ids;
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    for (; !it->done(); it->step())
    {
        AcDbObjectId id;
        it->getEntityId(id);
        ids.push_back(id);
    }
    delete it;
    model->close();
    return ids;
}

// A saved drawing's text without the document's object, which carries the settings the process
// read at its start.
inline std::string DxfBezDokumenta(const std::filesystem::path& fajl)
{
    std::ifstream ulaz(fajl, std::ios::binary);
    std::stringstream tekst;
    tekst << ulaz.rdbuf();
    std::string s = tekst.str();
    const size_t od = s.find("\n  0\nS4DOKUMENT\n  5\n");
    if (od == std::string::npos) return s;
    const size_t kraj = s.find("\n  0\n", od + 1);
    return kraj == std::string::npos ? s : s.erase(od, kraj - od);
}
