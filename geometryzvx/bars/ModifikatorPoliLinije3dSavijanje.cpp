// Hooks at the ends of a polyline: with an arc round the mandrel, or a bare tail.
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3dInterno.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <numbers>

namespace
{
CToler const& tol = CToler::gDefltTol;

// The checks that open every end. False when they settle it, with the answer in odgovor: no
// segments or no axis refuse, a hook angle of 0 is done with nothing to do.
bool ImaPosla(CPoliLinija3d const& p, double ugao, CVektor const& osa, bool& odgovor)
{
    // odgovor is set before the angle is looked at, so a zero angle on a usable end returns false
    // here with odgovor true, which the callers pass on as success.
    odgovor = p.BrojSegmenata() != 0 && !osa.IsNull(tol);
    return odgovor && !CToler::Jednaki(ugao, 0.0, tol);
}

CVektor NapoljeNaDuzi(CDuz const& duz, bool naPocetku)
{
    const CVektor u = duz.GetVektor().Normal(tol);
    // The segment's own vector runs from the first to the second point, which at the start of the
    // polyline points into the bar.
    return naPocetku ? -u : u;
}

// The hook arc about C from C + R h through the angle, then the tail.
bool DodajKuku(CPoliLinija3d& p, OCArray<int>* mapa, CTacka const& C, CVektor const& h, double R, double ugao,
               double rep, bool naPocetku, CVektor const& osa)
{
    // h is the unit vector from the centre to where the bar ends. For a bar along +x and an axis
    // along +z, h is -y; a quarter turn makes hA +x, and the axis times hA gives a tail along +y.
    const CVektor hA = Rotiran(h, ugao, osa).Normal(tol);
    const CTacka A = C + hA * R;
    int err = 1;
    // The middle point at half the angle fixes which way round the arc goes. err starts as a
    // failure, so the arc counts only when the constructor clears it.
    const CLuk luk(C + h * R, C + Rotiran(h, ugao / 2, osa).Normal(tol) * R, A, err);
    if (err != 0 || !DodajNaKraj(p, mapa, luk, naPocetku, AModifikatorPoliLinije3d::dsKuka)) return false;
    const CDuz repKuke(A, A + (osa * hA).Normal(tol) * rep);
    return DodajNaKraj(p, mapa, repKuke, naPocetku, AModifikatorPoliLinije3d::dsKuka);
}

bool SavijDuz(CPoliLinija3d& p, OCArray<int>* mapa, CDuz const& duz, double R, double ugao, double rep,
              bool naPocetku, CVektor const& osa)
{
    // R is about to be cut off the end, so a segment no longer than R would vanish or turn round.
    if (!CToler::Veci(duz.Duzina(), R, tol)) return false;
    const CVektor u = NapoljeNaDuzi(duz, naPocetku);
    // Pulling the end back by R makes a right-angled hook reach out exactly as far as the bar's
    // old end.
    const CTacka P = (naPocetku ? duz.GetTeme1() : duz.GetTeme2()) - u * R;
    // The shortened segment must be in place first, because the hook arc starts at P and is
    // attached to the current end.
    if (!ZameniKrajnji(p, naPocetku ? CDuz(P, duz.GetTeme2()) : CDuz(duz.GetTeme1(), P), naPocetku))
        return false;
    const CVektor h = (u * osa).Normal(tol);
    return DodajKuku(p, mapa, P - h * R, h, R, ugao, rep, naPocetku, osa);
}

bool SavijLuk(CPoliLinija3d& p, OCArray<int>* mapa, CLuk const& luk, double R, double ugao, double rep,
              bool naPocetku, CVektor const& osa)
{
    SKrugSavijanjaNaLuku k;
    CLuk skraceni;
    // Everything that can be refused by the geometry is worked out before the polyline is touched.
    if (!NadjiKrugSavijanja(luk, R, naPocetku, osa, k) || !SkraceniLuk(luk, k.T, naPocetku, skraceni))
        return false;
    if (!ZameniKrajnji(p, skraceni, naPocetku)) return false;
    return DodajKuku(p, mapa, k.K, k.e, R, ugao, rep, naPocetku, osa);
}

// The hooks asked for, their axes from the polyline as it is, and the sizes in drawing units.
struct SKuke
{
    SKuke(CSavijanjePoliLinije3d const& s, CPoliLinija3d const& p, CVektor const& normala)
        : pocetak(JeKuka(s.m_eKukaPocetak)), kraj(JeKuka(s.m_eKukaKraj)),
          uJedinicama(IspravneVelicineSavijanja(s.m_dPrecnikTrna, s.m_dPrecnikSipke, s.m_dMetaraPoJedinici))
    {
        // Leaves the axes and sizes at their defaults; users of the struct must look at the three
        // flags before reading them.
        if ((!pocetak && !kraj) || !uJedinicama) return;
        if (pocetak)
            osaPocetka = CSavijanjePoliLinije3d::DajPravacSavijanja(p, normala, true, s.m_eKukaPocetak == 1);
        if (kraj)
            osaKraja = CSavijanjePoliLinije3d::DajPravacSavijanja(p, normala, false, s.m_eKukaKraj == 1);
        // The members of the modifier are in metres and the first two are diameters, hence the
        // division by the scale and by 2.
        r = s.m_dPrecnikTrna / s.m_dMetaraPoJedinici / 2;
        d = s.m_dPrecnikSipke / s.m_dMetaraPoJedinici / 2;
        c = s.m_dDuzinaKuke / s.m_dMetaraPoJedinici;
    }

