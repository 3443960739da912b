// Assembly (constructive) reinforcement: bars that hold the designed reinforcement in place,
// laid along a line (kind 1), over an area (2) or along a section line (3). It belongs to a
// formwork (entity list 0) and labels with a style of the assembly reinforcement class.
//
// Bar parameters: width L, spacing e, piece count n and bar length m, in drawing units. n bars
// lie over L, the actual spacing L / (n - 1). A new spacing keeps L (n = ceil(L / e) + 1), a
// new width keeps e, a new count keeps L.
// - Kind 1: the line gives position and direction; n bars of length m start on the line
//   offset across it (in the plane of the normal) from -L/2 to L/2.
// - Kind 2: the bars are the chords of the area along the bar direction at n stations across
//   the area (L is the area's width across the bars); an opening splits a chord, an empty chord
//   is dropped.
// - Kind 3: n bars of length m along the normal at stations along the section line (L is the
//   section line's length).
// The geometry is stored unscaled: the drawing shows it scaled by the scale factor about the
// origin.
#pragma once

#include "entitystore/Instanca.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Vektor.h"

#include <vector>

class CGabarit2d;
class CGfxContext;
class CPodaciStilaKote_MontArm;
struct SZakonPromene;
template <class T> class OCArray;

class ENTITYSTORE_API CMontaznaArmatura : public AInstanca
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CMontaznaArmatura)
    static constexpr wchar_t kPodklasa[] = L"CMontaznaArmatura";
    // 1: kind and style only; 2 without the ordinal number (read as 0).
    static constexpr unsigned short kVerzija = 3;
    static constexpr int kNajveciRedniBroj = 9999;
    // No more pieces than this: a spacing that asks for more is refused.
    static constexpr int kMaksBrojKomada = 100000;

    enum EVrsta
    {
        evLinija = 1,
        evOblast = 2,
        evPresek = 3,
    };

    CMontaznaArmatura() = default;
    int TipEntiteta() const override { return 17; }
    ETipInstance TipInstance() const override { return tiMontArm; }
    bool KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const override;
    // The bars, twice when two-sided.
    int KolicinaZaSpecifikaciju() const override;

    int DajVrstu() const { return m_nVrsta; }
    // A kind other than 1, 2 and 3 is ignored.
    void PostaviVrstu(int vrsta);
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }

    // Kind 1: the line and the normal of the bars' plane.
    void SetDuz(const CDuz& duz, const CVektor& normala);
    const CDuz& GetDuz() const { return m_duz; }
    const CVektor& GetNormala() const { return m_normala; }

    // Kind 2: the area with its openings, in its plane.
    void PostaviPov3dOblasti(const CPovrsina3d& oblast) { m_oblast = oblast; }
    const CPovrsina3d& DajPov3dOblasti() const { return m_oblast; }
    // The bar direction in the area's plane; the series line and the width follow (the spacing
    // is kept).
    void OdrediPocetnuDuz2dLinijeSerije(const CDuz2d& pravac);
    const CDuz2d& DajPravac() const { return m_pravac; }
    // The series line in the area's plane: across the bars at the start of the area along them,
    // over its whole width; empty without a direction.
    CDuz2d DajDuz2dLinijeSerije() const;
    // The width from the area and direction; the count follows from the spacing, or stays when
    // bZadrziBrojKomada is not 0.
    void OsveziDuz2dLinijeSerije(int bZadrziBrojKomada);
    // Brings width and count up to the area after it or the direction changed.
    void SracunajDuzi2dSipaka() { OsveziDuz2dLinijeSerije(0); }
    // The chords that are the bars, in the area's plane, station by station.
    void DajDuzi2dSipaka(std::vector<CDuz2d>& duzi) const;

    // Kind 3: the section line and the bars' direction.
    void PostaviPoli3dPreseka3(const CPoliLinija3d& presek, const CVektor& normala);
    const CPoliLinija3d& DajPoli3dPreseka3() const { return m_presek; }
    // The width becomes the section line's length; the count follows from the spacing.
    void OsveziParametreSipakaZaSlucaj3();
    // The stations of kind 3 (where the bars pierce the section) as drawn.
    void DajTackiceZaCrtanje(OCArray<CTacka>& tacke) const;
    // Kind 3 seen in the section: the two arms of a cross at each station, station by station.
    void KrsticeUPreseku(std::vector<CDuz>& kraci) const;

    // Width, spacing and count together (a count below 1 becomes 1).
    void SetLEN(double sirina, double razmak, int brojKomada);
    double GetSirina() const { return m_dSirina; }
    void SetSirina(double sirina);
    double GetRazmak() const { return m_dRazmak; }
    // A spacing of 0 or less, or one that asks for too many pieces, is refused.
    void SetRazmak(double razmak);
    int DajBrojKomada() const { return m_nBrojKomada; }
    // 1 to kMaksBrojKomada; other counts are refused.
    void PostaviBrojKomada(int brojKomada);
    // L / (n - 1); the spacing for fewer than two pieces.
    double GetStvarniRazmak() const;
    double GetDuzinaSipke() const { return m_dDuzinaSipke; }
    // A length of 0 or less is refused.
    void SetDuzinaSipke(double duzina);
    // Wastage factor: 1 + percentage / 100, from 1 up to 2.
    double DajRastur() const { return m_dRastur; }
    void PostaviRastur(double rastur);
    const CString& GetStrCelik() const { return m_strCelik; }
    const CString& GetStrOblArm() const { return m_strOblArm; }
    void SetCelikOblArm(const CString& celik, const CString& oblArm);
    int DajPunPrikaz() const { return m_bPunPrikaz; }
    void PostaviPunPrikaz(int pun) { m_bPunPrikaz = pun ? 1 : 0; }
    int DajCrtajOkvir() const { return m_bCrtajOkvir; }
    void PostaviCrtajOkvir(int crtaj) { m_bCrtajOkvir = crtaj ? 1 : 0; }

    // The ordinal number in the schedules, shared with the formwork's bar positions; 0 none yet.
    int GetRedniBroj() const { return m_nRedniBroj; }
    // False, unchanged, outside 0..kNajveciRedniBroj.
    bool SetRedniBroj(int redniBroj);
    // The schedule length in drawing units: pieces times the bar length (the sum of the chords of
    // an area), without wastage and the second side.
    double DajDuzinuZaSpecifikacijuACU() const;

    // The bars as drawn (scaled), in order.
    void DajSipke(std::vector<CDuz>& sipke) const;
    int DajBrojSipaka() const;
    // The sum of the bar lengths (unscaled, without wastage and the second side).
    double DajPribliznuDuzinuSipaka() const;
    // The area of kind 2 without its openings; 0 for the other kinds.
    double DajPovrshinuOblasti() const;
    // For labels, in metres: the bars, the width they cover and the actual spacing.
    void DajBrojKomadaDuzinuSerijeRazmakZaKote(double metaraPoJedinici, int& brojKomada, double& duzinaSerije,
                                               double& razmak) const;
    // The bar length: constant, or from the shortest to the longest bar of an area; in drawing
    // units times the factor (metres with the document's metres per drawing unit).
    SZakonPromene DajZakonPromeneSipke(double faktor = 1.0) const;

    // Everything but identity, parent and display colours: kind, geometry, bar parameters,
    // wastage, steel, style, comment, schedule and two-sided flags, scale, full display, frame.
    void PrekopirajBitneClanove(const CMontaznaArmatura& izvor);
    // The same schedule flag, steel and bar type, two-sidedness, wastage and bar lengths.
    bool JednakiParametriZaIzvestaj(const CMontaznaArmatura& druga) const;

    // Draws the bars in plan (z dropped) and widens gabarit: the frame of an area when the
    // entity draws it, the series line when bSaLinijomSerije is not 0, stations of kind 3 as
    // small crosses. boja is a colour index, -1 for the entity's own or the settings' colour.
    // The editing flag and the style record do not change what is drawn.
    void CrtajSeUdijalogu(CGfxContext* gc, CGabarit2d& gabarit, int izmena,
                          const CPodaciStilaKote_MontArm* stil, int boja, int bSaLinijomSerije) const;

    // Moves the geometry; a uniform scale multiplies the scale factor.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    // The chords of an area at n stations across the unit direction u, from the smallest to the
    // largest offset across it (the first and last stations on the area's sides): crossings of
    // each contour segment are gathered per station and sorted. Arcs are exact.
    static void Tetive(const CPovrsina2d& oblast, const CVektor2d& u, int n, std::vector<CDuz2d>& tetive);

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        if (!(op(o.m_nVrsta) && op(o.m_strStilKotiranja) && op.Uslov(IspravnaVrsta(o.m_nVrsta)))) return;
        if (verzija < 2) return;
        if (!(op(o.m_duz) && op(o.m_normala) && op(o.m_oblast) && op(o.m_pravac) && op(o.m_presek) &&
              op(o.m_dDuzinaSipke) && op(o.m_dSirina) && op(o.m_dRazmak) && op(o.m_nBrojKomada) &&
              op(o.m_dRastur) && op(o.m_strCelik) && op(o.m_strOblArm) && op(o.m_bPunPrikaz) &&
              op(o.m_bCrtajOkvir) &&
              op.Uslov(IspravniParametri(o.m_dDuzinaSipke, o.m_dSirina, o.m_dRazmak, o.m_nBrojKomada,
                                         o.m_dRastur, o.m_bPunPrikaz, o.m_bCrtajOkvir))))
            return;
        if (verzija < 3) return;
        op(o.m_nRedniBroj) && op.Uslov(o.m_nRedniBroj >= 0 && o.m_nRedniBroj <= kNajveciRedniBroj);
    }
    static bool IspravnaVrsta(int vrsta) { return vrsta >= evLinija && vrsta <= evPresek; }
    static bool IspravniParametri(double duzina, double sirina, double razmak, int brojKomada, double rastur,
                                  int punPrikaz, int crtajOkvir);

