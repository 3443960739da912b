/*
 * Prepares the data of mesh sheets laid over a section, computes the sheets and decides how the
 * panel reacts to input. OsveziPodatkePoplocavanja builds or updates the records and gives each
 * its region through PostaviOblastZapisa; IzracunajPoplocavanja then fills the records that have a
 * region with sheets. Panel lengths, regions and reference sheets are in drawing units, while B, L
 * and the overlaps are stored in metres, with mpu as the metres per unit between them. The
 * remembered data in gZapamcenoPoplocavanjeUPreseku start each new record.
 */
#include "cmdmeshes/PoplocavanjeUPreseku.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/Mreza.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <cmath>

// The overlaps in here are in metres, but the tolerance is in drawing units. OsveziDimenzijeTable,
// PromeniAuto and PromeniCikCak change it.
CPodaciPoplocavanja gZapamcenoPoplocavanjeUPreseku;

namespace
{
// With "Upravno" B runs along the developed line (x), else L does and B points down from (0, b).
void PostaviRefTablu(CMrezaUPresekuEditData& z, double b, double l)
{
    // Both placements start in the corner of the region at the origin. With b = 2 and l = 6 the
    // sheet covers x 0 to 2 and y 0 to 6 with "Upravno", else x 0 to 6 and y 0 to 2.
    z.m_refTabla.SetRefTacka(z.m_bUpravno ? CTacka2d(0, 0) : CTacka2d(0, b));
    z.m_refTabla.SetOrijentacija(z.m_bUpravno ? CVektor(b, 0, 0) : CVektor(0, -b, 0));
    z.m_refTabla.SetUpravan(z.m_bUpravno ? CVektor(0, l, 0) : CVektor(l, 0, 0));
}

void PostaviAkoJe(int stanje, int& cilj)
{
    // An undetermined state leaves the record's own value, so records that differ keep their
    // differences.
    if (stanje != etsNeodredjeno) cilj = stanje ? 1 : 0;
}

void PrimeniPanel(CMrezaUPresekuEditData& z, SPanelPoplocavanjaUPreseku const& panel, double mpu)
{
    PostaviAkoJe(panel.nUpravno, z.m_bUpravno);
    PostaviAkoJe(panel.nObrnutiSmer, z.m_bObrnutiSmer);
    if (panel.B) z.m_dB = *panel.B * mpu;
    if (panel.L) z.m_dL = *panel.L * mpu;
    // Has to follow the direction, B and L, which it depends on. With mpu 0.01 a B of 215 units is
    // stored as 2.15 m and comes back as 215 for the reference sheet.
    PostaviRefTablu(z, z.m_dB / mpu, z.m_dL / mpu);

    CPodaciPoplocavanja& p = z.m_poplocavanje;
    if (panel.nAuto != etsNeodredjeno) p.SetAutoPop(panel.nAuto ? 1 : 0);
    if (panel.nRazlomakB >= 0) p.SetAutoB(panel.nRazlomakB);
    if (panel.nRazlomakL >= 0) p.SetAutoL(panel.nRazlomakL);
    if (panel.dL) p.SetDL(*panel.dL * mpu);
    if (panel.dB) p.SetDB(*panel.dB * mpu);
    // Not multiplied by mpu, since the tolerance is kept in drawing units.
    if (panel.toler) p.SetToler(*panel.toler);
    if (panel.nCikCak != etsNeodredjeno) p.SetCikCakPop(panel.nCikCak ? 1 : 0);
    if (panel.bStranaB)
        p.SetCikCakStrana(0);
    else if (panel.bStranaL)
        p.SetCikCakStrana(1);
    // Sheets from an earlier computation no longer fit the changed data.
    z.ObrisiTable();
}

// The rectangle w x F with its first corner at the origin, in the plane z = 0.
CPovrsina3d Pravougaonik(double w, double F)
{
    int greska = 0;
    return CPovrsina3d(CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(w, F))), greska),
                       CTransform());
}
} // namespace

