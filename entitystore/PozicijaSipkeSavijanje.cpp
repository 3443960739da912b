// Bending a position's bar through the modifier chain, and the lengths of the bent bar.
#include "entitystore/DokumentSavijanja.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <mutex>

namespace
{
// The end kinds the hook link knows: 1 toward the bar's turn, 2 away from it.
int KukaZaSavijanje(int tip)
{
    return tip == etkKuka || tip == etkKukaObrnuta ? tip : 0;
}
} // namespace

COblikovanjeArmatureItem APozicijaSipke::DajOblikovanjeZaSavijanje(int* ispravno) const
{
    return SDokumentSavijanja::Procitaj(*this).Oblikovanje(*this, ispravno);
}

namespace
{
// The chain of marking, rounding and hooks filled from the position, with the given end kinds;
// bezLukova draws hooks without arcs. Returns ok.
int Savij(const APozicijaSipke& p, const CGeometrijaSipke& g, CPoliLinija3d& out, OCArray<int>* mapa,
          bool zaobli, int kuka1, int kuka2, bool bezLukova)
{
    if (mapa) mapa->RemoveAll();
    const SDokumentSavijanja d = SDokumentSavijanja::Procitaj(p);
    int ispravno = 1;
    const COblikovanjeArmatureItem item = d.Oblikovanje(p, &ispravno);
    const bool uzengija = p.GetUzengija() != 0;

    CMarkiranjePoliLinije3d markiranje;
    markiranje.m_dUgaoPokazivaca = 0;
    markiranje.m_dMetaraPoJedinici = d.metaraPoJedinici;
    markiranje.m_dRazmera = d.razmera;
    CZaobljavanjePoliLinije3d zaobljavanje(&markiranje);
    zaobljavanje.m_bZaobli = zaobli;
    zaobljavanje.m_dPrecnikTrna = uzengija ? item.GetR3() : item.GetR2();
    zaobljavanje.m_dPrecnikSipke = item.GetPrecnik();
    zaobljavanje.m_dMetaraPoJedinici = d.metaraPoJedinici;
    CSavijanjePoliLinije3d savijanje(&zaobljavanje);
    savijanje.m_eKukaPocetak = KukaZaSavijanje(kuka1);
    savijanje.m_eKukaKraj = KukaZaSavijanje(kuka2);
    savijanje.m_dUgaoKuke = uzengija ? item.GetAlfa_u() : item.GetAlfa();
    savijanje.m_dDuzinaKuke = uzengija ? item.GetL2() : item.GetL1();
    savijanje.m_dPrecnikTrna = uzengija ? item.GetR3() : item.GetR1();
    savijanje.m_dPrecnikSipke = item.GetPrecnik();
    savijanje.m_dMetaraPoJedinici = d.metaraPoJedinici;
    if (bezLukova) savijanje.PostaviSavijanjeBezLukova();

    CGeometrijaSipke kopija(g);
    kopija.PoliLinearizuj();
    out = kopija.GetPoliLinija3d();
    if (out.BrojSegmenata() == 0) return 0;
    const CVektor normala = out.DaLiJeLinija(CToler::gDefltTol) ? kopija.GetNormala() : CVektor(0, 0, 0);
    int uspeh = 1;
    OCArray<int> mapaLanca;
    savijanje.Modifikuj(uspeh, out, normala, g.GetTip() == tgsPoli && mapa ? &mapaLanca : nullptr);
    if (mapa && g.GetTip() == tgsPoli) *mapa = mapaLanca;
    return uspeh && ispravno ? 1 : 0;
}
} // namespace

int APozicijaSipke::DajSavijenuPoliliniju(const CGeometrijaSipke& g, CPoliLinija3d& out, OCArray<int>* mapa,
                                          bool zaobli, bool saKukama, int* ok) const
{
    const int uspeh = Savij(*this, g, out, mapa, zaobli, saKukama ? GetTipKuke(1) : etkSlobodan,
                            saKukama ? GetTipKuke(2) : etkSlobodan, false);
    if (ok) *ok = uspeh;
    return uspeh;
}

