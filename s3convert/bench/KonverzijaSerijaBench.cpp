// A whole conversion: 2 → 20 formworks, each of 100 bar positions (one in ten variable) with 500
// drawn bars, 100 series (slab, stirrup and dot series in turn, under constant and variable
// positions) and 50 bar labels, each through its converter: the entity map, the creation plan and
// its application, the labels over the planned bars. The drawing must convert whole.
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "s3convert/Series/SerijaUzengija.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "testkit/DodajUModel.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

ClGePolyline3d Duz(const AcGePoint3d& a, const AcGePoint3d& b)
{
    ClGePolyline3d p;
    p.AppendPoint(a);
    p.AppendPoint(b);
    return p;
}

class CPloca : public ClSerijaUPloci
{
public:
    explicit CPloca(const AcGePoint3d& a)
    {
        m_vRefSmer = AcGeVector3d(1, 0, 0);
        m_dParamPresekaSred = 0.5;
        SetUgao(kPi / 2);
        SetLinijaRaspodele(Duz(a, a + AcGeVector3d(0, 100, 0)));
        SetParamReprezenta(0.5);
    }
};

class CKota : public ClKotaSipke
{
public:
    explicit CKota(const std::vector<AcDbObjectId>& sipke) { SetSegments(sipke); }
};

// The series of kind k of the position.
ClSerija* Serija(int k, const AcGePoint3d& a)
{
    if (k == 0) return new CPloca(a);
    ClSerijaUzengija* s = k == 1 ? new ClSerijaUzengija : new ClSerijaTackica;
    ClSegSer z;
    z.m_dDuzina = 50, z.m_dRazmak = 10, z.m_nBroj = 6;
    s->SetSegments({z});
    ClSegFunc f;
    ClGePolyline3d p;
    for (const AcGePoint3d& t : {AcGePoint3d(0, 0, 0), AcGePoint3d(50, 0, 0), AcGePoint3d(50, 40, 0),
                                 AcGePoint3d(0, 40, 0), AcGePoint3d(0, 0, 0)})
        p.AppendPoint(t);
    f.SetFromPolyline(p);
    s->SetSegFunc(f);
    AcGeMatrix3d m;
    m.entry[0][3] = a.x;
    m.entry[1][3] = a.y;
    s->TransformMatrix(m);
    return s;
}

std::unique_ptr<AcDbDatabase> Crtez(int oplata)
{
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    CDokument::InitDocument(db.get());
    AcDbObject* o = nullptr;
    if (ClS3App::OpenRoot(o, AcDb::kForWrite, true, db.get()) != Acad::eOk) return db;
    ClIdArray* oplate = static_cast<ClS3App*>(o)->GetChildrenArray(ClOplata::desc());
    for (int f = 0; f < oplata; ++f)
    {
        ClOplata* ova = nullptr;
        if (f == 0)
            acdbOpenObject(ova, oplate->GetAt(0), AcDb::kForWrite);
        else
            oplate->Append(ova = new ClOplata);
        wchar_t naziv[16];
        swprintf(naziv, 16, L"F%d", f);
        ova->SetNaziv(naziv);
        ova->SetKolicina(1);
        std::vector<AcDbObjectId> sipke;
        for (int i = 0; i < 100; ++i)
        {
            const AcGePoint3d a(1000.0 * f + 10 * i, 0, 0);
            const ClGePolyline3d oblik = Duz(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0));
            ClPozicijaSipkeBase* p = nullptr;
            if (i % 10 == 9)
            {
                auto* v = new ClVarPozicijaSipke;
                ClSegFunc fn;
                fn.SetFromParams(30, kPi / 2, 60, kPi / 2, 0, 0, 100);
                v->SetGeometryAndSegFuncs(oblik, {fn});
                p = v;
            }
            else
            {
                p = new ClPozicijaSipke;
                p->SetGeometry(oblik);
            }
            p->SetRedniBroj(i + 1);
            ova->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p);
            for (int j = 0; j < 5 && p->Konstantna(); ++j)
            {
                auto* e = new ClInstanca;
                e->SetGeometry(
                    Duz(a + AcGeVector3d(0, 200 + 10 * j, 0), a + AcGeVector3d(30, 200 + 10 * j, 0)));
                p->GetChildrenArray(ClInstanca::desc())->AppendEntity(e);
                sipke.push_back(e->objectId());
                e->close();
            }
            ClSerija* s = Serija(i % 3, a);
            p->GetChildrenArray(ClSerija::desc())->AppendEntity(s);
            s->close();
            p->close();
        }
        ova->close();
        for (size_t k = 0; k + 1 < sipke.size() && k < 100; k += 2)
            DodajUModel(*db, new CKota({sipke[k], sipke[k + 1]}));
    }
    o->close();
    return db;
}

void KonverzijaCeleBaze(benchmark::State& state)
{
    static const bool spremno = RegistrujKlase() && RegisterLegacyClasses(&gLegacyAppData, nullptr) == 1 &&
                                RegisterLegacySeriesClasses(&gLegacyAppData, nullptr) == 1;
    if (!spremno)
    {
        state.SkipWithError("the classes did not register");
        return;
    }
    const int oplata = (int)state.range(0);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<AcDbDatabase> db = Crtez(oplata);
        CDefaultBaseAutoSwitch podrazumevana(db.get());
        state.ResumeTiming();
        CKonvGreske izvestaj;
        const bool uspeh = KonvertujBazu(db.get(), db.get(), false, nullptr, nullptr, &izvestaj);
        state.PauseTiming();
        // Every legacy object has its converter: one not converted would time a shorter path.
        if (!uspeh || izvestaj.ImaGresaka())
        {
            state.SkipWithError("the drawing did not convert whole");
            return;
        }
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * oplata * 750);
}
BENCHMARK(KonverzijaCeleBaze)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
} // namespace
