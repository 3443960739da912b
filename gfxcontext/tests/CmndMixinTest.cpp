// Drag pens, the zoom stack and the cursor stack of command contexts.
#include "gfxcontext/CmndMixin.h"
#include "gfxcontext/SeededPen.h"
#include "gfxcontext/StekGabaritaMixin.h"
#include "gfxcontext/StekKurzoraMixin.h"
#include "classlib/CException.h"
#include "gfx/CPen.h"
#include "host/ColorSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace CmndMixinTests
{
// Has a different value in each colour byte, so a swapped or skipped byte in the XOR with a drag
// colour shows up in the expected pen colours.
const COLORREF kBackground = 0x102030;

// Supplies the two answers that pen creation depends on: a fixed background colour and whether
// pens with custom dashes can be used. It does without a real context, so the base gets null.
class PenMixin : public CCmndMixin
{
public:
    explicit PenMixin(int userPens) : CCmndMixin(nullptr), m_bUserPens(userPens) {}
    unsigned long hookGetBkColor() const override { return kBackground; }
    int hookIsUserPenAvailable() const override { return m_bUserPens; }

private:
    int m_bUserPens;
};

// Leaves the base hook in place and makes it callable from outside, for the check that it ends the
// process.
class BareMixin : public CCmndMixin
{
public:
    BareMixin() : CCmndMixin(nullptr) {}
    using CCmndMixin::hookIsUserPenAvailable;
};

// A plain copy of a pen's properties, so it stays valid after the pen is destroyed. The dashes
// stay empty for a simple pen.
struct PenInfo
{
    DWORD style = 0;
    COLORREF colour = 0;
    std::vector<DWORD> dashes;
};

PenInfo Describe(CPen const* pen)
{
    PenInfo info;
    alignas(EXTLOGPEN) unsigned char buffer[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)] = {};
    // With a null buffer GetObject returns the size needed. An extended pen needs more than a
    // LOGPEN, which is how the two kinds are told apart before the right structure is read.
    const int size = ::GetObjectW(pen->m_hObject, 0, nullptr);
    if (size > (int)sizeof(LOGPEN))
    {
        ::GetObjectW(pen->m_hObject, sizeof buffer, buffer);
        EXTLOGPEN const* ext = reinterpret_cast<EXTLOGPEN const*>(buffer);
        info.style = ext->elpPenStyle;
        info.colour = ext->elpColor;
        // elpStyleEntry is declared with one element but continues past the end of the structure,
        // so the buffer has room for 16 more entries. The longest pattern expected here has 8.
        info.dashes.assign(ext->elpStyleEntry, ext->elpStyleEntry + ext->elpNumEntries);
    }
    else
    {
        LOGPEN log{};
        pen->GetLogPen(&log);
        info.style = log.lopnStyle;
        info.colour = log.lopnColor;
    }
    return info;
}

TEST(SeededRandom, FollowsTheClassicRule)
{
    // These are the first values of the Windows C runtime's rand after srand(1). For the first, (1
    // * 214013 + 2531011) >> 16 = 41; seed 7 gives 61 in the same way. The dash patterns of a seed
    // can be expected exactly only while this sequence holds.
    CSeededRandom one(1);
    EXPECT_EQ(one.Next(), 41);
    EXPECT_EQ(one.Next(), 18467);
    EXPECT_EQ(CSeededRandom(7).Next(), 61);
}

TEST(DragPens, CosmeticStylesBySeed)
{
    PenMixin mixin(0);
    mixin.SetDragColor(0x00FF00);
    struct Row
    {
        int seed;
        // Expected style of the second pen; the other three pens share the first one. Seeds of
        // zero or below give solid lines, and seed 7 gives dash for three pens and dot for the
        // second.
        DWORD pen, pen2;
    } const rows[] = {{0, PS_SOLID, PS_SOLID}, {-5, PS_SOLID, PS_SOLID}, {7, PS_DASH, PS_DOT}};
    // The second round creates the pens again after they were destroyed and expects the same
    // styles, so a seed's result doesn't depend on earlier calls.
    for (Row const& row : rows)
        for (int round = 0; round < 2; ++round)
        {
            SCOPED_TRACE(testing::Message() << "seed " << row.seed << " round " << round);
            PenInfo one = Describe(mixin.CreateDragPen(row.seed));
            PenInfo two = Describe(mixin.CreateDragPen2(row.seed));
            PenInfo three = Describe(mixin.CreateDragPen3(row.seed));
            PenInfo still = Describe(mixin.CreateDragPenStillImage(row.seed));
            EXPECT_EQ(one.style, row.pen);
            EXPECT_EQ(three.style, row.pen);
            EXPECT_EQ(still.style, row.pen);
            EXPECT_EQ(two.style, row.pen2);
            // 0x00FF00 ^ 0x102030 = 0x10DF30. XORed onto that background, this gives the drag
            // colour back. The second pen ignores both colours and is white.
            EXPECT_EQ(one.colour, 0x00FF00u ^ kBackground);
            EXPECT_EQ(two.colour, 0xFFFFFFu);
            mixin.DestroyDragPen();
            mixin.DestroyDragPen2();
            mixin.DestroyDragPen3();
            mixin.DestroyDragPenStillImage();
        }
}

