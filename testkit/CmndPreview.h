// A preview window with a command context, a command bar and a command manager sharing one
// global graphic object, and commands that count what the manager asks of them.
#pragma once

#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"
#include "ui/CWnd.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cmnd_preview
{
const int kWidth = 200, kHeight = 100;
const COLORREF kPaper = RGB(255, 255, 255);

class PreviewWindow : public CWnd
{
public:
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override
    {
        CPaintDC dc(this);
        ++paints;
        if (gc->InitializePaintDC(&dc, 1.0) && draw) draw(*gc);
        gc->Flush();
        gc->FlushEx();
    }
    CCmndGfxContext* gc = nullptr;
    std::function<void(CCmndGfxContext&)> draw;
    int paints = 0;
};

// One context of the preview: world (0, 0)-(200, 100), one unit a pixel, y up.
struct Preview
{
    explicit Preview(CCmndBar* bar, int left = 0)
    {
        EXPECT_TRUE(window.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, left, 0, kWidth, kHeight,
                                    nullptr, nullptr));
        gc = std::make_unique<CCmndGfxContext>(CGabarit2d(CTacka2d(0, 0), CTacka2d(kWidth, kHeight)), bar,
                                               CGfxContext::Screen, &window, 0);
        gc->SetBackgroundColor(kPaper);
        window.gc = gc.get();
    }
    ~Preview()
    {
        window.DestroyWindow();
        gc.reset();
    }
    void Paint() { ui::test::Paint(window.m_hWnd); }
    COLORREF Pixel(int x, int y) const { return ui::test::GetPixel(window.m_hWnd, x, y); }
    // The buffer's pixels, read in a drawing step of their own.
    std::vector<COLORREF> Buffer()
    {
        std::vector<COLORREF> pixels;
        gc->InitializeDC();
        CDC* dc = gc->GetSafeDC();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(dc->GetPixel(x, y));
        gc->ReleaseSafeDC();
        gc->DeinitializeDC();
        return pixels;
    }

    PreviewWindow window;
    std::unique_ptr<CCmndGfxContext> gc;
};

// What the commands did, in order.
struct Journal
{
    std::vector<std::string> events;
    // The context of each drag text event.
    std::vector<CCmndGfxContext*> textContexts;
    // The results of the Process calls.
    std::vector<CCmndResult> results;
    std::string Joined() const
    {
        std::string all;
        for (std::string const& e : events)
            all += (all.empty() ? "" : " ") + e;
        return all;
    }
};

// A command whose steps follow a script: each Process call records its name and the kind of
// result, then runs the step's action.
class ScriptCmnd : public CCmnd
{
public:
    ScriptCmnd(std::string name, Journal& journal, CCmnd* parent = nullptr)
        : CCmnd(parent), m_Name(std::move(name)), m_Journal(journal)
    {
        m_Option.AddNewRequest(CCmndResult::rtPoint);
    }
    ScriptCmnd(ScriptCmnd const& other) : CCmnd(other), m_Name(other.m_Name + "'"), m_Journal(other.m_Journal)
    {
    }

    CCmnd* Clone() override { return new ScriptCmnd(*this); }
    int Process(CCmndResult const& result, CCmndGfxContext*) override
    {
        m_Journal.events.push_back(m_Name + ":" + std::to_string(result.GetResultType()) + "/" +
                                   std::to_string(GetState()));
        m_Journal.results.push_back(result);
        if (onProcess) onProcess(*this);
        return 0;
    }
    void EndChildCommand(CCmnd* child) override
    {
        m_Journal.events.push_back(m_Name + ":end-child(" + static_cast<ScriptCmnd*>(child)->m_Name + ")");
    }
    void AbortChildCommand(CCmndGfxContext*) override { m_Journal.events.push_back(m_Name + ":abort-child"); }
    void OnAbortNotification(CCmndGfxContext*) override { m_Journal.events.push_back(m_Name + ":aborted"); }
    void DragModeDraw(CPoint const& point, CCmndGfxContext*, CDC* dc) override
    {
        ++drags;
        if (onDrag) onDrag(point, dc);
    }
    int HasDragModeStillImage(CCmndGfxContext const*) const override { return stillImage; }
    void DragModeStillImage(CCmndGfxContext*, CDC*) override { m_Journal.events.push_back("still"); }
    void DragModeDraw2(CPoint const&, CCmndGfxContext*, CDC*) override
    {
        if (onDrag2) onDrag2();
    }
    int HasDragModeText() const override { return dragText; }
    void DragModeText(int show, wchar_t const* text, CCmndGfxContext* gc, CDC* dc) override
    {
        EXPECT_TRUE(dc);
        std::string line;
        for (; text && *text; ++text)
            line += (char)*text;
        m_Journal.events.push_back("text" + std::to_string(show) + ":" + line);
        m_Journal.textContexts.push_back(gc);
    }