void OsveziPodatkePoplocavanja(CZapisiMrezaUPreseku& zapisi, SPanelPoplocavanjaUPreseku& panel,
                               CGeometrijaSipke const& ofsetGeometrija,
                               std::vector<int> const& bocneTackeEntiteta, double mpu)
{
    if (panel.bNoviRezim)
    {
        // A new run replaces whatever was there with a single record on the offset geometry.
        zapisi.RemoveAll();
        CMrezaUPresekuEditData z;
        z.m_geometrija = ofsetGeometrija;
        z.m_dFaktorRazmere = 1.0;
        z.m_poplocavanje = gZapamcenoPoplocavanjeUPreseku;
        z.m_dB = panel.B.value_or(0) * mpu;
        z.m_dL = panel.L.value_or(0) * mpu;
        z.m_nBocneTacke = std::max(0, panel.nBocneTacke);
        // Half of the smaller overlap: overlaps of 20 and 30 allow 10, and a missing one allows 0.
        panel.dNajvecaToler = 0.5 * std::min(panel.dB.value_or(0), panel.dL.value_or(0));
        if (panel.toler) z.m_poplocavanje.SetToler(*panel.toler);
        PostaviRefTablu(z, z.m_dB / mpu, z.m_dL / mpu);
        zapisi.Add(z);
    }
    else if (panel.bZajednickiDB && panel.bZajednickiDL)
    {
        // The limit is known only when the records share both overlaps. A shared tolerance of 12
        // against a limit of 10 is cut to 10 here, before the loop copies it into the records.
        panel.dNajvecaToler = 0.5 * std::min(panel.dB.value_or(0), panel.dL.value_or(0));
        if (panel.bZajednickaToler && panel.toler && *panel.toler > panel.dNajvecaToler)
            panel.toler = panel.dNajvecaToler;
    }

    bool sviSaOblascu = true;
    for (int i = 0; i < zapisi.GetSize(); ++i)
    {
        CMrezaUPresekuEditData& z = zapisi[i];
        // A count from the panel goes to every record. A negative one means none was given, and an
        // edited record then takes the count of its own entity, matched by index.
        if (panel.nBocneTacke >= 0)
            z.m_nBocneTacke = panel.nBocneTacke;
        else if (!panel.bNoviRezim && i < (int)bocneTackeEntiteta.size())
            z.m_nBocneTacke = bocneTackeEntiteta[i];
        if (!PostaviOblastZapisa(z, panel, z.m_geometrija.Duzina(), mpu)) sviSaOblascu = false;
    }
    // The layout needs the size of every region, so one record without a region leaves the
    // displacements as they are.
    if (sviSaOblascu) RasporediZapise(zapisi);
}

bool PostaviOblastZapisa(CMrezaUPresekuEditData& z, SPanelPoplocavanjaUPreseku const& panel, double duzina,
                         double mpu)
{
    const CToler& tol = CToler::gDefltTol;
    // The region is as wide as the geometry at the record's scale: a length of 600 with factor 2
    // gives 300.
    const double w = duzina / z.m_dFaktorRazmere;
    if (panel.upravnaDuzina) z.m_dUpravnaDuzina = *panel.upravnaDuzina;
    // A region switched off overrides a length given by the panel. The zero length then clears the
    // region below, and the rest of the panel is not applied.
    if (panel.nOblast == etsIskljuceno) z.m_dUpravnaDuzina = 0;
    if (CToler::ManjiJednak(z.m_dUpravnaDuzina, 0, tol) || CToler::ManjiJednak(w, 0, tol))
    {
        z.m_oblast = CPovrsina3d();
        return false;
    }
    z.m_oblast = Pravougaonik(w, z.m_dUpravnaDuzina);
    PrimeniPanel(z, panel, mpu);
    return true;
}

void PostaviRefTabluZapisa(CMrezaUPresekuEditData& z, bool upravno, double b, double l)
{
    // PostaviRefTablu reads the direction from the record, so it is changed just for the call and
    // put back afterwards.
    const int bilo = z.m_bUpravno;
    z.m_bUpravno = upravno;
    PostaviRefTablu(z, b, l);
    z.m_bUpravno = bilo;
}

bool RasporediZapise(CZapisiMrezaUPreseku& zapisi)
{
    const int n = (int)zapisi.GetSize();
    if (n < 2) return false;
    double X = 0, Y = 0;
    for (int j = 0; j < n; ++j)
    {
        // Checked for every record before the first displacement is written, so a refusal leaves
        // all of them untouched.
        if (!zapisi[j].ImaOblast()) return false;
        X = std::max(X, zapisi[j].m_geometrija.Duzina());
        Y = std::max(Y, zapisi[j].m_dUpravnaDuzina);
    }
    X *= 1.1;
    Y *= 1.1;
    // Roughly the square root of the count, rounded: 5 records give 2 columns, 7 give 3. With 2
    // columns, record 3 goes to the second column of the second row; rows run downwards, a tenth
    // of the largest size apart.
    const int c = (int)(std::sqrt((float)n) + 0.499);
    for (int j = 0; j < n; ++j)
        zapisi[j].m_pomeraj = CVektor2d((j % c) * X, -(j / c) * Y);
    return true;
}

