/*
 * Carries one step of user input through a command. A command describes in a CCmndOption what it
 * accepts, the answer comes back as a CCmndResult, and Process consumes it. A step leaves its
 * outcome in the command's own fields: a new state, a request to run again without input, a
 * pending child or the finished mark. The manager collects the pending child and the repeat
 * request through calls that clear them, so each is acted on once.
 */
#include "gfxcontext/Cmnd.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"

// ---------------------------------------------------------------------------------------------
// CCmndResult

int CCmndResult::GetResult(CTacka& point) const
{
    // The kind is tested as a bit, and on a mismatch the caller's variable keeps its old value, so
    // the return value must be checked before the argument is used.
    if (!(m_Type & rtPoint)) return 0;
    point = m_Point;
    return 1;
}

int CCmndResult::GetResult(CTacka2d& point) const
{
    if (!(m_Type & rtPoint)) return 0;
    // The height is dropped: a stored (3, 4, 5) is handed out as (3, 4).
    point.Set(m_Point.GetX(), m_Point.GetY());
    return 1;
}

// A multi-distance answers both this overload and the int one: for 3*2.5 this gives 2.5 and the
// other gives 3. Code that tells kinds apart by trying overloads must test rtMultiDistance first.
int CCmndResult::GetResult(double& value) const
{
    if (!(m_Type & (rtDouble | rtMultiDistance))) return 0;
    value = m_dValue;
    return 1;
}

// For rtOption the number is the zero-based position of the keyword, as CCmndOption::Query counts
// it.
int CCmndResult::GetResult(int& value) const
{
    if (!(m_Type & (rtInt | rtMultiDistance | rtOption))) return 0;
    value = m_nValue;
    return 1;
}

