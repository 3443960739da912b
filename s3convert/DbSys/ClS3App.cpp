/*
 * Creates, finds and files the root object of a drawing's legacy data, and hands out numbered keys
 * from a counter kept in a dictionary of its own. EnsureLegacyData builds the dictionaries, the
 * counter, the root and its first formwork; OpenRoot calls it on request, then walks from the
 * named-object dictionary through "DictS3" to "AppS3". The root stays open after OpenRoot and
 * Open, and the caller closes it. Erasing runs from the root to its formworks, and an erased
 * formwork is taken out of m_Oplate again. dwgOutFields and dwgInFields depend on one shared field
 * order.
 */
#include "s3convert/DbSys/ClS3App.h"

#include "coresvc/Translator.h"
#include "host/AcDb.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/LegacyRegistration.h"

#include <algorithm>
#include <ctime>
#include <cwchar>
#include <string>

ACRX_DXF_DEFINE_MEMBERS(ClS3App, S3DbObject, 0, L"DXFS3APP", L"Stavrix3")

namespace
{
const wchar_t kIzvor[] = L"DbSys\\S3App";

// The result is still null when there is no working database either, so callers test it before
// use.
AcDbDatabase* Crtez(AcDbDatabase* db)
{
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

CString DanasnjiDatum()
{
    const std::time_t sada = std::time(nullptr);
    std::tm t{};
    localtime_r(&sada, &t);
    wchar_t tekst[32];
    std::wcsftime(tekst, 32, L"%d.%m.%Y", &t);
    return CString(tekst);
}
} // namespace

// The sixth title text starts as today's local date; reading a version 7 record replaces it. The
// scale 0.02 goes through SetMatrix, so constructing a root also changes LTSCALE, to 1 / 0.02 =
// 50.
ClS3App::ClS3App()
{
    m_Title.m_Tekstovi[5] = DanasnjiDatum();
    SetMatrix(AcGeMatrix3d::scaling(0.02));
}

void ClS3App::SetMatrix(const AcGeMatrix3d& matrix)
{
    m_Matrix = matrix;
    const double razmera = matrix.scale();
    // The matrix is stored before this test, so one with a scale of zero or less is kept but
    // leaves LTSCALE as it was, and the division below cannot be by zero.
    if (razmera <= 0) return;
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = 1.0 / razmera;
    acedSetVar(L"LTSCALE", &rb);
}

void ClS3App::SetDisplayFilter(int on, int mode)
{
    m_DisplayFilterOn = on;
    m_DisplayFilterMode = mode;
}

// On eOk the root is open in the given mode and the caller must close it; its class has been
// checked, so a static_cast to ClS3App is valid. The dictionaries on the way are opened for
// reading and closed here on each path.
Acad::ErrorStatus ClS3App::OpenRoot(AcDbObject*& root, AcDb::OpenMode mode, bool ensure, AcDbDatabase* db)
{
    root = nullptr;
    db = Crtez(db);
    if (!db) return Acad::eNoDatabase;
    // The status is not used: if the creation failed, the look-ups below fail and give the caller
    // their own status.
    if (ensure) EnsureLegacyData(db);
    AcDbDictionary* glavni = nullptr;
    if (Acad::ErrorStatus es = db->getNamedObjectsDictionary(glavni, AcDb::kForRead)) return es;
    AcDbObject* o = nullptr;
    const Acad::ErrorStatus es = glavni->getAt(L"DictS3", o, AcDb::kForRead);
    glavni->close();
    if (es != Acad::eOk) return es;
    auto* s3 = dynamic_cast<AcDbDictionary*>(o);
    if (!s3)
    {
        o->close();
        return Acad::eNotThatKindOfClass;
    }
    AcDbObject* koren = nullptr;
    Acad::ErrorStatus ishod = s3->getAt(L"AppS3", koren, mode);
    s3->close();
    // An entry of another class is closed here, because the caller gets a null root and could not
    // close it.
    if (ishod == Acad::eOk && !dynamic_cast<ClS3App*>(koren))
    {
        koren->close();
        koren = nullptr;
        ishod = Acad::eNotThatKindOfClass;
    }
    root = koren;
    return ishod;
}

// Although the root is opened for reading, this may write to the drawing, since ensure is true and
// missing legacy data is created first.
Acad::ErrorStatus ClS3App::Open(AcDbObject*& root, AcDbDatabase* db)
{
    return OpenRoot(root, AcDb::kForRead, true, db);
}

namespace
{
// The entry of the dictionary, a new empty dictionary added when it has none (the dictionary
// is made writable for it); open for writing. The status of the first failed call.
Acad::ErrorStatus PodRecnik(AcDbDictionary& recnik, const wchar_t* kljuc, AcDbDictionary*& pod)
{
    pod = nullptr;
    AcDbObject* o = nullptr;
    if (recnik.getAt(kljuc, o, AcDb::kForWrite) == Acad::eOk)
    {
        pod = dynamic_cast<AcDbDictionary*>(o);
        if (pod) return Acad::eOk;
        o->close();
        return Acad::eNotThatKindOfClass;
    }
    if (Acad::ErrorStatus es = recnik.upgradeOpen()) return es;
    auto* novi = new AcDbDictionary;
    AcDbObjectId id;
    // Until setAt succeeds the new dictionary belongs to this function and is deleted on failure.
    // Afterwards it belongs to the database and may only be closed, which is left to the caller
    // because it stays open.
    if (Acad::ErrorStatus es = recnik.setAt(kljuc, novi, id))
    {
        delete novi;
        return es;
    }
    pod = novi;
    return Acad::eOk;
}

// Tells the failure under the caller's line number and passes the status through, so that a caller
// can report and return in one statement.
Acad::ErrorStatus Neuspeh(int linija, Acad::ErrorStatus es)
{
    LegacyHostCallFailed(kIzvor, linija, es);
    return es;
}
} // namespace

Acad::ErrorStatus ClS3App::EnsureLegacyData(AcDbDatabase* db)
{
    db = Crtez(db);
    if (!db) return Acad::eNoDatabase;
    AcDbDictionary* glavni = nullptr;
    if (Acad::ErrorStatus es = db->getNamedObjectsDictionary(glavni, AcDb::kForRead))
        return Neuspeh(__LINE__, es);
    // This path leaves the drawing unmodified: the dictionary is open for reading only, so
    // repeated calls through OpenRoot do not write to a drawing that is already set up.
    if (glavni->has(L"DictS3Id"))
    {
        glavni->close();
        return Acad::eOk;
    }
    AcDbDictionary* idRecnik = nullptr;
    Acad::ErrorStatus es = PodRecnik(*glavni, L"DictS3Id", idRecnik);
    glavni->close();
    if (es) return Neuspeh(__LINE__, es);
    if (!idRecnik->has(L"GlobalId"))
    {
        auto* brojac = new ClId;
        AcDbObjectId id;
        es = idRecnik->setAt(L"GlobalId", brojac, id);
        // eOk is zero, so a plain test of es means failure. A counter that was not taken in is
        // still owned here and is deleted; one that was is closed.
        if (es)
            delete brojac;
        else
            brojac->close();
    }
    idRecnik->close();
    if (es) return Neuspeh(__LINE__, es);

    if ((es = db->getNamedObjectsDictionary(glavni, AcDb::kForWrite))) return Neuspeh(__LINE__, es);
    AcDbDictionary* s3 = nullptr;
    es = PodRecnik(*glavni, L"DictS3", s3);
    glavni->close();
    if (es) return Neuspeh(__LINE__, es);
    // An existing root keeps its formworks, matrix and standard; only the text styles are still
    // created.
    if (s3->has(L"AppS3"))
    {
        s3->close();
        return ClSettings::CreateTextStyles(db);
    }
    auto* koren = new ClS3App;
    AcDbObjectId idKorena;
    es = s3->setAt(L"AppS3", koren, idKorena);
    s3->close();
    if (es)
    {
        delete koren;
        return Neuspeh(__LINE__, es);
    }
    // The root has an object id only once setAt has put it in the database, so the array can get
    // its owner no earlier than here. It is done before the first formwork is appended.
    koren->SetChildrenParent();
    auto* oplata = new ClOplata;
    es = koren->m_Oplate.Append(oplata);
    if (es)
    {
        delete oplata;
        koren->close();
        return Neuspeh(__LINE__, es);
    }
    // The formwork is still open after the append, so it can be filled in before it is closed.
    oplata->SetNaziv(L"noname");
    oplata->SetKolicina(1);
    oplata->close();
    koren->m_Standard.SetStandard(gLegacyAppData.m_nStandard);
    koren->close();
    return ClSettings::CreateTextStyles(db);
}

// With the default matrix the result is 1 / 0.02 = 50. It goes through Open, so asking for the
// scale of a drawing without legacy data creates that data first.
double ClS3App::GetDrawingScale(AcDbDatabase* db)
{
    AcDbObject* o = nullptr;
    if (Open(o, db) != Acad::eOk) return 0.0;
    const double razmera = static_cast<ClS3App*>(o)->m_Matrix.scale();
    o->close();
    return razmera > 0 ? 1.0 / razmera : 0.0;
}

namespace
{
// The counter of the drawing in the mode; null (the failure told) when it does not open.
ClId* OtvoriBrojac(AcDbDatabase* db, AcDb::OpenMode mode)
{
    db = Crtez(db);
    if (!db) return nullptr;
    AcDbDictionary* glavni = nullptr;
    Acad::ErrorStatus es = db->getNamedObjectsDictionary(glavni, AcDb::kForRead);
    // The comma tells the failure, drops the status and returns null.
    if (es) return Neuspeh(__LINE__, es), nullptr;
    AcDbObject* o = nullptr;
    es = glavni->getAt(L"DictS3Id", o, AcDb::kForRead);
    glavni->close();
    if (es) return Neuspeh(__LINE__, es), nullptr;
    auto* recnik = dynamic_cast<AcDbDictionary*>(o);
    AcDbObject* b = nullptr;
    es = recnik ? recnik->getAt(L"GlobalId", b, mode) : Acad::eNotThatKindOfClass;
    // The dictionary is closed through o, which is valid even when the cast gave null; the counter
    // opened from it stays open for the caller.
    o->close();
    if (es) return Neuspeh(__LINE__, es), nullptr;
    auto* brojac = dynamic_cast<ClId*>(b);
    if (!brojac)
    {
        b->close();
        Neuspeh(__LINE__, Acad::eNotThatKindOfClass);
    }
    return brojac;
}
} // namespace

AcDbObjectId ClS3App::GetGlobalIdObjectId(AcDbDatabase* db)
{
    ClId* brojac = OtvoriBrojac(db, AcDb::kForRead);
    if (!brojac) return AcDbObjectId();
    const AcDbObjectId id = brojac->objectId();
    brojac->close();
    return id;
}

// With the counter at 7 this returns 7 and leaves 8 stored, so the next call gets another number.
// That is why the counter is opened for writing.
int ClS3App::NextGlobalId(AcDbDatabase* db)
{
    ClId* brojac = OtvoriBrojac(db, AcDb::kForWrite);
    if (!brojac) return 0;
    const int broj = brojac->GetId();
    brojac->Increment();
    brojac->close();
    return broj;
}

void ClS3App::MakeNewKey(wchar_t* key, AcDbDatabase* db)
{
    // The longest int has 11 characters with its sign, so with "Id" and the terminator at most 14
    // of the 16 are used.
    std::swprintf(key, 16, L"Id%d", NextGlobalId(db));
}

ClIdArray* ClS3App::GetChildrenArray(AcRxClass* childClass)
{
    // desc() is null until the class has been registered, hence the test before isDerivedFrom,
    // which also accepts ClOplata itself.
    if (childClass && ClOplata::desc() && childClass->isDerivedFrom(ClOplata::desc())) return &m_Oplate;
    LegacyCheckFailed(kIzvor, __LINE__, L"ClS3App::GetChildrenArray ");
    return nullptr;
}

void ClS3App::SetChildrenParent()
{
    m_Oplate.SetOwner(objectId());
}

void ClS3App::erased(const AcDbObject* dbObj, bool erasing)
{
    RemoveErasedChild(*this, dbObj, erasing, {&m_Oplate});
}

Acad::ErrorStatus ClS3App::subErase(bool erasing)
{
    // The base class goes first: if it refuses, the formworks are left alone. Bringing the root
    // back (erasing false) does not bring them back here.
    if (Acad::ErrorStatus es = S3DbObject::subErase(erasing)) return es;
    if (erasing) EraseChildren(m_Oplate, kIzvor, L"ClS3App::subErase");
    return Acad::eOk;
}

namespace
{
// A title text: a count, then that many bytes of the user-interface code page.
void PisiTekst(AcDbDwgFiler* filer, const CString& tekst)
{
    // The count filed is that of the converted bytes, not of the characters, since a code page may
    // need several bytes for one. No terminator is written.
    const std::string bajtovi = ClTranslator::WideToAsci(tekst, (UINT)gPySubLang.GetCurrentCodePage());
    filer->writeInt32((int32_t)bajtovi.size());
    filer->writeBytes(bajtovi.data(), bajtovi.size());
}

Acad::ErrorStatus CitajTekst(AcDbDwgFiler* filer, CString& tekst)
{
    int32_t broj = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&broj)) return es;
    // The position is capped at the size so that the unsigned subtraction cannot wrap. With 100
    // bytes and position 90, 10 are left and a count of 11 is refused before anything is allocated
    // for it.
    const size_t ostatak = filer->bytes().size() - std::min(filer->position(), filer->bytes().size());
    if (broj < 0 || (size_t)broj > ostatak) return RefuseLegacyRecord(filer);
    std::string bajtovi((size_t)broj, '\0');
    if (Acad::ErrorStatus es = filer->readBytes(bajtovi.data(), bajtovi.size())) return es;
    // c_str() ends the text at the first zero byte, though all the counted bytes have been
    // consumed.
    tekst = ClTranslator::AsciToWide(bajtovi.c_str(), (UINT)gPySubLang.GetCurrentCodePage());
    return Acad::eOk;
}

