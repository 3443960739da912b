// A welded mesh in a preview: one sheet as a rectangle with its diagonal, the outline of an
// area, or a mesh area tiled with sheets with their contours, diagonals and bending lines.
#pragma once

#include "gfxcontext/CrtezEntiteta.h"
#include "classlib/CArray.h"
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "settings/DrawPrimitives.h"

// One sheet of a tiled area, in the area's plane.
struct GFXCONTEXT_API CCrtezTableData
{
    CPovrsina2dSDuzimaSavijanja m_povrsina;
    bool m_bDijagonala = false;
    CTacka2d m_dijagonala1;
    CTacka2d m_dijagonala2;
};

class GFXCONTEXT_API CCrtezMreze : public ACrtezEntiteta
{
public:
    CCrtezMreze();
    CCrtezMreze(CCrtezMreze const&) = delete;
    CCrtezMreze& operator=(CCrtezMreze& other);
    ~CCrtezMreze() override = default;

    // 0 and 1 a sheet of m_dSirina x m_dVisina, 3 the outline of m_povrsina, 4 the placed mesh
    // area (its outline alone with m_bSamoKontura), 5 the outline of m_povrsina with the
    // diagonal of m_povrsinaPO; others nothing.
    void Crtaj(CCmndGfxContext* gc) const override;
    void PostaviOlovku(int bojaOkvira, int bojaDijagonale);

    CPovrsina3d m_povrsina;
    CPovrsina3d m_povrsinaPO;
    bool m_bPoplocana = false;
    CArray<CCrtezTableData, CCrtezTableData const&> m_table;
    // 0 the first diagonal, 1 the second; kind 1 draws none for any other value.
    int m_nDijagonala = 0;
    int m_bDijagonalaOblasti = 0;
    bool m_bCrtajTable = false;
    // Mode 4 draws the area's outline without its sheets.
    int m_bSamoKontura = 0;
    // The sheet that carries the common label.
    int m_nIndeksGlavneTable = 0;
    double m_dSirina = 0;
    double m_dVisina = 0;
    int m_eTip = 0;
    pgLinija m_olovka;
    pgLinija m_olovkaDijagonale;

private:
    void _NacrtajObris(CCmndGfxContext* gc, CPovrsina3d const& povrsina) const;
};
