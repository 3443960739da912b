// A parent window for grids that logs the grid notifications it gets and answers the end of
// editing as told, and a grid that logs its focus hook.
#pragma once

#include "uicontrols/grid/GridCtrl.h"

#include "os/CodePage.h"
#include "testkit/UiFixture.h"
#include "ui/TestDriver.h"

#include <string>
#include <vector>

namespace gridtest
{
class Owner : public CWnd
{
public:
    Owner() { CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr); }
    ~Owner() override { DestroyWindow(); }

    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        const NMHDR* hdr = (const NMHDR*)lParam;
        std::string what;
        if (hdr->code == GVN_ENDLABELEDIT)
        {
            const GV_DISPINFO* info = (const GV_DISPINFO*)lParam;
            what = "endedit " + Cell(info->item.row, info->item.col) + " " +
                   os::WideToUtf8(info->item.strText.GetString());
            *result = endEditAnswer;
        }
        else
        {
            const NM_GRIDVIEW* nm = (const NM_GRIDVIEW*)lParam;
            std::string cell = Cell(nm->iRow, nm->iColumn);
            if (hdr->code == GVN_SELCHANGED)
                what = "selchanged " + cell;
            else if (hdr->code == NM_RCLICK)
                what = "rclick " + cell;
            else if (hdr->code == GVN_BEGINLABELEDIT)
                return TRUE; // editing is not logged
            else
                what = "other " + cell;
        }
        log.push_back(std::to_string(hdr->idFrom) + " " + what);
        return TRUE;
    }

    static std::string Cell(int row, int col) { return std::to_string(row) + "," + std::to_string(col); }

    std::vector<std::string> log;
    LRESULT endEditAnswer = 0;
};

// A grid of the size, created as a child with the id, which logs its focus hook into the log.
class Grid : public CGridCtrl
{
public:
    Grid(Owner& owner, int rows, int cols, int fixedRows, int fixedCols,
         std::vector<std::string>* hookLog = nullptr)
        : m_hookLog(hookLog ? hookLog : &owner.log)
    {
        SetRowCount(rows);
        SetColumnCount(cols);
        SetFixedRowCount(fixedRows);
        SetFixedColumnCount(fixedCols);
        Create(CRect(10, 10, 410, 210), &owner, 100);
    }
    void SelchangeNotification(int row, int col) override
    {
        m_hookLog->push_back("hook " + Owner::Cell(row, col));
    }

private:
    std::vector<std::string>* m_hookLog;
};

// The grid's own surface as it was last painted (a grid has no child windows but its editor),
// read pixel by pixel without putting the window's picture together for each.
class Surface
{
public:
    explicit Surface(HWND window) : m_window(window), m_dc(::GetDC(window)) {}
    ~Surface() { ::ReleaseDC(m_window, m_dc); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    COLORREF operator()(int x, int y) const { return ::GetPixel(m_dc, x, y); }

private:
    HWND m_window;
    HDC m_dc;
};

inline std::string Focus(const CGridCtrl& grid)
{
    return Owner::Cell(grid.GetFocusCell().row, grid.GetFocusCell().col);
}
} // namespace gridtest
