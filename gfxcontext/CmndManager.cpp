/*
 * Keeps the running commands on a locked stack and hands input to the top one. NewCommand pushes a
 * command and starts it with an empty Result. Result lets the top command process the input, then
 * pushes the child it asks for or pops it when finished, looping so that child or parent gets the
 * same input; OnAbortCommand unwinds the stack instead. Pushes and pops of commands go with pushes
 * and pops of the contexts' cursors. The drag calls hold the stack lock while they draw, and
 * InterruptDragModeDraw2 makes such a drawing give way.
 */
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/Cmnd.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "gfxcontext/GraphicStyle.h"
#include "classlib/CCriticalSection.h"
#include "classlib/CException.h"
#include "coresvc/Assert.h"

// The running commands, head = top, with the manager's recursive lock.
class CCmndManager::CStack
{
public:
    CList<CCmnd*, CCmnd*> m_List{10};
    CCriticalSection m_Lock;
};

namespace
{
// Releases the lock on early returns and exceptions too. The lock is recursive, so a method
// holding it may call Top.
class CLockHolder
{
public:
    explicit CLockHolder(CCriticalSection& lock) : m_Lock(lock) { m_Lock.Lock(); }
    ~CLockHolder() { m_Lock.Unlock(); }
    CLockHolder(const CLockHolder&) = delete;
    CLockHolder& operator=(const CLockHolder&) = delete;

private:
    CCriticalSection& m_Lock;
};

int RequestsText(CCmnd const* cmnd)
{
    return cmnd && cmnd->GetOption().CheckRequest(CCmndResult::rtText);
}
} // namespace

CCmndManager::CCmndManager() : m_pStack(new CStack) {}

// Empties the stack from the top. PopCursorsInGCs goes through m_pCmndBar, so an attached bar must
// still be alive here.
CCmndManager::~CCmndManager()
{
    ClearLastCommand();
    while (CCmnd* cmnd = Pop())
    {
        cmnd->Destroy();
        PopCursorsInGCs();
    }
    delete m_pStack;
}

void CCmndManager::hookOnEndCommand() {}

int CCmndManager::hookOutOfDomain(CTacka const&, int)
{
    return 1;
}

// The lock covers just the read. The pointer stays good afterwards while the caller holds the lock
// or runs on the thread that pops commands.
CCmnd* CCmndManager::Top() const
{
    CLockHolder lock(m_pStack->m_Lock);
    return m_pStack->m_List.IsEmpty() ? nullptr : m_pStack->m_List.GetHead();
}

void CCmndManager::Lock()
{
    m_pStack->m_Lock.Lock();
}

void CCmndManager::Unlock()
{
    m_pStack->m_Lock.Unlock();
}

void CCmndManager::Push(CCmnd* cmnd)
{
    CLockHolder lock(m_pStack->m_Lock);
    m_pStack->m_List.AddHead(cmnd);
}

CCmnd* CCmndManager::Pop()
{
    CLockHolder lock(m_pStack->m_Lock);
    return m_pStack->m_List.IsEmpty() ? nullptr : m_pStack->m_List.RemoveHead();
}

// Finds the contexts through the bar's current context and its global graphic object; if one of
// the three is missing, f is not called and cursor changes or invalidations are skipped.
template <class F> void CCmndManager::ForEachGC(F f) const
{
    CCmndGfxContext* current = m_pCmndBar ? m_pCmndBar->GetCurrentGfxContext() : nullptr;
    CGlobalGraphObj* ggo = current ? current->GetGGO() : nullptr;
    if (!ggo) return;
    CCmndGfxContextList const& list = ggo->GetGCList();
    for (POSITION pos = list.GetHeadPosition(); pos;)
        f(list.GetNext(pos));
}

template <class F> int CCmndManager::AskTop(int none, F ask) const
{
    CLockHolder lock(m_pStack->m_Lock);
    CCmnd* top = Top();
    return top ? ask(top) : none;
}

template <class F> void CCmndManager::WithDragBackground(CDC* dc, F f)
{
    if (CGraphicStyle::s_bUserPenAvailable)
    {
        f();
        return;
    }
    const int mode = dc->SetBkMode(TRANSPARENT);
    const COLORREF colour = dc->SetBkColor(0);
    f();
    dc->SetBkMode(mode);
    dc->SetBkColor(colour);
}