SRezultatPoplocavanjaUPreseku IzracunajPoplocavanja(CZapisiMrezaUPreseku& zapisi, double mpu, int savijanje)
{
    SRezultatPoplocavanjaUPreseku r;
    for (int i = 0; i < zapisi.GetSize(); ++i)
    {
        CMrezaUPresekuEditData& z = zapisi[i];
        if (!z.ImaOblast()) continue;
        CMreza mreza;
        mreza.SetDijagonal(1);
        mreza.SetRefTabla(z.m_refTabla);
        mreza.SetPoplocavanje(z.m_poplocavanje);
        mreza.GetOblast().SetPovrsinaPO(z.m_oblast);
        mreza.SetStanjePoplocanosti(z.m_nStanjePoplocanosti);
        mreza.SetArrTabli(z.DajTable());
        CPozicijaMreze pozicija;
        // The lengths of the two vectors of the reference sheet are its B and L in drawing units,
        // so the position gets metres.
        pozicija.SetB(z.m_refTabla.GetOrijentacija().Duzina() * mpu);
        pozicija.SetL(z.m_refTabla.GetUpravan().Duzina() * mpu);
        pozicija.SetKolicina1(1);
        pozicija.SetKolicina2(0);
        pozicija.SetKolicina3(0);
        CPoplocavanje poplocavanje(mreza, pozicija, mpu, CPozicijaMreze::kTolerancijaPoplocavanja);
        if (savijanje)
        {
            // A copy, so that turning it into a polyline does not change the record's geometry.
            CGeometrijaSipke g = z.m_geometrija;
            g.PoliLinearizuj();
            CPoliLinija3d linija = g.GetPoliLinija3d();
            if (z.m_bObrnutiSmer) linija.Obrni();
            if (z.m_dFaktorRazmere != 1.0)
            {
                CTransform t;
                // The same scale as the width of the region, so the bending line and the region
                // have matching lengths.
                t.Skaliraj(CTacka(0, 0, 0), 1 / z.m_dFaktorRazmere);
                linija.Transformisi(t);
            }
            poplocavanje.PostaviPoliMrezeUPreseku(linija, z.m_bUpravno);
        }
        poplocavanje.Poplocaj(nullptr, nullptr, nullptr);
        // The sheets and their state go back into the record, and the next computation starts from
        // them.
        z.DajTable() = poplocavanje.GetArrTabli();
        z.m_nStanjePoplocanosti = mreza.GetStanjePoplocanosti();
        // These two show the last record computed, while bImaTabli stays set once any record has
        // sheets.
        r.bAuto = mreza.IsAuto();
        r.bCikCak = mreza.IsCikCak();
        r.bPoplocano = true;
        if (z.DajTable().GetSize() > 0) r.bImaTabli = true;
    }
    return r;
}

SDimenzijeTableUPreseku OsveziDimenzijeTable(CPozicijaMreze const* pozicija, double mpu, bool noviRezim,
                                             std::optional<double> zajednickiDB,
                                             std::optional<double> zajednickiDL)
{
    return OsveziDimenzijeTable(pozicija, mpu, noviRezim, zajednickiDB, zajednickiDL,
                                gZapamcenoPoplocavanjeUPreseku, 0.5);
}

