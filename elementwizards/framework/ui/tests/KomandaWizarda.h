// What the tests of the wizards' commands share: a command run on script answers, and what the
// drawing then holds (the stored inputs, the current formwork's positions, the lists of a
// container, the entities of model space), and a formwork made short of free numbers.
#pragma once

#include "entitystore/ArxSadrzalac.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/AcDbEntity.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "testkit/DrawingTestClasses.h"
#include "testkit/ScratchFolder.h"
#include "ui/DialogTemplate.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace komanda_wizarda
{
// The command on the answers of the lines: the script used up without a failure, the resource
// stack as deep as before, the large-coordinate check on afterwards.
inline void Pokreni(const std::function<void()>& komanda, const std::vector<std::wstring>& linije)
{
    host::ScriptDriver skript;
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&skript);
    host::Input().Clear();
    for (const std::wstring& l : linije)
        host::Input().Push(l.c_str());
    const int dubina = ui::ResourceModuleDepth();
    komanda();
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
    ui::SetDriver(pre);
    EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
    EXPECT_TRUE(host::Input().Empty());
    host::Input().Clear();
    EXPECT_EQ(0, CProveraVelikihKoordinata::m_bIskljuciProveru);
}

inline CId DokumentId()
{
    CBaseManager mgr;
    CId id;
    CDokument::exists(mgr, id);
    return id;
}

// The ids of list `lista` of a container: its entities or its objects.
inline std::vector<CId> Lista(const CId& vlasnik, int lista, bool entiteti)
{
    CBaseManager mgr;
    S4Object* o = mgr.getobjR(vlasnik);
    const auto* sadrzalac = dynamic_cast<const AArxSadrzalac*>(o);
    std::vector<CId> ids;
    std::unique_ptr<AIdArray> a;
    if (sadrzalac)
        a.reset(entiteti ? (AIdArray*)sadrzalac->EntityArrayR(lista) : sadrzalac->ObjectArrayR(lista));
    for (int i = 0; a && i < a->BrojElemenata(); ++i)
        ids.push_back(a->DajId(i));
    a.reset();
    if (o) mgr.closeobj(o);
    return ids;
}

inline std::vector<CId> Wizardi()
{
    return Lista(DokumentId(), 1, false);
}

inline CId TekucaOplata()
{
    CBaseManager mgr;
    TOtvoreno<const CDokument> d(mgr, DokumentId());
    return d ? d->GetTekucaOplata() : CId();
}

// The current formwork's bar positions (its mesh positions with mreze).
inline std::vector<CId> Pozicije(bool mreze = false)
{
    return Lista(TekucaOplata(), mreze ? 1 : 0, false);
}

// The entities of model space of the class name (all without one).
inline std::vector<AcDbObjectId> UModelu(const wchar_t* klasa = nullptr)
{
    std::vector<AcDbObjectId> ids;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* t = nullptr;
    db->getBlockTable(t, AcDb::kForRead);
    AcDbBlockTableRecord* m = nullptr;
    t->getAt(ACDB_MODEL_SPACE, m, AcDb::kForRead);
    AcDbBlockTableRecordIterator* it = nullptr;
    m->newIterator(it);
    for (; !it->done(); it->step())
    {
        AcDbEntity* e = nullptr;
        if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
        if (!klasa || std::wstring(e->isA()->name()) == klasa) ids.push_back(e->objectId());
        e->close();
    }
    delete it;
    m->close();
    t->close();
    return ids;
}

// An outside reader takes the drawing saved under the name in a temporary folder without a
// complaint (nothing to check without the reader).
inline void CitljivSpolja(AcDbDatabase& db, const char* ime)
{
    const CScratchFolder folder;
    const std::string put = (std::filesystem::path(folder.Path()) / ime).string();
    ASSERT_EQ(Acad::eOk, db.dxfOut(std::filesystem::path(put).wstring().c_str()));
    std::string greske;
    if (AuditWithIndependentReader(put, greske))
    {
        EXPECT_EQ("", greske);
    }
}

// Takes every bar (mesh) number of the current formwork but the last slobodnih.
inline void Zauzmi(int slobodnih, bool mreze = false)
{
    CBaseManager mgr;
    auto* o = static_cast<COplata*>(mgr.getobjW(TekucaOplata()));
    ASSERT_TRUE(o);
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(mreze ? 1 : 0));
    const int najvise = mreze ? COplata::m_cnMaxPozMrezaPoOplati : COplata::m_cnMaxPozPoOplati;
    for (int broj = 1; broj <= najvise - slobodnih; ++broj)
    {
        S4Object* p = nullptr;
        if (mreze)
        {
            auto* m = new CPozicijaMreze;
            m->SetRedniBroj(broj);
            p = m;
        }
        else
        {
            auto* b = new CPozicijaSipke;
            ASSERT_TRUE(b->SetRedniBr(broj));
            p = b;
        }
        ASSERT_FALSE(lista->DodajNovi(p, mgr).IsNull());
    }
    lista.reset();
    mgr.closeobj(o);
}
} // namespace komanda_wizarda
