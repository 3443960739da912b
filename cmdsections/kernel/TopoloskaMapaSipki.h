// The topological map of stirrups: their axes reduced to a grid of distinct x and y values and
// the grid edges they occupy, compared with a catalogue of templates independently of sizes.
#pragma once

#include "classlib/CArray.h"
#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/kernel/LinijaArm.h"
#include "coresvc/OCArray.h"

#include <vector>

class CDuz2d;
class CId;
class CPoliLinija3d;
class CRasporedSipkiPreseka;
class CToler;
class CTransform;

class CMDSECTIONS_API CTopoloskaMapaSipki
{
public:
    // The grid square whose lower-left corner is the entry's grid point.
    class CMDSECTIONS_API COkceMape
    {
    public:
        enum
        {
            F_LEVO = 0x1,
            F_DOLE = 0x2,
            F_DIJAG_DOLE = 0x4,
            F_DIJAG_GORE = 0x8,
        };
        // Only the edges are compared.
        bool operator==(COkceMape const& o) const { return m_nFlags == o.m_nFlags; }
        bool operator!=(COkceMape const& o) const { return !(*this == o); }

        int GetFlags() const { return m_nFlags; }
        bool Levo() const { return (m_nFlags & F_LEVO) != 0; }
        bool Dole() const { return (m_nFlags & F_DOLE) != 0; }
        bool DijagDole() const { return (m_nFlags & F_DIJAG_DOLE) != 0; }
        bool DijagGore() const { return (m_nFlags & F_DIJAG_GORE) != 0; }
        void SetLevo(bool b) { SetFlag(F_LEVO, b); }
        void SetDole(bool b) { SetFlag(F_DOLE, b); }
        void SetDijagDole(bool b) { SetFlag(F_DIJAG_DOLE, b); }
        void SetDijagGore(bool b) { SetFlag(F_DIJAG_GORE, b); }
        int GetLinijaLevo() const { return m_nLinijaLevo; }
        int GetLinijaDole() const { return m_nLinijaDole; }
        int GetLinijaDijagDole() const { return m_nLinijaDijagDole; }
        int GetLinijaDijagGore() const { return m_nLinijaDijagGore; }
        void SetLinijaLevo(int i) { m_nLinijaLevo = i; }
        void SetLinijaDole(int i) { m_nLinijaDole = i; }
        void SetLinijaDijagDole(int i) { m_nLinijaDijagDole = i; }
        void SetLinijaDijagGore(int i) { m_nLinijaDijagGore = i; }

    private:
        void SetFlag(int f, bool b) { m_nFlags = b ? (m_nFlags | f) : (m_nFlags & ~f); }

        int m_nFlags = 0;
        int m_nLinijaLevo = -1;
        int m_nLinijaDole = -1;
        int m_nLinijaDijagDole = -1;
        int m_nLinijaDijagGore = -1;
    };

    // The grid sizes and the edges; lines and their indices are not compared.
    bool operator==(CTopoloskaMapaSipki const& m) const;
    bool operator!=(CTopoloskaMapaSipki const& m) const { return !(*this == m); }

    COkceMape& Okce(int kolona, int vrsta) { return m_aOkca[kolona + vrsta * m_nKolona]; }
    COkceMape const& Okce(int kolona, int vrsta) const { return m_aOkca[kolona + vrsta * m_nKolona]; }
    // Drops an empty last row, first row, last column and first column, each at most once.
    void Skrati();
    // The edge pattern turned counter-clockwise by 90 degrees, then trimmed.
    void Rotiraj90();
    // The edge pattern mirrored in the x axis, then trimmed.
    void Preslikaj();
    // Template line a in the grid of x values X and y values Y, upwards (rightwards when
    // horizontal); false when no edge holds it or an ascending diagonal misses a grid point.
    bool DajLiniju(int a, CArray<double, double> const& X, CArray<double, double> const& Y, CDuz2d& duz,
                   CToler const& tol) const;

    static void NapraviKatalog();
    // On an empty map: true when the stirrups match a template and the fresh record was filled.
    bool NapraviIPrepoznaj(OCArray<CPoliLinija3d> const& uzengije, CRasporedSipkiPreseka& raspored,
                           bool samoSaOplatom, CToler const& tol);

    // An ascending list; v is refused within t of a neighbour.
    static bool DodajKoordinatu(CArray<double, double>& lista, double v, double t);
    static int NadjiKoordinatu(CArray<double, double> const& lista, double v, double t);
    // Rotations about the z axis that turn the chords of p parallel to the axes, ascending.
    static void DajRotacijeUOse(CPoliLinija3d const& p, OCArray<CTransform>& izlaz, CToler const& tol);
    // A stirrup position's drawn bars, its series, then its canonical orientation turned by
    // the rotations of its polyline.
    static void DajOrijentacijePozicije(CId const& pozicija, OCArray<CTransform>& izlaz, CToler const& tol);

    int m_nKolona = 0;
    int m_nVrsta = 0;
    OCArray<COkceMape> m_aOkca;
    OCArray<CLinijaArm> m_aLinije;
    int m_bSaOplatom = 0;
};

// The angles that turn each chord of p parallel to the x and to the y axis, ascending; of a
// chain of angles within the vector tolerance only the largest.
void UgloviUOse(CPoliLinija3d const& p, std::vector<double>& uglovi, CToler const& tol);

// The templates, filled on first use.
CMDSECTIONS_API extern OCArray<CTopoloskaMapaSipki> gKatalogTopoloskihMapa;