SDimenzijeTableUPreseku OsveziDimenzijeTable(CPozicijaMreze const* pozicija, double mpu, bool noviRezim,
                                             std::optional<double> zajednickiDB,
                                             std::optional<double> zajednickiDL, CPodaciPoplocavanja& zap,
                                             double udeo)
{
    SDimenzijeTableUPreseku r;
    if (!pozicija) return r;
    r.bIzabrana = true;
    // Stays 0 when edited records do not share both overlaps, and a positive remembered tolerance
    // is then dropped. With shared overlaps of 0.2 and 0.3 m and mpu 0.01 the limit is 10 units,
    // so 12 becomes 0, not 10.
    double d = 0;
    if (noviRezim)
        d = udeo * std::min(zap.GetDB(), zap.GetDL());
    else if (zajednickiDB && zajednickiDL)
        d = udeo * std::min(*zajednickiDB, *zajednickiDL);
    // The tolerance is kept as shown, in drawing units, and d in metres.
    if (zap.GetToler() > d / mpu) zap.SetToler(0);
    r.dNajmanja = 0.1 / mpu;
    r.B = pozicija->GetB() / mpu;
    r.L = pozicija->GetL() / mpu;
    // An overlap may reach half the sheet: a B of 2.15 m at mpu 0.01 allows 107.5 units.
    r.dNajveciDB = 0.5 * pozicija->GetB() / mpu;
    r.dNajveciDL = 0.5 * pozicija->GetL() / mpu;
    if (noviRezim)
    {
        zap.SetDB(pozicija->GetDefaultDB());
        zap.SetDL(pozicija->GetDefaultDL());
        r.dB = zap.GetDB() / mpu;
        r.dL = zap.GetDL() / mpu;
    }
    r.dNajvecaToler = d / mpu;
    return r;
}

SOblastPoplocavanjaUPreseku PromeniOblastPoplocavanja(bool ukljucena, double& zapamcenaDuzina,
                                                      std::optional<double> upravnaDuzina, int izbor)
{
    SOblastPoplocavanjaUPreseku r;
    r.bOmogucenaDuzina = ukljucena;
    const wchar_t* const stavke[] = {ZA_PREVOD(L"Geometrija mreze u preseku"),
                                     ZA_PREVOD(L"Mreze iz izabrane oplate"), ZA_PREVOD(L"Sve mreze"),
                                     ZA_PREVOD(L"Poplocavanje")};
    for (int i = 0; i < (ukljucena ? 4 : 3); ++i)
        r.stavke.push_back(gPyLang.Do(stavke[i]));
    r.nIzbor = izbor;
    if (ukljucena)
    {
        // A negative remembered length means none, as the other branch stores -1 for an empty
        // field; a length of 0 is still shown.
        if (zapamcenaDuzina >= 0) r.upravnaDuzina = zapamcenaDuzina;
        if (CToler::Veci(zapamcenaDuzina, 0, CToler::gDefltTol)) r.nIzbor = 3;
        r.bObnovi = true;
    }
    else
    {
        zapamcenaDuzina = upravnaDuzina.value_or(-1);
        // The fourth item is gone from the list, so a choice of it falls back to the first.
        if (r.nIzbor == 3) r.nIzbor = 0;
    }
    return r;
}

EUnosUpravneDuzine UnesiUpravnuDuzinu(double v, double& zapamcenaDuzina)
{
    if (v == zapamcenaDuzina) return euudNista;
    // Going from no length to one also brings up the tiling: -1 to 250 does, 250 to 300 just
    // refreshes.
    const bool bilaNema = !CToler::Veci(zapamcenaDuzina, 0, CToler::gDefltTol);
    zapamcenaDuzina = v;
    return bilaNema ? euudObnoviIPrikaziPoplocavanje : euudObnovi;
}

bool UnesiPreklop(std::optional<double> vrednost, double zapamceni, double mpu, bool& zajednicki)
{
    if (!vrednost) return false;
    // Set even when the value is unchanged, because an entered overlap holds for all records. The
    // result tells whether it differs from the remembered one, which is in metres: 0.2 at mpu 0.01
    // compares as 20.
    zajednicki = true;
    return CToler::Razliciti(zapamceni / mpu, *vrednost, CToler::gDefltTol);
}

bool UnesiToleranciju(SPanelPoplocavanjaUPreseku& panel)
{
    if (!panel.bNoviRezim && !(panel.bZajednickiDB && panel.bZajednickiDL))
    {
        // Without shared overlaps there is no common limit for a tolerance, so the entry is
        // discarded.
        panel.toler.reset();
        return false;
    }
    if (!panel.toler) return false;
    panel.bZajednickaToler = true;
    // Compares without storing; the new tolerance stays in the panel.
    return gZapamcenoPoplocavanjeUPreseku.GetToler() != *panel.toler;
}

void PromeniAuto(bool ukljucen)
{
    // Changes the remembered data, not the existing records, which take the switch from the panel
    // in PrimeniPanel.
    gZapamcenoPoplocavanjeUPreseku.SetAutoPop(ukljucen ? 1 : 0);
}

void PromeniCikCak(bool ukljucen)
{
    gZapamcenoPoplocavanjeUPreseku.SetCikCakPop(ukljucen ? 1 : 0);
}