namespace
{
std::mutex gSavijene;
} // namespace

int APozicijaSipke::DajSavijenuGeometrijuSipke(CGeometrijaSipke& out) const
{
    uint64_t pecat = 0, pravila = 0;
    if (database() && !isWriteEnabled()) pecat = PecatSadrzaja();
    if (pecat) pravila = SDokumentSavijanja::Pecat(database());
    if (pravila)
    {
        std::lock_guard zakljucan(gSavijene);
        if (m_savijena.geometrija && m_savijena.pecatPozicije == pecat && m_savijena.pecatPravila == pravila)
        {
            out = *m_savijena.geometrija;
            return m_savijena.ok;
        }
    }
    CPoliLinija3d savijena;
    const int ok = DajSavijenuPoliliniju(GetGeometrijuSipke(), savijena, nullptr, true, true, nullptr);
    out = CGeometrijaSipke(savijena);
    if (pravila)
    {
        auto kept = std::make_shared<const CGeometrijaSipke>(out);
        std::lock_guard zakljucan(gSavijene);
        m_savijena.pecatPozicije = pecat;
        m_savijena.pecatPravila = pravila;
        m_savijena.ok = ok;
        m_savijena.geometrija = std::move(kept);
    }
    return ok;
}

int APozicijaSipke::DajSavijenuPolilinijuSaKukama(const CGeometrijaSipke& g, CPoliLinija3d& out, bool zaobli,
                                                  int kuka1, int kuka2) const
{
    return Savij(*this, g, out, nullptr, zaobli, kuka1, kuka2, false);
}

int APozicijaSipke::DajPolilinijuSavijenuBezLukova(const CGeometrijaSipke& g, CPoliLinija3d& out,
                                                   OCArray<int>* mapa) const
{
    return Savij(*this, g, out, mapa, false, GetTipKuke(1), GetTipKuke(2), true);
}

namespace
{
CGeometrijaSipke Kanonizovana(const CGeometrijaSipke& g)
{
    CGeometrijaSipke kanonska(g);
    CTransform T;
    kanonska.GetTransformacijuUkanonskiPolozaj(T, CToler::gDefltTol);
    kanonska.Transformisi(T);
    return kanonska;
}
} // namespace

void APozicijaSipke::DajKanonizovanuPolilinijuPozicije(CPoliLinija3d& out) const
{
    CGeometrijaSipke kanonska = Kanonizovana(GetGeometrijuSipke());
    kanonska.PoliLinearizuj();
    out = kanonska.GetPoliLinija3d();
}

void APozicijaSipke::DajSavijenuKanonizovanuPolilinijuPozicije(CPoliLinija3d& out, OCArray<int>* mapa,
                                                               bool zaobli, int* ok) const
{
    const int uspeh = Savij(*this, Kanonizovana(GetGeometrijuSipke()), out, mapa, zaobli, GetTipKuke(1),
                            GetTipKuke(2), false);
    if (ok) *ok = uspeh;
}

void APozicijaSipke::DajGeomZaPrikazUCelijiRazgovoraZa3dSipke(CPoliLinija3d& out) const
{
    if (GetGeometrijuSipke().GetTip() == tgsPoli)
    {
        DajSavijenuKanonizovanuPolilinijuPozicije(out, nullptr, true, nullptr);
        return;
    }
    CGeometrijaSipke kopija = Kanonizovana(GetGeometrijuSipke());
    kopija.PoliLinearizuj();
    out = kopija.GetPoliLinija3d();
}

int APozicijaSipke::JeLiSipka3d() const
{
    const CGeometrijaSipke& g = GetGeometrijuSipke();
    if (g.GetTip() == tgsSpirala) return 1;
    if (g.GetTip() != tgsPoli) return 0;
    CTransform T;
    return g.GetPoliLinija3d().BrojSegmenata() && !g.GetPoliLinija3d().Ravanska(T, CToler::gDefltTol) ? 1 : 0;
}

