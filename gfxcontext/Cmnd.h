// Preview commands: the result of one input step, the option that says what a command asks for,
// and the command base that the command manager drives step by step.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "classlib/CList.h"
#include "classlib/CPoint.h"
#include "classlib/CString.h"

#include <atomic>

class CCmndGfxContext;
class CDC;

// The views in which a command takes input: a bit set.
enum CCmndDomain : int
{
    cdNone = 0,
    cdPlane = 1,
    cd3d = 2,
    cdEveryClick = 4,
};

// One input of the user: a typed or picked value of one kind.
class GFXCONTEXT_API CCmndResult
{
public:
    // The kinds; the same bits make the request mask of an option.
    enum Type : int
    {
        rtEmpty = 0,
        rtText = 1,
        rtPoint = 2,
        rtDouble = 4,
        rtInt = 8,
        rtMultiDistance = 16, // a count and a distance
        rtOption = 32,        // the index of a keyword
    };

    CCmndResult() = default;
    CCmndResult(const CCmndResult&) = default;
    CCmndResult& operator=(const CCmndResult&) = default;
    ~CCmndResult() = default;

    Type GetResultType() const { return m_Type; }
    void SetResultType(Type type) { m_Type = type; }
    int IsEmpty() const { return m_Type == rtEmpty; }

    // Store the value only; the kind is set apart.
    void SetResult(const CTacka& point) { m_Point = point; }
    void SetResult(const CTacka2d& point) { m_Point.Set(point.GetX(), point.GetY(), 0.0); }
    void SetResult(double value) { m_dValue = value; }
    void SetResult(int value) { m_nValue = value; }
    void SetResult(const CString& text) { m_Text = text; }

    // 1 and the value when the kind holds one of that type, else 0 and the argument untouched.
    int GetResult(CTacka& point) const;
    int GetResult(CTacka2d& point) const;
    int GetResult(double& value) const;
    int GetResult(int& value) const;
    int GetResult(CString& text) const;

    int IsKbd() const { return m_bKbd; }
    void SetKbd(int kbd) { m_bKbd = kbd; }
    int IsRelative() const { return m_bRelative; }
    void SetRelative(int relative) { m_bRelative = relative; }
    int IsOsnap() const { return m_bOsnap; }
    void SetOsnap(int osnap) { m_bOsnap = osnap; }
    int IsChangeRefPoint() const { return m_bChangeRefPoint; }
    void SetChangeRefPoint(int change) { m_bChangeRefPoint = change; }
    int IsKbdAnd2d() const { return m_bKbdAnd2d; }
    void SetKbdAnd2d(int kbdAnd2d) { m_bKbdAnd2d = kbdAnd2d; }
    int IsOrthoMode() const { return m_bOrthoMode; }
    const CTacka& GetOrthoModePoint() const { return m_OrthoPoint; }
    void SetOrthoModePoint(const CTacka& point)
    {
        m_OrthoPoint = point;
        m_bOrthoMode = 1;
    }

private:
    int m_bKbd = 0;
    int m_bRelative = 0;
    int m_bOsnap = 1;
    int m_bChangeRefPoint = 1;
    int m_bKbdAnd2d = 0;
    int m_bOrthoMode = 0;
    Type m_Type = rtEmpty;
    CTacka m_Point;
    CString m_Text;
    double m_dValue = 0.0;
    int m_nValue = 0;
    CTacka m_OrthoPoint;
};

// What a command asks for at one step: prompt, keywords, default and the accepted kinds.
class GFXCONTEXT_API CCmndOption
{
public:
    enum PrefixType : int
    {
        ptNone = 0,
        ptColor = 1, // a colour dot before the prompt
        ptText = 2,  // "<" text "> " before the prompt
    };
    enum QueryType : int
    {
        qtKey = 0,
        qtText = 1,
    };

    CCmndOption();
    CCmndOption(const CCmndOption& other);
    CCmndOption& operator=(const CCmndOption& other);
    ~CCmndOption();

    // Replaces the keywords by the pieces of the text between "/". A piece is chosen by its
    // first upper-case letter, or, without one, by typing it whole.
    void SetOption(const CString& options);
    int Total() const { return m_Keys.GetCount(); }
    // The index of the keyword whose key the text is, in any case; -1 for none.
    int Query(const CString& typed) const;
    // The key or the full text of a keyword; empty for an index or a kind outside the range.
    CString Query(int index, QueryType what) const;

    void SetDefault(const CCmndResult& result);
    void SetDefault() { m_bHasDefault = 0; }
    // Copies the default, when there is one; returns whether there is.
    int GetDefault(CCmndResult& result) const;

    void SetPrefix(const CString& text);
    void SetPrefix(COLORREF color);
    void SetPrefix() { m_PrefixType = ptNone; }
    PrefixType GetPrefixType() const { return m_PrefixType; }
    int GetPrefix(CString& text) const;
    int GetPrefix(COLORREF& color) const;

    void SetCmndLineDesc(const CString& text) { m_CmndLineDesc = text; }
    void GetCmndLineDesc(CString& text) const { text = m_CmndLineDesc; }

    void AddNewRequest(CCmndResult::Type type) { m_Requests |= type; }
    int CheckRequest(CCmndResult::Type type) const { return m_Requests & type; }
    // No request but the keywords, while there are keywords.
    void ResetAllRequests() { m_Requests = Total() > 0 ? CCmndResult::rtOption : 0; }
    int IsEmpty() const { return m_Requests == 0; }

private:
    typedef CList<CString, const CString&> CStringList;

