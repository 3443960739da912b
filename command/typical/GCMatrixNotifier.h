// How the cells of a shape matrix report to their dialog, each with the cell's index.
#pragma once

class CGCMatrixNotifier
{
public:
    virtual ~CGCMatrixNotifier() = default;
    virtual void GCNotify_OnLeftMouseButton(int cell) = 0;
    virtual void GCNotify_OnKeyPressed(int cell, unsigned long long key) = 0;
    virtual void GCNotify_OnSetFocus(int cell) = 0;
    virtual void GCNotify_OnLButtonDblClk(int cell) = 0;
    // Whether the dialog is the typical objects database dialog; no cell asks.
    virtual int JeDijalogBaze() { return 0; }
};