int CCmndResult::GetResult(CString& text) const
{
    if (!(m_Type & rtText)) return 0;
    text = m_Text;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// CCmndOption

CCmndOption::CCmndOption() = default;

CCmndOption::CCmndOption(const CCmndOption& other)
{
    CopyFrom(other);
}

CCmndOption& CCmndOption::operator=(const CCmndOption& other)
{
    // CopyFrom empties the target's lists before it reads the source, so assigning an option to
    // itself without this test would lose its keywords.
    if (this != &other) CopyFrom(other);
    return *this;
}

CCmndOption::~CCmndOption() = default;

// The lists are copied element by element and the rest by hand; a member added to the class must
// be added here too, or copies will lack it.
void CCmndOption::CopyFrom(const CCmndOption& other)
{
    m_Options.RemoveAll();
    m_Keys.RemoveAll();
    for (POSITION pos = other.m_Options.GetHeadPosition(); pos;)
        m_Options.AddTail(other.m_Options.GetNext(pos));
    for (POSITION pos = other.m_Keys.GetHeadPosition(); pos;)
        m_Keys.AddTail(other.m_Keys.GetNext(pos));
    m_Default = other.m_Default;
    m_bHasDefault = other.m_bHasDefault;
    m_CmndLineDesc = other.m_CmndLineDesc;
    m_PrefixType = other.m_PrefixType;
    m_PrefixText = other.m_PrefixText;
    m_PrefixColor = other.m_PrefixColor;
    m_Requests = other.m_Requests;
}

int CCmndOption::localIsCharAlpha(wchar_t c)
{
    return gPyLang.IsAlpha(c) ? 1 : 0;
}

// A character without case, such as a digit, equals its own upper form and passes as well, which
// is why SetOption also asks localIsCharAlpha.
int CCmndOption::localIsCharUpper(wchar_t c)
{
    return c == gPyLang.ToUpper(c) ? 1 : 0;
}

int CCmndOption::localEqualCharNoCase(wchar_t a, wchar_t b)
{
    return gPyLang.ToUpper(a) == gPyLang.ToUpper(b) ? 1 : 0;
}

int CCmndOption::localEqualStringNoCase(const CString& a, const CString& b)
{
    if (a.GetLength() != b.GetLength()) return 0;
    for (int i = 0; i < a.GetLength(); ++i)
        if (!localEqualCharNoCase(a[i], b[i])) return 0;
    return 1;
}

// "Line/aRc/all" gives the keys "L", "R" and "all". Empty pieces are skipped, so "A//B" yields two
// keywords with indexes 0 and 1. Both lists grow together, which keeps a key and its text at the
// same index.
void CCmndOption::SetOption(const CString& options)
{
    m_Options.RemoveAll();
    m_Keys.RemoveAll();
    int start = 0;
    while (start <= options.GetLength())
    {
        int end = options.Find(L'/', start);
        if (end < 0) end = options.GetLength();
        if (end > start)
        {
            CString piece = options.Mid(start, end - start);
            CString key = piece;
            for (int i = 0; i < piece.GetLength(); ++i)
                if (localIsCharAlpha(piece[i]) && localIsCharUpper(piece[i]))
                {
                    key = CString(piece[i]);
                    break;
                }
            m_Options.AddTail(piece);
            m_Keys.AddTail(key);
        }
        start = end + 1;
    }
    if (Total() > 0) AddNewRequest(CCmndResult::rtOption);
}

// Keys are compared over their full length, so "l" finds "Line" but "line" does not. When two
// keywords share a key, as in "Line/Layer", the first one wins.
int CCmndOption::Query(const CString& typed) const
{
    int index = 0;
    for (POSITION pos = m_Keys.GetHeadPosition(); pos; ++index)
        if (localEqualStringNoCase(m_Keys.GetNext(pos), typed)) return index;
    return -1;
}

CString CCmndOption::Query(int index, QueryType what) const
{
    const CStringList* list = what == qtKey ? &m_Keys : what == qtText ? &m_Options : nullptr;
    if (!list) return CString();
    // FindIndex gives a null position for an index outside the list, which becomes the empty
    // string below.
    POSITION pos = list->FindIndex(index);
    return pos ? list->GetAt(pos) : CString();
}

void CCmndOption::SetDefault(const CCmndResult& result)
{
    m_Default = result;
    m_bHasDefault = 1;
}

int CCmndOption::GetDefault(CCmndResult& result) const
{
    if (m_bHasDefault) result = m_Default;
    return m_bHasDefault;
}

// The colour set earlier stays stored, but m_PrefixType decides which GetPrefix overload answers,
// so at most one prefix is in force.
void CCmndOption::SetPrefix(const CString& text)
{
    m_PrefixType = ptText;
    m_PrefixText = text;
}

void CCmndOption::SetPrefix(COLORREF color)
{
    m_PrefixType = ptColor;
    m_PrefixColor = color;
}

int CCmndOption::GetPrefix(CString& text) const
{
    if (m_PrefixType != ptText) return 0;
    text = m_PrefixText;
    return 1;
}

int CCmndOption::GetPrefix(COLORREF& color) const
{
    if (m_PrefixType != ptColor) return 0;
    color = m_PrefixColor;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// CCmnd

CCmnd::CCmnd(CCmnd* parent) : m_pParentCmnd(parent)
{
    if (!parent) return;
    // The child takes a snapshot of these settings; later changes to the parent do not reach it.
    // State, repeatability and the finished mark start from their defaults.
    m_bCursorAxis = parent->m_bCursorAxis;
    m_bCursorPick = parent->m_bCursorPick;
    m_bTransparent = parent->m_bTransparent;
    m_bOsnap = parent->m_bOsnap;
    m_bChangeRefPoint = parent->m_bChangeRefPoint;
    m_Domain = parent->m_Domain;
}

CCmnd::CCmnd(const CCmndOption& option, CCmnd* parent) : CCmnd(parent)
{
    m_Option = option;
}

CCmnd::CCmnd(const CCmnd& other)
    : m_Option(other.m_Option), m_nState(other.m_nState), m_pNewCmnd(other.m_pNewCmnd),
      m_bSkipUserInput(other.m_bSkipUserInput), m_pParentCmnd(other.m_pParentCmnd),
      m_bFinished(other.m_bFinished), m_bTransparent(other.m_bTransparent),
      m_bChangeRefPoint(other.m_bChangeRefPoint), m_bOsnap(other.m_bOsnap),
      m_bCursorAxis(other.m_bCursorAxis), m_bCursorPick(other.m_bCursorPick), m_Domain(other.m_Domain),
      m_bStayOnChildAbort(other.m_bStayOnChildAbort), m_bRepeatable(other.m_bRepeatable),
      m_bInterrupt(other.IsInterrupt())
{
}

CCmnd::~CCmnd() = default;

// A derived command has to override this, otherwise its clone is a plain CCmnd without the derived
// behaviour.
CCmnd* CCmnd::Clone()
{
    return new CCmnd(*this);
}

int CCmnd::Process(const CCmndResult&, CCmndGfxContext*)
{
    SetFinished();
    return 0;
}

void CCmnd::EndChildCommand(CCmnd*) {}
void CCmnd::DragModeDraw(const CPoint&, CCmndGfxContext*, CDC*) {}
void CCmnd::DragModeDraw2(const CPoint&, CCmndGfxContext*, CDC*) {}
void CCmnd::DragModeDraw3(const CTacka&, CCmndGfxContext*, CDC*) {}
void CCmnd::DragModeText(int, const wchar_t*, CCmndGfxContext*, CDC*) {}
void CCmnd::DragModeStillImage(CCmndGfxContext*, CDC*) {}
void CCmnd::OnAbortNotification(CCmndGfxContext*) {}
void CCmnd::AbortChildCommand(CCmndGfxContext*) {}
void CCmnd::TransformIn2DChangedNotification() {}
void CCmnd::ActivePylomarViewChangedNotification(int, int) {}

int CCmnd::HasDragMode2() const
{
    return 0;
}

int CCmnd::HasDragMode3(const CCmndGfxContext*) const
{
    return 0;
}

// The base reports a change for any pair of points; an override can return 0 to mark a move as
// making no difference.
int CCmnd::IsDragMode2Changed(CCmndGfxContext*, const CPoint&, const CPoint&) const
{
    return 1;
}

int CCmnd::HasDragModeStillImage(const CCmndGfxContext*) const
{
    return 0;
}

int CCmnd::HasDragModeText() const
{
    return 0;
}

// The parent is told first, while this object is still whole. The command must come from new, and
// nothing may touch it after this call.
void CCmnd::Destroy()
{
    if (m_pParentCmnd) m_pParentCmnd->EndChildCommand(this);
    delete this;
}

void CCmnd::SetState(int state, int bSkipUserInput)
{
    // Repeating the step and starting a child exclude each other; SetNewCommand checks the same
    // rule from its side, so the order of the two calls does not matter.
    S4_ASSERT(!bSkipUserInput || !m_pNewCmnd);
    m_nState = state;
    m_bSkipUserInput = bSkipUserInput;
}

void CCmnd::SetNewCommand(CCmnd* pNewCmnd, int stayOnChildAbort)
{
    S4_ASSERT(!m_bSkipUserInput || !pNewCmnd);
    m_pNewCmnd = pNewCmnd;
    m_bStayOnChildAbort = stayOnChildAbort;
}

// Hands the pending child over once; a second call returns null until SetNewCommand is used again.
CCmnd* CCmnd::NewChildCommand()
{
    CCmnd* child = m_pNewCmnd;
    m_pNewCmnd = nullptr;
    return child;
}

// Clearing the flag on reading limits one SetState request to one repeat; Process must ask again
// for another.
int CCmnd::IsSkipUserInput()
{
    int skip = m_bSkipUserInput;
    m_bSkipUserInput = 0;
    return skip;
}