protected:
    // The bars in the own colour or the settings' colour of assembly reinforcement.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;
    void CrtajKrsticeUPreseku(AcGiWorldDraw* wd) const;

    ZAPIS_NIVOA(CMontaznaArmatura, AInstanca)

private:
    // The count that spacing e gives over width L; 0 when it is out of range.
    static int BrojKomadaZa(double sirina, double razmak);
    // Offsets along the section line of kind 3 and the points there (unscaled).
    void TackePreseka(std::vector<CTacka>& tacke) const;
    // Unscaled bars.
    void SipkeBezSkale(std::vector<CDuz>& sipke) const;

    int m_nVrsta = evLinija;
    CString m_strStilKotiranja;
    CDuz m_duz;
    CVektor m_normala{0, 0, 1};
    CPovrsina3d m_oblast;
    CDuz2d m_pravac{CTacka2d(0, 0), CTacka2d(0, 0)};
    CPoliLinija3d m_presek;
    double m_dDuzinaSipke = 0;
    double m_dSirina = 0;
    double m_dRazmak = 0;
    int m_nBrojKomada = 1;
    double m_dRastur = 1.0;
    CString m_strCelik;
    CString m_strOblArm;
    int m_bPunPrikaz = 0;
    int m_bCrtajOkvir = 0;
    int m_nRedniBroj = 0;
};