TEST(DragPens, UserStylesBySeed)
{
    PenMixin mixin(1);
    mixin.SetDragColor(0x0000FF);
    const DWORD kind = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_USERSTYLE;
    struct Row
    {
        int seed;
        std::vector<DWORD> dashes;
    } const rows[] = {{7, {2, 3, 4, 1, 2, 1, 1, 3}}, {0, {400, 0}}, {-2, {400, 0}}};
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.seed);
        PenInfo one = Describe(mixin.CreateDragPen(row.seed));
        PenInfo two = Describe(mixin.CreateDragPen2(row.seed));
        EXPECT_EQ(one.style, kind);
        EXPECT_EQ(one.dashes, row.dashes);
        // Unlike the simple pens, both user-style pens have the same pattern for a seed and differ
        // just in colour.
        EXPECT_EQ(two.dashes, row.dashes);
        EXPECT_EQ(one.colour, 0x0000FFu ^ kBackground);
        EXPECT_EQ(two.colour, 0xFFFFFFu);
        mixin.DestroyDragPen();
        mixin.DestroyDragPen2();
    }
}

TEST(DragPens, OwnColourStaysWhileTheSettingsChange)
{
    AcColorSettings saved{};
    // The settings belong to the host and not to this test, so they are read first and put back at
    // the end.
    ASSERT_TRUE(acedGetCurrentColors(&saved));
    PenMixin mixin(0);
    mixin.SetDragColor(0x123456);
    AcColorSettings changed = saved;
    changed.dwModelDragColor = 0x0000AA;
    // Differs from the drag colour, so that a pen made from the wrong field would fail the check.
    changed.dwModelCrossHairColor = 0x0000BB;
    ASSERT_TRUE(acedSetCurrentColors(&changed));
    // The colour set by hand still counts after the settings changed: 0x123456 ^ 0x102030 =
    // 0x021466. The new settings take effect when SetDragColorFromDisplaySettings is called,
    // giving 0x0000AA ^ 0x102030 = 0x10209A.
    EXPECT_EQ(Describe(mixin.CreateDragPen(0)).colour, 0x123456u ^ kBackground);
    mixin.DestroyDragPen();
    mixin.SetDragColorFromDisplaySettings();
    EXPECT_EQ(Describe(mixin.CreateDragPen(0)).colour, 0x0000AAu ^ kBackground);
    mixin.DestroyDragPen();
    acedSetCurrentColors(&saved);
}

TEST(DragPensDeathTest, ExistingPenAndBaseHook)
{
    PenMixin mixin(0);
    // Each kind of pen has its own slot, and creating into a full slot fails an assertion that
    // names it. That is why the other tests destroy a pen before they create the same kind again.
    mixin.CreateDragPen(1);
    mixin.CreateDragPen2(1);
    mixin.CreateDragPen3(1);
    mixin.CreateDragPenStillImage(1);
    EXPECT_DEATH(mixin.CreateDragPen(1), "!m_pDragPen");
    EXPECT_DEATH(mixin.CreateDragPen2(1), "!m_pDragPen2");
    EXPECT_DEATH(mixin.CreateDragPen3(1), "!m_pDragPen3");
    EXPECT_DEATH(mixin.CreateDragPenStillImage(1), "!m_pDragPenStillImage");
    BareMixin bare;
    // The base version ends the process instead of returning a default, so a class whose pens are
    // created has to override it.
    EXPECT_DEATH(bare.hookIsUserPenAvailable(),
                 "CCmndMixin::hookIsUserPenAvailable\nTreba da pozove funkciju iz izvedene klase, a ne ovu!");
}

