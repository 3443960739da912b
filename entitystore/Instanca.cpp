#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/bars/GeometrijaInstance.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"

#include <cstddef>
#include <typeinfo>

ACRX_DEFINE_MEMBERS(AInstanca)

const APozicijaSipke* AInstanca::Pozicija() const
{
    const AcDbObject* roditelj = GetParent().GetObjectId().object();
    if (!roditelj) return nullptr;
    // A cast across the modules compares type names up the hierarchy, so its outcome is kept
    // for the last dynamic type asked about (the bars of a drawing mostly share their kind of
    // parent): the cast's offset, or none.
    struct SIshod
    {
        const std::type_info* tip = nullptr;
        bool pozicija = false;
        std::ptrdiff_t pomak = 0;
    };
    thread_local SIshod poslednji;
    const std::type_info* tip = &typeid(*roditelj);
    if (poslednji.tip != tip)
    {
        const auto* pozicija = dynamic_cast<const APozicijaSipke*>(roditelj);
        poslednji = {
            tip, pozicija != nullptr,
            pozicija ? reinterpret_cast<const char*>(pozicija) - reinterpret_cast<const char*>(roditelj) : 0};
    }
    if (!poslednji.pozicija) return nullptr;
    const auto* pozicija =
        reinterpret_cast<const APozicijaSipke*>(reinterpret_cast<const char*>(roditelj) + poslednji.pomak);
    return !pozicija->isErased() ? pozicija : nullptr;
}

void AInstanca::PrebaciSopstvenePodatkePrikaza(const AInstanca& izvor)
{
    PrebaciSopstveneBoje(izvor);
}

void AInstanca::PrekopirajZapis(const AInstanca& izvor)
{
    if (&izvor == this || izvor.isA() != isA()) return;
    AcDbDwgFiler pisac;
    if (izvor.UpisiPolja(&pisac) != Acad::eOk) return;
    const CId roditelj = GetParent();
    AcDbDwgFiler citac(pisac.bytes());
    CitajPolja(&citac);
    SetParent(roditelj);
}

void AInstanca::DajGeometrijuInstance(CGeometrijaInstance& geometrija) const
{
    geometrija = CGeometrijaInstance();
    if (auto* sipka = dynamic_cast<const ASipka*>(this))
    {
        // A spiral is not bent; it keeps its kind and axis.
        CGeometrijaSipke savijena = sipka->GetGeometrijuSipke();
        if (savijena.GetTip() != tgsSpirala) sipka->DajSavijenuGeometriju(savijena, nullptr);
        savijena.Transformisi(sipka->GetTransform());
        static_cast<CGeometrijaSipke&>(geometrija) = savijena;
    }
    AcGiWorldDraw wd;
    const_cast<AInstanca*>(this)->worldDraw(&wd);
    const CToler& tol = CToler::gDefltTol;
    for (const AcGiWorldGeometry::Primitive& p : wd.geometry().primitives())
    {
        using P = AcGiWorldGeometry::Primitive;
        CPoliLinija3d poli;
        if (p.kind == P::kPolyline || p.kind == P::kPline)
            for (size_t i = 1; i < p.points.size(); ++i)
                poli.DodajSegment(CDuz(CTacka(p.points[i - 1]), CTacka(p.points[i])), TPL_KRAJ, 0, tol);
        else if (p.kind == P::kCircularArc && p.points.size() == 3)
        {
            int greska = 0;
            const CLuk luk(CTacka(p.points[0]), CTacka(p.points[1]), CTacka(p.points[2]), greska);
            if (!greska) poli.DodajSegment(luk, TPL_KRAJ, 0, tol);
        }
        else if (p.kind == P::kCircle && !p.points.empty())
            geometrija.m_NizTacaka.Add(CTacka(p.points[0]));
        if (poli.BrojSegmenata() > 0) geometrija.m_NizPoliLinija.Add(poli);
    }
}
