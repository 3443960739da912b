// Shape codes of bent bars.
#include "entitystore/DokumentSavijanja.h"
#include "entitystore/PozicijaSipke.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr double gcm_dOdstupanjeUgla = std::numbers::pi / 180;

// A right angle between two directions, within one degree.
bool PraviUgao(const CVektor& a, const CVektor& b)
{
    const double ugao =
        std::acos(std::clamp(CVektor::SkalarniProizvod(a, b) / (a.Duzina() * b.Duzina()), -1.0, 1.0));
    return std::fabs(ugao - std::numbers::pi / 2) <= gcm_dOdstupanjeUgla;
}
} // namespace

int APozicijaSipke::DajBritanskiKodSipke(CGeometrijaSipke& skica, int& kod, OCArray<double>& parametri,
                                         const CToler& tol, int) const
{
    kod = -1;
    parametri.RemoveAll();
    if (!Konstantna()) return 0;
    CGeometrijaSipke g(GetGeometrijuSipke());
    CTransform T;
    g.GetTransformacijuUkanonskiPolozaj(T, tol);
    g.Transformisi(T);
    const SDokumentSavijanja dokument = SDokumentSavijanja::Procitaj(*this);
    const double d = dokument.Oblikovanje(*this).GetPrecnik() / dokument.metaraPoJedinici;

    if (g.GetTip() == tgsKrug || g.GetTip() == tgsSpirala)
    {
        skica = g;
        parametri.Add(2 * g.GetPoluprecnikKruga() + d);
        parametri.Add(g.GetDuzinaPreklopa());
        if (g.GetTip() == tgsKrug)
        {
            kod = 75;
            return 1;
        }
        parametri.Add(CTacka::OdstojanjeTacaka(g.GetPocetakOseSpirale(), g.GetKrajOseSpirale()) /
                      g.GetVisinuFazeSpirale());
        kod = 77;
        return 1;
    }

    CPoliLinija3d savijena;
    DajPolilinijuSavijenuBezLukova(g, savijena, nullptr);
    std::vector<CVektor> kraci;
    for (int i = 0; i < savijena.BrojSegmenata(); ++i)
    {
        CDuz duz;
        CLuk luk;
        if (savijena.GetSegment(i, duz, luk, tol) != ASegment3d::SG_DUZ3D) return 0;
        kraci.push_back(duz.GetVektor());
    }
    auto krak = [&](int i) { return kraci[i].Duzina(); };
    switch (kraci.size())
    {
    case 1:
        kod = 0;
        parametri.Add(krak(0));
        break;
    case 2:
        if (!PraviUgao(kraci[0], kraci[1])) return 0;
        kod = 11;
        parametri.Add(krak(0) + d / 2);
        parametri.Add(krak(1) + d / 2);
        break;
    case 3:
    {
        // Both bends about the same axis: the legs in one plane, turning the same way.
        const CVektor prvi = kraci[0] * kraci[1], drugi = kraci[1] * kraci[2];
        if (!PraviUgao(kraci[0], kraci[1]) || !PraviUgao(kraci[1], kraci[2]) ||
            CVektor::SkalarniProizvod(prvi, drugi) <
                std::cos(gcm_dOdstupanjeUgla) * prvi.Duzina() * drugi.Duzina())
            return 0;
        kod = 21;
        parametri.Add(krak(0) + d / 2);
        parametri.Add(krak(1) + d);
        parametri.Add(krak(2) + d / 2);
        break;
    }
    default:
        return 0;
    }
    skica = CGeometrijaSipke(savijena);
    return 1;
}
