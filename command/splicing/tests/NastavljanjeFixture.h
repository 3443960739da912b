// A drawing of 0.01 m units for the splicing of whole positions, and the record of a bar's
// division filled by the bar division itself.
#pragma once

#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "command/splicing/tests/SerijeUOsnoviFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/ScratchFolder.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class NastavljanjeFixture : public SerijeUOsnoviFixture
{
protected:
    void SetUp() override
    {
        SerijeUOsnoviFixture::SetUp();
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
        mgr.closeobj(d);
    }

    // The bar divided with a lap of 73 and the stock length Ls in mode nacin, into the main
    // variant (or the second), end kinds t1 and t2 at the bar's ends, tipNastavka at the cuts.
    static void Podeli(CPodaciZaDlgNastavljanjeArm& P, const CPoliLinija3d& bar, double Ls, int nacin,
                       int t1 = 0, int t2 = 0, int druga = 0, int tipNastavka = etkSlobodan)
    {
        const CGeometrijaSipke g(bar);
        CArray<double, double> segmenti, preklopi;
        for (int i = 0; i < bar.BrojSegmenata(); i++)
            segmenti.Add(CPoliLinija3d(bar).Duzina() * 0.01 / bar.BrojSegmenata());
        CArray<int, int> razlomci, k1, k2, prvi;
        OCArray<CGeometrijaSipke> delovi;
        OCArray<CTransform> polozaji;
        const int r = APozicijaSipke::PodeliSipkuNaDeloveZaNastavljanje2(
            73, 0, static_cast<APozicijaSipke::eNacinNastavljanja>(nacin), Ls, tipNastavka, g, bar.Duzina(),
            segmenti, 0, 2, razlomci, 0, 0, 0, t1, t2, delovi, polozaji, k1, k2, prvi, preklopi, 0, 0, Tol());
        ASSERT_EQ(0, r);
        (druga ? P.m_geomDelova2 : P.m_geomDelova) = delovi;
        (druga ? P.m_trDelova2 : P.m_trDelova) = polozaji;
        OCArray<ETipKuke>& p1 = druga ? P.m_kukePocetka2 : P.m_kukePocetka;
        OCArray<ETipKuke>& p2 = druga ? P.m_kukeKraja2 : P.m_kukeKraja;
        p1.RemoveAll();
        p2.RemoveAll();
        for (int i = 0; i < k1.GetSize(); i++)
        {
            p1.Add(static_cast<ETipKuke>(k1[i]));
            p2.Add(static_cast<ETipKuke>(k2[i]));
        }
        if (!druga) P.m_eNacinNastavljanja = nacin;
    }
    // The part lengths, to 1e-6.
    static std::vector<double> Duzine(const OCArray<CGeometrijaSipke>& delovi)
    {
        std::vector<double> d;
        for (int i = 0; i < delovi.GetSize(); i++)
            d.push_back(std::round(delovi[i].GetPoliLinija3d().Duzina() * 1e6) / 1e6);
        return d;
    }
    template <class T> static std::vector<T> Niz(const CArray<T, T>& a)
    {
        return std::vector<T>(a.GetData(), a.GetData() + a.GetSize());
    }
    // The ids of list k of the container: a formwork's positions, a position's instances.
    std::vector<CId> Ids(const CId& id, int k)
    {
        CBaseManager mgr;
        S4Object* o = mgr.getobjR(id);
        auto* s = dynamic_cast<CS4Sadrzalac*>(o);
        std::unique_ptr<AIdArray> a(!s                          ? nullptr
                                    : dynamic_cast<COplata*>(s) ? (AIdArray*)s->ObjectArrayR(k)
                                                                : (AIdArray*)s->EntityArrayR(k));
        std::vector<CId> ids;
        for (int i = 0; a && i < a->BrojElemenata(); i++)
            ids.push_back(a->DajId(i));
        a.reset();
        mgr.closeobj(o);
        return ids;
    }
    // The drawing as DXF text, to see that it did not change.
    std::string Dxf()
    {
        CScratchFolder folder;
        const std::filesystem::path f = folder.Path() / "a.dxf";
        EXPECT_EQ(Acad::eOk, m_db.dxfOut(f.wstring().c_str()));
        std::ifstream in(f);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    static std::vector<CId> Niz(const OCArray<CId>& a)
    {
        std::vector<CId> v;
        for (int i = 0; i < a.GetSize(); i++)
            v.push_back(a[i]);
        return v;
    }
};
