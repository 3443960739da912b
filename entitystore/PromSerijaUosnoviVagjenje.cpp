#include "entitystore/PodaciVagjenjePresekaPloce.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"

int CPromSerijaUosnovi::VagjenjePreseka(const CDuz& linija, double tolUgla, CDuz& linijaUravni,
                                        CPodaciVagjenjePresekaPloce& podaci) const
{
    const auto* pozicija = dynamic_cast<const CVarPozicijaSipke*>(GetParent().GetObjectId().object());
    const double metaraPoJedinici = podaci.PostaviObjekat(CId(objectId()), GetParent(), pozicija, 0);
    if (!pozicija) return 0;
    // Bent with their placements, and straight, one per station of the line.
    OCArray<CPoliLinija3d> savijene, nesavijene;
    OCArray<CTransform> polozaji;
    pozicija->GetIzracunateGeometrijeSipki(savijene, 1, GetOkoXose(), GetOkoYose(), &polozaji, 0.0,
                                           GetParamLS(), CToler::gDefltTol, 0, &GetLinijaSerije(),
                                           &GetOblastSerije(), false, nullptr);
    pozicija->GetIzracunateGeometrijeSipki(nesavijene, 0, GetOkoXose(), GetOkoYose(), nullptr, 0.0,
                                           GetParamLS(), CToler::gDefltTol, 0, &GetLinijaSerije(),
                                           &GetOblastSerije(), false, nullptr);
    std::vector<CPoliLinija3d> sipke;
    for (int i = 0; i < savijene.GetSize(); ++i)
        sipke.push_back(savijene[i]);
    std::vector<double> razmaci;
    CPodaciVagjenjePresekaPloce::RazmaciSipki(GetLinijaSerije(), razmaci);
    auto poDuzini = [&](int k, CPoliLinija3d& savijena, CPoliLinija3d& nesavijena, CVektor& osa)
    {
        if (k >= savijene.GetSize() || k >= nesavijene.GetSize() || k >= polozaji.GetSize()) return false;
        savijena = savijene[k];
        nesavijena = nesavijene[k];
        osa = CVektor::xVektor;
        osa.Transformisi(polozaji[k]);
        return nesavijena.BrojCvorova() > 1;
    };
    return podaci.PresekSerije(sipke, razmaci, GetLinijaSerije().GetNormaluNaRavan(), linija, tolUgla,
                               poDuzini, pozicija->GetTipKuke(1), pozicija->GetTipKuke(2), metaraPoJedinici,
                               linijaUravni);
}

bool CPromSerijaUpoprecnomPreseku::NapraviPSPop(int delimicno, const CPromSerijaUosnovi& serija,
                                                const CPodaciVagjenjePresekaPloce& podaci,
                                                OCArray<CGabarit2d>& gabariti, CPoliLinija3d& poli)
{
    return NapraviIzPreseka(delimicno, serija, podaci, gabariti, poli);
}