void CCmndManager::NewCommand(CCmnd* cmnd)
{
    S4_ASSERT(cmnd);
    CCmndGfxContext* current = m_pCmndBar ? m_pCmndBar->GetCurrentGfxContext() : nullptr;
    // During dynamic pan, dynamic zoom or orbit no command starts. The refused one is deleted, as
    // the caller has already given it up.
    if ((m_pCmndBar && (m_pCmndBar->IsDynamicPanCommand() || m_pCmndBar->IsDynamicZoomCommand())) ||
        (current && current->IsOrbitCursor()))
    {
        delete cmnd;
        return;
    }
    // The new command takes over the command line, so text typed for the command below is stored
    // first; Result restores it when that command is on top again.
    if (m_pCmndBar && RequestsText(Top()))
    {
        m_pCmndBar->StoreCommandLine();
        m_pCmndBar->ClearCommandLine();
    }
    Push(cmnd);
    if (!cmnd->IsTransparent() && cmnd->IsRepeatable())
    {
        ClearLastCommand();
        // Cloned before its first step, so a repeat starts from the untouched command. Transparent
        // and unrepeatable commands leave the previous copy in place.
        m_pLastCmnd = cmnd->Clone();
    }
    // Pushed before the new cursor is set, so that the later pop brings back the previous one.
    PushCursorsInGCs();
    SetCursorsInGCs(cmnd->GetCursorAxis(), cmnd->GetCursorPick());
    SetUserInputFlag(1);
    // An empty result gives the command its first step. Without a current context Result returns
    // early and the command just waits on the stack.
    Result(CCmndResult(), current);
}

void CCmndManager::Result(CCmndResult const& result, CCmndGfxContext* gc)
{
    const int isPoint = (result.GetResultType() & CCmndResult::rtPoint) ? 1 : 0;
    // IsInDomain is also 0 when no command runs, so a point without a command reaches the hook as
    // well. Other kinds of input are not tested against the domain.
    if (isPoint && !IsInDomain(gc))
    {
        if (gc)
        {
            CCmndResult copy(result);
            copy.SetOsnap(0);
            copy.SetChangeRefPoint(0);
            CTacka point;
            int bUspeo = gc->To3d(copy, point);
            S4_ASSERT(bUspeo);
            hookOutOfDomain(point, result.IsKbd());
        }
        return;
    }
    CCmnd* top = Top();
    if (!top || !gc) return;
    CCmndDomainStatus const& status = gc->GetDomainStatus();
    if (isPoint && status.IsKbd2dPtInvalid() && result.IsKbdAnd2d()) return;
    if (isPoint && top->IsOsnap() && status.IsNonOsnapMousePtInvalid() && !result.IsKbd()) return;

    int again = 1;
    while (again)
    {
        // Example: A's child B is pushed, so a second pass gives B the same result; if that
        // finishes B, its parent A is top again and a third pass hands the result to A.
        again = 0;
        // A drag image that the drawing thread started stops, and none starts, during the step.
        InterruptDragModeDraw2();
        CLockHolder lock(m_pStack->m_Lock);
        top = Top();
        // The interrupt set just above has done its work once the lock is taken; left set, it
        // would carry over to the next drag image.
        top->SetInterrupt(0);

        CCmndResult copy(result);
        copy.SetChangeRefPoint(top->IsChangeRefPoint());
        copy.SetOsnap(top->IsOsnap());

        SetUserInputFlag(0);
        do
            top->Process(copy, gc);
        while (top->IsSkipUserInput());
        SetUserInputFlag(1);

        SetCursorsInGCs(top->GetCursorAxis(), top->GetCursorPick());

        CGlobalGraphObj* ggo = gc->GetGGO();
        if (isPoint && ggo)
        {
            const CPoint point = gc->ToDisplayDevice(gc->To2d(ggo->GetRefPoint3d()));
            CDC* dc = gc->GetSafeDisplayDC();
            if (gc->GetDeviceWindow().PtInRect(point))
            {
                if (result.IsKbd()) gc->JumpCursor(point, dc, 0);
            }
            else
            {
                // Outside the window the cursor visits the reference point and returns; its
                // position is read first because the jump changes it.
                const CPoint position = gc->GetCursorPosition();
                gc->JumpCursor(point, dc, 1);
                gc->JumpCursor(position, dc, 0);
            }
            gc->ReleaseSafeDisplayDC(dc);
        }

        ForEachGC(
            [top](CCmndGfxContext* each)
            {
                if (top->HasDragModeStillImage(each)) each->Invalidate(0);
            });

        if (CCmnd* child = top->NewChildCommand())
        {
            Push(child);
            PushCursorsInGCs();
            SetCursorsInGCs(child->GetCursorAxis(), child->GetCursorPick());
            again = 1;
            gc->Invalidate(0);
        }

        top = Top();
        if (top->IsFinished())
        {
            Pop();
            SetCursorsInGCs();
            PopCursorsInGCs();
            // Fetched before Destroy, after which top is not used any more.
            CCmnd* parent = top->GetParentCommand();
            top->Destroy();
            // A parent directly below gets another pass with the same result; a command without a
            // parent ends the loop.
            again = (parent && parent == Top()) ? 1 : 0;
            if (parent)
                gc->Invalidate(0);
            else
            {
                // Called for a finished command without a parent, even if an unrelated command is
                // still below it.
                hookOnEndCommand();
                if (!Top())
                    SetUserInputFlag(0);
                else if (m_pCmndBar && RequestsText(Top()))
                    m_pCmndBar->RestoreCommandLine();
            }
        }
        RefreshCmndBar();
    }
}

