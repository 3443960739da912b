/*
 * Checks results, options and commands as plain objects, with no command manager driving them.
 * Results and options are filled through their setters and read back, also through copies.
 * Commands are checked alone and in parent and child pairs: a child takes settings from its
 * parent, is handed out once, and is reported to the parent when destroyed. CmndTest reaches
 * members of CCmnd closed to ordinary callers, while CProbna logs the end of its children and its
 * own deletion. The language test switches the process-wide translator, so tests that run after it
 * in the same process see that language.
 */
#include "gfxcontext/Cmnd.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "testkit/ScratchFolder.h"
#include "tools/ulngen/UlnWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Reaches what only the command manager may call.
class CmndTest : public testing::Test
{
protected:
    // Taking the child also clears it: a second call on the same command gives null, so a test can
    // ask only once per SetNewCommand.
    static CCmnd* NewChild(CCmnd& cmnd) { return cmnd.NewChildCommand(); }
    // Reading clears the flag as well: after SetState(4, 1) the first call gives 1 and the next
    // gives 0.
    static int Skip(CCmnd& cmnd) { return cmnd.IsSkipUserInput(); }
    static int StaysOnChildAbort(const CCmnd& cmnd) { return cmnd.m_bStayOnChildAbort; }
};

namespace CmndTests
{
namespace
{
// A command that opens its step control and tells what happens to it.
class CProbna : public CCmnd
{
public:
    // The log is borrowed and must outlive the command, since the destructor still writes to it.
    // With a null log the events go unrecorded.
    CProbna(CCmnd* parent, std::vector<std::string>* log = nullptr) : CCmnd(parent), m_log(log) {}
    using CCmnd::GetParentCommand;
    using CCmnd::GetState;
    using CCmnd::SetNewCommand;
    using CCmnd::SetState;

    void EndChildCommand(CCmnd* child) override
    {
        // The child is still a live object here, so its name can be read. CProbna sets no name of
        // its own and therefore also counts as "CCmnd".
        if (m_log) m_log->push_back(child->GetName() == L"CCmnd" ? "end of the child" : "end of another");
    }

