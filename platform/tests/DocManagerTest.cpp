#include "host/Aced.h"
#include "host/DocManager.h"

#include <gtest/gtest.h>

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

    EXPECT_FALSE(acedIsMenuGroupLoaded(L"STAVRIX7"));
    host::LoadMenuGroup(L"Stavrix7");
    EXPECT_TRUE(acedIsMenuGroupLoaded(L"STAVRIX7"));
    EXPECT_TRUE(host::UnloadMenuGroup(L"stavrix7"));
    EXPECT_FALSE(host::UnloadMenuGroup(L"STAVRIX7"));
    EXPECT_FALSE(acedIsMenuGroupLoaded(L"STAVRIX7"));
}
} // namespace