// The id of the entry of the named-object dictionary, null when it has none.
AcDbObjectId UnosGlavnog(AcDbDatabase* db, const wchar_t* kljuc)
{
    AcDbObjectId id;
    AcDbDictionary* glavni = nullptr;
    if (db && db->getNamedObjectsDictionary(glavni, AcDb::kForRead) == Acad::eOk)
    {
        glavni->getAt(kljuc, id);
        glavni->close();
    }
    return id;
}

AcDbObjectId IdStila(AcDbDatabase* db, const wchar_t* ime)
{
    AcDbObjectId id;
    AcDbTextStyleTable* tabela = nullptr;
    if (db && db->getTextStyleTable(tabela, AcDb::kForRead) == Acad::eOk)
    {
        tabela->getAt(ime, id);
        tabela->close();
    }
    return id;
}

// The counter's id without a check line: a root outside a drawing has none.
AcDbObjectId IdBrojaca(AcDbDatabase* db)
{
    AcDbObjectId recnikId = UnosGlavnog(db, L"DictS3Id"), id;
    AcDbDictionary* recnik = nullptr;
    if (!recnikId.isNull() && acdbOpenObject(recnik, recnikId, AcDb::kForRead) == Acad::eOk)
    {
        recnik->getAt(L"GlobalId", id);
        recnik->close();
    }
    return id;
}
} // namespace