// Aborts the top command and its parents up to the first one without a parent, or until one is
// uncovered that stays when its child is aborted. With child C of A above an unrelated B, C and A
// go, unless A stays, and B remains.
void CCmndManager::OnAbortCommand(CCmndGfxContext* gc)
{
    if (!Top()) return;
    ForEachGC([](CCmndGfxContext* each) { each->Invalidate(0); });
    int stop = 0;
    while (!stop && Top())
    {
        {
            // Held until the delete, so that no drag image can be drawing with the command that
            // goes away.
            CLockHolder lock(m_pStack->m_Lock);
            CCmnd* top = Top();
            stop = top->GetParentCommand() ? 0 : 1;
            top->OnAbortNotification(gc);
            Pop();
            delete top;
        }
        SetCursorsInGCs();
        PopCursorsInGCs();
        CCmnd* top = Top();
        if (top && top->m_bStayOnChildAbort)
        {
            top->AbortChildCommand(gc);
            SetCursorsInGCs(top->GetCursorAxis(), top->GetCursorPick());
            stop = 1;
        }
    }
    CCmnd* top = Top();
    if (m_pCmndBar && RequestsText(top)) m_pCmndBar->RestoreCommandLine();
    if (!top)
        hookOnEndCommand();
    else if (top->m_bStayOnChildAbort && top->m_bSkipUserInput)
    {
        top->m_bSkipUserInput = 0;
        SetUserInputFlag(1);
        Result(CCmndResult(), gc);
    }
    RefreshCmndBar();
}

void CCmndManager::OnRepeatCommand(CCmndGfxContext* gc)
{
    if (m_pCmndBar) m_pCmndBar->SetCurrentGfxContext(gc);
    // A clone goes in, because NewCommand takes ownership and may delete m_pLastCmnd when it
    // stores a new copy.
    if (m_pLastCmnd) NewCommand(m_pLastCmnd->Clone());
    RefreshCmndBar();
}

void CCmndManager::ClearLastCommand()
{
    // The copy runs nowhere: no parent is told.
    delete m_pLastCmnd;
    m_pLastCmnd = nullptr;
}

int CCmndManager::IsCommandActive() const
{
    return Top() ? 1 : 0;
}

int CCmndManager::IsCommandActiveAndTransparent() const
{
    return AskTop(0, [](CCmnd* top) { return top->IsTransparent() ? 1 : 0; });
}

int CCmndManager::IsInDomain(CCmndGfxContext* gc) const
{
    CLockHolder lock(m_pStack->m_Lock);
    CCmnd* top = Top();
    if (!top || !gc) return 0;
    // The domains are bit masks and one common bit is enough: 6 against 4 passes, 6 against 1 does
    // not. A transparent command passes whatever the domain.
    return ((top->GetDomain() & gc->GetDomain()) || top->IsTransparent()) ? 1 : 0;
}

int CCmndManager::IsInDomain() const
{
    return IsInDomain(m_pCmndBar ? m_pCmndBar->GetCurrentGfxContext() : nullptr);
}

int CCmndManager::IsCurrentCommandUsingOsnap() const
{
    CLockHolder lock(m_pStack->m_Lock);
    CCmnd* top = Top();
    return top && m_bUserInput && top->IsOsnap() ? 1 : 0;
}

int CCmndManager::GetCurrentCommandCursor(int& axis, int& pick) const
{
    CLockHolder lock(m_pStack->m_Lock);
    CCmnd* top = Top();
    if (!top) return 0;
    axis = top->GetCursorAxis();
    pick = top->GetCursorPick();
    return 1;
}

void CCmndManager::TransformIn2dChangedNotify()
{
    CLockHolder lock(m_pStack->m_Lock);
    for (POSITION pos = m_pStack->m_List.GetHeadPosition(); pos;)
        m_pStack->m_List.GetNext(pos)->TransformIn2DChangedNotification();
}

