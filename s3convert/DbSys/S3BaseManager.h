// The legacy object manager: opens, closes, finds and erases the legacy objects and entities
// of one drawing by id, each open a plain host open, without a transaction. Dictionaries by
// index: 0 the entry "DictS3" of the named-object dictionary, 1 the entry "DictS3Id", 2 the
// named-object dictionary itself.
#pragma once

#include "entitystore/Id.h"
#include "classlib/CString.h"
#include "host/AcDbEntity.h"

#include <functional>

class AcDbDictionary;
class AcRxClass;

class S3BaseManager
{
public:
    // A null drawing: EntityStore's default one.
    explicit S3BaseManager(AcDbDatabase* db = nullptr) : m_pDb(db) {}
    S3BaseManager(const S3BaseManager&) = delete;
    S3BaseManager& operator=(const S3BaseManager&) = delete;
    virtual ~S3BaseManager() = default;

    // Erases the object held by the first of the dictionaries 0, 1, 2 that holds it; whether it
    // opened.
    virtual bool removeobj(CId id);
    // Erases the legacy entity; whether it opened.
    virtual bool removeent(CId id);
    // Whether a dictionary 0, 1 or 2 holds the id.
    virtual bool existobj(CId id);
    // Whether model space of the default drawing holds the id.
    virtual bool existent(CId id);
    virtual AcDbObject* getobjR(CId id) { return openobj(id, AcDb::kForRead); }
    virtual AcDbObject* getobjW(CId id) { return openobj(id, AcDb::kForWrite); }
    virtual AcDbEntity* getentR(CId id) { return openent(id, AcDb::kForRead); }
    virtual AcDbEntity* getentW(CId id) { return openent(id, AcDb::kForWrite); }
    // Null is passed over.
    virtual void closeobj(AcDbObject* object);
    virtual void closeent(AcDbEntity* entity);
    // The id under the name in the dictionary; false when it has none or does not exist.
    virtual bool lookup_name(const CString& name, CId& out, int dictionary);
    // The name of the id in the dictionary; false with an empty text when it has none or does
    // not exist.
    virtual bool lookup_id(CId id, CString& out, int dictionary);
    virtual AcDbDatabase* database() { return m_pDb; }
    // The object (entity) open, when it is a legacy one (of the base "S3DbObject", "S3DbEntity"
    // or a class derived from it); anything else, erased ones too, is closed again and null
    // answered.
    virtual AcDbObject* openobj(CId id, AcDb::OpenMode mode);
    virtual AcDbEntity* openent(CId id, AcDb::OpenMode mode);

    // Hands on every entity of model space, then of every block definition (layouts passed
    // over), that opens as a legacy entity, closed again; stops when the task answers false.
    // Whether the walk went to its end.
    bool ZaLegacyEntitete(const std::function<bool(const CId&)>& posao);
    // The number of progress steps a conversion of the drawing makes: the formworks of the root
    // with their bar and mesh positions, and one for every legacy entity of the walk above.
    int PrebrojObjekte();

    // The legacy bases as the host knows them; null while they are not registered.
    static AcRxClass* KlasaObjekta();
    static AcRxClass* KlasaEntiteta();

private:
    AcDbDatabase* Baza();
    // The formworks of the legacy root and their positions.
    int PrebrojOplateIPozicije();
    // The dictionary of the index open in the mode, null when it does not exist.
    AcDbDictionary* DajRecnikPoIndeksu(int index, AcDb::OpenMode mode);

    AcDbDatabase* m_pDb;
};

// The checked opens and close of the conversion on the legacy manager. A failure is written, as
// EntityStore's checked helpers form it, to "s4error.log" and the command line, and answered
// false with nothing left open: a legacy drawing's dangling id refuses that one object.
namespace S3Strict
{
// Writes the failure; false.
bool Neuspeh(const char* format, const CId* id, const char* source, int line);
} // namespace S3Strict

namespace S3Strict
{
// The open of both forms; its texts name the form.
template <class T>
bool Otvori(S3BaseManager& manager, const CId& id, T*& p, const char* source, int line, bool pisanje)
{
    const char* const tekstovi[2][3] = {{"Strict_OpenObjectR failed [1] for id=%s,\n%s (%d)",
                                         "Strict_OpenObjectR failed [2] for id=%s,\n%s (%d)",
                                         "Strict_OpenObjectR failed [3] for id=%s,\n%s (%d)"},
                                        {"Strict_OpenObjectW failed [1] for id=%s,\n%s (%d)",
                                         "Strict_OpenObjectW failed [2] for id=%s,\n%s (%d)",
                                         "Strict_OpenObjectW failed [3] for id=%s,\n%s (%d)"}};
    const char* const* tekst = tekstovi[pisanje ? 1 : 0];
    if (p) return Neuspeh(tekst[0], &id, source, line);
    AcDbObject* object = pisanje ? manager.getobjW(id) : manager.getobjR(id);
    if (!object) return Neuspeh(tekst[1], &id, source, line);
    p = dynamic_cast<T*>(object);
    if (p) return true;
    manager.closeobj(object);
    return Neuspeh(tekst[2], &id, source, line);
}
} // namespace S3Strict

template <class T>
bool Strict_OpenObjectR(S3BaseManager& manager, const CId& id, T*& p, const char* source, int line)
{
    return S3Strict::Otvori(manager, id, p, source, line, false);
}

template <class T>
bool Strict_OpenObjectW(S3BaseManager& manager, const CId& id, T*& p, const char* source, int line)
{
    return S3Strict::Otvori(manager, id, p, source, line, true);
}

template <class T> bool Strict_CloseObject(S3BaseManager& manager, T*& p, const char* source, int line)
{
    if (!p) return S3Strict::Neuspeh("Strict_CloseObject failed,\n%s (%d)", nullptr, source, line);
    manager.closeobj(p);
    p = nullptr;
    return true;
}