TEST(ZoomStack, LastInFirstOutAndEmptyPopThrows)
{
    CStekGabaritaMixin stack;
    EXPECT_TRUE(stack.GabaritStackEmpty());
    // The two boxes differ in their far corner, so the X read after each pop tells which one came
    // back: 2, then 1.
    stack.GabaritStackPush(CGabarit2d(CTacka2d(0, 0), CTacka2d(1, 1)));
    stack.GabaritStackPush(CGabarit2d(CTacka2d(0, 0), CTacka2d(2, 2)));
    EXPECT_EQ(stack.GabaritStackPop().GetMaxTeme().GetX(), 2);
    EXPECT_EQ(stack.GabaritStackPop().GetMaxTeme().GetX(), 1);
    EXPECT_TRUE(stack.GabaritStackEmpty());
    try
    {
        stack.GabaritStackPop();
        ADD_FAILURE() << "no exception";
    }
    catch (CInvalidArgException* e)
    {
        // The exception is thrown as a pointer, so the handler has to release it, and does so
        // through its own Delete.
        e->Delete();
    }
}

// Shows the kinds it is given.
class CursorMixin : public CStekKurzoraMixin
{
public:
    // Records the third-line flag too; the shorter overload leaves it alone, so lastThirdLine
    // tells whether this one was called.
    void hookPostaviTipKurzora(pgCursor::Type kind, int thirdLine, CDC*) override
    {
        shown = kind;
        lastThirdLine = thirdLine;
    }
    void hookPostaviTipKurzora(pgCursor::Type kind, CDC*) override { shown = kind; }
    // Reports the kind last set, so the mixin reads back its own choice as it would from a real
    // view.
    pgCursor::Type hookProcitajTipKurzora() const override { return shown; }

    pgCursor::Type shown = pgCursor::Nista;
    int lastThirdLine = -1;
};

// Makes the base hooks public without overriding them, so that their failure can be provoked.
class BareCursorMixin : public CStekKurzoraMixin
{
public:
    using CStekKurzoraMixin::hookPostaviTipKurzora;
    using CStekKurzoraMixin::hookProcitajTipKurzora;
};

TEST(CursorStack, NonCommandCursorWithAndWithoutCommands)
{
    CursorMixin cursor;
    cursor.SetNonCmndCursor(pgCursor::MaliNisan, pgCursor::Kutija, 1, 0, 0, nullptr);
    EXPECT_EQ(cursor.shown, pgCursor::MaliNisan);

    // A command runs: the kind it replaced comes back only when it ends.
    cursor.PushCmndCursor();
    // Asking for both parts joins the two kinds given earlier: the cross-hair MaliNisan and the
    // box Kutija become MaliNisanKutija.
    cursor.SetCmndCursor(1, 1);
    EXPECT_EQ(cursor.shown, pgCursor::MaliNisanKutija);
    cursor.SetNonCmndCursor(pgCursor::VelikiNisan, pgCursor::Krug, 0, 1, 1, nullptr);
    EXPECT_EQ(cursor.shown, pgCursor::MaliNisanKutija);
    // The cursor on screen keeps its kind, but the third-line flag is passed on at once, even
    // while the command runs.
    EXPECT_EQ(cursor.lastThirdLine, 1);
    int axis = -1, pick = -1;
    // The stored answer already follows the new call, Krug with axis 0 and pick 1, although the
    // screen still shows the old kind.
    EXPECT_EQ(cursor.GetCmndCursor(axis, pick), pgCursor::Krug);
    EXPECT_EQ(axis, 0);
    EXPECT_EQ(pick, 1);
    // Later command cursors take the cross-hair and the circle.
    cursor.SetCmndCursor(1, 1);
    EXPECT_EQ(cursor.shown, pgCursor::VelikiNisanKrug);
    EXPECT_EQ(cursor.GetCmndCursorAxis(), pgCursor::VelikiNisan);
    EXPECT_EQ(cursor.GetCmndCursorPick(), pgCursor::Krug);

    cursor.PopCmndCursor();
    // There was one explicit push, yet it takes a second pop before GetCmndCursor throws.
    cursor.PopCmndCursor();
    try
    {
        cursor.GetCmndCursor(axis, pick);
        ADD_FAILURE() << "no exception";
    }
    catch (CInvalidArgException* e)
    {
        e->Delete();
    }
}

TEST(CursorStackDeathTest, BaseHooks)
{
    BareCursorMixin bare;
    // The number in the message tells the overloads apart: 1 is the one without the third-line
    // argument, 2 the one with it.
    EXPECT_DEATH(bare.hookPostaviTipKurzora(pgCursor::Kutija, nullptr),
                 "CStekKurzoraMixin::hookPostaviTipKurzora 1\nTrebalo je pozvati");
    EXPECT_DEATH(bare.hookPostaviTipKurzora(pgCursor::Kutija, 0, nullptr),
                 "CStekKurzoraMixin::hookPostaviTipKurzora 2\nTrebalo je pozvati");
    EXPECT_DEATH(bare.hookProcitajTipKurzora(),
                 "CStekKurzoraMixin::hookProcitajTipKurzora\nTrebalo je pozvati funkciju iz izvedene klase");
}
} // namespace CmndMixinTests