    // False without a scale (every length would be infinite) or with a negative diameter.
    bool pocetak, kraj, uJedinicama;
    CVektor osaPocetka, osaKraja;
    double r = 0, d = 0, c = 0; // mandrel and bar radius, hook length
};
} // namespace

bool SkraceniLuk(CLuk const& luk, CTacka const& T, bool naPocetku, CLuk& skraceni)
{
    // tau is the place of T along the arc, 0 at its first point and 1 at its second.
    double tau = 0.0;
    if (!luk.ParamTacke(T, tau, tol)) return false;
    int err = 1;
    // The arc is rebuilt through three points, so the middle one must lie inside the part that is
    // kept. A start cut at tau = 0.2 takes it at 0.6, an end cut at tau = 0.8 takes it at 0.4.
    if (naPocetku)
        skraceni.Init(T, luk.Linear((1 + tau) / 2), luk.GetTeme2(), err, tol);
    else
        skraceni.Init(luk.GetTeme1(), luk.Linear(tau / 2), T, err, tol);
    return err == 0;
}

CSavijanjePoliLinije3d::CSavijanjePoliLinije3d(AModifikatorPoliLinije3d const* pUnutrasnji)
    : AModifikatorPoliLinije3d(pUnutrasnji)
{
}

bool CSavijanjePoliLinije3d::_Modifikuj(CPoliLinija3d& p, CVektor const& normala, OCArray<int>* mapa,
                                        int& uspeh) const
{
    uspeh = 1;
    // The axes for both ends are fixed here, since the first hook changes the segments they are
    // taken from.
    const SKuke k(*this, p, normala);
    if (!k.pocetak && !k.kraj) return false;
    // Sizes that cannot be leave the polyline as it was.
    if (!k.uJedinicama)
    {
        uspeh = 0;
        return true;
    }
    // Both functions are static with the same parameters, so one pointer serves both ends.
    const auto savij = m_bBezLukova ? &_SavijBezLukova : &_Savij;
    if (k.pocetak && !savij(p, mapa, k.r, m_dUgaoKuke, k.c, k.d, true, k.osaPocetka)) uspeh = 0;
    // On a polyline of one segment this end works with what the start hook left. With R = 0.03 a
    // bar of 0.05 is cut to 0.02 by the first hook, and the second is refused.
    if (k.kraj && !savij(p, mapa, k.r, m_dUgaoKuke, k.c, k.d, false, k.osaKraja)) uspeh = 0;
    return true;
}

int CSavijanjePoliLinije3d::IspitajMogucnostSavijanja(CPoliLinija3d const& p, CVektor const& normala) const
{
    const SKuke k(*this, p, normala);
    if ((!k.pocetak && !k.kraj) || !k.uJedinicama) return 0;
    // The start hook is really made, on a copy, so that the end is tested against the shortened
    // bar. Nothing follows the end hook, so a test without building is enough there.
    CPoliLinija3d kopija(p);
    int moze = 0;
    if (k.pocetak && _Savij(kopija, nullptr, k.r, m_dUgaoKuke, k.c, k.d, true, k.osaPocetka)) moze |= 1;
    if (k.kraj && _IspitajSavijanje(kopija, k.r, m_dUgaoKuke, k.c, k.d, false, k.osaKraja)) moze |= 2;
    // Bit 1 stands for the start and bit 2 for the end, so 3 means that both hooks can be made.
    return moze;
}

