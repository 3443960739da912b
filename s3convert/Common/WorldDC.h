// The legacy drawing contexts: one small interface through which the legacy objects draw their
// symbols and labels, and its host form over a world-draw context.
#pragma once

#include "host/AcGiWorldDraw.h"
#include "host/ge/AcGePoint3d.h"

// Colours are legacy colour values (host colour indexes here); widths are drawing units.
class ClWorldDC
{
public:
    virtual void DrawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double width) = 0;
    virtual void DrawCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, int colour,
                            bool filled) = 0;
    virtual bool IsScreenDC() const { return false; }
    virtual bool IsAcadDC() const { return false; }
    // The host world-draw context drawn into; null for another target.
    virtual AcGiWorldDraw* GetWorldDraw() const { return nullptr; }

protected:
    ~ClWorldDC() = default;
};

// Draws into the host's world-draw context (not owned).
class ClWorldACADDc final : public ClWorldDC
{
public:
    explicit ClWorldACADDc(AcGiWorldDraw* wd) : m_pWd(wd) {}

    // A line of the colour (the width is not drawn here).
    void DrawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colour, double width) override;
    void DrawCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, int colour,
                    bool filled) override;
    bool IsAcadDC() const override { return true; }
    AcGiWorldDraw* GetWorldDraw() const override { return m_pWd; }

private:
    AcGiWorldDraw* m_pWd;
};
