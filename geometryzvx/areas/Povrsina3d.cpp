// The planar area in space: placement, extents, boundaries and grips.
#include "geometryzvx/areas/Povrsina3d.h"

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"

namespace
{
// p lifted to z = 0 and placed by t.
CTacka Postavi(CTacka2d const& p, CTransform const& t)
{
    // Points of the area lie in the plane z = 0 of its own coordinates; t takes them into space.
    CTacka q(p.GetX(), p.GetY(), 0);
    q.Transformisi(t);
    return q;
}
} // namespace

CPovrsina3d::CPovrsina3d() : m_bDirtyGab(1) {}

CPovrsina3d::CPovrsina3d(CPovrsina2d const& p, CTransform const& t) : m_Povrsina2d(p), m_bDirtyGab(1)
{
    // Goes through SetTransform so that the inverse is set along with the placement.
    SetTransform(t);
}

CPovrsina3d::CPovrsina3d(CPovrsina3d const& p) : m_bDirtyGab(1)
{
    Copy(p);
}

CPovrsina3d& CPovrsina3d::operator=(CPovrsina3d const& p)
{
    Copy(p);
    return *this;
}

void CPovrsina3d::Copy(CPovrsina3d const& p)
{
    if (this == &p) return;
    m_Povrsina2d = p.m_Povrsina2d;
    m_Transform = p.m_Transform;
    m_InvTransform = p.m_InvTransform;
    // The flag and the box are copied together, so a box already calculated stays usable in the
    // copy.
    m_bDirtyGab = p.m_bDirtyGab;
    m_Gabarit = p.m_Gabarit;
}

void CPovrsina3d::BrisiSve()
{
    m_Povrsina2d.BrisiSve();
    m_Transform.SetJed();
    m_InvTransform.SetJed();
    m_bDirtyGab = 1;
}

void CPovrsina3d::SetPovrsina2d(CPovrsina2d const& p)
{
    if (&p != &m_Povrsina2d) m_Povrsina2d = p;
    m_bDirtyGab = 1;
}

void CPovrsina3d::SetTransform(CTransform const& t)
{
    // m_InvTransform must match m_Transform, since GripujTacke relies on it; whatever changes one
    // has to change the other.
    m_Transform = t;
    // The host's inverse: a singular placement is its own.
    m_InvTransform = CTransform(t.GetAcGeMatrix3d().inverse());
    m_bDirtyGab = 1;
}

CGabarit const& CPovrsina3d::GetGabarit() const
{
    NadjiGabarit();
    return m_Gabarit;
}

void CPovrsina3d::GetGabarit(CGabarit& g) const
{
    NadjiGabarit();
    g = m_Gabarit;
}

// Only the contour: the holes lie inside it.
void CPovrsina3d::NadjiGabarit() const
{
    // The box is calculated on demand and kept until the area or the placement changes, which is
    // why this const method writes to members.
    if (!m_bDirtyGab) return;
    m_Gabarit.SetEmpty();
    CPoliLinija2d const& kontura = *m_Povrsina2d.GetKontura();
    for (int i = 0; i < kontura.BrojSegmenata(); i++)
    {
        CDuz2d duz;
        CLuk2d luk;
        if (kontura.GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_DUZ2D)
        {
            const CTacka b = Postavi(duz.GetTeme2(), m_Transform);
            // Later straight segments add only their end, since their start is the end of the
            // segment before. The first one has no predecessor and adds both.
            if (i == 0)
            {
                CGabarit g;
                CDuz(Postavi(duz.GetTeme1(), m_Transform), b).GetGabarit(g);
                m_Gabarit.Prosiri(g);
            }
            m_Gabarit.ProsiriZaTacku(b);
            continue;
        }
        const CTacka a = Postavi(luk.GetTeme1(), m_Transform), b = Postavi(luk.GetTeme2(), m_Transform);
        int greska = 0;
        // An arc can bulge beyond its ends, so it is rebuilt in space from three placed points to
        // get its own box. If that fails, only the ends count.
        const CLuk l3d(a, Postavi(luk.SrednjaTacka(), m_Transform), b, greska);
        if (!greska)
        {
            CGabarit g;
            l3d.GetGabarit(g);
            m_Gabarit.Prosiri(g);
        }
        m_Gabarit.ProsiriZaTacku(a);
        m_Gabarit.ProsiriZaTacku(b);
    }
    m_bDirtyGab = 0;
}

void CPovrsina3d::Transformisi(CTransform const& t)
{
    CTransform novi = m_Transform;
    novi.DodajTransform(t);
    SetTransform(novi);
}

void CPovrsina3d::GetKaoPoli3d(int i, CPoliLinija3d& p, CToler const& tol) const
{
    // i is -1 for the outline and otherwise a hole index, passed on without a range check.
    CPoliLinija2d const& granica = i == -1 ? *m_Povrsina2d.GetKontura() : *m_Povrsina2d.GetRupu(i);
    p = CPoliLinija3d(granica, tol);
    p.Transformisi(m_Transform);
}

void CPovrsina3d::IspraviRavanOsnoveAkoJeXY(CToler const& tol)
{
    CVektor z(0, 0, 1);
    z.Transformisi(m_Transform);
    // Only a plane parallel to XY is handled, including one turned upside down; otherwise nothing
    // changes.
    if (!z.Kolinearan(CVektor(0, 0, 1), tol)) return;
    CTacka o(0, 0, 0);
    o.Transformisi(m_Transform);
    const double h = o.GetZ();
    // Moves the in-plane part of the placement into the 2D area, leaving only the height. A turn
    // about z with a shift of (5, 3, 2) goes into the 2D points except for z = 2. This and the
    // reading of h must come before the reset below.
    m_Povrsina2d.Transformisi(CTransform2d(m_Transform));
    m_Transform.SetJed();
    m_Transform.SetKoef(2, 3, h);
    m_InvTransform.SetJed();
    // The inverse of a shift by h along z is a shift by -h. The area stays where it was in space,
    // so the box is not marked dirty.
    m_InvTransform.SetKoef(2, 3, -h);
}

void CPovrsina3d::GetGripTacke(OCArray<CTacka>& tacke, CToler const& tol) const
{
    OCArray<CTacka2d> ravanske;
    m_Povrsina2d.GetGripTacke(ravanske, tol);
    tacke.RemoveAll();
    tacke.SetSize(ravanske.GetSize());
    // The order of the 2D grips is kept, so an index from this list can be passed to GripujTacke.
    for (int i = 0; i < ravanske.GetSize(); i++)
        tacke[i] = Postavi(ravanske[i], m_Transform);
}

// The part of v along the plane's normal is dropped.
int CPovrsina3d::GripujTacke(CVektor const& v, CArray<int, int> const& indeksi, CToler const& tol)
{
    CVektor u = v;
    // The 2D area is edited in its own coordinates, so the shift is brought there first. With the
    // identity placement v = (1, 0, 5) becomes the 2D shift (1, 0).
    u.Transformisi(m_InvTransform);
    // Set before the outcome is known; if the edit is refused, the box is merely calculated again.
    m_bDirtyGab = 1;
    return m_Povrsina2d.GripujTacke(CVektor2d(u.GetX(), u.GetY()), indeksi, tol);
}