bool CSavijanjePoliLinije3d::_Savij(CPoliLinija3d& p, OCArray<int>* mapa, double rTrna, double ugao,
                                    double duzina, double rSipke, bool naPocetku, CVektor const& osa)
{
    bool odgovor = false;
    if (!ImaPosla(p, ugao, osa, odgovor)) return odgovor;
    // The bend is followed along the bar's centre line, which lies a bar radius outside the
    // mandrel.
    const double R = rTrna + rSipke;
    // A tail that vanishes or would run back over the bend is refused.
    const double rep = DuzinaRepa(duzina, ugao, R);
    // With a length of 0.1, an angle of 3*pi/4 and R = 0.03 the tail is 0.1 - 0.0236 = 0.0764. At
    // a right angle it is the whole length.
    if (!CToler::Veci(rep, 0.0, tol)) return false;
    // The steps below change the polyline and the map one after the other and may fail between
    // them, so both are kept for putting back together.
    const CPoliLinija3d staro(p);
    OCArray<int> staraMapa;
    if (mapa) staraMapa = *mapa;
    CDuz duz;
    CLuk luk;
    const bool jeLuk =
        p.GetSegment(naPocetku ? 0 : p.BrojSegmenata() - 1, duz, luk, tol) == ASegment3d::SG_LUK3D;
    const bool savijen = jeLuk ? SavijLuk(p, mapa, luk, R, ugao, rep, naPocetku, osa)
                               : SavijDuz(p, mapa, duz, R, ugao, rep, naPocetku, osa);
    if (!savijen)
    {
        p = staro;
        if (mapa) *mapa = staraMapa;
    }
    return savijen;
}

bool CSavijanjePoliLinije3d::_SavijBezLukova(CPoliLinija3d& p, OCArray<int>* mapa, double rTrna, double ugao,
                                             double duzina, double rSipke, bool naPocetku, CVektor const& osa)
{
    bool odgovor = false;
    if (!ImaPosla(p, ugao, osa, odgovor)) return odgovor;
    // A bare tail turned by a half circle would lie on the bar itself, so a set angle takes its
    // place.
    if (CToler::Jednaki(std::fabs(ugao), std::numbers::pi, tol)) ugao = gcm_dUgaoSav180BezLukova;
    CDuz duz;
    CLuk luk;
    CTacka E;
    CVektor napolje;
    // Nothing is cut from the bar here, yet a straight end must still be longer than the bending
    // radius. An arc end has no such test.
    if (KrajPoliLinije(p, naPocetku, duz, luk, E, napolje) == ASegment3d::SG_DUZ3D &&
        !CToler::Veci(duz.Duzina(), rTrna + rSipke, tol))
        return false;
    // The turn about the axis goes to the hook's side whichever way the end curves.
    const CDuz rep(E, E + Rotiran(napolje, ugao, osa).Normal(tol) * duzina);
    return DodajNaKraj(p, mapa, rep, naPocetku, dsKuka);
}

// Repeats the conditions of _Savij without building anything, so a change to the conditions in
// SavijDuz or SavijLuk has to be made here too. It does not try the attaching itself.
bool CSavijanjePoliLinije3d::_IspitajSavijanje(CPoliLinija3d const& p, double rTrna, double ugao,
                                               double duzina, double rSipke, bool naPocetku,
                                               CVektor const& osa)
{
    bool odgovor = false;
    if (!ImaPosla(p, ugao, osa, odgovor)) return odgovor;
    const double R = rTrna + rSipke;
    if (!CToler::Veci(DuzinaRepa(duzina, ugao, R), 0.0, tol)) return false;
    CDuz duz;
    CLuk luk;
    if (p.GetSegment(naPocetku ? 0 : p.BrojSegmenata() - 1, duz, luk, tol) != ASegment3d::SG_LUK3D)
        return CToler::Veci(duz.Duzina(), R, tol);
    SKrugSavijanjaNaLuku k;
    CLuk skraceni;
    return NadjiKrugSavijanja(luk, R, naPocetku, osa, k) && SkraceniLuk(luk, k.T, naPocetku, skraceni);
}
