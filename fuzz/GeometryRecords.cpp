// The rows of the geometry classes: their stored records in the memory filer, DWG and DXF forms.
#include "fuzz/Records.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/dimensions/GeometrijaKote.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Matrica.h"
#include "geometryzvx/primitives/Matrica2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"

namespace
{
CPoliLinija2d Pravougaonik()
{
    return CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(4, 3)));
}

// A series area of a rectangle with an arc side: the empty area writes no readable record.
COblastSerije Oblast()
{
    int err = 0;
    CPoliLinija2d p = Pravougaonik();
    CPoliLinija2d kontura;
    kontura.DodajSegment(CLuk2d(CTacka2d(0, 0), CTacka2d(2, -1), CTacka2d(4, 0), err), CToler::gDefltTol,
                         false);
    for (int i = 1; i < 4; ++i)
    {
        CSegment2d* s = nullptr;
        p.GetSegment(i, s);
        kontura.DodajSegment(*s, CToler::gDefltTol, false);
        delete s;
    }
    COblastSerije o;
    o.Init(CPoliLinija3d(kontura, CToler::gDefltTol), 0, CToler::gDefltTol);
    return o;
}

// A function with both edges curved.
CFunkcijaSegmenta Funkcija()
{
    CFunkcijaSegmenta f;
    f.Init(100, 140, 50, -10, 400, CToler::gDefltTol);
    return f;
}

CLuk2d Luk()
{
    int err = 0;
    return CLuk2d(CTacka2d(0, 0), CTacka2d(1, 1), CTacka2d(2, 0), err);
}

} // namespace

std::vector<fuzz::SRecordCase> fuzz::GeometryRecords()
{
    std::vector<fuzz::SRecordCase> c;
    fuzz::AddRecordCases<CDuz>(c, "Duz");
    fuzz::AddRecordCases<CDuz2d>(c, "Duz2d", [] { return CDuz2d(CTacka2d(0, 0), CTacka2d(1, 2)); });
    fuzz::AddRecordCases<CGabarit2d>(c, "Gabarit2d");
    fuzz::AddRecordCases<CGeometrijaKotneLinije>(c, "GeometrijaKotneLinije");
    fuzz::AddRecordCases<CGeometrijaKote>(c, "GeometrijaKote");
    fuzz::AddRecordCases<CGeometrijaSipke>(c, "GeometrijaSipke");
    fuzz::AddRecordCases<CKrug2d>(c, "Krug2d");
    fuzz::AddRecordCases<CLuk>(c, "Luk");
    fuzz::AddRecordCases<CLuk2d>(c, "Luk2d", Luk);
    fuzz::AddRecordCases<CMatrica>(c, "Matrica");
    fuzz::AddRecordCases<CMatrica2d>(c, "Matrica2d");
    fuzz::AddRecordCases<CPoliLinija2d>(c, "PoliLinija2d", Pravougaonik);
    fuzz::AddRecordCases<CPoliLinija3d>(c, "PoliLinija3d");
    fuzz::AddRecordCases<CPovrsina2d>(c, "Povrsina2d");
    fuzz::AddRecordCases<CPovrsina2dSDuzimaSavijanja>(c, "Povrsina2dSDuzimaSavijanja");
    fuzz::AddRecordCases<CPovrsina3d>(c, "Povrsina3d");
    // A line is stored as two points, the second one unit along it: reading it back
    // computes the direction anew, whose last bit may differ.
    fuzz::AddRecordCases<CPrava>(
        c, "Prava", [] { return CPrava(); }, false);
    fuzz::AddRecordCases<CPrava2d>(
        c, "Prava2d", [] { return CPrava2d(); }, false);
    fuzz::AddRecordCases<CRavan>(c, "Ravan");
    fuzz::AddRecordCases<CTacka>(c, "Tacka");
    fuzz::AddRecordCases<CTacka2d>(c, "Tacka2d");
    fuzz::AddRecordCases<CVrednostProjekcije>(c, "VrednostProjekcije");
    fuzz::AddRecordCases<CSegmentTLE>(c, "SegmentTLE");
    fuzz::AddRecordCases<CTipskiLinEnt>(c, "TipskiLinEnt");
    fuzz::AddRecordCases<CToler>(c, "Toler");
    fuzz::AddRecordCases<CTransform>(c, "Transform");
    fuzz::AddRecordCases<CTransform2d>(c, "Transform2d");
    fuzz::AddRecordCases<CVektor>(c, "Vektor");
    fuzz::AddRecordCases<CVektor2d>(c, "Vektor2d");
    fuzz::AddRecordCases<CLinijaSerije>(c, "LinijaSerije");
    fuzz::AddRecordCases<CSegmentLinijeSerije>(c, "SegmentLinijeSerije");
    fuzz::AddRecordCases<COblastSerije>(c, "OblastSerije", Oblast);
    fuzz::AddRecordCases<CFunkcijaSegmenta>(c, "FunkcijaSegmenta", Funkcija);
    return c;
}
