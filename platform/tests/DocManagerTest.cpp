#include "host/Aced.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/DrawingFileName.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace DocManagerTests
{
namespace
{
// Vetoes the commands of one name and sends a text for each command it sees.
class CVetoReactor : public AcApDocManagerReactor
{
public:
    explicit CVetoReactor(const wchar_t* name) : m_name(name) {}
    void documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode previous, AcAp::DocLockMode current,
                                 AcAp::DocLockMode, const wchar_t* command) override
    {
        EXPECT_EQ(previous, AcAp::kNotLocked);
        EXPECT_EQ(current, AcAp::kWrite);
        if (m_name == command) veto();
        acDocManager->sendStringToExecute(doc, (std::wstring(L"after ") + command).c_str());
    }
    Acad::ErrorStatus VetoOutside() { return veto(); }

private:
    std::wstring m_name;
};

TEST(DocManagerTest, ReactorsVetoCommandsAndSendInput)
{
    CVetoReactor first(L"PURGE"), second(L"LINE");
    acDocManager->addReactor(&first);
    acDocManager->addReactor(&second);
    acDocManager->addReactor(&first);
    EXPECT_EQ(acDocManager->reactors().size(), 2u);

    EXPECT_FALSE(acDocManager->lockForCommand(L"PURGE"));
    EXPECT_EQ(acDocManager->curDocument()->myLockMode(), AcAp::kNotLocked);
    EXPECT_EQ(acDocManager->takeSentStrings(), (std::vector<std::wstring>{L"after PURGE", L"after PURGE"}));
    EXPECT_TRUE(acDocManager->lockForCommand(L"CIRCLE"));
    EXPECT_EQ(acDocManager->curDocument()->myLockMode(), AcAp::kWrite);
    acDocManager->unlockAfterCommand();
    EXPECT_FALSE(acDocManager->lockForCommand(L"LINE"));
    acDocManager->takeSentStrings();

    // A veto outside a notification refuses nothing.
    EXPECT_EQ(first.VetoOutside(), Acad::eInvalidInput);
    acDocManager->removeReactor(&first);
    acDocManager->removeReactor(&second);
    EXPECT_TRUE(acDocManager->lockForCommand(L"PURGE"));
    acDocManager->unlockAfterCommand();
    EXPECT_TRUE(acDocManager->takeSentStrings().empty());

    AcApDocument other;
    EXPECT_EQ(acDocManager->sendStringToExecute(&other, L"x"), Acad::eInvalidInput);
}

// The working drawing's folder, with its closing slash, and its file name: of its own name made
// absolute and plain, or of the name a new drawing has.
TEST(DocManagerTest, DrawingFolderAndNameVariables)
{
    AcDbDatabase* const working = acdbHostApplicationServices()->workingDatabase();
    AcDbDatabase drawing;
    AcDbDatabase* db = &drawing;
    acdbHostApplicationServices()->setWorkingDatabase(db);
    const std::wstring here = std::filesystem::current_path().lexically_normal().wstring();
    const struct
    {
        const wchar_t* file;
        std::wstring prefix, name;
    } cases[] = {
        {L"/plans/floor 1/plan.dwg", L"/plans/floor 1/", L"plan.dwg"},
        {L"/plans/a/../b/./ploca.dwg", L"/plans/b/", L"ploca.dwg"},
        {L"nacrt.dwg", here + L"/", L"nacrt.dwg"},
        {L"", here + L"/", L"Drawing1.dwg"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.file)));
        SetDrawingFileName(db, c.file);
        for (const wchar_t* variable : {L"DWGPREFIX", L"dwgname"})
        {
            resbuf rb{};
            ASSERT_EQ(RTNORM, acedGetVar(variable, &rb));
            EXPECT_EQ(RTSTR, rb.restype);
            EXPECT_EQ(nullptr, rb.rbnext);
            ASSERT_NE(nullptr, rb.resval.rstring);
            EXPECT_EQ(variable[0] == L'D' ? c.prefix : c.name, std::wstring(rb.resval.rstring));
            acutDelBuffer(rb.resval.rstring);
        }
    }
    SetDrawingFileName(db, nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(working);
}