// The newest version is written whatever version was read. The four ids are looked up afresh at
// each save and are not members; an entry that is missing is filed as a null id. Single write
// results are not tested, the filer's status at the end stands for them.
Acad::ErrorStatus ClS3App::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbObject::dwgOutFields(filer)) return es;
    AcDbDatabase* db = database();
    filer->writeInt32(7);
    for (const CString& t : m_Title.m_Tekstovi)
        PisiTekst(filer, t);
    for (const auto& grupa : m_Title.m_Grupe)
        for (const CString& t : grupa)
            PisiTekst(filer, t);
    filer->writeHardPointerId(IdStila(db, L"S3TS2"));
    filer->writeHardPointerId(IdStila(db, L"S3TS1"));
    filer->writeInt32(m_DisplayFilterOn);
    filer->writeInt32(m_DisplayFilterMode);
    filer->writeHardPointerId(UnosGlavnog(db, L"DictS3"));
    filer->writeHardPointerId(IdBrojaca(db));
    filer->writeInt32(m_nDodatni1);
    filer->writeInt32(m_nDodatni2);
    filer->writeBytes(m_Matrix.entry, sizeof m_Matrix.entry);
    m_Standard.dwgOutFields(filer);
    m_Oplate.dwgOutFields(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ClS3App::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbObject::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 2 || verzija > 7) return RefuseLegacyRecord(filer);
    // Everything is read into locals and assigned at the end, so a failed or refused record leaves
    // this class's own members as they were. Starting from the current values means that fields an
    // older version lacks keep them.
    STitleData naslov = m_Title;
    if (verzija >= 7)
    {
        for (CString& t : naslov.m_Tekstovi)
            if (Acad::ErrorStatus es = CitajTekst(filer, t)) return es;
        for (auto& grupa : naslov.m_Grupe)
            for (CString& t : grupa)
                if (Acad::ErrorStatus es = CitajTekst(filer, t)) return es;
    }
    // Later versions put their fields in front of the older ones, so each test must consume
    // exactly its own. Version 5 reads the filter and two ids but no title or style ids; version 2
    // starts directly with the two integers. The ids are read only to move the position on.
    AcDbObjectId odbacen;
    if (verzija >= 6) filer->readHardPointerId(&odbacen), filer->readHardPointerId(&odbacen);
    int32_t filter = m_DisplayFilterOn, mod = m_DisplayFilterMode;
    if (verzija >= 5) filer->readInt32(&filter), filer->readInt32(&mod);
    if (verzija >= 4) filer->readHardPointerId(&odbacen);
    if (verzija >= 3) filer->readHardPointerId(&odbacen);
    int32_t dodatni1 = 0, dodatni2 = 0;
    filer->readInt32(&dodatni1);
    filer->readInt32(&dodatni2);
    AcGeMatrix3d matrica;
    filer->readBytes(matrica.entry, sizeof matrica.entry);
    // Catches a failure in any of the untested reads above, before the standard and the formworks
    // are read.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    ClStandard standard = m_Standard;
    if (Acad::ErrorStatus es = standard.dwgInFields(filer)) return es;
    ClObjIdArray oplate;
    if (Acad::ErrorStatus es = oplate.dwgInFields(filer)) return es;
    m_Title = naslov;
    m_DisplayFilterOn = filter;
    m_DisplayFilterMode = mod;
    m_nDodatni1 = dodatni1;
    m_nDodatni2 = dodatni2;
    // Assigned directly and not through SetMatrix, so this step does not touch LTSCALE.
    m_Matrix = matrica;
    m_Standard = standard;
    m_Oplate = oplate;
    return Acad::eOk;
}