    ~CProbna() override
    {
        if (m_log) m_log->push_back("deleted");
    }

private:
    std::vector<std::string>* m_log;
};

// Lists the keys in index order, so that one comparison covers their number, order and spelling.
std::vector<CString> Keys(const CCmndOption& option)
{
    std::vector<CString> keys;
    for (int i = 0; i < option.Total(); ++i)
        keys.push_back(option.Query(i, CCmndOption::qtKey));
    return keys;
}

// Fills all four value slots and sets the kind last. The slots are independent of each other and
// of the kind, so whatever a getter then answers depends on the kind alone.
CCmndResult AllValues(CCmndResult::Type type)
{
    CCmndResult r;
    r.SetResult(CTacka(1, 2, 3));
    r.SetResult(2.5);
    r.SetResult(7);
    r.SetResult(CString(L"tekst"));
    r.SetResultType(type);
    return r;
}
} // namespace

// Each getter answers for the kinds that hold its value and leaves its argument alone otherwise.
TEST(CmndResultTest, GettersAnswerOnlyForTheirKinds)
{
    // A count with a distance answers as both real and integer, and an option answers as an
    // integer because its value is the keyword's index.
    struct Slucaj
    {
        CCmndResult::Type type;
        bool point, real, integer, text;
    } const slucajevi[] = {
        {CCmndResult::rtEmpty, false, false, false, false},
        {CCmndResult::rtText, false, false, false, true},
        {CCmndResult::rtPoint, true, false, false, false},
        {CCmndResult::rtDouble, false, true, false, false},
        {CCmndResult::rtInt, false, false, true, false},
        {CCmndResult::rtMultiDistance, false, true, true, false},
        {CCmndResult::rtOption, false, false, true, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.type);
        CCmndResult r = AllValues(s.type);
        EXPECT_EQ(s.type == CCmndResult::rtEmpty, r.IsEmpty() != 0);
        // These start values differ from what AllValues stores, so an argument that was touched by
        // a refusing getter shows. For rtMultiDistance d becomes 2.5 and n becomes 7, while p
        // stays at -1 and t at "old".
        CTacka p(-1, -1, -1);
        CTacka2d p2(-1, -1);
        double d = -1;
        int n = -1;
        CString t = L"old";
        EXPECT_EQ(s.point, r.GetResult(p) == 1);
        EXPECT_EQ(s.point, r.GetResult(p2) == 1);
        EXPECT_EQ(s.real, r.GetResult(d) == 1);
        EXPECT_EQ(s.integer, r.GetResult(n) == 1);
        EXPECT_EQ(s.text, r.GetResult(t) == 1);
        EXPECT_EQ(s.point ? 3.0 : -1.0, p.GetZ());
        EXPECT_EQ(s.point ? 1.0 : -1.0, p2.GetX());
        EXPECT_EQ(s.point ? 2.0 : -1.0, p2.GetY());
        EXPECT_EQ(s.real ? 2.5 : -1.0, d);
        EXPECT_EQ(s.integer ? 7 : -1, n);
        EXPECT_EQ(CString(s.text ? L"tekst" : L"old"), t);
    }
}

TEST(CmndResultTest, PlanePointDropsTheHeightAndKeepsTheKind)
{
    // Starts from a real that also holds the point (1, 2, 3): the new plane point must replace the
    // old height 3 with 0 and must not turn the kind into a point.
    CCmndResult r = AllValues(CCmndResult::rtDouble);
    r.SetResult(CTacka2d(3, 4));
    EXPECT_EQ(CCmndResult::rtDouble, r.GetResultType());
    r.SetResultType(CCmndResult::rtPoint);
    CTacka p;
    ASSERT_TRUE(r.GetResult(p));
    EXPECT_EQ(3.0, p.GetX());
    EXPECT_EQ(4.0, p.GetY());
    EXPECT_EQ(0.0, p.GetZ());
}

TEST(CmndResultTest, CopiesKeepEveryMember)
{
    CCmndResult r = AllValues(CCmndResult::rtPoint);
    // There is no separate switch for this mode: storing a point for it is what turns it on.
    EXPECT_FALSE(r.IsOrthoMode());
    // Keyboard, snap and reference point get the opposite of the defaults checked at the end of
    // the test, so a member left out of a copy would show.
    r.SetKbd(1);
    r.SetRelative(1);
    r.SetOsnap(0);
    r.SetChangeRefPoint(0);
    r.SetKbdAnd2d(1);
    r.SetOrthoModePoint(CTacka(5, 6, 7));
    EXPECT_TRUE(r.IsOrthoMode());

    CCmndResult assigned;
    assigned = r;
    // The list covers the copy constructor and the assignment operator. Its elements are copies
    // themselves, so the assigned result passes through both.
    for (const CCmndResult& c : {CCmndResult(r), assigned})
    {
        EXPECT_EQ(1, c.IsKbd());
        EXPECT_EQ(1, c.IsRelative());
        EXPECT_EQ(0, c.IsOsnap());
        EXPECT_EQ(0, c.IsChangeRefPoint());
        EXPECT_EQ(1, c.IsKbdAnd2d());
        EXPECT_EQ(1, c.IsOrthoMode());
        EXPECT_EQ(6.0, c.GetOrthoModePoint().GetY());
        EXPECT_EQ(CCmndResult::rtPoint, c.GetResultType());
        CCmndResult all = c;
        // The kinds are bit flags. Joining four of them lets each getter answer from one object,
        // which shows that values hidden behind the point kind were copied too.
        all.SetResultType((CCmndResult::Type)(CCmndResult::rtPoint | CCmndResult::rtText |
                                              CCmndResult::rtDouble | CCmndResult::rtInt));
        CTacka p;
        double d = 0;
        int n = 0;
        CString t;
        all.GetResult(p), all.GetResult(d), all.GetResult(n), all.GetResult(t);
        EXPECT_EQ(3.0, p.GetZ());
        EXPECT_EQ(2.5, d);
        EXPECT_EQ(7, n);
        EXPECT_EQ(CString(L"tekst"), t);
    }
    CCmndResult fresh;
    EXPECT_EQ(0, fresh.IsKbd());
    EXPECT_EQ(1, fresh.IsOsnap());
    EXPECT_EQ(1, fresh.IsChangeRefPoint());
}

// Pieces between slashes become keywords and empty pieces are dropped. The key is the first
// capital anywhere in the piece, so "pRavac" gives "R"; a piece without capitals, such as "xyz" or
// "12", is its own key.
TEST(CmndOptionTest, KeysAreTheFirstCapitalOrTheWholePiece)
{
    struct Slucaj
    {
        const wchar_t* options;
        std::vector<CString> keys;
    } const slucajevi[] = {
        {L"Zoom/Sve", {L"Z", L"S"}},
        {L"xyz", {L"xyz"}},
        {L"A//B", {L"A", L"B"}},
        {L"/pRavac/", {L"R"}},
        {L"12/Dalje", {L"12", L"D"}},
        {L"", {}},
        {L"/", {}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.options);
        CCmndOption option;
        option.SetOption(s.options);
        EXPECT_EQ(s.keys, Keys(option));
        // A keyword asks for the option kind; no keyword asks for nothing.
        EXPECT_EQ(s.keys.empty() ? 0 : CCmndResult::rtOption, option.CheckRequest(CCmndResult::rtOption));
        EXPECT_EQ(s.keys.empty(), option.IsEmpty() != 0);
        // The keywords are replaced, not added to.
        CCmndOption used;
        // Three old keywords are more than any row has, so a leftover would lengthen the list of
        // keys.
        used.SetOption(L"Old/Keys/Here");
        used.SetOption(s.options);
        EXPECT_EQ(s.keys, Keys(used));
    }

    CCmndOption option;
    option.SetOption(L"Zoom/Sve");
    EXPECT_EQ(CString(L"Sve"), option.Query(1, CCmndOption::qtText));
    // An index past either end gives an empty string instead of failing. In the last check index 0
    // is valid, so there the empty answer comes from the query type alone.
    EXPECT_EQ(CString(), option.Query(5, CCmndOption::qtKey));
    EXPECT_EQ(CString(), option.Query(-1, CCmndOption::qtText));
    EXPECT_EQ(CString(), option.Query(0, (CCmndOption::QueryType)2));
}

TEST(CmndOptionTest, TypedKeysMatchWholeInAnyCase)
{
    CCmndOption option;
    // The keys are "Z", "S" and "xyz". Neither a longer start of the keyword ("Sv"), nor its full
    // text ("Zoom"), nor part of a key ("x") is accepted, and a trailing blank is not trimmed.
    option.SetOption(L"Zoom/Sve/xyz");
    struct Slucaj
    {
        const wchar_t* typed;
        int index;
    } const slucajevi[] = {{L"s", 1},   {L"S", 1},  {L"z", 0}, {L"Sv", -1},  {L"Zoom", -1},
                           {L"XyZ", 2}, {L"x", -1}, {L"", -1}, {L"xyz ", -1}};
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(s.index, option.Query(CString(s.typed))) << s.typed;
}

TEST(CmndOptionTest, ResettingRequestsKeepsTheKeywords)
{
    CCmndOption option;
    // Requests add up. CheckRequest gives back the bits asked about that are set, so it answers
    // with rtPoint itself and not with 1.
    option.AddNewRequest(CCmndResult::rtPoint);
    option.AddNewRequest(CCmndResult::rtText);
    EXPECT_EQ(CCmndResult::rtPoint, option.CheckRequest(CCmndResult::rtPoint));
    EXPECT_EQ(0, option.CheckRequest(CCmndResult::rtInt));
    option.ResetAllRequests();
    EXPECT_TRUE(option.IsEmpty());

    option.SetOption(L"Da/Ne");
    option.AddNewRequest(CCmndResult::rtDouble);
    // The option kind belongs to the keywords and not to the added requests, so it outlives the
    // reset while the real kind goes.
    option.ResetAllRequests();
    EXPECT_FALSE(option.IsEmpty());
    EXPECT_EQ(CCmndResult::rtOption, option.CheckRequest(CCmndResult::rtOption));
    EXPECT_EQ(0, option.CheckRequest(CCmndResult::rtDouble));
}

TEST(CmndOptionTest, DefaultPrefixAndPromptSurviveACopy)
{
    CCmndOption option;
    CCmndResult result;
    EXPECT_EQ(0, option.GetDefault(result));
    CString text;
    COLORREF color = 5;
    EXPECT_EQ(CCmndOption::ptNone, option.GetPrefixType());
    EXPECT_EQ(0, option.GetPrefix(text));
    EXPECT_EQ(0, option.GetPrefix(color));

    CCmndResult def;
    def.SetResultType(CCmndResult::rtInt);
    def.SetResult(4);
    option.SetDefault(def);
    // An option has one prefix at a time, a colour or a text. Setting the text below replaces the
    // colour, and the getter of the other kind then answers 0.
    option.SetPrefix(0x00FF00);
    EXPECT_EQ(0, option.GetPrefix(text));
    option.SetPrefix(CString(L"P"));
    option.SetCmndLineDesc(L"Unesite tacku");
    option.SetOption(L"Kraj");
    option.AddNewRequest(CCmndResult::rtPoint);

    CCmndOption assigned;
    // The target starts with two keywords of its own, so an assignment that added to them would
    // give more than the single key "K".
    assigned.SetOption(L"Stari/Kljucevi");
    assigned = option;
    for (const CCmndOption& c : {CCmndOption(option), assigned})
    {
        ASSERT_EQ(1, c.GetDefault(result));
        int n = 0;
        EXPECT_TRUE(result.GetResult(n));
        EXPECT_EQ(4, n);
        EXPECT_EQ(CCmndOption::ptText, c.GetPrefixType());
        EXPECT_EQ(1, c.GetPrefix(text));
        EXPECT_EQ(CString(L"P"), text);
        EXPECT_EQ(0, c.GetPrefix(color));
        c.GetCmndLineDesc(text);
        EXPECT_EQ(CString(L"Unesite tacku"), text);
        EXPECT_EQ(std::vector<CString>{L"K"}, Keys(c));
        EXPECT_EQ(CString(L"Kraj"), c.Query(0, CCmndOption::qtText));
        EXPECT_TRUE(c.CheckRequest(CCmndResult::rtPoint));
    }

    option.SetPrefix(0x00FF00);
    EXPECT_EQ(1, option.GetPrefix(color));
    EXPECT_EQ(0x00FF00u, color);
    // Called without an argument, SetPrefix and SetDefault take the value away again.
    option.SetPrefix();
    EXPECT_EQ(CCmndOption::ptNone, option.GetPrefixType());
    option.SetDefault();
    EXPECT_EQ(0, option.GetDefault(result));
}

// Capitals and case follow the language of the user interface, beyond ASCII.
TEST(CmndOptionTest, KeysFollowTheInterfaceLanguage)
{
    CScratchFolder folder;
    std::filesystem::path path = folder.Path() / "Jezik.uln";
    std::vector<std::wstring> dropped;
    std::string error;
    ASSERT_TRUE(gfnWriteUln(path, {{L"Serbian", 0, 1250}}, {{L"Kraj"}}, dropped, error)) << error;
    // The translator stays in this language for the rest of the process.
    ASSERT_EQ(1, gPyLang.Init(0, path.wstring().c_str()));
    // The key checks below hold only under this language's case rules, so the test stops here if
    // another locale was picked.
    ASSERT_STREQ(L"Serbian (Latin)", gPyLang.GetCurrentLocaleString());

    CCmndOption option;
    // The first letter is a small one, so the whole piece is the key, and matching it in capitals
    // needs case rules beyond ASCII.
    option.SetOption(L"\u0161ipka/Kraj");
    EXPECT_EQ((std::vector<CString>{L"\u0161ipka", L"K"}), Keys(option));
    EXPECT_EQ(0, option.Query(CString(L"\u0160IPKA")));
    // The digit is passed over and the capital after it becomes the key, which the small letter
    // typed below must still find.
    option.SetOption(L"1\u0160ipka/\u017Dica");
    EXPECT_EQ((std::vector<CString>{L"\u0160", L"\u017D"}), Keys(option));
    EXPECT_EQ(0, option.Query(CString(L"\u0161")));
    EXPECT_EQ(1, option.Query(CString(L"\u017E")));
}

TEST_F(CmndTest, ChildTakesTheParentsCursorSnapAndDomain)
{
    // Commands that end through Destroy() are made with new, because Destroy() deletes them. The
    // settings differ from the defaults checked further down, except where noted, so an inherited
    // value cannot pass for a default.
    CProbna* parent = new CProbna(nullptr);
    parent->SetOsnap(0);
    parent->SetCursor(0, 1);
    parent->SetTransparent(1);
    parent->SetChangeRefPoint(0);
    parent->SetDomain(cdEveryClick, cdNone, cdNone);
    parent->SetRepeatable(0);

    CCmndOption option;
    option.SetOption(L"Kraj");
    CCmnd* child = new CCmnd(option, parent);
    EXPECT_EQ(0, child->IsOsnap());
    EXPECT_EQ(0, child->GetCursorAxis());
    // Snapping is off in the child, so this 1 is the inherited flag and not the effect of
    // snapping.
    EXPECT_EQ(1, child->GetCursorPick());
    EXPECT_EQ(1, child->IsTransparent());
    EXPECT_EQ(0, child->IsChangeRefPoint());
    EXPECT_EQ(cdEveryClick, child->GetDomain());
    EXPECT_EQ(1, child->IsRepeatable()); // not taken over
    EXPECT_EQ(CString(L"Kraj"), child->GetOption().Query(0, CCmndOption::qtText));
    EXPECT_FALSE(child->IsEmpty());

    // Without a parent: the defaults.
    CCmnd* plain = new CCmnd(nullptr);
    EXPECT_EQ(CString(L"CCmnd"), plain->GetName());
    EXPECT_EQ(1, plain->IsOsnap());
    EXPECT_EQ(1, plain->IsChangeRefPoint());
    EXPECT_EQ(0, plain->IsTransparent());
    EXPECT_EQ(cdPlane | cd3d, plain->GetDomain());
    EXPECT_TRUE(plain->IsEmpty());
    // A snapping command shows the pick box whatever its own flag.
    plain->SetCursor(0, 0);
    EXPECT_EQ(1, plain->GetCursorPick());
    EXPECT_EQ(1, plain->GetCursorAxis());
    plain->SetOsnap(0);
    EXPECT_EQ(0, plain->GetCursorPick());
    // The three arguments are joined as bits; here the plane and 3D bits give 3.
    plain->SetDomain(cdPlane, cd3d, cdNone);
    EXPECT_EQ(3, plain->GetDomain());

    // The base command ends with its first step.
    EXPECT_EQ(0, plain->Process(CCmndResult(), nullptr));
    EXPECT_EQ(1, plain->IsFinished());
    plain->Destroy();
    // The child goes before its parent, because its Destroy() calls EndChildCommand on the parent.
    child->Destroy();
    parent->Destroy();
}

TEST_F(CmndTest, CopyTakesStateFlagsAndPointersButNotTheName)
{
    CProbna parent(nullptr);
    CProbna cmnd(&parent);
    cmnd.GetOption().SetOption(L"Da/Ne");
    cmnd.SetState(4, 1);
    cmnd.SetOsnap(0);
    cmnd.SetCursor(0, 1);
    cmnd.SetTransparent(1);
    cmnd.SetRepeatable(0);
    cmnd.SetInterrupt(1);
    cmnd.SetDomain(cdEveryClick, cdNone, cdNone);

    CCmnd* copy = cmnd.Clone();
    EXPECT_EQ(CString(L"CCmnd"), copy->GetName());
    EXPECT_EQ(1, copy->GetOption().Query(CString(L"n")));
    EXPECT_EQ(0, copy->IsOsnap());
    EXPECT_EQ(1, copy->GetCursorPick());
    EXPECT_EQ(0, copy->GetCursorAxis());
    EXPECT_EQ(1, copy->IsTransparent());
    EXPECT_EQ(0, copy->IsRepeatable());
    EXPECT_EQ(cdEveryClick, copy->GetDomain());
    EXPECT_EQ(1, Skip(*copy));
    EXPECT_EQ(0, Skip(*copy));
    copy->Destroy(); // tells the parent: the log is null, nothing to see

    CProbna child(&cmnd);
    // Ends the input skipping set by SetState(4, 1), which is still on here since only the clone's
    // flag was read. With it on, SetNewCommand would fail its assertion and end the process.
    cmnd.SetState(5, 0);
    cmnd.SetNewCommand(&child, 1);
    EXPECT_EQ(1, StaysOnChildAbort(cmnd));
    CProbna copied(cmnd);
    EXPECT_EQ(5, copied.GetState());
    EXPECT_EQ(&parent, copied.GetParentCommand());
    EXPECT_EQ(1, StaysOnChildAbort(copied));
    // Both commands point to the same child, but each has its own pointer: taking the child from
    // the copy leaves the original's in place.
    EXPECT_EQ(&child, NewChild(copied));
    EXPECT_EQ(nullptr, NewChild(copied));
    EXPECT_EQ(&child, NewChild(cmnd));
}

TEST_F(CmndTest, DestroyTellsTheParentBeforeDeleting)
{
    std::vector<std::string> log;
    CProbna* parent = new CProbna(nullptr, &log);
    CProbna* child = new CProbna(parent, &log);
    child->Destroy();
    EXPECT_EQ((std::vector<std::string>{"end of the child", "deleted"}), log);
    parent->Destroy(); // no parent to tell
    // The parent adds just its own deletion to the two entries above.
    EXPECT_EQ(3u, log.size());
}

// GoogleTest runs suites whose names end in DeathTest ahead of the others. Deriving from CmndTest
// keeps its access helpers at hand.
class CmndDeathTest : public CmndTest
{
protected:
    CScratchFolder m_folder; // the error log goes here
};

TEST_F(CmndDeathTest, SkippingInputAndAChildExcludeEachOther)
{
    CProbna cmnd(nullptr);
    CProbna child(&cmnd);
    cmnd.SetNewCommand(&child, 0);
    // The statement runs in a child process, so here the command keeps its state and its pending
    // child. The expected text is a regular expression, hence the escaped bars.
    EXPECT_EXIT(cmnd.SetState(1, 1), testing::ExitedWithCode(kAssertExitCode),
                "!bSkipUserInput \\|\\| !m_pNewCmnd");
    cmnd.SetState(1, 0); // no skipping: allowed
    // This is also a step: it takes the pending child away, without which the SetState(2, 1) below
    // would fail its assertion.
    EXPECT_EQ(&child, NewChild(cmnd));

    cmnd.SetState(2, 1);
    EXPECT_EXIT(cmnd.SetNewCommand(&child, 0), testing::ExitedWithCode(kAssertExitCode),
                "!m_bSkipUserInput \\|\\| !pNewCmnd");
    cmnd.SetNewCommand(nullptr, 0); // clearing: allowed
}

} // namespace CmndTests