TEST(DocManagerTest, SystemVariablesAndMenuGroups)
{
    resbuf rb;
    EXPECT_EQ(acedGetVar(L"CPROFILE", &rb), RTERROR);
    host::SetSystemVariable(L"CPROFILE", L"Mine");
    ASSERT_EQ(acedGetVar(L"cprofile", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTSTR);
    EXPECT_STREQ(rb.resval.rstring, L"Mine");
    acutDelBuffer(rb.resval.rstring);
    host::SetSystemVariable(L"CPROFILE", nullptr);
    EXPECT_EQ(acedGetVar(L"CPROFILE", &rb), RTERROR);

    // Set through a buffer: whole numbers of either width and texts; other types refused.
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = 4133;
    EXPECT_EQ(acedSetVar(L"osmode", &value), RTNORM);
    ASSERT_EQ(acedGetVar(L"OSMODE", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTSHORT);
    EXPECT_EQ(rb.resval.rint, 4133);
    value.restype = RTLONG;
    value.resval.rlong = 7;
    EXPECT_EQ(acedSetVar(L"OSMODE", &value), RTNORM);
    ASSERT_EQ(acedGetVar(L"OSMODE", &rb), RTNORM);
    EXPECT_EQ(rb.resval.rint, 7);
    value.restype = RTREAL;
    EXPECT_EQ(acedSetVar(L"OSMODE", &value), RTERROR);
    EXPECT_EQ(acedSetVar(L"OSMODE", nullptr), RTERROR);
    ASSERT_EQ(acedGetVar(L"OSMODE", &rb), RTNORM);
    EXPECT_EQ(rb.resval.rint, 7);
    wchar_t text[] = L"Mine";
    value.restype = RTSTR;
    value.resval.rstring = text;
    EXPECT_EQ(acedSetVar(L"CPROFILE", &value), RTNORM);
    ASSERT_EQ(acedGetVar(L"CPROFILE", &rb), RTNORM);
    EXPECT_STREQ(rb.resval.rstring, L"Mine");
    acutDelBuffer(rb.resval.rstring);
    host::SetSystemVariable(L"CPROFILE", nullptr);
    host::SetSystemVariable(L"OSMODE", nullptr);

    EXPECT_FALSE(acedIsMenuGroupLoaded(L"STAVRIX7"));
    host::LoadMenuGroup(L"Stavrix7");
    EXPECT_TRUE(acedIsMenuGroupLoaded(L"STAVRIX7"));
    EXPECT_TRUE(host::UnloadMenuGroup(L"stavrix7"));
    EXPECT_FALSE(host::UnloadMenuGroup(L"STAVRIX7"));
    EXPECT_FALSE(acedIsMenuGroupLoaded(L"STAVRIX7"));
}

// The drawings open beside the current one replace those set before: each shows as a document
// with its drawing, and an empty list leaves the current document alone.
TEST(DocManagerTest, DocumentsBesideReplaceThoseSetBefore)
{
    AcDbDatabase a(false), b(false), c(false);
    const auto beside = []
    {
        std::vector<AcDbDatabase*> drawings;
        std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
        for (; !it->done(); it->step())
            if (it->document() != acDocManager->curDocument()) drawings.push_back(it->document()->database());
        return drawings;
    };
    const int alone = acDocManager->documentCount();
    acDocManager->setDocumentsBeside({&a, nullptr, &b});
    EXPECT_EQ(alone + 2, acDocManager->documentCount());
    EXPECT_EQ((std::vector<AcDbDatabase*>{&a, &b}), beside());
    acDocManager->setDocumentsBeside({&c});
    EXPECT_EQ(alone + 1, acDocManager->documentCount());
    EXPECT_EQ((std::vector<AcDbDatabase*>{&c}), beside());
    acDocManager->setDocumentsBeside({});
    EXPECT_EQ(alone, acDocManager->documentCount());
    EXPECT_TRUE(beside().empty());
}

// A variable read into a buffer left from a list is one value: the buffer's link to a next one is
// cleared whatever the variable holds, a default of the host included.
TEST(DocManagerTest, AVariableReadIsASingleValue)
{
    host::SetSystemVariable(L"CPROFILE", L"Mine");
    host::SetSystemVariableInt(L"OSMODE", 7);
    host::SetSystemVariablePoint(L"LASTPOINT", 1, 2, 3);
    const struct
    {
        const wchar_t* ime;
        short tip;
    } slucajevi[] = {
        {L"CPROFILE", RTSTR},   {L"OSMODE", RTSHORT},  {L"LASTPOINT", RT3DPOINT}, {L"PICKBOX", RTSHORT},
        {L"SAVETIME", RTSHORT}, {L"DWGPREFIX", RTSTR}, {L"DWGNAME", RTSTR},
    };
    for (const auto& s : slucajevi)
    {
        resbuf sledeci{};
        resbuf rb{};
        rb.rbnext = &sledeci;
        ASSERT_EQ(acedGetVar(s.ime, &rb), RTNORM) << s.ime;
        EXPECT_EQ(rb.restype, s.tip) << s.ime;
        EXPECT_EQ(rb.rbnext, nullptr) << s.ime;
        if (rb.restype == RTSTR) acutDelBuffer(rb.resval.rstring);
    }
    host::SetSystemVariable(L"CPROFILE", nullptr);
    host::SetSystemVariable(L"OSMODE", nullptr);
    host::SetSystemVariable(L"LASTPOINT", nullptr);
}
} // namespace

namespace
{
class CCountingReactor : public AcDbDatabaseReactor
{
public:
    explicit CCountingReactor(int& told) : m_told(told) {}
    void goodbye(const AcDbDatabase*) override { ++m_told; }

private:
    int& m_told;
};

// Deletes itself, and removes its partner, when told.
class CSelfDeletingReactor : public AcDbDatabaseReactor
{
public:
    CSelfDeletingReactor(AcDbDatabase& db, AcDbDatabaseReactor* partner, int& told)
        : m_db(db), m_partner(partner), m_told(told)
    {
    }
    ~CSelfDeletingReactor() override { ++m_told; }
    void goodbye(const AcDbDatabase* db) override
    {
        EXPECT_EQ(&m_db, db);
        m_db.removeReactor(m_partner);
        delete this;
    }

private:
    AcDbDatabase& m_db;
    AcDbDatabaseReactor* m_partner;
    int& m_told;
};

TEST(DatabaseReactorTest, GoodbyeOnceToEachReactorStillAdded)
{
    int first = 0, removed = 0, deleted = 0, partner = 0;
    CCountingReactor a(first), b(removed), c(partner);
    {
        AcDbDatabase db(false);
        db.addReactor(&a);
        db.addReactor(&a);
        db.addReactor(&b);
        db.removeReactor(&b);
        db.addReactor(new CSelfDeletingReactor(db, &c, deleted));
        db.addReactor(&c);
        EXPECT_EQ(3u, db.reactors().size());
    }
    EXPECT_EQ(1, first);
    EXPECT_EQ(0, removed);
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(0, partner); // removed by the reactor told before it
}

class CMonitor : public AcEdInputPointMonitor
{
public:
    Acad::ErrorStatus monitorInputPoint(bool& append, wchar_t*&, AcGiViewportDraw*, AcApDocument*, bool, int,
                                        const AcGePoint3d&, const AcGePoint3d&, const AcGePoint3d&,
                                        const AcGePoint3d&, const AcGePoint3d&,
                                        const AcArray<AcDbObjectIdArray>&) override
    {
        append = false;
        return Acad::eOk;
    }
};

TEST(InputPointManagerTest, MonitorsAreAddedOnceAndCanBeRefused)
{
    AcEdInputPointManager* manager = curDoc()->inputPointManager();
    const size_t before = manager->monitors().size();
    CMonitor first, second;
    EXPECT_EQ(Acad::eOk, manager->addPointMonitor(&first));
    EXPECT_EQ(Acad::eDuplicateKey, manager->addPointMonitor(&first));
    host::RefusePointMonitors(true);
    EXPECT_EQ(23, manager->addPointMonitor(&second));
    host::RefusePointMonitors(false);
    EXPECT_EQ(before + 1, manager->monitors().size());
    EXPECT_EQ(Acad::eKeyNotFound, manager->removePointMonitor(&second));
    EXPECT_EQ(Acad::eOk, manager->removePointMonitor(&first));
    EXPECT_EQ(before, manager->monitors().size());
}
} // namespace

} // namespace DocManagerTests
