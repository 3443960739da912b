// The drawing thread of the report view: on every regeneration it draws the sheets the view
// shows, each with its shadow, header, footer and the part of a table that falls on it.
#pragma once

#include "gfxcontext/CmndGraphicThread.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <vector>

// One shown sheet: the page (from 0) and the offset of its lower left corner.
struct SPrikazanList
{
    int page = 0;
    CVektor2d offset;
};

// The sheets of the shown pages first to last: four or six in two rows of half as many, any other
// number in one row, a fifth of a sheet apart; pages outside 0 to pageCount - 1 are left out.
std::vector<SPrikazanList> GetShownSheets(int first, int last, int pageCount, double pageWidth,
                                          double pageHeight);

class CReportGraphicThread : public CCmndGraphicThread
{
public:
    using CCmndGraphicThread::CCmndGraphicThread;
    ~CReportGraphicThread() override { StopThread(); }

    // Draws the report window's shown pages; nothing when there is no window or view.
    void Draw(CCmndGfxContext* gc) override;
    // Ends the drawing thread and waits for it; later regenerations draw nothing.
    void Stop() { StopThread(); }

    // Told of every page a pass draws, with the page count of that pass (tests).
    static void (*s_pfnDrawnPage)(int page, int pageCount);
};
