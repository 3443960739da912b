#include "DrawingTestClasses.h"
#include "host/AcDbLine.h"
#include "host/DbProxy.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(CTestObject, AcDbObject, 0, L"STVTESTOBJ", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CTestEntity, AcDbEntity, 0, L"STVTEST", L"Stavrix7")

void AddTestContent(AcDbDatabase& db, AcDbObjectId* objectId, AcDbObjectId* entityId)
{
    AcDbLayerTable* layers = nullptr;
    db.getLayerTable(layers, AcDb::kForWrite);
    auto* a = new AcDbLayerTableRecord;
    a->setName(L"A");
    a->setColorIndex(3);
    a->setIsLocked(true);
    layers->add(a);
    a->close();
    layers->close();

    AcDbDictionary* named = nullptr;
    db.getNamedObjectsDictionary(named, AcDb::kForWrite);
    auto* object = new CTestObject;
    object->m_value = 42;
    object->m_text = L"tekst";
    AcDbObjectId target;
    named->setAt(L"STVDATA", object, target);
    object->close();
    named->close();

    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    auto* entity = new CTestEntity;
    entity->m_size = 0.1;
    entity->m_target = target;
    AcDbObjectId id;
    model->appendAcDbEntity(id, entity);
    entity->close();
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1.0 / 3, 2, 0));
    model->appendAcDbEntity(line);
    line->close();
    model->close();
    if (objectId) *objectId = target;
    if (entityId) *entityId = id;
}

std::map<std::wstring, int> ModelSpaceKinds(AcDbDatabase& db)
{
    std::map<std::wstring, int> kinds;
    AcDbBlockTable* blocks = nullptr;
    if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return kinds;
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    if (!model) return kinds;
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    for (; !it->done(); it->step())
    {
        AcDbEntity* e = nullptr;
        if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
        ++kinds[dynamic_cast<AcDbProxyEntity*>(e) ? L"proxy" : e->isA()->name()];
        e->close();
    }
    delete it;
    model->close();
    return kinds;
}

std::string ValidateDxf(const std::string& text)
{
    std::vector<std::pair<int, std::string>> groups;
    std::istringstream in(text);
    for (std::string code, value; std::getline(in, code);)
    {
        if (!std::getline(in, value)) return "a code without a value";
        char* end = nullptr;
        long c = std::strtol(code.c_str(), &end, 10);
        if (end == code.c_str()) return "a code that is not a number: " + code;
        groups.push_back({(int)c, value});
    }
    std::set<std::string> handles;
    std::vector<std::string> owners;
    bool inSection = false;
    for (size_t i = 0; i < groups.size(); ++i)
    {
        auto [code, value] = groups[i];
        if (code == 0 && value == "SECTION")
        {
            if (inSection) return "a section inside a section";
            inSection = true;
        }
        else if (code == 0 && value == "ENDSEC")
        {
            if (!inSection) return "ENDSEC without a section";
            inSection = false;
        }
        else if (code == 0 && value == "EOF")
        {
            if (inSection || i + 1 != groups.size()) return "EOF not at the end";
        }
        if (code == 5 && i > 0 && groups[i - 1].first != 9 && !handles.insert(value).second)
            return "handle twice: " + value;
        if (code == 330 && value != "0") owners.push_back(value);
    }
    if (groups.empty() || groups.back() != std::pair<int, std::string>(0, "EOF")) return "no EOF";
    for (const std::string& owner : owners)
        if (!handles.count(owner)) return "a pointer to no record: " + owner;
    return "";
}

bool AuditWithIndependentReader(const std::string& path, std::string& errors)
{
    const std::string python = "/usr/bin/python3";
    if (std::system((python + " -c 'import ezdxf' 2>/dev/null").c_str()) != 0) return false;
    const std::string script = "import ezdxf,sys\n"
                               "doc = ezdxf.readfile(sys.argv[1])\n"
                               "auditor = doc.audit()\n"
                               "for e in auditor.errors: print(e.message)\n";
    std::string report = path + ".audit";
    std::string command = python + " -c \"" + script + "\" '" + path + "' > '" + report + "' 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    errors = text.str();
    if (status != 0 && errors.empty()) errors = "the reader failed";
    unlink(report.c_str());
    return true;
}