    // Steps for the script.
    void Finish() { SetFinished(); }
    void Again(int state) { SetState(state, 1); }
    void Child(CCmnd* child, int stayOnChildAbort) { SetNewCommand(child, stayOnChildAbort); }

    ~ScriptCmnd() override { m_Journal.events.push_back(m_Name + ":deleted"); }

    std::string m_Name;
    Journal& m_Journal;
    std::function<void(ScriptCmnd&)> onProcess;
    std::function<void()> onDrag2;
    std::function<void(CPoint const&, CDC*)> onDrag;
    int drags = 0;
    int dragText = 0;
    int stillImage = 0;
};

// Records what reaches its two hooks.
class RecordingManager : public CCmndManager
{
public:
    int hookOutOfDomain(CTacka const& point, int kbd) override
    {
        outOfDomain.push_back(point);
        outOfDomainKbd.push_back(kbd);
        return 1;
    }
    void hookOnEndCommand() override { ++ends; }

    std::vector<CTacka> outOfDomain;
    std::vector<int> outOfDomainKbd;
    int ends = 0;
};

// The whole preview: manager, bar, shared object and one context showing it in plan.
class CmndPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mouse stays off the windows, so no cursor is drawn over what the tests read.
        ::SetCursorPos(-500, -500);
        manager = std::make_unique<RecordingManager>();
        bar = std::make_unique<CCmndBar>(manager.get(), 50);
        manager->AttachCmndBar(bar.get());
        preview = std::make_unique<Preview>(bar.get());
        Show(*preview, CMapping2d3d::PogledXY, 0);
        bar->SetCurrentGfxContext(preview->gc.get());
        preview->Paint();
    }
    void TearDown() override
    {
        manager.reset();
        bar.reset();
        extra.reset();
        preview.reset();
    }
    void Show(Preview& p, CMapping2d3d::Pogled view, double depth)
    {
        CMapping2d3d m;
        m.Init(&ggo, view, depth);
        p.gc->SetMapping2d3d(m);
        p.gc->SetDomain(cdPlane);
        ggo.AddToRefreshList(p.gc.get());
    }
    CCmndGfxContext* Gc() const { return preview->gc.get(); }
    // The kind the cursor shows, read through the cursor stack.
    pgCursor::Type ShownKind() const
    {
        int axis = 0, pick = 0;
        Gc()->PushCmndCursor();
        const pgCursor::Type kind = Gc()->GetCmndCursor(axis, pick);
        Gc()->PopCmndCursor();
        return kind;
    }
    // A command that takes input in the preview's domain.
    ScriptCmnd* RunCommand(std::string const& name)
    {
        ScriptCmnd* cmnd = new ScriptCmnd(name, journal);
        cmnd->SetDomain(cdPlane, cdPlane, cdPlane);
        manager->NewCommand(cmnd);
        return cmnd;
    }

    CGlobalGraphObj ggo;
    Journal journal;
    std::unique_ptr<RecordingManager> manager;
    std::unique_ptr<CCmndBar> bar;
    std::unique_ptr<Preview> preview;
    std::unique_ptr<Preview> extra;
};

// The output calls into the buffer of one full pass of the window's context, at its scale, in
// which draw runs.
inline std::vector<gfx::SOutputCall> OutputCallsOfPass(CCmndGfxContext& gc, CWnd& window,
                                                       std::function<void()> const& draw, double scale = 1.0)
{
    CClientDC dc(&window);
    gc.InitializePaintDC2(&dc, scale, 0);
    CDC* pDC = gc.GetSafeDC();
    gc.ReleaseSafeDC();
    const size_t before = gfx::OutputCalls(pDC->m_hDC).size();
    gfx::LogOutputCalls(pDC->m_hDC, TRUE);
    draw();
    auto calls = gfx::OutputCalls(pDC->m_hDC);
    gfx::LogOutputCalls(pDC->m_hDC, FALSE);
    gc.Flush();
    gc.FlushEx();
    calls.erase(calls.begin(), calls.begin() + std::min(before, calls.size()));
    return calls;
}

inline std::vector<gfx::SOutputCall> OutputCallsOfPass(Preview& p, std::function<void()> const& draw)
{
    return OutputCallsOfPass(*p.gc, p.window, draw);
}

inline CCmndResult PointResult(CTacka const& p, int kbd)
{
    CCmndResult r;
    r.SetResultType(CCmndResult::rtPoint);
    r.SetResult(p);
    r.SetKbd(kbd);
    r.SetChangeRefPoint(0);
    return r;
}
} // namespace cmnd_preview
