// Runs the preview commands of one preview (or of previews sharing one global graphic object):
// a stack of running commands whose top receives every input, the repeat copy, the drag
// drawing of the top command and the cursors of the preview's contexts.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CPoint.h"

class CCmnd;
class CCmndBar;
class CCmndGfxContext;
class CCmndResult;
class CDC;
class CTacka;

class GFXCONTEXT_API CCmndManager
{
public:
    CCmndManager();
    CCmndManager(const CCmndManager&) = delete;
    CCmndManager& operator=(const CCmndManager&) = delete;
    virtual ~CCmndManager();

protected:
    // The last running command ended or was aborted.
    virtual void hookOnEndCommand();

public:
    // A point that no running command takes; the command bar sends clicks of the every-click
    // domain here too.
    virtual int hookOutOfDomain(CTacka const& point, int kbd);

    void AttachCmndBar(CCmndBar* bar) { m_pCmndBar = bar; }
    // The stack's recursive lock: held, the top command cannot be popped between a question
    // to it and a call. Take it before a context's display lock.
    void Lock();
    void Unlock();
    // Takes ownership, also of a command it refuses.
    void NewCommand(CCmnd* cmnd);
    void Result(CCmndResult const& result, CCmndGfxContext* gc);
    void OnAbortCommand(CCmndGfxContext* gc);
    void OnRepeatCommand(CCmndGfxContext* gc);
    void ClearLastCommand();

    int IsCommandActive() const;
    int IsCommandActiveAndTransparent() const;
    int IsInDomain(CCmndGfxContext* gc) const;
    int IsInDomain() const;
    int IsCurrentCommandUsingOsnap() const;
    int GetCurrentCommandCursor(int& axis, int& pick) const;
    void TransformIn2dChangedNotify();
    void ActivePylomarViewChangedNotify(int view, int previous);

    void DragModeDraw(CPoint const& point, CCmndGfxContext* gc, CDC* dc);
    void DragModeDraw3(CTacka const& point, CCmndGfxContext* gc, CDC* dc);
    // 1 when the drawing was interrupted.
    int DragModeDraw2(CPoint const& point, CCmndGfxContext* gc, CDC* dc);
    void InterruptDragModeDraw2();
    int DragModeDraw2InProgress() const { return m_bDragMode2InProgress; }
    int IsDragMode2Changed(CCmndGfxContext* gc, CPoint const& point, CPoint const& previous) const;
    int HasDragMode2() const;
    int HasDragMode3(CCmndGfxContext* gc) const;
    int HasDragModeText() const;
    int HasDragModeStillImage(CCmndGfxContext* gc) const;
    void DragModeText(int show, wchar_t const* text, CCmndGfxContext* gc, CDC* dc);
    void DragModeStillImage(CCmndGfxContext* gc, CDC* dc);

private:
    class CStack;

    CCmnd* Top() const;
    void Push(CCmnd* cmnd);
    CCmnd* Pop();
    void SetUserInputFlag(int userInput) { m_bUserInput = userInput; }
    void RefreshCmndBar();
    void SetCursorsInGCs(int axis, int pick);
    void SetCursorsInGCs();
    void PushCursorsInGCs();
    void PopCursorsInGCs();
    // Every context of the preview gets f.
    template <class F> void ForEachGC(F f) const;
    // Background mode and colour of dc for drag images without user pens, restored after f.
    template <class F> void WithDragBackground(CDC* dc, F f);
    // What ask answers for the top command, under the stack lock; none without a command.
    template <class F> int AskTop(int none, F ask) const;

    CStack* m_pStack;
    CCmnd* m_pLastCmnd = nullptr;
    CCmndBar* m_pCmndBar = nullptr;
    int m_bUserInput = 0;
    int m_bDragMode2InProgress = 0;
};
