// A working drawing with a formwork, its bar, spiral and mesh positions, and a preview of world
// (0, 0)-(200, 100), one unit a pixel, in which a test draws one pass and reads its output
// calls and pixels.
#pragma once

#include "testkit/ArmaturaFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/CmndPreview.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class RedrawFixture : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ArmaturaFixture::SetUp();
        ::SetCursorPos(-500, -500);
        m_manager = std::make_unique<CCmndManager>();
        m_bar = std::make_unique<CCmndBar>(m_manager.get(), 50);
        m_manager->AttachCmndBar(m_bar.get());
        m_preview = std::make_unique<cmnd_preview::Preview>(m_bar.get());
        CMapping2d3d mapping;
        mapping.Init(&m_ggo, CMapping2d3d::PogledXY, 0);
        m_preview->gc->SetMapping2d3d(mapping);
        m_preview->gc->SetDomain(cdPlane);
        m_bar->SetCurrentGfxContext(m_preview->gc.get());
        m_preview->Paint();
    }
    void TearDown() override
    {
        m_manager.reset();
        m_bar.reset();
        m_preview.reset();
        ArmaturaFixture::TearDown();
    }

    CCmndGfxContext* Gc() const { return m_preview->gc.get(); }
    std::vector<gfx::SOutputCall> Calls(std::function<void()> const& draw)
    {
        return cmnd_preview::OutputCallsOfPass(*m_preview, draw);
    }
    // The pen colours of the drawing calls, in order.
    static std::vector<COLORREF> PenColours(std::vector<gfx::SOutputCall> const& calls)
    {
        std::vector<COLORREF> colours;
        for (auto const& c : calls)
            if (c.name != "TextOut" && c.pen.lopnStyle != PS_NULL) colours.push_back(c.pen.lopnColor);
        return colours;
    }
    static bool Has(std::vector<COLORREF> const& colours, COLORREF c)
    {
        return std::find(colours.begin(), colours.end(), c) != colours.end();
    }

    // A polyline geometry for the position.
    void PostaviGeometriju(const CId& pozicija, CPoliLinija3d const& poli)
    {
        CGeometrijaSipke geometrija;
        geometrija.SetPoliLinija3d(poli, CToler::gDefltTol);
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        p->SetGeometrijuSipke(geometrija);
        mgr.closeobj(p);
    }
    // A second formwork of the document.
    CId NovaOplata()
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetNaziv(L"Druga");
        const CId id = d->DodajOplatu(mgr, o);
        mgr.closeobj(d);
        return id;
    }
    // A new bar position in list k of the formwork.
    CId NovaPozicija(const CId& oplata, S4Object* pozicija, int k = 0)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(k))->DodajNovi(pozicija, mgr);
        mgr.closeobj(o);
        return id;
    }

    CGlobalGraphObj m_ggo;
    std::unique_ptr<CCmndManager> m_manager;
    std::unique_ptr<CCmndBar> m_bar;
    std::unique_ptr<cmnd_preview::Preview> m_preview;
};