    void CopyFrom(const CCmndOption& other);
    // Character tests of the user interface's language.
    static int localIsCharAlpha(wchar_t c);
    static int localIsCharUpper(wchar_t c);
    static int localEqualCharNoCase(wchar_t a, wchar_t b);
    static int localEqualStringNoCase(const CString& a, const CString& b);

    CStringList m_Options{10};
    CStringList m_Keys{10};
    CCmndResult m_Default;
    int m_bHasDefault = 0;
    CString m_CmndLineDesc;
    PrefixType m_PrefixType = ptNone;
    CString m_PrefixText;
    COLORREF m_PrefixColor = 0;
    int m_Requests = 0;
};

// The base of the preview commands. A command is owned by the command manager from the moment
// it is handed over and ends through Destroy only.
class GFXCONTEXT_API CCmnd
{
    friend class CCmndManager;
    friend class CmndTest;

public:
    explicit CCmnd(CCmnd* parent);
    CCmnd(const CCmndOption& option, CCmnd* parent);
    // Copies everything but the name.
    CCmnd(const CCmnd& other);
    CCmnd& operator=(const CCmnd&) = delete;

    virtual CCmnd* Clone();
    // One step with one input; the base ends the command at once.
    virtual int Process(const CCmndResult& result, CCmndGfxContext* gc);
    virtual void EndChildCommand(CCmnd* child);
    virtual void DragModeDraw(const CPoint& point, CCmndGfxContext* gc, CDC* dc);
    virtual void DragModeDraw2(const CPoint& point, CCmndGfxContext* gc, CDC* dc);
    virtual void DragModeDraw3(const CTacka& point, CCmndGfxContext* gc, CDC* dc);
    virtual void DragModeText(int show, const wchar_t* text, CCmndGfxContext* gc, CDC* dc);
    virtual void DragModeStillImage(CCmndGfxContext* gc, CDC* dc);
    virtual void OnAbortNotification(CCmndGfxContext* gc);
    virtual void AbortChildCommand(CCmndGfxContext* gc);
    virtual void TransformIn2DChangedNotification();
    virtual void ActivePylomarViewChangedNotification(int view, int previous);
    virtual int HasDragMode2() const;
    virtual int HasDragMode3(const CCmndGfxContext* gc) const;
    virtual int IsDragMode2Changed(CCmndGfxContext* gc, const CPoint& point, const CPoint& previous) const;
    virtual int HasDragModeStillImage(const CCmndGfxContext* gc) const;
    virtual int HasDragModeText() const;

    // Tells the parent that this command ends, then deletes it.
    void Destroy();

    const CString& GetName() const { return m_Name; }
    int IsFinished() const { return m_bFinished; }
    int IsTransparent() const { return m_bTransparent; }
    void SetTransparent(int transparent) { m_bTransparent = transparent; }
    int IsRepeatable() const { return m_bRepeatable; }
    void SetRepeatable(int repeatable) { m_bRepeatable = repeatable; }
    int IsOsnap() const { return m_bOsnap; }
    void SetOsnap(int osnap) { m_bOsnap = osnap; }
    int IsChangeRefPoint() const { return m_bChangeRefPoint; }
    void SetChangeRefPoint(int change) { m_bChangeRefPoint = change; }
    // The option requests nothing.
    int IsEmpty() const { return m_Option.IsEmpty(); }
    CCmndOption& GetOption() { return m_Option; }
    const CCmndOption& GetOption() const { return m_Option; }

    void SetCursor(int axis, int pick)
    {
        m_bCursorAxis = axis;
        m_bCursorPick = pick;
    }
    // A snapping command always shows both.
    int GetCursorAxis() const { return (m_bCursorAxis || m_bOsnap) ? 1 : 0; }
    int GetCursorPick() const { return (m_bCursorPick || m_bOsnap) ? 1 : 0; }

    void SetDomain(CCmndDomain a, CCmndDomain b, CCmndDomain c) { m_Domain = (CCmndDomain)(a | b | c); }
    CCmndDomain GetDomain() const { return m_Domain; }

    void SetInterrupt(int interrupt) { m_bInterrupt.store(interrupt, std::memory_order_relaxed); }

protected:
    virtual ~CCmnd();

    void SetFinished(int finished = 1) { m_bFinished = finished; }
    // Read by drag drawing on the drawing thread while the window's thread sets it.
    int IsInterrupt() const { return m_bInterrupt.load(std::memory_order_relaxed); }
    int GetState() const { return m_nState; }
    // bSkipUserInput: Process again at once with the same result; not with a pending child.
    void SetState(int state, int bSkipUserInput);
    // The child that the manager starts after this step; stayOnChildAbort keeps this command
    // running when the child is aborted.
    void SetNewCommand(CCmnd* pNewCmnd, int stayOnChildAbort);
    CCmnd* GetParentCommand() const { return m_pParentCmnd; }

    CString m_Name = L"CCmnd";
    CCmndOption m_Option;

private:
    // For the manager: each returns the value and clears it.
    CCmnd* NewChildCommand();
    int IsSkipUserInput();

    int m_nState = 0;
    CCmnd* m_pNewCmnd = nullptr;
    int m_bSkipUserInput = 0;
    CCmnd* m_pParentCmnd = nullptr;
    int m_bFinished = 0;
    int m_bTransparent = 0;
    int m_bChangeRefPoint = 1;
    int m_bOsnap = 1;
    int m_bCursorAxis = 1;
    int m_bCursorPick = 0;
    CCmndDomain m_Domain = (CCmndDomain)(cdPlane | cd3d);
    int m_bStayOnChildAbort = 0;
    int m_bRepeatable = 1;
    std::atomic<int> m_bInterrupt = 0;
};
