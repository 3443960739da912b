// The command side of a command graphic context: its command bar, the drag colour and the four
// pens with which commands draw drag images.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/Types.h"

class CCmndBar;
class CPen;

class GFXCONTEXT_API CCmndMixin
{
public:
    explicit CCmndMixin(CCmndBar* bar);
    CCmndMixin(const CCmndMixin&) = delete;
    CCmndMixin& operator=(const CCmndMixin&) = delete;
    virtual ~CCmndMixin();

protected:
    // The background the drag colour is XORed against.
    virtual unsigned long hookGetBkColor() const;
    // Whether geometric pens with user dash styles can be made; the context answers.
    virtual int hookIsUserPenAvailable() const;

public:
    void SetDragColor(unsigned long colour);
    void SetDragColorFromDisplaySettings();

    // A seed <= 0 gives a continuous pen; the same seed always the same pattern.
    CPen* CreateDragPen(int seed);
    CPen* CreateDragPen2(int seed);
    CPen* CreateDragPen3(int seed);
    CPen* CreateDragPenStillImage(int seed);
    void DestroyDragPen();
    void DestroyDragPen2();
    void DestroyDragPen3();
    void DestroyDragPenStillImage();

    void SetCmndBar(CCmndBar* bar) { m_pCmndBar = bar; }

protected:
    CCmndBar* GetCmndBar() const { return m_pCmndBar; }
    int IsDynamicPanCommand() const;
    int IsDynamicZoomCommand() const;

private:
    unsigned long GetDragColor() const { return *m_pDragColor; }
    // A new pen of the colour; pen2 swaps the dashed and dotted styles.
    CPen* _CreatePen(int seed, unsigned long colour, int pen2) const;

    CCmndBar* m_pCmndBar;
    CPen* m_pDragPen = nullptr;
    CPen* m_pDragPen2 = nullptr;
    CPen* m_pDragPen3 = nullptr;
    CPen* m_pDragPenStillImage = nullptr;
    COLORREF m_DragColor = 0;
    COLORREF* m_pDragColor = nullptr;
};