void CCmndManager::ActivePylomarViewChangedNotify(int view, int previous)
{
    CLockHolder lock(m_pStack->m_Lock);
    for (POSITION pos = m_pStack->m_List.GetHeadPosition(); pos;)
        m_pStack->m_List.GetNext(pos)->ActivePylomarViewChangedNotification(view, previous);
}

// The lock stays held while the command draws, so it cannot be popped and destroyed under the
// drawing.
void CCmndManager::DragModeDraw(CPoint const& point, CCmndGfxContext* gc, CDC* dc)
{
    CLockHolder lock(m_pStack->m_Lock);
    CCmnd* top = Top();
    if (!top) return;
    WithDragBackground(dc, [&]() { top->DragModeDraw(point, gc, dc); });
}

void CCmndManager::DragModeDraw3(CTacka const& point, CCmndGfxContext* gc, CDC* dc)
{
    CLockHolder lock(m_pStack->m_Lock);
    CCmnd* top = Top();
    if (!top) return;
    WithDragBackground(dc, [&]() { top->DragModeDraw3(point, gc, dc); });
}

int CCmndManager::DragModeDraw2(CPoint const& point, CCmndGfxContext* gc, CDC* dc)
{
    CLockHolder lock(m_pStack->m_Lock);
    CCmnd* top = Top();
    if (!top) return 0;
    m_bDragMode2InProgress = 1;
    WithDragBackground(dc, [&]() { top->DragModeDraw2(point, gc, dc); });
    // Read before it is cleared; the clearing keeps this interrupt from reaching the next drag
    // image.
    const int interrupted = top->IsInterrupt();
    top->SetInterrupt(0);
    m_bDragMode2InProgress = 0;
    return interrupted;
}

// Without the lock: it must reach a drag image that holds it. Only the window's thread pops.
void CCmndManager::InterruptDragModeDraw2()
{
    if (CCmnd* top = Top()) top->SetInterrupt(1);
}

int CCmndManager::IsDragMode2Changed(CCmndGfxContext* gc, CPoint const& point, CPoint const& previous) const
{
    return AskTop(1, [&](CCmnd* top) { return top->IsDragMode2Changed(gc, point, previous); });
}

int CCmndManager::HasDragMode2() const
{
    return AskTop(0, [](CCmnd* top) { return top->HasDragMode2(); });
}

int CCmndManager::HasDragMode3(CCmndGfxContext* gc) const
{
    return AskTop(0, [&](CCmnd* top) { return top->HasDragMode3(gc); });
}

int CCmndManager::HasDragModeText() const
{
    return AskTop(0, [](CCmnd* top) { return top->HasDragModeText(); });
}

int CCmndManager::HasDragModeStillImage(CCmndGfxContext* gc) const
{
    return AskTop(0, [&](CCmnd* top) { return top->HasDragModeStillImage(gc); });
}

void CCmndManager::DragModeText(int show, wchar_t const* text, CCmndGfxContext* gc, CDC* dc)
{
    CLockHolder lock(m_pStack->m_Lock);
    CCmnd* top = Top();
    // A command is required here: ask HasDragModeText and call this under one Lock, or the command
    // may be popped in between.
    S4_ASSERT(top);
    top->DragModeText(show, text, gc, dc);
}

void CCmndManager::DragModeStillImage(CCmndGfxContext* gc, CDC* dc)
{
    CLockHolder lock(m_pStack->m_Lock);
    CCmnd* top = Top();
    S4_ASSERT(top);
    top->DragModeStillImage(gc, dc);
}

void CCmndManager::RefreshCmndBar()
{
    if (!m_pCmndBar) return;
    CCmnd* top = Top();
    m_pCmndBar->SetOption(top ? &top->GetOption() : nullptr);
    // The bar can be attached before its window exists; its options are set even then.
    if (m_pCmndBar->m_hWnd) m_pCmndBar->Invalidate(FALSE);
}

void CCmndManager::SetCursorsInGCs(int axis, int pick)
{
    ForEachGC([axis, pick](CCmndGfxContext* gc) { gc->SetCmndCursor(axis, pick); });
}

void CCmndManager::SetCursorsInGCs()
{
    ForEachGC(
        [](CCmndGfxContext* gc)
        {
            int axis = 0, pick = 0;
            gc->GetCmndCursor(axis, pick);
            gc->SetCmndCursor(axis, pick);
        });
}

void CCmndManager::PushCursorsInGCs()
{
    ForEachGC([](CCmndGfxContext* gc) { gc->PushCmndCursor(); });
}

void CCmndManager::PopCursorsInGCs()
{
    ForEachGC([](CCmndGfxContext* gc) { gc->PopCmndCursor(); });
}
