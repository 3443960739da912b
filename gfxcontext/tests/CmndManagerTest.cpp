// The command manager: the stack of running commands, results, children, aborts, repeat and the
// drag drawing of the drawing thread.
#include "testkit/CmndPreview.h"
#include "ui/CClientDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace CmndManagerTests
{
using namespace cmnd_preview;

// Fixture whose commands write to one shared journal. An entry such as "c:2/0" is the command's
// name, the kind of result and the pass over it: kind 0 arrives at the start and kind 2 is a
// point. The tests compare the joined entries, so they check the order of calls across several
// commands and not just the outcome.
class CmndManagerTest : public CmndPreviewTest
{
protected:
    // Returns a raw pointer that the caller hands on to NewCommand or Child and doesn't delete;
    // the "deleted" entries show that the manager side frees it, even when the command is refused.
    // The journal entry is written before onProcess runs, so a script that sees events.size() == 1
    // is in the first call of the first command. A child needs its parent passed here as well as
    // being started through the parent's Child.
    ScriptCmnd* Cmnd(std::string const& name, std::function<void(ScriptCmnd&)> onProcess = {},
                     CCmnd* parent = nullptr)
    {
        ScriptCmnd* c = new ScriptCmnd(name, journal, parent);
        c->onProcess = std::move(onProcess);
        return c;
    }
    CCmndResult IntResult(int value)
    {
        CCmndResult r;
        r.SetResultType(CCmndResult::rtInt);
        r.SetResult(value);
        return r;
    }
};

TEST_F(CmndManagerTest, ResultsThatNoCommandTakes)
{
    CCmndResult point = PointResult(CTacka(3, 4, 0), 1);
    // Asks for the reference point to move, so that the later check of GetRefPoint3d at the origin
    // has something to disprove.
    point.SetChangeRefPoint(1);
    manager->Result(point, Gc());
    manager->Result(PointResult(CTacka(5, 6, 0), 0), Gc());
    // An integer has no position, so it adds nothing to outOfDomain and the size stays at 2.
    manager->Result(IntResult(7), Gc());
    ASSERT_EQ(manager->outOfDomain.size(), 2u);
    EXPECT_TRUE(manager->outOfDomain[0] == CTacka(3, 4, 0));
    EXPECT_TRUE(manager->outOfDomain[1] == CTacka(5, 6, 0));
    // The flags follow the second argument of PointResult, 1 for a typed point and 0 for a picked
    // one, in the order of arrival.
    EXPECT_EQ(manager->outOfDomainKbd, (std::vector<int>{1, 0}));
    // The copy handed over does not move the reference point.
    EXPECT_TRUE(ggo.GetRefPoint3d() == CTacka(0, 0, 0));

    // A command of the 3D view does not take points of a plane context.
    ScriptCmnd* view3d = Cmnd("3d");
    // The running command is limited to the 3D domain, so the point from this context passes it by
    // and becomes the third entry in outOfDomain. The journal keeps just the start entry.
    view3d->SetDomain(cd3d, cd3d, cd3d);
    manager->NewCommand(view3d);
    manager->Result(PointResult(CTacka(1, 1, 0), 0), Gc());
    EXPECT_EQ(manager->outOfDomain.size(), 3u);
    EXPECT_EQ(journal.Joined(), "3d:0/0");
}

TEST_F(CmndManagerTest, PointsTheDomainDeclaresInvalid)
{
    Gc()->SetDomain(cd3d);
    manager->NewCommand(Cmnd("c"));
    // A typed point that is also marked as 2D is dropped in a 3D context. Of the three points sent
    // here one reaches the command, which is why a single "c:2/0" follows the start entry.
    CCmndResult typed2d = PointResult(CTacka(1, 1, 0), 1);
    typed2d.SetKbdAnd2d(1);
    manager->Result(typed2d, Gc());
    // A snapping command ignores picked points there too.
    manager->Result(PointResult(CTacka(1, 1, 0), 0), Gc());
    manager->Result(PointResult(CTacka(1, 1, 0), 1), Gc());
    EXPECT_EQ(journal.Joined(), "c:0/0 c:2/0");
}

TEST_F(CmndManagerTest, RefusedDuringADynamicPan)
{
    // While the pan flag is set, NewCommand deletes the command without giving it the start
    // result, so there is no "c:0/0" before "c:deleted".
    bar->SetDynamicPanCommand(1);
    manager->NewCommand(Cmnd("c"));
    EXPECT_EQ(journal.Joined(), "c:deleted");
    EXPECT_FALSE(manager->IsCommandActive());
    bar->SetDynamicPanCommand(0);
}

TEST_F(CmndManagerTest, ChildrenGetTheStartResultAndParentsTheEndingOne)
{
    ScriptCmnd* parent = Cmnd("p",
                              [this](ScriptCmnd& self)
                              {
                                  // The size is 1 only during the parent's start call, so the
                                  // child is created once. When the parent is called again after
                                  // the child's end, the journal is longer and the parent
                                  // finishes.
                                  if (self.m_Journal.events.size() == 1)
                                      self.Child(Cmnd(
                                                     "c",
                                                     [](ScriptCmnd& child)
                                                     {
                                                         // The child's start entry is "c:0/0", so it stays
                                                         // active after the start and waits for the point.
                                                         if (child.m_Journal.events.back() == "c:2/0")
                                                             child.Finish();
                                                     },
                                                     &self),
                                                 0);
                                  else
                                      self.Finish();
                              });
    manager->NewCommand(parent);
    EXPECT_EQ(journal.Joined(), "p:0/0 c:0/0");
    manager->Result(PointResult(CTacka(1, 2, 0), 0), Gc());
    // One point drives the whole chain: the child takes it and finishes, the parent hears of the
    // end while the child still exists, the child is deleted, and then the parent processes the
    // same point.
    EXPECT_EQ(journal.Joined(), "p:0/0 c:0/0 c:2/0 p:end-child(c) c:deleted p:2/0 p:deleted");
    EXPECT_FALSE(manager->IsCommandActive());
    // Two commands finished but ends is 1: it counts the end of the whole chain, not of each
    // child.
    EXPECT_EQ(manager->ends, 1);
}

TEST_F(CmndManagerTest, ProcessRunsAgainBeforeTheFlagsAreRead)
{
    manager->NewCommand(Cmnd("c",
                             [](ScriptCmnd& self)
                             {
                                 // The size is 1 at the start, 2 on the first pass over the point
                                 // and 3 on the second. The condition therefore holds once, and
                                 // the request for another pass doesn't loop.
                                 if (self.m_Journal.events.size() == 2)
                                 {
                                     // Finish comes before Again on purpose: the "c:2/1" entry
                                     // shows that the extra pass still runs although the command
                                     // has already asked to end.
                                     self.Finish();
                                     self.Again(1);
                                 }
                             }));
    manager->Result(PointResult(CTacka(1, 2, 0), 0), Gc());
    EXPECT_EQ(journal.Joined(), "c:0/0 c:2/0 c:2/1 c:deleted");
}

TEST_F(CmndManagerTest, TransparentAndNonRepeatableCommandsKeepTheRepeatCopy)
{
    // Each command ends within its start call, so the next NewCommand finds nothing running.
    auto finish = [](ScriptCmnd& self) { self.Finish(); };
    manager->NewCommand(Cmnd("a", finish));
    ScriptCmnd* transparent = Cmnd("t", finish);
    transparent->SetTransparent(1);
    manager->NewCommand(transparent);
    ScriptCmnd* once = Cmnd("n", finish);
    once->SetRepeatable(0);
    manager->NewCommand(once);
    // Drops the entries of the first three runs, so that the search below can match only what the
    // repeat produces. Each copy adds a quote to the name: a' was kept for repeating and a'' is
    // made from it.
    journal.events.clear();
    manager->OnRepeatCommand(Gc());
    // The copy of a's copy runs.
    EXPECT_NE(std::find(journal.events.begin(), journal.events.end(), "a'':0/0"), journal.events.end())
        << journal.Joined();
}

TEST_F(CmndManagerTest, AbortStopsAtAParentThatStaysOnChildAbort)
{
    for (int stay = 0; stay < 2; ++stay)
    {
        SCOPED_TRACE(stay);
        // The journal and the end counter outlive a round, so both are reset before the next one.
        journal.events.clear();
        manager->ends = 0;
        ScriptCmnd* parent =
            Cmnd("p", [this, stay](ScriptCmnd& self) { self.Child(Cmnd("c", {}, &self), stay); });
        // A repeatable parent would leave a copy p' behind, whose deletion would also be written
        // to the journal and upset the exact strings below.
        parent->SetRepeatable(0);
        manager->NewCommand(parent);
        manager->OnAbortCommand(Gc());
        if (stay)
        {
            // With stay set, the first abort removes the child and tells the parent "abort-child"
            // instead of aborting it. The parent remains active and ends is still 0, so a second
            // abort is needed.
            EXPECT_EQ(journal.Joined(), "p:0/0 c:0/0 c:aborted c:deleted p:abort-child");
            EXPECT_TRUE(manager->IsCommandActive());
            EXPECT_EQ(manager->ends, 0);
            manager->OnAbortCommand(Gc());
        }
        else
            EXPECT_EQ(journal.Joined(), "p:0/0 c:0/0 c:aborted c:deleted p:aborted p:deleted");
        EXPECT_FALSE(manager->IsCommandActive());
        EXPECT_EQ(manager->ends, 1);
    }
}

TEST_F(CmndManagerTest, DestructorDestroysFromTheTop)
{
    manager->NewCommand(Cmnd("p",
                             [this](ScriptCmnd& self)
                             {
                                 // The shared journal has 1 entry when p starts and 2 when c1
                                 // starts, which builds the chain p, c1, c2 with one child per
                                 // level.
                                 if (self.m_Journal.events.size() == 1)
                                     self.Child(Cmnd(
                                                    "c1",
                                                    [this](ScriptCmnd& c1)
                                                    {
                                                        if (c1.m_Journal.events.size() == 2)
                                                            c1.Child(Cmnd("c2", {}, &c1), 0);
                                                    },
                                                    &self),
                                                0);
                             }));
    EXPECT_EQ(journal.Joined(), "p:0/0 c1:0/0 c2:0/0");
    journal.events.clear();
    // The repeat copy p' goes first, then the chain from c2 down to p. Each parent is told of its
    // child's end before that child is deleted, so the parent can still look at it.
    manager.reset();
    EXPECT_EQ(journal.Joined(),
              "p':deleted c1:end-child(c2) c2:deleted p:end-child(c1) c1:deleted p:deleted");
}

TEST_F(CmndManagerTest, DragDispatchWithoutACommand)
{
    CClientDC dc(&preview->window);
    // With no command the change query answers 1, while drawing and the other queries answer 0.
    EXPECT_EQ(manager->IsDragMode2Changed(Gc(), CPoint(1, 1), CPoint(2, 2)), 1);
    EXPECT_EQ(manager->DragModeDraw2(CPoint(1, 1), Gc(), &dc), 0);
    EXPECT_EQ(manager->HasDragMode2(), 0);
    EXPECT_EQ(manager->HasDragModeText(), 0);
    int axis = 0, pick = 0;
    EXPECT_EQ(manager->GetCurrentCommandCursor(axis, pick), 0);
}

// A drag image drawn on another thread never runs while a command processes a result.
TEST_F(CmndManagerTest, DragImageNeverOverlapsProcess)
{
    // Written by one thread and read by the other, hence atomic.
    std::atomic<int> inProcess = 0, overlaps = 0, images = 0;
    ScriptCmnd* cmnd = Cmnd("c",
                            [&](ScriptCmnd&)
                            {
                                // Marks a window of at least 200 microseconds in which no drag
                                // image may be drawn.
                                inProcess = 1;
                                std::this_thread::sleep_for(std::chrono::microseconds(200));
                                inProcess = 0;
                            });
    // Looks at the flag before and after the pause: the first look catches an image begun during
    // processing, the second catches processing that began during the image.
    cmnd->onDrag2 = [&]()
    {
        ++images;
        if (inProcess) ++overlaps;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        if (inProcess) ++overlaps;
    };
    // The command is started before the thread, so the drawing thread finds it from its first
    // call.
    manager->NewCommand(cmnd);
    std::atomic<int> stop = 0;
    std::thread drawing(
        [&]()
        {
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            while (!stop)
                manager->DragModeDraw2(CPoint(5, 5), Gc(), &dc);
        });
    for (int i = 0; i < 200; ++i)
        manager->Result(IntResult(i), Gc());
    stop = 1;
    // The thread uses locals of this test by reference, so it must end before they are read for
    // the last time and destroyed.
    drawing.join();
    // Without at least one image, zero overlaps would prove nothing.
    EXPECT_GT(images.load(), 0);
    EXPECT_EQ(overlaps.load(), 0);
}
} // namespace CmndManagerTests
