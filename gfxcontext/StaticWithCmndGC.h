// A static control of a dialog made into a preview with a command context: a command bar along
// its bottom edge, a command manager and a global graphic object, drawn on the window's thread.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "ui/CStatic.h"

class CCmndBar;
class CCmndGfxContext;
class CCmndManager;
class CGabarit2d;
class CGlobalGraphObj;

class GFXCONTEXT_API CStaticWithCmndGC : public CStatic
{
public:
    CStaticWithCmndGC() = default;
    CStaticWithCmndGC(const CStaticWithCmndGC&) = delete;
    CStaticWithCmndGC& operator=(const CStaticWithCmndGC&) = delete;
    ~CStaticWithCmndGC() override;

    // The picture, through GetGC(); the base draws a test figure.
    virtual void Draw();

    void SetRazmera(double razmera) { m_dRazmera = razmera; }
    void SetGabarit(CGabarit2d const& window);
    void RequestRedraw();
    CCmndGfxContext* GetGC() const { return m_pGC; }
    int IsSimulateDraw() const { return m_bSimulateDraw; }

protected:
    void PreSubclassWindow() override;
    void OnPaint() override;
    void OnDestroy() override;

    CCmndGfxContext* m_pGC = nullptr;
    CCmndBar* m_pCmndBar = nullptr;
    CCmndManager* m_pCmndManager = nullptr;
    CGlobalGraphObj* m_pGGO = nullptr;
    double m_dRazmera = 1.0;
    int m_bZoomAllOnPaint = 0;
    int m_bDlgBackground = 0;
    int m_nReserved = 0;
    int m_bSimulateDraw = 0;

private:
    void DeleteOwned();
};
