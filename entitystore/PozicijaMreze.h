// A mesh position of a formwork (its object list 1): its number (1..500), one to three typical
// meshes (the first always present, a third only with a second) with their counts, the sheet
// width B and length L with the laps dB and dL (metres), an added quantity, a note, an
// additional mark and whether it goes to the schedule. Entity list 0 holds its meshes in plan,
// list 1 its meshes in section.
#pragma once

#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/S4Sadrzalac.h"

class ENTITYSTORE_API CPozicijaMreze : public CS4Sadrzalac
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPozicijaMreze)
    static constexpr wchar_t kPodklasa[] = L"CPozicijaMreze";
    static constexpr unsigned short kVerzija = 2;
    static constexpr int kNajveciRedniBroj = 500;

    CPozicijaMreze();

    int GetRedniBroj() const { return m_nRedniBroj; }
    // False, the number unchanged, outside 1..500.
    bool SetRedniBroj(int redniBroj);

    const CKarakteristikeMreze& GetKarakteristikeMreze1() const { return m_mreze[0]; }
    void SetKarakteristikeMreze1(const CKarakteristikeMreze& mreza) { m_mreze[0] = mreza; }
    // Null when the position has no such mesh.
    const CKarakteristikeMreze* GetKarakteristikeMreze2() const
    {
        return m_bImaMrezu[0] ? &m_mreze[1] : nullptr;
    }
    const CKarakteristikeMreze* GetKarakteristikeMreze3() const
    {
        return m_bImaMrezu[1] ? &m_mreze[2] : nullptr;
    }
    // Null removes the mesh (the second takes the third with it); a third needs a second and is
    // ignored without one.
    void SetKarakteristikeMreze2(const CKarakteristikeMreze* mreza);
    void SetKarakteristikeMreze3(const CKarakteristikeMreze* mreza);
    // The name of the first mesh.
    CString GetNazivMreze() const { return m_mreze[0].GetNaziv(); }

    int GetKolicina1() const { return m_nKolicina[0]; }
    int GetKolicina2() const { return m_nKolicina[1]; }
    int GetKolicina3() const { return m_nKolicina[2]; }
    // Below 0 is ignored.
    void SetKolicina1(int kolicina) { PostaviKolicinu(0, kolicina); }
    void SetKolicina2(int kolicina) { PostaviKolicinu(1, kolicina); }
    void SetKolicina3(int kolicina) { PostaviKolicinu(2, kolicina); }

    double GetB() const { return m_dB; }
    double GetL() const { return m_dL; }
    double GetDB() const { return m_dDB; }
    double GetDL() const { return m_dDL; }
    void SetB(double b) { m_dB = b; }
    void SetL(double l) { m_dL = l; }
    void SetDB(double dB) { m_dDB = dB; }
    void SetDL(double dL) { m_dDL = dL; }

    int GetDodataKolicina() const { return m_nDodataKolicina; }
    void SetDodataKolicina(int kolicina) { m_nDodataKolicina = kolicina; }
    const CString& GetStrKomentar() const { return m_strKomentar; }
    void SetStrKomentar(const CString& komentar) { m_strKomentar = komentar; }
    const CString& DajStrDodatnuOznaku() const { return m_strDodatnaOznaka; }
    // Cut to the bar positions' longest additional mark.
    void PostaviStrDodatnuOznaku(const CString& oznaka);
    int IdeUSpecifikaciju() const { return m_bIdeUSpecifikaciju; }
    void PostaviIdeUSpecifikaciju(int ide) { m_bIdeUSpecifikaciju = ide ? 1 : 0; }

    // Takes the meshes with their counts, the sheet sizes and laps and the schedule flag of the
    // other position; callers set the number afterwards.
    void PrekopirajBitneClanove(const CPozicijaMreze* other);

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        op(o.m_nRedniBroj) && CKarakteristikeMreze::Polja(o.m_mreze[0], op, verzija) &&
            op(o.m_bImaMrezu[0]) &&
            (!o.m_bImaMrezu[0] || CKarakteristikeMreze::Polja(o.m_mreze[1], op, verzija)) &&
            op(o.m_bImaMrezu[1]) &&
            (!o.m_bImaMrezu[1] || CKarakteristikeMreze::Polja(o.m_mreze[2], op, verzija)) &&
            op(o.m_nKolicina[0]) && op(o.m_nKolicina[1]) && op(o.m_nKolicina[2]) && op(o.m_dB) &&
            op(o.m_dL) && op(o.m_dDB) && op(o.m_dDL) && op(o.m_nDodataKolicina) && op(o.m_strKomentar) &&
            op(o.m_strDodatnaOznaka) && op(o.m_bIdeUSpecifikaciju) &&
            op.Uslov(o.m_nRedniBroj >= 1 && o.m_nRedniBroj <= kNajveciRedniBroj &&
                     (o.m_bImaMrezu[0] == 0 || o.m_bImaMrezu[0] == 1) &&
                     (o.m_bImaMrezu[1] == 0 || o.m_bImaMrezu[1] == o.m_bImaMrezu[0]) &&
                     o.m_nKolicina[0] >= 0 && o.m_nKolicina[1] >= 0 && o.m_nKolicina[2] >= 0);
    }

protected:
    ZAPIS_NIVOA(CPozicijaMreze, CS4Sadrzalac)

private:
    void PostaviKolicinu(int i, int kolicina);

    int m_nRedniBroj = 1;
    CKarakteristikeMreze m_mreze[3];
    int m_bImaMrezu[2] = {0, 0};
    int m_nKolicina[3] = {1, 0, 0};
    double m_dB = 0;
    double m_dL = 0;
    double m_dDB = 0;
    double m_dDL = 0;
    int m_nDodataKolicina = 0;
    CString m_strKomentar;
    CString m_strDodatnaOznaka;
    int m_bIdeUSpecifikaciju = 1;
};
