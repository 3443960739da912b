// The label of one bar group of a legacy cross section, drawn while an unconverted drawing is
// shown: the position number in its mark and the label text, tied to the cut bars by leaders
// from a knee point (form 1), a ladder (form 2) or the number alone at points of its own (form 3).
#pragma once

#include "s3convert/Common/WorldDC.h"

#include "classlib/CString.h"
#include "host/AcArray.h"
#include "host/ge/AcGeVector3d.h"

class ClOznakaPreseka
{
public:
    // izostavi: 0 all lines; 1 no leader or stroke to the first bar; 2 no line from the knee to
    // the text point (in the ladder that line is drawn only for 0).
    ClOznakaPreseka(int vrsta, const AcGePoint3dArray& tacke, int vucenje, int broj, const CString& tekst,
                    int izostavi, const AcGeVector3d& smer);

    void SetTackaPreloma(const AcGePoint3d& p) { m_tPrelom = p; }
    void SetTackaTeksta(const AcGePoint3d& p) { m_tTekst = p; }
    void SetTackeBrojeva(const AcGePoint3dArray& tacke) { m_TackeBrojeva = tacke; }
    // Set when built while the host drags; the drawing does not read it.
    int GetVucenje() const { return m_bVucenje; }
    // The text direction: from the knee to the text point, the given one while they coincide.
    AcGeVector3d GetSmer(AcGeVector3d& smer) const;

    // By the form, in the settings' label colour.
    void Crtaj(ClWorldDC* dc) const;
    void CrtajVodjice(ClWorldDC* dc, int boja, double sirina) const;
    void CrtajBrojeve(ClWorldDC* dc, int boja, double sirina) const;
    // The ladder: a leader from every bar parallel to the one from the first bar to the knee, up
    // to the line through the knee along the text, the text, and the span between the outermost
    // leaders. Plain leaders when the first bar lies on the knee or a leader misses the line.
    void CrtajMerdevine(ClWorldDC* dc, int boja, double sirina) const;
    // Where the lines through the bars along u meet the line through the knee along smer; false
    // when one of them does not.
    bool ProjektujTacke(const AcGeVector3d& u, const AcGeVector3d& smer, AcGePoint3dArray& projekcije) const;
    // The mark and the text (only the mark, centred, with samoBroj) at the point; on return the
    // direction is scaled to the label's width. Only into a host context.
    void CrtajTekst(ClWorldDC* dc, const AcGePoint3d& p, AcGeVector3d& smer, int samoBroj,
                    AcGeVector3d* velicina = nullptr) const;
    // The two outermost of points on one line; false with fewer than two. Points on A or B are
    // passed over; A and B stay together only when all points do.
    static bool NadjiKrajnjeTacke(const AcGePoint3dArray& tacke, AcGePoint3d& a, AcGePoint3d& b);
    // The ladder's span from the knee away from the text, and on from the text point when bars lie
    // beyond it; bezKrajeva set draws only the knee-to-text line. No span when A and B coincide.
    void CrtajKrajeve(ClWorldDC* dc, int bezKrajeva, const AcGePoint3d& a, const AcGePoint3d& b,
                      const AcGePoint3d& tekst, int boja, double sirina) const;

private:
    int m_nVrsta;
    AcGePoint3d m_tPrelom;
    AcGePoint3d m_tTekst;
    AcGePoint3dArray m_Tacke;
    AcGePoint3dArray m_TackeBrojeva;
    int m_bVucenje;
    int m_nBroj;
    CString m_strTekst;
    int m_nIzostavi;
    AcGeVector3d m_vSmer;
};
