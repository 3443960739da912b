// The entity appearance dialog on a list of entities: their values merged (a value on which they
// disagree shown as undetermined), and after OK only what the user changed written back, entity
// by entity, or into the given parameter set.
#include "command/formworks/DlgPrikazEntiteta.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Instanca.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DocManager.h"
#include "os/System.h"

#include <set>

namespace
{
using P = CParametriPrikazaEntiteta;
using V = SVrednostiPrikaza;

// The int fields of a set that the dialog shows, in the order of the set.
constexpr int P::*kPolja[] = {
    &P::m_nPrikazSaDebljinom,
    &P::m_bPrikazZaobljen,
    &P::m_bPunPrikaz,
    &P::m_bPravaGeometrijaReprezenta,
    &P::m_bFarbajSopstvenomBojom,
    &P::m_nSopstvenaBoja,
    &P::m_bCrtajOkvir,
    &P::m_bRetko,
    &P::m_bSopstvenaBojaRBRPoz,
    &P::m_nSopstvenaBojaRBRPoz,
    &P::m_bSopstvenaVrstaSimbola,
    &P::m_nVrstaSimbola,
    &P::m_bSopstvenaBojaSimbola,
    &P::m_nSopstvenaBojaSimbola,
    &P::m_bSopstvenaBojaTekstaKote,
    &P::m_nSopstvenaBojaTekstaKote,
};
constexpr int kBrojPolja = sizeof kPolja / sizeof kPolja[0];
// The switches that show -1 as set: mixed, they are shown indeterminate.
constexpr struct
{
    int P::*polje;
    int V::*vrednost;
} kPrikazi[] = {
    {&P::m_bPunPrikaz, &V::pun},
    {&P::m_bRetko, &V::retko},
    {&P::m_bPravaGeometrijaReprezenta, &V::savijanje},
    {&P::m_bCrtajOkvir, &V::okvir},
};

// An own colour and the own label values of an instance or a specifier into the set, and the
// thickness and rounding when it has them.
template <class T> void CitajSopstvene(const T& t, P& v, bool debljina)
{
    // Left out, the two fields keep what v was built with. The flag does not decide whether they
    // count in the merge: Spoji looks only at the bits of m_nImaPodatke.
    if (debljina)
    {
        v.m_nPrikazSaDebljinom = t.GetPrikazSaDebljinom();
        v.m_bPrikazZaobljen = t.GetPrikazZaobljen();
    }
    v.m_nSopstvenaBoja = t.GetSopstvenaBoja();
    // The entity stores only the colour, so the switch is derived from it: -1 gives 0, while 0 or
    // 5 gives 1.
    v.m_bFarbajSopstvenomBojom = v.m_nSopstvenaBoja >= 0 ? 1 : 0;
    v.m_bSopstvenaBojaRBRPoz = t.DajJeLiSopstvenaBojaRBRPoz();
    v.m_nSopstvenaBojaRBRPoz = t.DajSopstvenuBojuRBRPoz();
    v.m_bSopstvenaVrstaSimbola = t.DajJeLiSopstvenaVrstaSimbola();
    v.m_nVrstaSimbola = t.DajVrstuSimbola();
    v.m_bSopstvenaBojaSimbola = t.DajJeLiSopstvenaBojaSimbola();
    v.m_nSopstvenaBojaSimbola = t.DajSopstvenuBojuSimbola();
    v.m_bSopstvenaBojaTekstaKote = t.DajJeLiSopstvenaBojaTekstaKote();
    v.m_nSopstvenaBojaTekstaKote = t.DajSopstvenuBojuTekstaKote();
}

// The mask and values of an entity (m_nImaPodatke the mask); whether it is a series in plan.
bool CitajEntitet(const S4Entity& e, P& v)
{
    // Read for every entity, so one that is neither an instance nor a specifier still supplies its
    // multiplier. The branches below assign the mask anew and replace this one.
    v.m_dKoefVelKote = e.GetKoefVelKote();
    v.m_nImaPodatke = P::eipKoefVelKote;
    bool serija = false;
    if (const auto* i = dynamic_cast<const AInstanca*>(&e))
    {
        const auto* montazna = dynamic_cast<const CMontaznaArmatura*>(i);
        const int tip = i->TipInstance();
        // The type test comes first and wins over the mounting reinforcement tests. 0x7AF is 0x78D
        // with the two bits 0x22 added, and a region also fills two more fields below.
        v.m_nImaPodatke = tip == 8 || tip == 9                                              ? 0x78C
                          : montazna && montazna->DajVrstu() == CMontaznaArmatura::evOblast ? 0x7AF
                          : montazna                                                        ? 0x78C
                                                                                            : 0x78D;
        CitajSopstvene(*i, v, true);
        if (const auto* s = dynamic_cast<const CPrikazSerijeUosnovi*>(i))
        {
            // Added to the mask chosen above, so 0x78D becomes 0x7FF and 0x78C becomes 0x7FE.
            v.m_nImaPodatke |= 0x72;
            v.m_bPunPrikaz = s->GetPunPrikaz();
            v.m_bPravaGeometrijaReprezenta = s->DajJeLiPravaGeometrijaReprezenta();
            // The static_cast is not checked at run time: it holds only while each instance with
            // the CPrikazSerijeUosnovi interface also derives from ASerija. UpisiEntitet relies on
            // the same.
            v.m_bCrtajOkvir = static_cast<const ASerija*>(i)->DajCrtajOkvir();
            v.m_bRetko = s->GetRetko();
            serija = true;
        }
        else if (montazna && montazna->DajVrstu() == CMontaznaArmatura::evOblast)
        {
            v.m_bPunPrikaz = montazna->DajPunPrikaz();
            v.m_bCrtajOkvir = montazna->DajCrtajOkvir();
        }
    }
    else if (const auto* s = dynamic_cast<const CSpecifikator*>(&e))
    {
        // UpisiEntitet repeats this test on type 11 when it writes; the two have to change
        // together, or a value would be shown that is not written, or the reverse.
        const bool debljina = s->GetRefEntityType() != 11;
        v.m_nImaPodatke = debljina ? 0x78D : 0x78C;
        CitajSopstvene(*s, v, debljina);
    }
    return serija;
}

// The merged values of the work list: what the entities share, -1 where they differ (mixed).
struct SSpajanje
{
    // During the merge a field keeps the first value met. Pokreni puts in the -1 of the mixed ones
    // only after the last entity, so a genuine -1 (no own colour) is not taken for a disagreement.
    P vrednosti;
    // Runs parallel to kPolja, index for index; a flag once raised stays raised.
    bool mesovito[kBrojPolja] = {};
    bool serija = false;
    // The multiplier of the first entity opened.
    double referentniKoef = -1;
    // Marks that a first multiplier has been taken. It is needed because the multiplier is merged
    // without looking at the mask.
    bool imaKoef = false;
};

// Merges one entity into s. For a field carried by three entities with 1, 1 and 0, the first sets
// it to 1, the second agrees and the third raises its mixed flag, the value staying 1.
void Spoji(SSpajanje& s, const P& v)
{
    // The mask before this entity: a bit missing here means the field has no value yet and takes
    // v's instead of being compared with it.
    const int pre = s.vrednosti.m_nImaPodatke;
    for (int f = 0; f < kBrojPolja; ++f)
    {
        const int bit = CDlgPrikazEntiteta::BitPolja(kPolja[f]);
        // An entity without the field neither supplies a value nor makes the others' value mixed.
        if (!(v.m_nImaPodatke & bit)) continue;
        if (!(pre & bit))
            s.vrednosti.*kPolja[f] = v.*kPolja[f];
        else if (s.vrednosti.*kPolja[f] != v.*kPolja[f])
            s.mesovito[f] = true;
    }
    // Once -1, the merged multiplier stays -1, because a positive one differs from it too: 1.0,
    // 1.5, 1.0 gives 1.0, then -1, then -1 again. The reference keeps the first, 1.0.
    if (!s.imaKoef)
    {
        s.vrednosti.m_dKoefVelKote = s.referentniKoef = v.m_dKoefVelKote;
        s.imaKoef = true;
    }
    else if (CToler::Razliciti(s.vrednosti.m_dKoefVelKote, v.m_dKoefVelKote, CToler::gDefltTol))
        s.vrednosti.m_dKoefVelKote = -1;
    // Only now may the mask grow; the loop above needed the earlier one.
    s.vrednosti.m_nImaPodatke = pre | v.m_nImaPodatke;
}

// What changed between the values shown and those after OK.
struct SPromene
{
    // Both are references, so the two value sets must outlive this object; in Pokreni they are the
    // local copy and the dialog's own values.
    const V& pre;
    const V& posle;

