// The pieces of one bar position of the working drawing, as kinds of the optimiser.
#include "report/cutting/ProracunPlanaSecenja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/Funkcionalnost.h"
#include "coresvc/Format.h"

#include <climits>
#include <map>
#include <memory>
#include <vector>

namespace
{
// The rounded segment lengths of one computed bar: what tells two bars apart.
struct CPomocna
{
    std::vector<double> m_aDuzine;

    // By size, then element by element, lengths equal within the default tolerance counting as
    // equal (rounded lengths lie far further apart than the tolerance).
    bool operator<(const CPomocna& other) const
    {
        if (m_aDuzine.size() != other.m_aDuzine.size()) return m_aDuzine.size() < other.m_aDuzine.size();
        for (size_t i = 0; i < m_aDuzine.size(); ++i)
            if (!CToler::Jednaki(m_aDuzine[i], other.m_aDuzine[i], CToler::gDefltTol))
                return m_aDuzine[i] < other.m_aDuzine[i];
        return false;
    }
};

// An object opened for reading, closed with its scope.
template <class T> auto Otvori(CBaseManager& mgr, const CId& id)
{
    auto zatvori = [&mgr](const S4Object* o) { mgr.closeobj(o); };
    S4Object* o = mgr.getobjR(id);
    T* t = dynamic_cast<T*>(o);
    if (o && !t) mgr.closeobj(o);
    return std::unique_ptr<T, decltype(zatvori)>(t, zatvori);
}

double DuzinaSegmenta(const CPoliLinija3d& poli, int i)
{
    CDuz duz;
    CLuk luk;
    return poli.GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D ? luk.Duzina()
                                                                                   : duz.Duzina();
}
} // namespace

double PopravkaDuzineSipke(const APozicijaSipke& pozicija)
{
    const CMnoziociPopravkeDuzineSipke& mnozioci = pozicija.DajMnoziocePopravkeDuzineSipke();
    if (!mnozioci.DajKoristeSeMnozioci()) return 0;
    // The position's own shaping item, else the standard's; the bend value as the schedule length
    // of a constant position takes it.
    const COblikovanjeArmatureItem item = pozicija.DajOblikovanjeZaSavijanje();
    return mnozioci.DajMnozilacUzPrecnikSipke() * item.GetPrecnik() +
           mnozioci.DajMnozilacUzPoluprecnikKrivineKuke() * item.GetR2() * 0.5;
}

int CProracunPlanaSecenja::DodajPoziciju(const CId& idPozicije)
{
    CBaseManager mgr;
    const auto pozicija = Otvori<APozicijaSipke>(mgr, idPozicije);
    if (!pozicija) return 0;
    const auto oplata = Otvori<COplata>(mgr, pozicija->GetParent());
    if (!oplata) return 0;
    const long long komada =
        (long long)oplata->GetKolicina() * CVirtualInterface::BrojKomadaZaSpecifikaciju(pozicija.get());
    if (komada <= 0 || komada > INT_MAX) return 1;
    const double metaraPoJedinici = 1 / m_dJedinicaPoMetru;

    if (CVirtualInterface::Konstantna(pozicija.get()))
    {
        const double metara =
            CVirtualInterface::DuzinaGeometrijeZaSpecifikaciju(pozicija.get(), 1).Konstanta();
        DodajVrstu(idPozicije, -1, (int)komada, metara / metaraPoJedinici);
        return 1;
    }

    const auto* var = dynamic_cast<const CVarPozicijaSipke*>(pozicija.get());
    if (!var) return 1;
    OCArray<CPoliLinija3d> sipke;
    var->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, CToler::gDefltTol, 0, nullptr, nullptr,
                                      false, nullptr);
    const int d = sipke.GetSize();
    if (!d) return 1;

    const double c = PopravkaDuzineSipke(*pozicija);
    const int r = gfnPotrebanBrojDecimala(1, CFunkcionalnost::getR().m_Sipka.m_dDuzinaSeg);
    double h1 = 0, h2 = 0;
    pozicija->DuzineKukaZaSpecifikaciju(h1, h2);

    // Each bar stands for an even share of the pieces; the first bars take one more each until
    // the remainder is used up.
    const int a = (int)(komada / d), viska = (int)(komada % d);
    struct SVrsta
    {
        int komada;
        double duzina;
    };
    std::vector<SVrsta> vrste;
    std::map<CPomocna, int> poKljucu;
    for (int i = 0; i < d; ++i)
    {
        const CPoliLinija3d& sipka = sipke[i];
        CPomocna kljuc;
        double metara = c + h1 + h2;
        for (int s = 0; s < sipka.BrojSegmenata(); ++s)
        {
            kljuc.m_aDuzine.push_back(gfnRoundDbl(DuzinaSegmenta(sipka, s) * metaraPoJedinici, r, 0));
            metara += kljuc.m_aDuzine.back();
        }
        const int udeo = a + (i < viska ? 1 : 0);
        const auto [it, nova] = poKljucu.try_emplace(kljuc, (int)vrste.size());
        if (nova)
            vrste.push_back({udeo, metara / metaraPoJedinici});
        else
            vrste[it->second].komada += udeo;
    }
    for (int i = 0; i < (int)vrste.size(); ++i)
        DodajVrstu(idPozicije, i, vrste[i].komada, vrste[i].duzina);
    return 1;
}