SZakonPromene APozicijaSipke::DuzinaGeometrijeZaSpecifikaciju(int k) const
{
    const SDokumentSavijanja d = SDokumentSavijanja::Procitaj(*this);
    const COblikovanjeArmatureItem item = d.Oblikovanje(*this);
    double duzina = 0;
    if (GetGeometrijuSipke().GetTip() == tgsSpirala)
        duzina = GetGeometrijuSipke().Duzina() * d.metaraPoJedinici;
    else
    {
        CPoliLinija3d savijena;
        DajSavijenuPoliliniju(GetGeometrijuSipke(), savijena, nullptr, true, true, nullptr);
        duzina = savijena.Duzina() * d.metaraPoJedinici;
    }
    const CMnoziociPopravkeDuzineSipke& m = DajMnoziocePopravkeDuzineSipke();
    if (k == 1 && m.DajKoristeSeMnozioci())
        duzina += m.DajMnozilacUzPoluprecnikKrivineKuke() * item.GetR2() / 2 +
                  m.DajMnozilacUzPrecnikSipke() * item.GetPrecnik();
    return SZakonPromene(duzina);
}

// Each hook as the chain makes it at the start of a long straight bar: its arc and its tail.
void APozicijaSipke::DuzineKukaZaSpecifikaciju(double& pocetak, double& kraj, const int* tip1,
                                               const int* tip2) const
{
    const int tipovi[2] = {tip1 ? *tip1 : GetTipKuke(1), tip2 ? *tip2 : GetTipKuke(2)};
    double duzine[2] = {0, 0};
    if (!KukaZaSavijanje(tipovi[0]) && !KukaZaSavijanje(tipovi[1]))
    {
        pocetak = kraj = 0;
        return;
    }
    const SDokumentSavijanja dokument = SDokumentSavijanja::Procitaj(*this);
    const COblikovanjeArmatureItem item = dokument.Oblikovanje(*this);
    const double duzinaPrave =
        (10 * (item.GetL1() + item.GetL2() + item.GetR1() + item.GetR3() + item.GetPrecnik()) + 1) /
        dokument.metaraPoJedinici;
    CPoliLinija3d prava;
    prava.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(duzinaPrave, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    CGeometrijaSipke g(prava);
    g.SetNormala(CVektor(0, 0, 1), CToler::gDefltTol);
    for (int i = 0; i < 2; ++i)
    {
        if (!KukaZaSavijanje(tipovi[i])) continue;
        CPoliLinija3d savijena;
        OCArray<int> mapa;
        Savij(*this, g, savijena, &mapa, false, tipovi[i], etkSlobodan, false);
        for (int s = 0; s < savijena.BrojSegmenata() && s < mapa.GetSize(); ++s)
        {
            CDuz d;
            CLuk l;
            if (mapa[s] != AModifikatorPoliLinije3d::dsKuka) continue;
            duzine[i] += savijena.GetSegment(s, d, l, CToler::gDefltTol) == ASegment3d::SG_LUK3D ? l.Duzina()
                                                                                                 : d.Duzina();
        }
        duzine[i] *= dokument.metaraPoJedinici;
    }
    pocetak = duzine[0];
    kraj = duzine[1];
}

bool APozicijaSipke::JeLiDuzinaSipkeUGraniciZaPrevoz(const CPodaciSipkiPlanaSecenja& plan, int& zadata,
                                                     double) const
{
    double granica = 0;
    zadata = plan.NagjiDuzinu(GetStrCelik(), GetStrOblArm(), granica) ? 1 : 0;
    if (!zadata) granica = plan.m_dGranicaZaPrevoz;
    double duzina = DuzinaGeometrijeZaSpecifikaciju(1).Konstanta();
    if (auto* var = dynamic_cast<const CVarPozicijaSipke*>(this))
    {
        CArray<double, double> duzine;
        var->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(duzine);
        for (int i = 0; i < duzine.GetSize(); ++i)
            duzina = i ? std::max(duzina, duzine[i]) : duzine[i];
    }
    return duzina <= granica + 1e-9;
}