    // -1 is the mixed thickness, so going to it is no change to write. Switches use 2 for the same
    // purpose.
    bool Debljina() const { return posle.debljina != pre.debljina && posle.debljina != -1; }
    // A switch changed to a determined state.
    bool Prekidac(int V::*p) const { return posle.*p != pre.*p && posle.*p != 2; }
    // A colour or symbol kind changed to a determined one while its switch is not off.
    bool Vrednost(int V::*p, int V::*prekidac, int neodredjeno) const
    {
        // An indeterminate switch (2) lets the value through: a colour going from 3 to 5 counts
        // with the switch at 1 or 2 and not at 0.
        return posle.*p != pre.*p && posle.*p != neodredjeno && posle.*prekidac != 0;
    }
    // True when nothing after OK counts as a change, and Pokreni then leaves without writing. The
    // multiplier is compared within the tolerance and against the given reference, not against
    // pre.
    bool Ista(double referentniKoef) const
    {
        for (int V::*p : {&V::debljina, &V::zaobljen, &V::pun, &V::savijanje, &V::sopstvenaBoja, &V::okvir,
                          &V::retko, &V::rbr, &V::simbol, &V::simbolBoja, &V::tekstKote})
            if (posle.*p != pre.*p) return false;
        const struct
        {
            int V::*vrednost, V::*prekidac;
        } vrednosti[] = {{&V::boja, &V::sopstvenaBoja},
                         {&V::bojaRBR, &V::rbr},
                         {&V::vrstaSimbola, &V::simbol},
                         {&V::bojaSimbola, &V::simbolBoja},
                         {&V::bojaTekstaKote, &V::tekstKote}};
        // A colour or symbol kind altered while its switch is off does not count as a change.
        for (const auto& v : vrednosti)
            if (posle.*v.vrednost != pre.*v.vrednost && posle.*v.prekidac == 1) return false;
        return CToler::Jednaki(posle.koef, referentniKoef, CToler::gDefltTol);
    }
};

// The changed own values into an instance or a specifier.
template <class T> void UpisiSopstvene(T& t, const SPromene& c, bool debljina)
{
    // For the own colour below, 0 in n.boja means undetermined and is not stored. With the switch
    // indeterminate a new colour reaches only targets that already have one: when 7 is picked, an
    // entity with 4 gets 7 and one with -1 keeps -1. With the switch at 1 both get 7.
    const V& n = c.posle;
    if (debljina && c.Debljina()) t.SetPrikazSaDebljinom(n.debljina);
    if (debljina && c.Prekidac(&V::zaobljen)) t.SetPrikazZaobljen(n.zaobljen);
    // The own colour is one value, -1 for none.
    if (c.Prekidac(&V::sopstvenaBoja) && n.sopstvenaBoja == 0)
        t.SetSopstvenaBoja(-1);
    else if (n.boja != 0 && (c.Prekidac(&V::sopstvenaBoja) || c.Vrednost(&V::boja, &V::sopstvenaBoja, 0)) &&
             (n.sopstvenaBoja == 1 || t.GetSopstvenaBoja() >= 0))
        t.SetSopstvenaBoja(n.boja);
    // From here on switch and value are stored apart: turning a switch off writes 0 to the switch
    // and leaves the stored colour or kind as it was.
    if (c.Prekidac(&V::rbr)) t.PostaviJeLiSopstvenaBojaRBRPoz(n.rbr);
    if (c.Vrednost(&V::bojaRBR, &V::rbr, 0)) t.PostaviSopstvenuBojuRBRPoz(n.bojaRBR);
    if (c.Prekidac(&V::simbol)) t.PostaviJeLiSopstvenaVrstaSimbola(n.simbol);
    // The undetermined symbol kind is -1, not 0 as for colours, so kind 0 can be written.
    if (c.Vrednost(&V::vrstaSimbola, &V::simbol, -1)) t.PostaviVrstuSimbola(n.vrstaSimbola);
    if (c.Prekidac(&V::simbolBoja)) t.PostaviJeLiSopstvenaBojaSimbola(n.simbolBoja);
    if (c.Vrednost(&V::bojaSimbola, &V::simbolBoja, 0)) t.PostaviSopstvenuBojuSimbola(n.bojaSimbola);
    if (c.Prekidac(&V::tekstKote)) t.PostaviJeLiSopstvenaBojaTekstaKote(n.tekstKote);
    if (c.Vrednost(&V::bojaTekstaKote, &V::tekstKote, 0)) t.PostaviSopstvenuBojuTekstaKote(n.bojaTekstaKote);
}

// Expects e open for writing; opening and closing are the caller's.
void UpisiEntitet(S4Entity& e, const SPromene& c)
{
    const V& n = c.posle;
    // A mixed multiplier left at -1 fails the first test. The second compares with the entity's
    // own multiplier, not the one shown, so entities that already have the new value are not set
    // again.
    if (CToler::Veci(n.koef, 0, CToler::gDefltTol) &&
        CToler::Razliciti(n.koef, e.GetKoefVelKote(), CToler::gDefltTol))
        e.SetKoefVelKote(n.koef);
    if (auto* i = dynamic_cast<AInstanca*>(&e))
    {
        UpisiSopstvene(*i, c, true);
        if (auto* s = dynamic_cast<CPrikazSerijeUosnovi*>(i))
        {
            // These setters have to run before the check at the end of the branch, which reads the
            // flags back from the series and must see their new state. That check runs for each
            // series written, even when none of these switches changed.
            if (c.Prekidac(&V::pun)) s->SetPunPrikaz(n.pun);
            if (c.Prekidac(&V::retko)) s->SetRetko(n.retko);
            if (c.Prekidac(&V::savijanje)) s->PostaviJeLiPravaGeometrijaReprezenta(n.savijanje);
            if (c.Prekidac(&V::okvir)) static_cast<ASerija*>(i)->PostaviCrtajOkvir(n.okvir);
            // Without its bars shown a series has no bending in plane.
            if (!s->GetPunPrikaz() && !s->GetRetko()) s->PostaviJeLiPravaGeometrijaReprezenta(0);
        }
        else if (auto* m = dynamic_cast<CMontaznaArmatura*>(i);
                 m && m->DajVrstu() == CMontaznaArmatura::evOblast)
        {
            // A region takes just these two, the same ones CitajEntitet reads from it.
            if (c.Prekidac(&V::pun)) m->PostaviPunPrikaz(n.pun);
            if (c.Prekidac(&V::okvir)) m->PostaviCrtajOkvir(n.okvir);
        }
    }
    else if (auto* s = dynamic_cast<CSpecifikator*>(&e))
        UpisiSopstvene(*s, c, s->GetRefEntityType() != 11);
}

// Only what changed into the set.
void UpisiUParametre(P& p, const SPromene& c)
{
    // A field the user left alone is not touched, so a -1 in the set, which Pokreni treats as no
    // value, survives OK.
    const V& n = c.posle;
    // Measured against the multiplier shown, since the one in the set may be -1 while the dialog
    // showed that of the entities.
    if (CToler::Veci(n.koef, 0, CToler::gDefltTol) &&
        CToler::Razliciti(n.koef, c.pre.koef, CToler::gDefltTol))
        p.m_dKoefVelKote = n.koef;
    if (c.Debljina()) p.m_nPrikazSaDebljinom = n.debljina;
    const struct
    {
        int V::*vrednost;
        int P::*polje;
    } prekidaci[] = {{&V::zaobljen, &P::m_bPrikazZaobljen},
                     {&V::pun, &P::m_bPunPrikaz},
                     {&V::savijanje, &P::m_bPravaGeometrijaReprezenta},
                     {&V::sopstvenaBoja, &P::m_bFarbajSopstvenomBojom},
                     {&V::okvir, &P::m_bCrtajOkvir},
                     {&V::retko, &P::m_bRetko},
                     {&V::rbr, &P::m_bSopstvenaBojaRBRPoz},
                     {&V::simbol, &P::m_bSopstvenaVrstaSimbola},
                     {&V::simbolBoja, &P::m_bSopstvenaBojaSimbola},
                     {&V::tekstKote, &P::m_bSopstvenaBojaTekstaKote}};
    // Prekidac rejects 2, so the indeterminate state does not get into the set from here.
    for (const auto& s : prekidaci)
        if (c.Prekidac(s.vrednost)) p.*s.polje = n.*s.vrednost;
    const struct
    {
        int V::*vrednost, V::*prekidac;
        int P::*polje;
        // The value that means undetermined for this row and is therefore not written.
        int neodredjeno;
    } vrednosti[] = {{&V::boja, &V::sopstvenaBoja, &P::m_nSopstvenaBoja, 0},
                     {&V::bojaRBR, &V::rbr, &P::m_nSopstvenaBojaRBRPoz, 0},
                     {&V::vrstaSimbola, &V::simbol, &P::m_nVrstaSimbola, -1},
                     {&V::bojaSimbola, &V::simbolBoja, &P::m_nSopstvenaBojaSimbola, 0},
                     {&V::bojaTekstaKote, &V::tekstKote, &P::m_nSopstvenaBojaTekstaKote, 0}};
    // The set holds the own colour and its switch apart, unlike an entity: turning the switch off
    // clears m_bFarbajSopstvenomBojom and leaves m_nSopstvenaBoja.
    for (const auto& v : vrednosti)
        if (c.Vrednost(v.vrednost, v.prekidac, v.neodredjeno)) p.*v.polje = n.*v.vrednost;
}

// Collects the work list, merges its values, runs the dialog and writes the changes. True only
// when OK brought a change; an empty list, a cancelled dialog and unchanged values give false with
// nothing written. Entities that cannot be opened are passed over in each loop.
bool Pokreni(const OCArray<CId>& ids, P* parametri)
{
    if (ids.GetSize() == 0) return false;
    // The work list: the entities and those of the dimensions among them, each once; the kind
    // comes from what is dimensioned.
    OCArray<CId> rad, zaVrstu;
    // With a set given, the entities only supply values to show and are not opened for writing, so
    // dimensions are not expanded.
    if (parametri)
    {
        rad = ids;
        zaVrstu = ids;
    }
    else
    {
        CBaseManager mgr;
        // Holds each id already in rad, which stops both repeated input and a dimensioned entity
        // that was selected as well.
        std::set<CId> uListi;
        for (int i = 0; i < ids.GetSize(); ++i)
            if (uListi.insert(ids[i]).second) rad.Add(ids[i]);
        // rad grows while it is walked, so its size is read anew on each pass and the added
        // entities get their turn. With K and A selected and K dimensioning A and B, rad becomes
        // K, A, B, while zaVrstu becomes A, B, A, B: repeats are allowed there, dimensions are
        // not.
        for (int i = 0; i < rad.GetSize(); ++i)
        {
            const S4Entity* e = mgr.getentR(rad[i]);
            if (!e) continue;
            if (const auto* kota = dynamic_cast<const CKota*>(e))
                for (int k = 0; k < kota->CountEntities(); ++k)
                {
                    const CId dimenzionisan = kota->GetEntity(k);
                    if (uListi.insert(dimenzionisan).second) rad.Add(dimenzionisan);
                    zaVrstu.Add(dimenzionisan);
                }
            else
                zaVrstu.Add(rad[i]);
            // Closed only here because kota points to the same open object and is read throughout
            // the inner loop.
            mgr.closeent(e);
        }
    }

    CBaseManager mgr;
    SSpajanje s;
    s.vrednosti.PostaviPocetneVrednosti();
    for (int i = 0; i < rad.GetSize(); ++i)
    {
        const S4Entity* e = mgr.getentR(rad[i]);
        if (!e) continue;
        // A fresh set for each entity, so that no field of the previous one carries over.
        P v;
        // The call must stand left of ||: the other way round it would be skipped after the first
        // series, and v would reach Spoji unfilled.
        s.serija = CitajEntitet(*e, v) || s.serija;
        // v holds copies, so the entity can be closed before the merge. None of them stays open
        // while the dialog runs.
        mgr.closeent(e);
        Spoji(s, v);
    }
    // Done after the whole merge; until now the fields held the first values, against which the
    // later ones were compared.
    for (int f = 0; f < kBrojPolja; ++f)
        if (s.mesovito[f]) s.vrednosti.*kPolja[f] = -1;
    // Index 0 is the thickness, so m_nPrikazSaDebljinom has to stay first in kPolja.
    const bool debljinaMesovita = s.mesovito[0];
    bool mesoviti[4] = {};
    // Matched by member pointer because kPrikazi and kPolja are ordered differently; mesoviti
    // follows the order of kPrikazi.
    for (int k = 0; k < 4; ++k)
        for (int f = 0; f < kBrojPolja; ++f)
            mesoviti[k] = mesoviti[k] || (kPolja[f] == kPrikazi[k].polje && s.mesovito[f]);
    if (parametri)
    {
        // A value in the set overrides the merged one and ends its mixed state: for full display 1
        // and 0 on the entities and 1 in the set, the dialog shows 1 and not indeterminate.
        for (int f = 0; f < kBrojPolja; ++f)
            if (parametri->*kPolja[f] != -1)
            {
                s.vrednosti.*kPolja[f] = parametri->*kPolja[f];
                for (int k = 0; k < 4; ++k)
                    if (kPolja[f] == kPrikazi[k].polje) mesoviti[k] = false;
            }
        // The reference moves along with the value, so that Ista compares with the multiplier
        // taken from the set.
        if (!CToler::Jednaki(parametri->m_dKoefVelKote, -1, CToler::gDefltTol))
            s.vrednosti.m_dKoefVelKote = s.referentniKoef = parametri->m_dKoefVelKote;
    }

    CDlgPrikazEntiteta dlg(nullptr);
    dlg.OdrediVrstuParametara(zaVrstu);
    dlg.m_nMaskaUpisa = CDlgPrikazEntiteta::ZajednickaPodesavanja(dlg.m_nVrsta, s.vrednosti.m_nImaPodatke,
                                                                  P::gm_cbSamoPodaciTekstaKote,
                                                                  P::gm_cbSviPodaciPodesavZajedno)
                            .maska;
    dlg.PostaviIzParametara(s.vrednosti, false);
    // Put in after PostaviIzParametara, so that it cannot replace the 2, and before the copy
    // below, so that a switch left indeterminate counts as unchanged.
    for (int k = 0; k < 4; ++k)
        if (mesoviti[k]) dlg.m_v.*kPrikazi[k].vrednost = 2;
    dlg.m_bDebljinaMesovita = debljinaMesovita && (!parametri || parametri->m_nPrikazSaDebljinom == -1);
    dlg.m_bSerija = s.serija;
    // A copy, not a reference: the dialog changes m_v, and the comparison needs the state from
    // before it.
    const V prikazano = dlg.m_v;
    if (dlg.DoModal() != IDOK) return false;
    const SPromene promene{prikazano, dlg.m_v};
    if (promene.Ista(s.referentniKoef)) return false;
    if (parametri)
    {
        UpisiUParametre(*parametri, promene);
        return true;
    }
    // Each entity is reopened, now for writing, and gets only the differences, so values on which
    // the entities disagreed and which the user left alone stay different.
    for (int i = 0; i < rad.GetSize(); ++i)
    {
        S4Entity* e = mgr.getentW(rad[i]);
        if (!e) continue;
        UpisiEntitet(*e, promene);
        mgr.closeent(e);
    }
    return true;
}
} // namespace

bool gfnStartDlgPrikazEntiteta(const OCArray<CId>& entiteti, CParametriPrikazaEntiteta* parametri)
{
    // Makes this module's resources current, so that the dialog template is looked for here.
    // Pokreni has several returns, which is why the push and pop stand around the call and not
    // inside it.
    acDocManager->pushResourceHandle(AfxGetInstanceHandle());
    const bool promenjeno = Pokreni(entiteti, parametri);
    acDocManager->popResourceHandle();
    return promenjeno;
}
